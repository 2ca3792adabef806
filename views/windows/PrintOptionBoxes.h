// The print options every print dialog carries beside its piece boxes: the
// output (tiled pages, or one large page for a copy shop's plotter), a page
// map first, and no paper for pages the piece leaves empty.
#pragma once

#include "platform/qt/Views.h"
#include "views/PrintTiled.h"

constexpr int PageMapBox = 710, SkipBlankBox = 711;
constexpr int OutputList = 712;  // drop-down: "Tiled pages", "One A0 page", "One 36-inch roll"

// The dialog's opening: tiled pages, both boxes checked as a sewer wants them.
void ShowPrintOptions(View view);
// A new output choice: the two boxes go with tiled pages only. True when
// `message` was that choice.
bool PrintOutputChosen(View view, const ViewMessage& message);
// The print options the controls ask for.
PrintOptions PrintOptionsFromBoxes(View view);
