// A drafted piece as the editor receives it: both passes in capture mode,
// the point list cut into strokes at its pen-up markers.
#pragma once

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "geometry/Geometry.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Stroke = std::vector<Point2D>;

// The captured points cut at the pen-up markers: one polyline a stroke.
inline std::vector<Stroke> Strokes()
{
    std::vector<Stroke> strokes;
    for (const PointNode& n : Captured.PointList) {
        if (IsPenUp(n))
            strokes.emplace_back();
        else if (!strokes.empty())
            strokes.back().push_back({n.x, n.y});
    }
    return strokes;
}

inline std::vector<Stroke> CaptureStrokes(const std::function<int()>& draft, int* result = nullptr)
{
    Draft.CaptureMode = 1;
    StartBoundsPass(nullptr, 100, 0);
    draft();
    StartDrawingPass();
    const int r = draft();
    if (result)
        *result = r;
    return Strokes();
}

inline double Dist(const Point2D& a, const Point2D& b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline bool Near(Point2D a, Point2D b)
{
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

// Whether some stroke has a point within 1e-7 of p.
inline bool Drawn(const std::vector<Stroke>& strokes, const Point2D& p)
{
    for (const Stroke& s : strokes)
        for (const Point2D& q : s)
            if (std::fabs(q.x - p.x) < 1e-7 && std::fabs(q.y - p.y) < 1e-7)
                return true;
    return false;
}

// The n-th stroke that starts at p, or null.
inline const Stroke* StrokeStartingAt(const std::vector<Stroke>& strokes, const Point2D& p, int n = 0)
{
    for (const Stroke& s : strokes)
        if (!s.empty() && Dist(s.front(), p) < 1e-7 && n-- == 0)
            return &s;
    return nullptr;
}

inline double StrokeLength(const Stroke& s)
{
    double length = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        length += Dist(s[i - 1], s[i]);
    return length;
}

// Whether some stroke runs through the points in this order, one after another.
inline bool HasPath(const std::vector<Stroke>& strokes, const Stroke& path)
{
    for (const Stroke& s : strokes)
        for (std::size_t i = 0; i + path.size() <= s.size(); ++i) {
            std::size_t k = 0;
            while (k < path.size() && Near(s[i + k], path[k]))
                ++k;
            if (k == path.size())
                return true;
        }
    return false;
}

// From a RecordingDC's calls: how many lines follow each move.
inline std::vector<int> LinesAfterEachMove(const std::vector<std::string>& calls)
{
    std::vector<int> lines;
    for (const std::string& call : calls) {
        if (call.rfind("move", 0) == 0)
            lines.push_back(0);
        else if (call.rfind("line", 0) == 0 && !lines.empty())
            ++lines.back();
    }
    return lines;
}
