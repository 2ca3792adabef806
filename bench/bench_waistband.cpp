#include "bench/BenchSupport.h"
#include "draft/Waistband.h"

// The cost of the canvas protocol itself: the smallest piece.
static void BM_WaistbandBothPasses(benchmark::State& state)
{
    if (LoadStandardSize(state))
        BothPasses(state, [] { return DraftWaistband(1.5f, 100); });
}
BENCHMARK(BM_WaistbandBothPasses);
