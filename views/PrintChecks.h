// What the print dialogs share: their piece boxes, what they check and tell
// before they print.
#pragma once

#include "draft/Routines.h"
#include "views/GarmentPieces.h"

#include <array>
#include <string>

// A message box titled "Quillmark" with the exclamation icon.
void TellPrintProblem(const std::string& text);
// "You have not selected pattern pieces to print."
void TellNothingChosen();
// True when a piece can be printed at `scale` percent with `seamAllowance`
// inches; otherwise false after telling the user what is allowed.
bool PrintValuesAccepted(int scale, float seamAllowance);

// Box 120 "Print all pattern pieces" and the piece boxes after it, up to
// box 126. A piece box can be clicked while its piece is offered and "print
// all" is off.
class PrintBoxes {
public:
    static constexpr int PrintAll = 120, LastBox = 126;

    bool PrintAllPieces() const { return Checked(PrintAll); }
    bool Enabled(int box, bool offered) const { return box == PrintAll || (offered && !PrintAllPieces()); }
    bool Checked(int box) const { return box >= PrintAll && box <= LastBox && checked_[box - PrintAll]; }
    // Turns an enabled box over.
    void Toggle(int box) { checked_[box - PrintAll] = !checked_[box - PrintAll]; }
    bool AnyChecked() const;
    // The OK button: "Print" while any box is checked, else "Select".
    const char* OkText() const { return AnyChecked() ? "Print" : "Select"; }

private:
    std::array<bool, LastBox - PrintAll + 1> checked_{};
};
