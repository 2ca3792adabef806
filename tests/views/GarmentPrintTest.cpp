/*
 * Checks garment printing from three sides: which drafting routine and arguments each piece of a
 * garment gets, how the print dialog's boxes, button and refusals behave, and what ends up on the
 * printed pages. The page tests click boxes on a GarmentPrintDialog, call Print, and compare the
 * recorded jobs with the same routines run by themselves through PrintedAlone. Scale, seam
 * allowance, style, knit size and printer live in the globals Draft, Style and Printing, which
 * both the dialog and the helper write, so the order of checks within a test matters. The last
 * test swaps the recording printer for the PDF backend and reads the files back with pdfinfo and
 * pdftotext.
 */
#include "PieceCallText.h"
#include "PrintedPages.h"

#include "canvas/DraftContext.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "support/TempPath.h"
#include "views/GarmentPrint.h"
#include "views/PrintTiled.h"
#include "views/windows/PrintProgressDialog.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace garment_print;
using Calls = std::vector<std::string>;

// The defaults describe a garment with a sleeve and no pocket, closure or collar, so a test spells
// out just the features it is about. The four numbers pick a variant, not a mere yes or no: on the
// tunics below, pocket 1 leads to piece 505, pocket 2 to 506 and pocket 3 to 507.
GarmentPrintRequest Request(int code, int index, int sleeve = 1, int pocket = 0, int closure = 0,
                            int collar = 0)
{
    GarmentPrintRequest r;
    r.garmentText = "Garment";
    r.styleIndex = code;
    r.optionIndex = index;
    r.sleeve = sleeve;
    r.pocket = pocket;
    r.closure = closure;
    r.collar = collar;
    return r;
}

// The six pieces of a request in print order: front, back, sleeve, pockets,
// collar, other.
Calls PieceCalls(const GarmentPrintRequest& request, int knitSize = 3)
{
    // Takes one text for each entry of GarmentPrintOrder, so the result has a fixed length and
    // position tells the piece. A piece the garment lacks still fills its place, as "-". The size
    // matters for the knit tops, whose front and back calls carry it as their third argument.
    Calls calls;
    for (GarmentPiece piece : GarmentPrintOrder)
        calls.push_back(Text(GarmentPieceCall(request, piece, knitSize)));
    return calls;
}

// Every call the table can make, for any option index a view sends.
std::vector<PieceCall> EveryCall()
{
    // Asks for each style code 1 to 37 with each option index 1 to 20 and each piece, holding
    // sleeve, pocket, closure and collar at 1. Combinations without a call, such as the vest of
    // code 35, come back empty and are left out, so the caller can use the result without checking
    // for gaps.
    std::vector<PieceCall> calls;
    for (int code = 1; code <= 37; ++code)
        for (int index = 1; index <= 20; ++index)
            for (GarmentPiece piece : GarmentPrintOrder)
                if (auto call = GarmentPieceCall(Request(code, index, 1, 1, 1, 1), piece, 2))
                    calls.push_back(*call);
    return calls;
}

std::string Texts(const Calls& page)
{
    // rfind with position 0 can match nowhere but at the start, which makes it a prefix test. A
    // call that merely contains "text " further along is not taken.
    std::string texts;
    for (const std::string& call : page)
        if (call.rfind("text ", 0) == 0)
            texts += call + "\n";
    return texts;
}

// The fixture gives each test a fresh recorder and a fresh list of shown messages, as googletest
// builds a new object for each test. The globals Draft, Style and Printing are not part of it and
// keep what an earlier test wrote, which is why tests set the values they depend on.
class GarmentPrint : public testing::Test {
protected:
    void SetUp() override
    {
        // The drafts are computed from body measurements, so one standard size is loaded before
        // each test. A fatal failure in SetUp keeps the test body from running, so nothing is
        // compared on the basis of measurements that did not load.
        RecordedProgress::Install();
        ASSERT_TRUE(SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std"));
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
    }

    // The job the call prints by itself, drafted straight through the
    // registry as the style view drafts it.
    std::vector<Calls> PrintedAlone(const GarmentPrintRequest& request, const PieceCall& call, int scale)
    {
        // Draws the reference job the dialog's output is compared with. It goes round the dialog
        // but uses the same table call, so a difference points at what the dialog did with scale,
        // size, seam allowance or order.
        const DraftingRoutine* routine = FindPieceRoutine(call);
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded here and the early return below keeps the null routine from being run.
        EXPECT_TRUE(routine) << call.routine;
        if (!routine)
            return {};
        // The globals are written and not put back: after this call Draft.UnitsPerInch is the
        // print scale, not the preview zoom. A test that checks the restored zoom has to do so
        // before calling this helper. The seam allowance and knit size are not set here, so the
        // values left by the dialog apply.
        Draft.UnitsPerInch = scale;
        Style.CurrentStyleIndex = request.styleIndex;
        Style.StyleOptionIndex = request.optionIndex;
        SetPieceTitle("");
        // Remembering the count lets the helper be called while the dialog's own jobs are still in
        // the list. The draft has to add exactly one job, otherwise an empty result is returned
        // and the caller's comparison fails.
        const std::size_t before = printer.jobs.size();
        EXPECT_EQ(PrintTiled(nullptr, [&] { routine->run(call.arguments, Draft.UnitsPerInch); }), 1);
        if (printer.jobs.size() != before + 1)
            return {};
        // The pages are copied out before the job is removed. Removing it leaves printer.jobs as
        // the dialog left it, so callers can go on indexing and counting it between calls.
        const std::vector<Calls> pages = Pages(printer.jobs.back());
        printer.jobs.pop_back();
        return pages;
    }

    // Holds the jobs in the order they were printed, each with its pages and whether it was ended
    // or abandoned.
    RecordingPrinterBackend printer;
    // Stands in for message boxes and file choosers: messages collect in shown, and file choices
    // are taken from fileAnswers. Entries in shown add up until a test clears them.
    ScriptedDialogs dialogs;
};

}  // namespace

// Which routine each piece of each garment goes to, with which arguments:
// the preview's front, back and sleeve, and the print path's pocket, collar
// and other pieces. Knit tops in size 3 (Large).
TEST(GarmentPieces, EveryGarmentRowDraftsItsPiecesWithTheirArguments)
{
    // Each row pairs a request with six expected texts. For the tunic Request(7, 6, 1, 2, 1) the
    // option index 6 is passed on in "DraftTunicFront 720,6", pocket 2 gives 506 under pockets,
    // and closure 1 gives 510 under other. Knit tops use one routine for front and back, told
    // apart by the last argument, 1 or 0. Their pocket has no call of its own, so that place stays
    // "-" even with pocket 1.
    const struct {
        const char* what;
        GarmentPrintRequest request;
        Calls calls;  // front, back, sleeve, pockets, collar, other
    } cases[] = {
        {"semi-fitted blouse, waist dart", Request(1, 1),
         {"DraftSemiFittedFront 650", "DraftBackBodice 901", "DraftGarmentSleeve 605", "-", "-", "-"}},
        {"V neckline, underarm dart", Request(2, 7),
         {"DraftSemiFittedUnderarmDartFront 651", "DraftBackBodice 901", "DraftGarmentSleeve 606", "-", "-",
          "-"}},
        {"sweetheart, shoulder dart", Request(3, 13),
         {"DraftSemiFittedShoulderDartFront 652", "DraftBackBodice 901", "DraftGarmentSleeve 607", "-", "-",
          "-"}},
        {"sleeveless, waist tucks", Request(4, 9, 0),
         {"DraftSemiFittedFront 653", "DraftBackBodice 901", "-", "-", "-", "-"}},
        {"princess line", Request(1, 15),
         {"DraftSemiFittedFront 654", "DraftBackBodice 901", "DraftGarmentSleeve 605", "-", "-", "-"}},
        {"loose blouse, placket", Request(5, 6, 1, 0, 1),
         {"DraftLooseBlouseFront 725", "DraftBackBodice 931", "DraftGarmentSleeve 610", "-", "-", "-"}},
        {"loose blouse, V neckline", Request(6, 10),
         {"DraftLooseBlouseFront 725", "DraftBackBodice 931", "DraftGarmentSleeve 611", "-", "-", "-"}},
        {"loose blouse, bias collar", Request(5, 12, 1, 0, 0, 3),
         {"DraftLooseBlouseFront 725", "DraftBackBodice 931", "DraftGarmentSleeve 610", "-",
          "DraftCollar 931,950", "-"}},
        {"loose blouse, band collar", Request(6, 17, 1, 0, 0, 4),
         {"DraftLooseBlouseFront 724", "DraftBackBodice 931", "DraftGarmentSleeve 611", "-",
          "DraftCollar 931,951", "-"}},
        {"loose tunic, placket and patch pockets", Request(7, 6, 1, 2, 1),
         {"DraftTunicFront 720,6", "DraftBackBodice 930", "DraftGarmentSleeve 608", "DraftPocketPiece 506",
          "-", "DraftPocketPiece 510"}},
        {"sleeveless loose tunic, chest pocket", Request(9, 3, 0, 1),
         {"DraftTunicFront 720,3", "DraftBackBodice 930", "-", "DraftPocketPiece 505", "-", "-"}},
        {"semi-fitted tunic, square neckline, welt pockets", Request(11, 16, 1, 3),
         {"DraftTunicFront 721,16", "DraftBackBodice 932", "DraftGarmentSleeve 609", "DraftPocketPiece 507",
          "-", "-"}},
        {"semi-fitted tunic, boat neckline, chest pocket", Request(10, 10, 1, 1),
         {"DraftTunicFront 721,10", "DraftBackBodice 932", "DraftGarmentSleeve 608", "DraftPocketPiece 505",
          "-", "-"}},
        {"fitted dress shirt, shoulder princess", Request(13, 2, 1, 0, 0, 1),
         {"DraftPrincessShirtFront 12", "DraftBackBodice 904", "DraftGarmentSleeve 615", "-",
          "DraftCollar 905,955", "-"}},
        {"drop collar, armhole princess", Request(14, 3, 1, 0, 0, 2),
         {"DraftPrincessShirtFront 17", "DraftBackBodice 903", "DraftGarmentSleeve 616", "-",
          "DraftCollar 905,954", "-"}},
        {"open collar", Request(15, 6, 1, 0, 0, 3),
         {"DraftPrincessShirtFront 12", "DraftBackBodice 904", "DraftGarmentSleeve 617", "-",
          "DraftCollar 905,953", "-"}},
        {"sleeveless V neck", Request(16, 7, 0),
         {"DraftPrincessShirtFront 17", "DraftBackBodice 903", "-", "-", "-", "-"}},
        {"loose dress shirt", Request(17, 1, 1, 0, 0, 1),
         {"DraftLooseShirtFront 716", "DraftBackBodice 905", "DraftGarmentSleeve 612", "-",
          "DraftCollar 905,955", "-"}},
        {"loose dress shirt, two tucks", Request(19, 4, 1, 0, 0, 2),
         {"DraftLooseShirtFront 717", "DraftBackBodice 905", "DraftGarmentSleeve 614", "-",
          "DraftCollar 905,954", "-"}},
        {"pullover, placket and chest pocket", Request(21, 4, 1, 1, 1, 1),
         {"DraftFittedPulloverFront 713", "DraftBackBodice 902", "DraftGarmentSleeve 618",
          "DraftPocketPiece 505", "DraftCollar 902,952", "DraftPocketPiece 510"}},
        {"pullover, tear drop", Request(22, 5, 1, 0, 2, 1),
         {"DraftFittedPulloverFront 713", "DraftBackBodice 902", "DraftGarmentSleeve 619", "-",
          "DraftCollar 902,952", "DraftCollar 902,511"}},
        {"sleeveless pullover, zipper and pocket", Request(23, 8, 0, 1, 3, 1),
         {"DraftFittedPulloverFront 713", "DraftBackBodice 902", "-", "DraftPocketPiece 505",
          "DraftCollar 902,952", "-"}},
        {"fitted men's shirt, pocket and placket", Request(25, 14, 1, 1, 1, 1),
         {"DraftMensShirtFront 25", "DraftMensShirtBack 25", "DraftGarmentSleeve 25", "DraftPocketPiece 505",
          "DraftCollar 25,14", "-"}},
        {"loose men's shirt", Request(36, 1, 1, 0, 0, 1),
         {"DraftMensShirtFront 36", "DraftMensShirtBack 36", "DraftGarmentSleeve 36", "-", "DraftCollar 36,1",
          "-"}},
        {"T-shirt, round collar, pocket and placket", Request(27, 6, 1, 1, 1),
         {"DraftKnitTop 27,6,3,1", "DraftKnitTop 27,6,3,0", "DraftGarmentSleeve 630", "-", "-",
          "DraftPocketPiece 510"}},
        {"T-shirt, convertible collar", Request(26, 10, 1, 1, 1, 1),
         {"DraftKnitTop 26,10,3,1", "DraftKnitTop 26,10,3,0", "DraftGarmentSleeve 630", "-",
          "DraftCollar 26,3", "DraftPocketPiece 510"}},
        {"turtleneck with zipper", Request(34, 6, 1, 0, 2),
         {"DraftKnitTop 34,6,3,1", "DraftKnitTop 34,6,3,0", "DraftGarmentSleeve 34", "-", "-", "-"}},
        {"tank top with pocket", Request(37, 2, 0, 1),
         {"DraftKnitTop 37,2,3,1", "DraftKnitTop 37,2,3,0", "-", "-", "-", "-"}},
        {"vest", Request(35, 1), {"-", "-", "-", "-", "-", "-"}},
        {"no garment", Request(0, 1), {"-", "-", "-", "-", "-", "-"}},
    };
    // The trace adds the row's description to a failure. Whole lists are compared, so a piece that
    // turns up where none is expected fails just as a missing one does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PieceCalls(c.request), c.calls);
    }
}

// Every routine of the table is in the drafting registry and takes the
// table's arguments, so no checked box can print an empty page.
TEST(GarmentPieces, EveryRoutineOfTheTableIsRegisteredWithItsArguments)
{
    // Checks the names and argument counts in the table against the registry without drafting
    // anything, which keeps a run over so many combinations cheap.
    for (const PieceCall& call : EveryCall()) {
        const DraftingRoutine* routine = FindDraftingRoutine(call.routine);
        // Has to be fatal, because the next line reads through the pointer.
        ASSERT_TRUE(routine) << call.routine;
        EXPECT_EQ(routine->arguments.size(), call.arguments.size()) << call.routine;
        // FindPieceRoutine is the lookup the page tests rely on in PrintedAlone. Getting the same
        // pointer as the lookup by name shows that it does not turn a valid call away.
        EXPECT_EQ(FindPieceRoutine(call), routine) << call.routine;
    }
}

// Constructing the dialog already changes global state: it sets the print scale, the knit size and
// the option index before any box is clicked.
TEST_F(GarmentPrint, OpensWithNothingChosenAndTheScaleAtFullSize)
{
    // Both globals start at values other than the expected ones, so the checks below can pass only
    // if the constructor wrote them.
    Draft.UnitsPerInch = 15;
    Style.TShirtSize = 600;
    const GarmentPrintDialog dialog(Request(9, 4, 0, 1, 1, 0));
    EXPECT_EQ(Draft.UnitsPerInch, 100);
    EXPECT_EQ(Style.TShirtSize, Large);
    EXPECT_EQ(Style.StyleOptionIndex, 4);
    EXPECT_STREQ(dialog.OkText(), "Select");
    // With no box checked the button reads "Select" and is disabled. The text and the enabled
    // state change together, as the next test shows.
    EXPECT_FALSE(dialog.OkEnabled());
    EXPECT_FALSE(dialog.PrintAllPieces());
    // Sleeveless, no collar: those two boxes are off; the pockets and the
    // placket are offered.
    const bool enabled[] = {true, true, true, false, false, true, true};
    // The box ids run without a gap from PrintAll to OtherBox, so the array is indexed by the
    // distance from PrintAll. The collar box comes before the pockets box here, whereas pockets
    // print before the collar. The two false entries, 3 and 4, are therefore sleeve and collar.
    for (int box = PrintAll; box <= OtherBox; ++box) {
        SCOPED_TRACE(box);
        EXPECT_EQ(dialog.Enabled(box), enabled[box - PrintAll]);
        EXPECT_FALSE(dialog.Checked(box));
    }
}

// Follows one dialog through a chain of clicks in which each check depends on the clicks before
// it, so the steps cannot be reordered or split without rebuilding the state.
TEST_F(GarmentPrint, PrintAllTakesTheOtherBoxesAwayAndGivesBackTheAvailableOnes)
{
    GarmentPrintDialog dialog(Request(4, 1, 0));  // sleeveless semi-fitted blouse
    dialog.Click(SleeveBox);                      // not offered: nothing happens
    EXPECT_FALSE(dialog.Checked(SleeveBox));
    dialog.Click(FrontBox);
    EXPECT_STREQ(dialog.OkText(), "Print");
    EXPECT_TRUE(dialog.OkEnabled());
    // Print-all disables the single boxes but does not clear them. The front box checked above is
    // still checked once print-all is off again.
    dialog.Click(PrintAll);
    EXPECT_TRUE(dialog.PrintAllPieces());
    for (int box = FrontBox; box <= OtherBox; ++box)
        EXPECT_FALSE(dialog.Enabled(box)) << box;
    dialog.Click(BackBox);  // disabled under print-all
    EXPECT_FALSE(dialog.Checked(BackBox));
    // Turning print-all off must not simply enable everything. The sleeve box stays disabled,
    // because what comes back is what the garment offers.
    dialog.Click(PrintAll);
    EXPECT_TRUE(dialog.Enabled(FrontBox));
    EXPECT_TRUE(dialog.Enabled(BackBox));
    EXPECT_FALSE(dialog.Enabled(SleeveBox));
    EXPECT_TRUE(dialog.Checked(FrontBox));
    // The last checked box is cleared, so the button goes back to its opening state instead of
    // staying at "Print".
    dialog.Click(FrontBox);
    EXPECT_STREQ(dialog.OkText(), "Select");
    EXPECT_FALSE(dialog.OkEnabled());
}

// The list of chosen pieces is built in print order and holds just the pieces the garment has,
// whether they come from single boxes or from print-all.
TEST_F(GarmentPrint, PiecesPrintInOrderWhicheverWayTheyWereChosen)
{
    // The tunic row clicks other, pockets, sleeve and expects sleeve, pockets, other. The
    // print-all rows show the list shrinking with the garment: six pieces for the pullover, two
    // for the sleeveless blouse, none for the vest.
    const struct {
        const char* what;
        GarmentPrintRequest request;
        std::vector<int> clicks;
        std::vector<GarmentPiece> pieces;
    } cases[] = {
        {"semi-fitted blouse, print all", Request(1, 1), {PrintAll},
         {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve}},
        {"sleeveless semi-fitted blouse, print all", Request(4, 1, 0), {PrintAll},
         {GarmentPiece::Front, GarmentPiece::Back}},
        {"pullover, print all", Request(21, 4, 1, 1, 1, 1), {PrintAll},
         {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve, GarmentPiece::Pockets,
          GarmentPiece::Collar, GarmentPiece::Other}},
        {"tunic, other, pockets, sleeve", Request(10, 6, 1, 2, 1), {OtherBox, PocketsBox, SleeveBox},
         {GarmentPiece::Sleeve, GarmentPiece::Pockets, GarmentPiece::Other}},
        {"T-shirt with a pocket drawn beside its front", Request(26, 2, 1, 1), {PrintAll},
         {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve}},
        {"vest: nothing to print", Request(35, 1), {PrintAll}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each row, since checked boxes would otherwise carry over to the next
        // garment.
        GarmentPrintDialog dialog(c.request);
        for (int box : c.clicks)
            dialog.Click(box);
        EXPECT_EQ(dialog.ChosenPieces(), c.pieces);
    }
}

// Print returns false when the dialog should stay open, and it does so before any job is started.
// An empty choice can arise in two ways, and both end in the same message.
TEST_F(GarmentPrint, NothingChosenIsToldAndTheDialogStays)
{
    GarmentPrintDialog dialog(Request(1, 1));
    // The arguments are the parent view, the scale in percent, the seam allowance in inches and
    // the print options, here the defaults.
    EXPECT_FALSE(dialog.Print(nullptr, 100, 0.625f, {}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You have not selected pattern pieces to print.");
    EXPECT_EQ(dialogs.shown[0].title, "Quillmark");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_EQ(Draft.UnitsPerInch, 100);

    // A garment with nothing to print, all pieces asked for.
    GarmentPrintDialog vest(Request(35, 1));
    // The print-all box can be checked although the vest has no pieces, so the emptiness shows up
    // only when Print gathers them.
    vest.Click(PrintAll);
    EXPECT_FALSE(vest.Print(nullptr, 100, 0.625f, {}));
    // The count includes the message from the first half of the test, so 2 means one new message.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(printer.jobs.empty());
}

// Both numbers are checked before printing starts, and each has its own message.
TEST_F(GarmentPrint, AScaleOrSeamAllowanceThatCannotPrintIsToldAndTheDialogStays)
{
    // The scales 0 and 1001 lie one step outside the allowed 1 to 1000. The seam rows go below 0
    // and above 10 with a scale that is valid, so the message has to come from the seam allowance.
    const struct {
        int scale;
        float seam;
        const char* text;
    } cases[] = {
        {0, 0.625f, "The scale to print must be from 1% to 1000%.  100% is full size."},
        {1001, 0.625f, "The scale to print must be from 1% to 1000%.  100% is full size."},
        {100, -0.5f, "The seam allowance must be 0 or from 0.001 to 10 inches."},
        {100, 10.5f, "The seam allowance must be 0 or from 0.001 to 10 inches."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The fixture outlives the loop, so the messages of the previous row are dropped to keep
        // the count at one for each row.
        dialogs.shown.clear();
        GarmentPrintDialog dialog(Request(1, 1));
        // A piece has to be chosen, otherwise the row could be refused for having nothing to print
        // and would say nothing about the values.
        dialog.Click(SleeveBox);
        EXPECT_FALSE(dialog.Print(nullptr, c.scale, c.seam, {}));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, c.text);
        EXPECT_TRUE(printer.jobs.empty());
    }
}

// Print all on a semi-fitted blouse: front, back and sleeve, each its own
// job equal to the routine's drawing alone.
TEST_F(GarmentPrint, PrintAllOnASemiFittedBlousePrintsFrontBackAndSleeve)
{
    // A zoom different from both the full-size 100 and the print scale 50, so that finding 12
    // afterwards proves a restore.
    Style.ViewZoom = 12;
    const GarmentPrintRequest request = Request(2, 6);  // V neckline, waist dart, short sleeve
    GarmentPrintDialog dialog(request);
    dialog.Click(PrintAll);
    ASSERT_TRUE(dialog.Print(nullptr, 50, 0.5f, {}));
    // Checked before PrintedAlone runs, since that helper sets the same global to 50.
    EXPECT_EQ(Draft.UnitsPerInch, 12);  // back to the preview zoom
    // The seam allowance, unlike the scale, stays as printed. The reference drafts below depend on
    // this, because PrintedAlone takes whatever Draft.SeamAllowance holds.
    EXPECT_EQ(Draft.SeamAllowance, 0.5f);

    std::vector<std::vector<Calls>> expected;
    // The scale has to match the one given to Print. The knit size of 0 has no bearing on a
    // blouse.
    for (GarmentPiece piece : {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve})
        expected.push_back(PrintedAlone(request, *GarmentPieceCall(request, piece, 0), 50));
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(printer.jobs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(printer.jobs[i].ended);
        // Two empty page lists would compare equal, so the reference is first shown to contain
        // something.
        EXPECT_FALSE(expected[i].empty());
        EXPECT_EQ(Pages(printer.jobs[i]), expected[i]);
    }
    // The sleeve, there in any case, is the last job.
    ASSERT_FALSE(printer.jobs.empty());
    EXPECT_TRUE(Contains(Texts(printer.jobs.back().pages[0]), "Semi-fitted blouse-short sleeve"));
}

// Every piece the tunic offers that this program drafts prints equal to the
// routine's drawing alone, the pocket pieces among them.
TEST_F(GarmentPrint, EveryPrintedPieceIsTheRoutinesDrawing)
{
    // The rows are picked for pieces beyond front, back and sleeve: patch, welt and chest pockets,
    // plackets and a collar. The last row adds a knit top, whose calls depend on the size.
    const GarmentPrintRequest requests[] = {
        Request(10, 6, 1, 2, 1),   // semi-fitted tunic, placket, patch pockets
        Request(7, 8, 1, 3, 1),    // loose tunic, placket, welt pockets
        Request(21, 4, 1, 1, 1, 1),  // pullover, placket, chest pocket
        Request(27, 6, 1, 1, 1),   // T-shirt with placket
    };
    for (const GarmentPrintRequest& request : requests) {
        SCOPED_TRACE(request.styleIndex);
        printer.jobs.clear();
        dialogs.shown.clear();
        GarmentPrintDialog dialog(request);
        dialog.Click(PrintAll);
        ASSERT_TRUE(dialog.Print(nullptr, 100, 0.625f, {}));
        std::size_t job = 0;
        for (GarmentPiece piece : dialog.ChosenPieces()) {
            // Turns the size id into the index counted from extra small that the table expects.
            // The dialog opened on Large, so the result is 3, the size it printed with.
            const PieceCall call = *GarmentPieceCall(request, piece, Style.TShirtSize - ExtraSmall);
            SCOPED_TRACE(Text(call));
            ASSERT_LT(job, printer.jobs.size());
            // The job index moves on with each piece, so the pieces are matched to jobs by print
            // order. The assertion above keeps the index within the list if fewer jobs were
            // printed.
            const std::vector<Calls> printed = Pages(printer.jobs[job++]);
            EXPECT_EQ(printed, PrintedAlone(request, call, 100));
        }
        // Catches surplus jobs, which the loop over the chosen pieces would not notice. The count
        // is right here because PrintedAlone removes its own job each time.
        EXPECT_EQ(job, printer.jobs.size());
    }
}

// The size frame and ChooseSize go together: a garment that does not show the frame also ignores a
// chosen size.
TEST_F(GarmentPrint, KnitTopsShowTheSizeFrameWithLargeChecked)
{
    for (int code = 1; code <= 37; ++code) {
        SCOPED_TRACE(code);
        // Starts each round away from Large, so the reset is seen for each code, knit or not.
        Style.TShirtSize = ExtraLarge;
        GarmentPrintDialog dialog(Request(code, 1));
        // The knit codes are 26 to 34 and 37. The two between them, the vest of 35 and the men's
        // shirt of 36, are not knit tops.
        const bool knit = (code >= 26 && code <= 34) || code == 37;
        EXPECT_EQ(dialog.ShowsSizeFrame(), knit);
        EXPECT_EQ(Style.TShirtSize, Large);
        dialog.ChooseSize(ExtraSmall);
        EXPECT_EQ(Style.TShirtSize, knit ? ExtraSmall : Large);
    }
}

// The chosen size reaches the knit routines: the T-shirt sleeve printed in
// Large is the Large sleeve, in extra small the extra small one.
TEST_F(GarmentPrint, TheChosenSizeIsTheOnePrinted)
{
    const GarmentPrintRequest request = Request(26, 1);
    // The sleeve call does not carry the size, so one call serves both rounds. The size reaches
    // the sleeve routine through Style.TShirtSize instead.
    const PieceCall sleeve = *GarmentPieceCall(request, GarmentPiece::Sleeve, 0);
    std::vector<std::vector<Calls>> printed;
    for (int size : {Large, ExtraSmall}) {
        SCOPED_TRACE(size);
        printer.jobs.clear();
        GarmentPrintDialog dialog(request);
        // Has to follow the constructor, which puts the size back to Large.
        dialog.ChooseSize(size);
        dialog.Click(SleeveBox);
        ASSERT_TRUE(dialog.Print(nullptr, 100, 0.625f, {}));
        ASSERT_EQ(printer.jobs.size(), 1u);
        printed.push_back(Pages(printer.jobs[0]));
        Style.TShirtSize = size;
        EXPECT_EQ(printed.back(), PrintedAlone(request, sleeve, 100));
    }
    // Without this, the test would also pass if the sleeve routine paid no attention to the size.
    EXPECT_NE(printed[0], printed[1]);
}

// Cancelling ends the whole run, not just the piece being printed, and the dialog treats the
// request as done.
TEST_F(GarmentPrint, CancelStopsBeforeTheNextPiece)
{
    const GarmentPrintRequest request = Request(10, 6, 1, 2, 1);  // sleeve, pockets, placket
    {
        // A run without cancelling comes first and gives three jobs. That makes the single job
        // further down a result of the cancel and not of the request.
        GarmentPrintDialog dialog(request);
        for (int box : {SleeveBox, PocketsBox, OtherBox})
            dialog.Click(box);
        ASSERT_TRUE(dialog.Print(nullptr, 100, 0.625f, {}));
        ASSERT_EQ(printer.jobs.size(), 3u);
    }
    printer.jobs.clear();
    // The round count has grown during the first run, so the cancel point is set relative to it
    // and falls in the first round of the next print.
    printer.cancelAtMessage = printer.messageRounds + 1;  // Cancel on the sleeve's first page
    GarmentPrintDialog dialog(request);
    for (int box : {SleeveBox, PocketsBox, OtherBox})
        dialog.Click(box);
    // Returns true even though it was cancelled, so the dialog closes and no message appears.
    EXPECT_TRUE(dialog.Print(nullptr, 100, 0.625f, {}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].abandoned);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Draft.UnitsPerInch, Style.ViewZoom);

    // The next request prints again.
    printer.jobs.clear();
    // cancelAtMessage is left as it was, and the new job still runs to its end: one cancel does
    // not affect later requests.
    GarmentPrintDialog again(request);
    again.Click(PocketsBox);
    ASSERT_TRUE(again.Print(nullptr, 100, 0.625f, {}));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].ended);
}

// On paper the welt stands half an inch in from the page's left edge, at
// any scale, and a welt two pages wide goes on across the second column.
TEST_F(GarmentPrint, TheWeltPocketStandsHalfAnInchInFromThePageEdge)
{
    const GarmentPrintRequest request = Request(10, 8, 1, 3);  // welt pockets
    // At 100 the welt fits in one column of pages, at 200 it needs two, so both the one-page and
    // the multi-page layout are covered.
    for (int scale : {100, 200}) {
        SCOPED_TRACE(scale);
        printer.jobs.clear();
        GarmentPrintDialog dialog(request);
        dialog.Click(PocketsBox);
        ASSERT_TRUE(dialog.Print(nullptr, scale, 0.625f, {}));
        ASSERT_EQ(printer.jobs.size(), 1u);
        const RecordedJob& job = printer.jobs[0];
        // The cutting line's first move, its top-left corner, on page 1: the
        // first page after the page map of a piece on two pages.
        const Calls& first = job.pages[scale == 100 ? 0 : 1];
        // The cutting line is found by its pen, and the call right after the pen change is the
        // move to its start. Half an inch is scale / 2, so x is 50 at 100% and 100 at 200%. The
        // pattern leaves y open.
        const auto pen = std::find(first.begin(), first.end(), "pen solid 2 000000");
        ASSERT_NE(pen, first.end());
        EXPECT_TRUE(MatchesWhole(*(pen + 1), ("move " + std::to_string(scale / 2) + R"( -?\d+)").c_str()))
            << *(pen + 1);
        // The welt's point, 7 inches from its left edge, on the last column.
        const int tip = scale / 2 + 7 * scale;
        const int columns = tip / Printing.PageWidth + 1;
        EXPECT_EQ(columns, scale == 100 ? 1 : 2);
        // Coordinates start again at 0 on each page column, so the widths of the columns before
        // the last are taken off. With one column nothing is subtracted and the tip stays at 750.
        const std::string tipX = std::to_string(tip - (columns - 1) * Printing.PageWidth);
        bool found = false;
        for (const Calls& page : job.pages)
            for (const std::string& call : page)
                found = found || MatchesWhole(call, ("line " + tipX + R"( -?\d+)").c_str());
        EXPECT_TRUE(found) << "no line ends at x = " << tipX;
    }
}

// While a routine of the table is not in this program, its piece is named
// to the user and the other pieces print.
// What a program writes to its standard output.
std::string Output(const QString& program, const QStringList& arguments)
{
    // Blocks until the program has finished, with Qt's default time limit. If it cannot be started
    // the text is empty, so the caller's comparison fails instead of crashing.
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput().toStdString();
}

// Through the program's own PDF printing: each piece of a loose tunic its own
// file, named by the user, with the pages the recording printer makes of the
// same piece and the piece's title on them.
TEST_F(GarmentPrint, EachPieceOfATunicPrintsToAPdfFileOfItsOwn)
{
    const GarmentPrintRequest request = Request(7, 4, 1, 1, 1);  // placket, chest pocket
    const GarmentPiece pieces[] = {GarmentPiece::Sleeve, GarmentPiece::Pockets, GarmentPiece::Other};
    std::vector<std::size_t> pages;
    std::vector<std::string> titles;
    // The reference runs need the recording printer, so page counts and titles are gathered before
    // the backend is changed. The title is read right after each run, because the next piece
    // replaces it.
    for (GarmentPiece piece : pieces) {
        pages.push_back(PrintedAlone(request, *GarmentPieceCall(request, piece, 0), 100).size());
        titles.emplace_back(Draft.PieceTitle);
    }
    EXPECT_EQ(titles[1], "Chest Pocket.");

    QtPrinterBackend backend;
    Printing.Backend = &backend;
    Printing.Setup = PdfSetup("Letter", "");
    Printing.ProgressDialog = &CreatePrintProgressDialog;
    std::vector<std::string> files;
    for (const char* name : {"sleeve.pdf", "pocket.pdf", "placket.pdf"}) {
        // One file answer is queued for each piece, in print order, because the dialog asks as
        // each piece starts. An old file of the same name is deleted first so that it cannot pass
        // for this run's output.
        files.push_back(TestTempPath(name));
        std::remove(files.back().c_str());
        dialogs.fileAnswers.push_back({true, files.back()});
    }
    GarmentPrintDialog dialog(request);
    for (int box : {SleeveBox, PocketsBox, OtherBox})
        dialog.Click(box);
    ASSERT_TRUE(dialog.Print(nullptr, 100, 0.625f, {}));
    EXPECT_TRUE(dialogs.shown.empty());
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        const QString pdf = QString::fromStdString(files[i]);
        // The PDF must have as many pages as the recorded job, which ties the two printers to the
        // same tiling.
        EXPECT_EQ(FirstGroup(Output("pdfinfo", {pdf}), R"(Pages:\s+(\d+))"), std::to_string(pages[i]));
        const std::string text = Output("pdftotext", {pdf, "-"});
        // pdftotext makes one blank of every gap between words.
        EXPECT_NE(text.find(titles[i] + " - Scale: 100%"), std::string::npos) << text;
    }
    // The global pointer is cleared because the backend it points to is local to this test.
    Printing.Backend = nullptr;
}
