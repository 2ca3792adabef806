// The pieces a sewer drafts together, and the batch checks that draft every
// piece for every standard size.
#include "bench/BenchSupport.h"
#include "draft/Bodices.h"
#include "draft/Pants.h"
#include "draft/Routines.h"
#include "draft/Sleeves.h"
#include "draft/StyleState.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The basic front, the basic back and the basic sleeve.
static void BM_BodiceSetBothPasses(benchmark::State& state)
{
    if (LoadStandardSize(state))
        BothPasses(state, [] {
            return DraftFrontBodice(1, 100) + DraftBackBodice(101, 100) + DraftBasicSleeve(100);
        });
    Bodice.Reset();
}
BENCHMARK(BM_BodiceSetBothPasses);

// The basic pants front and back with the drafter's default options.
static void BM_TrouserSetBothPasses(benchmark::State& state)
{
    if (LoadStandardSize(state))
        BothPasses(state, [] {
            return DraftPantsFront(PantsBasic, 0, 1, 0, 0, 0, 100, 0) +
                   DraftPantsBack(510, PantsBasic, 1, 0, 0, 0, 100);
        });
}
BENCHMARK(BM_TrouserSetBothPasses);

namespace {

struct Piece {
    const DraftingRoutine* routine;
    std::vector<double> args;
};

// The pieces of data/pieces.txt; empty (and the benchmark skipped) when the
// list cannot be read or names a routine that does not exist.
std::vector<Piece> ReadPieces(benchmark::State& state)
{
    const char* const path = QUILLMARK_SOURCE_DIR "/data/pieces.txt";
    std::ifstream file(path);
    std::vector<Piece> pieces;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, args;
        fields >> name >> args;
        Piece piece{FindDraftingRoutine(name), {}};
        if (!piece.routine) {
            state.SkipWithError(("no drafting routine " + name).c_str());
            return {};
        }
        std::istringstream values(args);
        for (std::string value; std::getline(values, value, ',');)
            piece.args.push_back(std::stod(value));
        if (piece.args.empty())
            piece.args = piece.routine->defaults;
        pieces.push_back(piece);
    }
    if (pieces.empty())
        state.SkipWithError((std::string("no pieces in ") + path).c_str());
    return pieces;
}

std::vector<MeasurementRecord> ReadStandardSizes(benchmark::State& state)
{
    std::vector<MeasurementRecord> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(QUILLMARK_SOURCE_DIR "/data/sizes")) {
        if (entry.path().extension() != ".std")
            continue;
        if (!LoadStandardSize(state, entry.path().stem().c_str()))
            return {};
        sizes.push_back(Measurements.Record);
    }
    return sizes;
}

}  // namespace

// Every piece of every standard size, both passes each.
static void BM_BatchEveryPieceAndSize(benchmark::State& state)
{
    const std::vector<Piece> pieces = ReadPieces(state);
    const std::vector<MeasurementRecord> sizes = ReadStandardSizes(state);
    if (pieces.empty() || sizes.empty())
        return;
    NullDC dc;
    for (auto _ : state) {
        for (const MeasurementRecord& size : sizes) {
            Measurements.Record = size;
            for (const Piece& piece : pieces)
                DraftBothPasses(dc, [&] { return piece.routine->run(piece.args, 100); });
        }
    }
    state.counters["pieces"] = static_cast<double>(pieces.size() * sizes.size());
    Draft.Reset();
    Bodice.Reset();
    Style.Reset();
}
BENCHMARK(BM_BatchEveryPieceAndSize)->Unit(benchmark::kMillisecond);
