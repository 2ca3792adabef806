// The curve routines at the sampling counts the drafting routines ask for.
#include "geometry/Geometry.h"

#include <benchmark/benchmark.h>

namespace {

// A sleeve cap: underarm, two back points, the top, two front points.
const Point2D CapPoints[6] = {{8.1, 0}, {5.4, 2.1}, {2.2, 4.6}, {0, 5.4}, {-2.6, 4.3}, {-8.3, 0}};

void BM_BsplineSleeveCap(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0));
    // The largest count registered below, 150, exactly fills this buffer, so a larger Arg needs a
    // larger array.
    Point2D out[150];
    for (auto _ : state) {
        bspline(CapPoints, 6, 1, 6, m, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BsplineSleeveCap)->Arg(150)->Arg(10);

void BM_EllipseArmhole(benchmark::State& state)
{
    for (auto _ : state) {
        // The polygon starts empty in each iteration, so the time includes building its point
        // list.
        XYPolygon armhole;
        // The count is passed by address, so it is set again for each call instead of carrying
        // over.
        int n = static_cast<int>(state.range(0));
        std::int32_t count = 0;
        tg_ellipsepnts(-3.4, -9.2, 5.0, -1.3, &n, &count, &armhole);
        benchmark::DoNotOptimize(armhole.head);
    }
}
BENCHMARK(BM_EllipseArmhole)->Arg(150)->Arg(200)->Arg(40);

void BM_UniformBSplineNeckline(benchmark::State& state)
{
    // The control list is built once, outside the timed loop, which leaves only the curve and its
    // output polygon to be measured.
    XYPolygon controls;
    const double nx = -2.9, cny = -3.1;
    // The controls run from (-2.9, 0) to (0.1, -3.1), the second being about (-2.552, -1.033). The
    // last x is a plain 0.1 and not a fraction of nx, so the run ends just past x = 0.
    const Point2D points[7] = {{nx, 0},          {0.88 * nx, cny / 3},     {0.68 * nx, 0.67 * cny},
                               {0.4 * nx, 0.9 * cny}, {0.2 * nx, 0.97 * cny}, {0.1 * nx, 0.99 * cny},
                               {0.1, cny}};
    for (const Point2D& p : points)
        tg_build_xy_polygon(&controls, XYNode{0, p.x, p.y});
    for (auto _ : state) {
        XYPolygon neckline;
        int total = static_cast<int>(state.range(0));
        tg_bspline_2d(7, &controls, &total, &neckline);
        benchmark::DoNotOptimize(neckline.head);
    }
}
BENCHMARK(BM_UniformBSplineNeckline)->Arg(100)->Arg(150)->Arg(12);

void BM_BezierArmhole(benchmark::State& state)
{
    const Point2D controls[3] = {{-7.5, -1.2}, {-8.6, -5.0}, {-8.5, -7.1}};
    const int m = static_cast<int>(state.range(0));
    Point2D out[150];
    for (auto _ : state) {
        beziercurve2d(controls, 3, m, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_BezierArmhole)->Arg(150)->Arg(50);

void BM_UnderarmArc(benchmark::State& state)
{
    for (auto _ : state) {
        ArcRec arc;
        // The arc record has to be filled before tg_arcpnts can sample it, and both steps are
        // timed.
        tg_arc_ser(-8.3, 0, -4.6, -15.5, 24.0, &arc);
        XYPolygon seam;
        std::int32_t count = 0;
        tg_arcpnts(arc, static_cast<int>(state.range(0)), &seam, &count);
        benchmark::DoNotOptimize(seam.head);
    }
}
BENCHMARK(BM_UnderarmArc)->Arg(100)->Arg(10);

}  // namespace
