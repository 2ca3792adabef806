// The pants print dialog: the boxes it offers, the waistband width, the
// pieces it prints and that each printed piece is the piece the view showed.
#include "PieceStrokes.h"

#include "canvas/DraftContext.h"
#include "draft/JeansPockets.h"
#include "draft/StyleState.h"
#include "draft/Waistband.h"
#include "measure/MeasurementFiles.h"
#include "platform/ScriptedDialogs.h"
#include "views/PantsPrint.h"
#include "views/PrintTiled.h"
#include "views/StyleNames.h"
#include "ModelClicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace pants_print;
using namespace pants_view;

namespace {

using Calls = std::vector<std::string>;
using Pieces = std::vector<PantsPiece>;

// Gives what the dialog receives after these clicks on a freshly opened view. The view is a
// temporary that is gone on return, so a test works from the request alone.
PantsPrintRequest RequestAfter(const std::vector<int>& clicks)
{
    return AfterClicks(clicks, PantsView(false)).PrintRequest();
}

// Supplies a recording printer, scripted dialogs and a loaded set of measurements to draft from. A
// failed assertion in SetUp keeps the test body from running, so no piece is drafted from a record
// that did not load.
class PantsPrint : public testing::Test {
protected:
    void SetUp() override
    {
        RecordedProgress::Install();
        ASSERT_TRUE(SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std"));
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
    }

    RecordingPrinterBackend printer;
    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PantsPrint, OpensWithNothingChosenAndTheScaleAtFullSize)
{
    // Any scale other than 100 would do here; it shows that opening the dialog is what brings the
    // scale to full size.
    Draft.UnitsPerInch = 15;
    const PantsPrintDialog dialog(RequestAfter({}));
    EXPECT_EQ(Draft.UnitsPerInch, 100);
    EXPECT_STREQ(dialog.OkText(), "Select");
    EXPECT_FALSE(dialog.OkEnabled());
    EXPECT_FALSE(dialog.PrintAllPieces());
    for (int box : {PrintAll, FrontBox, BackBox, WaistbandBox, PocketsBox}) {
        EXPECT_TRUE(dialog.Enabled(box)) << box;
        EXPECT_FALSE(dialog.Checked(box)) << box;
    }
    EXPECT_FALSE(dialog.Enabled(124));
    EXPECT_STREQ(dialog.PocketsText(), "Print Inside Pocket");
    // A pocket chosen in the view changes the caption, since the box then stands for the pockets
    // rather than the inside pocket piece.
    EXPECT_STREQ(PantsPrintDialog(RequestAfter({PocketBox})).PocketsText(), "Print P&ockets");
}

// The waistband piece is offered when some piece has no casing cut in one
// with it; the pockets for all but the stretch pants.
TEST_F(PantsPrint, TheWaistbandIsOfferedOnlyForPantsThatHaveOne)
{
    // Some rows differ by a single click to show what decides the offer: all elastic loses the
    // waistband, and adding a pocket brings it back. Stretch with back elastic gains a waistband
    // but still has no pockets.
    const struct {
        const char* what;
        std::vector<int> clicks;
        bool waistband, pockets;
    } cases[] = {
        {"basic waistband", {}, true, true},
        {"back elastic", {BackElastic}, true, true},
        {"front elastic", {FrontElastic}, true, true},
        {"all elastic", {AllElastic}, false, true},
        {"all elastic with a pocket: the front has no casing", {AllElastic, PocketBox}, true, true},
        {"hiphugger: facings instead", {Hiphugger}, false, true},
        {"flair", {Flair}, false, true},
        {"flair with a pocket", {Flair, PocketBox}, true, true},
        {"gaucho with a pocket", {Gaucho, PocketBox}, true, true},
        {"knit shorts", {KnitShorts}, false, true},
        {"stretch", {Stretch}, false, false},
        {"stretch with back elastic", {Stretch, BackElastic}, true, false},
        {"jeans", {Jeans}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PantsPrintDialog dialog(RequestAfter(c.clicks));
        EXPECT_EQ(dialog.Enabled(WaistbandBox), c.waistband);
        EXPECT_EQ(dialog.WaistbandWidthEnabled(), c.waistband);
        EXPECT_EQ(dialog.Enabled(PocketsBox), c.pockets);
        // A click on a box that is not offered must do nothing, so the box ends up checked exactly
        // when it was enabled.
        dialog.Click(WaistbandBox);
        EXPECT_EQ(dialog.Checked(WaistbandBox), c.waistband);
    }
}

// Follows the boxes through Print All being switched on and off, then lists the pieces it yields
// for several styles.
TEST_F(PantsPrint, PrintAllTakesTheBoxesAwayAndPrintsEveryOfferedPieceInOrder)
{
    PantsPrintDialog dialog(RequestAfter({}));
    dialog.Click(PocketsBox);
    dialog.Click(FrontBox);
    EXPECT_STREQ(dialog.OkText(), "Print");
    // The pockets were clicked first, yet the front comes first: the order of the pieces is fixed
    // and does not follow the clicks.
    EXPECT_EQ(dialog.ChosenPieces(), (Pieces{PantsPiece::Front, PantsPiece::Pockets}));
    dialog.Click(PrintAll);
    for (int box : {FrontBox, BackBox, WaistbandBox, PocketsBox})
        EXPECT_FALSE(dialog.Enabled(box)) << box;
    dialog.Click(BackBox);
    EXPECT_FALSE(dialog.Checked(BackBox));
    dialog.Click(PrintAll);
    // Both boxes kept their ticks while Print All was on, so these clicks clear them and the
    // button falls back to Select. Had the ticks been lost, the clicks would set them and the
    // button would read Print.
    dialog.Click(PocketsBox);
    dialog.Click(FrontBox);
    EXPECT_STREQ(dialog.OkText(), "Select");

    // One box can stand for several pieces, as with the jeans pockets, and a box that is not
    // offered adds none: stretch pants yield only front and back.
    const struct {
        const char* what;
        std::vector<int> clicks;
        Pieces pieces;
    } cases[] = {
        {"basic pants", {}, {PantsPiece::Front, PantsPiece::Back, PantsPiece::Waistband, PantsPiece::Pockets}},
        {"hiphugger: each facing after its piece", {Hiphugger},
         {PantsPiece::Front, PantsPiece::FrontFacing, PantsPiece::Back, PantsPiece::BackFacing,
          PantsPiece::Pockets}},
        {"jeans: their two pockets after the pocket pieces", {Jeans},
         {PantsPiece::Front, PantsPiece::Back, PantsPiece::Waistband, PantsPiece::Pockets,
          PantsPiece::JeansFrontPocket, PantsPiece::JeansBackPocket}},
        {"stretch, all elastic", {Stretch}, {PantsPiece::Front, PantsPiece::Back}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PantsPrintDialog all(RequestAfter(c.clicks));
        all.Click(PrintAll);
        EXPECT_EQ(all.ChosenPieces(), c.pieces);
    }
}

// Values inside the range pass unchanged and the infinities go to the nearer limit. NaN compares
// false with every number, so it needs a defined result of its own, which is 1.
TEST(PantsWaistbandWidth, IsKeptBetweenOneAndFiveInches)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float typed, width;
    } cases[] = {
        {0.5f, 1.0f}, {7.0f, 5.0f}, {1.0f, 1.0f}, {5.0f, 5.0f}, {2.5f, 2.5f},
        {-3.0f, 1.0f}, {inf, 5.0f}, {-inf, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WaistbandWidth(c.typed), c.width) << c.typed;
}

TEST_F(PantsPrint, NothingChosenOrAValueThatCannotPrintIsToldAndTheDialogStays)
{
    PantsPrintDialog dialog(RequestAfter({}));
    // The numbers are valid here, so only the missing choice can stop the print. The second
    // argument is the scale in percent, the third the waistband width and the fourth the seam
    // allowance; the next two calls spoil the scale and the allowance in turn.
    EXPECT_FALSE(dialog.Print(nullptr, 100, 1.0f, 0.625f, {}));
    dialog.Click(FrontBox);
    EXPECT_FALSE(dialog.Print(nullptr, 0, 1.0f, 0.625f, {}));
    EXPECT_FALSE(dialog.Print(nullptr, 100, 1.0f, -1.0f, {}));
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].text, "You have not selected pattern pieces to print.");
    EXPECT_EQ(dialogs.shown[0].title, "Quillmark");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.shown[1].text, "The scale to print must be from 1% to 1000%.  100% is full size.");
    EXPECT_EQ(dialogs.shown[2].text, "The seam allowance must be 0 or from 0.001 to 10 inches.");
    // The checks come before any printing, so a refused call leaves no job behind.
    EXPECT_TRUE(printer.jobs.empty());
}

// Without a pocket the pockets box prints the inside pocket piece; the
// waistband prints in the width the dialog keeps, 0.5 raised to 1.
TEST_F(PantsPrint, PocketsAndWaistbandPrintTheirPieces)
{
    // A zoom that differs from the print scale of 100 shows that the drafting scale returns to the
    // view's own value after printing.
    Style.ViewZoom = 12;
    PantsPrintDialog dialog(RequestAfter({}));
    dialog.Click(WaistbandBox);
    dialog.Click(PocketsBox);
    ASSERT_TRUE(dialog.Print(nullptr, 100, 0.5f, 0.625f, {}));
    EXPECT_EQ(Views.WaistbandWidth, 1.0f);
    EXPECT_EQ(Draft.UnitsPerInch, 12);
    EXPECT_EQ(Draft.PrinterMode, 0);
    // Each piece is a print job of its own, the waistband before the pockets although both were
    // ticked.
    ASSERT_EQ(printer.jobs.size(), 2u);
    const std::vector<Calls> waistband = Pages(printer.jobs[0]), pocket = Pages(printer.jobs[1]);
    EXPECT_EQ(waistband, PrintedAlone(printer, [] { DraftWaistband(1.0f, Draft.UnitsPerInch); }));
    // Shows that the width really changes the drawing; without this the match above could hold for
    // any width.
    EXPECT_NE(waistband, PrintedAlone(printer, [] { DraftWaistband(1.5f, Draft.UnitsPerInch); }));
    EXPECT_EQ(pocket, PrintedAlone(printer, [] { DraftJeansPockets(0, Draft.UnitsPerInch); }));
    // DraftJeansPockets called with 0 leaves this title behind, which confirms that the pocket job
    // was compared with the inside pocket piece.
    EXPECT_EQ(std::string(Draft.PieceTitle), "Inside Pocket Piece");

    // The old jobs are dropped so that index 0 is the new waistband, where a typed 7 is lowered to
    // 5.
    printer.jobs.clear();
    PantsPrintDialog wide(RequestAfter({}));
    wide.Click(WaistbandBox);
    ASSERT_TRUE(wide.Print(nullptr, 100, 7.0f, 0.625f, {}));
    EXPECT_EQ(Views.WaistbandWidth, 5.0f);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(Pages(printer.jobs[0]), PrintedAlone(printer, [] { DraftWaistband(5.0f, Draft.UnitsPerInch); }));
}

// The printed front and back are the previewed ones, segment for segment:
// the same routine with the same arguments and vent, whatever the view's
// choices.
TEST_F(PantsPrint, ThePrintedPiecesAreThePreviewedOnes)
{
    const std::vector<int> choices[] = {
        {},
        {Pleats, PocketBox, CuffBox},
        {WovenShorts, Gathers, VentBox, PocketBox},
        {WovenShorts, AllElastic, VentBox},
        {KnitShorts, VentBox},
        {BackElastic, Placket},
        {Placket},
        {Jeans},
        {Hiphugger, BackZipper},
        {Flair, PocketBox},
        {Gaucho},
        {Stretch, FrontElastic},
        {Capri, PocketBox},
    };
    // The preview must use the same seam allowance that Print is given below, or the two outlines
    // would differ.
    Draft.SeamAllowance = 0.625f;
    for (const std::vector<int>& clicks : choices) {
        PantsView view(false);
        for (int control : clicks)
            view.Click(control);
        SCOPED_TRACE(BuildPantsPictureName(view.Choices()));
        printer.jobs.clear();
        PantsPrintDialog dialog(view.PrintRequest());
        dialog.Click(FrontBox);
        dialog.Click(BackBox);
        ASSERT_TRUE(dialog.Print(nullptr, 100, 1.0f, 0.625f, {}));
        const Pieces pieces = dialog.ChosenPieces();
        // Jobs follow the order of the chosen pieces, one for one, so a position in this list also
        // picks the job.
        ASSERT_EQ(printer.jobs.size(), pieces.size());
        for (int button : {BackButton, FrontButton}) {
            view.Click(button);
            const PantsPiece piece = button == FrontButton ? PantsPiece::Front : PantsPiece::Back;
            SCOPED_TRACE(button);
            std::string status;
            const Strokes previewed = PreviewedStrokes(view.Drawing(), status);
            EXPECT_EQ(status, "");
            // The position is looked up rather than assumed, because other pieces may come
            // between: Print All for a hiphugger puts the front facing between front and back,
            // which makes the back index 2.
            const auto job = std::find(pieces.begin(), pieces.end(), piece) - pieces.begin();
            const Strokes printed = PrintedStrokes(printer.jobs[static_cast<std::size_t>(job)]);
            // Two empty drawings would also be equal, so a minimum number of strokes is required
            // first.
            EXPECT_GT(previewed.size(), 20u);
            EXPECT_EQ(printed, previewed);
        }
    }
}

TEST_F(PantsPrint, CancelStopsBeforeTheNextPiece)
{
    const PantsPrintRequest request = RequestAfter({PocketBox});
    // Counted from the rounds already recorded, so the cancel falls on the next one whatever came
    // before.
    printer.cancelAtMessage = printer.messageRounds + 1;  // Cancel on the front's first page
    PantsPrintDialog dialog(request);
    dialog.Click(PrintAll);
    // A cancelled print still returns true, unlike a refused one, and shows no message. The
    // remaining pieces are not started.
    EXPECT_TRUE(dialog.Print(nullptr, 100, 1.0f, 0.625f, {}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].abandoned);
    EXPECT_TRUE(dialogs.shown.empty());

    // The same request prints in full afterwards, so the cancel must not carry over. The four jobs
    // are front, back, waistband and pockets.
    printer.jobs.clear();
    PantsPrintDialog again(request);
    again.Click(PrintAll);
    ASSERT_TRUE(again.Print(nullptr, 100, 1.0f, 0.625f, {}));
    EXPECT_EQ(printer.jobs.size(), 4u);
    for (const RecordedJob& job : printer.jobs)
        EXPECT_TRUE(job.ended);
}
