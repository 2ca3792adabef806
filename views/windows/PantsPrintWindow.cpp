/*
 * Runs the pants print dialog from opening to print. OpenPantsPrintDialog creates the window
 * state, binds the three number fields to it and shows the view modally; fnPRTPATWndProc then
 * passes box clicks to PantsPrintDialog and redraws the boxes from its answers. On OK the field
 * values are copied into the state and handed to Print, whose result decides whether the dialog
 * closes.
 */
#include "views/windows/PantsPrintWindow.h"

#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "views/PantsPrint.h"
#include "views/StyleNames.h"
#include "views/windows/PrintOptionBoxes.h"

#include <algorithm>
#include <iterator>
#include <string>

using namespace pants_print;

namespace {

constexpr int PantsPrintTemplate = 1500;
constexpr int ScaleField = 108, SeamAllowanceField = 360, WaistbandWidthField = 361;
constexpr int RecordNameText = 149, StyleNameText = 298, DescriptionText = 297, Picture = 242;

// Serves both the refresh and the click routing: a box left out here would neither be updated nor
// answer a click.
constexpr int Boxes[] = {PrintAll, FrontBox, BackBox, WaistbandBox, PocketsBox};

// Must outlive the view, whose fields are bound to these members by address.
struct PantsPrintWindow {
    explicit PantsPrintWindow(const PantsPrintRequest& request) : dialog(request) {}
    PantsPrintDialog dialog;
    // The fields' values; the scale opens at full size.
    int scale = 100;
    // Typing changes these copies, not Views or Draft themselves.
    float waistbandWidth = Views.WaistbandWidth;
    float seamAllowance = Draft.SeamAllowance;
};

// Every box, the waistband width field and OK as the dialog's state has them.
void ShowBoxes(View view, const PantsPrintDialog& dialog)
{
    for (int box : Boxes) {
        vwEnableField(view, box, dialog.Enabled(box));
        vwCheckField(view, box, dialog.ShownChecked(box));
    }
    vwEnableField(view, WaistbandWidthField, dialog.WaistbandWidthEnabled());
    vwSetFieldString(view, IdOk, dialog.OkText());
    vwEnableField(view, IdOk, dialog.OkEnabled());
}

void OpenDialog(View view, const PantsPrintDialog& dialog)
{
    const PantsPrintRequest& request = dialog.Request();
    vwSetFieldString(view, RecordNameText, Record().RecordName);
    vwSetFieldString(view, StyleNameText, request.styleName);
    // The description's blanks part its words; it has a line of its own here.
    const std::size_t first = request.description.find_first_not_of(' ');
    // Leading blanks are cut, so "  two words" becomes "two words". A text of blanks only gives
    // npos, which substr would answer with an exception, hence the empty string.
    vwSetFieldString(view, DescriptionText, first == std::string::npos ? "" : request.description.substr(first));
    if (const std::string picture = StylePicturePath(request.pictureName); !picture.empty())
        vwSetFieldString(view, Picture, "@BITMAP(" + picture + ")");
    vwSetFieldString(view, PocketsBox, dialog.PocketsText());
    ShowPrintOptions(view);
    ShowBoxes(view, dialog);
    // After the texts, since they can change the window's size.
    CentreWindow(vwGetViewWindow(view));
}

int fnPRTPATWndProc(View view, const ViewMessage& message, PantsPrintWindow& window)
{
    switch (message.kind) {
    case ViewMsg::Init:
        OpenDialog(view, window.dialog);
        return 1;
    case ViewMsg::Command:
        // Comes before the click test, which would turn away the output list's selection change.
        if (PrintOutputChosen(view, message))
            return 1;
        if (message.notify != Notify::Clicked)
            break;
        if (std::ranges::find(Boxes, message.control) != std::end(Boxes)) {
            window.dialog.Click(message.control);
            ShowBoxes(view, window.dialog);
            return 1;
        }
        if (message.control == IdOk) {
            // Print takes the values from window, so what is typed must be copied there first.
            vwUpdateApp(view);
            // The dialog stays open when a value cannot be printed with.
            if (window.dialog.Print(vwGetViewWindow(view), window.scale, window.waistbandWidth,
                                    window.seamAllowance, PrintOptionsFromBoxes(view)))
                vwEndModalView(view, 1);
            return 1;
        }
        break;
    default: break;
    }
    return DefViewProc(view, message);
}

}  // namespace

void OpenPantsPrintDialog(WindowHandle owner, const PantsPrintRequest& request)
{
    PantsPrintWindow window(request);
    View view = vwCreateView(PantsPrintTemplate, owner, [&window](View v, const ViewMessage& m) {
        return fnPRTPATWndProc(v, m, window);
    });
    // Bound before the view is shown, so the fields open with the starting values.
    vwSetFieldVar(view, ScaleField, FieldVar::Int(&window.scale));
    vwSetFieldVar(view, WaistbandWidthField, FieldVar::Float(&window.waistbandWidth));
    vwSetFieldVar(view, SeamAllowanceField, FieldVar::Float(&window.seamAllowance));
    vwShowModalView(view);  // says "Unable to display view" when it cannot
    // A cancelled dialog leaves the preview's scale as it was.
    Draft.UnitsPerInch = Style.ViewZoom;
}
