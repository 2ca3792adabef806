// The pants print dialog of the pants view (template 1500, "Pattern
// Printing"): which pieces to print, the waistband width, the page map and
// blank-page boxes, and Print.
#pragma once

#include "platform/qt/Views.h"
#include "views/PantsView.h"

// Shows the dialog modal over `owner` and prints what the user chooses.
void OpenPantsPrintDialog(WindowHandle owner, const PantsPrintRequest& request);
