#include "views/windows/GarmentPrintWindow.h"

#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "views/GarmentPrint.h"
#include "views/StyleNames.h"
#include "views/windows/PrintOptionBoxes.h"

using namespace garment_print;

namespace {

constexpr int GarmentPrintTemplate = 1901;
constexpr int ScaleField = 108, SeamAllowanceField = 360;
constexpr int RecordNameText = 149, GarmentText = 298, SleeveText = 297;
constexpr int SizeFrame = 128, PictureControl = 242;

struct GarmentPrintWindow {
    explicit GarmentPrintWindow(const GarmentPrintRequest& request) : dialog(request) {}

    GarmentPrintDialog dialog;
    int scale = 100;  // the dialog opens at full size
    float seamAllowance = Draft.SeamAllowance;
};

// A button's text as a plain line: its mnemonic marks taken out.
std::string WithoutMnemonics(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

void UpdatePrintButton(View view, const GarmentPrintDialog& dialog)
{
    vwSetFieldString(view, IdOk, dialog.OkText());
    vwEnableField(view, IdOk, dialog.OkEnabled());
}

// The piece boxes as the dialog has them: which can be clicked, which are
// checked, and the print button after them.
void ShowPieceBoxes(View view, const GarmentPrintDialog& dialog)
{
    for (int box = PrintAll; box <= OtherBox; ++box) {
        vwEnableField(view, box, dialog.Enabled(box));
        vwCheckField(view, box, dialog.Checked(box));
    }
    UpdatePrintButton(view, dialog);
}

void OpenDialog(View view, const GarmentPrintDialog& dialog)
{
    const GarmentPrintRequest& request = dialog.Request();
    vwSetFieldString(view, RecordNameText, Record().RecordName);
    vwSetFieldString(view, GarmentText, WithoutMnemonics(request.garmentText));
    vwSetFieldString(view, SleeveText, WithoutMnemonics(request.sleeveText));
    vwShowField(view, SleeveText, !request.sleeveText.empty());
    vwShowField(view, SizeFrame, dialog.ShowsSizeFrame());
    const std::string picture = StylePicturePath(request.pictureName);
    if (!picture.empty())
        vwSetFieldString(view, PictureControl, "@BITMAP(" + picture + ")");
    ShowPrintOptions(view);
    ShowPieceBoxes(view, dialog);
    // Last: the texts and the size frame decide the dialog's size.
    CentreWindow(vwGetViewWindow(view));
}

// OK: the chosen pieces printed with the typed values; the dialog closes
// unless there was nothing to print or a value cannot be printed with.
void PrintChosenPieces(View view, GarmentPrintWindow& window)
{
    vwDoScrToApp(view, ScaleField);
    vwDoScrToApp(view, SeamAllowanceField);
    if (window.dialog.Print(vwGetViewWindow(view), window.scale, window.seamAllowance,
                            PrintOptionsFromBoxes(view)))
        vwEndModalView(view, 1);
    else
        FocusWindow(vwGetViewWindow(view));
}

int fnPRTPAT2WndProc(View view, const ViewMessage& message, GarmentPrintWindow& window)
{
    GarmentPrintDialog& dialog = window.dialog;
    switch (message.kind) {
    case ViewMsg::Init:
        OpenDialog(view, dialog);
        return 1;
    case ViewMsg::Command:
        if (PrintOutputChosen(view, message))
            return 1;
        if (message.notify != Notify::Clicked)
            break;
        if (message.control >= PrintAll && message.control <= OtherBox) {
            dialog.Click(message.control);
            ShowPieceBoxes(view, dialog);
            return 1;
        }
        if (message.control >= ExtraSmall && message.control <= ExtraLarge) {
            dialog.ChooseSize(message.control);
            return 1;
        }
        if (message.control == IdOk) {
            PrintChosenPieces(view, window);
            return 1;
        }
        break;
    default: break;
    }
    return DefViewProc(view, message);
}

}  // namespace

void OpenGarmentPrintDialog(WindowHandle owner, const GarmentPrintRequest& request)
{
    GarmentPrintWindow window(request);
    View view = vwCreateView(GarmentPrintTemplate, owner, [&window](View v, const ViewMessage& m) {
        return fnPRTPAT2WndProc(v, m, window);
    });
    vwSetFieldVar(view, ScaleField, FieldVar::Int(&window.scale));
    vwSetFieldVar(view, SeamAllowanceField, FieldVar::Float(&window.seamAllowance));
    vwSetFieldVar(view, ExtraSmall, FieldVar::Int(&Style.TShirtSize));
    vwShowModalView(view);  // says "Unable to display view" when it cannot
    // Whichever way the dialog closed, the style view previews at its zoom.
    Draft.UnitsPerInch = Style.ViewZoom;
}
