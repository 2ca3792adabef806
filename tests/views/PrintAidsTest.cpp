// What printing adds for the sewer, read back from real PDF files: the scale
// check, page labels and tape marks, the page map and skipped pages, the
// calibration and the copy-shop page.

#include "PdfReading.h"
#include "TestPieces.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftPass.h"
#include "draft/Pants.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "platform/qt/QtPrinter.h"
#include "support/ScratchFolder.h"
#include "support/TempPath.h"
#include "views/PrintCalibration.h"
#include "views/PrintTiled.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Prints known pieces to a PDF file through the Qt printer backend and measures the finished file
// with the helpers of PdfReading.h. The fixture points the global Printing and Draft state at that
// file; a test then prints, counts the pages, and goes on to their words or rendered pixels.
// Dialogs are scripted, so a refusal can be read as text. The pants helpers look for the largest
// piece with bounds passes that print nothing, and the last test runs the drafter as a separate
// program and checks its exit status, messages and pages.
constexpr double Margin = 0.25;  // inches around the printable area

// Both options are on by default. Without the map the first tile is page 1 of the file, and with
// blank pages kept no tile drops out, so rulers can be looked up by their place in the tiling.
PrintOptions TilesOnly()
{
    PrintOptions options;
    options.pageMap = options.skipBlank = false;
    return options;
}


// Gives the first word that equals `text` as a whole, or null, which callers assert against before
// they use it. The pointer goes into `words`, so that vector has to outlive it unchanged.
const Word* FindWord(const std::vector<Word>& words, const std::string& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

class PrintAidsTest : public testing::Test {
protected:
    void SetUp() override
    {
        Printing.Backend = &backend;
        // A Letter page is 8.5 by 11 inches; less 0.25 on each side it leaves the 8 by 10.5 inches
        // that the page counts below are worked out from.
        Printing.Setup = PdfSetup("Letter", pdf);
        SetRecordName("Jane");
        Draft.UnitsPerInch = 100;
        // A file left by an earlier test must go: the refusal test takes a missing file as its
        // sign that nothing was printed. Removing a file that is not there is no error.
        fs::remove(pdf);
    }
    QtPrinterBackend backend;
    ScriptedDialogs dialogs;
    ScratchFolder folder{"print-aids"};
    const std::string pdf = TestTempPath("aids.pdf");
};

TEST_F(PrintAidsTest, EveryPageHasAScaleCheckOfTwoInchesOrFiveCentimetres)
{
    struct Case {
        int metric;
        double side;  // inches
    };
    for (const Case c : {Case{0, 2.0}, Case{1, 5 / 2.54}}) {
        SCOPED_TRACE(c.metric);
        Measurements.MetricUnits = c.metric;
        ASSERT_EQ(PrintTiled(nullptr, Rulers), 1);
        const int pages = PageCount(pdf);
        ASSERT_EQ(pages, 3);  // the map and two pages
        for (int page = 1; page <= pages; ++page) {
            SCOPED_TRACE(page);
            EXPECT_NE(PageText(pdf, page).find(c.metric ? "This square measures 5 cm"
                                                        : "This square measures 2 in"),
                      std::string::npos);
            const SquareSize size = MeasureScaleCheck(pdf, page);
            // 5 cm are 1.969 inches, 0.031 less than the other square, so a tolerance of 0.01
            // still tells the two units apart. It is three pixels at the 300 dpi that
            // MeasureScaleCheck renders with.
            EXPECT_NEAR(size.across, c.side, 0.01);
            EXPECT_NEAR(size.down, c.side, 0.01);
        }
    }
}

TEST_F(PrintAidsTest, LabelsAndTapeMarksFollowTheTiling)
{
    // 12 x 23 inches on pages of 8 x 10.5: two columns of three pages.
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(12, 23)), 1);
    // 12 inches need two widths of 8, and 23 inches need three heights of 10.5, since two reach
    // only 21. That is six tiles, and the page map before them makes seven.
    ASSERT_EQ(PageCount(pdf), 7);
    const char* const labels[] = {"A1", "A2", "A3", "B1", "B2", "B3"};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        // Tiles are numbered down the columns: n = 5 gives column 4 / 3 + 1 = 2 and row 4 % 3 + 1
        // = 2, which is B2. In the file it is page n + 1, behind the map.
        const int column = (n - 1) / 3 + 1, row = (n - 1) % 3 + 1;
        const std::vector<Word> words = PageWords(pdf, n + 1);
        // The label stands in large letters just above the page's header.
        const Word* label = FindWord(words, labels[n - 1]);
        const std::vector<std::size_t> headers = FindPhrase(words, "Page " + std::to_string(n));
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(headers.size(), 1u);
        const Word& header = words[headers[0]];
        EXPECT_NEAR(label->xMin, header.xMin, 3);
        EXPECT_LT(label->yMax, header.yMin);
        EXPECT_GT(label->yMax - label->yMin, 2 * (header.yMax - header.yMin));

        // Every edge that meets another page names it, on that edge.
        std::set<std::string> expected;
        std::vector<std::string> named;
        // The phrase covers two words, so the label of the page to tape to is the third, at + 2.
        for (const std::size_t at : FindPhrase(words, "Tape to")) {
            const Word& tape = words[at];
            const std::string other = words[at + 2].text;
            named.push_back(other);
            // Turns a label back into numbers counted from 1: "B3" gives column 2 and row 3. One
            // letter and one digit are enough for this grid.
            const int oc = other[0] - 'A' + 1, orow = other[1] - '0';
            // 72 * 0.75 = 54 points, half an inch inside the printable area. On a page of 612 by
            // 792 points a mark at the bottom must therefore reach below 738, and one at the right
            // beyond 558.
            const double edge = 72 * (Margin + 0.5);
            // Neighbours differ in the row or in the column, not in both, so the row can be tested
            // first. The last branch takes whatever remains as the right-hand neighbour; a label
            // that is no neighbour is caught by the comparison with `expected`.
            if (orow == row - 1) {
                EXPECT_LT(tape.yMin, edge) << other;
            } else if (orow == row + 1) {
                EXPECT_GT(tape.yMax, 792 - edge) << other;
            } else if (oc == column - 1) {
                EXPECT_LT(tape.xMin, edge) << other;
            } else {
                EXPECT_GT(tape.xMax, 612 - edge) << other;
            }
        }
        // The `!=` between the two comparisons is an exclusive or: it drops the page itself and
        // the diagonal ones. For B2 it leaves A2, B1 and B3, whose indexes in `labels` are 1, 3
        // and 5.
        for (int c = column - 1; c <= column + 1; ++c)
            for (int r = row - 1; r <= row + 1; ++r)
                if ((c == column) != (r == row) && c >= 1 && c <= 2 && r >= 1 && r <= 3)
                    expected.insert(labels[(c - 1) * 3 + r - 1]);
        EXPECT_EQ(std::set<std::string>(named.begin(), named.end()), expected);
        // The set above swallows repeats, so the count is compared too: an edge marked twice would
        // show here.
        EXPECT_EQ(named.size(), expected.size());
    }

    // The map shows the same grid: columns left to right, rows downward.
    const std::vector<Word> map = PageWords(pdf, 1);
    const Word* at[6];
    for (int n = 0; n < 6; ++n) {
        at[n] = FindWord(map, labels[n]);
        ASSERT_NE(at[n], nullptr) << labels[n];
        EXPECT_EQ(FindPhrase(map, "Page " + std::to_string(n + 1)).size(), 1u);
    }
    // The labels run down the columns, so at[r] and at[3 + r] stand side by side in one row of the
    // map: at[1] is A2 and at[4] is B2.
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(at[r]->yMin, at[3 + r]->yMin, 1);
        EXPECT_LT(at[r]->xMax, at[3 + r]->xMin);
        if (r > 0) {
            EXPECT_NEAR(at[r]->xMin, at[r - 1]->xMin, 1);
            EXPECT_GT(at[r]->yMin, at[r - 1]->yMax);
        }
    }
    EXPECT_TRUE(Contains(PageText(pdf, 1), R"(Page map of Test box\s+-\s+Scale: 100%)"));
    EXPECT_NE(PageText(pdf, 1).find("6 of 6 pages printed"), std::string::npos);
}

TEST_F(PrintAidsTest, APageThePieceMissesIsLeftOutAndTheMapSaysSo)
{
    PrintOptions everyPage;
    everyPage.skipBlank = false;
    ASSERT_EQ(PrintTiled(nullptr, Corner, everyPage), 1);
    // The map and four tiles, with B2 printed although nothing of the piece falls on it.
    EXPECT_EQ(PageCount(pdf), 5);

    ASSERT_EQ(PrintTiled(nullptr, Corner), 1);
    ASSERT_EQ(PageCount(pdf), 4);  // the map, A1, A2, B1
    const std::string map = PageText(pdf, 1);
    EXPECT_NE(map.find("3 of 4 pages printed"), std::string::npos) << map;
    const std::vector<Word> words = PageWords(pdf, 1);
    const std::vector<std::size_t> notPrinted = FindPhrase(words, "not printed");
    const Word* b2 = FindWord(words, "B2");
    ASSERT_EQ(notPrinted.size(), 1u);
    ASSERT_NE(b2, nullptr);
    EXPECT_NEAR(words[notPrinted[0]].xMin, b2->xMin, 1);  // in B2's cell
    EXPECT_GT(words[notPrinted[0]].yMin, b2->yMax);

    // The pages keep their numbers down the columns; B2's neighbours say it
    // was not printed.
    const char* const printed[][2] = {{"A1", "Page 1"}, {"A2", "Page 2"}, {"B1", "Page 3"}};
    // The map is page 1 of the file, so tile i is page i + 2. B2 would have come last, so leaving
    // it out moves no other number.
    for (int i = 0; i < 3; ++i) {
        const std::string text = PageText(pdf, i + 2);
        EXPECT_NE(text.find(printed[i][0]), std::string::npos) << text;
        // The line ends right after the number, and asking for that newline keeps "Page 1" from
        // matching a longer number such as "Page 12".
        EXPECT_NE(text.find(std::string(printed[i][1]) + "\n"), std::string::npos) << text;
    }
    // Pages 3 and 4 of the file are A2 and B1, the two that share an edge with B2; A1 meets it
    // only at a corner.
    EXPECT_NE(PageText(pdf, 3).find("B2 not printed"), std::string::npos);
    EXPECT_NE(PageText(pdf, 4).find("B2 not printed"), std::string::npos);
}

TEST_F(PrintAidsTest, CalibrationMakesAShrinkingPrinterPrintTrue)
{
    PrintOptions calibrated = TilesOnly();
    calibrated.calibration = Calibration{0.983, 1.012};
    ASSERT_EQ(PrintTiled(nullptr, Rulers, calibrated), 1);
    ASSERT_EQ(PageCount(pdf), 2);
    const RulerLengths given = MeasureRulers(pdf, *calibrated.calibration);
    // A factor is the printed length over the length asked for, so the file has to hold the line
    // divided by it: 10 / 0.983 = 10.173 inches across and 10 / 1.012 = 9.881 down. On paper both
    // come out as 10.
    EXPECT_NEAR(given.across, 10 / 0.983, 0.015);
    EXPECT_NEAR(given.down, 10 / 1.012, 0.015);

    // Stored for the printer, the same factors serve every later print.
    ASSERT_TRUE(StoreCalibration(Printing.Setup, Calibration{0.983, 1.012}));
    EXPECT_EQ(StoredCalibration(Printing.Setup), (Calibration{0.983, 1.012}));
    // These options carry no calibration of their own, which is what makes PrintTiled take the
    // stored factors.
    ASSERT_EQ(PrintTiled(nullptr, Rulers, TilesOnly()), 1);
    const RulerLengths stored = MeasureRulers(pdf, *calibrated.calibration);
    EXPECT_NEAR(stored.across, given.across, 0.006);
    EXPECT_NEAR(stored.down, given.down, 0.006);
    EXPECT_TRUE(dialogs.shown.empty());

    // Uncalibrated, the lines are 10 inches.
    PrintOptions uncalibrated = TilesOnly();
    // Not the same as leaving the option unset: the factors stored above are still there, and a
    // default Calibration overrides them with ones that change nothing.
    uncalibrated.calibration = Calibration{};
    ASSERT_EQ(PrintTiled(nullptr, Rulers, uncalibrated), 1);
    const RulerLengths plain = MeasureRulers(pdf, Calibration{});
    EXPECT_NEAR(plain.across, 10, 0.015);
    EXPECT_NEAR(plain.down, 10, 0.015);
}

TEST_F(PrintAidsTest, ARefusedFactorLeavesTheStoredOnes)
{
    // A second printer with factors of its own, to show that storing or refusing factors for one
    // leaves the other's alone.
    PrinterSetup office;
    office.chosen = true;
    office.printerName = "Office laser";
    ASSERT_TRUE(StoreCalibration(office, Calibration{1.02, 0.99}));
    ASSERT_TRUE(StoreCalibration(Printing.Setup, Calibration{0.97, 0.98}));
    ASSERT_TRUE(StoreCalibration(Printing.Setup, Calibration{0.983, 1.012}));  // replaces
    // The file's bytes, taken before the refusals: a rewrite that changed them would be noticed
    // even if the factors still read back the same.
    const std::string before = ReadWholeFile(CalibrationFile);

    // One factor too small, one too large beside a good one, and both zero, so that either factor
    // alone is enough for a refusal.
    const Calibration refused[] = {{0.85, 1.0}, {1.0, 1.2}, {0.0, 0.0}};
    for (const Calibration& factors : refused) {
        SCOPED_TRACE(factors.x);
        ScriptedDialogs shown;
        EXPECT_FALSE(StoreCalibration(Printing.Setup, factors));
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_NE(shown.shown[0].text.find("between 0.9 and 1.1"), std::string::npos)
            << shown.shown[0].text;
        EXPECT_NE(shown.shown[0].text.find("the stored calibration is unchanged"), std::string::npos);
    }
    ScriptedDialogs shown;
    // A ruler measured as 0 gives the factor 0 / 8 = 0, which is refused like the others although
    // the factor across is a good 8 / 8 = 1.
    EXPECT_FALSE(StoreCalibration(Printing.Setup, CalibrationFromRulers({false, 8, 8}, 8, 0)));
    EXPECT_EQ(ReadWholeFile(CalibrationFile), before);
    EXPECT_EQ(StoredCalibration(Printing.Setup), (Calibration{0.983, 1.012}));
    EXPECT_EQ(StoredCalibration(office), (Calibration{1.02, 0.99}));

    // A file that cannot be written is told, and what was stored stays.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not hold back a user such as root, for whom the folder stays writable.
    // The write would then succeed, so these checks run only where access() confirms that it
    // cannot.
    if (::access(folder.Path().c_str(), W_OK) != 0) {
        EXPECT_FALSE(StoreCalibration(Printing.Setup, Calibration{1.0, 1.0}));
        // The refusal of the zero factor stands in the same list, so the box for the failed write
        // is the last one.
        EXPECT_EQ(shown.shown.back().title, "File Error");
        EXPECT_EQ(StoredCalibration(Printing.Setup), (Calibration{0.983, 1.012}));
    }
    // Entries cannot be removed from a folder without write permission, so it is given back before
    // the test ends.
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

TEST_F(PrintAidsTest, TheCalibrationPageHasRulersOfTheLengthsItNames)
{
    CalibrationRulers rulers;
    ASSERT_EQ(PrintCalibrationPage(nullptr, Printing.Setup, rulers), 1);
    // The rulers can also be worked out from the setup without printing, and must be those the
    // printed page reported.
    EXPECT_EQ(CalibrationPageRulers(Printing.Setup), rulers);
    ASSERT_EQ(PageCount(pdf), 1);
    // 8 inches down; across, the 8 inches of a Letter page's printable width
    // leave room for whole 7 only.
    EXPECT_FALSE(rulers.metric);
    EXPECT_EQ(rulers.across, 7);
    EXPECT_EQ(rulers.down, 8);
    EXPECT_NE(PageText(pdf, 1).find("Quillmark print calibration"), std::string::npos);

    constexpr int dpi = 200;
    const Raster page = Render(pdf, 1, dpi);
    auto px = [](double inches) { return static_cast<int>(inches * dpi); };
    // The down ruler's line a quarter of the page across, from 2.2 inches
    // below the top of the printable area.
    const int column = px(Margin + 2.0);
    // DarkRun grows both ways from its starting point, so that point has to lie on the line: 6.0
    // inches down the printable area is between the ends at 2.2 and 10.2. A gap in the line would
    // shorten the run. At 200 dpi the tolerance of 0.015 is three pixels.
    const double down = DarkRun(page, column, px(Margin + 6.0), true) / double(dpi);
    EXPECT_NEAR(down, 8.0, 0.015);
    // The upper end lies 2.45 inches down the page, near pixel 490. A point about two pixels below
    // it must be dark and one about four above it white, which fixes where the ruler starts and
    // not just its length.
    EXPECT_TRUE(page.Dark(column, px(Margin + 2.2 + 0.01)));
    EXPECT_FALSE(page.Dark(column, px(Margin + 2.2 - 0.02)));
    // Measured over named length, for each direction: 6.93 / 7 = 0.99 and 8.08 / 8 = 1.01.
    EXPECT_EQ(CalibrationFromRulers(rulers, 6.93, 8.08), (Calibration{6.93 / 7, 8.08 / 8}));
}

// The largest piece of every pants style and size.
struct LargestPiece {
    // Path of the measurement file the piece was drafted from, kept so that the same size can be
    // read again for printing.
    std::string size;
    bool front = true;
    int style = 0;
    double width = 0, height = 0;  // inches
};

// Used for measuring and for printing alike, so that both draft the same piece with just the scale
// differing. A result of 0 makes the search pass over the combination.
int DrawPants(bool front, int style, int scale)
{
    return front ? DraftPantsFront(style, 0, 1, 0, 1, 1, scale, 0)
                 : DraftPantsBack(510, style, 1, 0, 1, 0, scale);
}

// Drafts front and back of styles 0 to 11 for each readable .std file and keeps the one whose
// bounding box has the largest area. The files are read into the global Record(), which afterwards
// holds the last size tried and not the one returned.
LargestPiece FindLargestPants()
{
    LargestPiece largest;
    NullDC nothing;
    for (const auto& entry : fs::directory_iterator(std::string(QUILLMARK_SOURCE_DIR) + "/data/sizes")) {
        if (entry.path().extension() != ".std")
            continue;
        if (ReadMeasurementFile(entry.path().c_str(), Record()) != MeasurementReadResult::Ok)
            continue;
        for (int style = 0; style <= 11; ++style) {
            for (bool front : {true, false}) {
                // Started anew for each piece, because the bounds read below have to be those of
                // this piece alone. The scale is 100 units per inch, hence the division by 100.0.
                StartBoundsPass(&nothing, 100, 1);
                if (!DrawPants(front, style, 100))
                    continue;
                const double w = (Draft.BoundsMaxX - Draft.BoundsMinX) / 100.0;
                const double h = (Draft.BoundsMaxY - Draft.BoundsMinY) / 100.0;
                if (w * h > largest.width * largest.height)
                    largest = {entry.path().string(), front, style, w, h};
            }
        }
    }
    // Cleared by hand after the last pass, so that the printing that follows does not start with a
    // bounds pass or printer mode still on.
    Draft.BoundsPass = 0;
    Draft.PrinterMode = 0;
    return largest;
}

// The dark area of a rendered page, in pixels.
struct Extent {
    // Starts inside out, so that the first dark pixel sets all four sides. On a page with nothing
    // dark the right stays below the left, and the width and height computed from them are
    // negative.
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
};

Extent DarkExtent(const Raster& r)
{
    Extent e;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (r.Dark(x, y)) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

TEST_F(PrintAidsTest, AnA0PageHoldsTheLargestPantsPieceAtFullSize)
{
    InitDraftingGeometry();
    const LargestPiece piece = FindLargestPants();
    // Also guards the search: had it found no piece, the height would still be 0.
    ASSERT_GT(piece.height, 30) << piece.size;  // a long leg
    // The search left another size in the record, so the winner's measurements are read back
    // before it is drafted for the print.
    ASSERT_EQ(ReadMeasurementFile(piece.size.c_str(), Record()), MeasurementReadResult::Ok);
    SetRecordName("Jane");

    PrintOptions copyShop;
    copyShop.copyShop = CopyShopPaper::A0;
    // The scale is read when the drawing is called, not when it is handed over, so the piece
    // follows whatever PrintTiled has set by then.
    ASSERT_EQ(PrintTiled(nullptr, [&] { DrawPants(piece.front, piece.style, Draft.UnitsPerInch); },
                         copyShop),
              1)
        << (dialogs.shown.empty() ? "" : dialogs.shown[0].text);
    ASSERT_EQ(PageCount(pdf), 1);
    // A0 is 841 by 1189 mm, or 33.11 by 46.81 inches; times 72 that is 2384 by 3370 points.
    EXPECT_TRUE(Contains(PageSize(pdf), R"(^2384 x 3370 pts \(A0\))")) << PageSize(pdf);
    EXPECT_TRUE(Contains(PageText(pdf, 1), R"(\w\s+-\s+Scale: 100%)")) << PageText(pdf, 1);
    const SquareSize square = MeasureScaleCheck(pdf, 1);
    EXPECT_NEAR(square.across, 2.0, 0.01);
    EXPECT_NEAR(square.down, 2.0, 0.01);

    // Nothing cut off and nothing shrunk: what is drawn below the header is
    // the piece at its full height, and the page holds all of its width.
    constexpr int dpi = 20;
    // At 20 dpi a pixel is 0.05 inch and the whole A0 page is only about 662 by 936 pixels, which
    // is fine enough for the limits below.
    const Extent drawn = DarkExtent(Render(pdf, 1, dpi));
    EXPECT_GE((drawn.bottom - drawn.top + 1) / double(dpi), piece.height);
    // The page's height less the margin, with 0.1 inch of slack for the coarse pixels: the drawing
    // has to end above 46.66 inches.
    EXPECT_LT(drawn.bottom / double(dpi), 46.81 - 0.25 + 0.1);
    EXPECT_GE((drawn.right - drawn.left + 1) / double(dpi), piece.width - 0.1);
    EXPECT_TRUE(dialogs.shown.empty());

    // On the roll the page is 36 inches wide and as long as the piece needs.
    copyShop.copyShop = CopyShopPaper::Roll36;
    ASSERT_EQ(PrintTiled(nullptr, [&] { DrawPants(piece.front, piece.style, Draft.UnitsPerInch); },
                         copyShop),
              1);
    const std::string roll = PageSize(pdf);
    // 36 inches * 72 = 2592 points. The length varies with the piece and is read from the rest of
    // the line.
    EXPECT_EQ(roll.rfind("2592 x ", 0), 0u) << roll;
    const double length = std::stod(FirstGroup(roll, R"(^2592 x ([\d.]+))")) / 72;
    EXPECT_GT(length, piece.height + 1);
    EXPECT_LT(length, piece.height + 6);
}

TEST_F(PrintAidsTest, APieceTooLargeForTheCopyShopPaperIsRefused)
{
    struct Case {
        CopyShopPaper paper;
        double width, height;
        const char* text;
    };
    const Case cases[] = {
        {CopyShopPaper::A0, 40, 50,
         "The piece is 40.0 by 50.0 inches: it does not fit on an A0 page.  Please print it on the "
         "36-inch roll or on tiled pages."},
        {CopyShopPaper::Roll36, 40, 10,
         "The piece is 40.0 inches wide: wider than the 36-inch roll.  Please print it on tiled "
         "pages."},
    };
    // The A0 case fits neither way round: 40 inches exceed the short side of 33.1, and 50 exceed
    // the long side of 46.8.
    for (const Case& c : cases) {
        ScriptedDialogs shown;
        PrintOptions options;
        options.copyShop = c.paper;
        EXPECT_EQ(PrintTiled(nullptr, BoxPiece(c.width, c.height), options), 0);
        ASSERT_EQ(shown.shown.size(), 1u);
        EXPECT_EQ(shown.shown[0].text, c.text);
        // Refused before output begins: no file appears, and printer mode is off again afterwards.
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_EQ(Draft.PrinterMode, 0);
    }
    // Across, a piece too wide for A0 upright still fits.
    PrintOptions options;
    options.copyShop = CopyShopPaper::A0;
    ASSERT_EQ(PrintTiled(nullptr, BoxPiece(40, 25), options), 1);
    // The sides are swapped: lying down, A0 is 46.8 inches wide and 33.1 high, which holds 40 by
    // 25.
    EXPECT_TRUE(Contains(PageSize(pdf), R"(^3370 x 2384 pts)")) << PageSize(pdf);
}

}  // namespace

namespace {

// The drafter offers the same: the page map, blank pages left out, a
// calibration, and the copy-shop papers.
TEST(DraftToolPrintAidsTest, OptionsAndTheirErrors)
{
    MeasurementRecord record{};
    // The two waists give the band its length, 1 + 30 + 30 + 3 = 64 inches; 64 / 10.5 is a little
    // over 6, so a seventh page is needed.
    record.BackWaist = 30;
    record.FrontWaist = 30;
    record.ShortsLength = 16;
    const std::string measurements = TestTempPath("aids-waists.mes");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the drafter, a process of its own, opens it.
    std::ofstream(measurements, std::ios::binary) << FormatMeasurementFile(record);
    const std::string out = TestTempPath("aids-band.pdf");
    auto draft = [&](const std::string& options, int& status) {
        // Without this a refused run would find the file of the run before and seem to have
        // written it.
        fs::remove(out);
        // Shell reads standard output only, so 2>&1 is needed to bring the error messages into the
        // returned text.
        return Shell(std::string(QUILLMARK_DRAFT_EXE) + " --measurements '" + measurements +
                         "' --routine DraftWaistband --out '" + out + "' " + options + " 2>&1",
                     &status);
    };

    struct Case {
        const char* options;
        int status;
        int pages;         // of the file written; 0 when none is
        const char* told;  // on stderr
    };
    // The band is 64 inches long: one column of seven Letter pages.
    const Case cases[] = {
        {"--paper letter", 0, 7, ""},
        {"--paper letter --page-map --skip-blank", 0, 8, ""},
        {"--paper letter --calibrate 0.983,1.012", 0, 7, ""},
        {"--paper roll36", 0, 1, ""},
        {"--paper a0", 2, 0, "it does not fit on an A0 page"},
        {"--calibrate 0.85,1", 2, 0, "between 0.9 and 1.1"},
        {"--calibrate 1.0", 2, 0, "--calibrate takes two factors"},
        {"--paper tabloid", 2, 0, "--paper must be letter, a4, a0 or roll36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        // Shell sets the status only when the command could be started; beginning with -1 keeps a
        // failed start from passing as exit status 0.
        int status = -1;
        const std::string said = draft(c.options, status);
        EXPECT_EQ(status, c.status) << said;
        EXPECT_NE(said.find(c.told), std::string::npos) << said;
        // PageCount gives -1 for a file it cannot read, so a missing one is turned into the
        // table's 0 here.
        EXPECT_EQ(fs::exists(out) ? PageCount(out) : 0, c.pages);
    }
    int status = -1;
    draft("--paper roll36", status);
    EXPECT_EQ(PageSize(out).rfind("2592 x ", 0), 0u) << PageSize(out);
    draft("--paper letter --page-map", status);
    EXPECT_NE(PageText(out, 1).find("Page map of"), std::string::npos);
    const std::string svg = TestTempPath("aids-band.svg");
    // Spelled out because `draft` always writes to the .pdf path, and this run needs an .svg
    // output to have the page map refused.
    const std::string wrong = Shell(std::string(QUILLMARK_DRAFT_EXE) + " --measurements '" +
                                        measurements + "' --routine DraftWaistband --out '" + svg +
                                        "' --page-map 2>&1",
                                    &status);
    EXPECT_EQ(status, 2);
    EXPECT_NE(wrong.find("go with a .pdf output"), std::string::npos) << wrong;
}

}  // namespace
