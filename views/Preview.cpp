#include "views/Preview.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "platform/Dialogs.h"

bool PiecePreview::RunPasses(DeviceContext& dc, int width, int height, int zoom, const PieceDrawing& draw)
{
    TextSink* const statusBefore = Draft.StatusLine;
    Draft.StatusLine = status_;
    StartBoundsPass(&dc, zoom, 0);
    draw();
    // A piece too large for the control starts at its corner, wherever the
    // piece shown before was centred.
    Draft.ViewOffsetX = Draft.ViewOffsetY = 0;
    CentreInClient(width, height);
    StartDrawingPass();
    draw();
    const bool faulty = Draft.PassFaulty != 0;
    Draft.PassFaulty = 0;
    Draft.CanvasDC = nullptr;  // the control's device lives only as long as its paint
    Draft.StatusLine = statusBefore;
    return faulty;
}

bool PiecePreview::Paint(DeviceContext& dc, int width, int height, int zoom, const PieceDrawing& draw)
{
    dc.FillRect(0, 0, width, height, Rgb{255, 255, 255});
    // While a print job drafts, the drafting state is its own.
    if (!draw || Draft.PrinterMode)
        return false;
    dc.SetClipRect(0, 0, width, height);
    const bool faulty = RunPasses(dc, width, height, zoom, draw);
    dc.ClearClip();
    const bool report = faulty && !faultReported_;
    faultReported_ = faulty;
    return report;
}

bool PiecePreview::Capture(int width, int height, int zoom, const PieceDrawing& draw)
{
    if (!draw)
        return false;
    NullDC nothing;
    Draft.CaptureMode = 1;
    const bool faulty = RunPasses(nothing, width, height, zoom, draw);
    Draft.CaptureMode = 0;
    return faulty;
}

void PiecePreview::ReportFault()
{
    MessageBeep();
    MessageBox(nullptr, MeasurementErrorText, "Measurement error", MsgButtons::Ok, MsgIcon::Stop);
}
