// The preferences that last from one run to the next: seam allowance, unit
// of measure and preview zoom, three lines in "zo4.cfg" in the working folder.
#pragma once

#include <string>
#include <vector>

extern const char* const ConfigFile;

// Reads "zo4.cfg" into Draft.SeamAllowance, Shell.UnitsCode, MetricUnits and
// Style.ViewZoom. A missing file is created with the defaults; a damaged one
// is replaced by them, after telling the user.
void ReadConfiguration();
// Writes the three settings; 1 on success, 0 after "Error opening file" (the
// old file is left whole and the settings stay in memory only).
int WriteConfiguration();

// The preferences window's choices, as the window shows and returns them.
struct PreferencesChoice {
    float seamAllowance = 0;  // inches
    int zoomEntry = -1;       // index into PreferencesZoomEntries(); -1 none
    int unitsCode = 1;        // 1 inches, 2 centimetres
};

// The zoom list: "5" to "29".
std::vector<std::string> PreferencesZoomEntries();
// The entry showing `zoom`, or -1 when the list does not offer it.
int PreferencesZoomEntry(int zoom);

// Before the window opens: the stored settings, read afresh.
PreferencesChoice OpenPreferences();
// OK: takes the choices and stores them. 0 (nothing changed) when the seam
// allowance cannot be stored, after saying so; 1 otherwise, even when the
// file could not be written (the user has been told).
int AcceptPreferences(const PreferencesChoice& choice);

// The units menu item: what pressing it would switch to.
const char* UnitsMenuText();
