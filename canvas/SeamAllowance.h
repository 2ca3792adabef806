// Seam-allowance lines: grey dotted lines drawn parallel to a sewn edge.
//
// Each edge is a point sequence; the line joins the offset points of its
// consecutive segments, each the point at distance |d| from the segment's
// midpoint on its normal, toward smaller x for positive d (toward larger y
// for a horizontal segment). The routines overwrite the points they process
// with these offset points, so a caller that still needs the edge keeps a
// copy. With Draft.SeamAllowance 0 the user has switched seam allowances
// off: nothing is drawn and nothing changed, whatever d is given.
//
// Mode 1 draws with the y-down canvas operations, modes 2 and 3 with the
// y-up ones; mode 3 also puts some segments on the other side (each routine
// says which), the first segment included, so that a cap rising to the left
// and falling again is offset outward all along. Any other mode draws
// nothing and returns 0.
//
// The lines are drawn with a grey dotted pen of width 1; the pen selected
// before is selected again when the routine returns.
#pragma once

#include "geometry/Geometry.h"

#include <cstdint>

// Offsets the segments P[0]-P[1] ... P[n-2]-P[n-1], drawn with y shifted by
// yShift. Each offset point replaces the segment's first point; P[n-1] keeps
// its value. A vertical segment after the first draws nothing and takes the
// last offset point's y. Mode 3 flips the segments whose normal slope
// -1/k is at least cot 1 (about 0.642): those sloping down to the right, or
// up to the left, at less than about 57 degrees. Returns 0 without drawing
// when seam allowances are off or the first segment is vertical, else 1.
int OffsetCurve(double d, std::int32_t mode, std::int32_t n, Point2D* points, double yShift);

// As OffsetCurve, but P[0] keeps its value, vertical segments after the first
// are passed over untouched, and mode 3 flips segments running toward
// smaller x and larger y.
int OffsetCurveQuadrant(double d, std::int32_t mode, std::int32_t n, Point2D* points,
                        double yShift);

// Offsets the polygon's segments that start at node positions from ... to
// (counted from 0 at `first`), drawn with x shifted by xShift; each offset
// point replaces its segment's first node. Mode 3 flips segments running
// toward smaller x and larger y. Returns 0 without drawing when seam
// allowances are off, to < from, the polygon is empty or the first segment of
// the range is vertical or missing, else 1.
int OffsetPolygonRange(double d, std::int32_t mode, XYNode* first, double xShift, std::int32_t from,
                       std::int32_t to);

struct PolygonSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The segment from the node at position floor(3n/4) to its successor: about
// three quarters along a curve of n points. With n < 1 the segment is left
// unwritten and the result is 1; the result is 0 when the list has no
// segment at that position.
int PolygonSegmentAt(const XYNode* first, std::int32_t n, PolygonSegment* segment);
