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

class StandardSize : public testing::TestWithParam<std::string> {
protected:
    std::string Path() const { return SizesDirectory() + "/" + GetParam() + ".std"; }

    void SetUp() override
    {
        SetRecordFile(Path().c_str());
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1) << Path();
    }

    // One case in one mode: bounds pass, then drawing pass. Returns what went
    // wrong, empty when nothing did.
    std::string DraftOnce(const RoutineCase& c, const DraftMode& mode)
    {
        if (std::string unset = PrepareCase(c); !unset.empty())
            return unset;
        ScriptedDialogs dialogs;
        StringSink status;
        ::Draft.StatusLine = &status;
        ::Draft.CaptureMode = mode.capture;
        NullDC dc;
        std::string problem;
        try {
            StartBoundsPass(&dc, mode.unitsPerInch, mode.printer);
            const int measured = c.routine->run(c.arguments, mode.unitsPerInch);
            const float width = ::Draft.BoundsMaxX - ::Draft.BoundsMinX;
            const float height = ::Draft.BoundsMaxY - ::Draft.BoundsMinY;
            StartDrawingPass();
            const int drawn = c.routine->run(c.arguments, mode.unitsPerInch);
            if (!measured || !drawn)
                problem += " returned 0;";
            if (!(width > 0 && height > 0))
                problem += " measured an empty piece;";
            if (mode.capture && Captured.PointCount == 0)
                problem += " captured no point;";
            if (ReportFaultyPass())
                problem += " faulty pass;";
        } catch (const std::exception& e) {
            problem += std::string(" ") + e.what() + ";";
        }
        if (status.writes)
            problem += " status line \"" + status.text + "\";";
        for (const MessageRequest& m : dialogs.shown)
            problem += " message box \"" + m.title + ": " + m.text + "\";";
        if (dialogs.beeps)
            problem += " beeped;";
        return problem;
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
            EXPECT_EQ(DraftOnce(c, mode), "")
                << GetParam() << ": " << c.label << " (" << mode.name << ")";
        ASSERT_EQ(std::memcmp(&Record(), &loaded, sizeof loaded), 0)
            << c.label << " wrote into the record";
    }
    for (const std::string& name : unlisted)
        ADD_FAILURE() << name << " takes a style code: list its codes in StyleCodes";
}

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
