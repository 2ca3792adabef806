#include "bench/BenchSupport.h"
#include "draft/Bodices.h"

static void FrontBothPasses(benchmark::State& state, int code)
{
    if (LoadStandardSize(state))
        BothPasses(state, [code] { return DraftFrontBodice(code, 100); });
    Bodice.Reset();
}

// The block: neckline spline and armhole ellipse, no dart search.
static void BM_FrontBodiceBlock(benchmark::State& state) { FrontBothPasses(state, 1); }
BENCHMARK(BM_FrontBodiceBlock);

// The slowest front: the dart search, then two princess seams of 150 points.
static void BM_FrontBodicePrincess(benchmark::State& state) { FrontBothPasses(state, 17); }
BENCHMARK(BM_FrontBodicePrincess);

// The dart search, then the tip scan of the neck dart in steps of 0.01.
static void BM_FrontBodiceNeckDart(benchmark::State& state) { FrontBothPasses(state, 6); }
BENCHMARK(BM_FrontBodiceNeckDart);
