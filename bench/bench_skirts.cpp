#include "bench/BenchSupport.h"
#include "draft/Skirts.h"

// The A-line skirt front and back (ellipse hem, side spline, dart search).
static void BM_SkirtALineFrontAndBack(benchmark::State& state)
{
    if (LoadStandardSize(state))
        BothPasses(state, [] { return DraftSkirtFront(402, 100) + DraftSkirtBack(412, 100); });
}
BENCHMARK(BM_SkirtALineFrontAndBack);
