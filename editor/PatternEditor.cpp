/*
 * Runs the freestyle pattern editor: mouse and key events change a list of captured points, and
 * painting turns that list into strokes, point boxes and rulers. A press picks a mode by setting
 * flags in Editor, moves act on those flags, and the release ends the mode. Points are kept in
 * inches while events arrive in pixels; both conversions use Draft's bounds and offsets, which
 * painting sets, so events rely on an earlier paint. Strokes, moves and deletions copy the list
 * for undo first. StartPatternEditing takes over the view's zoom, and EndPatternEditing gives it
 * back.
 */
#include "editor/PatternEditor.h"

#include "canvas/Canvas.h"
#include "canvas/DraftPass.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "views/PrintTiled.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

EditorState Editor;

namespace {

constexpr int CaptureZoom = 16;
constexpr double BoxHalf = 0.1;  // inches
constexpr int StrokeStep = 5;    // pixels between the points of a freehand stroke

const Rgb Black{0, 0, 0};
const Rgb White{255, 255, 255};
const Rgb Blue{0, 0, 255};
const Rgb RulerGrey{192, 192, 192};

class EditorPattern : public PatternHolder {
public:
    int PatternIsFront() const override { return Style.PatternIsFront; }
    // The undo list held points of the replaced pattern, and ClearSelection also ends drags, so
    // DraggedNode and LineEnd cannot keep the addresses of nodes that are gone.
    void PatternLoaded(int patternIsFront) override
    {
        Style.PatternIsFront = patternIsFront;
        Editor.UndoList.clear();
        ClearSelection();
    }
};
EditorPattern EditorsPattern;

void Repaint()
{
    if (Editor.Window)
        Editor.Window->Repaint();
}

double Scale() { return static_cast<double>(Style.ViewZoom); }
double YSign() { return Style.PatternIsFront ? -1.0 : 1.0; }

// Where the canvas places a point of the pattern, before truncation to int.
double PixelX(double x)
{
    return std::trunc(Scale() * x) - Draft.BoundsMinX + Draft.ViewOffsetX;
}
double PixelY(double y)
{
    return std::trunc(YSign() * Scale() * y) - Draft.BoundsMinY + Draft.ViewOffsetY;
}

int DrawingLeft() { return Editor.Layout.stripWidth + Editor.Layout.rulerThickness; }
int DrawingTop() { return Editor.Layout.rulerThickness; }

// When only the mouse marks moved, the drawing is left as it is.
void RepaintRulers()
{
    if (!Editor.Window)
        return;
    const EditorLayout& l = Editor.Layout;
    Editor.Window->RepaintPart(l.stripWidth, 0, l.width, DrawingTop());
    Editor.Window->RepaintPart(l.stripWidth, DrawingTop(), DrawingLeft(), l.height);
}

// The reach is in inches, so it grows with the zoom: the box is 3.2 pixels wide at zoom 16 and 10
// at zoom 50. Pen-up markers are not points and cannot be hit.
bool InBox(const PointNode& node, PatternPoint at)
{
    return !IsPenUp(node) && std::fabs(at.x - node.x) <= BoxHalf &&
           std::fabs(at.y - node.y) <= BoxHalf;
}

// Where boxes overlap, the earliest point in the list wins. The result is the list's end when
// nothing is hit, so callers must compare before using it.
std::list<PointNode>::iterator HitNode(PatternPoint at, bool selectedOnly)
{
    auto& list = Captured.PointList;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (InBox(*it, at) && (!selectedOnly || it->selected))
            return it;
    return list.end();
}

// Also forgets the node pointers, so it has to run before nodes are erased or the list is
// replaced. MultiSelection and the nodes' selected marks stay.
void EndDrags()
{
    Editor.Dragging = Editor.RubberBand = Editor.SelectionDrag = 0;
    Editor.Freehand = Editor.Panning = Editor.AddToSelection = 0;
    Editor.DraggedNode = Editor.LineEnd = nullptr;
}

int AnySelected()
{
    for (const PointNode& node : Captured.PointList)
        if (node.selected)
            return 1;
    return 0;
}

void AddPoint(PatternPoint at) { AddCapturedPoint(at.x, at.y); }

// The nodes whose pixel lies in the rubber band, left and top edges inside.
int SelectInBand()
{
    const int left = std::min(Editor.BandX, Editor.LastX);
    const int right = std::max(Editor.BandX, Editor.LastX);
    const int top = std::min(Editor.BandY, Editor.LastY);
    const int bottom = std::max(Editor.BandY, Editor.LastY);
    int selected = 0;
    for (PointNode& node : Captured.PointList) {
        if (IsPenUp(node))
            continue;
        const double x = PixelX(node.x), y = PixelY(node.y);
        // The right and bottom edges are outside, so a press and release on one spot spans nothing
        // and selects nothing.
        if (x >= left && x < right && y >= top && y < bottom) {
            node.selected = 1;
            ++selected;
        }
    }
    return selected;
}

void MoveBy(PointNode& node, double dx, double dy)
{
    node.x += dx;
    node.y += dy;
}

// Reached when there is no multiple selection or when shift extends it. The drawing tools start a
// new stroke and return; the select and delete tools go on to the hit test, where empty ground
// starts a rubber band for both.
void PressWithTool(int px, int py)
{
    const PatternPoint at = ScreenToPattern(px, py);
    switch (Editor.EditorTool) {
    case DrawTool:
        TakeUndoSnapshot();
        // The marker separates this stroke from the one before; without it DrawPointList would
        // join them with a line. The snapshot comes first, so undo takes away marker and stroke
        // together.
        AddCapturedPoint(PenUpMarker, PenUpMarker);
        AddPoint(at);
        Editor.Freehand = Editor.Dragging = 1;
        Editor.StrokeX = px;
        Editor.StrokeY = py;
        return;
    case LineTool:
        TakeUndoSnapshot();
        AddCapturedPoint(PenUpMarker, PenUpMarker);
        AddPoint(at);
        // The line starts with both ends on one spot. The second is the one the mouse moves, and
        // its address stays valid because adding to a std::list does not move nodes.
        AddPoint(at);
        Editor.LineEnd = &Captured.PointList.back();
        Editor.Dragging = 1;
        return;
    case SelectTool:
    case DeleteTool: break;
    default: return;
    }
    const auto hit = HitNode(at, false);
    if (hit == Captured.PointList.end()) {
        TakeUndoSnapshot();
        if (!Editor.AddToSelection)
            ClearSelection();
        // ClearSelection resets the drag flags, so they are set after it.
        Editor.RubberBand = Editor.Dragging = 1;
        Editor.BandX = px;
        Editor.BandY = py;
    } else if (Editor.EditorTool == DeleteTool) {
        TakeUndoSnapshot();
        DeleteNode(hit);
        Editor.PatternChanged = 1;
        Repaint();
    } else if (Editor.AddToSelection) {
        hit->selected = !hit->selected;
        Repaint();
    } else {
        TakeUndoSnapshot();
        ClearSelection();
        hit->selected = 1;
        // The single dragged node is selected, but MultiSelection stays 0, so the Delete key does
        // not act on it.
        Editor.DraggedNode = &*hit;
        Editor.Dragging = 1;
        Repaint();
    }
}

// Ends with a move back to the node, so that the next line of the stroke starts there and not
// where the frame left the pen.
void DrawBox(const PointNode& node, bool up)
{
    (up ? CanvasFrameUp : CanvasFrame)(node.x - BoxHalf, node.y - BoxHalf, node.x + BoxHalf,
                                       node.y + BoxHalf);
    (up ? CanvasMoveToUp : CanvasMoveTo)(node.x, node.y);
}

void DrawRubberBand(DeviceContext& dc)
{
    dc.SelectPen(Pen{PenStyle::Dotted, 1, Black});
    dc.MoveTo(Editor.BandX, Editor.BandY);
    dc.LineTo(Editor.LastX, Editor.BandY);
    dc.LineTo(Editor.LastX, Editor.LastY);
    dc.LineTo(Editor.BandX, Editor.LastY);
    dc.LineTo(Editor.BandX, Editor.BandY);
}

// Tick length for the mark `eighth` eighths past an inch, 0 when the zoom
// shows no tick there.
int TickLength(int eighth, int thickness)
{
    // With a thickness of 20, an inch mark is 20 long, a half 10, a quarter 6 once the zoom passes
    // 25, and an odd eighth 5 once it passes 50.
    if (eighth == 0) return thickness;
    if (eighth == 4) return thickness / 2;
    if (eighth % 2 == 0) return Style.ViewZoom > 25 ? thickness / 3 : 0;
    return Style.ViewZoom > 50 ? thickness / 4 : 0;
}

bool Labelled(int inch) { return Style.ViewZoom >= 25 || inch % 2 == 0; }

// One ruler: ticks at `position(inches)` along [from, to), drawn by `tick`.
template <typename Position, typename Tick>
void DrawScale(int firstInch, int lastInch, double from, double to, Position position, Tick tick)
{
    for (int inch = firstInch; inch <= lastInch; ++inch)
        for (int eighth = 0; eighth < 8 && !(inch == lastInch && eighth > 0); ++eighth) {
            const int length = TickLength(eighth, Editor.Layout.rulerThickness);
            const double at = position(inch + eighth / 8.0);
            if (length > 0 && at >= from && at < to)
                tick(static_cast<int>(at), length, eighth == 0 && Labelled(inch), inch);
        }
}

// The changed-pattern question before the pattern is replaced. False when
// the user wanted the pattern saved and it was not.
bool OfferToSave(const char* text)
{
    if (!Editor.PatternChanged)
        return true;
    if (MessageBox(Platform.MainWindow, text, "Pattern changed", MsgButtons::YesNo) !=
        MsgAnswer::Yes)
        return true;
    return SavePatternAs();
}

}  // namespace

void StartPatternEditing(int patternIsFront, EditorWindow* window)
{
    // Reset would wipe the layout, which belongs to the window and not to the pattern.
    const EditorLayout layout = Editor.Layout;
    Editor.Reset();
    Editor.Layout = layout;
    Editor.Window = window;
    // Has to be stored after the reset, which would wipe it, and before ViewZoom is overwritten;
    // EndPatternEditing puts it back.
    Editor.OpeningZoom = Style.ViewZoom;
    Style.ViewZoom = CaptureZoom;
    Style.PatternIsFront = patternIsFront;
    Draft.CaptureMode = 0;
    Editor.RefitPending = 1;
    *RecordFiles.PointFilePath = *RecordFiles.PointFileTitle = '\0';
    RecordFiles.Pattern = &EditorsPattern;
}

void EndPatternEditing()
{
    Style.ViewZoom = Editor.OpeningZoom;
    EmptyPointList();
    Draft.CaptureMode = 0;
    RecordFiles.Pattern = nullptr;
    const EditorLayout layout = Editor.Layout;
    Editor.Reset();
    Editor.Layout = layout;
}

// At zoom 16 a pattern of 10 by 20 inches needs 12 * 16 = 192 by 22 * 16 = 352 pixels, plus the
// strip and rulers. The first point sets both ends of each range, so a pattern far from the origin
// is not stretched to reach it. Without points, only the 2 inch margin remains.
EditorSize DrawingSizeForPattern()
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool any = false;
    for (const PointNode& node : Captured.PointList) {
        if (node.x == PenUpMarker && node.y == PenUpMarker)
            continue;
        minX = any ? std::min(minX, node.x) : node.x;
        maxX = any ? std::max(maxX, node.x) : node.x;
        minY = any ? std::min(minY, node.y) : node.y;
        maxY = any ? std::max(maxY, node.y) : node.y;
        any = true;
    }
    const double zoom = Style.ViewZoom;
    const auto pixels = [zoom](double inches) { return static_cast<int>(std::ceil((inches + 2) * zoom)); };
    return {DrawingLeft() + pixels(maxX - minX), DrawingTop() + pixels(maxY - minY)};
}

// Undoes PixelX and PixelY apart from their truncation. With zoom 16, y upward, BoundsMinY -160
// and no offset, row 128 gives (128 - 160) / -16 = 2 inches. The zoom must not be 0.
PatternPoint ScreenToPattern(int px, int py)
{
    const double u = Scale();
    return {(px + static_cast<double>(Draft.BoundsMinX) - Draft.ViewOffsetX) / u,
            (py + static_cast<double>(Draft.BoundsMinY) - Draft.ViewOffsetY) / (YSign() * u)};
}

bool InDrawingArea(int px, int py)
{
    return px >= DrawingLeft() && py >= DrawingTop() && px < Editor.Layout.width &&
           py < Editor.Layout.height;
}

std::string ReadoutX(int px, int py)
{
    char text[48];
    std::snprintf(text, sizeof text, "x: %6.3f", ScreenToPattern(px, py).x);
    return text;
}

std::string ReadoutY(int px, int py)
{
    char text[48];
    std::snprintf(text, sizeof text, "y: %6.3f", ScreenToPattern(px, py).y);
    return text;
}

void EditorMousePress(int px, int py, bool shift)
{
    if (!InDrawingArea(px, py)) {
        Editor.IgnoringPress = 1;
        return;
    }
    Editor.LastX = px;
    Editor.LastY = py;
    Editor.AddToSelection = shift && Editor.MultiSelection;
    if (Editor.EditorTool == PanTool) {
        Editor.Panning = 1;
        return;
    }
    // With a multiple selection, a plain press does not reach the tool: on a selected node it
    // drags the whole selection, anywhere else it only drops the selection.
    if (!Editor.MultiSelection || Editor.AddToSelection) {
        PressWithTool(px, py);
        return;
    }
    if (HitNode(ScreenToPattern(px, py), true) != Captured.PointList.end()) {
        TakeUndoSnapshot();
        Editor.SelectionDrag = Editor.Dragging = 1;
    } else {
        ClearSelection();
        Repaint();
    }
}

void EditorMouseMove(int px, int py)
{
    Editor.MouseInside = InDrawingArea(px, py);
    Editor.MouseX = px;
    Editor.MouseY = py;
    if (Editor.IgnoringPress) {
        RepaintRulers();
        return;
    }
    const int dx = px - Editor.LastX, dy = py - Editor.LastY;
    if (Editor.Panning) {
        // The whole box moves, so that centring keeps the pan.
        const auto fx = static_cast<float>(dx), fy = static_cast<float>(dy);
        // Moving the mouse 10 pixels right lowers BoundsMinX by 10, and since pixel positions
        // subtract it, the drawing follows by 10.
        Draft.BoundsMinX -= fx;
        Draft.BoundsMaxX -= fx;
        Draft.BoundsMinY -= fy;
        Draft.BoundsMaxY -= fy;
    } else if (Editor.Dragging && Editor.Freehand) {
        // Thins the stroke: 5 pixels either way add no point, 6 do. The distance counts from the
        // last point recorded, not from the last event.
        if (std::abs(px - Editor.StrokeX) > StrokeStep || std::abs(py - Editor.StrokeY) > StrokeStep) {
            AddPoint(ScreenToPattern(px, py));
            Editor.StrokeX = px;
            Editor.StrokeY = py;
        }
    } else if (Editor.Dragging && Editor.LineEnd) {
        const PatternPoint at = ScreenToPattern(px, py);
        Editor.LineEnd->x = at.x;
        Editor.LineEnd->y = at.y;
    } else if (Editor.Dragging && !Editor.RubberBand) {
        const double ix = dx / Scale(), iy = dy / (YSign() * Scale());
        if (Editor.SelectionDrag) {
            for (PointNode& node : Captured.PointList)
                if (node.selected)
                    MoveBy(node, ix, iy);
        } else if (Editor.DraggedNode) {
            MoveBy(*Editor.DraggedNode, ix, iy);
        }
    }
    // These are also the moving corner of the rubber band, so they must be current before the
    // repaint.
    Editor.LastX = px;
    Editor.LastY = py;
    if (Editor.Dragging || Editor.Panning)
        Repaint();
    else
        RepaintRulers();
}

void EditorMouseRelease(int px, int py)
{
    if (Editor.IgnoringPress) {
        Editor.IgnoringPress = 0;
        return;
    }
    Editor.LastX = px;
    Editor.LastY = py;
    Editor.Panning = 0;
    if (!Editor.Dragging)
        return;
    if (Editor.RubberBand) {
        // An empty band leaves MultiSelection as it was, so a shift press that catches nothing
        // keeps the earlier selection.
        if (SelectInBand() > 0) {
            Editor.MultiSelection = 1;
            Editor.PatternChanged = 1;
        }
    } else {
        Editor.PatternChanged = 1;
    }
    EndDrags();
    Repaint();
}

void EditorDoubleClick()
{
    if (Editor.RubberBand)
        Editor.RubberBand = Editor.Dragging = 0;
    if (Editor.EditorTool == PanTool) {
        Editor.RefitPending = 1;
        Repaint();
    }
}

void EditorMouseLeave()
{
    Editor.MouseInside = 0;
    RepaintRulers();
}

// Choosing the current tool again switches it off. Choosing the delete tool deletes a multiple
// selection at once and then stays on for single points.
void ChooseTool(int tool)
{
    EndDrags();
    if (tool == Editor.EditorTool) {
        Editor.EditorTool = NoTool;
        return;
    }
    Editor.EditorTool = tool;
    if (tool == DrawTool || tool == LineTool) {
        const bool selected = AnySelected();
        ClearSelection();
        if (selected)
            Repaint();
    } else if (tool == DeleteTool) {
        EditorDeleteKey();
    }
}

void EditorDeleteKey()
{
    if (!Editor.MultiSelection)
        return;
    // Reached only with a multiple selection, so an idle Delete key does not overwrite the last
    // snapshot.
    TakeUndoSnapshot();
    DeleteSelectedNodes();
    Editor.PatternChanged = 1;
    Repaint();
}

void ZoomOut()
{
    if (Style.ViewZoom > 1)
        --Style.ViewZoom;
    Repaint();
}

void ZoomIn()
{
    if (Style.ViewZoom < INT_MAX)
        ++Style.ViewZoom;
    Repaint();
}

// Callers must pass at least 1, because ScreenToPattern divides by the zoom.
void ZoomTo(int zoom)
{
    Style.ViewZoom = zoom;
    Repaint();
}

// Copies the whole list, selected marks included, and holds one step only: a new snapshot replaces
// the last. Call it before the change it should undo.
void TakeUndoSnapshot() { Editor.UndoList = Captured.PointList; }

void UndoEdit()
{
    // Replacing the list may destroy the nodes that DraggedNode and LineEnd point to, so drags end
    // first.
    EndDrags();
    Captured.PointList = Editor.UndoList;
    // Nodes selected in the snapshot form the selection again.
    Editor.MultiSelection = AnySelected();
    Repaint();
}

// Expects a real node, not the list's end. Its neighbours within a stroke become joined by a line.
// When the node was a stroke's only point and another stroke follows, the marker before it goes
// too: marker, A, marker, B becomes marker, B.
void DeleteNode(std::list<PointNode>::iterator node)
{
    auto& list = Captured.PointList;
    if (&*node == Editor.DraggedNode) Editor.DraggedNode = nullptr;
    if (&*node == Editor.LineEnd) Editor.LineEnd = nullptr;
    const bool markerBefore = node != list.begin() && IsPenUp(*std::prev(node));
    const auto after = list.erase(node);
    if (markerBefore && after != list.end() && IsPenUp(*after))
        list.erase(std::prev(after));
}

// Neither a hit nor the band selects pen-up markers, so they stay; several in a row only lift the
// pen again.
void DeleteSelectedNodes()
{
    if (!Editor.MultiSelection)
        return;
    EndDrags();
    Editor.MultiSelection = 0;
    Captured.PointList.remove_if([](const PointNode& node) { return node.selected != 0; });
}

void ClearSelection()
{
    EndDrags();
    Editor.MultiSelection = 0;
    for (PointNode& node : Captured.PointList)
        node.selected = 0;
}

void DrawPointList(int patternIsFront)
{
    const bool up = patternIsFront != 0;
    auto move = up ? CanvasMoveToUp : CanvasMoveTo;
    auto line = up ? CanvasLineToUp : CanvasLineTo;
    const Pen pen{PenStyle::Solid, Draft.PrinterMode ? 2 : 1, Black};
    const Pen selectedPen{PenStyle::Solid, 2, Blue};
    const bool boxes = !Draft.PrinterMode && !Draft.DxfRecording;
    // No pens are chosen in the bounds pass; the moves, lines and boxes still go through the
    // canvas so that they can be measured.
    DeviceContext* dc = Draft.BoundsPass ? nullptr : Draft.CanvasDC;
    if (dc)
        dc->SelectPen(pen);
    bool penUp = true;
    for (const PointNode& node : Captured.PointList) {
        if (IsPenUp(node)) {
            penUp = true;
            continue;
        }
        (penUp ? move : line)(node.x, node.y);
        penUp = false;
        if (!boxes)
            continue;
        if (node.selected && dc)
            dc->SelectPen(selectedPen);
        DrawBox(node, up);
        if (node.selected && dc)
            dc->SelectPen(pen);
    }
}

void DrawRulers(DeviceContext& dc)
{
    const EditorLayout& l = Editor.Layout;
    const int t = l.rulerThickness;
    const int left = DrawingLeft(), top = DrawingTop();
    dc.FillRect(l.stripWidth, 0, l.width, t, RulerGrey);
    dc.FillRect(l.stripWidth, t, left, l.height, RulerGrey);
    dc.SelectPen(Pen{PenStyle::Solid, 1, Black});
    dc.SelectFont(vwCreateFont("Arial", 6, 0));
    char label[16];
    DrawScale(-40, 40, left, l.width, PixelX, [&](int x, int length, bool labelled, int inch) {
        dc.MoveTo(x, t - length);
        dc.LineTo(x, t);
        if (labelled) {
            std::snprintf(label, sizeof label, "%d", inch);
            dc.TextOut(x + 2, 0, label);
        }
    });
    DrawScale(-40, 80, top, l.height, PixelY, [&](int y, int length, bool labelled, int inch) {
        dc.MoveTo(left - length, y);
        dc.LineTo(left, y);
        if (labelled) {
            std::snprintf(label, sizeof label, "%d", inch);
            dc.TextOut(l.stripWidth, y + 1, label);
        }
    });
    dc.SelectSystemFont();
    if (Editor.MouseInside) {
        dc.SelectPen(Pen{PenStyle::Dotted, 1, Black});
        dc.MoveTo(Editor.MouseX, 0);
        dc.LineTo(Editor.MouseX, t);
        dc.MoveTo(l.stripWidth, Editor.MouseY);
        dc.LineTo(left, Editor.MouseY);
    }
}

void PaintEditor(DeviceContext& dc)
{
    const EditorLayout& l = Editor.Layout;
    // A print job processes the window's messages while it drafts, and the
    // drafting state is the job's until it ends.
    if (Draft.PrinterMode) {
        dc.FillRect(l.stripWidth, 0, l.width, l.height, White);
        return;
    }
    // A repaint of the rulers alone (the mouse marks moving) leaves the
    // drawing as it is shown.
    const bool drawing = dc.Shows(DrawingLeft(), DrawingTop(), l.width, l.height);
    dc.SetClipRect(DrawingLeft(), DrawingTop(), l.width, l.height);
    if (drawing)
        dc.FillRect(DrawingLeft(), DrawingTop(), l.width, l.height, White);
    // Runs even when only the rulers are repainted, because their ticks depend on the bounds too.
    if (Editor.RefitPending) {
        Editor.RefitPending = 0;
        StartBoundsPass(&dc, Style.ViewZoom, 0);
        DrawPointList(Style.PatternIsFront);
    }
    // The bounds pass set up the drafting state for measuring, so the screen's values are set
    // after it; with BoundsPass left on, the next draw would only measure.
    Draft.CanvasDC = &dc;
    Draft.UnitsPerInch = Draft.ScalePercent = Style.ViewZoom;
    Draft.PrinterMode = Draft.BoundsPass = 0;
    CentreInClient(l.width, l.height);
    if (drawing) {
        DrawPointList(Style.PatternIsFront);
        if (Editor.RubberBand)
            DrawRubberBand(dc);
    }
    // The rulers lie outside the clip rectangle, so it has to go before they are drawn.
    dc.ClearClip();
    DrawRulers(dc);
}

int PrintPattern(WindowHandle asking, int scale, const PrintOptions& options)
{
    if (scale < 1 || scale > MaxPrintScale) {
        MessageBox(Platform.MainWindow, "Please enter a scale from 1 to 1000.",
                   "Print freestyle pattern", MsgButtons::Ok, MsgIcon::Exclamation);
        return 0;
    }
    // The page loop measures and places the pattern for paper; the screen's
    // box and offsets come back afterwards.
    const DraftContext screen = Draft;
    Draft.UnitsPerInch = Draft.ScalePercent = scale;
    SetPieceTitle(std::string(RecordFiles.PointFileTitle).substr(0, 40).c_str());
    Printing.UserAbort = 0;
    const int printed = PrintTiled(asking, [] { DrawPointList(Style.PatternIsFront); }, options);
    // Restored before the repaint, since PaintEditor leaves the window blank while PrinterMode is
    // set. This happens whatever PrintTiled returned.
    Draft = screen;
    Repaint();
    return printed;
}

int StartNewDrawing()
{
    if (!OfferToSave("This pattern has been changed. Do you want to save if before opening another?"))
        return 0;
    if (MessageBox(Platform.MainWindow, "Delete this entire pattern?", "Delete all?",
                   MsgButtons::YesNo) != MsgAnswer::Yes ||
        MessageBox(Platform.MainWindow, "Erase everything? Are you sure?", "Delete all?",
                   MsgButtons::YesNo) != MsgAnswer::Yes)
        return 0;
    // Ends drags while their nodes still exist; emptying the list destroys them.
    ClearSelection();
    Editor.PatternChanged = 0;
    Editor.UndoList.clear();
    EmptyPointList();
    Repaint();
    return 1;
}

int OpenPatternFile()
{
    if (!OfferToSave("This pattern has been changed. Do you want to save if before opening another?"))
        return 0;
    if (!LoadMeasurements(LoadPatternFile))
        return 0;
    // Cleared only after a successful load, so after a failed one the user is still asked about
    // unsaved changes.
    Editor.PatternChanged = 0;
    Editor.RefitPending = 1;
    Repaint();
    return 1;
}

int SavePattern()
{
    // StartPatternEditing empties the title, so a new pattern is asked for a name here.
    if (!*RecordFiles.PointFileTitle)
        return SavePatternAs();
    if (!SaveMeasurements(SavePatternToPath))
        return 0;
    Editor.PatternChanged = 0;
    return 1;
}

int SavePatternAs()
{
    if (!SaveMeasurements(SavePatternUnderNewName))
        return 0;
    Editor.PatternChanged = 0;
    return 1;
}

bool ConfirmCloseEditor()
{
    if (!Editor.PatternChanged)
        return true;
    switch (MessageBox(Platform.MainWindow,
                       "This pattern has been changed. Do you want to save if before closing this "
                       "window?",
                       "Pattern changed", MsgButtons::YesNoCancel)) {
    case MsgAnswer::Cancel: return false;
    // A save that fails or is cancelled keeps the editor open; answering No closes it without
    // saving.
    case MsgAnswer::Yes: return SavePatternAs() != 0;
    default: return true;
    }
}
