// A DXF export must carry exactly the lines the screen shows: for every piece
// of every standard size, the segments written to the DXF data file are the
// segments the device draws, one for one and in order.

#include "sizes/RoutineCases.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementFiles.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace {

// Device units per inch: fine enough that truncation moves no end by more
// than a thousandth of an inch.
constexpr int UnitsPerInch = 1000;
constexpr double Tolerance = 1.0 / UnitsPerInch + 1e-6;

struct Segment {
    double x1, y1, x2, y2;
};

// Keeps every line the device draws, from the device pen to the point, in
// inches with y upward as the DXF data has it. A line drawn before any move
// starts nowhere (NaN), which matches no recorded segment.
class SegmentDC : public NullDC {
public:
    std::vector<Segment> segments;

    void MoveTo(int x, int y) override { pen_ = Inches(x, y); }
    void LineTo(int x, int y) override
    {
        const Point2D to = Inches(x, y);
        segments.push_back({pen_.x, pen_.y, to.x, to.y});
        pen_ = to;
    }

private:
    // Undoes the screen placement (view offsets 0) and the device scale.
    static Point2D Inches(int x, int y)
    {
        return {(x + static_cast<double>(::Draft.BoundsMinX)) / UnitsPerInch,
                -(y + static_cast<double>(::Draft.BoundsMinY)) / UnitsPerInch};
    }
    Point2D pen_{std::numeric_limits<double>::quiet_NaN(), 0};
};

std::vector<Segment> ReadSegments(std::FILE* file)
{
    std::rewind(file);
    std::vector<Segment> segments;
    Segment s;
    while (std::fscanf(file, "%lf %lf %lf %lf", &s.x1, &s.y1, &s.x2, &s.y2) == 4)
        segments.push_back(s);
    return segments;
}

bool Same(const Segment& a, const Segment& b)
{
    return std::fabs(a.x1 - b.x1) <= Tolerance && std::fabs(a.y1 - b.y1) <= Tolerance &&
           std::fabs(a.x2 - b.x2) <= Tolerance && std::fabs(a.y2 - b.y2) <= Tolerance;
}

std::string Show(const Segment& s)
{
    std::ostringstream text;
    text << "(" << s.x1 << ", " << s.y1 << ") -> (" << s.x2 << ", " << s.y2 << ")";
    return text.str();
}

// Where the two lists part, empty when they hold the same segments.
std::string Difference(const std::vector<Segment>& dxf, const std::vector<Segment>& drawn)
{
    std::size_t i = 0;
    while (i < dxf.size() && i < drawn.size() && Same(dxf[i], drawn[i]))
        ++i;
    if (i == dxf.size() && i == drawn.size())
        return "";
    std::ostringstream text;
    text << dxf.size() << " segments recorded, " << drawn.size() << " drawn; segment " << i
         << ": recorded " << (i < dxf.size() ? Show(dxf[i]) : "none") << ", drawn "
         << (i < drawn.size() ? Show(drawn[i]) : "none");
    return text.str();
}

class DxfRecording : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        const std::string path = SizesDirectory() + "/" + GetParam() + ".std";
        SetRecordFile(path.c_str());
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1) << path;
    }

    // Both passes of one case on the screen with recording on; what differs
    // between the data file and the device, empty when nothing does.
    static std::string RecordOnce(const RoutineCase& c)
    {
        if (std::string unset = PrepareCase(c); !unset.empty())
            return unset;
        ScriptedDialogs dialogs;
        StringSink status;
        ::Draft.StatusLine = &status;
        std::FILE* file = std::tmpfile();
        if (!file)
            return "no temporary file";
        SegmentDC dc;
        StartBoundsPass(&dc, UnitsPerInch, 0);
        c.routine->run(c.arguments, UnitsPerInch);
        StartDrawingPass();
        ::Draft.DxfRecording = 1;
        ::Draft.DxfFile = file;
        c.routine->run(c.arguments, UnitsPerInch);
        const std::vector<Segment> recorded = ReadSegments(file);
        std::fclose(file);
        ::Draft.DxfFile = nullptr;
        if (dc.segments.empty())
            return "nothing drawn";
        return Difference(recorded, dc.segments);
    }
};

}  // namespace

TEST_P(DxfRecording, HoldsTheSegmentsTheDeviceDraws)
{
    std::vector<std::string> unlisted;
    for (const RoutineCase& c : EveryRoutineCase(unlisted))
        EXPECT_EQ(RecordOnce(c), "") << GetParam() << ": " << c.label;
    for (const std::string& name : unlisted)
        ADD_FAILURE() << name << " takes a style code: list its codes in StyleCodes";
}

INSTANTIATE_TEST_SUITE_P(Sizes, DxfRecording, testing::ValuesIn(StandardSizes()),
                         [](const testing::TestParamInfo<std::string>& size) { return size.param; });
