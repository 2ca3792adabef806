// The editor's frame: one repaint of a captured pattern, and one step of a
// drag, which moves the dragged nodes and repaints. Goal: under 8 ms. The
// repaint is measured twice: the editor's own work on a device that draws
// nothing, and the whole frame as the window paints it with Qt.

#include "bench/BenchGui.h"
#include "bench/BenchSupport.h"
#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "editor/PatternEditor.h"
#include "platform/qt/QtDeviceContext.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

constexpr int Nodes = 5000;

// 50 strokes of 99 nodes each along a wavy line, the size of a busy piece.
void OpenLargePattern()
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
    Editor.Layout = EditorLayout{100, 16, 1600, 1000};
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
    QImage image(Editor.Layout.width, Editor.Layout.height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        QtDeviceContext dc(painter);
        PaintEditor(dc);
    }
    Close();
}
BENCHMARK(BM_EditorRepaintOnScreen)->Unit(benchmark::kMillisecond);

// A rubber band over the whole pattern, then the selection dragged back and
// forth a pixel at a time: each step moves every node and repaints.
static void BM_EditorDragStep(benchmark::State& state)
{
    OpenLargePattern();
    NullDC dc;
    EditorMousePress(117, 17, false);
    EditorMouseMove(1599, 999);
    EditorMouseRelease(1599, 999);
    if (!Editor.MultiSelection) {
        state.SkipWithError("the rubber band selected nothing");
        Close();
        return;
    }
    int x = 0, y = 0;
    for (const PointNode& node : Captured.PointList)
        if (node.selected) {
            x = static_cast<int>(std::trunc(Style.ViewZoom * node.x) - Draft.BoundsMinX + Draft.ViewOffsetX);
            y = static_cast<int>(std::trunc(-Style.ViewZoom * node.y) - Draft.BoundsMinY + Draft.ViewOffsetY);
            break;
        }
    EditorMousePress(x, y, false);
    int step = 1;
    for (auto _ : state) {
        EditorMouseMove(x + step, y);
        PaintEditor(dc);
        step = -step;
    }
    EditorMouseRelease(x, y);
    Close();
}
BENCHMARK(BM_EditorDragStep)->Unit(benchmark::kMillisecond);
