#include "bench/BenchSupport.h"
#include "draft/Pants.h"

// The front at its busiest: darts, fly front, pocket, cuff and the pocket
// pieces below it, with seam allowances.
static void BM_PantsFrontAllOptions(benchmark::State& state)
{
    if (LoadStandardSize(state))
        BothPasses(state, [] { return DraftPantsFront(PantsBasic, 0, 2, 0, 1, 1, 100, 1); });
}
BENCHMARK(BM_PantsFrontAllOptions);

// The jeans back: yoke and body drawn apart, curved inseam, pocket placement.
static void BM_PantsBackJeans(benchmark::State& state)
{
    if (LoadStandardSize(state))
        BothPasses(state, [] { return DraftPantsBack(510, PantsJeans, 2, 0, 1, 1, 100); });
}
BENCHMARK(BM_PantsBackJeans);
