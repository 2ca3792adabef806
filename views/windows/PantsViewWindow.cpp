/*
 * Runs the pants view and its information window. PantsView holds the choices and their rules;
 * fnDESIGNPANTSWndProc passes it the clicks, then refreshes the buttons and asks for a repaint,
 * and the paint draws the preview and picture from the derived state. Print and Draw take the
 * current choices from the same object. The information window is opened by a message the view
 * posts to itself on opening, and its answer goes back to PantsView.
 */
#include "views/windows/PantsViewWindow.h"

#include "draft/StyleState.h"
#include "views/StyleNames.h"
#include "views/windows/PantsPrintWindow.h"

namespace {

// Posted on opening, so that the information window comes up over the view
// the user is about to work in.
constexpr int InformationMessage = 0x5501;
constexpr int InformationTextControl = 101, InformationReasonControl = 102;

// Every button and box as the view's rules leave it.
void ShowChoices(View view, const PantsView& pants)
{
    for (const int control : PantsViewControls) {
        vwEnableField(view, control, pants.Enabled(control));
        vwCheckField(view, control, pants.Checked(control));
    }
}

// Each style button shows the picture of the pants it starts with.
void ShowStylePictures(View view)
{
    for (const int control : PantsViewControls) {
        // Controls without a picture name keep the look they have.
        if (const std::string picture = PantsStylePicture(control); !picture.empty())
            vwSetFieldIcon(view, control, StylePicturePath(picture));
    }
}

}  // namespace

int ShowPantsView(WindowHandle owner)
{
    if (!PantsViewMayOpen())
        return -1;
    return ShowModalStyleView(PantsTemplate, owner, fnDESIGNPANTSWndProc);
}

int fnDESIGNPANTSWndProc(View view, const ViewMessage& message, PantsWindow& window)
{
    switch (message.kind) {
    case ViewMsg::Init:
        vwSetCaption(view, PantsView::Caption());
        ShowStylePictures(view);
        ShowChoices(view, window.pants);
        OpenStyleView(view);
        if (window.pants.InformationPending()) {
            ViewMessage information;
            information.code = InformationMessage;
            vwPostMessage(view, information);
        }
        return 1;
    case ViewMsg::Paint:
        // At each paint, ahead of the drawing and the picture, so that neither is shown from an
        // earlier state.
        window.pants.DeriveState();
        PaintStylePreview(view, message, window.preview, window.pants.Drawing(), true);
        ShowStylePicture(view);
        return 1;
    case ViewMsg::User:
        // Fault messages share the User kind, so they are sorted out before the view's own code is
        // compared.
        if (MeasurementFaultPosted(message))
            return 1;
        if (message.code == InformationMessage) {
            // True from the window means show it again, false means the user switched it off.
            window.pants.CloseInformation(ShowPantsInformation(vwGetViewWindow(view)));
            return 1;
        }
        break;
    case ViewMsg::Command:
        if (message.notify != Notify::Clicked)
            break;
        if (ZoomButtonPressed(view, message, ZoomControlB))
            return 1;
        for (const int control : PantsViewControls) {
            if (control == message.control) {
                window.pants.Click(control);
                ShowChoices(view, window.pants);
                // The click itself refreshes only the buttons; preview and picture follow in the
                // paint this asks for.
                vwRepaint(view);
                return 1;
            }
        }
        if (message.control == PrintControl) {
            OpenStylePrintDialog(view, [&](WindowHandle owner) {
                OpenPantsPrintDialog(owner, window.pants.PrintRequest());
            });
            return 1;
        }
        if (message.control == DrawControl) {
            CapturePieceForEditor(view, window.preview, window.pants.Drawing(), PantsView::PatternIsFront);
            return 1;
        }
        break;
    default: break;
    }
    return DefViewProc(view, message);
}

// Gives false only for OK with the box cleared, showAgain then being 0. A close with another
// result gives true even if the box was cleared.
bool ShowPantsInformation(WindowHandle owner)
{
    int showAgain = 1;
    View view = vwCreateView(PantsInformationTemplate, owner, fnWARNINGSWndProc);
    vwSetFieldVar(view, ShowAgainControl, FieldVar::Int(&showAgain));
    // Only OK takes the box's word; closing the window otherwise changes nothing.
    return vwShowModalView(view) != IdOk || showAgain != 0;
}

// Only fills in the texts; OK and closing are left to DefViewProc.
int fnWARNINGSWndProc(View view, const ViewMessage& message)
{
    if (message.kind == ViewMsg::Init) {
        vwSetCaption(view, pants_information::Title);
        vwSetFieldString(view, InformationTextControl, pants_information::Text);
        vwSetFieldString(view, InformationReasonControl, pants_information::Reason);
        vwSetFieldString(view, ShowAgainControl, pants_information::ShowAgainBox);
        CentreWindow(vwGetViewWindow(view));
        return 1;
    }
    return DefViewProc(view, message);
}
