// Runs the curve routines with the non-throwing allocations failing after a
// chosen number of successes. This file replaces the program's non-throwing
// operator new and new[]; unarmed, they behave as usual.
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <vector>

namespace {

int AllocationsLeft = -1;  // negative: never fail
int Beeps = 0;

void CountBeep() { ++Beeps; }

bool AllocationFails()
{
    if (AllocationsLeft == 0)
        return true;
    if (AllocationsLeft > 0)
        --AllocationsLeft;
    return false;
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (AllocationFails())
        return nullptr;
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    if (AllocationFails())
        return nullptr;
    try {
        return ::operator new[](size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

namespace {

class OutOfMemory : public testing::Test {
protected:
    void SetUp() override
    {
        Beeps = 0;
        Geometry.GeometryBeep = CountBeep;
        tg_build_xy_polygon(&polygon, XYNode{0, -1, -1});
    }
    void TearDown() override { AllocationsLeft = -1; }

    // The polygon still holds only the node it had before the call.
    void ExpectUnchanged()
    {
        EXPECT_EQ(tg_get_geostatus(), GeoOutOfMemory);
        EXPECT_EQ(Beeps, 1);
        ASSERT_NE(polygon.head, nullptr);
        EXPECT_EQ(polygon.head->x, -1.0);
        EXPECT_EQ(polygon.head->next, nullptr);
    }

    XYPolygon polygon;
};

TEST_F(OutOfMemory, BuildAddsNothing)
{
    AllocationsLeft = 0;
    tg_build_xy_polygon(&polygon, XYNode{1, 5, 5});
    ExpectUnchanged();
}

TEST_F(OutOfMemory, CurveRoutinesAddNothingWhenAnyNodeFails)
{
    const XYPolygon controls = [] {
        XYPolygon p;
        for (int k = 0; k < 7; ++k)
            tg_build_xy_polygon(&p, XYNode{k, double(k), double(k % 3)});
        return p;
    }();
    struct Case {
        const char* name;
        void (*run)(XYPolygon* polygon, const XYPolygon& controls);
        int succeeding;  // allocations that still succeed
    };
    const Case cases[] = {
        {"arc, first node", [](XYPolygon* p, const XYPolygon&) {
             std::int32_t count = -1;
             tg_arcpnts(ArcRec{0, 0, 1, ArcRadians, 0, 3}, 100, p, &count);
             EXPECT_EQ(count, -1);
         }, 0},
        {"arc, last node", [](XYPolygon* p, const XYPolygon&) {
             std::int32_t count = -1;
             tg_arcpnts(ArcRec{0, 0, 1, ArcRadians, 0, 3}, 100, p, &count);
             EXPECT_EQ(count, -1);
         }, 100},
        {"ellipse, lower half", [](XYPolygon* p, const XYPolygon&) {
             int n = 150;
             std::int32_t count = -1;
             tg_ellipsepnts(0, 0, 4, 2, &n, &count, p);
             EXPECT_EQ(n, 150);
             EXPECT_EQ(count, -1);
         }, 120},
        {"uniform B-spline, second span", [](XYPolygon* p, const XYPolygon& c) {
             int total = 100;
             tg_bspline_2d(7, &c, &total, p);
             EXPECT_EQ(total, 100);
         }, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Beeps = 0;
        AllocationsLeft = c.succeeding;
        c.run(&polygon, controls);
        AllocationsLeft = -1;
        ExpectUnchanged();
    }
}

TEST_F(OutOfMemory, SplineTableFailureWritesNothing)
{
    const Point2D points[] = {{0, 0}, {1, 2}, {3, 3}, {4, 1}, {6, 0}, {7, 2}};
    std::vector<Point2D> out(150, Point2D{7, 7});
    AllocationsLeft = 0;
    bspline(points, 6, 1, 6, 150, out.data());
    EXPECT_EQ(tg_get_geostatus(), GeoOutOfMemory);
    EXPECT_EQ(Beeps, 1);
    for (const Point2D& p : out)
        EXPECT_EQ(p.x, 7.0);
}

TEST_F(OutOfMemory, SilentWithoutABeepHook)
{
    Geometry.GeometryBeep = nullptr;
    AllocationsLeft = 0;
    tg_build_xy_polygon(&polygon, XYNode{1, 5, 5});
    EXPECT_EQ(tg_get_geostatus(), GeoOutOfMemory);
    EXPECT_EQ(Beeps, 0);
}

}  // namespace
