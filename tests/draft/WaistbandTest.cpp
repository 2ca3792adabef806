/*
 * Checks the waistband draft by running DraftWaistband through the two-pass protocol:
 * StartBoundsPass and a first call measure the piece, then StartDrawingPass and an identical
 * second call produce output. The same rectangle is observed as recorded device calls, as DXF text
 * and as captured points. Results land in the shared Draft and Captured state, so each test sets
 * its output mode before the bounds pass.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Waistband.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class Waistband : public testing::Test {
protected:
    // The two waists add up to 26 inches, which with 4 inches of additions puts the far edge at y
    // = 30 in the tests below.
    void SetUp() override
    {
        Record().BackWaist = 14.0f;
        Record().FrontWaist = 12.0f;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(Waistband, BoundsPassMeasuresFromTheOriginAndDrawsNothing)
{
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    EXPECT_EQ(DraftWaistband(1.5f, 100), 1);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(Draft.BoundsMinX, 0);
    EXPECT_EQ(Draft.BoundsMinY, 0);
    EXPECT_EQ(Draft.BoundsMaxX, 475);   // 1 + 1.5 + 2.25 inches
    EXPECT_EQ(Draft.BoundsMaxY, 3000);  // 1 + 14 + 12 + 3 inches
    EXPECT_STREQ(Draft.PieceTitle, "Waistband");
    EXPECT_EQ(Draft.UnitsPerInch, 100);
}

TEST_F(Waistband, DrawsAClosedRectangleWithTheThickPen)
{
    RecordingDC dc;
    StartBoundsPass(&dc, 10, 0);
    DraftWaistband(1.5f, 10);
    StartDrawingPass();
    DraftWaistband(1.5f, 10);
    // At 10 units per inch the right edge, 4.75 inches, is 47.5 units and arrives as 47: the
    // fraction is dropped.
    EXPECT_EQ(dc.calls, (Calls{"pen solid 2 000000", "move 10 10", "line 47 10", "line 47 300",
                               "line 10 300", "line 10 10"}));
}

TEST_F(Waistband, RecordsFourSegmentsWithYNegated)
{
    std::FILE* file = std::tmpfile();
    Draft.DxfFile = file;
    Draft.DxfRecording = 1;
    StartBoundsPass(nullptr, 100, 1);
    DraftWaistband(1.5f, 100);
    StartDrawingPass();
    DraftWaistband(1.5f, 100);
    // A stream that was just written must be repositioned before it is read.
    std::rewind(file);
    std::vector<std::string> lines;
    char line[64];
    while (std::fgets(line, sizeof line, file))
        lines.emplace_back(line);
    std::fclose(file);
    // Four lines per segment, x and y of its start and then of its end; the bounds pass adds none.
    const std::vector<std::string> expected = {
        "1.000000\r\n", "-1.000000\r\n", "4.750000\r\n", "-1.000000\r\n",
        "4.750000\r\n", "-1.000000\r\n", "4.750000\r\n", "-30.000000\r\n",
        "4.750000\r\n", "-30.000000\r\n", "1.000000\r\n", "-30.000000\r\n",
        "1.000000\r\n", "-30.000000\r\n", "1.000000\r\n", "-1.000000\r\n",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(Waistband, CapturesThePenUpMarkerAndTheCorners)
{
    Draft.CaptureMode = 1;
    StartBoundsPass(nullptr, 100, 0);
    DraftWaistband(1.5f, 100);
    StartDrawingPass();
    DraftWaistband(1.5f, 100);
    std::vector<std::pair<double, double>> points;
    for (const PointNode& n : Captured.PointList)
        points.emplace_back(n.x, n.y);
    EXPECT_EQ(points, (std::vector<std::pair<double, double>>{
                          {-999, -999}, {1, 1}, {4.75, 1}, {4.75, 30}, {1, 30}, {1, 1}}));
}

TEST_F(Waistband, MeasurementsThatMakeNoPieceMarkThePassFaulty)
{
    // 1e30 is finite, but far beyond integer device coordinates once scaled.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      1e30f}) {
        Record().BackWaist = bad;
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 1);
        // The return value stays 1 even here, so PassFaulty is what reveals the bad measurement.
        EXPECT_EQ(DraftWaistband(1.5f, 100), 1);
        EXPECT_EQ(Draft.PassFaulty, 1);
        EXPECT_EQ(Draft.BoundsMaxY, 100);  // only the top corners made it into the box
        StartDrawingPass();
        DraftWaistband(1.5f, 100);
        EXPECT_EQ(Draft.PassFaulty, 1);
        // Both lines to the unusable lower corners are dropped, so the closing line retraces the
        // top edge.
        EXPECT_EQ(dc.calls.size(), 4u);  // the pen, the move and the top edge twice
    }
}
