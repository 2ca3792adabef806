// What the drafting benchmarks share: a typical record, and the two passes
// every preview, page and capture makes.
#pragma once

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"

#include <benchmark/benchmark.h>

#include <string>

// The middle women's standard size, or a man's; false (and the benchmark
// skipped) when the file is missing.
inline bool LoadStandardSize(benchmark::State& state, const char* size = "woman12")
{
    Measurements.Reset();
    const std::string path = std::string(QUILLMARK_SOURCE_DIR "/data/sizes/") + size + ".std";
    if (ReadMeasurementFile(path.c_str(), Measurements.Record) != MeasurementReadResult::Ok) {
        state.SkipWithError(("cannot read " + path).c_str());
        return false;
    }
    return true;
}

// Bounds pass and drawing pass into a device that draws nothing, on the
// printer at full size.
template <typename Draft>
void DraftBothPasses(NullDC& dc, Draft draft)
{
    StartBoundsPass(&dc, 100, 1);
    benchmark::DoNotOptimize(draft());
    StartDrawingPass();
    benchmark::DoNotOptimize(draft());
}

template <typename Draft>
void BothPasses(benchmark::State& state, Draft draft)
{
    NullDC dc;
    for (auto _ : state)
        DraftBothPasses(dc, draft);
    ::Draft.Reset();
}

