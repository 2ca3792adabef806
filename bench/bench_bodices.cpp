#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Bodices.h"
#include "measure/MeasurementRecord.h"

#include <benchmark/benchmark.h>

namespace {

// The bodice measurements of the middle women's standard size.
void SetMiddleSize()
{
    Measurements.Reset();
    MeasurementRecord& r = Record();
    r.FrontFullLength = 17.777f;
    r.FrontWidthAcrossShoulders = 14.51f;
    r.CenterFrontWaistLength = 14.589f;
    r.ShoulderLength = 5.401f;
    r.FrontShoulderSlope = 17.032f;
    r.WidthAcrossChest = 13.305f;
    r.FrontBodyWidth = 18.287f;
    r.FrontFullBodyWidth = 18.537f;
    r.ShoulderToBustApex = 10.352f;
    r.CenterFrontToBustApex = 3.798f;
    r.FrontWaist = 13.75f;
    r.BackFullLength = 17.15f;
    r.BackWidthAcrossShoulders = 15.283f;
    r.CenterBackWaistLength = 16.25f;
    r.Neck = 5.128f;
    r.BackShoulderSlope = 17.7f;
    r.BackFullBodyWidth = 16.963f;
    r.WidthAcrossShoulderBlades = 13.896f;
    r.BackWaist = 12.75f;
}

// Bounds pass and drawing pass of one front code into a device that draws
// nothing.
void FrontBothPasses(benchmark::State& state, int code)
{
    SetMiddleSize();
    NullDC dc;
    for (auto _ : state) {
        StartBoundsPass(&dc, 100, 1);
        benchmark::DoNotOptimize(DraftFrontBodice(code, 100));
        StartDrawingPass();
        benchmark::DoNotOptimize(DraftFrontBodice(code, 100));
    }
    Draft.Reset();
    Bodice.Reset();
}

}  // namespace

// The block: neckline spline and armhole ellipse, no dart search.
static void BM_FrontBodiceBlock(benchmark::State& state) { FrontBothPasses(state, 1); }
BENCHMARK(BM_FrontBodiceBlock);

// The slowest front: the dart search, then two princess seams of 150 points.
static void BM_FrontBodicePrincess(benchmark::State& state) { FrontBothPasses(state, 17); }
BENCHMARK(BM_FrontBodicePrincess);

// The dart search, then the tip scan of the neck dart in steps of 0.01.
static void BM_FrontBodiceNeckDart(benchmark::State& state) { FrontBothPasses(state, 6); }
BENCHMARK(BM_FrontBodiceNeckDart);
