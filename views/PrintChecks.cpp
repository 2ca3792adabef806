/*
 * Checks the values of the print dialogs and shows the user a message when one is refused, so a
 * caller that gets false needs no message of its own.
 */
#include "views/PrintChecks.h"

#include "canvas/DraftPass.h"
#include "platform/Dialogs.h"

#include <cstdio>

void TellPrintProblem(const std::string& text)
{
    MessageBox(Platform.MainWindow, text, "Quillmark", MsgButtons::Ok, MsgIcon::Exclamation);
}

void TellNothingChosen() { TellPrintProblem("You have not selected pattern pieces to print."); }

bool PrintValuesAccepted(int scale, float seamAllowance)
{
    if (scale < MinUnitsPerInch || scale > MaxUnitsPerInch) {
        char text[96];
        std::snprintf(text, sizeof text, "The scale to print must be from %d%% to %d%%.  100%% is full size.",
                      MinUnitsPerInch, MaxUnitsPerInch);
        TellPrintProblem(text);
        return false;
    }
    // Written as a negated acceptance so that a value that is not a number is refused too. For
    // example 0 passes and 0.0005 is refused.
    if (!(seamAllowance == 0 || (seamAllowance >= 0.001f && seamAllowance <= 10))) {
        TellPrintProblem("The seam allowance must be 0 or from 0.001 to 10 inches.");
        return false;
    }
    return true;
}

bool PrintBoxes::AnyChecked() const
{
    for (bool checked : checked_)
        if (checked)
            return true;
    return false;
}
