/*
 * Checks the choices of the blouse view without opening a window: a test builds a view from a list
 * of button presses and reads what follows from it. The presses settle the choices, and the
 * choices give a style index, an option index, a drafting call for a piece and a print request.
 * SelectStyle carries the two indexes into the global Style and the picture's name into Views, so
 * a test that reads those calls it first. Names, pictures and measurements come from the data
 * folder, and a test copies, loads or points to the ones it needs before it uses them. The
 * combination test repeats the central checks for the whole set of reachable views.
 */
#include "PieceCallText.h"

#include "canvas/DraftContext.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/DeviceContext.h"
#include "platform/ScriptedDialogs.h"
#include "support/ScratchFolder.h"
#include "views/BlouseView.h"
#include "views/GarmentPrint.h"
#include "views/Preview.h"
#include "views/StyleNames.h"
#include "ModelClicks.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace blouse_view;

namespace {

// The two literals are joined at compile time, so the macro has to expand to a quoted string.
const std::string ShippedData = QUILLMARK_SOURCE_DIR "/data";

// The presses are applied in order to a view in its opening state, so {} gives the opening choices
// and a later press can undo an earlier one.
BlouseView After(const std::vector<int>& presses) { return AfterClicks<BlouseView>(presses); }

// The shown buttons of a range, as their offsets 1, 2, ... from `first`.
std::vector<int> ShownOf(const BlouseView& view, int first, int last)
{
    std::vector<int> shown;
    // The range includes `last`. With 517 and 518 shown out of the stylings 517 to 521 the result
    // is {1, 2}.
    for (int button = first; button <= last; ++button)
        if (view.Shown(button))
            shown.push_back(button - first + 1);
    return shown;
}

// Unlike ShownOf this keeps the button numbers, for buttons that are picked one by one. The result
// follows the order of `buttons`, so an expected list has to be written in that same order.
std::vector<int> ShownButtons(const BlouseView& view, std::initializer_list<int> buttons)
{
    std::vector<int> shown;
    for (int button : buttons)
        if (view.Shown(button))
            shown.push_back(button);
    return shown;
}

// Hidden buttons are skipped and leave no gap, so a comparison with the result checks which
// buttons are shown as well as their texts. The "&" that marks the access key is part of the text.
std::vector<std::string> Labels(const BlouseView& view, int first, int last)
{
    std::vector<std::string> labels;
    for (int button = first; button <= last; ++button)
        if (view.Shown(button))
            labels.push_back(view.Label(button));
    return labels;
}

// The order is that of the columns in the routine table below, which takes index 2 for the sleeve
// and index 3 for the collar.
constexpr GarmentPiece ViewPieces[] = {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve,
                                       GarmentPiece::Collar};

}  // namespace

// What each group button offers: which option buttons are on the view, with
// which texts, and the choices it starts from.
TEST(BlouseView, EachGroupShowsAndLabelsItsOptions)
{
    const std::vector<int> none;
    const struct {
        int group;
        std::vector<std::string> sleeves, stylings, necklines;
        std::vector<int> closures, pockets;
        // The styling number the garment starts with. The tunics have no styling buttons and still
        // start at 1, while the pullover starts at 0.
        int styling;
    } cases[] = {
        {203,
         {"&Long Sleeve", "Sh&ort Sleeve", "&Cap Sleeve", "Slee&veless"},
         {"&Waist dart", "&Underarm dart", "&Shoulder dart", "W&aist tucks", "&Princess line"},
         {"&Jewel neckline", "&V neckline", "&Sweetheart neckline"},
         none,
         none,
         1},
        {204,
         {"&Long Sleeve", "Sh&ort Sleeve"},
         {"&One shoulder tuck", "&Two shoulder tucks", "O&ne neck tuck", "T&wo neck tucks"},
         {"&Jewel neckline", "&V neckline", "&Bias collar", "B&and collar"},
         {Placket, NoClosure},
         none,
         1},
        {205,
         {"&Long Sleeve", "Sh&ort Sleeve", "Slee&veless"},
         {},
         {"&Jewel neckline", "&Boat neckline", "&Square neckline", "&Drop round neckline"},
         {Placket, NoClosure},
         {ChestPocket, PatchPockets, WeltPockets, NoPocket},
         1},
        {206,
         {"&Long Sleeve", "Sh&ort Sleeve", "Slee&veless"},
         {},
         {"&Jewel neckline", "&Boat neckline", "&Square neckline", "&Drop round neckline"},
         {Placket, NoClosure},
         {ChestPocket, PatchPockets, WeltPockets, NoPocket},
         1},
        {207,
         {"Lon&g Sleeve with cuff", "&Long Sleeve", "Sh&ort Sleeve", "Slee&veless"},
         {"&Armhole princess", "&Shoulder princess"},
         {"&Conv. collar", "&Drop conv.collar", "&Open conv. collar", "&V neck"},
         none,
         none,
         1},
        {208,
         {"Long &Bishop Sleeve", "Long Sleeve", "Sh&ort Sleeve", "Slee&veless"},
         {"&One waist tuck", "&Two waist tucks"},
         {"&Conv. collar", "&Drop conv.collar", "&Open conv. collar", "&V neck"},
         none,
         none,
         1},
        {209,
         {"&Long Sleeve", "Sh&ort Sleeve", "Slee&veless"},
         {},
         {"&Conv. collar"},
         {Zipper, Placket, TearDrop, NoClosure},
         {ChestPocket, NoPocket},
         0},
    };
    for (const auto& c : cases) {
        // Names the table row in the message of a failure inside the loop, which would otherwise
        // point to the same line for each row.
        SCOPED_TRACE(c.group);
        // From another group with other options chosen: the group starts afresh.
        const BlouseView view = After({205, 502, 514, 506, c.group});
        EXPECT_EQ(Labels(view, FirstSleeve, LastSleeve), c.sleeves);
        EXPECT_EQ(Labels(view, FirstStyling, LastStyling), c.stylings);
        EXPECT_EQ(Labels(view, FirstNeckline, LastNeckline), c.necklines);
        EXPECT_EQ(ShownButtons(view, {Zipper, Placket, TearDrop, NoClosure}), c.closures);
        EXPECT_EQ(ShownButtons(view, {ChestPocket, PatchPockets, WeltPockets, NoPocket}), c.pockets);
        // Groups are numbered from 1, so button 203 is group 1 and 209 is group 7. In the row for
        // 205 the last press repeats the group already chosen, which has to reset the options just
        // the same.
        EXPECT_EQ(view.Choices(), (BlouseChoices{c.group - 202, 1, c.styling, 1, 0, 0}));
        for (int button : {c.group, FirstSleeve, FirstNeckline})
            EXPECT_TRUE(view.Checked(button)) << button;
        // A tunic has styling 1 but no button for it, so a hidden button must not count as checked
        // even where its number matches the choice.
        EXPECT_EQ(view.Checked(FirstStyling), !c.stylings.empty());
        EXPECT_EQ(view.Checked(NoClosure), !c.closures.empty());
        EXPECT_EQ(view.Checked(NoPocket), !c.pockets.empty());
        EXPECT_TRUE(view.Checked(FrontButton));
    }
}

// Presses, with the choices they leave and the indexes these make.
TEST(BlouseView, PressesCombineIntoStyleAndOptionIndex)
{
    const struct {
        const char* what;
        std::vector<int> presses;
        // In the order group, sleeve, styling, neckline, closure, pocket. Closures count 1 for the
        // placket, 2 for the tear drop and 3 for the zipper; pockets count 1 for chest, 2 for
        // patch and 3 for welt. Zero means none.
        BlouseChoices choices;
        // The style index runs through the sleeves of one garment after another. The garments
        // begin at 1, 5, 7, 10, 13, 17 and 21, and the sleeve number less one is added: the
        // sleeveless semi-fitted tunic, with sleeve 3, is 10 + 3 - 1 = 12.
        int styleIndex, optionIndex;
    } cases[] = {
        {"opening", {}, {1, 1, 1, 1, 0, 0}, 1, 1},
        {"sleeveless, sweetheart, princess line", {504, 515, 521}, {1, 4, 5, 3, 0, 0}, 4, 15},
        {"cap sleeve, V, underarm dart", {503, 514, 518}, {1, 3, 2, 2, 0, 0}, 3, 7},
        {"a hidden button does nothing", {516, 509, 505}, {1, 1, 1, 1, 0, 0}, 1, 1},
        {"loose blouse, placket, two neck tucks", {204, 510, 520}, {2, 1, 4, 1, 1, 0}, 5, 8},
        {"two neck tucks then V: styling back to 1", {204, 502, 520, 514}, {2, 2, 1, 2, 0, 0}, 6, 9},
        {"two shoulder tucks then V: kept", {204, 518, 514}, {2, 1, 2, 2, 0, 0}, 5, 10},
        {"placket then bias collar: none", {204, 510, 515, 519}, {2, 1, 3, 3, 0, 0}, 5, 13},
        {"band collar, two neck tucks", {204, 516, 520}, {2, 1, 4, 4, 0, 0}, 5, 18},
        {"loose blouse keeps only two sleeves", {204, 503}, {2, 1, 1, 1, 0, 0}, 5, 1},
        {"loose tunic, placket, patch pockets", {205, 510, 506}, {3, 1, 1, 1, 1, 2}, 7, 6},
        {"loose tunic, welt pockets, no placket", {205, 507}, {3, 1, 1, 1, 0, 3}, 7, 7},
        {"placket then boat neckline: none", {205, 510, 514}, {3, 1, 1, 2, 0, 0}, 7, 9},
        {"jewel again keeps none", {205, 510, 514, 513}, {3, 1, 1, 1, 0, 0}, 7, 1},
        {"sleeveless semi-fitted tunic, drop round, chest", {206, 503, 516, 505}, {4, 3, 1, 4, 0, 1}, 12, 18},
        {"fitted dress shirt, cuff, shoulder princess, V", {207, 518, 516}, {5, 1, 2, 4, 0, 0}, 13, 8},
        {"sleeveless fitted dress shirt", {207, 504}, {5, 4, 1, 1, 0, 0}, 16, 1},
        {"loose dress shirt, bishop, open collar", {208, 515}, {6, 1, 1, 3, 0, 0}, 17, 5},
        {"dress shirts have two stylings", {208, 519}, {6, 1, 1, 1, 0, 0}, 17, 1},
        {"pullover, zipper, chest pocket", {209, 509, 505}, {7, 1, 0, 1, 3, 1}, 21, 8},
        {"sleeveless pullover, tear drop", {209, 503, 511}, {7, 3, 0, 1, 2, 0}, 23, 5},
        {"pullover offers no patch pockets", {209, 506}, {7, 1, 0, 1, 0, 0}, 21, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BlouseView view = After(c.presses);
        EXPECT_EQ(view.Choices(), c.choices);
        EXPECT_EQ(view.StyleIndex(), c.styleIndex);
        // For a tunic with the jewel neckline it is twice the pocket plus the closure plus 1:
        // patch pockets and placket give 2 * 2 + 1 + 1 = 6. The other necklines have no placket
        // and take four numbers each after those eight, so drop round with a chest pocket is 8 + 2
        // * 4 + 1 + 1 = 18. The pullover swaps the roles: zipper and chest pocket are 3 * 2 + 1 +
        // 1 = 8.
        EXPECT_EQ(view.OptionIndex(), c.optionIndex);
    }
}

// The coupled buttons: the placket and the neck tucks come and go with the
// neckline, in the loose blouse and the tunics only.
TEST(BlouseView, NecklineShowsAndHidesPlacketAndNeckTucks)
{
    // Button 514 is the V neckline. It leaves the two shoulder tucks and removes the two neck
    // tucks.
    EXPECT_EQ(ShownOf(After({204, 514}), FirstStyling, LastStyling), (std::vector<int>{1, 2}));
    EXPECT_FALSE(After({204, 514}).Shown(Placket));
    EXPECT_TRUE(After({204, 514}).Checked(NoClosure));
    // Button 520 is a neck tuck styling that the V takes away, so the choice has to fall back to a
    // styling that is still shown.
    EXPECT_TRUE(After({204, 520, 514}).Checked(FirstStyling));
    // The V comes first in each of these, so the neck tucks have to return and not merely stay.
    for (int neckline : {513, 515, 516}) {
        SCOPED_TRACE(neckline);
        EXPECT_EQ(ShownOf(After({204, 514, neckline}), FirstStyling, LastStyling),
                  (std::vector<int>{1, 2, 3, 4}));
    }
    // The collars bring the neck tucks back but not the placket, which belongs to the jewel
    // neckline alone. The two couplings therefore need separate checks.
    EXPECT_FALSE(After({204, 515}).Shown(Placket));
    EXPECT_TRUE(After({204, 515, 513}).Shown(Placket));
    EXPECT_FALSE(After({206, 516}).Shown(Placket));
    EXPECT_TRUE(After({206, 516}).Shown(NoClosure));
    // The pullover keeps its four closures.
    EXPECT_EQ(After({209, 510}).Choices().closure, 1);
    EXPECT_TRUE(After({209, 510}).Shown(TearDrop));
}

// Which routine each piece runs, through the garment pieces' table.
TEST(BlouseView, EachPieceRunsItsRoutine)
{
    // A call is written as the routine's name and its arguments, and "-" stands for a piece the
    // garment lacks. The stylings of the semi-fitted front run from 650 to 654 in button order,
    // but those of the loose blouse do not: stylings 1 to 4 give 723, 725, 724 and 726. The tunic
    // fronts take the option index as second argument, so the square neckline without closure or
    // pocket passes 8 + 4 + 1 = 13.
    const struct {
        const char* what;
        std::vector<int> presses;
        std::vector<std::string> calls;  // front, back, sleeve, collar
    } cases[] = {
        {"semi-fitted, waist dart", {},
         {"DraftSemiFittedFront 650", "DraftBackBodice 901", "DraftGarmentSleeve 605", "-"}},
        {"underarm dart, short", {518, 502},
         {"DraftSemiFittedUnderarmDartFront 651", "DraftBackBodice 901", "DraftGarmentSleeve 606", "-"}},
        {"shoulder dart, cap", {519, 503},
         {"DraftSemiFittedShoulderDartFront 652", "DraftBackBodice 901", "DraftGarmentSleeve 607", "-"}},
        {"waist tucks, sleeveless", {520, 504}, {"DraftSemiFittedFront 653", "DraftBackBodice 901", "-", "-"}},
        {"princess line", {521}, {"DraftSemiFittedFront 654", "DraftBackBodice 901", "DraftGarmentSleeve 605", "-"}},
        {"loose blouse, one shoulder tuck", {204},
         {"DraftLooseBlouseFront 723", "DraftBackBodice 931", "DraftGarmentSleeve 610", "-"}},
        {"one neck tuck, bias collar", {204, 519, 515, 502},
         {"DraftLooseBlouseFront 724", "DraftBackBodice 931", "DraftGarmentSleeve 611", "DraftCollar 931,950"}},
        {"two neck tucks, band collar", {204, 520, 516},
         {"DraftLooseBlouseFront 726", "DraftBackBodice 931", "DraftGarmentSleeve 610", "DraftCollar 931,951"}},
        {"two shoulder tucks, V", {204, 518, 514},
         {"DraftLooseBlouseFront 725", "DraftBackBodice 931", "DraftGarmentSleeve 610", "-"}},
        {"loose tunic, placket, patch", {205, 510, 506},
         {"DraftTunicFront 720,6", "DraftBackBodice 930", "DraftGarmentSleeve 608", "-"}},
        {"sleeveless loose tunic", {205, 503}, {"DraftTunicFront 720,1", "DraftBackBodice 930", "-", "-"}},
        {"semi-fitted tunic, square, short", {206, 515, 502},
         {"DraftTunicFront 721,13", "DraftBackBodice 932", "DraftGarmentSleeve 609", "-"}},
        {"fitted shirt, armhole princess", {207},
         {"DraftPrincessShirtFront 17", "DraftBackBodice 903", "DraftGarmentSleeve 615", "DraftCollar 905,955"}},
        {"shoulder princess, drop collar, short", {207, 518, 514, 503},
         {"DraftPrincessShirtFront 12", "DraftBackBodice 904", "DraftGarmentSleeve 617", "DraftCollar 905,954"}},
        {"sleeveless, V neck", {207, 504, 516}, {"DraftPrincessShirtFront 17", "DraftBackBodice 903", "-", "-"}},
        {"loose shirt, two tucks, open collar, long", {208, 518, 515, 502},
         {"DraftLooseShirtFront 717", "DraftBackBodice 905", "DraftGarmentSleeve 613", "DraftCollar 905,953"}},
        {"pullover, short", {209, 502},
         {"DraftFittedPulloverFront 713", "DraftBackBodice 902", "DraftGarmentSleeve 619", "DraftCollar 902,952"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BlouseView view = After(c.presses);
        std::vector<std::string> calls;
        for (GarmentPiece piece : ViewPieces)
            calls.push_back(Text(view.PieceCallFor(piece)));
        EXPECT_EQ(calls, c.calls);
        // A piece button is enabled exactly when its piece has a call, so the buttons and the
        // routine table cannot drift apart unnoticed.
        EXPECT_EQ(view.Enabled(SleeveButton), c.calls[2] != "-");
        EXPECT_EQ(view.Enabled(CollarButton), c.calls[3] != "-");
        EXPECT_TRUE(view.Enabled(FrontButton) && view.Enabled(BackButton));
    }
}

TEST(BlouseView, PieceButtonsChooseThePieceAndItsDirection)
{
    // The fitted dress shirt has all four pieces with its opening choices, so each piece button
    // can be pressed at once.
    BlouseView view = After({207});
    EXPECT_EQ(view.PatternIsFront(), 1);
    view.Click(BackButton);
    EXPECT_EQ(view.ShownPiece(), GarmentPiece::Back);
    EXPECT_EQ(view.PatternIsFront(), 0);
    view.Click(SleeveButton);
    EXPECT_EQ(view.PatternIsFront(), 1);
    view.Click(CollarButton);
    EXPECT_EQ(view.ShownPiece(), GarmentPiece::Collar);
    EXPECT_EQ(view.PatternIsFront(), 0);  // drafted flat, y downward
    // A garment change keeps the shown piece; without a collar it shows nothing.
    view.Click(203);
    EXPECT_EQ(view.ShownPiece(), GarmentPiece::Collar);
    EXPECT_FALSE(view.Drawing());
    EXPECT_FALSE(view.Enabled(CollarButton));
    // A press on the greyed collar button must not keep the next press from choosing a piece.
    view.Click(CollarButton);
    view.Click(FrontButton);
    EXPECT_EQ(view.ShownPiece(), GarmentPiece::Front);
    EXPECT_TRUE(view.Drawing());
}

// The print request: texts of the chosen buttons, and which pieces it has.
TEST(BlouseView, PrintRequestCarriesTheChoices)
{
    const struct {
        const char* what;
        std::vector<int> presses;
        const char *garment, *sleeve;
        // The request numbers differ from the choices. A sleeveless style sends sleeve 0, although
        // its choice is 4 for the dress shirt and 3 for the tunic. The collar is the neckline's
        // number only where that neckline is a collar: the band collar sends 4, the V neck 0.
        int styleIndex, optionIndex, sleeveFlag, pocket, closure, collar;
    } cases[] = {
        {"semi-fitted", {521}, "&Semi-fitted blouse", "&Long Sleeve", 1, 5, 1, 0, 0, 0},
        {"sleeveless fitted dress shirt", {207, 504}, "&Fitted dress shirt", "Slee&veless", 16, 1, 0, 0, 0, 1},
        {"fitted dress shirt, V neck", {207, 503, 516}, "&Fitted dress shirt", "Sh&ort Sleeve", 15, 7, 3, 0, 0, 0},
        {"loose shirt, open collar", {208, 502, 515}, "Loose &dress shirt", "Long Sleeve", 18, 5, 2, 0, 0, 3},
        {"loose blouse, V", {204, 514}, "&Loose blouse with tucks", "&Long Sleeve", 5, 9, 1, 0, 0, 0},
        {"loose blouse, band collar", {204, 502, 516}, "&Loose blouse with tucks", "Sh&ort Sleeve", 6, 15, 2, 0,
         0, 4},
        {"sleeveless loose tunic, placket, welt", {205, 503, 510, 507}, "Loose &tunic", "Slee&veless", 9, 8, 0,
         3, 1, 0},
        {"pullover, tear drop, chest", {209, 511, 505}, "Fitted &Pullover", "&Long Sleeve", 21, 6, 1, 1, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BlouseView view = After(c.presses);
        const GarmentPrintRequest r = view.PrintRequest();
        EXPECT_EQ(r.garmentText, c.garment);
        EXPECT_EQ(r.sleeveText, c.sleeve);
        EXPECT_EQ(r.styleIndex, c.styleIndex);
        EXPECT_EQ(r.optionIndex, c.optionIndex);
        EXPECT_EQ(r.sleeve, c.sleeveFlag);
        EXPECT_EQ(r.pocket, c.pocket);
        EXPECT_EQ(r.closure, c.closure);
        EXPECT_EQ(r.collar, c.collar);
    }
}

// The print dialog works on its copy: closing it leaves the view as it was,
// and a sleeveless style offers no sleeve to print.
TEST(BlouseView, PrintDialogLeavesTheViewsChoices)
{
    const BlouseView shirt = After({207, 504});
    {
        // The inner block destroys the dialog before the view is checked again, so changes made on
        // closing would be seen too.
        GarmentPrintDialog dialog(shirt.PrintRequest());
        EXPECT_FALSE(dialog.Offers(garment_print::SleeveBox));
        EXPECT_TRUE(dialog.Offers(garment_print::CollarBox));
    }
    shirt.SelectStyle(nullptr);
    // The fitted dress shirt begins at 13 and sleeveless is its fourth sleeve: 13 + 4 - 1 = 16.
    EXPECT_EQ(Style.CurrentStyleIndex, 16);
    EXPECT_EQ(shirt.Choices(), (BlouseChoices{5, 4, 1, 1, 0, 0}));

    const GarmentPrintDialog tunic(After({205, 503}).PrintRequest());
    EXPECT_FALSE(tunic.Offers(garment_print::SleeveBox));
    EXPECT_FALSE(tunic.Enabled(garment_print::SleeveBox));
    EXPECT_TRUE(tunic.Offers(garment_print::FrontBox));
}

TEST(BlouseView, SelectStyleSetsIndexesCaptionAndPicture)
{
    ScratchFolder folder;
    // This form of copy_file throws when the source is missing or the target already exists, so
    // the test needs a folder with no names file in it.
    std::filesystem::copy_file(ShippedData + "/names.txt", StyleNamesFile);
    const BlouseView view = After({205, 510, 506});
    StringSink caption;
    view.SelectStyle(&caption);
    EXPECT_EQ(Style.CurrentStyleIndex, 7);
    EXPECT_EQ(Style.StyleOptionIndex, 6);
    EXPECT_EQ(caption.text, "Long sleeve loose fitted tunic with side seam slit");
    // Style 7 and option 6, each written with two digits after "bl".
    EXPECT_EQ(Views.PictureName, "bl0706");
    EXPECT_EQ(view.PrintRequest().pictureName, "bl0706");

    // Without the file the picture name is the last one found.
    std::filesystem::remove(StyleNamesFile);
    // The same sink is used again, so its old text shows that a failed lookup leaves the caption
    // alone, while the style index moves on to 13.
    After({207}).SelectStyle(&caption);
    EXPECT_EQ(Style.CurrentStyleIndex, 13);
    EXPECT_EQ(caption.text, "Long sleeve loose fitted tunic with side seam slit");
}

TEST(BlouseView, OpensOnlyWithNamesAndCompleteMeasurements)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    // Any value but 0 would do: the refusal has to reset the index, which could not be seen if it
    // were 0 already.
    Style.CurrentStyleIndex = 5;
    EXPECT_FALSE(GarmentViewMayOpen());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "File Error");
    EXPECT_EQ(Style.CurrentStyleIndex, 0);

    std::filesystem::copy_file(ShippedData + "/names.txt", StyleNamesFile);
    // The names file is now there and this test has loaded no record, so the refusal moves on from
    // the file to the measurements and names the front.
    EXPECT_FALSE(GarmentViewMayOpen());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, "Incomplete measurements");
    EXPECT_EQ(dialogs.shown[1].text, "Front measurements incomplete.");

    ASSERT_TRUE(SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std"));
    ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
    // A zero counts as a measurement not taken. One such field in an otherwise complete record is
    // enough to refuse the view.
    Measurements.Record.BackFullLength = 0;
    EXPECT_FALSE(GarmentViewMayOpen());
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].text, "Back measurements incomplete.");

    // Loading again restores the length that was set to zero above.
    ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
    EXPECT_TRUE(GarmentViewMayOpen());
    // Still three: a view that may open shows no message.
    EXPECT_EQ(dialogs.shown.size(), 3u);
}

// Gives each test a full set of measurements, which drafting a piece needs. The dialogs member
// exists before SetUp runs and lasts until the test is over.
class BlouseViewDrafting : public testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so no piece is drafted from a
    // record that did not load.
    void SetUp() override
    {
        ASSERT_TRUE(SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std"));
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
    }
    ScriptedDialogs dialogs;
};

// The preview drafts the shown piece at the zoom; the sleeve of a sleeveless
// style draws nothing.
TEST_F(BlouseViewDrafting, PreviewDraftsTheShownPiece)
{
    StringSink status;
    PiecePreview preview(&status);
    NullDC dc;
    BlouseView view = After({203, 502});
    view.SelectStyle(nullptr);
    // Drawing() is the one argument that comes from the view, and the same value tests as false
    // when the shown piece does not exist.
    EXPECT_FALSE(preview.Paint(dc, 400, 400, 12, view.Drawing()));
    // The zoom handed to Paint becomes the scale of the draft.
    EXPECT_EQ(Draft.UnitsPerInch, 12);
    EXPECT_EQ(status.writes, 0);
    view.Click(SleeveButton);
    EXPECT_FALSE(preview.Paint(dc, 400, 400, 12, view.Drawing()));
    EXPECT_EQ(status.writes, 0);
    // A height above zero shows that the sleeve was really drafted; an unwritten status alone
    // would also fit a paint that did nothing.
    EXPECT_GT(Draft.BoundsMaxY - Draft.BoundsMinY, 0.0f);

    // The sleeve button is pressed before 504, because sleeveless disables it. The view then still
    // shows the sleeve but has nothing to draw, and DrawPiece returns 0.
    view = After({207, SleeveButton, 504});
    view.SelectStyle(nullptr);
    EXPECT_EQ(Style.CurrentStyleIndex, 16);
    EXPECT_EQ(view.ShownPiece(), GarmentPiece::Sleeve);
    EXPECT_FALSE(view.Drawing());
    EXPECT_EQ(view.DrawPiece(), 0);
}

// Every combination the buttons reach: a distinct option, a picture named in
// the shipped "names.txt" with its SVG, and routines of the registry that
// take the call's arguments.
TEST(BlouseViewCombinations, EveryReachableChoiceHasItsPictureAndRoutines)
{
    ScratchFolder folder;
    std::filesystem::copy_file(ShippedData + "/names.txt", StyleNamesFile);
    Views.PictureFolder = ShippedData + "/pictures";
    // The expected total follows from the options: 4 sleeves * 5 stylings * 3 necklines = 60
    // semi-fitted blouses, 2 sleeves * 18 options = 36 loose blouses, 3 * 20 = 60 for each tunic,
    // 4 * 2 * 4 = 32 for each dress shirt and 3 * 4 closures * 2 pockets = 24 pullovers. An option
    // added to a garment changes this number.
    const std::vector<BlouseView> reached = ReachableBlouseViews();
    // 60 semi-fitted blouses, 36 loose blouses, 2 x 60 tunics, 2 x 32 dress
    // shirts and 24 pullovers.
    EXPECT_EQ(reached.size(), 304u);
    std::set<std::string> pictures;
    for (const BlouseView& view : reached) {
        const BlouseChoices& c = view.Choices();
        SCOPED_TRACE(testing::Message() << "group " << c.group << " sleeve " << c.sleeve << " styling "
                                        << c.styling << " neckline " << c.neckline << " closure "
                                        << c.closure << " pocket " << c.pocket);
        // A failed lookup can leave the last name in place, so the name is emptied to keep the
        // previous view's picture out of this view's check.
        Views.PictureName.clear();
        view.SelectStyle(nullptr);
        char stem[16];
        std::snprintf(stem, sizeof stem, "bl%02d%02d", view.StyleIndex(), view.OptionIndex());
        EXPECT_EQ(Views.PictureName, stem);
        pictures.insert(Views.PictureName);
        const std::string path = StylePicturePath(Views.PictureName);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        for (GarmentPiece piece : ViewPieces) {
            const std::optional<PieceCall> call = view.PieceCallFor(piece);
            // A missing call is allowed here, as for the sleeve of a sleeveless style. The front
            // and the back are required separately after the loop.
            if (call) {
                EXPECT_TRUE(FindPieceRoutine(*call)) << Text(call);
            }
        }
        EXPECT_TRUE(view.PieceCallFor(GarmentPiece::Front) && view.PieceCallFor(GarmentPiece::Back));
    }
    // The set drops duplicates, so equal sizes prove that no two combinations share a style and
    // option index.
    EXPECT_EQ(pictures.size(), reached.size());
}

// The pictures are SVG drawings the preview can show.
TEST(BlouseViewCombinations, PicturesAreValidDrawings)
{
    Views.PictureFolder = ShippedData + "/pictures";
    // The first picture, and for four garments the highest option of the last sleeve: 1220, for
    // example, is the sleeveless semi-fitted tunic with option 20.
    for (const char* stem : {"bl0101", "bl0618", "bl1220", "bl1608", "bl2308"}) {
        SCOPED_TRACE(stem);
        // The renderer does not throw on a missing or malformed file; it only reports itself as
        // not valid.
        QSvgRenderer picture(QString::fromStdString(StylePicturePath(stem)));
        EXPECT_TRUE(picture.isValid());
        // A drawing can parse and still have an empty view box, which would give no area to scale
        // into the picture's place.
        EXPECT_FALSE(picture.viewBoxF().isEmpty());
    }
}
