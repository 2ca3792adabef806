/*
 * Exercises the routines that turn arcs, Bezier curves, ellipses and splines into point sequences,
 * along with the index-ordered linked list that several of them write to. A typical test calls one
 * routine, reads its outcome from the status the library keeps, and compares the points with
 * values derived by hand or by a second method. Results that arrive as a polygon are copied out
 * through Nodes, so the links of the list are checked on the way. Refused calls are given outputs
 * filled with a marker, which must still be there afterwards. The status is shared state, so it
 * has to be read before the next geometry call replaces it.
 */
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// An exact match with this value after a call proves that the output was not written; it also
// guards the array element just past the requested points.
constexpr double Untouched = 12345.0;

// The nodes of a polygon in list order, after checking that every back link
// mirrors its forward link.
std::vector<XYNode> Nodes(const XYPolygon& polygon)
{
    // The copies keep their prev and next pointers, which still lead into the polygon and not to
    // neighbours in this vector.
    std::vector<XYNode> nodes;
    const XYNode* previous = nullptr;
    for (const XYNode* node = polygon.head; node; node = node->next) {
        // An EXPECT is used because a fatal ASSERT cannot appear in a function that returns a
        // value. The size printed is the position of the current node, as the node is pushed only
        // afterwards.
        EXPECT_EQ(node->prev, previous) << "back link of node " << nodes.size();
        nodes.push_back(*node);
        previous = node;
    }
    return nodes;
}

// Going through Nodes means that a test comparing indices also checks the back links.
std::vector<std::int32_t> Indices(const XYPolygon& polygon)
{
    std::vector<std::int32_t> indices;
    for (const XYNode& node : Nodes(polygon))
        indices.push_back(node.index);
    return indices;
}

void Add(XYPolygon* polygon, std::int32_t index, double x, double y)
{
    // Both links are left out of the initializer; placing the node in the list is the routine's
    // work.
    tg_build_xy_polygon(polygon, XYNode{index, x, y});
}

// The order 3, 1, 2 needs an insertion at the head and one in the middle; the later additions
// cover a new head again, a new tail and ties.
TEST(XYPolygon, KeepsAscendingIndexWithEqualIndicesAppended)
{
    XYPolygon polygon;
    Add(&polygon, 3, 30, 0);
    Add(&polygon, 1, 10, 0);
    Add(&polygon, 2, 20, 0);
    EXPECT_EQ(Indices(polygon), (std::vector<std::int32_t>{1, 2, 3}));

    // Walking back from the tail shows that inserting 2 between 1 and 3 repaired both neighbours'
    // links.
    const XYNode* last = polygon.head->next->next;
    ASSERT_EQ(last->index, 3);
    EXPECT_EQ(last->prev->index, 2);
    EXPECT_EQ(last->prev->prev->index, 1);
    EXPECT_EQ(last->prev->prev->prev, nullptr);

    // Equal indices keep the order they were added in.
    Add(&polygon, 2, 21, 0);
    // Index 0 becomes the new head, and the second 3 goes behind the existing tail.
    Add(&polygon, 0, 0, 0);
    Add(&polygon, 3, 31, 0);
    const std::vector<XYNode> nodes = Nodes(polygon);
    std::vector<double> xs;
    for (const XYNode& node : nodes)
        xs.push_back(node.x);
    // The x values tell equal indices apart: 20 was added before 21 and 30 before 31, so each pair
    // must come out in that order.
    EXPECT_EQ(xs, (std::vector<double>{0, 10, 20, 21, 30, 31}));
}

// The node passed in already has both links set to a stray node. The list must take over index, x
// and y but set its own links, or a walk would run into a node it does not own.
TEST(XYPolygon, CopiesOnlyIndexAndCoordinates)
{
    XYNode stray{9, 1.5, -2.5};
    XYNode given{4, 7, 8, &stray, &stray};
    XYPolygon polygon;
    tg_build_xy_polygon(&polygon, given);
    ASSERT_NE(polygon.head, nullptr);
    EXPECT_NE(polygon.head, &given);
    EXPECT_EQ(polygon.head->index, 4);
    EXPECT_EQ(polygon.head->x, 7.0);
    EXPECT_EQ(polygon.head->y, 8.0);
    EXPECT_EQ(polygon.head->prev, nullptr);
    EXPECT_EQ(polygon.head->next, nullptr);
}

TEST(XYPolygon, DisposeEmptiesAndAllowsReuse)
{
    XYPolygon polygon;
    for (int i = 0; i < 5; ++i)
        Add(&polygon, i, i, i);
    tg_dispose_xy_polygon(&polygon);
    EXPECT_EQ(polygon.head, nullptr);
    // Disposing of an already empty polygon must do no harm and leave it usable.
    tg_dispose_xy_polygon(&polygon);
    Add(&polygon, 1, 2, 3);
    // A size of one shows that none of the five earlier nodes is still reachable.
    EXPECT_EQ(Nodes(polygon).size(), 1u);
}

TEST(XYPolygon, CurvePointsJoinByTheIndexRule)
{
    // An arc's indices 0 ... 4 go round a node already holding index 2.
    XYPolygon polygon;
    // This node is in place before the arc is added, so the arc's own index 2 has to line up
    // behind it.
    Add(&polygon, 2, 99, 99);
    // The fields are centre x, centre y, radius, kind of angle, start and end.
    const ArcRec arc{0, 0, 1, ArcDegrees, 0, 90};
    std::int32_t count = 0;
    tg_arcpnts(arc, 4, &polygon, &count);
    // The count covers the curve's points alone: 4 steps give 5 points, while the polygon then
    // holds 6 nodes.
    EXPECT_EQ(count, 5);
    const std::vector<XYNode> nodes = Nodes(polygon);
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(Indices(polygon), (std::vector<std::int32_t>{0, 1, 2, 2, 3, 4}));
    EXPECT_EQ(nodes[2].x, 99.0);
    // Four steps over 90 degrees are 22.5 each, so arc point 2 lies at 45 degrees, where x is
    // sqrt(0.5).
    EXPECT_NEAR(nodes[3].x, std::sqrt(0.5), 1e-9);
}

// Left is meant looking from the first point to the second. Swapping the ends of the chord from
// (0, 0) to (2, 0) therefore moves the centre from above it to below it.
TEST(Arcs, ArcSerPlacesTheCentreLeftOfTheChord)
{
    struct Case {
        double x1, y1, x2, y2, r, cx, cy;
    };
    // Half the chord is 1 and the radius 2, so the centre is sqrt(2 * 2 - 1 * 1) = sqrt(3) away
    // from the chord.
    const double h = std::sqrt(3.0);
    // In the last case the chord is shorter than the diameter by a relative 1e-7. Plain arithmetic
    // would put the centre about 4.5e-4 off the chord; the expected y of exactly 1 means the chord
    // is treated as the diameter.
    const Case cases[] = {
        {0, 0, 2, 0, 2, 1, h},
        {2, 0, 0, 0, 2, 1, -h},
        {0, 0, 0, 2, 2, -h, 1},
        // A chord of exactly the diameter: the centre is its midpoint.
        {0, 0, 2, 0, 1, 1, 0},
        {1, 1, 1 + 2 * (1 - 1e-7), 1, 1, 2 - 1e-7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2
                                        << " r " << c.r);
        ArcRec arc;
        tg_arc_ser(c.x1, c.y1, c.x2, c.y2, c.r, &arc);
        ASSERT_EQ(tg_get_geostatus(), GeoOk);
        EXPECT_EQ(arc.kind, ArcRadians);
        EXPECT_EQ(arc.r, c.r);
        EXPECT_NEAR(arc.cx, c.cx, 1e-8);
        EXPECT_NEAR(arc.cy, c.cy, 1e-8);
        // The angles point from the centre at the two ends (which a chord
        // taken for the diameter misses by its tolerance).
        EXPECT_NEAR(arc.cx + c.r * std::cos(arc.start), c.x1, 2e-7);
        EXPECT_NEAR(arc.cy + c.r * std::sin(arc.start), c.y1, 2e-7);
        EXPECT_NEAR(arc.cx + c.r * std::cos(arc.end), c.x2, 2e-7);
        EXPECT_NEAR(arc.cy + c.r * std::sin(arc.end), c.y2, 2e-7);
    }
}

TEST(Arcs, ArcSerFailuresLeaveTheArcUnwritten)
{
    struct Case {
        double x1, y1, x2, y2, r;
        GeoStatus status;
    };
    // A radius of 0.999 reaches a diameter of 1.998, short of the chord of 2. The chord of 5 would
    // just fit a radius of 2.5, but the minus sign makes it a refusal with the same status.
    const Case cases[] = {
        {0, 0, 2, 0, 0.999, GeoChordTooLong},
        {0, 0, 3, 4, -2.5, GeoChordTooLong},
        // Two equal points fix no circle of positive radius.
        {1, 1, 1, 1, 2, GeoNoTriangle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.status));
        // The kind is an integer, so it gets a marker of its own, 7, instead of the floating-point
        // one.
        ArcRec arc{Untouched, Untouched, Untouched, 7, Untouched, Untouched};
        tg_arc_ser(c.x1, c.y1, c.x2, c.y2, c.r, &arc);
        EXPECT_EQ(tg_get_geostatus(), c.status);
        EXPECT_EQ(arc.cx, Untouched);
        EXPECT_EQ(arc.r, Untouched);
        EXPECT_EQ(arc.kind, 7);
        EXPECT_EQ(arc.start, Untouched);
    }
}

// Equal end points are refused for a positive radius but accepted for radius zero, where the arc
// is a single point and both angles are set to 0.
TEST(Arcs, ArcSerOfZeroRadiusSitsAtItsPoint)
{
    ArcRec arc;
    tg_arc_ser(3, 4, 3, 4, 0, &arc);
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    EXPECT_EQ(arc.cx, 3.0);
    EXPECT_EQ(arc.cy, 4.0);
    EXPECT_EQ(arc.start, 0.0);
    EXPECT_EQ(arc.end, 0.0);
}

// Asking for n steps gives n + 1 points, both ends included, with indices from 0 to n. The arc
// runs counterclockwise from start to end even when the end angle is the smaller number.
TEST(Arcs, ArcpntsRunsCounterclockwise)
{
    struct Case {
        ArcRec arc;
        int n;
        std::vector<Point2D> points;
    };
    const double s = std::sqrt(0.5);
    // An extra full turn in the start, 270 + 360, changes nothing. Tangent parameters 1 and 3
    // stand for 90 and 270 degrees, so the middle point is at 180. Equal start and end give the
    // same point twice, not a full circle.
    const std::vector<Case> cases = {
        {{0, 0, 1, ArcRadians, 0, GeoHalfPi}, 2, {{1, 0}, {s, s}, {0, 1}}},
        // From 3pi/2 to pi/2 the arc passes 0, not pi.
        {{0, 0, 1, ArcRadians, GeoThreeHalfPi, GeoHalfPi}, 2, {{0, -1}, {1, 0}, {0, 1}}},
        {{1, 2, 2, ArcDegrees, 0, 180}, 4, {{3, 2}, {1 + 2 * s, 2 + 2 * s}, {1, 4}, {1 - 2 * s, 2 + 2 * s}, {-1, 2}}},
        {{0, 0, 1, ArcDegrees, 270 + 360, 90}, 2, {{0, -1}, {1, 0}, {0, 1}}},
        {{0, 0, 1, ArcTangentParameters, 1, 3}, 2, {{0, 1}, {-1, 0}, {0, -1}}},
        {{0, 0, 1, ArcRadians, 1, 1}, 1, {{std::cos(1.0), std::sin(1.0)}, {std::cos(1.0), std::sin(1.0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.arc.kind << " " << c.arc.start << " -> " << c.arc.end);
        // Each case needs its own polygon, since nodes from an earlier one would mix in by index.
        XYPolygon polygon;
        std::int32_t count = 0;
        tg_arcpnts(c.arc, c.n, &polygon, &count);
        EXPECT_EQ(tg_get_geostatus(), GeoOk);
        EXPECT_EQ(count, c.n + 1);
        const std::vector<XYNode> nodes = Nodes(polygon);
        // A fatal check is needed here because the loop below indexes c.points by node position.
        ASSERT_EQ(nodes.size(), c.points.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i].index, static_cast<std::int32_t>(i));
            EXPECT_NEAR(nodes[i].x, c.points[i].x, 1e-8) << "point " << i;
            EXPECT_NEAR(nodes[i].y, c.points[i].y, 1e-8) << "point " << i;
        }
    }
}

TEST(Arcs, ArcpntsHitsTheAxesExactly)
{
    XYPolygon polygon;
    std::int32_t count = 0;
    // The sweep is 1e-9 short of a full turn, so each of the four steps falls 2.5e-10 short of a
    // quarter turn. The points must still land on the axis positions exactly, which is why the
    // comparisons below allow no tolerance.
    tg_arcpnts(ArcRec{5, 7, 2, ArcRadians, 0, GeoTwoPi - 1e-9}, 4, &polygon, &count);
    ASSERT_EQ(count, 5);
    const std::vector<XYNode> nodes = Nodes(polygon);
    const double expected[5][2] = {{7, 7}, {5, 9}, {3, 7}, {5, 5}, {7, 7}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(nodes[i].x, expected[i][0]) << "point " << i;
        EXPECT_EQ(nodes[i].y, expected[i][1]) << "point " << i;
    }
}

TEST(Arcs, ArcpntsRefusals)
{
    XYPolygon polygon;
    std::int32_t count = -7;
    // A status set beforehand makes it visible that a step count of zero or less returns without
    // even reporting success.
    setgeostatus(GeoParallel);
    tg_arcpnts(ArcRec{0, 0, 1, ArcRadians, 0, 1}, 0, &polygon, &count);
    tg_arcpnts(ArcRec{0, 0, 1, ArcRadians, 0, 1}, -3, &polygon, &count);
    EXPECT_EQ(tg_get_geostatus(), GeoParallel);  // nothing happened at all

    struct Case {
        ArcRec arc;
        GeoStatus status;
    };
    // Kind 3 is not an accepted angle kind, and a tangent parameter may not be negative. These
    // calls do set the status, unlike the two above.
    const Case cases[] = {
        {{0, 0, 1, 3, 0, 1}, GeoBadMode},
        {{0, 0, 1, ArcTangentParameters, -1, 2}, GeoNegativeTangent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.status));
        tg_arcpnts(c.arc, 8, &polygon, &count);
        EXPECT_EQ(tg_get_geostatus(), c.status);
    }
    // The polygon and the count were shared by all the refused calls, so one check at the end
    // covers them together.
    EXPECT_EQ(polygon.head, nullptr);
    EXPECT_EQ(count, -7);
}

// With these controls the Bernstein form reduces to x = 4t and y = 2t(1 - t) * 0.75 = 1.5t(1 - t).
TEST(Bezier, QuadraticIsTheParabola)
{
    const Point2D controls[] = {{0, 0}, {2, 0.75}, {4, 0}};
    Point2D out[50];
    beziercurve2d(controls, 3, 50, out);
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    for (int i = 0; i < 50; ++i) {
        // Fifty points include both ends, so the parameter advances by 1/49.
        const double t = i / 49.0;
        EXPECT_NEAR(out[i].x, 4 * i / 49.0, 1e-14) << "point " << i;
        EXPECT_NEAR(out[i].y, 1.5 * t * (1 - t), 1e-14) << "point " << i;
    }
    EXPECT_EQ(out[0].x, 0.0);
    EXPECT_EQ(out[0].y, 0.0);
    // The start must equal the first control exactly, while the far end is allowed a few units of
    // rounding.
    EXPECT_NEAR(out[49].x, 4, 4e-15);
    EXPECT_NEAR(out[49].y, 0, 4e-15);
}

// De Casteljau's construction as an independent reference.
Point2D DeCasteljau(std::vector<Point2D> p, double t)
{
    // Each level replaces p[k] by a blend of itself and its right neighbour, so k has to ascend:
    // p[k + 1] must still hold the previous level. For 0, 2, 4 at t = 0.5 the levels are 1, 3 and
    // then 2. The vector is taken by value to serve as scratch space and needs at least one point.
    for (std::size_t level = p.size() - 1; level > 0; --level)
        for (std::size_t k = 0; k < level; ++k)
            p[k] = {(1 - t) * p[k].x + t * p[k + 1].x, (1 - t) * p[k].y + t * p[k + 1].y};
    return p[0];
}

TEST(Bezier, MatchesDeCasteljauUpToThirtyControlPoints)
{
    // Thirty is the largest count accepted; 31 is refused in the next test.
    for (int n : {4, 7, 14, 15, 30}) {
        SCOPED_TRACE(testing::Message() << n << " control points");
        std::vector<Point2D> controls;
        for (int k = 0; k < n; ++k)
            controls.push_back({k * 0.5 + std::sin(k), std::cos(1.7 * k) * 3});
        std::vector<Point2D> out(21);
        beziercurve2d(controls.data(), n, 21, out.data());
        ASSERT_EQ(tg_get_geostatus(), GeoOk);
        for (int i = 0; i < 21; ++i) {
            const Point2D expected = DeCasteljau(controls, i / 20.0);
            EXPECT_NEAR(out[i].x, expected.x, 1e-11) << "point " << i;
            EXPECT_NEAR(out[i].y, expected.y, 1e-11) << "point " << i;
        }
        EXPECT_EQ(out[0].x, controls[0].x);
        EXPECT_EQ(out[0].y, controls[0].y);
        EXPECT_NEAR(out[20].x, controls[n - 1].x, 1e-12);
    }
}

TEST(Bezier, SinglePointAndRefusals)
{
    // The array really has 31 entries, the unnamed ones being zero, so the case that claims 31
    // controls stays within it.
    const Point2D controls[31] = {{1, 2}, {3, 4}, {5, 0}};
    Point2D one{Untouched, Untouched};
    // A single point leaves no interval to divide by m - 1; the result is the first control point.
    beziercurve2d(controls, 3, 1, &one);
    EXPECT_EQ(one.x, 1.0);
    EXPECT_EQ(one.y, 2.0);

    struct Case {
        int n;
        GeoStatus status;
    };
    for (const Case c : {Case{2, GeoTooFewControls}, Case{31, GeoTooManyControls}, Case{-1, GeoTooFewControls}}) {
        SCOPED_TRACE(testing::Message() << c.n << " control points");
        Point2D out[4] = {{Untouched, Untouched}, {Untouched, Untouched}, {Untouched, Untouched}, {Untouched, Untouched}};
        beziercurve2d(controls, c.n, 4, out);
        EXPECT_EQ(tg_get_geostatus(), c.status);
        for (const Point2D& p : out)
            EXPECT_EQ(p.x, Untouched);
    }
}

// The requested count is both input and output: 5 is rounded up to 8, and 9 points are stored
// because the starting point is repeated to close the curve.
TEST(Ellipse, NinePointsForFive)
{
    // Box (0, 0)-(4, 2): a = 2, b = 1, centre (2, 1).
    int n = 5;
    std::int32_t count = 0;
    XYPolygon polygon;
    tg_ellipsepnts(0, 0, 4, 2, &n, &count, &polygon);
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(count, 9);
    // The points here are even in x rather than in angle: with two steps per quarter the offsets
    // from the centre are 2, 1, 0, and at offset 1 the height is sqrt(1 - (1/2)^2) = sqrt(3) / 2.
    const double h = std::sqrt(3.0) / 2;
    const double expected[9][2] = {{4, 1}, {3, 1 + h}, {2, 2},     {1, 1 + h}, {0, 1},
                                   {1, 1 - h}, {2, 0}, {3, 1 - h}, {4, 1}};
    const std::vector<XYNode> nodes = Nodes(polygon);
    ASSERT_EQ(nodes.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        // All points carry index 0, so their order in the list rests entirely on equal indices
        // being appended.
        EXPECT_EQ(nodes[i].index, 0);
        EXPECT_NEAR(nodes[i].x, expected[i][0], 1e-14) << "point " << i;
        EXPECT_NEAR(nodes[i].y, expected[i][1], 1e-14) << "point " << i;
    }
    // The axis ends are compared exactly, as rounding there would leave a gap at the closing
    // point.
    EXPECT_EQ(nodes[0].x, 4.0);
    EXPECT_EQ(nodes[0].y, 1.0);
    EXPECT_EQ(nodes[8].x, 4.0);
    EXPECT_EQ(nodes[8].y, 1.0);
    EXPECT_EQ(nodes[2].y, 2.0);
    EXPECT_EQ(nodes[4].x, 0.0);
}

TEST(Ellipse, CountsAndShape)
{
    struct Case {
        int requested, rounded;
    };
    // Requests are rounded up to a multiple of 4 so that each quarter gets the same number of
    // steps: 9 becomes 12 and 150 becomes 152. Anything below 4, negative counts included, becomes
    // 4.
    const Case cases[] = {{150, 152}, {40, 40}, {100, 100}, {200, 200}, {32, 32}, {20, 20},
                          {3, 4},     {0, 4},   {-9, 4},    {4, 4},     {9, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.requested << " requested");
        int n = c.requested;
        std::int32_t count = 0;
        XYPolygon polygon;
        // This box gives semi-axes 4 and 2.5 around the centre (1, 1.5).
        tg_ellipsepnts(-3, -1, 5, 4, &n, &count, &polygon);
        ASSERT_EQ(tg_get_geostatus(), GeoOk);
        EXPECT_EQ(n, c.rounded);
        EXPECT_EQ(count, c.rounded + 1);
        const std::vector<XYNode> nodes = Nodes(polygon);
        ASSERT_EQ(nodes.size(), static_cast<std::size_t>(count));
        // On the ellipse, counterclockwise from the right end, which is
        // reached again exactly; the quarter points are the axis ends.
        const int q = c.rounded / 4;
        for (const XYNode& node : nodes)
            EXPECT_NEAR(std::pow((node.x - 1) / 4, 2) + std::pow((node.y - 1.5) / 2.5, 2), 1, 1e-12);
        EXPECT_EQ(nodes.front().x, 5.0);
        EXPECT_EQ(nodes.back().x, 5.0);
        EXPECT_EQ(nodes.back().y, 1.5);
        EXPECT_EQ(nodes[q].y, 4.0);
        EXPECT_EQ(nodes[2 * q].x, -3.0);
        EXPECT_EQ(nodes[3 * q].y, -1.0);
        // Points strictly inside the first quarter lie above the centre and those inside the third
        // below it, which fixes the direction of travel. With 4 points q is 1 and the loop has
        // nothing to do.
        for (int i = 1; i < q; ++i) {
            EXPECT_GT(nodes[i].y, 1.5);
            EXPECT_LT(nodes[2 * q + i].y, 1.5);
        }
    }
}

TEST(Ellipse, FlatBoxIsRefusedButCounted)
{
    struct Case {
        double x1, y1, x2, y2;
    };
    // The boxes have no height, a negative width, and a half-width of 1e-7, which is still within
    // the tolerance of zero.
    for (const Case c : {Case{0, 0, 4, 0}, Case{4, 0, 0, 2}, Case{0, 0, 2e-7, 5}}) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        int n = 5;
        std::int32_t count = 0;
        XYPolygon polygon;
        tg_ellipsepnts(c.x1, c.y1, c.x2, c.y2, &n, &count, &polygon);
        EXPECT_EQ(tg_get_geostatus(), GeoBadSemiAxis);
        EXPECT_EQ(n, 5);
        // The count is set to n + 1 from the request of 5 as it stands, without rounding, although
        // no node is added.
        EXPECT_EQ(count, 6);
        EXPECT_EQ(polygon.head, nullptr);
    }
}

TEST(Ellipse, CountThatCannotBeHeldIsRefused)
{
    // Rounding this up to a multiple of 4 would give 2147483648, one more than an int holds, so
    // the call must stop before storing a count.
    int n = 2147483647;
    std::int32_t count = -1;
    XYPolygon polygon;
    tg_ellipsepnts(0, 0, 4, 2, &n, &count, &polygon);
    EXPECT_EQ(tg_get_geostatus(), GeoBadCount);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(polygon.head, nullptr);
}

// Chord lengths of a point sequence, accumulated.
std::vector<double> ChordParameters(const std::vector<Point2D>& p)
{
    // Entry j is the distance travelled along the straight chords from the first point to point j,
    // so entry 0 is 0 and the last is the total length.
    std::vector<double> s{0};
    for (std::size_t j = 1; j < p.size(); ++j)
        s.push_back(s.back() + std::hypot(p[j].x - p[j - 1].x, p[j].y - p[j - 1].y));
    return s;
}

std::vector<Point2D> Spline(const std::vector<Point2D>& p, int m)
{
    std::vector<Point2D> out(static_cast<std::size_t>(m));
    // Positions in bspline count from 1, so 1 to p.size() takes in all the points.
    bspline(p.data(), static_cast<int>(p.size()), 1, static_cast<int>(p.size()), m, out.data());
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    return out;
}

// With all chords 5 and points on x = X(s), y = Y(s) for cubics X and Y of
// the chord parameter s, the not-a-knot spline is those cubics.
TEST(Spline, ReproducesACubicCurve)
{
    const std::vector<Point2D> p = {{0, 0}, {3, 4}, {3, 9}, {3, 14}, {6, 18}};
    // These are Newton forward-difference forms with j = s / 5. The x values 0, 3, 3, 3, 6 have
    // leading differences 3, -3, 3, and the y values 0, 4, 9, 14, 18 have 4, 1, -1.
    const auto X = [](double j) { return 3 * j - 3 * j * (j - 1) / 2 + 3 * j * (j - 1) * (j - 2) / 6; };
    const auto Y = [](double j) { return 4 * j + j * (j - 1) / 2 - j * (j - 1) * (j - 2) / 6; };
    const int m = 101;
    const std::vector<Point2D> out = Spline(p, m);
    for (int k = 0; k < m; ++k) {
        const double j = k * 4.0 / (m - 1);  // s / 5
        EXPECT_NEAR(out[k].x, X(j), 1e-12) << "point " << k;
        EXPECT_NEAR(out[k].y, Y(j), 1e-12) << "point " << k;
    }
}

// Six points as the sleeve cap has; only x is a cubic of the chord parameter
// here, and y must still pass through the points.
TEST(Spline, ReproducesACubicCoordinateThroughSixPoints)
{
    const std::vector<Point2D> p = {{0, 0}, {0, 25}, {15, 45}, {35, 60}, {50, 80}, {50, 105}};
    // All chords are 25 long. The x values 0, 0, 15, 35, 50, 50 have a constant third difference
    // of -10, while those of y are 0, 10, 0, so y has no single cubic to compare with.
    const auto X = [](double j) { return 15 * j * (j - 1) / 2 - 10 * j * (j - 1) * (j - 2) / 6; };
    // 125 intervals over five chords put 25 on each, so output 25 * j falls on given point j.
    const int m = 126;
    const std::vector<Point2D> out = Spline(p, m);
    for (int k = 0; k < m; ++k)
        EXPECT_NEAR(out[k].x, X(k / 25.0), 1e-11) << "point " << k;
    for (int j = 0; j < 6; ++j) {
        EXPECT_NEAR(out[25 * j].x, p[j].x, 1e-11) << "knot " << j;
        EXPECT_NEAR(out[25 * j].y, p[j].y, 1e-11) << "knot " << j;
    }
    EXPECT_EQ(out[0].x, 0.0);
    EXPECT_EQ(out[0].y, 0.0);
}

// Four points always lie on one cubic of the chord parameter.
TEST(Spline, FourPointsGiveTheirInterpolatingCubic)
{
    const std::vector<Point2D> p = {{0, 0}, {1, 2}, {4, 2.5}, {5, -1}};
    const std::vector<double> s = ChordParameters(p);
    // The Lagrange form: each weight is 1 at its own point and 0 at the other three. The member
    // pointer lets one lambda serve both x and y. The divisions need the parameters in s to be
    // distinct.
    const auto lagrange = [&](double sigma, double Point2D::*coordinate) {
        double sum = 0;
        for (int i = 0; i < 4; ++i) {
            double w = 1;
            for (int k = 0; k < 4; ++k)
                if (k != i)
                    w *= (sigma - s[k]) / (s[i] - s[k]);
            sum += w * (p[i].*coordinate);
        }
        return sum;
    };
    const int m = 40;
    const std::vector<Point2D> out = Spline(p, m);
    for (int k = 0; k < m; ++k) {
        const double sigma = k * s[3] / (m - 1);
        EXPECT_NEAR(out[k].x, lagrange(sigma, &Point2D::x), 1e-12) << "point " << k;
        EXPECT_NEAR(out[k].y, lagrange(sigma, &Point2D::y), 1e-12) << "point " << k;
    }
}

// With one inner point both end conditions coincide; the spline is the
// parabola of the chord parameter.
TEST(Spline, ThreePointsGiveTheParabola)
{
    const std::vector<Point2D> p = {{0, 0}, {3, 4}, {8, 4}};  // chords 5 and 5
    const int m = 21;
    const std::vector<Point2D> out = Spline(p, m);
    for (int k = 0; k < m; ++k) {
        const double j = k * 2.0 / (m - 1);
        // The differences of x are 3 and 5, giving 3j + j(j - 1); those of y are 4 and 0, giving
        // 4j - 2j(j - 1).
        EXPECT_NEAR(out[k].x, 3 * j + j * (j - 1), 1e-12) << "point " << k;
        EXPECT_NEAR(out[k].y, 4 * j - 2 * j * (j - 1), 1e-12) << "point " << k;
    }
}

// The points lie on a circle of radius 10, spaced 0.01 radian, so the distance from the origin is
// a simple measure of the spline's error between them.
TEST(Spline, ServesMoreThanFourHundredPoints)
{
    std::vector<Point2D> p;
    for (int j = 0; j < 500; ++j) {
        const double a = j * 0.01;
        p.push_back({10 * std::cos(a), 10 * std::sin(a)});
    }
    const std::vector<Point2D> out = Spline(p, 1000);
    for (const Point2D& q : out)
        EXPECT_NEAR(std::hypot(q.x, q.y), 10, 1e-6);
    EXPECT_EQ(out.front().x, 10.0);
    EXPECT_NEAR(out.back().x, p.back().x, 1e-12);
    EXPECT_NEAR(out.back().y, p.back().y, 1e-12);
}

TEST(Spline, LaterFirstPositionSplinesThatRange)
{
    const std::vector<Point2D> p = {{9, 9}, {0, 0}, {1, 2}, {3, 3}, {4, 1}, {6, 0}};
    std::vector<Point2D> fromSecond(30), alone(30);
    // First position 2 means p[1]. The result must equal, to the last bit, a spline through the
    // same five points passed as an array of their own, so the leading (9, 9) has no influence.
    bspline(p.data(), 6, 2, 6, 30, fromSecond.data());
    bspline(p.data() + 1, 5, 1, 5, 30, alone.data());
    for (int k = 0; k < 30; ++k) {
        EXPECT_EQ(fromSecond[k].x, alone[k].x) << "point " << k;
        EXPECT_EQ(fromSecond[k].y, alone[k].y) << "point " << k;
    }
    EXPECT_EQ(fromSecond[0].x, 0.0);
}

TEST(Spline, SinglePointIsTheFirst)
{
    const std::vector<Point2D> p = {{1, 2}, {3, 3}, {4, 1}, {6, 0}};
    const std::vector<Point2D> out = Spline(p, 1);
    EXPECT_EQ(out[0].x, 1.0);
    EXPECT_EQ(out[0].y, 2.0);
}

TEST(Spline, RefusalsWriteNothing)
{
    // Positions 2 and 3 hold the same point. The range 1 to 5 contains both and is refused, while
    // 3 to 5 contains just one of them and succeeds.
    const Point2D p[] = {{0, 0}, {1, 1}, {1, 1}, {2, 0}, {3, 1}};
    struct Case {
        int first, last;
        GeoStatus status;
    };
    const Case cases[] = {
        {1, 2, GeoTooFewPoints},      {3, 3, GeoLastNotAfterFirst}, {4, 2, GeoLastNotAfterFirst},
        {1, 5, GeoRepeatedPoint},     {3, 5, GeoOk},                {0, 4, GeoBadCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << " last " << c.last);
        // One element more than the five points requested, to catch a write past the end.
        Point2D out[6];
        for (Point2D& q : out)
            q = {Untouched, Untouched};
        bspline(p, 5, c.first, c.last, 5, out);
        EXPECT_EQ(tg_get_geostatus(), c.status);
        if (c.status != GeoOk) {
            EXPECT_EQ(out[0].x, Untouched);
        }
        EXPECT_EQ(out[5].x, Untouched);  // never beyond m points
    }
}

XYPolygon Controls(const std::vector<Point2D>& points)
{
    XYPolygon polygon;
    // Sharing index 0 keeps the controls in the order given, as equal indices are appended.
    for (const Point2D& p : points)
        Add(&polygon, 0, p.x, p.y);
    return polygon;
}

TEST(UniformBSpline, PointCounts)
{
    struct Case {
        int n, requested, steps, total;
    };
    // Each row lists controls, requested points, steps per span and the resulting total. Six
    // controls make 3 spans, and a request of 50 becomes 17 steps each, so 1 + 3 * 17 = 52 points.
    // The total can also fall below the request, as with 150 becoming 149.
    const Case cases[] = {
        {6, 50, 17, 52},  {7, 100, 25, 101}, {7, 12, 3, 13},   {7, 150, 37, 149},
        {7, 50, 12, 49},  {7, 10, 2, 9},    {4, 150, 150, 151}, {5, 150, 75, 151},
        {5, 10, 6, 13},   {4, 1, 2, 3},      {7, 1, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " controls, " << c.requested << " requested");
        std::vector<Point2D> points;
        for (int k = 0; k < c.n; ++k)
            points.push_back({static_cast<double>(k), static_cast<double>(k * k % 5)});
        const XYPolygon controls = Controls(points);
        XYPolygon out;
        // The total is the request on entry and the number of points made on return.
        int total = c.requested;
        tg_bspline_2d(c.n, &controls, &total, &out);
        ASSERT_EQ(tg_get_geostatus(), GeoOk);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(total, 1 + (c.n - 3) * c.steps);
        const std::vector<std::int32_t> indices = Indices(out);
        ASSERT_EQ(indices.size(), static_cast<std::size_t>(c.total));
        for (int i = 0; i < c.total; ++i)
            EXPECT_EQ(indices[i], i);
        // Span joins fall on every steps-th point.
        const std::vector<XYNode> nodes = Nodes(out);
        // The loop runs one past the last span so that the curve's final point is checked too;
        // points[span + 2] then reaches the last control.
        for (int span = 0; span <= c.n - 3; ++span) {
            const Point2D& a = points[span];
            const Point2D& b = points[span + 1];
            const Point2D& d = points[span + 2];
            const XYNode& join = nodes[span * c.steps];
            // At a join a uniform cubic B-spline weights three neighbouring controls by 1/6, 4/6
            // and 1/6, so the curve normally passes beside its controls.
            EXPECT_NEAR(join.x, (a.x + 4 * b.x + d.x) / 6, 1e-12) << "join " << span;
            EXPECT_NEAR(join.y, (a.y + 4 * b.y + d.y) / 6, 1e-12) << "join " << span;
        }
    }
}

TEST(UniformBSpline, EvenControlsGiveEvenPointsOnTheLine)
{
    const XYPolygon controls = Controls({{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}, {6, 12}});
    XYPolygon out;
    int total = 100;
    tg_bspline_2d(7, &controls, &total, &out);
    const std::vector<XYNode> nodes = Nodes(out);
    ASSERT_EQ(nodes.size(), 101u);
    for (int i = 0; i < 101; ++i) {
        // The curve starts at x = (0 + 4 * 1 + 2) / 6 = 1 and ends at 5, not at the outer controls
        // 0 and 6.
        EXPECT_NEAR(nodes[i].x, 1 + 4.0 * i / 100, 1e-12) << "point " << i;
        EXPECT_NEAR(nodes[i].y, 2 * nodes[i].x, 1e-12) << "point " << i;
    }
}

TEST(UniformBSpline, UsesTheFirstNNodesOnly)
{
    // The fifth node lies far away, so any use of it would shift the end of the curve well beyond
    // the tolerance.
    const XYPolygon controls = Controls({{0, 0}, {1, 3}, {2, 1}, {3, 4}, {100, 100}});
    XYPolygon out;
    int total = 6;
    tg_bspline_2d(4, &controls, &total, &out);
    ASSERT_EQ(total, 7);
    const XYNode* last = out.head;
    while (last->next)
        last = last->next;
    EXPECT_NEAR(last->x, (1 + 4 * 2 + 3) / 6.0, 1e-12);
    EXPECT_NEAR(last->y, (3 + 4 * 1 + 4) / 6.0, 1e-12);
}

TEST(UniformBSpline, ControlsMayBeTheOutputPolygon)
{
    // Controls indexed 0 ... 5, as the drafting routines build them: the
    // curve is computed from them alone and then joins them by the index rule.
    XYPolygon polygon, controls;
    for (int k = 0; k < 6; ++k) {
        Add(&polygon, k, k, k % 2);
        Add(&controls, k, k, k % 2);
    }
    XYPolygon curve;
    int alone = 12;
    tg_bspline_2d(6, &controls, &alone, &curve);
    XYPolygon merged;
    // The controls go in first, so where indices are equal the control precedes the curve point,
    // as it does when the routine adds to a polygon that already holds them.
    for (const XYPolygon* part : {&controls, &curve})
        for (const XYNode* node = part->head; node; node = node->next)
            Add(&merged, node->index, node->x, node->y);

    int total = 12;
    // Input and output are the same list here. Adding points while still reading controls would
    // feed the curve back into itself.
    tg_bspline_2d(6, &polygon, &total, &polygon);
    EXPECT_EQ(total, alone);
    const std::vector<XYNode> got = Nodes(polygon), want = Nodes(merged);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].index, want[i].index) << i;
        EXPECT_EQ(got[i].x, want[i].x) << i;
        EXPECT_EQ(got[i].y, want[i].y) << i;
    }
}

TEST(UniformBSpline, RefusalsAddNothing)
{
    const XYPolygon five = Controls({{0, 0}, {1, 3}, {2, 1}, {3, 4}, {5, 5}});
    struct Case {
        int n, total;
    };
    // The cases are fewer than four controls, more controls than the list has nodes, totals of
    // zero or less, and a total at the limit of int.
    for (const Case c : {Case{3, 50}, Case{2, 50}, Case{6, 50}, Case{5, 0}, Case{5, -8}, Case{5, 2147483647}}) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " total " << c.total);
        XYPolygon out;
        int total = c.total;
        tg_bspline_2d(c.n, &five, &total, &out);
        EXPECT_EQ(tg_get_geostatus(), GeoBadCount);
        // The request must come back unchanged as well.
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(out.head, nullptr);
    }
}

}  // namespace
