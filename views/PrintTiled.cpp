#include "views/PrintTiled.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "measure/MeasurementRecord.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

const char* const NotOnlineText =
    "Your printer is either not connected or not online. Please check your printer setup.";

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// 0.01 inch units of a printable length in millimetres; false for a length
// no page has.
bool HundredthsOfInch(double millimetres, int& units)
{
    if (!(millimetres >= 0.254 && millimetres <= 25400.0))
        return false;
    units = static_cast<int>(std::lround(millimetres * 1000.0 / 254.0));
    return true;
}

// The page size of the device, with logical (0, 0) at the bottom-left corner
// of its printable area.
bool SetUpPages(PrinterDevice& device)
{
    const int dpi = device.PixelsPerInchY();
    if (!HundredthsOfInch(device.PrintableWidthMm(), Printing.PageWidth) ||
        !HundredthsOfInch(device.PrintableHeightMm(), Printing.PageHeight) || dpi < 1 ||
        dpi > 100'000)
        return false;
    Printing.PageHeightPixels =
        static_cast<int>(std::lround(static_cast<double>(Printing.PageHeight) * dpi / 100.0));
    device.SetLowEnglishMapping(Printing.PageHeightPixels);
    return true;
}

std::string LocalDateAndTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = {};
    if (!localtime_r(&now, &local) || !asctime_r(&local, text))
        return {};
    std::string line = text;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

bool PrintPage(PrinterDevice& device, int pageNumber, const PieceDrawing& draw)
{
    if (!device.StartPage())
        return false;
    device.SetLowEnglishMapping(Printing.PageHeightPixels);
    Draft.CanvasDC = &device.Context();
    DrawPageHeader(device, pageNumber, Draft.PieceTitle);
    DrawPageMarks(device.Context(), Printing.PageWidth, Printing.PageHeight);
    draw();
    return device.EndPage();
}

}  // namespace

void DrawPageHeader(PrinterDevice& device, int pageNumber, const char* title)
{
    DeviceContext& dc = device.Context();
    const int x = Printing.PageWidth / 2, y = Printing.PageHeight / 2;
    const MeasurementRecord& record = Record();
    dc.SelectFont(vwCreateFont("Arial", Draft.UnitsPerInch < 25 ? 6 : 10, 0));
    dc.TextOut(x, y, Format("Page %d", pageNumber));
    dc.TextOut(x, y + 25, std::string(record.RecordName, strnlen(record.RecordName, sizeof record.RecordName)));
    dc.TextOut(x, y + 50, Format("%s  -  Scale: %d%%  ", title, Draft.UnitsPerInch));
    dc.TextOut(x, device.TextHeight("C"), "Cut Paper Here");
    if (pageNumber == 1)
        dc.TextOut(x, y + 75, LocalDateAndTime());
    dc.SelectSystemFont();
}

void DrawPageMarks(DeviceContext& dc, int width, int height)
{
    dc.SelectPen(Pen{PenStyle::Dotted, 1, Rgb{}});
    dc.MoveTo(1, 2);
    dc.LineTo(width - 1, 2);
    dc.LineTo(width - 1, 50);
    dc.MoveTo(1, 1);
    dc.LineTo(1, 50);
    dc.MoveTo(1, height - 1);
    dc.LineTo(width - 1, height - 1);
    dc.LineTo(width - 1, height - 50);
    dc.MoveTo(1, height - 1);
    dc.LineTo(1, height - 50);
}

int PrintTiled(WindowHandle asking, const PieceDrawing& draw)
{
    std::unique_ptr<PrinterDevice> device = OpenPrinterDC();
    if (!device || !SetUpPages(*device)) {
        MessageBox(Platform.MainWindow, NotOnlineText, "Quillmark");
        return 0;
    }
    // The piece is measured before the document starts, so that a PDF file
    // can be named after the piece and a piece too large is refused before
    // anything is written. A scale that cannot be drawn is refused (and the
    // user told) before anything shows.
    if (!StartBoundsPass(&device->Context(), Draft.UnitsPerInch, 1))
        return 0;
    device->SetAbortProc(AbortProc);
    std::unique_ptr<PrintProgress> progress = ShowPrintProgress(asking);
    auto release = [&] {
        progress.reset();
        device.reset();
        Draft.CanvasDC = nullptr;
        Draft.PrinterMode = 0;
    };
    draw();
    Draft.BoundsPass = 0;
    const float columns =
        std::trunc((Draft.BoundsMaxX - Draft.BoundsMinX) / static_cast<float>(Printing.PageWidth) + 1);
    const float rows =
        std::trunc((Draft.BoundsMaxY - Draft.BoundsMinY) / static_cast<float>(Printing.PageHeight) + 1);
    const double pages = static_cast<double>(columns) * rows;
    if (!(pages <= MaxPrintPages)) {
        progress.reset();
        MessageBox(Platform.MainWindow,
                   Format("The piece is too large to print at scale %d%%.  Please choose a "
                          "smaller scale.",
                          Draft.UnitsPerInch),
                   "Quillmark");
        release();
        return 0;
    }

    switch (StartDocument(*device, "Quillmark", Draft.PieceTitle)) {
    case StartResult::Started: break;
    case StartResult::Cancelled: release(); return 0;
    case StartResult::Failed:
        progress.reset();
        ReportPrintFailure(*device, "Unable to initialize printer");
        release();
        return 0;
    }

    progress->SetText(102, Draft.PieceTitle);
    bool pagesDone = true;
    int pageNumber = 1;
    for (int c = 1; c <= static_cast<int>(columns) && pagesDone; ++c) {
        for (int r = 1; r <= static_cast<int>(rows) && pagesDone; ++r, ++pageNumber) {
            Draft.PageOffsetY = Printing.PageHeight * r;
            Draft.PageOffsetX = Printing.PageWidth * (c - 1);
            progress->SetText(101, Format("Printing page %d", pageNumber));
            pagesDone = PrintPage(*device, pageNumber, draw);
        }
    }
    const bool sent = pagesDone && device->EndDoc();
    progress.reset();
    if (!sent && !Printing.UserAbort)
        ReportPrintFailure(*device, "The pattern could not be printed.");
    release();
    if (!sent)
        return 0;
    ReportFaultyPass();
    return 1;
}
