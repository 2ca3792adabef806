/*
 * Keeps the shared Draft state in step with the stages of drafting a piece. StartBoundsPass
 * refuses a scale out of range, or else clears the box and the fault mark; the box measured next
 * gives CentreInClient its view offsets; StartDrawingPass then switches measuring off.
 * ReportFaultyPass reads the fault mark and clears it.
 */
#include "canvas/DraftPass.h"

#include "canvas/DraftContext.h"
#include "platform/Dialogs.h"

#include <cmath>
#include <cstdio>

const char* const MeasurementErrorText =
    "There are measurements with major errors. Please load a standard size closest to your "
    "measurements and change the measurements one at a time to arrive at your measurements.";

bool StartBoundsPass(DeviceContext* dc, int unitsPerInch, int printerMode)
{
    if (unitsPerInch < MinUnitsPerInch || unitsPerInch > MaxUnitsPerInch) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "The scale %d cannot be drawn.  Please choose a scale from %d to %d.",
                      unitsPerInch, MinUnitsPerInch, MaxUnitsPerInch);
        MessageBox(Platform.MainWindow, text, "Quillmark", MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    Draft.CanvasDC = dc;
    Draft.UnitsPerInch = unitsPerInch;
    Draft.PrinterMode = printerMode;
    Draft.BoundsMinX = Draft.BoundsMinY = Draft.BoundsMaxX = Draft.BoundsMaxY = 0;
    Draft.PassFaulty = 0;
    Draft.BoundsPass = 1;
    return true;
}

void CentreInClient(int width, int height)
{
    // A width of 800 with a box from -100 to 500 gives (800 - 100 - 500) / 2 = 100. An axis on
    // which the piece does not fit keeps its former offset.
    if (static_cast<float>(width) > Draft.BoundsMaxX - Draft.BoundsMinX)
        Draft.ViewOffsetX = static_cast<int>(
            std::trunc((static_cast<double>(width) + Draft.BoundsMinX - Draft.BoundsMaxX) * 0.5));
    if (static_cast<float>(height) > Draft.BoundsMaxY - Draft.BoundsMinY)
        Draft.ViewOffsetY = static_cast<int>(
            std::trunc((static_cast<double>(height) + Draft.BoundsMinY - Draft.BoundsMaxY) * 0.5));
}

void StartDrawingPass()
{
    if (Draft.CaptureMode)
        EmptyPointList();
    Draft.BoundsPass = 0;
}

bool ReportFaultyPass()
{
    if (!Draft.PassFaulty)
        return false;
    // Clearing the mark makes a second call return false until an operation sets it again.
    Draft.PassFaulty = 0;
    MessageBeep();
    MessageBox(nullptr, MeasurementErrorText, "Measurement error", MsgButtons::Ok, MsgIcon::Stop);
    return true;
}
