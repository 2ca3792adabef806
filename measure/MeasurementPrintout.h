// The one-page measurement sheet on the chosen printer: the current record
// with its values in the current unit, or the blank form to fill in by hand.
#pragma once

#include <string>
#include <vector>

struct SheetLine {
    int y;  // 0.01 inch, downward from the top of the printable area as negative y
    std::string text;
};

// The lines of the sheet, each drawn at x = 25; the form leaves the values out.
std::vector<SheetLine> MeasurementSheet(bool withValues);

// Print measurements (command 1025) and print measurement form (command 1030).
void PrintMeasurements();
void PrintMeasurementForm();
