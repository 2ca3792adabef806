#include "BenchSupport.h"
#include "canvas/DraftContext.h"
#include "draft/Waistband.h"
#include "measure/MeasurementRecord.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "views/PrintTiled.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

// A whole print job into a PDF file: the bounds pass, seven Letter pages of a
// 64-inch waistband with their headers and marks, and the file written and
// renamed into place.
static void BM_PrintLongWaistbandToPdf(benchmark::State& state)
{
    NeedGuiApplication();
    Measurements.Reset();
    Record().BackWaist = 30.0f;
    Record().FrontWaist = 30.0f;
    SetRecordName("Benchmark");
    const std::string path =
        (std::filesystem::temp_directory_path() / "quillmark-bench-waistband.pdf").string();
    QtPrinterBackend pdf;
    Printing.Backend = &pdf;
    Printing.Setup = PdfSetup("Letter", path);
    Draft.UnitsPerInch = 100;
    for (auto _ : state) {
        Printing.UserAbort = 0;
        if (!PrintTiled(nullptr, [] { DraftWaistband(1.5f, 100); }))
            state.SkipWithError("the job was not printed");
    }
    std::remove(path.c_str());
    Printing.Reset();
    Draft.Reset();
}
BENCHMARK(BM_PrintLongWaistbandToPdf)->Unit(benchmark::kMillisecond);
