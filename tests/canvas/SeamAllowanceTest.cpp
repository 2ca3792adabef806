/*
 * Checks the routines that draw a seam allowance beside a curve, given as an array of points or as
 * a range of a linked polygon. They go through the segments in turn, step from each midpoint along
 * the normal by the given distance and join the resulting points with a line. They also write
 * offset points back into the input, so the tests look at both the captured strokes and the
 * changed points. The result is 1 when something was drawn and 0 when the call was refused, in
 * which case the input has to stay as it was.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "canvas/DraftHelpers.h"
#include "canvas/SeamAllowance.h"
#include "geometry/Geometry.h"
#include "platform/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
using XY = std::pair<double, double>;

// Lengths used for unit normals: (1, 1) / R2 for a segment at 45 degrees and (1, 2) / R5 for one
// that falls 1 in 2.
const double R2 = std::sqrt(2.0), R5 = std::sqrt(5.0);

// Captures what the routines draw, in inches, with nothing drawn on a device.
class SeamAllowance : public testing::Test {
protected:
    // Points are captured in the drawing pass alone, so both passes are started before a test
    // calls a routine. The box stays empty, which does not matter because captured points are in
    // inches and not shifted.
    void SetUp() override
    {
        Draft.CaptureMode = 1;
        StartBoundsPass(nullptr, 100, 0);
        StartDrawingPass();
    }

    static std::vector<XY> Drawn()
    {
        std::vector<XY> points;
        for (const PointNode& n : Captured.PointList)
            points.emplace_back(n.x, n.y);
        return points;
    }
};

// The sizes are asserted first: a mismatch leaves this helper before the loop could read past the
// shorter list. It does not end the calling test.
void ExpectNear(const std::vector<XY>& actual, const std::vector<XY>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-12) << "point " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-12) << "point " << i;
    }
}

void ExpectNear(const Point2D& p, XY expected)
{
    EXPECT_NEAR(p.x, expected.first, 1e-12);
    EXPECT_NEAR(p.y, expected.second, 1e-12);
}

// Builds the linked list the polygon routines walk, numbering the nodes from 0 in the order given,
// and reads it back for comparison.
struct Polygon {
    XYPolygon list;
    explicit Polygon(const std::vector<XY>& points)
    {
        std::int32_t i = 0;
        for (const XY& p : points)
            tg_build_xy_polygon(&list, XYNode{i++, p.first, p.second, nullptr, nullptr});
    }
    std::vector<XY> Points() const
    {
        std::vector<XY> points;
        for (const XYNode* n = list.head; n; n = n->next)
            points.emplace_back(n->x, n->y);
        return points;
    }
};

// The marker that stands in the captured list ahead of each move.
constexpr XY PenUp{PenUpMarker, PenUpMarker};

}  // namespace

TEST_F(SeamAllowance, SwitchedOffDrawsNothingAndChangesNothing)
{
    Draft.SeamAllowance = 0;
    std::vector<Point2D> points{{0, 0}, {2, 2}, {4, 1}};
    Polygon polygon({{0, 0}, {2, 2}, {4, 1}});
    RecordingDC dc;
    // A device is attached as well, so that even a stray pen selection would be noticed. The input
    // is valid for all three routines, which leaves the switch as the only reason to do nothing.
    Draft.CanvasDC = &dc;
    EXPECT_EQ(OffsetCurve(0.625, 1, 3, points.data(), 0), 0);
    EXPECT_EQ(OffsetCurveQuadrant(0.625, 2, 3, points.data(), 0), 0);
    EXPECT_EQ(OffsetPolygonRange(0.625, 3, polygon.list.head, 0, 0, 1), 0);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_TRUE(Captured.PointList.empty());
    ExpectNear(points[1], {2, 2});
    ExpectNear(points[0], {0, 0});
    EXPECT_EQ(polygon.Points(), (std::vector<XY>{{0, 0}, {2, 2}, {4, 1}}));
}

TEST_F(SeamAllowance, AVerticalFirstSegmentDrawsNothing)
{
    std::vector<Point2D> points{{1, 0}, {1, 2}, {3, 3}};
    // The extra first node lets the range begin at position 1, on the vertical segment, as the
    // arrays do.
    Polygon polygon({{5, 5}, {1, 0}, {1, 2}, {3, 3}});
    RecordingDC dc;
    Draft.CanvasDC = &dc;
    EXPECT_EQ(OffsetCurve(0.625, 1, 3, points.data(), 0), 0);
    EXPECT_EQ(OffsetCurveQuadrant(0.625, 1, 3, points.data(), 0), 0);
    EXPECT_EQ(OffsetPolygonRange(0.625, 1, polygon.list.head, 0, 1, 2), 0);
    EXPECT_TRUE(dc.calls.empty());
    ExpectNear(points[0], {1, 0});
    ExpectNear(points[1], {1, 2});
    EXPECT_EQ(polygon.Points(), (std::vector<XY>{{5, 5}, {1, 0}, {1, 2}, {3, 3}}));
}

TEST_F(SeamAllowance, RefusesWhatHasNoSegmentOrMode)
{
    std::vector<Point2D> one{{0, 0}};
    std::vector<Point2D> two{{0, 0}, {2, 2}};
    Polygon polygon({{0, 0}, {2, 2}});
    // One point, no points and no array at all: none of them holds a segment.
    EXPECT_EQ(OffsetCurve(0.625, 1, 1, one.data(), 0), 0);
    EXPECT_EQ(OffsetCurveQuadrant(0.625, 1, 0, one.data(), 0), 0);
    EXPECT_EQ(OffsetCurve(0.625, 1, 2, nullptr, 0), 0);
    // Modes run from 1 to 3, so 0 and 4 are the nearest values outside.
    EXPECT_EQ(OffsetCurve(0.625, 0, 2, two.data(), 0), 0);
    EXPECT_EQ(OffsetCurveQuadrant(0.625, 4, 2, two.data(), 0), 0);
    EXPECT_EQ(OffsetPolygonRange(0.625, 1, nullptr, 0, 0, 3), 0);            // empty polygon
    EXPECT_EQ(OffsetPolygonRange(0.625, 1, polygon.list.head, 0, 1, 0), 0);  // to < from
    EXPECT_EQ(OffsetPolygonRange(0.625, 1, polygon.list.head, 0, 1, 1), 0);  // last node
    EXPECT_EQ(OffsetPolygonRange(0.625, 1, polygon.list.head, 0, 5, 6), 0);  // past the end
    EXPECT_TRUE(Captured.PointList.empty());
    ExpectNear(two[0], {0, 0});
}

TEST_F(SeamAllowance, OffsetPointStepsOffTheMidpointTowardSmallerX)
{
    // The midpoint is (1, 1) and the normal toward smaller x is (-1, 1) / R2, which is then scaled
    // by the distance 0.625.
    std::vector<Point2D> points{{0, 0}, {2, 2}};
    EXPECT_EQ(OffsetCurve(0.625, 1, 2, points.data(), 0), 1);
    ExpectNear(points[0], {1 - 0.625 / R2, 1 + 0.625 / R2});
    ExpectNear(points[1], {2, 2});  // the last point is never changed
    ExpectNear(Drawn(), {PenUp, {1 - 0.625 / R2, 1 + 0.625 / R2}});
}

TEST_F(SeamAllowance, HorizontalSegmentsStepVerticallyTowardLargerY)
{
    for (std::int32_t mode : {1, 2, 3}) {
        // The second segment runs from right to left at y = 1 and takes a negative distance. Both
        // end at y = 0.5, so the sign of the distance picks the side and the direction of travel
        // does not, in any mode.
        std::vector<Point2D> right{{0, 0}, {2, 0}}, left{{2, 1}, {0, 1}};
        OffsetCurve(0.5, mode, 2, right.data(), 0);
        OffsetCurve(-0.5, mode, 2, left.data(), 0);
        ExpectNear(right[0], {1, 0.5});
        ExpectNear(left[0], {1, 0.5});
    }
}

// The side rules of mode 3 against mode 2, on the first segment (the first
// offset point drawn) with d = 1.
TEST_F(SeamAllowance, ModeThreeFlipsTheSideByEachRoutinesRule)
{
    // The values index nothing; they select the call in the switch below and show up in the trace
    // message.
    enum Routine { Curve, Quadrant, Range };
    struct Case {
        Routine routine;
        std::int32_t mode;
        XY a, b;
        // The midpoint plus or minus the unit normal. From (0, 2) to (2, 1) the midpoint is (1,
        // 1.5) and the normal (1, 2) / R5, subtracted in mode 2 and added by OffsetCurve in mode
        // 3.
        XY offset;
    };
    const Case cases[] = {
        // Sloping down to the right at less than one radian's normal: flipped
        // by OffsetCurve, not by the other two.
        {Curve, 2, {0, 2}, {2, 1}, {1 - 1 / R5, 1.5 - 2 / R5}},
        {Curve, 3, {0, 2}, {2, 1}, {1 + 1 / R5, 1.5 + 2 / R5}},
        {Quadrant, 3, {0, 2}, {2, 1}, {1 - 1 / R5, 1.5 - 2 / R5}},
        {Curve, 3, {0, 0}, {2, 2}, {1 - 1 / R2, 1 + 1 / R2}},
        // Toward smaller x and larger y: flipped by the other two.
        {Quadrant, 2, {2, 0}, {0, 2}, {1 - 1 / R2, 1 - 1 / R2}},
        {Quadrant, 3, {2, 0}, {0, 2}, {1 + 1 / R2, 1 + 1 / R2}},
        {Range, 3, {2, 0}, {0, 2}, {1 + 1 / R2, 1 + 1 / R2}},
        {Range, 1, {2, 0}, {0, 2}, {1 - 1 / R2, 1 - 1 / R2}},
        {Quadrant, 3, {2, 2}, {0, 0}, {1 - 1 / R2, 1 + 1 / R2}},
        {Range, 3, {2, 2}, {0, 0}, {1 - 1 / R2, 1 + 1 / R2}},
    };
    for (const Case& c : cases) {
        // The captured list outlives a case, so it is emptied before the next.
        EmptyPointList();
        std::vector<Point2D> points{{c.a.first, c.a.second}, {c.b.first, c.b.second}};
        Polygon polygon({c.a, c.b});
        int result = 0;
        switch (c.routine) {
        case Curve: result = OffsetCurve(1, c.mode, 2, points.data(), 0); break;
        case Quadrant: result = OffsetCurveQuadrant(1, c.mode, 2, points.data(), 0); break;
        // Range positions name the node a segment starts at, so 0 to 0 is one whole segment.
        case Range: result = OffsetPolygonRange(1, c.mode, polygon.list.head, 0, 0, 0); break;
        }
        SCOPED_TRACE(testing::Message() << "routine " << c.routine << " mode " << c.mode
                                        << " from (" << c.a.first << ", " << c.a.second << ")");
        EXPECT_EQ(result, 1);
        ExpectNear(Drawn(), {PenUp, c.offset});
    }
}

TEST_F(SeamAllowance, CurveJoinsOffsetPointsAndBridgesAVerticalSegment)
{
    const double a = 0.5 / R2;
    std::vector<Point2D> points{{0, 0}, {2, 2}, {2, 4}, {4, 6}};
    // The last argument shifts only the drawn line in y: the first point is drawn at 1.25 + a but
    // stored as 1 + a. A result replaces the start of its segment, which the next segment no
    // longer reads.
    EXPECT_EQ(OffsetCurve(0.5, 1, 4, points.data(), 0.25), 1);
    ExpectNear(points[0], {1 - a, 1 + a});
    ExpectNear(points[1], {2, 1 + a});  // keeps its x, takes the last offset y
    ExpectNear(points[2], {3 - a, 5 + a});
    ExpectNear(points[3], {4, 6});
    // The line jumps from the first offset point to the third, shifted in y.
    ExpectNear(Drawn(), {PenUp, {1 - a, 1.25 + a}, {3 - a, 5.25 + a}});
}

TEST_F(SeamAllowance, QuadrantKeepsTheFirstPointAndPassesOverVerticals)
{
    const double a = 0.5 / R2;
    std::vector<Point2D> points{{0, 0}, {2, 2}, {2, 4}, {4, 6}, {5, 7}};
    // The shift of -1 again affects only what is drawn. The first offset point is drawn at (1 - a,
    // a) although points[0] keeps its old value, and the start of the vertical segment is left
    // alone too, unlike in OffsetCurve.
    EXPECT_EQ(OffsetCurveQuadrant(0.5, 2, 5, points.data(), -1), 1);
    ExpectNear(points[0], {0, 0});
    ExpectNear(points[1], {2, 2});
    ExpectNear(points[2], {3 - a, 5 + a});
    ExpectNear(points[3], {4.5 - a, 6.5 + a});
    ExpectNear(points[4], {5, 7});
    ExpectNear(Drawn(), {PenUp, {1 - a, a}, {3 - a, 4 + a}, {4.5 - a, 5.5 + a}});
}

TEST_F(SeamAllowance, RangeWalksOnOverAVerticalAndShiftsX)
{
    const double a = 0.5 / R2;
    // Positions 1 to 4 start the segments to offset, so the first node and the last two must come
    // through unchanged. The vertical one from (2, 2) gives no drawn point, but its node takes the
    // last offset y.
    Polygon polygon({{9, 9}, {0, 0}, {2, 2}, {2, 4}, {4, 6}, {6, 8}, {7, 7}});
    EXPECT_EQ(OffsetPolygonRange(0.5, 1, polygon.list.head, 10, 1, 4), 1);
    ExpectNear(
        polygon.Points(),
        {{9, 9}, {1 - a, 1 + a}, {2, 1 + a}, {3 - a, 5 + a}, {5 - a, 7 + a}, {6, 8}, {7, 7}});
    // Here the shift of 10 is in x, and again only in the drawn line: the midpoint x values 1, 3
    // and 5 become 11, 13 and 15, each less a.
    ExpectNear(Drawn(), {PenUp, {11 - a, 1 + a}, {13 - a, 5 + a}, {15 - a, 7 + a}});
}

TEST_F(SeamAllowance, DrawsInTheModesCanvasFamilyWithTheGreyDottedPen)
{
    // The fixture had switched capture on; this test looks at device calls, so it starts both
    // passes again with a device of its own.
    Draft.CaptureMode = 0;
    for (std::int32_t mode : {1, 2}) {
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 0);
        StartDrawingPass();
        // Selected beforehand so that there is a pen for the routine to put back.
        CanvasSelectPen(CreateDraftingPens(100).ThickPen);
        std::vector<Point2D> points{{0, 1}, {2, 1}, {4, 1}};
        EXPECT_EQ(OffsetCurve(0.5, mode, 3, points.data(), 0), 1);
        // The offset line lies at 1.5 inches. Mode 1 draws with y downward, giving 150, and mode 2
        // with the Up functions, giving -150.
        const std::string y = mode == 1 ? "150" : "-150";
        // The routine's thick pen is selected again afterwards.
        EXPECT_EQ(dc.calls, (Calls{"pen solid 2 000000", "pen dotted 1 505050", "move 100 " + y,
                                   "line 300 " + y, "pen solid 2 000000"}));
    }
}

TEST(PolygonSegmentAt, FindsTheSegmentThreeQuartersAlong)
{
    Polygon polygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
    PolygonSegment s;
    // Three quarters of the count 8 is position 6, counted from 0, and the segment runs from that
    // node to the next.
    EXPECT_EQ(PolygonSegmentAt(polygon.list.head, 8, &s), 1);
    EXPECT_EQ((std::vector<double>{s.x1, s.y1, s.x2, s.y2}), (std::vector<double>{6, 6, 7, 7}));

    // A count of 0 reports success without filling the segment in, so a caller has to give it
    // values beforehand.
    PolygonSegment untouched{-1, -1, -1, -1};
    EXPECT_EQ(PolygonSegmentAt(polygon.list.head, 0, &untouched), 1);
    EXPECT_EQ(untouched.x1, -1);
    // Three quarters of 10 is 7.5, cut to 7; that node exists but has no next one to make a
    // segment with.
    EXPECT_EQ(PolygonSegmentAt(polygon.list.head, 10, &s), 0);  // position 7 is the last node
    EXPECT_EQ(PolygonSegmentAt(polygon.list.head, 11, &s), 0);  // position 8 is past the end
    EXPECT_EQ(PolygonSegmentAt(nullptr, 1, &s), 0);
}
