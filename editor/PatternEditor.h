// The free-form pattern editor without its window: the captured point list
// edited with five tools, drawn with rulers through a DeviceContext, undo,
// zoom, and the questions of its File menu and its Close button. The window
// turns its messages into these calls and repaints when asked.
#pragma once

#include "canvas/DraftContext.h"
#include "platform/DeviceContext.h"
#include "platform/Dialogs.h"
#include "views/PrintTiled.h"

#include <list>
#include <string>

enum EditorToolId { NoTool = -1, SelectTool = 1, DrawTool = 2, LineTool = 3, PanTool = 4,
                    DeleteTool = 5 };

// What the editor asks of its window.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    virtual void Repaint() = 0;
    // Repaints only that part of the drawing area, in its pixels.
    virtual void RepaintPart(int left, int top, int right, int bottom) = 0;
    // The DXF name dialog, its field emptied; false when cancelled.
    virtual bool AskDxfName(std::string& name) = 0;
};

// Where the parts of the window lie, in client pixels: the tool strip on the
// left, the rulers along the top and the left of the drawing area.
struct EditorLayout {
    int stripWidth = 0;
    int rulerThickness = 16;
    int width = 0, height = 0;  // the client area
};

// A sixth of an inch of screen.
inline int RulerThicknessForDpi(int dotsPerInch) { return dotsPerInch / 6; }

struct EditorState {
    std::list<PointNode> UndoList;  // the pattern before the last editing action
    int EditorTool = SelectTool;
    int PatternChanged = 0;
    int RefitPending = 0;  // the next paint fits the box to the pattern again

    // Drag state. A press outside the drawing area is ignored up to its release.
    int IgnoringPress = 0;
    int Dragging = 0;
    int RubberBand = 0;
    int MultiSelection = 0;   // a rubber band selected several nodes
    int SelectionDrag = 0;    // the current drag moves that selection
    int AddToSelection = 0;   // Shift was held on the press
    int Freehand = 0;
    int Panning = 0;
    PointNode* DraggedNode = nullptr;
    PointNode* LineEnd = nullptr;  // the moving end of the line being drawn
    int LastX = 0, LastY = 0;      // the last mouse position
    int StrokeX = 0, StrokeY = 0;  // where the stroke's last point was added
    int BandX = 0, BandY = 0;      // the rubber band's fixed corner

    // The mouse as the rulers mark it.
    int MouseInside = 0;
    int MouseX = 0, MouseY = 0;

    int OpeningZoom = 0;  // the view's zoom, given back on close
    EditorLayout Layout;
    EditorWindow* Window = nullptr;
    // Where "dxf.dat" and the DXF files go; empty: the working directory.
    std::string ExportFolder;

    void Reset() { *this = EditorState{}; }
};
extern EditorState Editor;

// The editor takes over the captured points: capture mode ends, the zoom
// becomes the capture zoom 16, the next paint fits the pattern, and the
// pattern has no file yet.
void StartPatternEditing(int patternIsFront, EditorWindow* window);
// Gives the view its zoom back and empties both lists.
void EndPatternEditing();

// The drawing area's size in pixels that shows the whole pattern at the
// zoom with an inch of room around it and the rulers.
struct EditorSize {
    int width, height;
};
EditorSize DrawingSizeForPattern();

// Pixels of the window to inches of the pattern, and back.
struct PatternPoint {
    double x, y;
};
PatternPoint ScreenToPattern(int px, int py);
bool InDrawingArea(int px, int py);

// The read-outs for the mouse at (px, py): "x: %6.3f" and "y: %6.3f".
std::string ReadoutX(int px, int py);
std::string ReadoutY(int px, int py);

// The mouse on the drawing area; the window passes every press, move and
// release of the left button.
void EditorMousePress(int px, int py, bool shift);
void EditorMouseMove(int px, int py);
void EditorMouseRelease(int px, int py);
void EditorDoubleClick();
// The mouse left the window: the ruler marks go.
void EditorMouseLeave();

// A tool button was pressed; Editor.EditorTool tells which one stays checked.
void ChooseTool(int tool);
void ZoomOut();
void ZoomIn();
// The right-button menu: 10, 15, 25, 50 or 100.
void ZoomTo(int zoom);

// The Delete key: a selection of several nodes is deleted, with undo.
void EditorDeleteKey();

void TakeUndoSnapshot();
void UndoEdit();
// Removes the node; when it stood alone between two pen-up markers, the
// earlier marker goes too.
void DeleteNode(std::list<PointNode>::iterator node);
void DeleteSelectedNodes();
void ClearSelection();

// The whole window but the tool strip: white drawing area, pattern, rubber
// band, rulers.
void PaintEditor(DeviceContext& dc);
// The pattern through the canvas onto Draft.CanvasDC, with a box on every
// node on screen.
void DrawPointList(int patternIsFront);
void DrawRulers(DeviceContext& dc);

// Print: the pattern tiled over printer pages at `scale` percent (100 = full
// size), or on a copy-shop page as `options` say, titled with up to 40
// characters of the point file's name. The screen keeps its view of the
// pattern. 1 when the job was sent.
int PrintPattern(WindowHandle asking, int scale, const PrintOptions& options = {});
constexpr int MaxPrintScale = 1000;

// The File menu and the Close button. Each asks its questions and says
// whether it did what was asked.
int StartNewDrawing();
int OpenPatternFile();
int SavePattern();
int SavePatternAs();
// False: the window stays open.
bool ConfirmCloseEditor();
