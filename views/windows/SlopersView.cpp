/*
 * Runs the modal slopers view, in which a piece is chosen, previewed, printed or sent to the
 * pattern editor. The choice lives in the shared style state, not in the window: a piece button
 * changes it and asks for a repaint, and the paint then draws what is current. OpenSlopersView
 * runs on Init and CloseSlopersView once the modal view has returned.
 */
#include "views/windows/SlopersView.h"

#include "draft/StyleState.h"
#include "views/Slopers.h"
#include "views/StyleNames.h"
#include "views/windows/PrintOptionBoxes.h"

#include <memory>

namespace {

void DrawChosenPiece() { DrawSloperPiece(); }

void ShowChoice(View view, int id)
{
    // Sets every piece's button, so the old check goes as the new one appears; an id that matches
    // no piece clears them all.
    for (const SloperPiece& piece : SloperPieces())
        vwCheckField(view, piece.id, piece.id == id);
}

}  // namespace

int ShowSlopersView(WindowHandle owner)
{
    std::unique_ptr<SlopersWindow> window;
    View view = vwCreateView(SlopersTemplate, owner, [&window](View v, const ViewMessage& m) {
        return fnSLOPERSWndProc(v, m, *window);
    });
    // Made after the view because its constructor needs it; the callback reads the pointer at each
    // message, so none may arrive before this line.
    window = std::make_unique<SlopersWindow>(view);
    vwSetFieldVar(view, PrintScaleControl, FieldVar::Int(&window->printScale));
    const int result = vwShowModalView(view);  // says "Unable to display view" when it cannot
    CloseSlopersView();
    return result;
}

int fnSLOPERSWndProc(View view, const ViewMessage& message, SlopersWindow& window)
{
    switch (message.kind) {
    case ViewMsg::Init:
        OpenSlopersView();
        vwSetCaption(view, SlopersCaption());
        for (const SloperPiece& piece : SloperPieces())
            vwSetFieldIcon(view, piece.id, StylePicturePath(piece.picture));
        ShowChoice(view, Style.CurrentStyleIndex);
        ShowPrintOptions(view);
        OpenStyleView(view);
        return 1;
    case ViewMsg::Paint:
        PaintStylePreview(view, message, window.preview, DrawChosenPiece, true);
        return 1;
    case ViewMsg::User:
        if (MeasurementFaultPosted(message))
            return 1;
        break;
    case ViewMsg::Command:
        // Tested before the click filter below, so a choice that comes with another notification
        // still gets through.
        if (PrintOutputChosen(view, message))
            return 1;
        if (message.notify != Notify::Clicked)
            break;
        if (ZoomButtonPressed(view, message, ZoomControlA))
            return 1;
        if (FindSloperPiece(message.control)) {
            ChooseSloperPiece(message.control);
            ShowChoice(view, message.control);
            vwRepaint(view);
            return 1;
        }
        if (message.control == PrintControl) {
            // Brings the typed scale into window.printScale; without it the print would use the
            // earlier value, 100 at first.
            vwDoScrToApp(view, PrintScaleControl);
            PrintSloperPiece(vwGetViewWindow(view), window.printScale, PrintOptionsFromBoxes(view));
            FocusWindow(vwGetViewWindow(view));
            vwRepaint(view);
            return 1;
        }
        if (message.control == DrawControl) {
            CapturePieceForEditor(view, window.preview, DrawChosenPiece,
                                  SloperPatternIsFront(Style.CurrentStyleIndex));
            return 1;
        }
        break;
    default: break;
    }
    return DefViewProc(view, message);
}
