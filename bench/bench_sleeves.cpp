#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Sleeves.h"
#include "measure/MeasurementRecord.h"

#include <benchmark/benchmark.h>

namespace {

// A middle-sized woman's sleeve measurements.
void SetSleeveMeasurements()
{
    Measurements.Reset();
    Record().OverarmLength = 23.0f;
    Record().UnderarmLength = 17.0f;
    Record().BicepsCircumference = 12.0f;
    Record().ElbowCircumference = 10.0f;
    Record().WristCircumference = 7.0f;
}

}  // namespace

// Bounds pass and drawing pass into a device that draws nothing.
static void BM_BasicSleeveBothPasses(benchmark::State& state)
{
    SetSleeveMeasurements();
    NullDC dc;
    for (auto _ : state) {
        StartBoundsPass(&dc, 100, 1);
        benchmark::DoNotOptimize(DraftBasicSleeve(100));
        StartDrawingPass();
        benchmark::DoNotOptimize(DraftBasicSleeve(100));
    }
    Draft.Reset();
}
BENCHMARK(BM_BasicSleeveBothPasses);

// The same for garment sleeves of each construction: long, short, men's
// long, bishop with cuff, knit top.
static void BM_GarmentSleeveBothPasses(benchmark::State& state)
{
    SetSleeveMeasurements();
    const int code = static_cast<int>(state.range(0));
    NullDC dc;
    for (auto _ : state) {
        StartBoundsPass(&dc, 100, 1);
        benchmark::DoNotOptimize(DraftGarmentSleeve(code, 100));
        StartDrawingPass();
        benchmark::DoNotOptimize(DraftGarmentSleeve(code, 100));
    }
    Draft.Reset();
}
BENCHMARK(BM_GarmentSleeveBothPasses)->Arg(605)->Arg(606)->Arg(623)->Arg(612)->Arg(630);
