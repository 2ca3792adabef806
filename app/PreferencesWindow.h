// The preferences window (template 1905): seam allowance, unit of measure
// and the preview zoom, stored in "zo4.cfg" on OK.
#pragma once

#include "app/Configuration.h"
#include "platform/qt/Views.h"

constexpr int PreferencesTemplate = 1905;
constexpr int SeamAllowanceControl = 360;
constexpr int InchesControl = 208, MetricControl = 209;
constexpr int ZoomListControl = 108;

// Reads the stored settings, shows the window modally over `owner`, and
// stores the choices on OK. 1 after OK, 0 after Cancel, -1 when the window
// could not be shown.
int ShowPreferences(WindowHandle owner);

int fnPREFSWndProc(View view, const ViewMessage& message, PreferencesChoice& choice);
