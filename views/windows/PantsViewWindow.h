// The pants view (template 1915): the style buttons with their waist,
// waistband, closure and option choices, the style's picture, the front or
// back in the preview, zoom, Print and Draw into the pattern editor; and the
// information window (template 1916) about the styles an elastic-only
// record cannot carry.
#pragma once

#include "platform/qt/Views.h"
#include "views/PantsView.h"
#include "views/windows/StyleView.h"


constexpr int PantsTemplate = 1915;
constexpr int PantsInformationTemplate = 1916;
constexpr int ShowAgainControl = 171;

struct PantsWindow {
    explicit PantsWindow(View view) : preview(view) {}
    StylePreview preview;
    PantsView pants;
};

// Shows the view modally over `owner` after the pants measurement check and
// returns when it closes: 0, or -1 when it was not shown (the user has been
// told why).
int ShowPantsView(WindowHandle owner);

int fnDESIGNPANTSWndProc(View view, const ViewMessage& message, PantsWindow& window);

// The information window over `owner`; false when the user switched it off
// for the rest of the run.
bool ShowPantsInformation(WindowHandle owner);
int fnWARNINGSWndProc(View view, const ViewMessage& message);
