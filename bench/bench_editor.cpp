// The editor's frame: one repaint of a captured pattern, and one step of a
// drag, which moves the dragged nodes and repaints. Goal: under 8 ms. The
// repaint is measured three ways: the editor's own work on a device that
// draws nothing, the frame drawn with Qt into an image, and the real window's
// canvas repainting into its backing store as the user sees it.

#include "bench/BenchGui.h"
#include "bench/BenchSupport.h"
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "editor/PatternEditor.h"
#include "editor/windows/PatternEditorWindow.h"
#include "platform/qt/QtDeviceContext.h"
#include "platform/qt/QtDialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <functional>

namespace {

constexpr int Nodes = 5000;
constexpr int CanvasWidth = 1600, CanvasHeight = 1000;

// 50 strokes of 99 nodes each along a wavy line, the size of a busy piece.
void CaptureLargePattern()
{
    Draft.Reset();
    Captured.Reset();
    Style.Reset();
    EmptyPointList();
    for (int stroke = 0; stroke < Nodes / 100; ++stroke) {
        AddCapturedPoint(PenUpMarker, PenUpMarker);
        for (int i = 0; i < 99; ++i)
            AddCapturedPoint(i * 0.3, stroke * 0.5 + 0.2 * std::sin(i * 0.4));
    }
}

void OpenLargePattern()
{
    CaptureLargePattern();
    Editor.Layout = EditorLayout{100, 16, CanvasWidth, CanvasHeight};
    StartPatternEditing(1, nullptr);
    Editor.RefitPending = 1;
    NullDC dc;
    PaintEditor(dc);
}

void Close()
{
    EndPatternEditing();
    Editor.Reset();
    Draft.Reset();
}

// A rubber band from the drawing's corner over the whole pattern; true when
// it selected, and (x, y) is then a selected node's pixel.
bool SelectEverything(const std::function<void(QEvent::Type, int, int)>& mouse, int& x, int& y)
{
    const int corner = Editor.Layout.stripWidth + Editor.Layout.rulerThickness + 1;
    mouse(QEvent::MouseButtonPress, corner, Editor.Layout.rulerThickness + 1);
    mouse(QEvent::MouseMove, Editor.Layout.width - 1, Editor.Layout.height - 1);
    mouse(QEvent::MouseButtonRelease, Editor.Layout.width - 1, Editor.Layout.height - 1);
    if (!Editor.MultiSelection)
        return false;
    for (const PointNode& node : Captured.PointList)
        if (node.selected) {
            x = static_cast<int>(std::trunc(Style.ViewZoom * node.x) - Draft.BoundsMinX + Draft.ViewOffsetX);
            y = static_cast<int>(std::trunc(-Style.ViewZoom * node.y) - Draft.BoundsMinY + Draft.ViewOffsetY);
            break;
        }
    return true;
}

void ModelMouse(QEvent::Type type, int x, int y)
{
    switch (type) {
    case QEvent::MouseButtonPress: EditorMousePress(x, y, false); break;
    case QEvent::MouseButtonRelease: EditorMouseRelease(x, y); break;
    default: EditorMouseMove(x, y); break;
    }
}

// Each frame is a function of its own, so that tools/bench-instructions can
// count the instructions of the frames alone (bench/README.md).
[[gnu::noinline]] void PaintIntoImage(QImage& image)
{
    QPainter painter(&image);
    QtDeviceContext dc(painter);
    PaintEditor(dc);
}

[[gnu::noinline]] void ModelDragStep(DeviceContext& dc, int x, int y)
{
    EditorMouseMove(x, y);
    PaintEditor(dc);
}

}  // namespace

static void BM_EditorRepaint(benchmark::State& state)
{
    OpenLargePattern();
    NullDC dc;
    for (auto _ : state)
        PaintEditor(dc);
    Close();
}
BENCHMARK(BM_EditorRepaint)->Unit(benchmark::kMillisecond);

// The same repaint drawn: pattern, node boxes and rulers with their labels
// into a window-sized image.
static void BM_EditorRepaintOnScreen(benchmark::State& state)
{
    NeedGuiApplication();
    OpenLargePattern();
    QImage image(CanvasWidth, CanvasHeight, QImage::Format_RGB32);
    {
        // The fonts are loaded once, before the frames are counted.
        QPainter painter(&image);
        QtDeviceContext dc(painter);
        PaintEditor(dc);
    }
    for (auto _ : state)
        PaintIntoImage(image);
    Close();
}
BENCHMARK(BM_EditorRepaintOnScreen)->Unit(benchmark::kMillisecond);

// The same on a screen of two device pixels a pixel.
static void BM_EditorRepaintOnFineScreen(benchmark::State& state)
{
    NeedGuiApplication();
    OpenLargePattern();
    QImage image(2 * CanvasWidth, 2 * CanvasHeight, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    PaintIntoImage(image);
    for (auto _ : state)
        PaintIntoImage(image);
    Close();
}
BENCHMARK(BM_EditorRepaintOnFineScreen)->Unit(benchmark::kMillisecond);


// A rubber band over the whole pattern, then the selection dragged back and
// forth a pixel at a time: each step moves every node and repaints.
static void BM_EditorDragStep(benchmark::State& state)
{
    OpenLargePattern();
    NullDC dc;
    int x = 0, y = 0;
    if (!SelectEverything(ModelMouse, x, y)) {
        state.SkipWithError("the rubber band selected nothing");
        Close();
        return;
    }
    EditorMousePress(x, y, false);
    int step = 1;
    for (auto _ : state) {
        ModelDragStep(dc, x + step, y);
        step = -step;
    }
    EditorMouseRelease(x, y);
    Close();
}
BENCHMARK(BM_EditorDragStep)->Unit(benchmark::kMillisecond);

namespace {

// Opens the editor window on the large pattern as a view's Draw does, its
// canvas CanvasWidth by CanvasHeight, and runs `frames` in its modal loop
// with the canvas widget.
void InEditorWindow(benchmark::State& state, const std::function<void(QWidget*)>& frames)
{
    NeedGuiApplication();
    Draft.Reset();
    Captured.Reset();
    Style.Reset();
    CaptureLargePattern();
    QTimer::singleShot(0, [&] {
        View editor = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && vwGetViewTemplate(vwGetView(HandleOf(widget))) == PatternEditorTemplate)
                editor = vwGetView(HandleOf(widget));
        if (!editor) {
            state.SkipWithError("the editor did not open");
            return;
        }
        QWidget* window = WidgetOf(vwGetViewWindow(editor));
        QWidget* canvas = WidgetOf(vwGetFieldWindow(editor, DrawingArea));
        window->resize(window->size() + QSize(CanvasWidth, CanvasHeight) - canvas->size());
        // The window's first paint is done before the frames are counted.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        if (canvas->size() != QSize(CanvasWidth, CanvasHeight))
            state.SkipWithError("the canvas did not take the benchmark's size");
        else
            frames(canvas);
        vwEndModalView(editor, 0);
    });
    OpenPatternEditor(nullptr, 0);
    Editor.Reset();
    Draft.Reset();
}

[[gnu::noinline]] void RepaintCanvas(QWidget* canvas) { canvas->repaint(); }

// A mouse event on the canvas, and the repaint it asks for delivered as the
// event loop delivers it.
[[gnu::noinline]] void MouseOnCanvas(QWidget* canvas, QEvent::Type type, int x, int y,
                                     Qt::MouseButtons held = Qt::LeftButton)
{
    if (type == QEvent::MouseButtonRelease)
        held = Qt::NoButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
    QCoreApplication::sendPostedEvents();
}

[[gnu::noinline]] void WindowDragStep(QWidget* canvas, int x, int y)
{
    MouseOnCanvas(canvas, QEvent::MouseMove, x, y);
}

[[gnu::noinline]] void WindowHoverStep(QWidget* canvas, int x, int y)
{
    MouseOnCanvas(canvas, QEvent::MouseMove, x, y, Qt::NoButton);
}

}  // namespace

// The frame the user sees: the editor window's canvas repainted through the
// widget's backing store.
static void BM_EditorWindowRepaint(benchmark::State& state)
{
    InEditorWindow(state, [&](QWidget* canvas) {
        canvas->repaint();
        for (auto _ : state)
            RepaintCanvas(canvas);
    });
}
BENCHMARK(BM_EditorWindowRepaint)->Unit(benchmark::kMillisecond);

// A drag step in the window: the mouse event, the nodes moved, and the
// repaint it asks for, delivered as the event loop delivers it.
static void BM_EditorWindowDragStep(benchmark::State& state)
{
    InEditorWindow(state, [&](QWidget* canvas) {
        const auto mouse = [canvas](QEvent::Type type, int x, int y) { MouseOnCanvas(canvas, type, x, y); };
        int x = 0, y = 0;
        if (!SelectEverything(mouse, x, y)) {
            state.SkipWithError("the rubber band selected nothing");
            return;
        }
        mouse(QEvent::MouseButtonPress, x, y);
        int step = 1;
        for (auto _ : state) {
            WindowDragStep(canvas, x + step, y);
            step = -step;
        }
        mouse(QEvent::MouseButtonRelease, x, y);
    });
}
BENCHMARK(BM_EditorWindowDragStep)->Unit(benchmark::kMillisecond);

// The mouse moving over the drawing without a button: the read-outs and the
// rulers' marks follow it, the drawing stays.
static void BM_EditorWindowHoverStep(benchmark::State& state)
{
    InEditorWindow(state, [&](QWidget* canvas) {
        int step = 1;
        for (auto _ : state) {
            WindowHoverStep(canvas, CanvasWidth / 2 + step, CanvasHeight / 2);
            step = -step;
        }
    });
}
BENCHMARK(BM_EditorWindowHoverStep)->Unit(benchmark::kMillisecond);
