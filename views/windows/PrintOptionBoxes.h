// The two boxes every print dialog carries beside its piece boxes: a page
// map first, and no paper for pages the piece leaves empty.
#pragma once

#include "platform/qt/Views.h"
#include "views/PrintTiled.h"

constexpr int PageMapBox = 710, SkipBlankBox = 711;

// Both checked, as a sewer wants them (the dialog's opening).
void CheckPrintOptionBoxes(View view);
// The print options the boxes ask for.
PrintOptions PrintOptionsFromBoxes(View view);
