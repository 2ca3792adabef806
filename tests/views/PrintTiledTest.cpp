/*
 * Runs PrintTiled against a printer that records its calls as text lines, and checks the pages,
 * messages and progress they add up to. A test sets the scale in the global Draft and the printer
 * in Printing, passes a piece as a drawing function, then reads the recorded job page by page.
 * Scripted dialogs stand in for message and file boxes, and a recorded progress log for the
 * progress window. Many tests also check that the drawing state is back to normal afterwards,
 * since later drawing shares it. The last tests cover page labels, the segment test, the choice of
 * a PDF file and the choice of a printer.
 */
#include "RecordingPrinter.h"
#include "TextMatch.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "support/ScratchFolder.h"
#include "support/TempPath.h"
#include "views/PrintCalibration.h"
#include "views/PageLayout.h"
#include "views/PrintTiled.h"
#include "TestPieces.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// How the recorder writes the pen of the test pieces. The marks around a piece use pens of width
// 1, so this line shows where the piece itself begins.
const char* const PiecePen = "pen solid 2 000000";

// The tiles alone, every one of them: how the pages are cut.
const PrintOptions TilesOnly{.pageMap = false, .skipBlank = false, .calibration = std::nullopt};

// The text calls of a page in drawing order: [0] is the page number, [1] the name, [2] the title
// with the scale.
Calls Texts(const Calls& page)
{
    Calls texts;
    for (const std::string& call : page)
        if (call.rfind("text ", 0) == 0)
            texts.push_back(call);
    return texts;
}

// Where the piece's first point (its top-left corner) lands on a page.
std::string PieceStart(const Calls& page)
{
    // Writing the bound as i + 1 < size keeps page[i + 1] in range when the pen is the last call,
    // and is also right for an empty page, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < page.size(); ++i)
        if (page[i] == PiecePen)
            return page[i + 1];
    return "none";
}

// Fixture with a recording printer and scripted dialogs, at full size: 100 units an inch. With the
// printer's usual 8 by 10.5 printable inches a page is 800 by 1050 units, the numbers the expected
// calls are built from.
class PrintTiledTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The progress log and owner are static members shared by all tests, so the recorder is
        // installed anew for each.
        RecordedProgress::Install();
        SetRecordName("Jane");
        Draft.UnitsPerInch = 100;
    }
    RecordingPrinterBackend printer;
    ScriptedDialogs dialogs;
};

TEST_F(PrintTiledTest, PagesGoDownTheFirstColumnThenTheNext)
{
    // 12 x 23 inches on pages of 8 x 10.5: 1.5 pages wide, 2.19 high.
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(12, 23), TilesOnly), 1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const RecordedJob& job = printer.jobs[0];
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.info.name, "Quillmark");
    ASSERT_EQ(job.pages.size(), 6u);
    // The top of a page is y = 1050. Each page further down lifts the piece by 1050 and each
    // column moves it left by 800, so page 4, the top of the second column, starts at -800 1050.
    const char* const starts[] = {"move 0 1050",    "move 0 2100",    "move 0 3150",
                                  "move -800 1050", "move -800 2100", "move -800 3150"};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const Calls& page = job.pages[n - 1];
        EXPECT_EQ(Texts(page)[0], "text 400 525 Page " + std::to_string(n));
        EXPECT_EQ(PieceStart(page), starts[n - 1]);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    // The printer mode, the drawing device and the opened device must all be given back, or the
    // next drawing on screen would go wrong.
    EXPECT_EQ(Draft.PrinterMode, 0);
    EXPECT_EQ(Draft.CanvasDC, nullptr);
    EXPECT_EQ(printer.devicesOpen, 0);
}

TEST_F(PrintTiledTest, PageHeaderAndMarks)
{
    // 12 inches is more than 10.5, so the piece takes two pages. The second is compared call by
    // call, as it has no date that changes from run to run.
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(3, 12), TilesOnly), 1);
    const RecordedJob& job = printer.jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    const Calls second(job.pages[1].begin(), job.pages[1].begin() + 17);
    // Texts are centred at x = 400, half the page width; the page number sits at half the height,
    // 525, and the lines above it follow 25 units apart. The dotted marks run along the bottom and
    // top edges and turn 50 units up or down at the sides. The 17 calls taken above are as many as
    // this list holds.
    const Calls expected = {
        "font Arial 10",
        "text 400 525 Page 2",
        "text 400 550 Jane",
        "text 400 575 Test box  -  Scale: 100%  ",
        "text 400 14 Cut Paper Here",
        "font system",
        "pen dotted 1 000000",
        "move 1 2",
        "line 799 2",
        "line 799 50",
        "move 1 1",
        "line 1 50",
        "move 1 1049",
        "line 799 1049",
        "line 799 1000",
        "move 1 1049",
        "line 1 1000",
    };
    EXPECT_EQ(second, expected);

    // Page 1 alone carries the date and time, above the title (its label,
    // tape marks and scale check follow).
    const Calls first = Texts(job.pages[0]);
    // Guards the index below: the date is the fifth text, after the four that page 2 has as well.
    ASSERT_GE(first.size(), 5u);
    // The pattern is the layout of ctime, where a day below 10 is padded with a blank; hence [
    // 123] before the second digit.
    EXPECT_TRUE(MatchesWhole(first[4], R"(text 400 600 (Mon|Tue|Wed|Thu|Fri|Sat|Sun) )"
                                       R"([A-Z][a-z]{2} [ 123]\d \d\d:\d\d:\d\d \d{4})"))
        << first[4];
}

TEST_F(PrintTiledTest, SmallScalesUseTheSmallFont)
{
    // 20 units an inch is a scale of 20%. The words keep their places on the page, 400 575 as at
    // full size; the scale changes the piece and the font size.
    Draft.UnitsPerInch = 20;
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), TilesOnly), 1);
    const Calls& page = printer.jobs[0].pages[0];
    EXPECT_EQ(page[0], "font Arial 6");
    EXPECT_EQ(Texts(page)[2], "text 400 575 Test box  -  Scale: 20%  ");
}

TEST_F(PrintTiledTest, ABoxExactlyOnePageWideGetsTwoColumns)
{
    // 8 / 8 is exactly one page, yet there are two columns: a point at x = 800 already belongs to
    // the next page, so the edge line would be lost with one. The height of 5 inches needs a
    // single row.
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(8, 5), TilesOnly), 1);
    const RecordedJob& job = printer.jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    // The piece's right edge falls on the left edge of the second page.
    EXPECT_EQ(PieceStart(job.pages[1]), "move -800 1050");
}

TEST_F(PrintTiledTest, PageNumbersFromTenPrintInFull)
{
    // 9.5 pages high: one column of ten.
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(2, 99.75), TilesOnly), 1);
    const RecordedJob& job = printer.jobs[0];
    ASSERT_EQ(job.pages.size(), 10u);
    EXPECT_EQ(Texts(job.pages[9])[0], "text 400 525 Page 10");
    // The last entry of the log is the closing of the dialog, so the last page's message is the
    // one before it.
    EXPECT_EQ(RecordedProgress::log[RecordedProgress::log.size() - 2], "101 Printing page 10");
}

TEST_F(PrintTiledTest, PageSizeFromThePrintableMillimetres)
{
    struct Case {
        double widthMm, heightMm;
        int dpi;
        int pageWidth, pageHeight, pixels;
    };
    // Width and height are millimetres / 25.4 x 100, rounded: 210 gives 826.8, so 827. The pixels
    // come from the rounded height: 1169 x 600 / 100 = 7014, while the exact 11.693 inches would
    // give 7016.
    const Case cases[] = {
        {203.2, 266.7, 300, 800, 1050, 3150},  // Letter less quarter-inch margins
        {197.3, 284.3, 72, 777, 1119, 806},    // 776.77, 1119.29; 805.68 pixels
        {210.0, 297.0, 600, 827, 1169, 7014},  // A4 without margins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widthMm);
        // The same recorder serves all cases; without clearing it, jobs[0] would stay the first
        // case's job.
        printer.jobs.clear();
        printer.widthMm = c.widthMm;
        printer.heightMm = c.heightMm;
        printer.dpi = c.dpi;
        ASSERT_EQ(PrintTiled(nullptr, BoxPiece(1, 1), TilesOnly), 1);
        EXPECT_EQ(Printing.PageWidth, c.pageWidth);
        EXPECT_EQ(Printing.PageHeight, c.pageHeight);
        EXPECT_EQ(Printing.PageHeightPixels, c.pixels);
        const std::string mapping = "mapping " + std::to_string(c.pixels);
        // The mapping is set once before the document starts and again after StartPage, so each
        // page is drawn with it.
        const Calls expected = {mapping, "StartDoc Quillmark", "StartPage", mapping, "EndPage", "EndDoc"};
        EXPECT_EQ(printer.jobs[0].events, expected);
    }
}

TEST_F(PrintTiledTest, ProgressDialogFollowsTheJob)
{
    // Any address that is not null will do: the test uses it as a value to recognise again in the
    // recorded owner.
    const WindowHandle asking = reinterpret_cast<WindowHandle>(&printer);
    std::vector<int> modes;
    const PieceDrawing box = BoxPiece(3, 12);
    ASSERT_EQ(PrintTiled(asking, [&] {
                  // Packs two flags into one number: 11 is the bounds pass in printer mode, 1 is
                  // printer mode alone. One entry is added per call, so the list also shows how
                  // often the piece is drawn: four times for two pages.
                  modes.push_back(Draft.BoundsPass * 10 + Draft.PrinterMode);
                  box();
              }, TilesOnly),
              1);
    EXPECT_EQ(RecordedProgress::owner, asking);
    const Calls expected = {"open", "102 Test box", "101 Printing page 1", "101 Printing page 2",
                            "close"};
    EXPECT_EQ(RecordedProgress::log, expected);
    // The bounds pass, the pass that finds where the piece draws, one pass a page.
    EXPECT_EQ(modes, (std::vector<int>{11, 1, 1, 1}));
}

TEST_F(PrintTiledTest, ACancelledJobIsAbandonedAndTheNextPrintsNormally)
{
    printer.cancelAtMessage = 2;  // Cancel pressed while page 2 is made
    EXPECT_EQ(PrintTiled(nullptr, BoxPiece(12, 23), TilesOnly), 0);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].abandoned);
    EXPECT_FALSE(printer.jobs[0].ended);
    // The page being made when the cancel came is counted, and the four after it are never
    // started.
    EXPECT_EQ(printer.jobs[0].pages.size(), 2u);
    EXPECT_EQ(Printing.UserAbort, 1);
    // The user asked for the stop, so no message tells of it, unlike the failures below.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(RecordedProgress::log.back(), "close");
    EXPECT_EQ(Draft.PrinterMode, 0);

    // PrintTiled leaves the flag set, so that its caller can tell a cancel from a failure; a new
    // request has to clear it.
    Printing.UserAbort = 0;  // what every print request does first
    EXPECT_EQ(PrintTiled(nullptr, BoxPiece(12, 23), TilesOnly), 1);
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_TRUE(printer.jobs[1].ended);
    ASSERT_EQ(printer.jobs[1].pages.size(), 6u);
    EXPECT_EQ(Texts(printer.jobs[1].pages[5])[0], "text 400 525 Page 6");
}

TEST_F(PrintTiledTest, FailuresAreToldAndRestoreTheState)
{
    // `arrange` breaks one thing in a fresh printer, and the rest is what the user should then
    // see. The lambdas capture nothing, which lets them become plain function pointers.
    struct Case {
        const char* what;
        void (*arrange)(RecordingPrinterBackend&);
        const char* text;
        const char* title;
        bool progressShown;
    };
    // The first two fail before the progress dialog opens, the others while it is up. When the
    // printer gives an error text, that text is shown under the title "File Error"; otherwise a
    // general message appears without a title.
    const Case cases[] = {
        {"no printer set up", [](RecordingPrinterBackend&) { Printing.Setup.chosen = false; },
         "Your printer is either not connected or not online. Please check your printer setup.",
         "Quillmark", false},
        {"no printable area", [](RecordingPrinterBackend& p) { p.widthMm = 0; },
         "Your printer is either not connected or not online. Please check your printer setup.",
         "Quillmark", false},
        {"document refused", [](RecordingPrinterBackend& p) { p.failStartDoc = true; },
         "Unable to initialize printer", "", true},
        {"file not writable at the start",
         [](RecordingPrinterBackend& p) {
             p.failStartDoc = true;
             p.errorText = "The PDF file /x.pdf could not be written.";
         },
         "The PDF file /x.pdf could not be written.", "File Error", true},
        {"file not writable at the end",
         [](RecordingPrinterBackend& p) {
             p.failEndDoc = true;
             p.errorText = "The PDF file /x.pdf could not be written: No space left on device.";
         },
         "The PDF file /x.pdf could not be written: No space left on device.", "File Error", true},
        {"printer gave up", [](RecordingPrinterBackend& p) { p.failEndDoc = true; },
         "The pattern could not be printed.", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A printer, dialogs and progress log of its own for each case, so that neither a fault
        // set by one case nor its message reaches the next.
        RecordingPrinterBackend local;
        ScriptedDialogs shown;
        RecordedProgress::Install();
        c.arrange(local);
        EXPECT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), TilesOnly), 0);
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].text, c.text);
        EXPECT_EQ(shown.shown[0].title, c.title);
        // An empty log means the progress dialog was not even opened.
        EXPECT_EQ(!RecordedProgress::log.empty(), c.progressShown);
        if (c.progressShown) {
            EXPECT_EQ(RecordedProgress::log.back(), "close");
        }
        EXPECT_EQ(Draft.PrinterMode, 0);
        EXPECT_EQ(local.devicesOpen, 0);
    }
}

TEST_F(PrintTiledTest, APieceTooLargeForAnyJobIsRefusedBeforeItStarts)
{
    // 1000 / 8 takes 126 columns and 1000 / 10.5 takes 96 rows, which would be 12096 pages. The
    // size is known from the bounds pass, so no job has to be started to refuse it.
    EXPECT_EQ(PrintTiled(nullptr, BoxPiece(1000, 1000), TilesOnly), 0);
    EXPECT_TRUE(printer.jobs.empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "The piece is too large to print at scale 100%.  Please choose a smaller scale.");
    EXPECT_EQ(Draft.PrinterMode, 0);
}

TEST_F(PrintTiledTest, AScaleThatCannotBeDrawnIsRefusedBeforeAnythingShows)
{
    // 0 and 1001 lie just outside the range of 1 to 1000. INT_MIN is there because it has no
    // positive counterpart, so negating it would overflow.
    for (int scale : {0, -5, INT_MIN, 1001}) {
        SCOPED_TRACE(scale);
        ScriptedDialogs shown;
        RecordedProgress::Install();
        Draft.UnitsPerInch = scale;
        int drafted = 0;
        EXPECT_EQ(PrintTiled(nullptr, [&] { ++drafted; }), 0);
        // The piece is not drawn even for its bounds, since every coordinate depends on the scale.
        EXPECT_EQ(drafted, 0);
        EXPECT_TRUE(printer.jobs.empty());
        EXPECT_TRUE(RecordedProgress::log.empty());
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].text, "The scale " + std::to_string(scale) +
                                           " cannot be drawn.  Please choose a scale from 1 to 1000.");
        EXPECT_EQ(Draft.PrinterMode, 0);
        EXPECT_EQ(printer.devicesOpen, 0);
    }
}

TEST_F(PrintTiledTest, TheProgressCountsOnlyThePagesPrinted)
{
    // Default options: the page map comes first and blank tiles are left out. Of the two by two
    // tiles, B2 is the one missing.
    ASSERT_EQ(PrintTiled(nullptr, Corner), 1);
    ASSERT_EQ(printer.jobs[0].pages.size(), 4u);  // the map, A1, A2, B1
    const Calls expected = {"open",
                            "102 Corner",
                            "101 Printing the page map",
                            "101 Printing page 1",
                            "101 Printing page 2",
                            "101 Printing page 3",
                            "close"};
    EXPECT_EQ(RecordedProgress::log, expected);
    // The pages keep their numbers down the columns: B1 is page 3.
    EXPECT_EQ(Texts(printer.jobs[0].pages[3])[0], "text 400 525 Page 3");
}

// The corners of the scale check square on a page: its first five strokes
// after the thin solid pen.
std::vector<std::pair<int, int>> SquareCorners(const Calls& page)
{
    std::vector<std::pair<int, int>> corners;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] != "pen solid 1 000000")
            continue;
        // Five points are a move and four lines, which close the square; corners 0 and 2 are
        // therefore opposite each other. Fewer come back if the page ends early, so callers check
        // the count before indexing.
        for (std::size_t k = i + 1; k < page.size() && corners.size() < 5; ++k) {
            int x, y;
            // %*s skips the word of the call and stores nothing, so 2 means that both coordinates
            // were read. Calls such as "font Arial 10" fail at the first number and are passed
            // over.
            if (std::sscanf(page[k].c_str(), "%*s %d %d", &x, &y) == 2)
                corners.emplace_back(x, y);
        }
        break;
    }
    return corners;
}

TEST_F(PrintTiledTest, TheScaleCheckKeepsClearOfThePiece)
{
    // Lines every half inch across the lower part of the page: the square
    // goes above them, where the piece leaves room.
    auto hatched = [] {
        SetPieceTitle("Hatched");
        // The lines run from 4 to 10 inches down and 7.9 across, just short of 8 by 10.5, so the
        // piece stays on one page.
        CanvasSelectPen(Pen{PenStyle::Solid, 2, {}});
        for (int i = 0; i <= 12; ++i)
            CanvasLine(0, 4 + i * 0.5, 7.9, 4 + i * 0.5);
    };
    ASSERT_EQ(PrintTiled(nullptr, hatched, TilesOnly), 1);
    const Calls& page = printer.jobs[0].pages[0];
    const auto corners = SquareCorners(page);
    ASSERT_EQ(corners.size(), 5u);
    // The square measures 200 units, 2 inches at full scale.
    EXPECT_EQ(corners[2].first - corners[0].first, 200);
    EXPECT_EQ(corners[2].second - corners[0].second, 200);
    // The hatching reaches from 4 inches below the top (y = 650) down to
    // 10 inches (y = 50); the square and its words lie above it.
    const int squareBottom = std::min(corners[0].second, corners[2].second);
    // The 20 units leave room for the words below the square.
    EXPECT_GT(squareBottom - 20, 650);
    EXPECT_LE(std::max(corners[0].second, corners[2].second), Printing.PageHeight);
}

TEST_F(PrintTiledTest, TheChosenPrintersCalibrationReachesTheDeviceAndThePageSize)
{
    ScratchFolder folder("calibrated");
    ASSERT_TRUE(StoreCalibration(Printing.Setup, Calibration{0.983, 1.012}));
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), TilesOnly), 1);
    EXPECT_EQ(printer.calibration, (Calibration{0.983, 1.012}));
    // 8 by 10.5 printable inches print 7.864 by 10.626 true ones; the page
    // still ends 3150 pixels down.
    EXPECT_EQ(Printing.PageWidth, 786);
    EXPECT_EQ(Printing.PageHeight, 1063);
    EXPECT_EQ(Printing.PageHeightPixels, 3151);

    // Another printer has none; a factor given with the request wins, and
    // one out of range prints nothing.
    Printing.Setup.printerName = "another";
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), TilesOnly), 1);
    EXPECT_EQ(printer.calibration, (Calibration{}));
    PrintOptions given = TilesOnly;
    given.calibration = Calibration{1.05, 0.95};
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), given), 1);
    EXPECT_EQ(printer.calibration, (Calibration{1.05, 0.95}));
    // One factor out of range is enough, even with the other at 1. The count of three jobs below
    // shows that this request started none.
    given.calibration = Calibration{1.5, 1};
    EXPECT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), given), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("between 0.9 and 1.1"), std::string::npos);
    EXPECT_EQ(printer.jobs.size(), 3u);
}

TEST(PageLabelTest, ColumnLettersThenRowNumbers)
{
    // Columns count like those of a spreadsheet, with no letter for zero: 26 is Z and 27 is AA, 52
    // = 26 + 26 is AZ, 53 = 2 x 26 + 1 is BA, and 703 = 26 x 26 + 26 + 1 is AAA.
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{1, 1}, "A1"}, {{2, 3}, "B3"}, {{26, 10}, "Z10"}, {{27, 1}, "AA1"}, {{52, 2}, "AZ2"},
        {{53, 1}, "BA1"}, {{703, 4}, "AAA4"},
    };
    for (const auto& [page, label] : cases)
        EXPECT_EQ(PageLabel(page.first, page.second), label);
}

TEST(PageLabelTest, ASegmentMeetsABoxWhenAnyOfItLiesInside)
{
    const Box box{0, 0, 100, 100};
    EXPECT_TRUE(SegmentMeetsBox({-50, 50, 150, 50}, box));   // straight through
    EXPECT_TRUE(SegmentMeetsBox({50, 50, 60, 60}, box));     // wholly inside
    EXPECT_TRUE(SegmentMeetsBox({100, -10, 100, 10}, box));  // along the edge
    // This segment lies on y = x + 100 and meets the box at the single point 0,100, so touching a
    // corner counts.
    EXPECT_TRUE(SegmentMeetsBox({-10, 90, 10, 110}, box));   // across a corner
    EXPECT_FALSE(SegmentMeetsBox({-10, 120, 120, 101}, box));  // passing above
    EXPECT_FALSE(SegmentMeetsBox({101, 0, 150, 100}, box));
    // Its bounding rectangle overlaps the box, but at x = 0 the segment is already at y = -20.
    // Comparing rectangles alone would wrongly say yes.
    EXPECT_FALSE(SegmentMeetsBox({-30, 10, 10, -30}, box));  // cutting by the corner outside
}

// The same fixture with a printer that writes a file, which makes PrintTiled settle the file's
// name before it prints.
class PdfFileChoiceTest : public PrintTiledTest {
protected:
    void SetUp() override
    {
        PrintTiledTest::SetUp();
        printer.writesFile = true;
        char cwd[PATH_MAX];
        // The suggested path is expected in the working directory. If this fails in SetUp, the
        // test body is not run.
        ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
        workingDirectory = cwd;
    }
    std::string workingDirectory;
};

TEST_F(PdfFileChoiceTest, AsksWhereToSaveSuggestingThePieceTitle)
{
    // Chosen without an extension, to see that ".pdf" is added to the name handed to the printer.
    const std::string chosen = TestTempPath("pattern");
    dialogs.fileAnswers.push_back({true, chosen});
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), TilesOnly), 1);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    const FileDialogRequest& request = dialogs.fileDialogs[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.filterPattern, "*.pdf");
    EXPECT_EQ(request.initialPath, workingDirectory + "/Test box.pdf");
    EXPECT_EQ(printer.jobs[0].info.outputFile, chosen + ".pdf");
}

TEST_F(PdfFileChoiceTest, BackingOutPrintsNothingAndSaysNothing)
{
    // false is the user leaving the file dialog. The progress dialog is already open by then and
    // has to be closed again.
    dialogs.fileAnswers.push_back({false, ""});
    EXPECT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), TilesOnly), 0);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(Draft.PrinterMode, 0);
    EXPECT_EQ(RecordedProgress::log.back(), "close");
}

TEST_F(PdfFileChoiceTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const std::string existing = TestTempPath("existing.pdf");
    std::ofstream(existing) << "old";
    // The same file is chosen twice, refused first and then accepted. The result of PrintTiled is
    // not looked at; the single job recorded shows that No printed nothing.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        dialogs.fileAnswers.push_back({true, existing});
        dialogs.answers.push_back(answer);
        PrintTiled(nullptr, BoxPiece(3, 3), TilesOnly);
    }
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text,
              "A file with this name already exists.  Do you want to overwrite it?");
    ASSERT_EQ(printer.jobs.size(), 1u);  // only after Yes
    EXPECT_EQ(printer.jobs[0].info.outputFile, existing);
}

TEST_F(PdfFileChoiceTest, AFileTheCallerNamesIsUsedWithoutAsking)
{
    // A name already in the setup takes the place of the question; no file answer is scripted
    // here.
    Printing.Setup.outputFile = TestTempPath("named.pdf");
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(3, 3), TilesOnly), 1);
    EXPECT_TRUE(dialogs.fileDialogs.empty());
    EXPECT_EQ(printer.jobs[0].info.outputFile, Printing.Setup.outputFile);
}

TEST(PrinterChoiceTest, DefaultPrinterAndPrintSetup)
{
    RecordingPrinterBackend printer;
    // Cleared after the recorder is made, so that the name found below can come from
    // UseDefaultPrinter alone.
    Printing.Setup = {};
    UseDefaultPrinter();
    EXPECT_TRUE(Printing.Setup.chosen);
    EXPECT_EQ(Printing.Setup.printerName, "recorder");
    // The choice made in Print Setup replaces the default printer in the same global setup.
    PrinterSetupDialog(nullptr);
    EXPECT_EQ(Printing.Setup.printerName, "chosen");
}

}  // namespace
