// Print calibration: a page of rulers the user measures, and the correction
// factors that follow from it, kept per printer in "printers.cfg" beside the
// preferences and applied to every later tiled print on that printer.
//
// Print Setup's calibration window: PrintCalibrationPage (owner, setup,
// rulers); the user measures both rulers and types the lengths; then
// StoreCalibration (setup, CalibrationFromRulers (rulers, across, down)),
// which refuses factors outside 0.9 to 1.1 with a message.
#pragma once

#include "platform/Dialogs.h"
#include "platform/Printer.h"

#include <string>

extern const char* const CalibrationFile;  // "printers.cfg"
constexpr double LeastCalibration = 0.9, GreatestCalibration = 1.1;

// The name a printer choice's factors are kept under: the system printer's
// name, or "PDF file".
std::string CalibrationKey(const PrinterSetup& setup);
// The factors stored for the printer choice; 1 and 1 when there are none.
Calibration StoredCalibration(const PrinterSetup& setup);
// Why the factors cannot be used; empty when they can.
std::string CalibrationProblem(Calibration factors);
// Keeps the factors for the printer choice in place of its earlier ones.
// False after telling the user when a factor is refused or the file cannot
// be written; the stored factors are then as they were.
bool StoreCalibration(const PrinterSetup& setup, Calibration factors);

// The rulers of a calibration page, in the unit the user measures in.
struct CalibrationRulers {
    bool metric = false;   // centimetres rather than inches
    double across = 0, down = 0;
    friend bool operator==(const CalibrationRulers&, const CalibrationRulers&) = default;
};
// The rulers the calibration page has on the printer choice's paper: 8
// inches (20 cm when metric) each, or the whole inches (centimetres) the
// page holds when it is smaller; the full lengths when the printer cannot be
// reached.
CalibrationRulers CalibrationPageRulers(const PrinterSetup& setup);
// Prints the calibration page on the printer choice `setup`, uncorrected: a
// ruler across and one down, as CalibrationPageRulers says. 1 when the job
// was sent, with the rulers printed in `printed`; 0 otherwise (the user has
// been told, or backed out).
int PrintCalibrationPage(WindowHandle asking, const PrinterSetup& setup, CalibrationRulers& printed);
// The factors from what the user measured on the rulers (same unit).
Calibration CalibrationFromRulers(const CalibrationRulers& printed, double measuredAcross,
                                  double measuredDown);
