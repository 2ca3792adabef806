#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Pants.h"
#include "measure/MeasurementRecord.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

void SetPantsMeasurements()
{
    Measurements.Reset();
    Record().HipCircumference = 38;
    Record().FrontWaist = 14;
    Record().BackWaist = 14;
    Record().CrotchDepth = 10;
    Record().OutseamLength = 40;
}

// Bounds pass and drawing pass into a device that draws nothing.
void BothPasses(benchmark::State& state, const std::function<int()>& draft)
{
    SetPantsMeasurements();
    NullDC dc;
    for (auto _ : state) {
        StartBoundsPass(&dc, 100, 1);
        benchmark::DoNotOptimize(draft());
        StartDrawingPass();
        benchmark::DoNotOptimize(draft());
    }
    Draft.Reset();
}

}  // namespace

// The front at its busiest: darts, fly front, pocket, cuff and the pocket
// pieces below it, with seam allowances.
static void BM_PantsFrontAllOptions(benchmark::State& state)
{
    BothPasses(state, [] { return DraftPantsFront(PantsBasic, 0, 2, 0, 1, 1, 100, 1); });
}
BENCHMARK(BM_PantsFrontAllOptions);

// The jeans back: yoke and body drawn apart, curved inseam, pocket placement.
static void BM_PantsBackJeans(benchmark::State& state)
{
    BothPasses(state, [] { return DraftPantsBack(510, PantsJeans, 2, 0, 1, 1, 100); });
}
BENCHMARK(BM_PantsBackJeans);
