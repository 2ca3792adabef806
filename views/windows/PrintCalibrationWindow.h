// The calibration window of Print Setup (template 1920): prints the page of
// rulers for the printer shown in Print Setup, takes the lengths the user
// measured on them, shows the correction factors that follow and stores
// them for that printer, or sets them back to 1. The program sets
// Printing.CalibrationWindow = ShowPrintCalibrationWindow at start.
#pragma once

#include "platform/Printer.h"
#include "platform/qt/Views.h"
#include "views/PrintCalibration.h"

constexpr int PrintCalibrationTemplate = 1920;

// Controls of the window.
constexpr int CalibrationPrinterText = 101;
constexpr int PrintRulersButton = 102;
constexpr int AcrossRulerText = 103, AcrossMeasuredField = 104, AcrossUnitText = 105;
constexpr int DownRulerText = 106, DownMeasuredField = 107, DownUnitText = 108;
constexpr int MeasuredFactorsText = 109, StoredFactorsText = 110;
constexpr int StoreFactorsButton = 111, ResetFactorsButton = 112;

struct PrintCalibrationState {
    PrinterSetup setup;        // the printer being calibrated
    CalibrationRulers rulers;  // on its calibration page
};

// Shows the window modally over `owner` for the printer choice `setup`.
void ShowPrintCalibrationWindow(WindowHandle owner, const PrinterSetup& setup);
// Makes Print Setup offer the window (program start).
void InstallPrintCalibrationWindow();

int fnPRINTCALIBRATIONWndProc(View view, const ViewMessage& message, PrintCalibrationState& window);
