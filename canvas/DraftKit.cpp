/*
 * Lets drafting code work with points and point sequences instead of loose coordinates. The
 * drawing calls choose the plain or the Up canvas operation from the YSense they are given. The
 * curve and line calls hand their work to the geometry library and turn its shared status, or its
 * count of intersections, into a bool.
 */
#include "canvas/DraftKit.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "platform/Dialogs.h"

#include <cmath>

namespace kit {

void MoveTo(YSense sense, const Point2D& p)
{
    if (sense == YSense::Up)
        CanvasMoveToUp(p.x, p.y);
    else
        CanvasMoveTo(p.x, p.y);
}

void LineTo(YSense sense, const Point2D& p)
{
    if (sense == YSense::Up)
        CanvasLineToUp(p.x, p.y);
    else
        CanvasLineTo(p.x, p.y);
}

void Line(YSense sense, const Point2D& a, const Point2D& b)
{
    if (sense == YSense::Up)
        CanvasLineUp(a.x, a.y, b.x, b.y);
    else
        CanvasLine(a.x, a.y, b.x, b.y);
}

void LineThrough(YSense sense, const PointSeq& points, std::size_t from, std::size_t to)
{
    // The size test lets to lie past the last point; from greater than to draws nothing.
    for (std::size_t i = from; i <= to && i < points.size(); ++i)
        LineTo(sense, points[i]);
}

void Polyline(YSense sense, const PointSeq& points)
{
    if (points.empty())
        return;
    MoveTo(sense, points.front());
    // A single point gives the range 1 to 0, so only the move happens. The empty case has returned
    // already, which keeps size() - 1 from wrapping.
    LineThrough(sense, points, 1, points.size() - 1);
}

void Rectangle(YSense sense, double x1, double y1, double x2, double y2)
{
    Polyline(sense, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

double Distance(const Point2D& a, const Point2D& b) { return distance(a.x, a.y, b.x, b.y); }

Point2D PointToward(const Point2D& from, const Point2D& to, double d)
{
    // The two points must differ, because their distance is the divisor. From (0, 0) toward (3,
    // 4), d = 10 gives (6, 8), beyond the target; a negative d goes the other way.
    const double length = Distance(from, to);
    return {from.x + d * (to.x - from.x) / length, from.y + d * (to.y - from.y) / length};
}

Point2D Rotated(double angle, const Point2D& centre, const Point2D& p)
{
    Point2D r;
    rotatepnt2d(angle, centre.x, centre.y, p.x, p.y, &r);
    return r;
}

std::size_t PolygonSize(const XYPolygon& polygon)
{
    std::size_t count = 0;
    for (const XYNode* node = polygon.head; node; node = node->next)
        ++count;
    return count;
}

PointSeq PolygonPoints(const XYPolygon& polygon)
{
    // Sized by a first walk over the list, so the second can write through a bare pointer.
    PointSeq points(PolygonSize(polygon));
    Point2D* point = points.data();
    for (const XYNode* node = polygon.head; node; node = node->next)
        *point++ = {node->x, node->y};
    return points;
}

bool EllipsePolygon(double x1, double y1, double x2, double y2, int count, XYPolygon& out)
{
    // Emptied before the call, so the earlier points are gone even when the new curve fails.
    tg_dispose_xy_polygon(&out);
    std::int32_t returned = 0;
    tg_ellipsepnts(x1, y1, x2, y2, &count, &returned, &out);
    return tg_get_geostatus() == GeoOk;
}

bool BSplinePoints(const PointSeq& controls, int count, PointSeq& out)
{
    // The loop below runs only while the status is GeoOk, so one left over from an earlier call
    // would stop it before the first node.
    setgeostatus(GeoOk);
    XYPolygon polygon;
    for (std::size_t i = 0; i < controls.size() && tg_get_geostatus() == GeoOk; ++i)
        tg_build_xy_polygon(&polygon, XYNode{static_cast<std::int32_t>(i), controls[i].x,
                                             controls[i].y, nullptr, nullptr});
    if (tg_get_geostatus() != GeoOk)
        return false;
    XYPolygon curve;
    tg_bspline_2d(static_cast<int>(controls.size()), &polygon, &count, &curve);
    if (tg_get_geostatus() != GeoOk)
        return false;
    // Reached only on success; after a failure the caller's points are unchanged.
    out = PolygonPoints(curve);
    return true;
}

bool BezierPoints(const PointSeq& controls, int count, PointSeq& out)
{
    // The library writes into a bare array, so the room must exist first. count must not be
    // negative, and out is overwritten even when the result is false.
    out.assign(static_cast<std::size_t>(count), Point2D{});
    beziercurve2d(controls.data(), static_cast<int>(controls.size()), count, out.data());
    return tg_get_geostatus() == GeoOk;
}

bool FootOfPerpendicular(const Point2D& p, const Point2D& a, const Point2D& b, Point2D& foot)
{
    IntersectBlock lines;
    lineequation(0, a.x, a.y, b.x, b.y, &lines.L1, nullptr);
    if (tg_get_geostatus() != GeoOk)
        return false;
    // The perpendicular through p runs along the normal (a, b) of the line.
    lineequation(0, p.x, p.y, p.x + lines.L1.a, p.y + lines.L1.b, &lines.L2, nullptr);
    if (tg_get_geostatus() != GeoOk)
        return false;
    std::int32_t found = 0;
    intersect(0, &lines, &foot, &found);
    return found != 0;
}

Point2D OffsetFromLine(const Point2D& p, const Point2D& a, const Point2D& b, double d)
{
    const double length = Distance(a, b);
    // A unit normal, flipped where needed to point toward negative x, or toward positive y for a
    // horizontal line. The side therefore does not depend on the order of a and b: (0, 0) to (0,
    // 2) and its reverse both give (-1, 0).
    double nx = -(b.y - a.y) / length, ny = (b.x - a.x) / length;
    if (nx > 0 || (nx == 0 && ny < 0)) {
        nx = -nx;
        ny = -ny;
    }
    return {p.x + d * nx, p.y + d * ny};
}

bool Slope(const Point2D& a, const Point2D& b, double& m)
{
    // A vertical line has no slope, and m keeps its old value.
    if (a.x == b.x)
        return false;
    m = (b.y - a.y) / (b.x - a.x);
    return true;
}

PointSeq QuarterEllipse(const Point2D& from, const Point2D& to, const Point2D& centre, int count)
{
    PointSeq points;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first point on from and the last on to, so count must be
        // at least 2. A count of 3 gives 0, 45 and 90 degrees.
        const double t = GeoHalfPi * i / (count - 1);
        const double c = std::cos(t), s = std::sin(t);
        points.push_back({centre.x + (from.x - centre.x) * c + (to.x - centre.x) * s,
                          centre.y + (from.y - centre.y) * c + (to.y - centre.y) * s});
    }
    return points;
}

int CurveCount(int drawn, int captured) { return Draft.CaptureMode ? captured : drawn; }

int Stop(const char* message, bool beep)
{
    if (beep)
        MessageBeep();
    SetStatusText(message);
    // The fixed 0 lets a routine report and give up in one return statement.
    return 0;
}

}  // namespace kit
