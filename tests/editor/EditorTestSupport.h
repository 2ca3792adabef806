// What the editor tests share: a window that counts repaints and answers the
// DXF name dialog from a script, a laid-out editor on a small pattern, and
// the way from pattern inches to the pixels the editor shows them at.
#pragma once

#include "canvas/DraftContext.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "editor/PatternEditor.h"
#include "measure/MeasurementFile.h"
#include "platform/ScriptedDialogs.h"
#include "support/CapturedStrokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class ScriptedEditorWindow : public EditorWindow {
public:
    int repaints = 0;
    std::vector<std::vector<int>> parts;  // the parts repainted alone, left top right bottom
    std::deque<std::string> dxfNames;  // an empty queue cancels the dialog
    int dxfDialogs = 0;

    void Repaint() override { ++repaints; }
    void RepaintPart(int left, int top, int right, int bottom) override
    {
        parts.push_back({left, top, right, bottom});
    }
    bool AskDxfName(std::string& name) override
    {
        ++dxfDialogs;
        if (dxfNames.empty())
            return false;
        name = dxfNames.front();
        dxfNames.pop_front();
        return true;
    }
};

using Points = std::vector<std::pair<double, double>>;

inline Points PatternPoints()
{
    Points points;
    for (const PointNode& n : Captured.PointList)
        points.emplace_back(n.x, n.y);
    return points;
}

inline void SetPattern(const Points& points)
{
    EmptyPointList();
    for (const auto& [x, y] : points)
        AddCapturedPoint(x, y);
}

constexpr double Up = PenUpMarker;

// The basic front bodice of the middle women's size, captured at `scale` as
// a style view's Draw captures it.
inline void CaptureFrontBodice(int scale)
{
    const std::string size = QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std";
    ASSERT_EQ(ReadMeasurementFile(size.c_str(), Measurements.Record), MeasurementReadResult::Ok);
    const DraftingRoutine* bodice = FindDraftingRoutine("DraftFrontBodice");
    ASSERT_NE(bodice, nullptr);
    CaptureStrokes([&] { return bodice->run(bodice->defaults, scale); });
    ASSERT_GT(Captured.PointList.size(), 20u);
}

class EditorTest : public testing::Test {
protected:
    ScriptedDialogs dialogs;
    ScriptedEditorWindow window;
    NullDC screen;

    // A tool strip 100 pixels wide, rulers 16 thick, an 800 by 600 client.
    void Open(const Points& points, int patternIsFront = 1)
    {
        SetPattern(points);
        Editor.Layout = EditorLayout{100, 16, 800, 600};
        StartPatternEditing(patternIsFront, &window);
        Editor.RefitPending = 1;
        PaintEditor(screen);
    }

    // Where the editor draws a point of the pattern, as the canvas places it.
    static int PixelX(double x)
    {
        return static_cast<int>(std::trunc(Style.ViewZoom * x) - Draft.BoundsMinX + Draft.ViewOffsetX);
    }
    static int PixelY(double y)
    {
        const double sign = Style.PatternIsFront ? -1.0 : 1.0;
        return static_cast<int>(std::trunc(sign * Style.ViewZoom * y) - Draft.BoundsMinY +
                                Draft.ViewOffsetY);
    }

    // A press, moves through `path` and a release at its end.
    static void Drag(const std::vector<std::pair<int, int>>& path, bool shift = false)
    {
        EditorMousePress(path.front().first, path.front().second, shift);
        for (std::size_t i = 1; i < path.size(); ++i)
            EditorMouseMove(path[i].first, path[i].second);
        EditorMouseRelease(path.back().first, path.back().second);
    }
};
