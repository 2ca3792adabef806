#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Skirts.h"
#include "measure/MeasurementRecord.h"

#include <benchmark/benchmark.h>

// The A-line skirt front and back (ellipse hem, side spline, dart search):
// bounds pass and drawing pass into a device that draws nothing.
static void BM_SkirtALineFrontAndBack(benchmark::State& state)
{
    Measurements.Reset();
    MeasurementRecord& r = Record();
    r.CenterFrontSkirtLength = 24;
    r.CenterBackSkirtLength = 24;
    r.FrontWaist = 14;
    r.BackWaist = 13;
    r.HipCircumference = 36;
    r.BottomCircumference = 44;
    r.CenterFrontToBustApex = 3.75f;
    NullDC dc;
    for (auto _ : state) {
        StartBoundsPass(&dc, 100, 1);
        benchmark::DoNotOptimize(DraftSkirtFront(402, 100));
        benchmark::DoNotOptimize(DraftSkirtBack(412, 100));
        StartDrawingPass();
        benchmark::DoNotOptimize(DraftSkirtFront(402, 100));
        benchmark::DoNotOptimize(DraftSkirtBack(412, 100));
    }
    Draft.Reset();
}
BENCHMARK(BM_SkirtALineFrontAndBack);
