/*
 * Corrects printed sizes per printer: it prints a page with two rulers, turns the lengths the user
 * measures into one factor across and one down, and keeps them in a text file. The calls go in
 * that order, from PrintCalibrationPage, which hands back the ruler lengths it drew, through
 * CalibrationFromRulers to StoreCalibration. StoredCalibration later finds the factors by printer.
 * The file is read afresh for each lookup and each accepted save, so no copy is kept in memory.
 */
#include "views/PrintCalibration.h"

#include "canvas/DraftContext.h"
#include "measure/MeasurementRecord.h"
#include "platform/Files.h"
#include "views/PrintJob.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

const char* const CalibrationFile = "printers.cfg";

namespace {

const char* const FileHeader = "Quillmark printer calibration";

using Entries = std::vector<std::pair<std::string, Calibration>>;

// The factors kept so far; lines that do not read as "x y name" are left out.
Entries ReadEntries()
{
    Entries entries;
    std::ifstream in(CalibrationFile, std::ios::binary);
    std::string line;
    // A missing, empty or foreign file counts as having no entries. Comparing only the start of
    // the line lets the header's '\r' pass, which binary reading keeps.
    if (!std::getline(in, line) || line.rfind(FileHeader, 0) != 0)
        return entries;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const char* text = line.c_str();
        char* end = nullptr;
        Calibration factors;
        // The line "1.002000 0.998000 PDF file" yields x 1.002, y 0.998 and everything after the
        // second space as the name, so names may contain spaces. strtod leaves `end` at `text`
        // when it finds no number.
        factors.x = std::strtod(text, &end);
        if (end == text || *end != ' ')
            continue;
        text = end + 1;
        factors.y = std::strtod(text, &end);
        if (end == text || *end != ' ' || !CalibrationProblem(factors).empty())
            continue;
        entries.emplace_back(end + 1, factors);
    }
    return entries;
}

}  // namespace

// All PDF output shares one entry, whatever printer name the setup carries.
std::string CalibrationKey(const PrinterSetup& setup) { return setup.pdf ? "PDF file" : setup.printerName; }

Calibration StoredCalibration(const PrinterSetup& setup)
{
    const std::string key = CalibrationKey(setup);
    for (const auto& [name, factors] : ReadEntries())
        if (name == key)
            return factors;
    return {};
}

std::string CalibrationProblem(Calibration factors)
{
    // NaN fails these comparisons, so it is refused as well; the bounds themselves are allowed.
    auto good = [](double f) { return f >= LeastCalibration && f <= GreatestCalibration; };
    if (good(factors.x) && good(factors.y))
        return {};
    if (!std::isfinite(factors.x) || !std::isfinite(factors.y))
        return "The correction factors must be numbers from 0.9 to 1.1.";
    return FormatText("The correction factors %.3f across and %.3f down are refused: each must lie "
                      "between 0.9 and 1.1.",
                      factors.x, factors.y);
}

bool StoreCalibration(const PrinterSetup& setup, Calibration factors)
{
    if (const std::string problem = CalibrationProblem(factors); !problem.empty()) {
        MessageBox(Platform.MainWindow,
                   problem + "  Please measure the rulers again; the stored calibration is unchanged.",
                   "Quillmark", MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    const std::string key = CalibrationKey(setup);
    std::string text = std::string(FileHeader) + "\r\n";
    // The old line for this printer is dropped and the new one goes last. Lines that ReadEntries
    // leaves out do not survive the rewrite.
    for (const auto& [name, kept] : ReadEntries())
        if (name != key)
            text += FormatText("%f %f ", kept.x, kept.y) + name + "\r\n";
    text += FormatText("%f %f ", factors.x, factors.y) + key + "\r\n";
    if (!WriteFileReplacing(CalibrationFile, text)) {
        MessageBox(Platform.MainWindow,
                   std::string("The calibration could not be saved in ") + CalibrationFile +
                       ".  The stored calibration is unchanged.",
                   "File Error", MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    return true;
}

Calibration CalibrationFromRulers(const CalibrationRulers& printed, double measuredAcross,
                                  double measuredDown)
{
    // A ruler drawn as 8 and measured as 7.96 gives 0.995, provided both lengths are in the same
    // unit. A drawn length of 0 gives infinity or NaN, which StoreCalibration refuses.
    return {measuredAcross / printed.across, measuredDown / printed.down};
}

namespace {

// Units of 0.01 inch in one ruler unit, and ticks to a unit.
struct RulerScale {
    double unit;
    int ticks;
    const char* name;
};

RulerScale ScaleOf(bool metric) { return metric ? RulerScale{100 / 2.54, 10, "cm"} : RulerScale{100, 16, "in"}; }

// The longest whole number of units up to `wanted` that fits in `room`.
double RulerLength(double wanted, int room, const RulerScale& scale)
{
    // A room of 630 units holds 6.3 inches, so a wanted 8 becomes 6. With whole units the last
    // tick carries a number to measure to.
    return std::min(wanted, std::floor(room / scale.unit));
}

int TickLength(int tick, int ticks)
{
    // The tests run from the longest tick down, as a whole-unit tick would pass later ones too. In
    // sixteenths, tick 8 gets 30, tick 4 gets 20, tick 2 gets 15 and tick 1 gets 10; in
    // centimetres tick 5 gets 30.
    if (tick % ticks == 0) return 45;
    if (tick * 2 % ticks == 0) return 30;
    if (ticks == 16 && tick * 4 % ticks == 0) return 20;
    return ticks == 16 && tick % 2 ? 10 : 15;
}

// A ruler of `length` units from (x, y), across or down, ticks to the side.
void DrawRuler(DeviceContext& dc, int x, int y, double length, bool across, const RulerScale& scale)
{
    auto point = [&](double along, int aside, int& px, int& py) {
        const int a = static_cast<int>(std::lround(along));
        px = across ? x + a : x + aside;
        // y grows up the page, so the down ruler subtracts its distance.
        py = across ? y + aside : y - a;
    };
    int x1, y1, x2, y2;
    dc.SelectPen(Pen{PenStyle::Solid, 1, Rgb{}});
    point(0, 0, x1, y1);
    point(length * scale.unit, 0, x2, y2);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectFont(vwCreateFont("Arial", 8, 0));
    const int ticks = static_cast<int>(std::lround(length * scale.ticks));
    for (int t = 0; t <= ticks; ++t) {
        // Each tick is worked out from the start and rounded once, so errors do not add up: a
        // millimetre is 3.937 units, and steps of 4 would put the 1 cm tick at 40 instead of 39.
        const double along = t * scale.unit / scale.ticks;
        const int size = TickLength(t, scale.ticks);
        point(along, 0, x1, y1);
        point(along, across ? -size : size, x2, y2);
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
        if (t % scale.ticks == 0) {
            point(along, across ? -size - 5 : size + 5, x2, y2);
            dc.TextOut(x2, y2, std::to_string(t / scale.ticks));
        }
    }
    dc.SelectSystemFont();
}

// The across ruler 1.5 inches below the top of the page, the down ruler from
// 2.2 inches below the top to the bottom, each with a little room at its ends.
constexpr int AcrossRulerDrop = 150, DownRulerDrop = 220, RulerEndRoom = 10;

// The rulers a page of w x h units (0.01 inch) has room for.
CalibrationRulers RulersOnPage(int w, int h, bool metric)
{
    const RulerScale scale = ScaleOf(metric);
    const double wanted = metric ? 20 : 8;
    return {metric, RulerLength(wanted, w - 2 * RulerEndRoom, scale),
            RulerLength(wanted, h - DownRulerDrop - RulerEndRoom, scale)};
}

}  // namespace

CalibrationRulers CalibrationPageRulers(const PrinterSetup& setup)
{
    const bool metric = Measurements.MetricUnits != 0;
    const std::unique_ptr<PrinterDevice> device = Printing.Backend ? Printing.Backend->Open(setup) : nullptr;
    if (!device)
        return RulersOnPage(INT_MAX / 2, INT_MAX / 2, metric);
    auto units = [](double mm) {
        // 215.9 mm become 850 units. The clamp keeps the result within an int, as 1e7 mm are about
        // 39 million units.
        return static_cast<int>(std::lround(std::clamp(mm, 0.0, 1e7) * 1000.0 / 254.0));
    };
    return RulersOnPage(units(device->PrintableWidthMm()), units(device->PrintableHeightMm()), metric);
}

int PrintCalibrationPage(WindowHandle asking, const PrinterSetup& setup, CalibrationRulers& printed)
{
    PrintJob job(asking);
    // A default Calibration is passed instead of the stored one, so that earlier factors do not
    // enter the lengths to be measured.
    if (!job.Open(&setup, Calibration{}))
        return 0;
    job.ShowProgress();
    if (!job.Start("Calibration"))
        return 0;
    const bool metric = Measurements.MetricUnits != 0;
    const RulerScale scale = ScaleOf(metric);
    const int w = Printing.PageWidth, h = Printing.PageHeight;
    const CalibrationRulers rulers = RulersOnPage(w, h, metric);
    job.Progress("Printing the calibration page");
    job.Page([&] {
        DeviceContext& dc = job.Device().Context();
        dc.SelectFont(vwCreateFont("Arial", 10, 0));
        const char* unit = scale.name;
        const std::vector<std::string> lines = {
            "Quillmark print calibration  -  " + CalibrationKey(setup),
            FormatText("Measure the ruler across (%g %s) and the ruler down (%g %s) from 0 to their last",
                       rulers.across, unit, rulers.down, unit),
            "number, and type the two lengths in the calibration window of Print Setup.",
        };
        for (std::size_t i = 0; i < lines.size(); ++i)
            dc.TextOut(10, h - 10 - 25 * static_cast<int>(i), lines[i]);
        dc.SelectSystemFont();
        // Centres the ruler: 8 inches on a page 850 units wide start at 25.
        const int acrossLeft = static_cast<int>((w - rulers.across * scale.unit) / 2);
        DrawRuler(dc, acrossLeft, h - AcrossRulerDrop, rulers.across, true, scale);
        DrawRuler(dc, w / 4, h - DownRulerDrop, rulers.down, false, scale);
    });
    if (!job.Finish())
        return 0;
    // Set only once the job has finished, so after a failure the caller's lengths are as they
    // were.
    printed = rulers;
    return 1;
}
