// Where the neck edges of the drawn collars lie, for the tests that measure
// them against the necklines they are sewn to.
#pragma once

#include "support/DrawnStrokes.h"

#include <vector>

using Strokes = std::vector<DrawnStroke>;

inline const DrawnStroke* From(const Strokes& s, Point2D p) { return LongestStrokeFrom(s, p); }

// The men's fitted collar (101): the collar's neck seam from the center back
// to its front end at N/2 + 1, cut on the fold, whole.
inline double MensCollarEdge(const Strokes& s, double, double)
{
    const DrawnStroke* seam = From(s, {1, 0.25});
    return seam ? 2 * PolylineLength(seam->points) : -1;
}

// The same collar along its solid line 3/8 inside: the neck curve from the
// center back to where it stops short of the front end (the stroke's last
// segment runs on down the front edge), whole.
inline double MensCollarInnerEdge(const Strokes& s, double, double)
{
    const DrawnStroke* line = From(s, {1, 0.625});
    return line && line->points.size() > 3 ? 2 * PolylineLength(line->points, 0, line->points.size() - 2)
                                           : -1;
}

// Its band's lower seam, sewn to the neckline, from the center back to the
// center-front mark at N/2 + 1, whole.
inline double MensBandEdge(const Strokes& s, double B, double N)
{
    const DrawnStroke* edge = From(s, {1, 4.25});
    const DrawnStroke* end = From(s, {B - 1, 6.25});
    if (!edge || !end)
        return -1;
    return 2 * (PolylineLength(edge->points, 1, 2) + LengthToX(end->points, N / 2 + 1));
}
