// Runs the curve routines with the non-throwing allocations counted, and
// failing after a chosen number of successes. This file replaces the
// program's non-throwing operator new and new[]; unarmed, they behave as usual.
#include "geometry/Geometry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <vector>

namespace {

int AllocationsLeft = -1;  // negative: never fail
int Allocations = 0;       // attempts, failed ones included
int Beeps = 0;

void CountBeep() { ++Beeps; }

bool AllocationFails()
{
    ++Allocations;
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

// Seven control points of a uniform B-spline.
XYPolygon Controls()
{
    XYPolygon p;
    for (int k = 0; k < 7; ++k)
        tg_build_xy_polygon(&p, XYNode{k, double(k), double(k % 3)});
    return p;
}

TEST_F(OutOfMemory, CurveRoutinesAddNothingWhenAnyNodeFails)
{
    const XYPolygon controls = Controls();
    struct Case {
        const char* name;
        void (*run)(XYPolygon* polygon, const XYPolygon& controls);
        std::size_t held;  // nodes the pool holds before the call
        int succeeding;    // allocations that still succeed
    };
    const Case cases[] = {
        {"arc, no node at all", [](XYPolygon* p, const XYPolygon&) {
             std::int32_t count = -1;
             tg_arcpnts(ArcRec{0, 0, 1, ArcRadians, 0, 3}, 100, p, &count);
             EXPECT_EQ(count, -1);
         }, 0, 0},
        {"arc, last node", [](XYPolygon* p, const XYPolygon&) {
             std::int32_t count = -1;
             tg_arcpnts(ArcRec{0, 0, 1, ArcRadians, 0, 3}, 100, p, &count);
             EXPECT_EQ(count, -1);
         }, 0, 100},
        {"ellipse, some nodes held", [](XYPolygon* p, const XYPolygon&) {
             int n = 150;
             std::int32_t count = -1;
             tg_ellipsepnts(0, 0, 4, 2, &n, &count, p);
             EXPECT_EQ(n, 150);
             EXPECT_EQ(count, -1);
         }, 100, 20},
        {"uniform B-spline, one node short of its pool", [](XYPolygon* p, const XYPolygon& c) {
             int total = 100;
             tg_bspline_2d(7, &c, &total, p);
             EXPECT_EQ(total, 100);
         }, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry.Nodes = XYNodePool{};
        ASSERT_TRUE(Geometry.Nodes.Reserve(c.held));
        Beeps = 0;
        AllocationsLeft = c.succeeding;
        c.run(&polygon, controls);
        AllocationsLeft = -1;
        ExpectUnchanged();
        // What was allocated before memory ran out waits for the next curve.
        EXPECT_EQ(Geometry.Nodes.Held(), c.held + static_cast<std::size_t>(c.succeeding));
    }
}

// The curves of a piece, each in its own polygon, and their nodes in order.
std::vector<std::vector<double>> DraftCurves(const XYPolygon& controls)
{
    XYPolygon curves[4];
    std::int32_t count = 0;
    tg_arcpnts(ArcRec{0, 0, 1, ArcRadians, 0, 3}, 40, &curves[0], &count);
    int n = 150;  // rounded up to 152: 153 nodes
    tg_ellipsepnts(0, 0, 4, 2, &n, &count, &curves[1]);
    int total = 100;
    tg_bspline_2d(7, &controls, &total, &curves[2]);
    for (int k : {3, 1, 2, 1})
        tg_build_xy_polygon(&curves[3], XYNode{k, double(k), 0});
    std::vector<std::vector<double>> nodes;
    for (const XYPolygon& curve : curves) {
        nodes.emplace_back();
        const XYNode* previous = nullptr;
        for (const XYNode* node = curve.head; node; previous = node, node = node->next) {
            EXPECT_EQ(node->prev, previous);
            nodes.back().insert(nodes.back().end(), {double(node->index), node->x, node->y});
        }
    }
    return nodes;
}

TEST_F(OutOfMemory, DraftingAgainAllocatesNoNodes)
{
    const XYPolygon controls = Controls();
    Allocations = 0;
    const auto first = DraftCurves(controls);
    EXPECT_EQ(Allocations, 41 + 153 + 101 + 4);
    const std::size_t held = Geometry.Nodes.Held();
    EXPECT_EQ(held, 41u + 153 + 101 + 4);

    // Recycled nodes, left with the links and values of other curves, make
    // the same polygons as fresh ones.
    Allocations = 0;
    EXPECT_EQ(DraftCurves(controls), first);
    EXPECT_EQ(Allocations, 0);
    EXPECT_EQ(Geometry.Nodes.Held(), held);
}

TEST_F(OutOfMemory, PolygonsOutliveAResetPool)
{
    XYPolygon kept;
    std::int32_t count = 0;
    tg_arcpnts(ArcRec{0, 0, 1, ArcRadians, 0, 3}, 10, &kept, &count);
    initgeometry();
    EXPECT_EQ(Geometry.Nodes.Held(), 0u);
    tg_dispose_xy_polygon(&kept);
    EXPECT_EQ(Geometry.Nodes.Held(), 11u);
}

TEST_F(OutOfMemory, SplineTableFailureWritesNothing)
{
    // Splines through a few points need no memory; this one needs a table.
    std::vector<Point2D> points;
    for (int j = 0; j < 12; ++j)
        points.push_back({double(j), double(j % 3)});
    std::vector<Point2D> out(150, Point2D{7, 7});
    Allocations = 0;
    bspline(points.data(), 6, 1, 6, 150, std::vector<Point2D>(150).data());
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    EXPECT_EQ(Allocations, 0);

    AllocationsLeft = 0;
    bspline(points.data(), 12, 1, 12, 150, out.data());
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
