// What every style view's window does alike: the preview control, the zoom
// buttons, the status line, the fault message after a paint, and Draw, which
// captures the shown piece for the pattern editor.
#pragma once

#include "platform/qt/Views.h"
#include "views/Preview.h"

#include <functional>
#include <memory>

constexpr int StatusControl = 101;
constexpr int PreviewControl = 902;
constexpr int DrawControl = 136;
constexpr int PrintControl = 698;
constexpr int ZoomControlA = 230, ZoomControlB = 231;
constexpr int StylePictureControl = 119;

// The view's caption as the text the style names set.
class CaptionSink : public TextSink {
public:
    explicit CaptionSink(View view) : view_(view) {}
    void SetText(std::string_view text) override { vwSetCaption(view_, std::string(text)); }

private:
    View view_;
};

// A style view's preview and its status line.
struct StylePreview {
    explicit StylePreview(View view) : status(view, StatusControl), preview(&status) {}
    FieldSink status;
    PiecePreview preview;
    int width = 0, height = 0;  // the preview control's size at its last paint
};

// The message a view posts to itself after a paint that met a fault.
constexpr int MeasurementFaultMessage = 0x5101;

// A view's first steps: centred, the status line empty, Draw shown only
// when the program has an editor to open.
void OpenStyleView(View view);
// The zoom buttons: `plusId` is the one labelled "+", the other of 230 and
// 231 is "-". True when `message` was one of them (the view repaints).
bool ZoomButtonPressed(View view, const ViewMessage& message, int plusId);
// Paints the preview control: white when nothing is chosen, else `draw` at
// the preview zoom; a fault is told once, after the paint.
void PaintStylePreview(View view, const ViewMessage& paint, StylePreview& preview,
                       const PieceDrawing& draw, bool clearStatus);
// The picture of the chosen style (PictureName) in the picture control; a
// missing file shows none.
void ShowStylePicture(View view);
// True when `message` is the posted fault, after telling the user.
bool MeasurementFaultPosted(const ViewMessage& message);
// The message box about measurements that cannot be drafted.
void MeasurementErrorHandler();
// Draw: with the view disabled, the piece is captured at the capture zoom,
// the editor opened on it (`patternIsFront`: 1 drafted y upward), and the
// view's zoom given back when the editor closes.
void CapturePieceForEditor(View view, StylePreview& preview, const PieceDrawing& draw,
                           int patternIsFront);
// Print: `openDialog` shows the view's print dialog over the view, which
// stays disabled behind it; then the view has the focus and repaints.
void OpenStylePrintDialog(View view, const std::function<void(WindowHandle)>& openDialog);

// Makes a style view from its layout, its window state made for it, and
// shows it modally over `owner`: vwShowModalView's result (the user has been
// told when the view cannot be made).
template <class Window>
int ShowModalStyleView(int templateId, WindowHandle owner,
                       int (*proc)(View, const ViewMessage&, Window&))
{
    std::unique_ptr<Window> window;
    View view = vwCreateView(templateId, owner, [&window, proc](View v, const ViewMessage& m) {
        return proc(v, m, *window);
    });
    window = std::make_unique<Window>(view);
    return vwShowModalView(view);
}
