/*
 * Drives the shirt view through lists of button clicks and checks what follows: style and option
 * numbers, control states, the shown piece, the print request and the routine that drafts a piece.
 * The click tables run one row at a time on a view from AfterClicks, so a row describes the whole
 * path from the opening state. SelectStyle is the step that carries a view's choices into the
 * shared Style and Views, so tests that read those call it first. Tests that need style names,
 * measurements or a status line use the fixture; the others run without it.
 */
#include "canvas/DraftContext.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "platform/TextSink.h"
#include "support/ScratchFolder.h"
#include "views/Preview.h"
#include "views/ShirtView.h"
#include "views/StyleNames.h"
#include "ModelClicks.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace shirt_view;

namespace {

const std::string ShippedData = QUILLMARK_SOURCE_DIR "/data";

// Gives a test the shipped style names, a loaded measurement record and a text sink as the
// drafting status line. Clicks, control states and option numbers are tested without it.
class ShirtViewTest : public testing::Test {
protected:
    StringSink status, caption;
    ScratchFolder folder;

    void SetUp() override
    {
        // This form of copy_file throws if the target exists, so StyleNamesFile must not be there
        // yet.
        std::filesystem::copy_file(ShippedData + "/names.txt", StyleNamesFile);
        SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/man40.std");
        // A failed load ends SetUp here, and the test framework then skips the test body.
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
        Draft.StatusLine = &status;
    }
};

}  // namespace

// The fitted rows add up from 1: a pocket gives 1, a placket 2, the round collar 4 and the short
// sleeve 6. Short sleeve, round collar and pocket are thus 1 + 6 + 4 + 1 = 12. For the turtleneck
// the zipper adds 3 to the number of the bottom, so zipper with ribbed bottom is 3 + 3 = 6. On the
// T-shirt the bottom and the crew neck go into the style number instead: drop tail with crew neck
// is 33. Clicks on controls the garment does not offer must leave both numbers alone.
TEST(ShirtView, ClickSequencesMakeTheStyleAndOptionIndex)
{
    const struct {
        const char* what;
        std::vector<int> clicks;
        int style, option;
    } cases[] = {
        {"opening: fitted, convertible collar, long sleeve", {}, 25, 1},
        {"fitted, placket and pocket", {Placket, ChestPocket}, 25, 4},
        {"fitted, round collar, long sleeve", {Round, ChestPocket}, 25, 6},
        {"fitted, short sleeve", {SecondSleeve, Placket}, 25, 9},
        {"fitted, short sleeve, round collar, pocket", {SecondSleeve, Round, ChestPocket}, 25, 12},
        // The round collar takes the closure back to None and the placket
        // cannot be chosen with it: 14 would draft the convertible collar.
        {"fitted, round collar refuses the placket",
         {Placket, SecondSleeve, Round, ChestPocket, Placket}, 25, 12},
        {"fitted, back to the convertible collar", {Round, Convertible, Placket}, 25, 3},
        {"loose: round collar, short sleeve, pocket",
         {LooseShirt, Round, SecondSleeve, ChestPocket}, 36, 8},
        {"loose has no placket", {LooseShirt, Placket}, 36, 1},
        {"T-shirt opens on the round collar, short sleeve", {TShirt}, 26, 1},
        {"T-shirt crew neck, drop tail bottom", {TShirt, Crew, 520}, 33, 1},
        {"T-shirt shirttail, convertible collar, placket, pocket",
         {TShirt, 518, Convertible, Placket, ChestPocket}, 28, 10},
        {"T-shirt round collar, V-line, pocket", {TShirt, VLine, ChestPocket}, 26, 4},
        {"T-shirt V-line after the placket takes the closure away", {TShirt, Placket, VLine}, 26, 3},
        {"T-shirt placket after the V-line unchecks it", {TShirt, VLine, Placket}, 26, 5},
        {"T-shirt crew, ribbed sleeve, pocket, placket", {TShirt, Crew, FirstSleeve, ChestPocket, Placket},
         27, 12},
        {"T-shirt crew, ribbed sleeve, V-line", {TShirt, Crew, FirstSleeve, VLine}, 27, 9},
        {"T-shirt V neck ignores pocket and placket", {TShirt, 519, VNeck, ChestPocket, Placket}, 30, 11},
        {"T-shirt ribbed sleeve needs the crew neck", {TShirt, FirstSleeve}, 26, 1},
        {"T-shirt ribbed sleeve does not outlive the crew neck", {TShirt, Crew, FirstSleeve, Round, Crew},
         27, 1},
        {"turtleneck, zipper, ribbed bottom", {TurtleNeck, Zipper, 519}, 34, 6},
        {"turtleneck, drop tail", {TurtleNeck, 520}, 34, 2},
        {"turtleneck has no shirttail or pocket", {TurtleNeck, 518, ChestPocket}, 34, 1},
        {"tank top, side slits, pocket", {TankTop, 519, ChestPocket}, 37, 6},
        {"tank top has no sleeve choice or closure", {TankTop, SecondSleeve, Placket}, 37, 1},
        {"the vest cannot be chosen", {TankTop, Vest}, 37, 1},
        {"a garment button starts its choices afresh", {TShirt, Crew, ChestPocket, FittedShirt}, 25, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShirtView view = AfterClicks<ShirtView>(c.clicks);
        EXPECT_EQ(ShirtStyleIndex(view.Choices()), c.style);
        EXPECT_EQ(ShirtOptionIndex(view.Choices()), c.option);
    }
}

TEST(ShirtView, OptionIndexOfChoicesTheClicksCannotMake)
{
    // Placket and V-line together: the placket is tested first with the
    // pocket, the V-line first without it.
    ShirtChoices tee{26, 1, 0, 2, 1, 1, 1};
    // The same number as crew neck, ribbed sleeve, pocket and placket give in the click table, so
    // the V-line has no effect here.
    EXPECT_EQ(ShirtOptionIndex(tee), 12);
    tee.PocketChoice = 0;
    // Without the pocket the result is that of crew neck, ribbed sleeve and V-line, and now the
    // placket has no effect.
    EXPECT_EQ(ShirtOptionIndex(tee), 9);
    // The fitted shirt's sum as it stands: 2 + 1 + 4 + 6 + 1.
    EXPECT_EQ(ShirtOptionIndex({25, 1, 0, 1, 1, 1, 0}), 14);
}

// A neckline decides which other T-shirt controls can be used, and clicking one also clears
// choices made under the neckline before it.
TEST(ShirtView, TShirtNecklinesEnableTheirDependentControls)
{
    const struct {
        int neckline;
        bool ribbed, pocket, vline, placket;
    } rows[] = {
        {Convertible, false, true, false, true},
        {Round, false, true, true, true},
        {Crew, true, true, true, true},
        {VNeck, false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.neckline);
        // Every neckline comes after one that had the V-line checked.
        const ShirtView view = AfterClicks<ShirtView>({TShirt, VLine, ChestPocket, row.neckline});
        EXPECT_EQ(view.Enabled(FirstSleeve), row.ribbed);
        EXPECT_EQ(view.Enabled(ChestPocket), row.pocket);
        EXPECT_EQ(view.Enabled(VLine), row.vline);
        EXPECT_EQ(view.Enabled(Placket), row.placket);
        // ChestPocket was clicked just before the neckline, so this shows that the pocket is
        // reset. It holds for the round collar too, although the T-shirt already opens on it.
        EXPECT_TRUE(view.Checked(NoPocket));
        // The V-line is not one of the closure choices: with the round collar it stays checked
        // while the closure reads None.
        EXPECT_TRUE(view.Checked(NoClosure));
        EXPECT_TRUE(view.Checked(row.neckline));
        // Only the round collar keeps the V-line.
        EXPECT_EQ(view.Checked(VLine), row.neckline == Round);
    }
    // The T-shirt button leaves the controls as the round collar wants them,
    // whatever neckline was chosen before.
    const ShirtView again = AfterClicks<ShirtView>({TShirt, VNeck, TShirt});
    // The V neck had disabled the placket and the V-line, so the second T-shirt click must enable
    // them again.
    EXPECT_TRUE(again.Enabled(Placket));
    EXPECT_TRUE(again.Enabled(VLine));
    EXPECT_TRUE(again.Checked(Round));
    EXPECT_TRUE(again.Checked(SecondSleeve));
}

// A button that a garment does not offer must be both hidden and disabled, and one that it offers
// both shown and enabled.
TEST(ShirtView, EachGarmentShowsItsOwnButtons)
{
    const struct {
        int garment;
        std::vector<int> shown, hidden;
        const char* firstSleeve;
    } rows[] = {
        {FittedShirt, {FirstSleeve, SecondSleeve, Convertible, Round, Placket, ChestPocket, CenterTucks, Darts},
         {Crew, VNeck, 517, 520, Zipper, VLine, Vest}, "Long Sleeve"},
        {LooseShirt, {FirstSleeve, SecondSleeve, Convertible, Round, ChestPocket, CenterTucks},
         {Placket, SideTucks, InvertedPleat, Darts, 517, VLine}, "Long Sleeve"},
        {TShirt, {SecondSleeve, Convertible, Round, Crew, VNeck, 517, 518, 519, 520, Placket,
                  ChestPocket, VLine},
         {Zipper, CenterTucks}, "Ribbed Sleeve"},
        {TurtleNeck, {FirstSleeve, 517, 519, 520, Zipper, NoPocket},
         {SecondSleeve, Convertible, Round, 518, Placket, ChestPocket, VLine, CenterTucks}, "Long Sleeve"},
        {TankTop, {517, 518, 519, 520, ChestPocket, NoClosure},
         {FirstSleeve, SecondSleeve, Convertible, Placket, Zipper, VLine, CenterTucks}, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.garment);
        // Starting from the T-shirt's V neck, which disables pocket, placket and V-line, shows
        // that the garment button sets the controls afresh. The T-shirt's own row expects all
        // three enabled again.
        const ShirtView view = AfterClicks<ShirtView>({TShirt, VNeck, row.garment});
        for (int id : row.shown) {
            EXPECT_TRUE(view.Shown(id)) << id;
            EXPECT_TRUE(view.Enabled(id)) << id;
        }
        for (int id : row.hidden) {
            EXPECT_FALSE(view.Shown(id)) << id;
            EXPECT_FALSE(view.Enabled(id)) << id;
        }
        // The tank top has no sleeve button to show, so its row gives no label to compare.
        if (row.firstSleeve) {
            EXPECT_STREQ(view.Label(FirstSleeve), row.firstSleeve);
        }
    }
    // Control 519 serves several garments and changes its label with them, so its id alone does
    // not tell which bottom is meant.
    EXPECT_STREQ(AfterClicks<ShirtView>({TurtleNeck}).Label(519), "Ribbed bottom");
    EXPECT_STREQ(AfterClicks<ShirtView>({TankTop}).Label(519), "Side Slits");
}

TEST(ShirtView, BackStylingOfTheFittedShirt)
{
    ShirtView view = AfterClicks<ShirtView>({Darts});
    EXPECT_EQ(view.BackStyling(), Darts);
    EXPECT_TRUE(view.Checked(Darts));
    EXPECT_FALSE(view.Checked(CenterTucks));
    view.SelectStyle(nullptr);
    // The choice lives in the view until SelectStyle copies it into the shared style, even when no
    // caption sink is given.
    EXPECT_EQ(Style.BackStyling, Darts);
    // A shirt button starts again at the center tucks; the loose shirt has
    // no other styling.
    EXPECT_EQ(AfterClicks<ShirtView>({Darts, LooseShirt}).BackStyling(), CenterTucks);
    // The loose shirt hides the inverted pleat, so the click must not change the styling.
    EXPECT_EQ(AfterClicks<ShirtView>({LooseShirt, InvertedPleat}).BackStyling(), CenterTucks);
    // The T-shirt button does not reset the back styling, though it hides the center tucks; the
    // earlier choice is kept.
    EXPECT_EQ(AfterClicks<ShirtView>({InvertedPleat, TShirt}).BackStyling(), InvertedPleat);
}

// Going to another garment keeps the shown piece in some cases and returns to the front in others.
// The fitted shirt goes back to its front, the turtleneck keeps the back, and the tank top keeps
// the back but cannot keep a sleeve.
TEST(ShirtView, ShownPieceAndWhichWayItsPointsRun)
{
    const struct {
        const char* what;
        std::vector<int> clicks;
        GarmentPiece shown;
        int front;
    } cases[] = {
        {"men's shirt front", {}, GarmentPiece::Front, 1},
        {"men's shirt back", {BackPiece}, GarmentPiece::Back, 0},
        {"sleeve", {TShirt, SleevePiece}, GarmentPiece::Sleeve, 1},
        {"knit top front runs downward", {TShirt}, GarmentPiece::Front, 0},
        {"T-shirt back, then the fitted shirt: its front", {TShirt, BackPiece, FittedShirt},
         GarmentPiece::Front, 1},
        {"the turtleneck keeps the shown piece", {BackPiece, TurtleNeck}, GarmentPiece::Back, 0},
        {"the tank top keeps the back", {SleevePiece, BackPiece, TankTop}, GarmentPiece::Back, 0},
        {"the tank top has no sleeve: its front", {SleevePiece, TankTop}, GarmentPiece::Front, 0},
        {"the tank top's sleeve button does nothing", {TankTop, SleevePiece}, GarmentPiece::Front, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShirtView view = AfterClicks<ShirtView>(c.clicks);
        EXPECT_EQ(view.ShownPiece(), c.shown);
        // Despite its name the flag does not tell front from back: a sleeve gives 1 and a knit
        // top's front gives 0. It follows the direction in which the piece's points run, 0 being
        // downward.
        EXPECT_EQ(view.PatternIsFront(), c.front);
    }
    EXPECT_FALSE(AfterClicks<ShirtView>({TankTop}).Enabled(SleevePiece));
}

// The request repeats the style and option numbers and adds a number for sleeve, pocket, closure
// and collar. Closure is 0 for none, 1 for the placket and 2 for the zipper.
TEST(ShirtView, PrintRequest)
{
    const struct {
        const char* what;
        std::vector<int> clicks;
        const char* garment;
        int style, option, sleeve, pocket, closure, collar;
    } cases[] = {
        {"fitted", {Placket, ChestPocket}, "Fitted Dress Shirt", 25, 4, 1, 1, 1, 1},
        {"loose", {LooseShirt, SecondSleeve}, "Loose Dress Shirt", 36, 5, 1, 0, 0, 1},
        {"T-shirt convertible collar", {TShirt, Convertible, Placket}, "T-Shirt", 26, 9, 1, 0, 1, 1},
        {"T-shirt crew neck", {TShirt, Crew, ChestPocket}, "T-Shirt", 27, 2, 1, 1, 0, 0},
        {"turtleneck with zipper", {TurtleNeck, Zipper}, "Turtle neck", 34, 4, 1, 0, 2, 0},
        {"tank top", {TankTop, ChestPocket}, "Tank top", 37, 2, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GarmentPrintRequest r = AfterClicks<ShirtView>(c.clicks).PrintRequest();
        EXPECT_EQ(r.garmentText, c.garment);
        EXPECT_EQ(r.sleeveText, "");
        EXPECT_EQ(r.styleIndex, c.style);
        EXPECT_EQ(r.optionIndex, c.option);
        // The number does not tell the sleeve's length: the loose shirt with a short sleeve gives
        // 1 like the long-sleeved rows, and the tank top gives 0.
        EXPECT_EQ(r.sleeve, c.sleeve);
        EXPECT_EQ(r.pocket, c.pocket);
        EXPECT_EQ(r.closure, c.closure);
        EXPECT_EQ(r.collar, c.collar);
    }
}

// Follows one choice from the clicks to the caption and picture. Crew neck with drop tail makes
// style 33, and the pocket makes option 2.
TEST_F(ShirtViewTest, SelectLoadsTheCaptionAndThePictureName)
{
    ShirtView view = AfterClicks<ShirtView>({TShirt, Crew, 520, ChestPocket});
    view.SelectStyle(&caption);
    EXPECT_EQ(Style.CurrentStyleIndex, 33);
    EXPECT_EQ(Style.StyleOptionIndex, 2);
    EXPECT_EQ(caption.text, "T-Shirts with droptail - crew neck");
    // The name is built from the style number and the option in two digits: 33 and 2 give 3302.
    EXPECT_EQ(Views.PictureName, "sh3302");
    EXPECT_EQ(view.PrintRequest().pictureName, "sh3302");
}

// Paints each piece into a device that draws nothing and recognises the routine that ran by the
// title it leaves in Draft. Sleeve rows with different collars or pockets show that these choices
// do not disturb the choice of sleeve routine.
TEST_F(ShirtViewTest, PiecesDraftTheirRoutines)
{
    const struct {
        const char* what;
        std::vector<int> clicks;
        const char* title;
    } cases[] = {
        {"fitted front", {Round}, "Front Fitted Dress Shirt Round Collar"},
        {"fitted back", {BackPiece}, "Back Men's Fitted Dress Shirt"},
        {"fitted long sleeve", {Placket, ChestPocket, SleevePiece}, "Men's fitted dress shirt - long sleeve"},
        {"fitted short sleeve", {SecondSleeve, Round, ChestPocket, SleevePiece},
         "Men's fitted dress shirt short sleeve"},
        {"loose long sleeve", {LooseShirt, Round, ChestPocket, SleevePiece},
         "Men's Loose dress shirt - long sleeve"},
        {"loose short sleeve", {LooseShirt, SecondSleeve, SleevePiece}, "Men's loose dress shirt short sleeve"},
        {"T-shirt front in the preview size", {TShirt, Crew}, "Medium T-Shirt Front"},
        {"T-shirt back", {TShirt, BackPiece}, "Medium T-Shirt Back"},
        {"T-shirt sleeve", {TShirt, SleevePiece}, "T-Shirt sleeve"},
        {"turtleneck sleeve", {TurtleNeck, SleevePiece}, "Turtle Neck sleeve"},
        {"tank top back", {TankTop, BackPiece}, "Medium Tank Top Back"},
    };
    // The zoom is handed to Paint below and must come out as the draft's units per inch.
    Style.ViewZoom = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShirtView view = AfterClicks<ShirtView>(c.clicks);
        view.SelectStyle(nullptr);
        // Status and title are emptied for each row, or a piece that drafted nothing could pass on
        // what the row before left behind.
        status.text.clear();
        SetPieceTitle("");
        NullDC nothing;
        PiecePreview preview(&status);
        // False is the expected answer for these pieces even though they are drafted, so the title
        // below is what proves that the routine ran.
        EXPECT_FALSE(preview.Paint(nothing, 300, 300, Style.ViewZoom, view.Drawing()));
        EXPECT_STREQ(Draft.PieceTitle, c.title);
        // The preview and the drafting code share this sink, so a message from either one would
        // show here.
        EXPECT_EQ(status.text, "");
        EXPECT_EQ(Draft.UnitsPerInch, 10);
    }
}

// Walks the styles that clicks can reach and looks up the picture of each in the shipped folder. A
// new choice in the view therefore needs its picture file and a new total at the end.
TEST_F(ShirtViewTest, EveryStyleTheViewSendsHasItsPicture)
{
    Views.PictureFolder = ShippedData + "/pictures";
    std::set<std::string> names;
    for (ShirtView view : ReachableShirtStyles()) {
        view.SelectStyle(nullptr);
        SCOPED_TRACE(testing::Message() << Style.CurrentStyleIndex << " " << Style.StyleOptionIndex);
        // The first style without a name or file ends the test, since the later checks rely on a
        // complete set of names.
        ASSERT_FALSE(Views.PictureName.empty());
        const std::string path = StylePicturePath(Views.PictureName);
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
        names.insert(Views.PictureName);
    }
    // The names were gathered in a set, so each picture is parsed once however many views lead to
    // it.
    for (const std::string& name : names) {
        QSvgRenderer picture(QString::fromStdString(StylePicturePath(name)));
        EXPECT_TRUE(picture.isValid()) << name;
    }
    // 12 fitted, 8 loose, 4 x (11 + 12) T-shirts, 6 turtlenecks, 8 tank tops.
    EXPECT_EQ(names.size(), 12u + 8 + 4 * 23 + 6 + 8);
}

// Collar pieces depend on the garment and on whether the drafting routine is registered. Without
// the routine every row expects the button disabled and no call.
TEST(ShirtView, CollarPieceOfTheStylesWithACollar)
{
    // The collars are drafted by their own routine: the button offers the
    // piece once the program has it.
    const bool collars = FindDraftingRoutine("DraftCollar") != nullptr;
    const struct {
        const char* what;
        std::vector<int> clicks;
        std::vector<double> arguments;  // empty: no collar piece
    } cases[] = {
        {"fitted shirt: its option number", {Round, ChestPocket}, {25, 6}},
        {"loose shirt", {LooseShirt, SecondSleeve}, {36, 5}},
        {"T-shirt convertible collar: the preview size", {TShirt, 518, Convertible}, {28, 2}},
        {"T-shirt round collar", {TShirt}, {}},
        {"T-shirt crew neck", {TShirt, Crew}, {}},
        {"turtleneck", {TurtleNeck}, {}},
        {"tank top", {TankTop}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShirtView view = AfterClicks<ShirtView>(c.clicks);
        // An empty argument list marks a style without a collar, so a row offers the piece only if
        // it has arguments and the routine was found.
        const bool offered = collars && !c.arguments.empty();
        EXPECT_EQ(view.Enabled(CollarPiece), offered);
        const std::optional<PieceCall> call = view.PieceCallOf(GarmentPiece::Collar);
        EXPECT_EQ(call.has_value(), offered);
        // The check above does not stop the test when it fails, so the call is tested again before
        // it is read.
        if (call) {
            // The second argument differs by garment: the fitted shirt passes its option number, 6
            // for round collar with pocket, while the T-shirt passes the preview size.
            EXPECT_EQ(*call, (PieceCall{"DraftCollar", c.arguments}));
        }
        // The button is clicked even where it is disabled, and then the front must stay in view.
        view.Click(CollarPiece);
        EXPECT_EQ(view.ShownPiece(), offered ? GarmentPiece::Collar : GarmentPiece::Front);
        if (offered) {
            EXPECT_EQ(view.PatternIsFront(), 0);  // drawn y downward
            // A style without a collar does not keep showing one.
            view.Click(TurtleNeck);
            // The turtleneck keeps a back that was shown, but it has no collar to keep and falls
            // back to the front.
            EXPECT_EQ(view.ShownPiece(), GarmentPiece::Front);
        }
    }
}
