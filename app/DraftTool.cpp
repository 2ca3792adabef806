// quillmark-draft: drafts one piece from a measurement file without a window,
// through the same two passes (bounds, then drawing) as the preview and the
// printer.

#include "app/DraftToolOutput.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "editor/DxfExport.h"
#include "canvas/DraftHelpers.h"
#include "measure/MeasurementFile.h"
#include "platform/qt/QtPrinter.h"
#include "platform/Files.h"
#include "platform/TextSink.h"
#include "views/PrintCalibration.h"

#include <QGuiApplication>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// ExitNotDrawn is for a routine that returned 0 or a faulty pass. ExitUsage covers the command
// line and also files that cannot be read or written, since Fail returns it for both.
constexpr int ExitDrawn = 0, ExitNotDrawn = 1, ExitUsage = 2;
// The largest picture, in device units either way; no garment piece comes
// near it at a sensible scale.
constexpr double MaxPieceUnits = 1'000'000;

const char* const Usage =
    "usage: quillmark-draft --measurements FILE --routine NAME [--args A,B,...]\n"
    "                       [--set NAME=VALUE]... [--seam-allowance INCHES] [--scale N]\n"
    "                       [--preview] --out FILE.svg|.png|.dat|.pts|.dxf\n"
    "                       (or --out FILE.pdf [--paper letter|a4|a0|roll36]\n"
    "                        [--page-map] [--skip-blank] [--calibrate X,Y])\n"
    "       quillmark-draft --list\n";

// argsGiven tells an empty --args from none at all: the empty one is parsed and refused, while
// without the option the routine's defaults are used.
struct Options {
    std::string measurements, routine, out, args;
    std::vector<std::string> sets;
    bool argsGiven = false, preview = false, list = false, pageMap = false, skipBlank = false;
    // Given or not: an empty value is a bad one.
    std::optional<std::string> seamAllowance, scale, paper, calibrate;
};

// Only prints and hands back the exit status; the caller must return it from main for the program
// to end.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "quillmark-draft: %s\n", message.c_str());
    return ExitUsage;
}

// The whole text must be used up, so "1.5x" is refused, and isfinite turns away the "inf" and
// "nan" that from_chars accepts. The decimal point is a dot whatever the locale, and a leading
// space or plus sign is an error. After a false, value may already have been overwritten.
bool ParseDouble(std::string_view text, double& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

// "50.5" fails because parsing stops at the dot; a number too large for an int fails through ec.
bool ParseInt(std::string_view text, int& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Goes through the words once from left to right. A repeated option keeps its last value, except
// --set, whose values pile up in order. The values themselves are checked later, in main and
// ParseArguments.
bool ParseCommandLine(int argc, char** argv, Options& o, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Generic so that it can fill both the plain strings and the optional ones. It takes the
        // next word whatever it looks like, even one starting with dashes, and moves i past it so
        // that the loop does not read it as an option.
        auto value = [&](auto& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--list") o.list = true;
        else if (arg == "--preview") o.preview = true;
        else if (arg == "--page-map") o.pageMap = true;
        else if (arg == "--skip-blank") o.skipBlank = true;
        else if (arg == "--calibrate") { if (!value(o.calibrate)) return false; }
        else if (arg == "--measurements") { if (!value(o.measurements)) return false; }
        else if (arg == "--routine") { if (!value(o.routine)) return false; }
        else if (arg == "--out") { if (!value(o.out)) return false; }
        else if (arg == "--args") { if (!value(o.args)) return false; o.argsGiven = true; }
        else if (arg == "--seam-allowance") { if (!value(o.seamAllowance)) return false; }
        else if (arg == "--scale") { if (!value(o.scale)) return false; }
        else if (arg == "--paper") { if (!value(o.paper)) return false; }
        else if (arg == "--set") {
            std::string s;
            if (!value(s)) return false;
            o.sets.push_back(s);
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Listing needs no files, so the required options are not asked for; an unknown option has
    // already been refused by now.
    if (o.list)
        return true;
    // An option given with an empty value counts as missing here.
    if (o.measurements.empty() || o.routine.empty() || o.out.empty()) {
        error = "--measurements, --routine and --out are required";
        return false;
    }
    return true;
}

void ListRoutines()
{
    for (const DraftingRoutine& routine : DraftingRoutines()) {
        std::printf("%s", routine.name);
        // The first argument brings " --args " with it and the later ones a comma, so a routine
        // without arguments prints its name alone.
        for (std::size_t i = 0; i < routine.arguments.size(); ++i)
            std::printf("%s%s=%g", i ? "," : " --args ", routine.arguments[i], routine.defaults[i]);
        std::printf("\n");
    }
    std::printf("variables for --set:");
    for (const std::string& name : DraftingVariableNames())
        std::printf(" %s", name.c_str());
    std::printf("\n");
}

bool ParseArguments(const DraftingRoutine& routine, const Options& o, std::vector<double>& args,
                    std::string& error)
{
    // Starts as a copy of the defaults and is then overwritten by index, so a routine's defaults
    // must be as many as its arguments.
    args = routine.defaults;
    if (!o.argsGiven)
        return true;
    std::vector<std::string> parts;
    std::string part;
    // The added comma closes the last part. "1,,2" gives three parts, and the empty one in the
    // middle is refused below as not a number.
    for (char c : o.args + ",") {
        if (c == ',') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (parts.size() != routine.arguments.size()) {
        error = std::string(routine.name) + " takes " + std::to_string(routine.arguments.size()) +
                " argument(s), not " + std::to_string(parts.size());
        return false;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!ParseDouble(parts[i], args[i])) {
            error = "argument " + std::string(routine.arguments[i]) + " is not a number: " + parts[i];
            return false;
        }
        // For such routines 2.0 passes, while 2.5 and 1001 are refused.
        if (routine.wholeArguments && (args[i] != std::trunc(args[i]) || std::fabs(args[i]) > 1000)) {
            error = "argument " + std::string(routine.arguments[i]) +
                    " must be a whole number from -1000 to 1000: " + parts[i];
            return false;
        }
    }
    return true;
}

// Meant to be called after a drawing pass run with CaptureMode set. The text is put together in
// full before the file is written.
bool WritePoints(const std::string& path, std::string& error)
{
    std::string text;
    char line[96];
    for (const PointNode& node : Captured.PointList) {
        std::snprintf(line, sizeof line, "%f %f\n", node.x, node.y);
        text += line;
    }
    std::string why;
    if (!WriteFileReplacing(path, text, &why)) {
        error = "cannot write " + path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace

// Checks the options first, so that most mistakes end the program before the measurement file is
// read. The routine then runs once to find the bounds and again to draw, with the settings passed
// through the global Draft. The .dat, .pts and .dxf outputs are completed at the very end, after
// the drawing has succeeded; pictures and PDFs are written within their own calls.
int main(int argc, char** argv)
{
    Options o;
    std::string error;
    if (!ParseCommandLine(argc, argv, o, error)) {
        std::fputs(Usage, stderr);
        return Fail(error);
    }
    if (o.list) {
        ListRoutines();
        return ExitDrawn;
    }

    const DraftingRoutine* routine = FindDraftingRoutine(o.routine);
    if (!routine)
        return Fail("unknown routine " + o.routine + " (see --list)");
    std::vector<double> args;
    if (!ParseArguments(*routine, o, args, error))
        return Fail(error);
    OutputKind kind;
    // Settled before the paper, page and calibration options, which are allowed or refused
    // according to the kind.
    if (!OutputKindOf(o.out, kind))
        return Fail("the output must end in .svg, .png, .dat, .pts, .dxf or .pdf: " + o.out);
    std::string paper;
    PrintOptions print;
    print.pageMap = o.pageMap;
    print.skipBlank = o.skipBlank;
    if (o.paper) {
        paper = PaperName(*o.paper);
        if (paper == "A0")
            print.copyShop = CopyShopPaper::A0;
        else if (*o.paper == "roll36")
            print.copyShop = CopyShopPaper::Roll36;
        // Comes after the copy-shop choice, because a0 and roll36 pass by copyShop while letter
        // and a4 pass by the name that PaperName returned.
        if (kind != OutputKind::Pdf ||
            (paper != "Letter" && paper != "A4" && print.copyShop == CopyShopPaper::None))
            return Fail("--paper must be letter, a4, a0 or roll36, and goes with a .pdf output");
    }
    if ((o.pageMap || o.skipBlank || o.calibrate) && kind != OutputKind::Pdf)
        return Fail("--page-map, --skip-blank and --calibrate go with a .pdf output");
    if (o.calibrate) {
        const std::string& given = *o.calibrate;
        const auto comma = given.find(',');
        Calibration factors{0, 0};
        // Split at the first comma. "0.983,1.012,5" is refused because the second part, "1.012,5",
        // is not one whole number.
        if (comma == std::string::npos || !ParseDouble(given.substr(0, comma), factors.x) ||
            !ParseDouble(given.substr(comma + 1), factors.y))
            return Fail("--calibrate takes two factors, across and down: --calibrate 0.983,1.012");
        if (const std::string problem = CalibrationProblem(factors); !problem.empty())
            return Fail(problem);
        print.calibration = factors;
    }
    if (kind == OutputKind::Pdf && o.preview)
        return Fail("a .pdf is printed pages; --preview does not go with it");
    for (const std::string& s : o.sets) {
        // Split at the first equals sign, so a value may itself contain one.
        const auto eq = s.find('=');
        if (eq == std::string::npos || !SetDraftingVariable(s.substr(0, eq), s.substr(eq + 1)))
            return Fail("cannot set " + s + " (variables: see --list)");
    }
    if (o.seamAllowance) {
        // Thousandths of an inch are the finest allowance the program keeps.
        double inches;
        // Zero is let through by itself; 0.0005 is refused, as it would be stored as zero.
        if (!ParseDouble(*o.seamAllowance, inches) ||
            !(inches == 0 || (inches >= 0.001 && inches <= 10)))
            return Fail("--seam-allowance must be 0 or a number of inches from 0.001 to 10");
        Draft.SeamAllowance = static_cast<float>(inches);
    }
    // The range of the scale is the canvas's to check, at the start of the
    // bounds pass, whichever way it was given.
    int scale = o.preview ? Style.ViewZoom : 100;
    // Replaces either starting value, the preview zoom or 100 units to the inch.
    if (o.scale && !ParseInt(*o.scale, scale))
        return Fail("--scale must be a whole number from 1 to 1000");

    // Must come before the read, which fills the record that Reset has put in its starting state.
    Measurements.Reset();
    switch (ReadMeasurementFile(o.measurements.c_str(), Measurements.Record)) {
    case MeasurementReadResult::Ok: break;
    case MeasurementReadResult::CannotOpen:
        return Fail("The file could not be opened.  (" + o.measurements + ")");
    case MeasurementReadResult::NotMeasurementFile:
        return Fail("This is not a Quillmark Adult measurements file.  (" + o.measurements + ")");
    }
    // Without a slash rfind gives npos, and npos + 1 wraps round to 0, so the whole text is the
    // title.
    const std::string title = o.measurements.substr(o.measurements.rfind('/') + 1);
    SetRecordName(title.c_str());

    InitDraftingGeometry();
    StderrSink status;
    // Points at a local of main, which lives through both passes.
    Draft.StatusLine = &status;
    // Stands in as the device wherever no picture is wanted: in the bounds pass and for the .dat,
    // .pts and .dxf outputs.
    NullDC nothing;
    const int printer = o.preview ? 0 : 1;
    // The printer counts hundredths of an inch whatever the scale.
    const int unitsPerPhysicalInch = printer ? 100 : scale;

    if (!StartBoundsPass(&nothing, scale, printer))
        return ExitUsage;
    // This run only finds the extent of the piece. The drawing run must get the same args and
    // scale, or the box measured here would not fit it.
    if (!routine->run(args, scale))
        return ExitNotDrawn;
    if (ReportFaultyPass())
        return ExitNotDrawn;
    // The difference is taken in double and held against the limit before it is narrowed to int
    // below, so an oversized box is refused instead of overflowing. The message turns units back
    // into inches: 1,200,000 units at scale 100 are reported as 12000 inches.
    const double boxWidth = static_cast<double>(Draft.BoundsMaxX) - Draft.BoundsMinX;
    const double boxHeight = static_cast<double>(Draft.BoundsMaxY) - Draft.BoundsMinY;
    // Too large for its output, like a PDF of more pages than are printed:
    // a bad command line.
    if (boxWidth > MaxPieceUnits || boxHeight > MaxPieceUnits)
        return Fail("the piece is too large to draw: " +
                    std::to_string(std::lround(boxWidth / scale)) + " by " +
                    std::to_string(std::lround(boxHeight / scale)) + " inches; use a smaller --scale");
    const int width = static_cast<int>(boxWidth);
    const int height = static_cast<int>(boxHeight);
    Draft.ViewOffsetX = Draft.ViewOffsetY = 0;
    Draft.PageOffsetX = 0;
    Draft.PageOffsetY = height;  // one page as tall as the piece

    int drawn = 0;
    // Declared outside the branch because the stream must stay open through the drawing pass until
    // Commit near the end.
    ReplacingFile dat;
    // A DXF drawing is converted from the same segment data, recorded aside.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> dxfData(nullptr, std::fclose);
    // These kinds record data instead of painting, so they need no QGuiApplication.
    if (kind == OutputKind::Dat || kind == OutputKind::Pts || kind == OutputKind::Dxf) {
        if (kind == OutputKind::Dat) {
            if (!dat.Open(o.out))
                return Fail("cannot write " + o.out + ": " + dat.Error());
            Draft.DxfFile = dat.Stream();
            Draft.DxfRecording = 1;
        } else if (kind == OutputKind::Dxf) {
            // The unique_ptr closes this temporary stream whichever way main returns.
            dxfData.reset(std::tmpfile());
            if (!dxfData)
                return Fail("cannot record the DXF data for " + o.out);
            Draft.DxfFile = dxfData.get();
            Draft.DxfRecording = 1;
        } else {
            Draft.CaptureMode = 1;
        }
        // The device and the recording switches are in place before the pass starts.
        Draft.CanvasDC = &nothing;
        StartDrawingPass();
        drawn = routine->run(args, scale);
    } else {
        // Lets the tool run without a display. It must be set before the QGuiApplication is made,
        // which picks its platform then; a platform the user has chosen is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        if (kind == OutputKind::Pdf) {
            // PrintTiled has told the user why it printed nothing; an output
            // that cannot be written counts as a bad command line, as below.
            const bool printed =
                PrintPdf(o.out, paper, print, [&] { drawn = routine->run(args, scale); });
            // drawn is still 0 when printing ended before the routine was called, as well as when
            // the routine itself returned 0. Only after a drawing does the result of PrintPdf
            // choose the exit status.
            if (!drawn)
                return ExitNotDrawn;
            return printed ? ExitDrawn : ExitUsage;
        }
        const bool ok = WritePicture(kind, o.out, width, height, unitsPerPhysicalInch, printer == 1,
                                     [&](DeviceContext& dc) {
                                         Draft.CanvasDC = &dc;
                                         StartDrawingPass();
                                         drawn = routine->run(args, scale);
                                         // A faulty pass counts as unwanted, so WritePicture
                                         // returns before it writes the file.
                                         return drawn && !Draft.PassFaulty;
                                     },
                                     error);
        // False with no error text means the drawing itself failed; that case goes on to the check
        // below.
        if (!ok && !error.empty())
            return Fail(error);
    }
    // Asked a second time because the drawing pass can fail after a good bounds pass. The report
    // comes first in the condition so that it is not skipped when drawn is 0.
    if (ReportFaultyPass() || !drawn)
        return ExitNotDrawn;
    // From here on the drawing is known to be good, so these outputs are completed only for a
    // finished piece.
    if (kind == OutputKind::Dat && !dat.Commit())
        return Fail("cannot write " + o.out + ": " + dat.Error());
    if (kind == OutputKind::Dxf && !ConvertDxfData(dxfData.get(), o.out))
        return Fail("cannot write " + o.out);
    if (kind == OutputKind::Pts && !WritePoints(o.out, error))
        return Fail(error);
    return ExitDrawn;
}
