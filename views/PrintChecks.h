// What the print dialogs check and tell before they print, and the drafting
// registry's routine for a piece's call.
#pragma once

#include "draft/Routines.h"
#include "views/GarmentPieces.h"

#include <string>

// A message box titled "Quillmark" with the exclamation icon.
void TellPrintProblem(const std::string& text);
// "You have not selected pattern pieces to print."
void TellNothingChosen();
// True when a piece can be printed at `scale` percent with `seamAllowance`
// inches; otherwise false after telling the user what is allowed.
bool PrintValuesAccepted(int scale, float seamAllowance);
// The registry's routine for the call, when it takes the call's arguments.
const DraftingRoutine* RegisteredRoutine(const PieceCall& call);
