/*
 * Checks the point geometry of the kit namespace and then its drawing calls, which take the y
 * direction as an argument where the canvas has separate Up functions. Most expected values come
 * from 3-4-5 triangles, so they can be worked out by hand.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftKit.h"
#include "canvas/DraftPass.h"
#include "platform/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace kit;

TEST(DraftKit, OffsetFromLineGoesTowardSmallerXOrUpForAHorizontalLine)
{
    // The side depends on the line and the sign of d, not on the order of a and b. For (0, 0) to
    // (3, 4) the unit normal toward smaller x is (-0.8, 0.6), so 5 inches from (3, 4) lead to (-1,
    // 7).
    struct Case {
        Point2D a, b, p;
        double d;
        Point2D expected;
    } cases[] = {
        {{0, 0}, {0, 5}, {0, 2}, 1, {-1, 2}},         // vertical, either direction
        {{0, 5}, {0, 0}, {0, 2}, 1, {-1, 2}},
        {{0, 0}, {4, 0}, {1, 0}, 1, {1, 1}},          // horizontal: larger y
        {{0, 0}, {3, 4}, {3, 4}, 5, {-1, 7}},         // rising: up and out
        {{0, 0}, {3, -4}, {0, 0}, 5, {-4, -3}},       // falling: down and out
        {{0, 0}, {3, 4}, {0, 0}, -5, {4, -3}},        // negative d: the other side
    };
    for (const Case& c : cases) {
        const Point2D r = OffsetFromLine(c.p, c.a, c.b, c.d);
        EXPECT_NEAR(r.x, c.expected.x, 1e-12) << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y;
        EXPECT_NEAR(r.y, c.expected.y, 1e-12) << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y;
    }
    // It agrees with the drafting rule of a point moved along the normal slope.
    double x = 0, y = 0;
    // The normal of a line with slope 4/3 has slope -3/4. A step of 5 along it is 4 in x and 3 in
    // y, taken backward from (3, 4).
    PerpendicularPoint(-3.0 / 4, 5, 3, 4, x, y);
    EXPECT_NEAR(x, -1, 1e-12);
    EXPECT_NEAR(y, 7, 1e-12);
}

TEST(DraftKit, PointsTowardTurnedAndOnLines)
{
    // The two points are 5 apart, so 2.5 is halfway; a negative distance leads away from the
    // target.
    const Point2D t = PointToward({1, 1}, {4, 5}, 2.5);
    EXPECT_NEAR(t.x, 2.5, 1e-12);
    EXPECT_NEAR(t.y, 3, 1e-12);
    const Point2D beyond = PointToward({1, 1}, {4, 5}, -5);
    EXPECT_NEAR(beyond.x, -2, 1e-12);
    EXPECT_NEAR(beyond.y, -3, 1e-12);
    // Angle in degrees, then the centre, then the point to turn.
    const Point2D r = Rotated(90, {1, 1}, {3, 1});  // counter-clockwise
    EXPECT_NEAR(r.x, 1, 1e-9);
    EXPECT_NEAR(r.y, 3, 1e-9);
    Point2D foot;
    ASSERT_TRUE(FootOfPerpendicular({0, 4}, {-2, 0}, {2, 0}, foot));
    EXPECT_NEAR(foot.x, 0, 1e-12);
    EXPECT_NEAR(foot.y, 0, 1e-12);
    // Two equal points give no direction to drop a perpendicular on.
    EXPECT_FALSE(FootOfPerpendicular({0, 4}, {1, 1}, {1, 1}, foot));
    double m = 0;
    EXPECT_TRUE(Slope({0, 0}, {2, 3}, m));
    EXPECT_EQ(m, 1.5);
    // A vertical line has no slope to return.
    EXPECT_FALSE(Slope({2, 0}, {2, 3}, m));
}

TEST(DraftKit, DrawsInEitherYSense)
{
    Draft.Reset();
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    StartDrawingPass();
    const std::size_t before = dc.calls.size();
    MoveTo(YSense::Up, {1, 2});
    LineTo(YSense::Down, {1, 2});
    ASSERT_EQ(dc.calls.size(), before + 2);
    const std::string up = dc.calls[before], down = dc.calls[before + 1];
    // The same point lies 4 inches apart in device y: y is negated upward.
    int ux = 0, uy = 0, dx = 0, dy = 0;
    ASSERT_EQ(std::sscanf(up.c_str(), "move %d %d", &ux, &uy), 2);
    ASSERT_EQ(std::sscanf(down.c_str(), "line %d %d", &dx, &dy), 2);
    EXPECT_EQ(ux, dx);
    // Compared without its sign, because printer placement turns y over.
    EXPECT_EQ(std::abs(dy - uy), 400);
}
