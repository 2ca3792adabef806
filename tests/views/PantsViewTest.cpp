// The pants view's rules: what each button and box offers and does, which
// routine drafts each piece, the picture names and the print request.
#include "canvas/DraftContext.h"
#include "draft/Pants.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"
#include "support/PantsCombinations.h"
#include "views/PantsView.h"
#include "views/PrintChecks.h"
#include "views/Preview.h"
#include "views/StyleNames.h"
#include "ModelClicks.h"

#include <gtest/gtest.h>

#include <QSvgRenderer>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace pants_view;

namespace {

// "style shaping waistband closure pocket cuff vent".
std::string Text(const PantsChoices& p)
{
    // The first four numbers are set apart, and the three flags run together at the end. Jeans
    // with their pocket read "10 3 0 2 100": style 10, shaping 3, waistband 0, closure 2, pocket
    // on, cuff and vent off.
    return std::to_string(p.style) + " " + std::to_string(p.waistShaping) + " " + std::to_string(p.waistband) +
           " " + std::to_string(p.closure) + " " + std::to_string(p.pocket) + std::to_string(p.cuff) +
           std::to_string(p.vent);
}

// "Routine a,b,...".
std::string Text(const PieceCall& call)
{
    // The cast drops any fraction, so a waistband width of 2.0 reads "DraftWaistband 2". A call
    // without arguments is its name alone.
    std::string text = call.routine;
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        text += (i ? "," : " ") + std::to_string(static_cast<int>(call.arguments[i]));
    return text;
}

// The controls of a view that are enabled, as a string of their ids.
std::string EnabledControls(const PantsView& view)
{
    // The ids come in the order of PantsViewControls, not sorted, and the expected strings must
    // follow it: 530 stands before 513. The front and back buttons are left out, as they choose
    // the piece shown and not an option.
    std::string ids;
    for (int control : PantsViewControls)
        if (view.Enabled(control) && control != FrontButton && control != BackButton)
            ids += (ids.empty() ? "" : " ") + std::to_string(control);
    return ids;
}

// States elasticOnly outright, where a view built without an argument decides it from the loaded
// measurements. That makes the click tables independent of the record.
PantsView After(const std::vector<int>& clicks, bool elasticOnly = false)
{
    return AfterClicks(clicks, PantsView(elasticOnly));
}

// Loads the record anew for each test, because one of them changes the hip and the waists in the
// shared Record().
class PantsViewRules : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std"));
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
    }
};

}  // namespace

TEST_F(PantsViewRules, OpensOnTheBasicPantsFront)
{
    // Given a known value first, so that the check below does not rest on what an earlier test
    // left in this shared index.
    Style.CurrentStyleIndex = 0;
    const PantsView view;
    EXPECT_FALSE(view.ElasticOnly());
    EXPECT_FALSE(view.InformationPending());
    EXPECT_EQ(Style.CurrentStyleIndex, FrontShown);
    // Basic pants with darts, the basic waistband and closure 1, the side zipper.
    EXPECT_EQ(Text(view.Choices()), "0 0 0 1 000");
    EXPECT_STREQ(view.StyleName(), "Basic Pants");
    // Goes over all controls and not just the five expected ones, so that an extra checked button
    // fails too.
    for (int control : PantsViewControls)
        EXPECT_EQ(view.Checked(control), control == FrontButton || control == Basic || control == Darts ||
                                             control == BasicWaistband || control == SideZipper)
            << control;
    EXPECT_FALSE(view.Enabled(VentBox));
    EXPECT_EQ(PantsView::Caption(), "Pants Patterns -- Measurements of woman12.std");
}

// Each style button: what it sets and which options it leaves enabled.
TEST_F(PantsViewRules, StyleButtonsSetTheirStyleAndOfferItsOptions)
{
    const struct {
        int button;
        const char* name;
        const char* choices;  // style shaping waistband closure, pocket cuff vent
        // Follows the order in which EnabledControls lists the ids, after the style buttons.
        const char* enabled;  // besides the style buttons
    } cases[] = {
        {Basic, "Basic Pants", "0 0 0 1 000", "530 531 532 513 514 515 516 509 510 511 523 524"},
        {StraightLeg, "Straight Leg Pant", "1 0 0 1 000", "530 531 532 513 514 515 516 509 510 511 523"},
        {Hiphugger, "Hiphugger", "2 0 4 1 000", "530 509 510"},
        {Flair, "Flair Pant", "3 3 3 3 000", "516 523"},
        {Fleece, "Fleece pant", "4 3 3 3 000", "516 523"},
        {WovenShorts, "Woven shorts", "5 0 0 1 000", "530 531 532 513 514 515 516 509 510 511 523 524 525"},
        {KnitShorts, "Knit shorts", "6 3 3 3 000", "516 523 525"},
        {Gaucho, "Gaucho", "7 3 3 3 000", "516 523"},
        {Stretch, "Stretch pant", "8 3 3 3 000", "514 515 516"},
        {Capri, "Capri pants", "9 0 0 1 000", "530 513 509 510 523"},
        {Jeans, "Jeans", "10 3 0 2 100", "513 511 523"},
    };
    // The start state is "5 1 0 1 101", pleated woven shorts with pocket and vent. Choices that
    // end in 000 therefore show that the style button cleared the flags; the 100 of the jeans is
    // the pocket that belongs to them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From a state with every flag set that the woven shorts allow.
        const PantsView view = After({WovenShorts, Pleats, PocketBox, VentBox, c.button});
        EXPECT_STREQ(view.StyleName(), c.name);
        EXPECT_EQ(Text(view.Choices()), c.choices);
        // The style buttons, 203 to 213, stay enabled for each style, so the user can go from one
        // to another directly. The rest varies: the straight leg, which has no cuff, lacks the 524
        // that the basic pants offer.
        EXPECT_EQ(EnabledControls(view), std::string("203 204 205 206 207 208 209 210 211 212 213 ") + c.enabled);
        EXPECT_TRUE(view.Checked(c.button));
    }
}

// Click sequences and the choices they leave.
TEST_F(PantsViewRules, OptionButtonsFollowTheirRules)
{
    const struct {
        const char* what;
        // The order matters, since a click can disable a later one. Woven shorts, cuff, vent end
        // in 010 because the cuff disables the vent box; with a second cuff click in between, the
        // cuff is off, the vent is offered again and the result is 001.
        std::vector<int> clicks;
        const char* choices;
        // Different choices can share a picture: back elastic with darts, "0 0 1 3 000", shows bp1
        // just as the basic pants do. The picture alone would not catch a wrong choice, so both
        // are compared.
        const char* picture;
    } cases[] = {
        {"pleats, pocket, cuff", {Pleats, PocketBox, CuffBox}, "0 1 0 1 110", "bpc5"},
        {"woven shorts, pocket, vent", {WovenShorts, PocketBox, VentBox}, "5 0 0 1 101", "wsh5v"},
        {"woven shorts, gathers and pocket", {WovenShorts, Gathers, PocketBox}, "5 2 0 1 100", "wsh7"},
        {"placket", {Placket}, "0 0 0 2 000", "bpp1"},
        {"back zipper, then the basic waistband chooses the side zipper", {BackZipper, BasicWaistband},
         "0 0 0 1 000", "bp1"},
        {"back elastic: no closure, the shaping stays", {Gathers, BackElastic}, "0 2 1 3 000", "bp3"},
        {"front elastic: darts, no closure", {Pleats, Placket, FrontElastic}, "0 0 2 3 000", "bpe1"},
        {"all elastic with pocket and cuff", {AllElastic, PocketBox, CuffBox}, "0 0 3 3 110", "bpce2"},
        {"shaping buttons are off with an elastic front", {AllElastic, Pleats}, "0 0 3 3 000", "bpe1"},
        {"closures are off with an elastic waist", {BackElastic, Placket}, "0 0 1 3 000", "bp1"},
        {"back elastic then basic waistband", {BackElastic, BasicWaistband}, "0 0 0 1 000", "bp1"},
        {"straight leg has no cuff", {StraightLeg, CuffBox, PocketBox}, "1 0 0 1 100", "sl4"},
        {"woven shorts: the cuff takes the vent away", {WovenShorts, CuffBox, VentBox}, "5 0 0 1 010", "wshc1"},
        {"woven shorts: the vent takes the cuff away", {WovenShorts, VentBox, CuffBox}, "5 0 0 1 001", "wsh1v"},
        {"woven shorts: cuff off gives the vent back", {WovenShorts, CuffBox, CuffBox, VentBox}, "5 0 0 1 001",
         "wsh1v"},
        {"woven shorts elastic with vent and pocket", {WovenShorts, AllElastic, VentBox, PocketBox}, "5 0 3 3 101",
         "wshe12"},
        {"knit shorts with vent", {KnitShorts, VentBox}, "6 3 3 3 001", "kshort11"},
        {"knit shorts with pocket and vent", {KnitShorts, PocketBox, VentBox}, "6 3 3 3 101", "kshort12"},
        {"gaucho after vented woven shorts", {WovenShorts, VentBox, Gaucho}, "7 3 3 3 000", "gaucho1"},
        {"flair with pocket", {Flair, PocketBox}, "3 3 3 3 100", "fl2"},
        {"fleece re-clicking all elastic keeps no shaping", {Fleece, AllElastic}, "4 3 3 3 000", "flc1"},
        {"hiphugger back zipper", {Hiphugger, BackZipper, PocketBox, Pleats}, "2 0 4 0 000", "hh1"},
        {"stretch with back elastic keeps no shaping", {Stretch, BackElastic, Darts}, "8 3 1 3 000", "stretch"},
        {"capri with pocket and back zipper", {Capri, PocketBox, BackZipper}, "9 0 0 0 100", "capri2"},
        {"jeans: the pocket stays checked", {Jeans, PocketBox}, "10 3 0 2 100", "jeans"},
        {"jeans: the basic waistband keeps the placket", {Jeans, BasicWaistband}, "10 3 0 2 100", "jeans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In "front elastic", for example, pleats and placket first give "0 1 0 2 000". The
        // elastic front then sets the shaping back to 0, the waistband to 2 and the closure to 3,
        // which leaves "0 0 2 3 000".
        const PantsView view = After(c.clicks);
        EXPECT_EQ(Text(view.Choices()), c.choices);
        EXPECT_EQ(BuildPantsPictureName(view.Choices()), c.picture);
    }
}

TEST_F(PantsViewRules, TheJeansPocketBoxStaysChecked)
{
    PantsView view;
    view.Click(Jeans);
    // The box must be enabled, so that the click below is refused by the rule for jeans and not
    // because the box is greyed out.
    ASSERT_TRUE(view.Enabled(PocketBox));
    view.Click(PocketBox);
    EXPECT_TRUE(view.Checked(PocketBox));
    EXPECT_EQ(view.Choices().pocket, 1);
    // The pocket has to reach the printed description as well, which is built from the choices and
    // not from the box.
    EXPECT_NE(view.PrintRequest().description.find("   Pocket"), std::string::npos);
}

// Hip 36 and back waist 19: half the hip is smaller than the back waist.
TEST_F(PantsViewRules, AHipTooSmallForTheWaistGivesElasticOnlyWithTheInformationWindow)
{
    Record().HipCircumference = 36;
    Record().BackWaist = 19;
    // The record is changed before the view is built, since the view decides on elastic-only when
    // it is made.
    ASSERT_TRUE(ElasticOnlyMeasurements());
    PantsView view;
    EXPECT_TRUE(view.ElasticOnly());
    EXPECT_TRUE(view.InformationPending());
    // The style is still the basic one, but with no darts, an all elastic waistband and no
    // closure: 3 in each of the three places.
    EXPECT_EQ(Text(view.Choices()), "0 3 3 3 000");
    EXPECT_TRUE(view.Checked(AllElastic));
    for (int control : {Darts, Pleats, Gathers, Hiphugger, BasicWaistband, BackElastic, Jeans, Capri}) {
        EXPECT_FALSE(view.Enabled(control)) << control;
        // Clicks each disabled control all the same: Click itself has to ignore it, so that the
        // choices hold even for a caller that does not ask Enabled first.
        view.Click(control);
    }
    EXPECT_EQ(Text(view.Choices()), "0 3 3 3 000");
    // Of the styles, 204, 211 and 212 are missing: the hiphugger, the capri pants and the jeans,
    // which were refused above.
    EXPECT_EQ(EnabledControls(view), "203 205 206 207 208 209 210 213 515 516 523 524");

    // Woven shorts may still be gathered; the front elastic button takes
    // that away again.
    view.Click(WovenShorts);
    // Shaping 3 at first, as for the other elastic styles. Gathers turns it into 2, and the
    // waistband and closure stay at 3.
    EXPECT_EQ(Text(view.Choices()), "5 3 3 3 000");
    EXPECT_TRUE(view.Enabled(Gathers));
    EXPECT_FALSE(view.Enabled(Darts));
    view.Click(Gathers);
    EXPECT_EQ(Text(view.Choices()), "5 2 3 3 000");
    view.Click(FrontElastic);
    EXPECT_FALSE(view.Enabled(Gathers));

    // Closing the window with its box unchecked: not shown again this run.
    view.CloseInformation(true);
    // Closing takes the window away from this view only, as the box was still checked.
    EXPECT_FALSE(view.InformationPending());
    // A new view for the same record asks for the window again.
    EXPECT_TRUE(PantsView().InformationPending());
    PantsView().CloseInformation(false);
    // The answer is kept in the shared Views and not in the view, so it outlives the temporary
    // that was just closed and holds for `later`. The restriction itself remains; only its window
    // is gone.
    EXPECT_EQ(Views.ShowInfoAgain, 0);
    const PantsView later;
    EXPECT_TRUE(later.ElasticOnly());
    EXPECT_FALSE(later.InformationPending());

    // The hip is still 36, so its half is 18. A front waist of 18.5 is larger and restricts the
    // view although the back waist of 17 fits; at exactly 18 nothing is restricted.
    Record().FrontWaist = 18.5f;
    Record().BackWaist = 17;
    EXPECT_TRUE(ElasticOnlyMeasurements()) << "the front waist counts as well";
    Record().FrontWaist = 18;
    EXPECT_FALSE(ElasticOnlyMeasurements()) << "half the hip equal to the waist is enough";
}

TEST(PantsInformation, SaysWhatTheUserCannotChoose)
{
    EXPECT_STREQ(pants_information::Title, "Information");
    EXPECT_STREQ(pants_information::Text, "Some styles cannot be drafted with the current measurements and these "
                                          "choices are disabled. (Greyed out)");
    EXPECT_STREQ(pants_information::Reason, "Usually this means 1/2 of the hip circumference is smaller than the "
                                            "front or back waist measurement.");
    EXPECT_STREQ(pants_information::ShowAgainBox, "Show this message again, if necessary.");
}

// Which routine drafts the front and back, with which arguments; the
// pockets, waistband, facings and jeans pockets of the print dialog.
TEST(PantsDispatch, EachPieceGoesToItsRoutineWithItsArguments)
{
    // The values stand for style, shaping, waistband, closure, pocket, cuff and vent, in that
    // order.
    const PantsChoices basic{0, 0, 0, 1, 1, 1, 0};
    const PantsChoices pleated{5, 1, 1, 3, 1, 0, 1};
    const PantsChoices gathered{1, 2, 0, 0, 0, 0, 0};
    const PantsChoices flair{3, 3, 3, 3, 1, 0, 0};
    const PantsChoices gaucho{7, 3, 3, 3, 0, 0, 0};
    const PantsChoices jeans{10, 3, 0, 2, 1, 0, 0};
    const PantsChoices hiphugger{2, 0, 4, 0, 0, 0, 0};
    const struct {
        // The routines do not take the choices in that order. For `pleated`, shaping 1, waistband
        // 1 and closure 3 become "5,1,3,1" for the front, with the closure ahead of the waistband.
        // The back gets no shaping and takes the cuff before the pocket. The vent appears in none
        // of the calls; it travels in Style.PantsVent.
        PantsChoices pants;
        // The piece can change the routine or just an argument. The pockets of pants with a pocket
        // are the front routine with a last argument of 1, while `gathered`, which has none, goes
        // to DraftJeansPockets with 0. The hiphugger's facings use style 11 in place of 2.
        PantsPiece piece;
        const char* call;
    } cases[] = {
        {basic, PantsPiece::Front, "DraftPantsFront 0,0,1,0,1,1,0"},
        {basic, PantsPiece::Back, "DraftPantsBack 510,0,1,0,1,1"},
        {basic, PantsPiece::Pockets, "DraftPantsFront 0,0,1,0,1,1,1"},
        {basic, PantsPiece::Waistband, "DraftWaistband 2"},
        {pleated, PantsPiece::Front, "DraftPleatedPantsFront 5,1,3,1,1,0,0"},
        {pleated, PantsPiece::Back, "DraftPantsBack 510,5,3,1,0,1"},
        {gathered, PantsPiece::Front, "DraftPleatedPantsFront 1,2,0,0,0,0,0"},
        {gathered, PantsPiece::Pockets, "DraftJeansPockets 0"},
        {flair, PantsPiece::Front, "DraftFlairPantsFront 3,3,3,3,1,0,0"},
        {flair, PantsPiece::Back, "DraftFlairPantsBack 510,3,3,3,0,1"},
        {flair, PantsPiece::Pockets, "DraftFlairPantsFront 3,3,3,3,1,0,1"},
        {gaucho, PantsPiece::Front, "DraftFlairPantsFront 7,3,3,3,0,0,0"},
        {gaucho, PantsPiece::Back, "DraftFlairPantsBack 510,7,3,3,0,0"},
        {jeans, PantsPiece::Back, "DraftPantsBack 510,10,2,0,0,1"},
        {jeans, PantsPiece::JeansFrontPocket, "DraftJeansPockets 1"},
        {jeans, PantsPiece::JeansBackPocket, "DraftJeansPockets 2"},
        {hiphugger, PantsPiece::Front, "DraftPantsFront 2,0,0,4,0,0,0"},
        {hiphugger, PantsPiece::FrontFacing, "DraftPantsFront 11,0,0,4,0,0,0"},
        {hiphugger, PantsPiece::BackFacing, "DraftPantsBack 510,11,0,4,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        // The 2.0 is the waistband width and shows up only in the waistband's call.
        const PieceCall call = PantsPieceCall(c.pants, c.piece, 2.0f);
        EXPECT_EQ(Text(call), c.call);
        // The text above compares names only. This makes sure that the name also leads to a
        // routine that can be called.
        EXPECT_NE(FindPieceRoutine(call), nullptr);
    }
}

TEST_F(PantsViewRules, ThePreviewDraftsTheShownPieceWithTheVentOfTheChoices)
{
    PantsView view;
    // The back button comes last: the choices are made first, and then the piece to show.
    for (int control : {WovenShorts, VentBox, PocketBox, BackButton})
        view.Click(control);
    EXPECT_EQ(Style.CurrentStyleIndex, BackShown);
    EXPECT_TRUE(view.Checked(BackButton));
    EXPECT_FALSE(view.Checked(FrontButton));
    // The shared index is spoiled on purpose. DeriveState has to write it again from what the view
    // itself remembers.
    Style.CurrentStyleIndex = 0;
    view.DeriveState();
    EXPECT_EQ(Style.CurrentStyleIndex, BackShown);
    EXPECT_EQ(Views.PictureName, "wsh5v");
    // It is 1 here although the back is shown, so it does not tell which piece is on view.
    EXPECT_EQ(PantsView::PatternIsFront, 1);

    // Paints on a new recording canvas each time, with the same size and zoom, so two recordings
    // can differ only through what was drafted. The status has to stay empty, or a draft that
    // failed on both sides could pass as equal.
    auto record = [](const PieceDrawing& draw) {
        RecordingDC dc;
        StringSink status;
        PiecePreview preview(&status);
        preview.Paint(dc, 400, 400, 10, draw);
        EXPECT_EQ(status.text, "");
        return dc.calls;
    };
    // The arguments of the back after 510: style 5, closure 1, waistband 0, cuff 0 and pocket 1.
    EXPECT_EQ(record(view.Drawing()), record([] { DraftPantsBack(510, 5, 1, 0, 0, 1, Draft.UnitsPerInch); }));

    // The front carries the vent notch, whatever the flag held before.
    view.Click(FrontButton);
    EXPECT_EQ(Style.CurrentStyleIndex, FrontShown);
    // Cleared so that the 1 found after painting can only come from the view's drawing.
    Style.PantsVent = 0;
    const auto viaView = record(view.Drawing());
    EXPECT_EQ(Style.PantsVent, 1);
    // Drafted directly while the flag is still 1 from the view's painting; recorded after the next
    // line, it would lack the notch.
    EXPECT_EQ(viaView, record([] { DraftPantsFront(5, 0, 1, 0, 1, 0, Draft.UnitsPerInch, 0); }));
    // The same call with the flag at 0 must give another drawing. Otherwise the equality above
    // would hold even if the vent were not drawn.
    Style.PantsVent = 0;
    EXPECT_NE(viaView, record([] { DraftPantsFront(5, 0, 1, 0, 1, 0, Draft.UnitsPerInch, 0); }));
}

// The print request: the style name, the description in its order, the
// choices and the picture.
TEST_F(PantsViewRules, ThePrintRequestDescribesTheChoices)
{
    const struct {
        std::vector<int> clicks;
        const char* name;
        // Shaping, closure, waistband, pocket, cuff and vent, as far as they are chosen. The
        // shaping has two spaces in front and each later part three, so pants without shaping
        // start with three: "   Elastic Waistband".
        const char* description;
    } cases[] = {
        {{}, "Basic Pants", "  Darts   Side zipper   Basic Waistband"},
        {{Pleats, BackZipper, PocketBox, CuffBox}, "Basic Pants", "  Pleat   Back zipper   Basic Waistband   Pocket   Cuff"},
        {{WovenShorts, Gathers, Placket, VentBox}, "Woven shorts", "  Gather   Placket   Basic Waistband   Vent"},
        {{BackElastic}, "Basic Pants", "  Darts   Back elastic waistband"},
        {{Stretch, FrontElastic}, "Stretch pant", "   Front elastic waistband"},
        {{Flair, PocketBox}, "Flair Pant", "   Elastic Waistband   Pocket"},
        {{WovenShorts, VentBox, Gaucho}, "Gaucho", "   Elastic Waistband"},
        {{Jeans}, "Jeans", "   Placket   Basic Waistband   Pocket"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        PantsView view;
        for (int control : c.clicks)
            view.Click(control);
        const PantsPrintRequest request = view.PrintRequest();
        EXPECT_EQ(request.styleName, c.name);
        EXPECT_EQ(request.description, c.description);
        // The request carries the choices themselves besides their description, since the pieces
        // are drafted from them.
        EXPECT_EQ(request.pants, view.Choices());
        EXPECT_EQ(request.pictureName, BuildPantsPictureName(view.Choices()));
    }
}

// Every combination the view can send has its picture, and every pants
// picture belongs to a combination.
TEST(PantsPictures, EveryNameTheViewCanProduceHasAPicture)
{
    const std::string folder = QUILLMARK_SOURCE_DIR "/data/pictures/";
    // A set, because many combinations share a name; each picture is then looked at once.
    std::set<std::string> names;
    for (const PantsChoices& pants : EveryPantsChoice())
        names.insert(BuildPantsPictureName(pants));
    // A lower bound, so that the loop below cannot pass merely because there were few names or
    // none to look at.
    EXPECT_GT(names.size(), 60u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_LE(name.size(), PictureNameCapacity);
        const std::string path = folder + name + ".svg";
        // A missing file ends the test here, before the renderer is given a path that leads
        // nowhere.
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "no picture " << path;
        QSvgRenderer svg(QString::fromStdString(path));
        // The file may exist and still not be a drawing Qt can read.
        EXPECT_TRUE(svg.isValid());
    }
    // The other direction: picks the pants pictures out of the folder by their names. The whole
    // stem must match: "bpce2" is bp, c, e and a number, "wsh5v" ends in the vent's v, and the
    // stretch pants and jeans have no number.
    const std::regex pants(R"((bp|sl|wsh)c?p?e?\d+v?|(hh|fl|flc|kshort|gaucho|capri)\d+|stretch|jeans)");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string();
        if (std::regex_match(stem, pants)) {
            EXPECT_EQ(names.count(stem), 1u) << stem << ".svg is no picture the pants view shows";
        }
    }
}

// A style button shows the pants it starts with, whatever is chosen now.
TEST(PantsPictures, AStyleButtonShowsThePantsItStartsWith)
{
    // Runs over the button ids from Basic to Stretch. The comparison view is not elastic-only, so
    // the buttons show the ordinary pants whatever the record says.
    for (int button = Basic; button <= Stretch; ++button)
        EXPECT_EQ(PantsStylePicture(button), BuildPantsPictureName(After({button}).Choices())) << button;
    // Written out as names, so that an error shared by both sides of the comparison above would
    // still be noticed.
    EXPECT_EQ(PantsStylePicture(Jeans), "jeans");
    EXPECT_EQ(PantsStylePicture(WovenShorts), "wsh1");
    EXPECT_EQ(PantsStylePicture(Basic), "bp1") << "not the elastic waist of an elastic-only record";
    // Controls that are not style buttons, and the id 0, get an empty name and not a picture of
    // the current choice.
    for (int control : {Darts, PocketBox, FrontButton, 0})
        EXPECT_EQ(PantsStylePicture(control), "") << control;
}
