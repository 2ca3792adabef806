/*
 * Prints a piece either over a grid of pages or on one large PDF page. PrintTiled checks the given
 * correction factors and picks the way. PrintPages runs the drawing callback once to measure the
 * piece, once into a PieceTrace and once more for each page it prints; PrintLargePage measures
 * before it opens a device, because the paper is chosen from the piece's size. The passes work
 * through the globals Draft and Printing, so the canvas and page offsets have to be set before the
 * callback draws a page. A PrintJob is used in the order Open, Start, Page, Finish, and its
 * release clears the canvas and PrinterMode.
 */
#include "views/PrintTiled.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "measure/MeasurementRecord.h"
#include "views/PageLayout.h"
#include "views/PrintCalibration.h"
#include "views/PrintJob.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

const char* const NotOnlineText =
    "Your printer is either not connected or not online. Please check your printer setup.";

// 0.01 inch units of a printable length in millimetres; false for a length
// no page has.
bool HundredthsOfInch(double millimetres, int& units)
{
    // The negated test also refuses a value that is not a number. An accepted length is at least 1
    // unit, so the page sizes can be divided by; 254 mm gives 1000 units.
    if (!(millimetres >= 0.254 && millimetres <= 25400.0))
        return false;
    units = static_cast<int>(std::lround(millimetres * 1000.0 / 254.0));
    return true;
}

// The page size of the device, with logical (0, 0) at the bottom-left corner
// of its printable area. A printer that prints short holds less true length.
bool SetUpPages(PrinterDevice& device, Calibration calibration)
{
    const int dpi = device.PixelsPerInchY();
    if (!HundredthsOfInch(device.PrintableWidthMm() * calibration.x, Printing.PageWidth) ||
        !HundredthsOfInch(device.PrintableHeightMm() * calibration.y, Printing.PageHeight) ||
        dpi < 1 || dpi > 100'000)
        return false;
    device.SetCalibration(calibration);
    // PageHeight is a true length, so the factor is taken out again to get the device's own
    // pixels. With 10 printable inches, a factor of 0.98 and 300 dpi, PageHeight is 980 and this
    // gives 980 / 0.98 * 300 / 100 = 3000.
    Printing.PageHeightPixels = static_cast<int>(
        std::lround(static_cast<double>(Printing.PageHeight) / calibration.y * dpi / 100.0));
    device.SetLowEnglishMapping(Printing.PageHeightPixels);
    return true;
}

std::string LocalDateAndTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = {};
    if (!localtime_r(&now, &local) || !asctime_r(&local, text))
        return {};
    // asctime_r ends its text with a newline, which must not reach TextOut or TextBox.
    std::string line = text;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

std::string RecordNameText()
{
    const MeasurementRecord& record = Record();
    // strnlen stops at the end of the array, so a name that fills it without a terminating zero is
    // not read past its end.
    return std::string(record.RecordName, strnlen(record.RecordName, sizeof record.RecordName));
}

std::string TitleLine(const char* title) { return FormatText("%s  -  Scale: %d%%  ", title, Draft.UnitsPerInch); }

bool Metric() { return Measurements.MetricUnits != 0; }

// Small scales get smaller text. DrawPageHeader and HeaderBoxes both ask here, so that the boxes
// are worked out for the size that is drawn.
int HeaderPoints() { return Draft.UnitsPerInch < 25 ? 6 : 10; }

constexpr int LabelPoints = 20, TapePoints = 8, MapPoints = 10;

// The pages of the piece: which of them print, counted down the columns.
struct Tiling {
    int columns = 0, rows = 0;
    std::vector<bool> printed;  // page n at n - 1

    // Columns and rows count from 1. With 3 rows, page (1, 3) is number 3 and page (2, 1) is
    // number 4.
    int Number(int c, int r) const { return (c - 1) * rows + r; }
    // Pages outside the grid may be asked about and count as not printed; the bounds are tested
    // before the index into `printed` is used.
    bool Printed(int c, int r) const
    {
        return c >= 1 && c <= columns && r >= 1 && r <= rows && printed[Number(c, r) - 1];
    }
    int PrintedCount() const { return static_cast<int>(std::count(printed.begin(), printed.end(), true)); }
    // Where page (c, r) lies in the trace, whose pass had no page offsets.
    static Box InTrace(int c, int r)
    {
        const int w = Printing.PageWidth, h = Printing.PageHeight;
        // The trace has its origin at the top-left corner of page (1, 1) and y falls going down.
        // On pages of 800 by 1000 units, page (2, 3) has left 800, bottom -3000, right 1600 and
        // top -2000.
        return {w * (c - 1), -h * r, w * c, -h * (r - 1)};
    }
};

// Draws the piece once into a trace, placed as for the first page.
PieceTrace TracePiece(const PieceDrawing& draw)
{
    PieceTrace trace;
    // The canvas still points at this trace when the function returns. PrintJob::Page sets it to
    // the device before the callback draws again.
    Draft.CanvasDC = &trace;
    Draft.PageOffsetX = Draft.PageOffsetY = 0;
    draw();
    return trace;
}

// Which pages print: all of them, or those the piece draws on (all of them
// again when it draws on none, so that something prints).
Tiling TilePages(int columns, int rows, const PieceTrace& trace, bool skipBlank)
{
    // Every page starts as printed, which is also the answer when blank pages are not to be
    // skipped. The cast makes the product a std::size_t rather than an int.
    Tiling tiling{columns, rows, std::vector<bool>(static_cast<std::size_t>(columns) * rows, true)};
    if (!skipBlank)
        return tiling;
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= rows; ++r)
            tiling.printed[tiling.Number(c, r) - 1] = trace.Draws(Tiling::InTrace(c, r));
    if (tiling.PrintedCount() == 0)
        tiling.printed.assign(tiling.printed.size(), true);
    return tiling;
}

// The texts of DrawPageHeader, where they lie.
std::vector<Box> HeaderBoxes(PrinterDevice& device, int pageNumber, const char* title)
{
    // These positions repeat those in DrawPageHeader. A text added or moved there has to be
    // changed here as well, or the scale check may be placed over it.
    const int x = Printing.PageWidth / 2, y = Printing.PageHeight / 2, points = HeaderPoints();
    std::vector<Box> boxes = {
        TextBox(x, y, FormatText("Page %d", pageNumber), points),
        TextBox(x, y + 25, RecordNameText(), points),
        TextBox(x, y + 50, TitleLine(title), points),
        TextBox(x, device.TextHeight("C"), "Cut Paper Here", points),
    };
    if (pageNumber == 1)
        boxes.push_back(TextBox(x, y + 75, LocalDateAndTime(), points));
    return boxes;
}

// The page's label above its header, and beside each edge that joins another
// page the label of that page. Returns where they lie.
std::vector<Box> DrawPageLabels(DeviceContext& dc, const Tiling& tiling, int c, int r)
{
    const int w = Printing.PageWidth, h = Printing.PageHeight;
    std::vector<Box> boxes;
    // Draws a line and records its box in one step, so that no label is missing from the boxes the
    // scale check has to avoid.
    auto text = [&](int x, int y, const std::string& line, int points) {
        dc.SelectFont(vwCreateFont("Arial", points, 0));
        dc.TextOut(x, y, line);
        boxes.push_back(TextBox(x, y, line, points));
    };
    text(w / 2, h / 2 + 140, PageLabel(c, r), LabelPoints);
    // Gives an empty text for a neighbour outside the grid, and the edge then gets no label. A
    // neighbour inside the grid that is left out is still named, so the user does not look for a
    // missing sheet.
    auto join = [&](int nc, int nr) -> std::string {
        if (nc < 1 || nc > tiling.columns || nr < 1 || nr > tiling.rows)
            return {};
        const std::string label = PageLabel(nc, nr);
        return tiling.Printed(nc, nr) ? "Tape to " + label : label + " not printed";
    };
    // The height of one line of the small text. A text hangs down from its y, so the label at the
    // bottom edge is raised by this much to stay on the page.
    const int height = TextBox(0, 0, "X", TapePoints).top - TextBox(0, 0, "X", TapePoints).bottom;
    if (const std::string above = join(c, r - 1); !above.empty())
        text(w / 4, h - 8, above, TapePoints);
    if (const std::string below = join(c, r + 1); !below.empty())
        text(w / 4, 8 + height, below, TapePoints);
    if (const std::string left = join(c - 1, r); !left.empty())
        text(8, h / 2, left, TapePoints);
    if (const std::string right = join(c + 1, r); !right.empty()) {
        // Measured from x = 0, the box's right side is the width of the text. On a page 800 wide,
        // a label 60 wide starts at 732 and ends 8 units before the edge.
        const Box size = TextBox(0, 0, right, TapePoints);
        text(w - 8 - size.right, h / 2, right, TapePoints);
    }
    dc.SelectSystemFont();
    return boxes;
}

void PlaceAndDrawScaleCheck(DeviceContext& dc, const std::vector<Segment>& lines,
                            const std::vector<Box>& taken)
{
    int x = 0, y = 0;
    // The placing sets x and y from the lines and boxes already on the page. The same unit goes to
    // both calls, so the room looked for is that of the check then drawn.
    PlaceScaleCheck(Printing.PageWidth, Printing.PageHeight, Metric(), lines, taken, x, y);
    DrawScaleCheck(dc, x, y, Metric());
}

// Draws everything that surrounds the piece first and the piece last. The scale check needs to
// know where the piece's lines will fall, and takes that from the trace because the piece is not
// on the page yet.
void DrawTile(PrinterDevice& device, const Tiling& tiling, const PieceTrace& trace, int c, int r,
              const PieceDrawing& draw)
{
    const int pageNumber = tiling.Number(c, r);
    DrawPageHeader(device, pageNumber, Draft.PieceTitle);
    DrawPageMarks(device.Context(), Printing.PageWidth, Printing.PageHeight);
    std::vector<Box> taken = HeaderBoxes(device, pageNumber, Draft.PieceTitle);
    for (const Box& b : DrawPageLabels(device.Context(), tiling, c, r))
        taken.push_back(b);
    const Box page = Tiling::InTrace(c, r);
    // Moves trace positions onto this page. For page (2, 1) of 800 by 1000 units dx is -800 and dy
    // is 1000, so a point at (900, -300) lands at (100, 700).
    const int dx = -page.left, dy = -page.bottom;
    // The piece's own texts are obstacles for the scale check too; those that do not touch this
    // page are left out.
    for (const Box& t : trace.texts)
        if (t.Meets(page))
            taken.push_back({t.left + dx, t.bottom + dy, t.right + dx, t.top + dy});
    PlaceAndDrawScaleCheck(device.Context(), trace.SegmentsIn(page, dx, dy), taken);
    // The same shift as dx and dy above, with x in the opposite sign. If one pair changes the
    // other has to follow, or the scale check is placed against lines that are printed somewhere
    // else.
    Draft.PageOffsetY = Printing.PageHeight * r;
    Draft.PageOffsetX = Printing.PageWidth * (c - 1);
    draw();
}

// The whole piece small over its page grid, each page with its label and
// number, those not printed marked so, above the scale check.
void DrawPageMap(DeviceContext& dc, const Tiling& tiling, const PieceTrace& trace)
{
    const int w = Printing.PageWidth, h = Printing.PageHeight;
    constexpr int side = 25, headerRoom = 100;
    const int bottomRoom = ScaleCheckBox(0, 0, Metric()).top + 120;
    // The smaller of the two fits is taken, so the whole grid fits both ways. With 3 columns and 2
    // rows of pages 800 by 1050 and a bottomRoom of 250, the width allows 750 / 2400 = 0.3125 and
    // the height 700 / 2100 = 0.333, so 0.3125 is used and the heading says 1:3.
    const double scale = std::min((w - 2.0 * side) / (static_cast<double>(tiling.columns) * w),
                                  (h - headerRoom - bottomRoom) / (static_cast<double>(tiling.rows) * h));
    const int top = h - headerRoom;

    std::vector<Box> taken;
    auto text = [&](int x, int y, const std::string& line, int points) {
        dc.SelectFont(vwCreateFont("Arial", points, 0));
        dc.TextOut(x, y, line);
        taken.push_back(TextBox(x, y, line, points));
    };
    text(side, h - 10, "Page map of " + TitleLine(Draft.PieceTitle), MapPoints);
    text(side, h - 35, RecordNameText(), MapPoints);
    text(side, h - 60,
         FormatText("%d of %d pages printed.  Map drawn at 1:%.0f.", tiling.PrintedCount(),
                    tiling.columns * tiling.rows, 1.0 / scale),
         MapPoints);

    std::vector<Segment> lines;
    // Takes trace positions, shrinks them and moves them below the heading. As y is 0 or less
    // inside the grid, adding it to `top` goes down the page. Each line is also kept, because the
    // scale check has to avoid it.
    auto line = [&](double x1, double y1, double x2, double y2) {
        const Segment s{side + static_cast<int>(x1 * scale), top + static_cast<int>(y1 * scale),
                        side + static_cast<int>(x2 * scale), top + static_cast<int>(y2 * scale)};
        dc.MoveTo(s.x1, s.y1);
        dc.LineTo(s.x2, s.y2);
        lines.push_back(s);
    };
    for (const PieceTrace::Stroke& s : trace.strokes) {
        // Style and colour stay as the piece has them, but the width is 1 for every stroke, since
        // a wide pen is not shrunk along with the map.
        dc.SelectPen(Pen{s.pen.style, 1, s.pen.colour});
        line(s.line.x1, s.line.y1, s.line.x2, s.line.y2);
    }
    // Pages that come out less than 1.2 inches high on the map get the smaller text, as up to
    // three lines have to go into each of them.
    const int cellPoints = h * scale < 120 ? 6 : 8;
    const int step = TextBox(0, 0, "X", cellPoints).top - TextBox(0, 0, "X", cellPoints).bottom;
    for (int c = 1; c <= tiling.columns; ++c) {
        for (int r = 1; r <= tiling.rows; ++r) {
            const Box page = Tiling::InTrace(c, r);
            // Selected again for every page, because the cross over a page that is not printed
            // leaves the dotted pen behind.
            dc.SelectPen(Pen{PenStyle::Solid, 1, Rgb{}});
            line(page.left, page.bottom, page.right, page.bottom);
            line(page.right, page.bottom, page.right, page.top);
            line(page.right, page.top, page.left, page.top);
            line(page.left, page.top, page.left, page.bottom);
            // The label starts 5 units in from the page's top-left corner, and the lines after it
            // follow one text height apart.
            const int x = side + static_cast<int>(page.left * scale) + 5;
            const int y = top + static_cast<int>(page.top * scale) - 5;
            text(x, y, PageLabel(c, r), cellPoints);
            text(x, y - step, FormatText("Page %d", tiling.Number(c, r)), cellPoints);
            if (!tiling.Printed(c, r)) {
                text(x, y - 2 * step, "not printed", cellPoints);
                dc.SelectPen(Pen{PenStyle::Dotted, 1, Rgb{}});
                line(page.left, page.bottom, page.right, page.top);
                line(page.left, page.top, page.right, page.bottom);
            }
        }
    }
    // The scale check comes last, when `lines` and `taken` hold all that is on the map.
    dc.SelectSystemFont();
    PlaceAndDrawScaleCheck(dc, lines, taken);
}

int PrintPages(WindowHandle asking, const PieceDrawing& draw, const PrintOptions& options)
{
    PrintJob job(asking);
    // Factors given in the options come before the stored ones. A return from here on needs no
    // cleaning up, since the job's destructor releases the device and the globals.
    if (!job.Open(nullptr, options.calibration.value_or(StoredCalibration(Printing.Setup))))
        return 0;
    // The piece is measured before the document starts, so that a PDF file
    // can be named after the piece and a piece too large is refused before
    // anything is written. A scale that cannot be drawn is refused (and the
    // user told) before anything shows.
    if (!StartBoundsPass(&job.Device().Context(), Draft.UnitsPerInch, 1))
        return 0;
    job.ShowProgress();
    draw();
    // The measuring pass ends here; the bounds it gathered are read below, and the callback's next
    // runs are to draw.
    Draft.BoundsPass = 0;
    // One page more than the whole pages the piece fills. A piece 1700 wide on pages of 800 gives
    // 3.125 and so 3 columns; one exactly 800 wide gives 2.
    const float columns =
        std::trunc((Draft.BoundsMaxX - Draft.BoundsMinX) / static_cast<float>(Printing.PageWidth) + 1);
    const float rows =
        std::trunc((Draft.BoundsMaxY - Draft.BoundsMinY) / static_cast<float>(Printing.PageHeight) + 1);
    const double pages = static_cast<double>(columns) * rows;
    // Tested before the counts become int, so that a huge value is never converted. The negated
    // form also refuses a value that is not a number.
    if (!(pages <= MaxPrintPages)) {
        job.Refuse(FormatText("The piece is too large to print at scale %d%%.  Please choose a "
                              "smaller scale.",
                              Draft.UnitsPerInch));
        return 0;
    }
    const PieceTrace trace = TracePiece(draw);
    const Tiling tiling =
        TilePages(static_cast<int>(columns), static_cast<int>(rows), trace, options.skipBlank);

    if (!job.Start(Draft.PieceTitle))
        return 0;
    bool going = true;
    // A piece on one page is its own map.
    if (options.pageMap && tiling.PrintedCount() > 1) {
        job.Progress("Printing the page map");
        // Once a page has stopped the job, `going` keeps the loops below from running. Finish
        // tells the user, so nothing is said here.
        going = job.Page([&] { DrawPageMap(job.Device().Context(), tiling, trace); });
    }
    int printed = 0;
    for (int c = 1; c <= tiling.columns && going; ++c) {
        for (int r = 1; r <= tiling.rows && going; ++r) {
            if (!tiling.Printed(c, r))
                continue;
            // Counts the pages sent, while the header on the sheet has the page's number in the
            // grid. With page 1 left out, the dialog says 1 while the sheet says 2.
            job.Progress(FormatText("Printing page %d", ++printed));
            going = job.Page([&] { DrawTile(job.Device(), tiling, trace, c, r, draw); });
        }
    }
    return job.Finish();
}

struct LargePaper {
    PrinterSetup setup;
    std::string problem;  // why the piece does not fit; empty when it does
};

constexpr double LargeMarginInches = 0.25;
constexpr int LargeHeaderRoom = 60;

// The page for a piece of width x height units: A0 upright or across, or the
// 36-inch roll cut to the length the piece needs.
LargePaper ChooseLargePaper(CopyShopPaper paper, int width, int height)
{
    // The page is always a PDF. An output file chosen earlier is kept only when the current setup
    // is a PDF as well.
    LargePaper large;
    PrinterSetup& setup = large.setup;
    setup.chosen = true;
    setup.pdf = true;
    setup.marginInches = LargeMarginInches;
    setup.outputFile = Printing.Setup.pdf ? Printing.Setup.outputFile : std::string();
    // Both margins together, 50 units, come off each side of the paper.
    const int margins = static_cast<int>(2 * LargeMarginInches * 100);
    const double inchesWide = width / 100.0, inchesHigh = height / 100.0;
    if (paper == CopyShopPaper::A0) {
        setup.paper = "A0";
        // Upright is tried first, then across, and the heading's room is added to the height
        // either way. A piece 4000 by 3000 is wider than the 3261 of the upright page, but fits
        // across, as 4000 is within 4631 and 3060 within 3261.
        const int shortSide = 3311 - margins, longSide = 4681 - margins;  // 841 x 1189 mm
        const int needed = height + LargeHeaderRoom;
        if (width <= shortSide && needed <= longSide)
            return large;
        setup.landscape = true;
        if (width <= longSide && needed <= shortSide)
            return large;
        large.problem = FormatText("The piece is %.1f by %.1f inches: it does not fit on an A0 page.  "
                                   "Please print it on the 36-inch roll or on tiled pages.",
                                   inchesWide, inchesHigh);
        return large;
    }
    // Any paper but A0 is treated as the roll; PrintTiled has already sent CopyShopPaper::None to
    // the tiled pages.
    setup.paperWidthInches = 36;
    if (width > 3600 - margins) {
        large.problem = FormatText("The piece is %.1f inches wide: wider than the 36-inch roll.  "
                                   "Please print it on tiled pages.",
                                   inchesWide);
        return large;
    }
    // Room below the piece for the scale check, whatever the piece's shape.
    const int length = height + LargeHeaderRoom + ScaleCheckBox(0, 0, Metric()).top + 100 + margins;
    setup.paperHeightInches = length / 100.0;
    return large;
}

int PrintLargePage(WindowHandle asking, const PieceDrawing& draw, const PrintOptions& options)
{
    // There is no device to measure on yet, because the paper depends on the result, so the bounds
    // pass gets a context of its own.
    NullDC nothing;
    if (!StartBoundsPass(&nothing, Draft.UnitsPerInch, 1))
        return 0;
    draw();
    Draft.BoundsPass = 0;
    // The refusals below return before there is a PrintJob whose release would reset this.
    // PrintJob::Open sets it again.
    Draft.PrinterMode = 0;
    const double width = static_cast<double>(Draft.BoundsMaxX) - Draft.BoundsMinX;
    const double height = static_cast<double>(Draft.BoundsMaxY) - Draft.BoundsMinY;
    // Keeps the conversions to int below in range, and refuses bounds that are not numbers as
    // well.
    if (!(width < 1e6 && height < 1e6)) {
        MessageBox(Platform.MainWindow,
                   FormatText("The piece is too large to print at scale %d%%.  Please choose a "
                              "smaller scale.",
                              Draft.UnitsPerInch),
                   "Quillmark");
        return 0;
    }
    const LargePaper paper =
        ChooseLargePaper(options.copyShop, static_cast<int>(width), static_cast<int>(height));
    if (!paper.problem.empty()) {
        MessageBox(Platform.MainWindow, paper.problem, "Quillmark");
        return 0;
    }
    PrintJob job(asking);
    // The stored factors are not looked up here. They were measured on one of the user's printer
    // choices, and this page is for a copy shop's printer.
    if (!job.Open(&paper.setup, options.calibration.value_or(Calibration{})))
        return 0;
    job.ShowProgress();
    if (!job.Start(Draft.PieceTitle))
        return 0;
    job.Progress("Printing page 1");
    // The result can be ignored, because the job remembers that it stopped and Finish answers for
    // it.
    job.Page([&] {
        DeviceContext& dc = job.Device().Context();
        const int h = Printing.PageHeight;
        std::vector<Box> taken;
        auto text = [&](int y, const std::string& line, int points) {
            dc.SelectFont(vwCreateFont("Arial", points, 0));
            dc.TextOut(0, y, line);
            taken.push_back(TextBox(0, y, line, points));
        };
        text(h, TitleLine(Draft.PieceTitle), LabelPoints);
        text(h - 40, RecordNameText(), MapPoints);
        dc.SelectSystemFont();
        Draft.PageOffsetX = 0;
        Draft.PageOffsetY = h - LargeHeaderRoom;
        // Traced with the page offsets already set, unlike the trace for the tiles, so its lines
        // and texts are in page positions and need no shift.
        PieceTrace trace;
        Draft.CanvasDC = &trace;
        draw();
        for (const Box& t : trace.texts)
            taken.push_back(t);
        // Half the limits on each side, so that the box's width and height still fit in an int.
        const Box everywhere{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};
        // The callback has to draw on the page again before its last run; otherwise the piece
        // would only go into the trace a second time.
        Draft.CanvasDC = &dc;
        PlaceAndDrawScaleCheck(dc, trace.SegmentsIn(everywhere, 0, 0), taken);
        draw();
    });
    return job.Finish();
}

}  // namespace

// Longer text is cut at 255 characters, and vsnprintf still ends it with a zero. A page header
// with a very long title loses its end, which here includes the scale.
std::string FormatText(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

PrintJob::~PrintJob() { Release(); }

// May be called more than once: Finish and Refuse call it and the destructor does so again, when
// there is nothing left to reset. Afterwards there is no device, so Page and Finish must not
// follow.
void PrintJob::Release()
{
    progress_.reset();
    device_.reset();
    Draft.CanvasDC = nullptr;
    Draft.PrinterMode = 0;
}

bool PrintJob::Open(const PrinterSetup* setup, Calibration calibration)
{
    // A missing backend, a printer that does not open and a page size that cannot be used all end
    // in the same message. PrinterMode is set only after all of these have passed.
    device_ = setup ? (Printing.Backend ? Printing.Backend->Open(*setup) : nullptr) : OpenPrinterDC();
    if (!device_ || !SetUpPages(*device_, calibration)) {
        device_.reset();
        MessageBox(Platform.MainWindow, NotOnlineText, "Quillmark");
        return false;
    }
    Draft.PrinterMode = 1;
    device_->SetAbortProc(AbortProc);
    return true;
}

void PrintJob::ShowProgress() { progress_ = ShowPrintProgress(asking_); }

void PrintJob::Progress(const std::string& text)
{
    if (progress_)
        progress_->SetText(101, text);
}

void PrintJob::Refuse(const std::string& message)
{
    // The progress dialog goes first, since it keeps the asking window disabled while it is up.
    progress_.reset();
    MessageBox(Platform.MainWindow, message, "Quillmark");
    Release();
}

bool PrintJob::Start(const char* title)
{
    // A false return has already released the device, so the caller has to leave without calling
    // Page or Finish. Backing out gives no message; a failure is reported while the device is
    // still there to be asked.
    switch (StartDocument(*device_, "Quillmark", title)) {
    case StartResult::Started: break;
    case StartResult::Cancelled: Release(); return false;
    case StartResult::Failed:
        progress_.reset();
        ReportPrintFailure(*device_, "Unable to initialize printer");
        Release();
        return false;
    }
    if (progress_)
        progress_->SetText(102, title);
    return true;
}

bool PrintJob::Page(const std::function<void()>& drawPage)
{
    // A stopped job stays stopped: later calls return at once and do not touch the device.
    if (stopped_ || !device_->StartPage()) {
        stopped_ = true;
        return false;
    }
    device_->SetLowEnglishMapping(Printing.PageHeightPixels);
    // Needed for each page, because the tracing passes leave the canvas set to something other
    // than the device.
    Draft.CanvasDC = &device_->Context();
    drawPage();
    stopped_ = !device_->EndPage();
    return !stopped_;
}

int PrintJob::Finish()
{
    // EndDoc is not called for a stopped job. It can fail too, and that counts as not sent.
    const bool sent = !stopped_ && device_->EndDoc();
    progress_.reset();
    if (!sent && !Printing.UserAbort)
        ReportPrintFailure(*device_, "The pattern could not be printed.");
    // The failure report above uses the device, so the release has to come after it.
    Release();
    if (!sent)
        return 0;
    ReportFaultyPass();
    return 1;
}

void DrawPageHeader(PrinterDevice& device, int pageNumber, const char* title)
{
    DeviceContext& dc = device.Context();
    const int x = Printing.PageWidth / 2, y = Printing.PageHeight / 2;
    dc.SelectFont(vwCreateFont("Arial", HeaderPoints(), 0));
    dc.TextOut(x, y, FormatText("Page %d", pageNumber));
    dc.TextOut(x, y + 25, RecordNameText());
    dc.TextOut(x, y + 50, TitleLine(title));
    // The height is measured while the header font is selected and used as the y of the text,
    // which hangs down from there and so ends at the bottom edge.
    dc.TextOut(x, device.TextHeight("C"), "Cut Paper Here");
    // The number is the page's place in the grid, so this is the top-left page and not simply the
    // first one sent.
    if (pageNumber == 1)
        dc.TextOut(x, y + 75, LocalDateAndTime());
    dc.SelectSystemFont();
}

// Dotted lines run the full width along the bottom and top edges. The sides get only short marks
// at the corners, up to 50 units or half an inch, so the joining edges stay mostly clear.
void DrawPageMarks(DeviceContext& dc, int width, int height)
{
    dc.SelectPen(Pen{PenStyle::Dotted, 1, Rgb{}});
    dc.MoveTo(1, 2);
    dc.LineTo(width - 1, 2);
    dc.LineTo(width - 1, 50);
    dc.MoveTo(1, 1);
    dc.LineTo(1, 50);
    dc.MoveTo(1, height - 1);
    dc.LineTo(width - 1, height - 1);
    dc.LineTo(width - 1, height - 50);
    dc.MoveTo(1, height - 1);
    dc.LineTo(1, height - 50);
}

int PrintTiled(WindowHandle asking, const PieceDrawing& draw, const PrintOptions& options)
{
    // Checked before the way is picked, so that both ways refuse bad factors before a device is
    // opened. Without factors in the options each way uses its own default.
    if (options.calibration) {
        if (const std::string problem = CalibrationProblem(*options.calibration); !problem.empty()) {
            MessageBox(Platform.MainWindow, problem, "Quillmark");
            return 0;
        }
    }
    if (options.copyShop != CopyShopPaper::None)
        return PrintLargePage(asking, draw, options);
    return PrintPages(asking, draw, options);
}
