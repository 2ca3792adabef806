/*
 * Plane geometry on doubles: angles, lines, triangles, circles and points along a direction.
 * Routines that can fail begin by setting the shared Geometry.Status to GeoOk and leave their
 * outcome there, so a caller must read it before the next such call overwrites it. The tolerant
 * tests take their limits from the same Geometry object. A direction travels either as an angle or
 * as a tangent parameter that runs from 0 to 4 over one turn: arcangle makes it, angleparmtan
 * turns it into an angle, and pntangledist steps along it.
 */
#include "geometry/Geometry.h"
#include "geometry/Tolerance.h"

#include <cmath>

GeometryState Geometry;

// Resets the tolerances along with the status, so a changed Epsilon is lost here.
void initgeometry() { Geometry = GeometryState{}; }

GeoStatus setgeostatus(GeoStatus code)
{
    Geometry.Status = code;
    return code;
}

GeoStatus tg_get_geostatus() { return Geometry.Status; }

double radian(double deg) { return deg * GeoDegree; }

double degrees(double rad) { return rad * GeoRadian; }

double distance(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

double inverse(double x) { return GeoIsZero(x) ? 0.0 : 1.0 / x; }

// Direction of the vector (dx, dy) in degrees, from 0 up to 360, with dx first. The atan of the
// absolute slope gives the angle to the x axis, and the signs then choose the quarter: (-1, 1)
// gives 45, then 180 - 45 = 135. Components within the tolerance of zero count as lying on an
// axis, and a zero vector gives 0.
double arctan(double dx, double dy)
{
    if (GeoIsNonzero(dx) && GeoIsNonzero(dy)) {
        const double a = degrees(std::atan(std::fabs(dy / dx)));
        if (dx > 0)
            return dy > 0 ? a : 360 - a;
        return dy > 0 ? 180 - a : 180 + a;
    }
    if (GeoIsNonzero(dx) && GeoIsZero(dy))
        return dx > 0 ? 0 : 180;
    if (GeoIsZero(dx) && GeoIsNonzero(dy))
        return dy > 0 ? 90 : 270;
    return 0;
}

namespace {

// Brings an arctan result into the range of arcsin and arccos, judged with
// the coarse tolerance: a hair below 360 is 0, the fourth quarter is negative.
double WrapInverseTrig(double a)
{
    // The tolerant tests read the global Epsilon, so it must be put back before returning or later
    // comparisons would run with the coarse value.
    const double saved = Geometry.Epsilon;
    Geometry.Epsilon = GeoTrigEpsilon;
    double result = a;
    if (GeoIsZero(360 - a))
        result = 0;
    else if (GeoExceeds(a, 270))
        result = a - 360;
    Geometry.Epsilon = saved;
    return result;
}

}  // namespace

// Arguments beyond +-1 (which sssoblique lets through within its tolerance)
// give the end of the range rather than the NaN of the square root.
double arcsin(double s)
{
    if (GeoIsZero(s))
        return 0;
    if (GeoIsPositive(s)) {
        if (GeoIsZero(1 - s) || s > 1)
            return 90;
    } else if (GeoIsZero(s + 1) || s < -1) {
        return -90;
    }
    // The ends were handled above, so the root is not zero here. For s = -0.5 the vector is (1,
    // -0.577), arctan gives 330, and the wrap makes it -30.
    return WrapInverseTrig(arctan(1, s / std::sqrt(1 - s * s)));
}

double arccos(double c)
{
    if (GeoIsZero(c))
        return 90;
    if (GeoIsPositive(c)) {
        if (GeoIsZero(1 - c) || c > 1)
            return 0;
    } else if (GeoIsZero(c + 1) || c < -1) {
        return 180;
    }
    // With dy fixed at 1 the vector points upwards, which keeps the angle between 0 and 180: c =
    // -0.5 gives (-0.577, 1) and so 120.
    return WrapInverseTrig(arctan(c / std::sqrt(1 - c * c), 1));
}

// Mode 0 writes only abc and mode 1 only param, so the other pointer may be null, as
// IntersectLines passes it. Coinciding points or an unknown mode leave both untouched.
void lineequation(int mode, double x1, double y1, double x2, double y2,
                  LineABC* abc, LineParam* param)
{
    setgeostatus(GeoOk);
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    if (GeoIsZero(dx) && GeoIsZero(dy)) {
        setgeostatus(GeoSamePoints);
        return;
    }
    // Scaling by the inverse length makes (a, b) a unit normal, which lets intersect compare the
    // coefficients of two lines directly.
    const double k = 1 / std::sqrt(dx * dx + dy * dy);
    if (mode == 0) {
        abc->a = -dy * k;
        abc->b = dx * k;
        abc->c = (x2 * y1 - x1 * y2) * k;
    } else if (mode == 1) {
        param->x0 = x1;
        param->y0 = y1;
        // The unit direction runs from the second point towards the first.
        param->dx = dx * k;
        param->dy = dy * k;
    } else {
        setgeostatus(GeoBadMode);
    }
}

void intersect(int mode, const IntersectBlock* block, Point2D* crossing, std::int32_t* found)
{
    setgeostatus(GeoOk);
    *found = 0;
    if (mode != 0) {
        setgeostatus(GeoBadMode);
        return;
    }
    const LineABC& l1 = block->L1;
    const LineABC& l2 = block->L2;
    if (GeoIsZero(l1.a - l2.a) && GeoIsZero(l1.b - l2.b) && GeoIsZero(l1.c - l2.c)) {
        setgeostatus(GeoCollinear);
        return;
    }
    // For unit normals this is the sine of the angle between the lines, so the tolerance below
    // limits the angle and not the coordinates.
    const double det = l1.a * l2.b - l2.a * l1.b;
    if (GeoIsZero(det)) {
        setgeostatus(GeoParallel);
        return;
    }
    // Cramer's rule on the two equations: y = 1 as (0, -1, 1) and x = 2 as (1, 0, -2) give det 1
    // and the crossing (2, 1). The crossing is written only on this path.
    crossing->x = (l1.b * l2.c - l2.b * l1.c) / det;
    crossing->y = (l2.a * l1.c - l1.a * l2.c) / det;
    *found = 1;
}

std::int32_t IntersectLines(double x1, double y1, double x2, double y2,
                            double x3, double y3, double x4, double y4, Point2D* crossing)
{
    IntersectBlock block;
    lineequation(0, x1, y1, x2, y2, &block.L1, nullptr);
    // Checked before the second call, which would set the status back to GeoOk. On failure the
    // status tells the reason and crossing stays untouched.
    if (tg_get_geostatus() != GeoOk)
        return 0;
    lineequation(0, x3, y3, x4, y4, &block.L2, nullptr);
    if (tg_get_geostatus() != GeoOk)
        return 0;
    std::int32_t found = 0;
    intersect(0, &block, crossing, &found);
    return found;
}

void midpoint(double x1, double y1, double x2, double y2, Point2D* mid)
{
    const double hx = GeoSnap(std::fabs(x2 - x1) / 2);
    const double hy = GeoSnap(std::fabs(y2 - y1) / 2);
    mid->x = x1 <= x2 ? x1 + hx : x1 - hx;
    mid->y = y1 <= y2 ? y1 + hy : y1 - hy;
}

// The incentre: each corner weighted by the length of the opposite side. When sides vanish it
// falls back to the common point or to the middle of the remaining segment, so the sum is not used
// as a divisor there.
void intbisecttriangle(double ax, double ay, double bx, double by, double cx, double cy,
                       Point2D* centre)
{
    const double a = distance(bx, by, cx, cy);
    const double b = distance(cx, cy, ax, ay);
    const double c = distance(ax, ay, bx, by);
    if (GeoIsNonzero(a) && GeoIsNonzero(b) && GeoIsNonzero(c)) {
        const double sum = a + b + c;
        centre->x = (a * ax + b * bx + c * cx) / sum;
        centre->y = (a * ay + b * by + c * cy) / sum;
    } else if (GeoIsZero(a) && GeoIsZero(b)) {
        centre->x = ax;
        centre->y = ay;
    } else if (GeoIsZero(a) || GeoIsZero(b)) {
        midpoint(ax, ay, bx, by, centre);
    } else {
        midpoint(ax, ay, cx, cy, centre);
    }
}

int quadrant(int mode, double x, double y)
{
    setgeostatus(GeoOk);
    if (mode != 0) {
        setgeostatus(GeoBadMode);
        return 0;
    }
    // Values within the tolerance count as not negative, so the axes belong to fixed quarters:
    // (-5, 0) is 2 and (0, -5) is 4.
    if (GeoNotNegative(x) && GeoNotNegative(y))
        return 1;
    if (GeoIsNegative(x) && GeoNotNegative(y))
        return 2;
    if (GeoIsNegative(x) && GeoIsNegative(y))
        return 3;
    return 4;
}

// Angles in radians from three sides: C by the cosine rule, B by the sine rule, A as the rest of
// the half turn. Sides 3, 4, 5 give cosC = 0, hence C = 90 degrees, B = 53.13 and A = 36.87. The
// angles are not written when the status is GeoNoTriangle.
void sssoblique(const double* a, const double* b, const double* c,
                double* angleA, double* angleB, double* angleC)
{
    setgeostatus(GeoOk);
    const double sa = *a, sb = *b, sc = *c;
    if (GeoNotPositive(sa) || GeoNotPositive(sb) || GeoNotPositive(sc)) {
        setgeostatus(GeoNoTriangle);
        return;
    }
    const double cosC = (sa * sa + sb * sb - sc * sc) / (2 * sa * sb);
    // A flat triangle passes: 1, 2, 3 gives exactly -1. Sides 1, 2, 4 give -2.75 and are refused.
    if (GeoBelow(cosC, -1) || GeoExceeds(cosC, 1)) {
        setgeostatus(GeoNoTriangle);
        return;
    }
    const double C = radian(arccos(cosC));
    double B = radian(arcsin(std::sin(C) * sb / sc));
    // The sine rule cannot tell an obtuse B from its supplement.
    if (GeoExceeds(sb * sb, sa * sa + sc * sc))
        B = GeoPi - B;
    *angleA = GeoPi - (B + C);
    *angleB = B;
    *angleC = C;
}

// The point at distance d from (x0, y0). The direction is an angle in degrees (mode 0), in radians
// (mode 1) or a tangent parameter (mode 2), where the sign of d is ignored. On an error point
// keeps its old value.
void pntangledist(int mode, double x0, double y0, double d, double angle, Point2D* point)
{
    setgeostatus(GeoOk);
    double x = 0, y = 0;
    if (mode == 0 || mode == 1) {
        double a = mode == 0 ? radian(angle) : angle;
        a = GeoWindDown(a, GeoTwoPi, GeoAtLeast);
        if (a > GeoThreeHalfPi) {
            const double phi = a - GeoThreeHalfPi;
            x = x0 + d * std::sin(phi);
            y = y0 - d * std::cos(phi);
        } else if (a > GeoPi) {
            const double phi = a - GeoPi;
            x = x0 - d * std::cos(phi);
            y = y0 - d * std::sin(phi);
        } else if (a > GeoHalfPi) {
            const double phi = a - GeoHalfPi;
            x = x0 - d * std::sin(phi);
            y = y0 + d * std::cos(phi);
        } else {
            // Negative angles also end up here, as they are not wound up; plain cosine and sine
            // hold for them too.
            x = x0 + d * std::cos(a);
            y = y0 + d * std::sin(a);
        }
    } else if (mode == 2) {
        const double t = angle;
        if (GeoAtLeast(t, 4)) {
            setgeostatus(GeoTangentRange);
            return;
        }
        double whole = 0;
        // f is the tangent of half the angle within the quarter, so (1 - f * f) / (1 + f * f) is
        // its cosine and 2 * f / (1 + f * f) its sine. For t = 0.5 and d = 1 this gives 0.6 and
        // 0.8.
        const double f = std::modf(t, &whole);
        const double k = std::fabs(d) / (1 + f * f);
        const double s = (1 - f * f) * k;
        const double q = 2 * f * k;
        // The quarter is taken from the same integer part as f, so that a
        // parameter just below 1, 2 or 3 stays in its own quarter and 3 itself
        // points straight down.
        if (t < 1) {
            x = x0 + s;
            y = y0 + q;
        } else if (t < 2) {
            x = x0 - q;
            y = y0 + s;
        } else if (t < 3) {
            x = x0 - s;
            y = y0 - q;
        } else {
            x = x0 + q;
            y = y0 - s;
        }
    } else {
        setgeostatus(GeoBadMode);
        return;
    }
    point->x = GeoSnap(x);
    point->y = GeoSnap(y);
}

namespace {

// tan(phi / 2) for a direction of slope m = tan(phi).
double HalfAngleTangent(double m)
{
    // Zero slope is taken out first because the quotient would be 0 / 0. A slope of 4/3 gives (5/3
    // - 1) / (4/3) = 0.5.
    return GeoIsZero(m) ? 0.0 : (std::sqrt(m * m + 1) - 1) / m;
}

}  // namespace

// Direction from point 1 to point 2 as a tangent parameter (mode 0), in degrees (mode 1) or in
// radians (mode 2). The parameter is the number of full quarters plus the half-angle tangent
// within the quarter: (3, 4) gives 0.5 and (-1, 1) gives 1.414. Coinciding points return 0, which
// is also a real direction, so only the status tells them apart.
double arcangle(int mode, double x1, double y1, double x2, double y2)
{
    setgeostatus(GeoOk);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (GeoIsZero(dx) && GeoIsZero(dy)) {
        setgeostatus(GeoSamePoints);
        return 0;
    }
    double t = 0;
    switch (quadrant(0, dx, dy)) {
    case 1:
        t = GeoIsPositive(dx) ? HalfAngleTangent(dy / dx) : 1;
        break;
    case 2:
        // From here the slope is measured from the axis the quarter starts at, hence -dx / dy in
        // the even quarters.
        t = GeoIsPositive(dy) ? 1 + HalfAngleTangent(-dx / dy) : 2;
        break;
    case 3:
        t = GeoIsNegative(dx) ? 2 + HalfAngleTangent(dy / dx) : 3;
        break;
    default:
        t = GeoIsNegative(dy) ? 3 + HalfAngleTangent(-dx / dy) : 0;
        break;
    }
    switch (mode) {
    case 0:
        return t;
    case 1:
        return angleparmtan(0, t);
    case 2:
        return angleparmtan(1, t);
    default:
        setgeostatus(GeoBadMode);
        return 0;
    }
}

double angleparmtan(int mode, double t)
{
    setgeostatus(GeoOk);
    if (GeoNotPositive(t)) {
        if (GeoIsNegative(t))
            setgeostatus(GeoNegativeTangent);
        return 0;
    }
    // Four units make one turn: 5.5 becomes 1.5, whose fraction 0.5 gives 53.13 degrees and, with
    // its quarter, 143.13.
    t = GeoWindDown(t, 4, GeoAtLeast);
    double whole = 0;
    const double phi = 2 * std::atan(std::modf(t, &whole));
    // The quarters are told apart exactly, like the integer part the
    // fractional part above was taken from.
    const bool q0 = t >= 0 && t < 1, q1 = t >= 1 && t < 2;
    const bool q2 = t >= 2 && t < 3, q3 = t >= 3 && t < 4;
    if (mode == 0) {
        const double deg = degrees(phi);
        if (q0)
            return deg;
        if (q1)
            return deg + 90;
        if (q2)
            return deg + 180;
        if (q3)
            return deg + 270;
        setgeostatus(GeoTangentRange);
        return 0;
    }
    if (mode == 1) {
        if (q0)
            return phi;
        if (q1)
            return phi + GeoHalfPi;
        if (q2)
            return phi + GeoPi;
        if (!q3)
            setgeostatus(GeoTangentRange);
        return phi + GeoThreeHalfPi;
    }
    setgeostatus(GeoBadMode);
    return 0;
}

void circleequation(const std::uint8_t* mode, double x1, double y1, double x2, double y2,
                    double x3, double y3, CircleRec* circle)
{
    setgeostatus(GeoOk);
    const double d1x = x2 - x1, d1y = y2 - y1;
    const double d2x = x3 - x1, d2y = y3 - y1;
    // Twice the signed area of the triangle, so zero means the points lie on one line and no
    // circle exists.
    const double D = d2y * d1x - d2x * d1y;
    if (GeoIsZero(D)) {
        setgeostatus(GeoCollinear);
        return;
    }
    if (*mode != 1) {
        setgeostatus(GeoBadMode);
        return;
    }
    const double s1 = d1x * d1x + d1y * d1y;
    const double s2 = d2x * d2x + d2y * d2y;
    const double w = inverse(2 * D);
    // The centre relative to point 1. For (0, 0), (2, 0), (0, 2): D = 4, w = 1/8 and the offset is
    // (1, 1), whose length is the radius.
    const double ox = (s1 * d2y - s2 * d1y) * w;
    const double oy = (s2 * d1x - s1 * d2x) * w;
    circle->r = std::sqrt(ox * ox + oy * oy);
    circle->cx = x1 + ox;
    circle->cy = y1 + oy;
    circlecoeff(circle);
}

// Needs cx, cy and r filled in first, and derives d, e, f of x² + y² + dx + ey + f = 0. Centre (1,
// 1) with r² = 2 gives -2, -2 and 0.
void circlecoeff(CircleRec* circle)
{
    circle->d = -2 * circle->cx;
    circle->e = -2 * circle->cy;
    circle->f = circle->cx * circle->cx + circle->cy * circle->cy - circle->r * circle->r;
}
