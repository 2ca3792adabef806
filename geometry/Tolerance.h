// The tolerant comparisons of the geometry library: sign tests against the
// absolute tolerance, comparisons of two values relative to the second.
#pragma once

#include "geometry/Geometry.h"

#include <cmath>

inline bool GeoIsZero(double a) { return std::fabs(a) <= Geometry.Epsilon; }
inline bool GeoIsNonzero(double a) { return std::fabs(a) > Geometry.Epsilon; }
inline bool GeoNotNegative(double a) { return a >= -Geometry.Epsilon; }
inline bool GeoIsNegative(double a) { return a < -Geometry.Epsilon; }
inline bool GeoIsPositive(double a) { return a > Geometry.Epsilon; }
inline bool GeoNotPositive(double a) { return a <= Geometry.Epsilon; }

inline bool GeoEquals(double a, double b)
{
    return std::fabs(a - b) <= Geometry.RelativeEpsilon * std::fabs(b);
}
inline bool GeoAtMost(double a, double b) { return a <= b + Geometry.RelativeEpsilon * std::fabs(b); }
inline bool GeoAtLeast(double a, double b) { return a >= b - Geometry.RelativeEpsilon * std::fabs(b); }
inline bool GeoExceeds(double a, double b) { return a > b + Geometry.RelativeEpsilon * std::fabs(b); }
inline bool GeoBelow(double a, double b) { return a < b - Geometry.RelativeEpsilon * std::fabs(b); }

// A coordinate within the tolerance of zero becomes exactly zero.
inline double GeoSnap(double a) { return GeoIsZero(a) ? 0.0 : a; }

// Takes whole turns off an angle while more(angle, turn) holds, by repeated
// subtraction as the drafting numbers expect. Beyond a thousand turns (and for
// infinities) that would run for ages, so such angles are cut down with fmod
// first; an infinite angle becomes NaN.
inline double GeoWindDown(double angle, double turn, bool (*more)(double, double))
{
    if (angle > 1000 * turn)
        angle = std::fmod(angle, turn);
    while (more(angle, turn))
        angle -= turn;
    return angle;
}
