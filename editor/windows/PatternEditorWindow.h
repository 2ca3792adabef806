// The pattern editor's window (template 1600): the tool strip, the drawing
// with its rulers, the File menu, Print and the DXF name dialog, on the
// editor model of editor/PatternEditor.h. The program sets
// Views.OpenPatternEditor = OpenPatternEditor at start.
#pragma once

#include "platform/qt/Views.h"
#include "views/PrintTiled.h"

#include <string>

constexpr int PatternEditorTemplate = 1600;
constexpr int PrintPointListTemplate = 1918;
constexpr int DxfNameTemplate = 1919;

// Controls of the editor window.
constexpr int SelectButton = 102, DrawButton = 103, LineButton = 104, DeleteButton = 105,
              PanButton = 106;
constexpr int ReadoutXControl = 107, ReadoutYControl = 108;
constexpr int UndoButton = 109;
constexpr int FileMenuButton = 119;
constexpr int ZoomOutButton = 134, ZoomInButton = 135;
constexpr int PrintButton = 698;
constexpr int DrawingArea = 900;
// File menu items.
constexpr int NewDrawingItem = 101, OpenPatternItem = 120, SavePatternItem = 121,
              SavePatternAsItem = 122, ExportDxfItem = 1044;
// The right-button menu: item ZoomItemBase + zoom sets that zoom.
constexpr int ZoomItemBase = 3000;
// The message ReadKeys sends for the Delete key.
constexpr int DeleteSelectionCode = 0x0400 + 10;

// Fields of the dialogs.
constexpr int PrintScaleField = 108;
constexpr int DxfNameField = 401;

// Opens the editor on the captured points, modally over `owner`, and
// returns when it closes. frontFlag 0: the points are a front (y upward), 1:
// a back. Afterwards the view has its zoom back and the points are gone.
void OpenPatternEditor(ViewTag* owner, int frontFlag);

int fnFREEDRAWWndProc(View view, const ViewMessage& message);
// The Delete key becomes the delete-selection message; no key is consumed.
bool ReadKeys(View view, const ViewMessage& message);

// The print dialog, its field at 100 and the print options as a sewer wants
// them: the scale typed and the options chosen; false when cancelled.
bool AskPrintScale(WindowHandle owner, int& scale, PrintOptions& options);
// OK puts the options chosen into `options`.
int fnPRINTPOINTLISTWndProc(View view, const ViewMessage& message, PrintOptions& options);
// The DXF name dialog, its field emptied; false when cancelled.
bool AskDxfFileName(WindowHandle owner, std::string& name);
int fnDXFNameWndProc(View view, const ViewMessage& message);
