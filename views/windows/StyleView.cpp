/*
 * Gives the style views their common handling of painting, zooming, faults and handing a piece to
 * the editor. A paint records the control's size, which a later capture reuses, and a fault met
 * while painting comes back as a posted message that ends in the message box. The zoom and the
 * chosen style are shared through Style, so a capture that changes the zoom has to put it back.
 */
#include "views/windows/StyleView.h"

#include "draft/StyleState.h"
#include "views/StyleNames.h"
#include "views/ViewZoom.h"

namespace {

// The zoom a piece is captured at, so that the editor receives the same
// points whatever the view showed.
constexpr int CaptureZoom = 16;

}  // namespace

void OpenStyleView(View view)
{
    CentreWindow(vwGetViewWindow(view));
    vwSetFieldString(view, StatusControl, "");
    vwShowField(view, DrawControl, Views.OpenPatternEditor != nullptr);
}

bool ZoomButtonPressed(View view, const ViewMessage& message, int plusId)
{
    if (message.kind != ViewMsg::Command || message.notify != Notify::Clicked ||
        (message.control != ZoomControlA && message.control != ZoomControlB))
        return false;
    // With plusId 230, button 230 zooms in and 231 out; with plusId 231 they swap.
    if (message.control == plusId)
        ZoomPreviewIn();
    else
        ZoomPreviewOut();
    vwRepaint(view);
    return true;
}

void PaintStylePreview(View view, const ViewMessage& paint, StylePreview& preview,
                       const PieceDrawing& draw, bool clearStatus)
{
    preview.width = paint.width;
    preview.height = paint.height;
    if (clearStatus)
        preview.status.SetText("");
    // An empty function stands for no piece, passed while CurrentStyleIndex is 0.
    const PieceDrawing nothing;
    if (preview.preview.Paint(*paint.dc, paint.width, paint.height, Style.ViewZoom,
                              Style.CurrentStyleIndex ? draw : nothing)) {
        // Posted, not reported here, so the message box opens after this paint has returned.
        ViewMessage fault;
        fault.code = MeasurementFaultMessage;
        vwPostMessage(view, fault);
    }
}

void ShowStylePicture(View view)
{
    const std::string path = StylePicturePath(Views.PictureName);
    // An empty path gives an empty text, which clears the picture; shirt.bmp gives
    // @BITMAP(shirt.bmp).
    const std::string text = path.empty() ? "" : "@BITMAP(" + path + ")";
    // Every paint asks again; the file is read only when the style changed.
    if (vwGetFieldString(view, StylePictureControl) != text)
        vwSetFieldString(view, StylePictureControl, text);
}

bool MeasurementFaultPosted(const ViewMessage& message)
{
    if (message.kind != ViewMsg::User || message.code != MeasurementFaultMessage)
        return false;
    MeasurementErrorHandler();
    return true;
}

void MeasurementErrorHandler() { PiecePreview::ReportFault(); }

void CapturePieceForEditor(View view, StylePreview& preview, const PieceDrawing& draw,
                           int patternIsFront)
{
    if (!Views.OpenPatternEditor)
        return;
    const WindowHandle window = vwGetViewWindow(view);
    EnableWindow(window, false);
    const int zoom = Style.ViewZoom;
    // If the view stood at 8, the piece is captured at 16 and 8 is restored after the editor call.
    Style.ViewZoom = CaptureZoom;
    Style.PatternIsFront = patternIsFront;
    if (preview.preview.Capture(preview.width, preview.height, CaptureZoom, draw))
        MeasurementErrorHandler();
    // The editor's own flag: 0 for a front, 1 for a back.
    Views.OpenPatternEditor(view, patternIsFront ? 0 : 1);
    Style.ViewZoom = zoom;
    EnableWindow(window, true);
    FocusWindow(window);
    vwRepaint(view);
}

void OpenStylePrintDialog(View view, const std::function<void(WindowHandle)>& openDialog)
{
    const WindowHandle window = vwGetViewWindow(view);
    EnableWindow(window, false);
    // Must return only when the dialog has closed, since the view is enabled straight afterwards.
    openDialog(window);
    EnableWindow(window, true);
    FocusWindow(window);
    vwRepaint(view);
}
