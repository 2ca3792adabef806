#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Waistband.h"
#include "measure/MeasurementRecord.h"

#include <benchmark/benchmark.h>

// Bounds pass and drawing pass of the waistband into a device that draws
// nothing: the cost of the canvas protocol itself.
static void BM_WaistbandBothPasses(benchmark::State& state)
{
    Measurements.Reset();
    Record().BackWaist = 14.0f;
    Record().FrontWaist = 12.0f;
    NullDC dc;
    for (auto _ : state) {
        StartBoundsPass(&dc, 100, 1);
        benchmark::DoNotOptimize(DraftWaistband(1.5f, 100));
        StartDrawingPass();
        benchmark::DoNotOptimize(DraftWaistband(1.5f, 100));
    }
    Draft.Reset();
}
BENCHMARK(BM_WaistbandBothPasses);
