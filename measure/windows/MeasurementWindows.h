// The four measurement entry windows (front bodice 600, back bodice 700,
// sleeve 800, skirt and pants 900) and the interactive measurement window
// (1914), opened from the main window.
#pragma once

#include "measure/InteractiveMeasurements.h"
#include "measure/MeasurementEntry.h"
#include "platform/qt/Views.h"
#include "views/Preview.h"

#include <array>

// Main-window commands 1010 (front bodice), 1011 (back bodice), 1012 (skirt
// and pants) and 1013 (sleeve): the window runs modally over the main
// window. 1 after OK (the record changed and is unsaved: the main window
// shows it again), 0 after Cancel or for another command, -1 when the
// window could not be shown (the user has been told).
int OpenMeasurementWindow(int command);

// Main-window command 104: the interactive window runs modally over the
// main window. 1 after Keep, 0 after Cancel, -1 when it could not be shown.
int OpenInteractiveMeasurements();

// An entry window while it is open: its fields and their shown values.
struct EntryWindowState {
    const EntryWindow* window = nullptr;
    std::array<float, MaxEntryFields> shown{};
};

int fnFRTJKTMEASWndProc(View view, const ViewMessage& message, EntryWindowState& state);
int fnJKTBKMEASWndProc(View view, const ViewMessage& message, EntryWindowState& state);
int fnSLEEVEMEASWndProc(View view, const ViewMessage& message, EntryWindowState& state);
int fnSKTPNTSMEASWndProc(View view, const ViewMessage& message, EntryWindowState& state);

constexpr int InteractiveTemplate = 1914;
constexpr int InteractivePreviewControl = 902;
constexpr int InteractiveStatusControl = 901;  // the preview's drafting messages
constexpr int UpdateButton = 130, ResetButton = 131, MorePlusButton = 132, MoreMinusButton = 133;
constexpr int ZoomOutButton = 134, ZoomInButton = 135, DrawButton = 136;

// The basic piece a group previews, drafted at UnitsPerInch: the front
// bodice, the back bodice, the basic sleeve, the basic pants front or the
// straight skirt front. The routine's result; 0 for an id that is no group.
int DrawInteractivePiece(int group);

// The interactive window while it is open.
struct InteractiveWindowState {
    InteractiveMeasurements values;
    FieldSink status{nullptr, InteractiveStatusControl};
    PiecePreview preview{&status};
};

int fnINTERACTIVEMEASWndProc(View view, const ViewMessage& message, InteractiveWindowState& state);
// The window's key hook: in a row field Up arrow and keypad + add a step,
// Down arrow and keypad - take one off while more than a step is left; the
// record and the preview follow at once. True when it used the key.
bool SpecialKey(View view, const ViewMessage& message, InteractiveWindowState& state);
