/*
 * Turns two measured ruler lengths into correction factors for one printer. PrintCalibrationState
 * carries the printer setup and the rulers the lengths are compared with; printing a page replaces
 * those rulers. Each edit of a length field recomputes the factors on display, while Store
 * computes them again from the fields and passes them to StoreCalibration. The stored factors are
 * read back for display when the window opens and after a successful store or reset.
 */
#include "views/windows/PrintCalibrationWindow.h"

#include "platform/qt/FieldText.h"
#include "views/PrintJob.h"

#include <algorithm>
#include <string>

namespace {

const char* const WindowTitle = "Print Calibration";

// Rounds to three decimals in the text only; 1.00449 reads 1.004, and the callers go on with the
// full value.
std::string FactorsText(Calibration factors)
{
    return FormatText("%.3f across, %.3f down", factors.x, factors.y);
}

// A length read off a ruler has no thousands: a decimal comma, as many
// sewers write it, must not silently drop the fraction.
double Measured(View view, int field)
{
    std::string text = vwGetFieldString(view, field);
    // "25,4" is read as 25.4. A thousands comma would be taken for a decimal one too, so "1,000"
    // becomes 1.
    std::replace(text.begin(), text.end(), ',', '.');
    return ParseReal(text);
}

// Checked before MeasuredFactors is called; a zero or negative length counts as not yet measured.
bool BothMeasured(View view)
{
    return Measured(view, AcrossMeasuredField) > 0 && Measured(view, DownMeasuredField) > 0;
}

Calibration MeasuredFactors(View view, const PrintCalibrationState& window)
{
    return CalibrationFromRulers(window.rulers, Measured(view, AcrossMeasuredField),
                                 Measured(view, DownMeasuredField));
}

// The rulers' lengths beside the fields, in the unit they are printed in.
void ShowRulers(View view, const CalibrationRulers& rulers)
{
    const char* unit = rulers.metric ? "cm" : "in";
    vwSetFieldString(view, AcrossRulerText, FormatText("Ruler &across (%g %s):", rulers.across, unit));
    vwSetFieldString(view, DownRulerText, FormatText("Ruler &down (%g %s):", rulers.down, unit));
    vwSetFieldString(view, AcrossUnitText, unit);
    vwSetFieldString(view, DownUnitText, unit);
}

// The factors what is typed gives, as it is typed.
void ShowMeasuredFactors(View view, const PrintCalibrationState& window)
{
    if (!BothMeasured(view)) {
        vwSetFieldString(view, MeasuredFactorsText, "type both lengths");
        return;
    }
    const Calibration factors = MeasuredFactors(view, window);
    std::string text = FactorsText(factors);
    // Only a warning beside the factors: whether they may be stored is decided by
    // StoreCalibration.
    if (!CalibrationProblem(factors).empty())
        text += "  -  too far off: measure again";
    vwSetFieldString(view, MeasuredFactorsText, text);
}

void ShowStoredFactors(View view, const PrintCalibrationState& window)
{
    // Read back from the store, so the line shows what is kept there, not what is typed.
    const Calibration stored = StoredCalibration(window.setup);
    vwSetFieldString(view, StoredFactorsText,
                     FactorsText(stored) + (stored == Calibration{} ? "  (no correction)" : ""));
}

void PrintRulers(View view, PrintCalibrationState& window)
{
    CalibrationRulers printed;
    const int sent = PrintCalibrationPage(vwGetViewWindow(view), window.setup, printed);
    FocusWindow(vwGetViewWindow(view));
    if (!sent)
        return;
    // Taken over only once something was sent, so a print that did not happen leaves the rulers
    // that typed lengths are compared with.
    window.rulers = printed;
    ShowRulers(view, printed);
    ShowMeasuredFactors(view, window);
    vwSetFocusField(view, AcrossMeasuredField);
}

void StoreMeasuredFactors(View view, const PrintCalibrationState& window)
{
    if (!BothMeasured(view)) {
        MessageBox(Platform.MainWindow,
                   "Please type the lengths you measured on both rulers of the calibration page.",
                   WindowTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        // Goes to the first length still missing: with 20 across and 0 down, to the down field.
        vwSetFocusField(view, Measured(view, AcrossMeasuredField) > 0 ? DownMeasuredField
                                                                       : AcrossMeasuredField);
        return;
    }
    // A refusal has told the user and left the stored factors as they were.
    if (StoreCalibration(window.setup, MeasuredFactors(view, window)))
        ShowStoredFactors(view, window);
}

}  // namespace

int fnPRINTCALIBRATIONWndProc(View view, const ViewMessage& message, PrintCalibrationState& window)
{
    switch (message.kind) {
    case ViewMsg::Init:
        vwSetFieldString(view, CalibrationPrinterText, "Printer: " + CalibrationKey(window.setup));
        ShowRulers(view, window.rulers);
        ShowMeasuredFactors(view, window);
        ShowStoredFactors(view, window);
        vwSetFocusField(view, PrintRulersButton);
        CentreWindow(vwGetViewWindow(view));  // at the size its texts give it
        return 1;
    case ViewMsg::Command:
        // Edits arrive as Changed, which the click test below would turn away.
        if (message.notify == Notify::Changed &&
            (message.control == AcrossMeasuredField || message.control == DownMeasuredField)) {
            ShowMeasuredFactors(view, window);
            return 1;
        }
        if (message.notify != Notify::Clicked)
            break;
        switch (message.control) {
        case PrintRulersButton: PrintRulers(view, window); return 1;
        case StoreFactorsButton: StoreMeasuredFactors(view, window); return 1;
        case ResetFactorsButton:
            // A default Calibration means no correction; the typed lengths and their factors stay
            // as they are.
            if (StoreCalibration(window.setup, Calibration{}))
                ShowStoredFactors(view, window);
            return 1;
        default: break;
        }
        break;
    default: break;
    }
    return DefViewProc(view, message);
}

void ShowPrintCalibrationWindow(WindowHandle owner, const PrinterSetup& setup)
{
    // Starts with the rulers this setup's page would have, so lengths can be typed before anything
    // is printed here.
    PrintCalibrationState window{setup, CalibrationPageRulers(setup)};
    View view = vwCreateView(PrintCalibrationTemplate, owner, [&window](View v, const ViewMessage& m) {
        return fnPRINTCALIBRATIONWndProc(v, m, window);
    });
    vwShowModalView(view);  // says "Unable to display view" when it cannot
}

void InstallPrintCalibrationWindow() { Printing.CalibrationWindow = &ShowPrintCalibrationWindow; }
