// Every standard size must draft every piece without a message: each routine
// of the registry, with each style code it takes, in the preview, on the
// printer and in capture, with the default seam allowance. (With none, the
// backs report their missing armhole allowance by design.)

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Bodices.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "canvas/DraftHelpers.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementFiles.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The style codes (and the view settings that go with some of them) of each
// routine that takes a code. Each case is "NAME=VALUE" items: NAME is an
// argument of the routine or a drafting variable; arguments not named keep
// their defaults.
using Case = std::vector<std::string>;
using Cases = std::vector<Case>;

struct RoutineCases {
    const char* routine;
    Cases cases;
};

Cases Codes(std::initializer_list<int> codes)
{
    Cases cases;
    for (int code : codes)
        cases.push_back({"code=" + std::to_string(code)});
    return cases;
}

Cases operator+(Cases a, const Cases& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The pants styles with the choices the pants view offers for each: waist
// shaping 0 darts or 3 none (pleats and gathers go to other routines),
// waistbands, closures for a plain or no waistband (elastic ones take 3),
// pocket, cuff and vent flags.
struct PantsChoices {
    int style;
    std::vector<int> shaping, waistband, closure, pocket, cuff, vent;
};

const PantsChoices PantsStyles[] = {
    {0, {0, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {0, 1}, {0}},        // basic
    {1, {0, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {0}, {0}},           // straight leg
    {2, {0}, {4}, {0, 1}, {0}, {0}, {0}},                             // hiphugger
    {4, {3}, {3}, {3}, {0, 1}, {0}, {0}},                             // fleece
    {5, {0, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {0, 1}, {0, 1}},     // woven shorts
    {6, {3}, {3}, {3}, {0, 1}, {0}, {0, 1}},                          // knit shorts
    {8, {3}, {1, 2, 3}, {3}, {0}, {0}, {0}},                          // stretch
    {9, {0}, {0}, {0, 1}, {0, 1}, {0}, {0}},                          // capri
    {10, {3}, {0}, {2}, {1}, {0}, {0}},                               // jeans
};

// The combinations the view can send: an elastic waistband has no closure,
// no shaping comes only with the all-elastic waistband (or a style that has
// none), cuff and vent exclude each other, pocket pieces need a pocket.
Cases PantsCases(bool front)
{
    Cases cases;
    auto item = [](const char* name, int value) { return std::string(name) + "=" + std::to_string(value); };
    for (const PantsChoices& p : PantsStyles)
        for (int waistband : p.waistband) {
            const bool elastic = waistband >= 1 && waistband <= 3;
            for (int closure : elastic ? std::vector<int>{3} : p.closure)
                // The back takes no waist shaping.
                for (int shaping : front ? p.shaping : std::vector<int>{p.shaping[0]}) {
                    if (shaping == 3 && p.shaping.size() > 1 && waistband != 3)
                        continue;
                    for (int pocket : p.pocket)
                        for (int cuff : p.cuff)
                            for (int vent : p.vent) {
                                if (cuff && vent)
                                    continue;
                                Case c = {item("style", p.style), item("waistband", waistband),
                                          item("closure", closure), item("pocket", pocket),
                                          item("cuff", cuff), item("PantsVent", vent)};
                                if (!front) {
                                    cases.push_back(c);
                                    continue;
                                }
                                c.push_back(item("waistShaping", shaping));
                                for (int pieces = 0; pieces <= pocket; ++pieces) {
                                    cases.push_back(c);
                                    cases.back().push_back(item("pocketPieces", pieces));
                                }
                            }
                }
        }
    return cases;
}

const RoutineCases StyleCodes[] = {
    {"DraftGarmentSleeve",
     Codes({602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614, 615, 616, 617, 618,
            619, 623, 624, 625, 626, 630, 34}) +
         Cases{
             {"code=608", "CurrentStyleIndex=10"},  // the second tunic group
             {"code=609", "CurrentStyleIndex=10"},
             {"code=25", "StyleOptionIndex=6"},
             {"code=25", "StyleOptionIndex=7"},
             {"code=36", "StyleOptionIndex=4"},
             {"code=36", "StyleOptionIndex=5"},
             {"code=630", "StyleOptionIndex=7", "CurrentStyleIndex=1"},  // banded hem
             {"code=630", "TShirtSize=600"},
             {"code=630", "TShirtSize=604"},
         }},
    {"DraftFrontBodice", Codes({1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
    {"DraftBackBodice", Codes({101, 102, 106, 107, 108, 109, 110})},
    {"DraftFrontNecklineVariant", Codes({3, 4, 5})},
    {"DraftBackNecklineVariant", Codes({103, 104, 105})},
    {"DraftSkirtFront", Codes({401, 402, 403})},
    {"DraftSkirtBack", Codes({411, 412, 413})},
    {"DraftPantsFront", PantsCases(true)},
    {"DraftPantsBack", PantsCases(false)},
};

const RoutineCases* CasesOf(const char* routine)
{
    for (const RoutineCases& r : StyleCodes)
        if (std::string(r.routine) == routine)
            return &r;
    return nullptr;
}

bool IsStyleCode(std::string argument)
{
    std::transform(argument.begin(), argument.end(), argument.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return argument.find("code") != std::string::npos || argument == "style";
}

bool TakesAStyleCode(const DraftingRoutine& routine)
{
    return std::any_of(routine.arguments.begin(), routine.arguments.end(), IsStyleCode);
}

// One drafting request: a routine, its arguments, and the drafting variables
// set for it.
struct PieceCase {
    const DraftingRoutine* routine;
    std::vector<double> arguments;
    std::vector<std::string> settings;
    std::string label;
};

// Every routine of the registry with each style code and option set it takes.
std::vector<PieceCase> EveryPieceCase()
{
    std::vector<PieceCase> all;
    for (const DraftingRoutine& routine : DraftingRoutines()) {
        const RoutineCases* listed = CasesOf(routine.name);
        if (TakesAStyleCode(routine) && !listed) {
            ADD_FAILURE() << routine.name << " takes a style code: list its codes in StyleCodes";
            continue;
        }
        for (const Case& items : listed ? listed->cases : Cases{{}}) {
            PieceCase c{&routine, routine.defaults, {}, routine.name};
            for (const std::string& item : items) {
                c.label += " " + item;
                const std::string name = item.substr(0, item.find('='));
                const auto at = std::find(routine.arguments.begin(), routine.arguments.end(), name);
                if (at == routine.arguments.end())
                    c.settings.push_back(item);
                else
                    c.arguments[static_cast<std::size_t>(at - routine.arguments.begin())] =
                        std::stod(item.substr(item.find('=') + 1));
            }
            all.push_back(c);
        }
    }
    return all;
}

// One case for each routine, style code and set of drafting variables: the
// option arguments keep their first values.
std::vector<PieceCase> EveryStyleCode()
{
    std::vector<PieceCase> cases;
    std::set<std::string> seen;
    for (const PieceCase& c : EveryPieceCase()) {
        std::string key = c.routine->name;
        for (std::size_t i = 0; i < c.arguments.size(); ++i)
            if (IsStyleCode(c.routine->arguments[i]))
                key += " " + std::to_string(c.arguments[i]);
        for (const std::string& setting : c.settings)
            key += " " + setting;
        if (seen.insert(key).second)
            cases.push_back(c);
    }
    return cases;
}

struct DraftMode {
    const char* name;
    int unitsPerInch;
    int printer;
    int capture;
};

const DraftMode Modes[] = {
    {"preview", 15, 0, 0},
    {"printer", 100, 1, 0},
    {"capture", 15, 0, 1},
};

std::string SizesDirectory() { return QUILLMARK_SOURCE_DIR "/data/sizes"; }

std::vector<std::string> StandardSizes()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SizesDirectory()))
        if (entry.path().extension() == ".std")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one routine did with one set of arguments in one mode: bounds pass,
// then drawing pass.
struct DraftRun {
    int measured = -1, drawn = -1;
    float width = 0, height = 0;
    int captured = 0;
    bool faulty = false;  // the canvas met a coordinate with no device value
    int statusWrites = 0;
    std::string status;
    std::vector<MessageRequest> shown;
    int beeps = 0;
    std::string failure;  // a setting refused or an exception
};

DraftRun DraftOnce(const PieceCase& c, const DraftMode& mode)
{
    DraftRun run;
    ::Draft.Reset();
    Captured.Reset();
    Style.Reset();
    Bodice.Reset();
    InitDraftingGeometry();
    for (const std::string& s : c.settings) {
        const auto eq = s.find('=');
        if (!SetDraftingVariable(s.substr(0, eq), s.substr(eq + 1))) {
            run.failure = "cannot set " + s;
            return run;
        }
    }
    ScriptedDialogs dialogs;
    StringSink status;
    ::Draft.StatusLine = &status;
    ::Draft.CaptureMode = mode.capture;
    NullDC dc;
    try {
        StartBoundsPass(&dc, mode.unitsPerInch, mode.printer);
        run.measured = c.routine->run(c.arguments, mode.unitsPerInch);
        run.width = ::Draft.BoundsMaxX - ::Draft.BoundsMinX;
        run.height = ::Draft.BoundsMaxY - ::Draft.BoundsMinY;
        StartDrawingPass();
        run.drawn = c.routine->run(c.arguments, mode.unitsPerInch);
        run.captured = Captured.PointCount;
        run.faulty = ReportFaultyPass();
    } catch (const std::exception& e) {
        run.failure = e.what();
    }
    run.statusWrites = status.writes;
    run.status = status.text;
    run.shown = dialogs.shown;
    run.beeps = dialogs.beeps;
    return run;
}

// What went wrong in a run of a standard size, empty when nothing did.
std::string Problems(const DraftRun& run, const DraftMode& mode)
{
    std::string problem;
    if (!run.failure.empty())
        return " " + run.failure + ";";
    if (!run.measured || !run.drawn)
        problem += " returned 0;";
    if (!(run.width > 0 && run.height > 0))
        problem += " measured an empty piece;";
    if (mode.capture && run.captured == 0)
        problem += " captured no point;";
    if (run.faulty)
        problem += " faulty pass;";
    if (run.statusWrites)
        problem += " status line \"" + run.status + "\";";
    for (const MessageRequest& m : run.shown)
        problem += " message box \"" + m.title + ": " + m.text + "\";";
    if (run.beeps)
        problem += " beeped;";
    return problem;
}

class StandardSize : public testing::TestWithParam<std::string> {
protected:
    std::string Path() const { return SizesDirectory() + "/" + GetParam() + ".std"; }

    void SetUp() override
    {
        SetRecordFile(Path().c_str());
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1) << Path();
    }
};

}  // namespace

TEST_P(StandardSize, IsWrittenExactlyAsTheProgramWritesItAndIsComplete)
{
    EXPECT_EQ(ReadAll(Path()), FormatMeasurementFile(Record()));
    EXPECT_STREQ(Record().RecordName, (GetParam() + ".std").c_str());
    StringSink status;
    ::Draft.StatusLine = &status;
    EXPECT_EQ(FrontMeasurementsComplete(), 1) << status.text;
    EXPECT_EQ(BackMeasurementsComplete(), 1) << status.text;
    EXPECT_EQ(SleeveMeasurementsComplete(), 1) << status.text;
    EXPECT_EQ(PantsMeasurementsComplete(), 1);
    EXPECT_EQ(SkirtMeasurementsComplete(), 1);
    const float shorts = Record().ShortsLength;
    EXPECT_EQ(shorts, 16.0f);
}

TEST_P(StandardSize, DraftsEveryPieceWithoutAMessage)
{
    const MeasurementRecord loaded = Record();
    for (const PieceCase& c : EveryPieceCase()) {
        for (const DraftMode& mode : Modes)
            EXPECT_EQ(Problems(DraftOnce(c, mode), mode), "")
                << GetParam() << ": " << c.label << " (" << mode.name << ")";
        ASSERT_EQ(std::memcmp(&Record(), &loaded, sizeof loaded), 0)
            << c.label << " wrote into the record";
    }
}

// Each measurement in turn set to a value no person has: every routine with
// every style code ends, with 1 (drawn) or 0 (stopped), and a routine that
// stops or draws what no device can show tells the user. (A measurement left
// at 0 is one not taken, which the skirts leave to their caller to report.)
class ExtremeRecord : public StandardSize {};

TEST_P(ExtremeRecord, EveryRoutineAndCodeEndsAndSaysWhyItStopped)
{
    const float inf = std::numeric_limits<float>::infinity();
    // With +-1e15, a step of 0.01 inch no longer moves a coordinate.
    const float values[] = {0,      -5,     1e-30f, 1e30f, -1e30f, 1e21f, -1e21f,
                            1e15f, -1e15f, inf,    -inf,   std::numeric_limits<float>::quiet_NaN()};
    const MeasurementRecord loaded = Record();
    const std::vector<PieceCase> cases = EveryStyleCode();
    const DraftMode& printer = Modes[1];
    std::vector<std::string> faults;
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        for (float value : values)
            for (const PieceCase& c : cases) {
                Record() = loaded;
                SetSlot(Record(), slot, value);
                const DraftRun run = DraftOnce(c, printer);
                std::string fault = run.failure;
                if (run.measured != 0 && run.measured != 1)
                    fault += " bounds pass returned " + std::to_string(run.measured);
                if (run.drawn != 0 && run.drawn != 1)
                    fault += " drawing pass returned " + std::to_string(run.drawn);
                if ((!run.drawn || run.faulty) && value != 0 && !run.statusWrites &&
                    run.shown.empty())
                    fault += " stopped without a word";
                if (!fault.empty())
                    faults.push_back("slot " + std::to_string(slot) + " = " + std::to_string(value) +
                                     ": " + c.label + ":" + fault);
            }
    std::string listed;
    for (std::size_t i = 0; i < faults.size() && i < 20; ++i)
        listed += faults[i] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first:\n" << listed;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExtremeRecord, testing::Values("woman12", "man40"),
                         [](const testing::TestParamInfo<std::string>& size) { return size.param; });

TEST(StandardSizes, AreTheWomensAndMensSizesWithTheirNote)
{
    std::vector<std::string> expected;
    for (int size = 6; size <= 20; size += 2)
        expected.push_back("woman" + std::to_string(size));
    for (int chest = 36; chest <= 46; chest += 2)
        expected.push_back("man" + std::to_string(chest));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(StandardSizes(), expected);
    EXPECT_NE(ReadAll(SizesDirectory() + "/README.md").find("make-standard-sizes.py"),
              std::string::npos);
}

std::string SizeName(const testing::TestParamInfo<std::string>& size) { return size.param; }

INSTANTIATE_TEST_SUITE_P(Sizes, StandardSize, testing::ValuesIn(StandardSizes()), SizeName);
