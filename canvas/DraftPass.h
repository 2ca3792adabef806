// How callers drive a drafting routine: a bounds pass that measures the piece,
// placement, then one drawing pass (per printed page).
#pragma once

#include "platform/DeviceContext.h"

// The scales a piece can be drafted at, in device units per inch.
constexpr int MinUnitsPerInch = 1, MaxUnitsPerInch = 1000;

// Sets the device, the scale and the printer flag, clears the box to the
// origin and the fault mark, and turns the bounds pass on. A scale outside
// the range above is refused: the user is told, nothing changes, and the
// caller drafts nothing.
bool StartBoundsPass(DeviceContext* dc, int unitsPerInch, int printerMode);
// Centres the measured piece in a client area of the given size, on each
// axis where the piece is smaller than the area.
void CentreInClient(int width, int height);
// Turns the bounds pass off; when capturing, empties the point list first.
void StartDrawingPass();
// When an operation of the passes so far had no device value, tells the user
// once and returns true.
bool ReportFaultyPass();

extern const char* const MeasurementErrorText;
