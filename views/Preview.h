// The preview every style view and the interactive measurement window
// share: the chosen piece drafted into the view's preview control.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/TextSink.h"
#include "views/PrintTiled.h"

class PiecePreview {
public:
    // The piece's drafting messages go to `status` while it is drafted.
    explicit PiecePreview(TextSink* status) : status_(status) {}

    // Paints a preview control of width x height pixels: fills it white,
    // clips to it and, unless `draw` is empty (nothing chosen) or a print
    // job is drafting, drafts the piece at `zoom` pixels per inch: bounds
    // pass, centring in the control on each axis where the piece fits (else
    // its top left corner at the control's), drawing pass.
    //
    // True when the passes met a fault (coordinates without a device value)
    // and none was reported since the last paint without one: the window
    // reports it after the paint (vwPostMessage, then ReportFault), so a
    // fault that lasts is told once, not at every repaint.
    bool Paint(DeviceContext& dc, int width, int height, int zoom, const PieceDrawing& draw);

    // Runs the same passes into the captured point list, drawing nothing:
    // what the editor receives from "Draw". True when they met a fault.
    bool Capture(int width, int height, int zoom, const PieceDrawing& draw);

    // The message for a faulty pass.
    static void ReportFault();

private:
    bool RunPasses(DeviceContext& dc, int width, int height, int zoom, const PieceDrawing& draw);

    TextSink* status_;
    bool faultReported_ = false;
};
