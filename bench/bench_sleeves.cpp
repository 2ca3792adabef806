#include "bench/BenchSupport.h"
#include "draft/Sleeves.h"

static void BM_BasicSleeveBothPasses(benchmark::State& state)
{
    if (LoadStandardSize(state))
        BothPasses(state, [] { return DraftBasicSleeve(100); });
}
BENCHMARK(BM_BasicSleeveBothPasses);

// Garment sleeves of each construction: long, short, men's long, bishop with
// cuff, knit top.
static void BM_GarmentSleeveBothPasses(benchmark::State& state)
{
    const int code = static_cast<int>(state.range(0));
    if (LoadStandardSize(state, code == 623 ? "man40" : "woman12"))
        BothPasses(state, [code] { return DraftGarmentSleeve(code, 100); });
}
BENCHMARK(BM_GarmentSleeveBothPasses)->Arg(605)->Arg(606)->Arg(623)->Arg(612)->Arg(630);
