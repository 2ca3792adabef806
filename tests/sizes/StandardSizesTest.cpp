// Every standard size must draft every piece without a message: each routine
// of the registry, with each style code it takes, in the preview, on the
// printer and in capture, with the default seam allowance. (With none, the
// backs report their missing armhole allowance by design.)

#include "sizes/RoutineCases.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementFiles.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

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

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one routine did with one case in one mode: bounds pass, then drawing
// pass.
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

DraftRun DraftOnce(const RoutineCase& c, const DraftMode& mode)
{
    DraftRun run;
    if (run.failure = PrepareCase(c); !run.failure.empty())
        return run;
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
    std::vector<std::string> unlisted;
    for (const RoutineCase& c : EveryRoutineCase(unlisted)) {
        for (const DraftMode& mode : Modes)
            EXPECT_EQ(Problems(DraftOnce(c, mode), mode), "")
                << GetParam() << ": " << c.label << " (" << mode.name << ")";
        ASSERT_EQ(std::memcmp(&Record(), &loaded, sizeof loaded), 0)
            << c.label << " wrote into the record";
    }
    for (const std::string& name : unlisted)
        ADD_FAILURE() << name << " takes a style code: list its codes in StyleCodes";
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
    std::vector<std::string> unlisted;
    const std::vector<RoutineCase> cases = OneCasePerStyleCode(unlisted);
    const DraftMode& printer = Modes[1];
    std::vector<std::string> faults;
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        for (float value : values)
            for (const RoutineCase& c : cases) {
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

// The batch benchmark and the build comparison draft the pieces of
// data/pieces.txt: a routine missing there would go unmeasured and unchecked.
TEST(PiecesList, NamesEveryRoutineAndOnlyRoutines)
{
    std::istringstream lines(ReadAll(QUILLMARK_SOURCE_DIR "/data/pieces.txt"));
    std::set<std::string> listed;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string name = line.substr(0, line.find(' '));
        EXPECT_NE(FindDraftingRoutine(name), nullptr) << name << " is no routine";
        listed.insert(name);
    }
    for (const DraftingRoutine& routine : DraftingRoutines())
        EXPECT_EQ(listed.count(routine.name), 1u) << routine.name << " is missing from data/pieces.txt";
}
