// What the main window and its startup screen do, without the windows: the
// file named on the command line, the startup choices, the units switch,
// the question before quitting, the about text.
#pragma once

#include "platform/Dialogs.h"

#include <string>

// The buttons of the startup screen.
enum StartupChoice {
    StartNewRecord = 2,     // "Begin new  measurements"
    StartLoadSaved = 3,     // "Load saved measurements"
    StartStandardSize = 4,  // "Load a standard size"
};

// Start-up with a measurement file named on the command line (relative to
// where the user started): 1 when it was loaded; 0 after telling the user
// why not, and the startup screen follows.
int LoadCommandLineFile(const std::string& argument);

// Carries out a startup choice: 1 when measurements were begun or loaded; 0
// when the user cancelled or the file could not be loaded, and the startup
// screen is shown again.
int CarryOutStartupChoice(int choice);

// Options > Change to metric or inches: asks, and switches on Yes (nothing
// is converted). The units menu item's text afterwards.
const char* SwitchUnits();

// Closing the main window, or the desktop ending the session: true when the
// program may end, either with nothing unsaved or when the user answers Yes
// to "You have unsaved measurements. Quit anyway?".
bool MayQuit();

// Print > Bias Binding: asks "Print bias binding?" and on Yes prints the bias
// binding piece full size over the pages it needs. 1 when it was printed.
int PrintBiasBinding(WindowHandle window);

extern const char* const AboutTitle;  // "Quillmark 4 Orvane"
// The about box's text: the product, what it does, its version.
std::string AboutText();
