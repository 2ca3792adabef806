// The garment print dialog of the blouse and shirt views (template 1901,
// "Pattern Printing"): which pieces to print, the T-shirt size of the knit
// tops, the page map and blank-page boxes, and Print.
#pragma once

#include "platform/qt/Views.h"
#include "views/GarmentPieces.h"

// Shows the dialog modal over `owner` and prints what the user chooses.
void OpenGarmentPrintDialog(WindowHandle owner, const GarmentPrintRequest& request);
