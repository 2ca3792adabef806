// A drafted piece as the device draws it, at full curve resolution (capture
// mode draws curves with fewer points), in inches of the piece's y-downward
// frame: one stroke per move, with the pen it was drawn with.
#pragma once

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "geometry/Geometry.h"
#include "platform/DeviceContext.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

struct DrawnStroke {
    Pen pen;
    std::vector<Point2D> points;
};

class StrokeDC : public NullDC {
public:
    std::vector<DrawnStroke> strokes;

    void SelectPen(const Pen& pen) override { pen_ = pen; }
    void MoveTo(int x, int y) override { strokes.push_back({pen_, {Inches(x, y)}}); }
    void LineTo(int x, int y) override
    {
        if (strokes.empty() || !(strokes.back().pen == pen_))
            strokes.push_back({pen_, {at_}});
        strokes.back().points.push_back(Inches(x, y));
    }

private:
    // Undoes the view placement (offsets 0); the collars and knit tops draw
    // with y downward, which the device keeps.
    Point2D Inches(int x, int y)
    {
        at_ = {(x + static_cast<double>(::Draft.BoundsMinX)) / MaxUnitsPerInch,
               (y + static_cast<double>(::Draft.BoundsMinY)) / MaxUnitsPerInch};
        return at_;
    }
    Pen pen_;
    Point2D at_{std::numeric_limits<double>::quiet_NaN(), 0};
};

// Both passes of a draft at 1000 device units an inch (a device point lies
// within 1/1000 inch of the drafted one); the draft's result goes to *result.
inline std::vector<DrawnStroke> DrawStrokes(const std::function<int()>& draft, int* result = nullptr)
{
    StrokeDC dc;
    ::Draft.CaptureMode = 0;
    int r = 0;
    if (StartBoundsPass(&dc, MaxUnitsPerInch, 0)) {
        draft();
        StartDrawingPass();
        r = draft();
    }
    if (result)
        *result = r;
    return dc.strokes;
}

// Device points lie up to 1/1000 inch from the drafted ones.
constexpr double DrawnTolerance = 0.005;

inline bool NearPoint(Point2D a, Point2D b, double tolerance = DrawnTolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance;
}

// The stroke starting at p with the most points, or null.
inline const DrawnStroke* LongestStrokeFrom(const std::vector<DrawnStroke>& strokes, Point2D p)
{
    const DrawnStroke* best = nullptr;
    for (const DrawnStroke& s : strokes)
        if (s.points.size() >= 2 && NearPoint(s.points.front(), p) &&
            (!best || s.points.size() > best->points.size()))
            best = &s;
    return best;
}

// The length of points[from .. to] (to inclusive, clamped to the end).
inline double PolylineLength(const std::vector<Point2D>& points, std::size_t from = 0,
                             std::size_t to = std::numeric_limits<std::size_t>::max())
{
    double length = 0;
    for (std::size_t i = from + 1; i < points.size() && i <= to; ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return length;
}

// The length along the points until x first reaches `x` (growing x),
// interpolating within the segment that crosses it; the whole length when it
// never does.
inline double LengthToX(const std::vector<Point2D>& points, double x)
{
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point2D a = points[i - 1], b = points[i];
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        if (b.x >= x && a.x < x)
            return length + d * (x - a.x) / (b.x - a.x);
        length += d;
    }
    return length;
}
