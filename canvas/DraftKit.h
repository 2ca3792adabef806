// The drafting toolkit every family of pieces builds on: drawing points in
// either y sense, measuring and placing points, and curves as point lists.
#pragma once

#include "geometry/Geometry.h"

#include <cstddef>
#include <vector>

namespace kit {

using PointSeq = std::vector<Point2D>;

// Moves, lines and polylines of points with the y-up canvas operations
// (fronts) or the plain y-down ones (backs).
enum class YSense { Up, Down };
void MoveTo(YSense sense, const Point2D& p);
void LineTo(YSense sense, const Point2D& p);
void Line(YSense sense, const Point2D& a, const Point2D& b);
// Lines from the pen through points[from ... to].
void LineThrough(YSense sense, const PointSeq& points, std::size_t from, std::size_t to);
// A move to the first point and lines through the others.
void Polyline(YSense sense, const PointSeq& points);
// The closed rectangle of corners (x1, y1) and (x2, y2).
void Rectangle(YSense sense, double x1, double y1, double x2, double y2);

double Distance(const Point2D& a, const Point2D& b);
// The point at distance d from `from` on the way to `to`.
Point2D PointToward(const Point2D& from, const Point2D& to, double d);
// p turned counter-clockwise by `angle` degrees about `centre`.
Point2D Rotated(double angle, const Point2D& centre, const Point2D& p);

// The number of nodes of an XY polygon, and its points in list order.
std::size_t PolygonSize(const XYPolygon& polygon);
PointSeq PolygonPoints(const XYPolygon& polygon);
// The closed ellipse of tg_ellipsepnts in the box (x1, y1)-(x2, y2), asked for
// `count` points; false (geometry status set) when the box is empty.
bool EllipsePolygon(double x1, double y1, double x2, double y2, int count, XYPolygon& out);
// The uniform cubic B-spline of tg_bspline_2d through the control points,
// asked for `count` points; false (geometry status set) when it failed.
bool BSplinePoints(const PointSeq& controls, int count, PointSeq& out);
// `count` points of the Bezier curve of the control points; false (geometry
// status set) when it failed.
bool BezierPoints(const PointSeq& controls, int count, PointSeq& out);

// The foot of the perpendicular from p onto the line a-b; false (geometry
// status set) when a and b coincide.
bool FootOfPerpendicular(const Point2D& p, const Point2D& a, const Point2D& b, Point2D& foot);
// p moved d along the normal of the line a-b toward smaller x (toward larger
// y when the line is horizontal): with a positive d, outside a piece whose
// side lies at negative x. a and b must differ.
Point2D OffsetFromLine(const Point2D& p, const Point2D& a, const Point2D& b, double d);
// The slope of the line a-b; false for a vertical line.
bool Slope(const Point2D& a, const Point2D& b, double& m);
// `count` points of the quarter ellipse about `centre` from `from` to `to`,
// where from - centre and to - centre run along its two axes: a rounded
// corner that leaves `from` along one axis and reaches `to` along the other.
PointSeq QuarterEllipse(const Point2D& from, const Point2D& to, const Point2D& centre, int count);

// Curve counts: the drawn count, or the small one while capturing.
int CurveCount(int drawn, int captured);

// Stops a piece: the default beep when asked, the message in the status
// line, and 0 for the routine to return.
int Stop(const char* message, bool beep);

}  // namespace kit
