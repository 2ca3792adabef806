/*
 * Pins down the basic geometry functions: tolerant comparisons, angle conversions, lines,
 * triangles, circles and rotation. The tests are mostly tables of inputs with expected results,
 * many of them placed just inside or outside a tolerance or on an axis, where special handling
 * decides the answer. The tolerances and the status live in global state, so a test reads the
 * status directly after the call it belongs to. Where a call must fail, the outputs are filled
 * with a marker first and must keep it.
 */
#include "geometry/Geometry.h"
#include "geometry/Tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Outputs are filled with this before a call that must leave them unwritten.
constexpr double Untouched = 12345.0;

// Gives GeometryBeep a non-null value to be reset; nothing here calls it.
void AnyBeep() {}

TEST(GeometryState, InitgeometryRestoresStartUpValues)
{
    Geometry.Epsilon = 0.5;
    Geometry.RelativeEpsilon = 0.25;
    Geometry.GeometryBeep = AnyBeep;
    // setgeostatus hands back the value it stores.
    EXPECT_EQ(setgeostatus(34), 34);
    EXPECT_EQ(tg_get_geostatus(), 34);

    // Geometry is global, so this call also puts the tolerances and the callback back for tests
    // that run later in the same process.
    initgeometry();
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    EXPECT_EQ(Geometry.Epsilon, 1e-7);
    EXPECT_EQ(Geometry.RelativeEpsilon, 2e-7);
    EXPECT_EQ(Geometry.GeometryBeep, nullptr);
}

// A value exactly at the tolerance of 1e-7 still counts as zero. The comparisons of two values
// scale 2e-7 by the second one: around 1000 the margin is 0.0002, and around 0 there is none, so
// 1e-9 does not equal 0.
TEST(GeometryTolerance, ComparisonsAtTheirBoundaries)
{
    struct Case {
        const char* name;
        // One pointer type serves the whole table; the tests of a single value are wrapped in
        // lambdas that take a second argument and drop it.
        bool (*test)(double, double);
        double a, b;
        bool expected;
    };
    // Sign tests ignore b; the others are relative to |b|.
    const Case cases[] = {
        {"zero", [](double a, double) { return GeoIsZero(a); }, 1e-7, 0, true},
        {"zero", [](double a, double) { return GeoIsZero(a); }, -1.01e-7, 0, false},
        {"nonzero", [](double a, double) { return GeoIsNonzero(a); }, 1.01e-7, 0, true},
        {"nonzero", [](double a, double) { return GeoIsNonzero(a); }, -1e-7, 0, false},
        {"not negative", [](double a, double) { return GeoNotNegative(a); }, -1e-7, 0, true},
        {"negative", [](double a, double) { return GeoIsNegative(a); }, -1e-7, 0, false},
        {"negative", [](double a, double) { return GeoIsNegative(a); }, -1.01e-7, 0, true},
        {"positive", [](double a, double) { return GeoIsPositive(a); }, 1e-7, 0, false},
        {"not positive", [](double a, double) { return GeoNotPositive(a); }, 1e-7, 0, true},
        {"equals", GeoEquals, 1000.0002, 1000, true},
        {"equals", GeoEquals, 1000.0003, 1000, false},
        {"equals", GeoEquals, 1e-9, 0, false},
        {"at most", GeoAtMost, 1 + 1.9e-7, 1, true},
        {"at most", GeoAtMost, 1 + 2.1e-7, 1, false},
        {"at least", GeoAtLeast, 1 - 1.9e-7, 1, true},
        {"at least", GeoAtLeast, 1 - 2.1e-7, 1, false},
        {"exceeds", GeoExceeds, 1 + 1.9e-7, 1, false},
        {"exceeds", GeoExceeds, 1 + 2.1e-7, 1, true},
        {"below", GeoBelow, 1 - 1.9e-7, 1, false},
        {"below", GeoBelow, -1 - 2.1e-7, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.a << " " << c.b);
        EXPECT_EQ(c.test(c.a, c.b), c.expected);
    }
    EXPECT_EQ(GeoSnap(-9e-8), 0.0);
    // The sign needs its own check, because -0.0 compares equal to 0.0.
    EXPECT_FALSE(std::signbit(GeoSnap(-9e-8)));
    EXPECT_EQ(GeoSnap(2e-7), 2e-7);
}

TEST(GeometryAngles, DistanceAndInverse)
{
    EXPECT_EQ(distance(-1, -1, 2, 3), 5.0);
    EXPECT_EQ(distance(2, 3, -1, -1), 5.0);
    EXPECT_EQ(inverse(4), 0.25);
    EXPECT_EQ(inverse(-2e-7), -5e6);
    // Within the tolerance of zero the result is 0 instead of a huge reciprocal; -2e-7 lies
    // outside and is inverted normally.
    EXPECT_EQ(inverse(1e-7), 0.0);
    EXPECT_EQ(inverse(-1e-8), 0.0);
}

// The arguments come as dx, dy, the reverse of std::atan2, and the result is in degrees from 0 up
// to 360, so (1, -1) gives 315 and not -45. The zero vector gives 0.
TEST(GeometryAngles, ArctanCoversEveryDirection)
{
    struct Case {
        double dx, dy, degrees;
    };
    const Case cases[] = {
        {0, 5, 90}, {-3, 0, 180}, {1, -1, 315}, {0, 0, 0}, {1, 1, 45},
        {-1, 1, 135}, {-1, -1, 225}, {0, -2, 270}, {4, 0, 0},
        // Components within the tolerance count as zero.
        {5e-8, 3, 90}, {-3, 5e-8, 180}, {-3, -5e-8, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_NEAR(arctan(c.dx, c.dy), c.degrees, 1e-9);
    }
    // On the axes the result must be exact, not merely close.
    EXPECT_EQ(arctan(0, 5), 90.0);
    EXPECT_EQ(arctan(-3, 0), 180.0);
}

TEST(GeometryAngles, ArcsinAndArccos)
{
    struct Case {
        double (*f)(double);
        // A value of 0 for within demands an exact result, which the snapped and clamped cases
        // must deliver.
        double argument, degrees, within;
    };
    // Close to 1 the snapping matters: the true arcsine of 1 - 5e-8 is about 0.018 degrees short
    // of 90. Close to zero, -1e-6 is about -5.7e-5 degrees and becomes 0, while -1e-5 is about
    // -5.7e-4 degrees and is kept.
    const Case cases[] = {
        {arcsin, 1, 90, 0},
        {arcsin, 1 - 5e-8, 90, 0},
        {arcsin, -1, -90, 0},
        {arcsin, 0, 0, 0},
        {arcsin, 5e-8, 0, 0},
        {arcsin, 0.5, 30, 1e-8},
        {arcsin, -0.5, -30, 1e-8},
        {arcsin, -0.9999, -89.1897, 1e-4},
        // Within 1e-4 degrees of 360 the coarse check makes it 0.
        {arcsin, -1e-6, 0, 0},
        {arcsin, -1e-5, -5.729577951e-4, 1e-12},
        // Beyond the domain: the end of the range.
        {arcsin, 1.5, 90, 0},
        {arcsin, -1.0000002, -90, 0},
        {arccos, -1, 180, 0},
        {arccos, 1, 0, 0},
        {arccos, 0, 90, 0},
        {arccos, 0.5, 60, 1e-8},
        {arccos, -0.5, 120, 1e-8},
        {arccos, -1.0000002, 180, 0},
        {arccos, 1.0000002, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.f == arcsin ? "arcsin " : "arccos ") << c.argument);
        EXPECT_NEAR(c.f(c.argument), c.degrees, c.within);
    }
}

TEST(GeometryAngles, ArcsinRestoresTheCallersTolerance)
{
    // This differs from the start-up value on purpose: a function that put back the default of
    // 1e-7 instead of the caller's setting would fail here.
    Geometry.Epsilon = 3e-6;
    EXPECT_NEAR(arcsin(-0.5), -30, 1e-8);
    EXPECT_EQ(Geometry.Epsilon, 3e-6);
    EXPECT_NEAR(arccos(0.25), 75.52248781, 1e-7);
    EXPECT_EQ(Geometry.Epsilon, 3e-6);
}

TEST(GeometryLines, Lineequation)
{
    LineABC abc;
    LineParam param;
    // Mode 0 fills the coefficient form and mode 1 the parametric form; the output that is not
    // asked for may be null.
    lineequation(0, 0, 0, 0, 2, &abc, nullptr);
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    EXPECT_EQ(abc.a, 1.0);
    EXPECT_EQ(abc.b, 0.0);
    EXPECT_EQ(abc.c, 0.0);

    lineequation(0, 1, 2, 4, 6, &abc, nullptr);
    // The coefficients are scaled so that (a, b) has length 1. The points differ by (3, 4), length
    // 5, which gives a = 4/5 and b = -3/5, and c = 0.4 follows from putting in (1, 2).
    EXPECT_DOUBLE_EQ(abc.a, 0.8);
    EXPECT_DOUBLE_EQ(abc.b, -0.6);
    EXPECT_DOUBLE_EQ(abc.c, 0.4);
    EXPECT_NEAR(abc.a * 4 + abc.b * 6 + abc.c, 0, 1e-15);

    // The direction points from the second point to the first.
    lineequation(1, 1, 2, 4, 6, nullptr, &param);
    EXPECT_EQ(param.x0, 1.0);
    EXPECT_EQ(param.y0, 2.0);
    EXPECT_DOUBLE_EQ(param.dx, -0.6);
    EXPECT_DOUBLE_EQ(param.dy, -0.8);
}

TEST(GeometryLines, LineequationFailuresLeaveOutputsUnwritten)
{
    struct Case {
        int mode;
        double x1, y1, x2, y2;
        GeoStatus status;
    };
    // The second case shows that points count as the same when both coordinates differ by no more
    // than the tolerance.
    const Case cases[] = {
        {0, 3, 4, 3, 4, GeoSamePoints},
        {1, 3, 4, 3 + 5e-8, 4 - 5e-8, GeoSamePoints},
        {2, 0, 0, 1, 1, GeoBadMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        LineABC abc{Untouched, Untouched, Untouched};
        LineParam param{Untouched, Untouched, Untouched, Untouched};
        // Both outputs are passed in each mode, so a write to the wrong one would show as well.
        lineequation(c.mode, c.x1, c.y1, c.x2, c.y2, &abc, &param);
        EXPECT_EQ(tg_get_geostatus(), c.status);
        EXPECT_EQ(abc.a, Untouched);
        EXPECT_EQ(abc.c, Untouched);
        EXPECT_EQ(param.x0, Untouched);
        EXPECT_EQ(param.dy, Untouched);
    }
}

TEST(GeometryLines, Intersect)
{
    struct Case {
        int mode;
        LineABC l1, l2;
        GeoStatus status;
        std::int32_t found;
        double x, y;
    };
    // A line is a, b, c in ax + by + c = 0, so the first pair is x = 1 and y = 2. Parallel lines
    // and identical lines are told apart by status.
    const Case cases[] = {
        {0, {1, 0, -1}, {0, 1, -2}, GeoOk, 1, 1, 2},
        {0, {0, 1, -1}, {0, 1, -2}, GeoParallel, 0, Untouched, Untouched},
        {0, {0.6, 0.8, -1}, {0.6, 0.8, -1}, GeoCollinear, 0, Untouched, Untouched},
        {1, {1, 0, -1}, {0, 1, -2}, GeoBadMode, 0, Untouched, Untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.status));
        const IntersectBlock block{c.l1, c.l2};
        Point2D p{Untouched, Untouched};
        // Unlike the point, this flag is written on failure too: the 7 must turn into 0.
        std::int32_t found = 7;
        intersect(c.mode, &block, &p, &found);
        EXPECT_EQ(tg_get_geostatus(), c.status);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
    }
}

TEST(GeometryLines, IntersectLines)
{
    Point2D p{Untouched, Untouched};
    EXPECT_EQ(IntersectLines(0, 0, 2, 2, 0, 2, 2, 0, &p), 1);
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    EXPECT_NEAR(p.x, 1, 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-15);

    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        GeoStatus status;
    };
    // A pair of equal points is caught whether it defines the first line or the second; the last
    // case has two distinct horizontal lines.
    const Case failures[] = {
        {1, 1, 1, 1, 0, 2, 2, 0, GeoSamePoints},
        {0, 0, 2, 2, 5, 5, 5, 5, GeoSamePoints},
        {0, 0, 2, 0, 0, 1, 3, 1, GeoParallel},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.status));
        Point2D q{Untouched, Untouched};
        EXPECT_EQ(IntersectLines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &q), 0);
        EXPECT_EQ(tg_get_geostatus(), c.status);
        EXPECT_EQ(q.x, Untouched);
    }
}

TEST(GeometryLines, MidpointSnapsTinyHalfDifferences)
{
    Point2D m;
    midpoint(0, 0, 2, 4, &m);
    EXPECT_EQ(m.x, 1.0);
    EXPECT_EQ(m.y, 2.0);
    midpoint(3, 1, 1, -1, &m);
    EXPECT_EQ(m.x, 2.0);
    EXPECT_EQ(m.y, 0.0);
    // A half-difference within the tolerance leaves p1's coordinate as it is.
    midpoint(0.1, 5, 0.1 + 1.5e-7, 7, &m);
    EXPECT_EQ(m.x, 0.1);
    // Each coordinate is treated on its own: y still moves to the middle although x stayed put.
    EXPECT_EQ(m.y, 6.0);
}

TEST(GeometryLines, Intbisecttriangle)
{
    struct Case {
        double ax, ay, bx, by, cx, cy, x, y;
    };
    // The result is the centre of the inscribed circle. For the 3-4-5 triangle its radius is (3 +
    // 4 - 5) / 2 = 1, hence (1, 1). When corners coincide there is no such circle, and a midpoint
    // or the point itself is returned.
    const Case cases[] = {
        {0, 0, 4, 0, 0, 3, 1, 1},
        {2, 5, 2, 5, 2, 5, 2, 5},  // all one point: the first
        {0, 0, 4, 2, 4, 2, 2, 1},  // B = C: midpoint of A and B
        {0, 0, 4, 2, 0, 0, 2, 1},  // C = A: midpoint of A and B
        {1, 1, 1, 1, 5, 3, 3, 2},  // A = B: midpoint of A and C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << "," << c.ay << " " << c.bx << "," << c.by << " "
                                        << c.cx << "," << c.cy);
        Point2D p;
        intbisecttriangle(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, &p);
        EXPECT_NEAR(p.x, c.x, 1e-15);
        EXPECT_NEAR(p.y, c.y, 1e-15);
    }
}

TEST(GeometryLines, Quadrant)
{
    struct Case {
        double x, y;
        int quadrant;
    };
    // A coordinate that is zero within the tolerance counts as positive, so the origin and (-5e-8,
    // 4) are in quadrant 1 and (0, -1) in 4.
    const Case cases[] = {
        {0, 0, 1}, {3, 2, 1}, {-5e-8, 4, 1}, {-1, 0, 2}, {-1, -1, 3}, {1, -1, 4}, {0, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(quadrant(0, c.x, c.y), c.quadrant);
    }
    quadrant(1, 1, 1);
    EXPECT_EQ(tg_get_geostatus(), GeoBadMode);
}

TEST(GeometryTriangles, Sssoblique)
{
    double A = 0, B = 0, C = 0;
    const double three = 3, four = 4, five = 5;
    // Each angle is in radians and opposite the side of the same letter, so the right angle is C,
    // facing the side of 5.
    sssoblique(&three, &four, &five, &A, &B, &C);
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    EXPECT_NEAR(C, std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(A, std::asin(0.6), 1e-9);
    EXPECT_NEAR(B, std::asin(0.8), 1e-9);

    // B opposite the longest side is obtuse; the sine rule alone would give
    // its supplement.
    const double longest = 5;
    sssoblique(&three, &longest, &three, &A, &B, &C);
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    // By the cosine rule cos B = (9 + 9 - 25) / 18 = -7/18, an angle of about 113 degrees.
    EXPECT_NEAR(B, std::acos(-7.0 / 18), 1e-9);
    EXPECT_NEAR(A, std::acos(25.0 / 30), 1e-9);
    EXPECT_NEAR(C, A, 1e-9);
    EXPECT_NEAR(A + B + C, GeoPi, 4e-15);
}

TEST(GeometryTriangles, SssobliqueRefusesNonTriangles)
{
    struct Case {
        double a, b, c;
    };
    // The side that is too long appears in all three positions. The last case would satisfy the
    // triangle inequality, but a side of 5e-8 counts as zero.
    const Case cases[] = {{1, 1, 3}, {3, 1, 1}, {1, 3, 1}, {0, 2, 2}, {2, -1, 2}, {2, 2, 5e-8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c);
        double A = Untouched, B = Untouched, C = Untouched;
        sssoblique(&c.a, &c.b, &c.c, &A, &B, &C);
        EXPECT_EQ(tg_get_geostatus(), GeoNoTriangle);
        EXPECT_EQ(A, Untouched);
        EXPECT_EQ(B, Untouched);
        EXPECT_EQ(C, Untouched);
    }
}

TEST(GeometryPoints, PntangledistByAngle)
{
    struct Case {
        int mode;
        double x0, y0, d, angle, x, y;
    };
    const double r = std::sqrt(2.0);
    // Mode 0 takes degrees and mode 1 radians. Whole turns are dropped, so 450 acts as 90 and 7 *
    // 360 + 30 as 30, and negative angles are accepted.
    const Case cases[] = {
        {0, 1, 1, 2, 90, 1, 3},
        {0, 0, 0, 2, 225, -r, -r},
        {0, 0, 0, 2, 315, r, -r},
        {0, 0, 0, 1, 450, 0, 1},
        {0, 0, 0, 1, 7 * 360 + 30, std::sqrt(3.0) / 2, 0.5},
        {0, 0, 0, 1, -90, 0, -1},
        {1, 3, 3, 1, 0.5, 3 + std::cos(0.5), 3 + std::sin(0.5)},
        {1, 0, 0, 1, GeoPi, -1, 0},
        {1, 0, 0, 1, 5.5, std::cos(5.5), std::sin(5.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " angle " << c.angle);
        Point2D p;
        pntangledist(c.mode, c.x0, c.y0, c.d, c.angle, &p);
        EXPECT_EQ(tg_get_geostatus(), GeoOk);
        EXPECT_NEAR(p.x, c.x, 1e-7);
        EXPECT_NEAR(p.y, c.y, 1e-7);
    }
    // Results within the tolerance of zero are exactly zero.
    Point2D p;
    pntangledist(0, -2, 0, 2, 0, &p);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    pntangledist(1, 1, 0, 1, GeoPi, &p);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_FALSE(std::signbit(p.y));
}

// The whole part of a tangent parameter counts quarter turns and the fraction is the tangent of
// half the remaining angle. For 0.5 the cosine is (1 - 0.25) / (1 + 0.25) = 0.6 and the sine 0.8,
// which at distance 5 gives (3, 4).
TEST(GeometryPoints, PntangledistByTangentParameter)
{
    struct Case {
        double t, x, y;
    };
    const Case cases[] = {
        {0, 5, 0},        {0.5, 3, 4},   {1, 0, 5},   {1.5, -4, 3},
        {2, -5, 0},       {2.5, -3, -4}, {3, 0, -5},  {3.5, 4, -3},
        // Just below a quarter turn the point is nearly on the next axis.
        {1 - 1e-7, 0, 5}, {2 - 1e-7, -5, 0}, {3 + 1e-7, 0, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t);
        Point2D p;
        // The distance is passed as -5, yet the points are those for 5: in this mode its sign does
        // not matter.
        pntangledist(2, 0, 0, -5, c.t, &p);
        EXPECT_EQ(tg_get_geostatus(), GeoOk);
        EXPECT_NEAR(p.x, c.x, 1e-5);
        EXPECT_NEAR(p.y, c.y, 1e-5);
    }
}

TEST(GeometryPoints, PntangledistFailures)
{
    struct Case {
        int mode;
        double angle;
        GeoStatus status;
    };
    // Parameters cover one turn, from 0 up to but not including 4, and a value 5e-7 below 4 is
    // already refused.
    const Case cases[] = {{2, 4, GeoTangentRange}, {2, 4 - 5e-7, GeoTangentRange}, {3, 1, GeoBadMode}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " angle " << c.angle);
        Point2D p{Untouched, Untouched};
        pntangledist(c.mode, 0, 0, 1, c.angle, &p);
        EXPECT_EQ(tg_get_geostatus(), c.status);
        EXPECT_EQ(p.x, Untouched);
        EXPECT_EQ(p.y, Untouched);
    }
}

TEST(GeometryPoints, PntangledistEndsOnHugeAngles)
{
    Point2D p;
    // Subtracting 2 pi from 1e300 does not change it in double precision, so a reduction that
    // subtracts turn by turn would never finish. What matters is that the call returns a point on
    // or inside the circle.
    pntangledist(1, 0, 0, 1, 1e300, &p);
    EXPECT_LE(std::hypot(p.x, p.y), 1 + 1e-12);
    pntangledist(0, 0, 0, 1, std::numeric_limits<double>::infinity(), &p);
    EXPECT_TRUE(std::isnan(p.x));
}

// The modes are numbered differently from pntangledist: 0 gives the tangent parameter, 1 degrees
// and 2 radians. In mode 0 the direction of 45 degrees becomes tan(22.5 degrees) = sqrt(2) - 1.
TEST(GeometryAngles, Arcangle)
{
    struct Case {
        int mode;
        double x2, y2, angle;
    };
    const Case cases[] = {
        {1, 0, 5, 90},   {1, -5, 0, 180},  {1, 3, 3, 45},          {1, 0, -5, 270},
        {1, 1, -1, 315}, {1, -1, -1, 225}, {1, -1, 1, 135},        {1, 5, 0, 0},
        {0, 0, 5, 1},    {0, 3, 3, std::sqrt(2.0) - 1},            {0, 0, -5, 3},
        {2, -5, 0, GeoPi}, {2, 0, -5, GeoThreeHalfPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " to " << c.x2 << ", " << c.y2);
        EXPECT_NEAR(arcangle(c.mode, 0, 0, c.x2, c.y2), c.angle, 1e-9);
        EXPECT_EQ(tg_get_geostatus(), GeoOk);
    }
    // Two points within the tolerance have no direction; the result is 0, and the status is what
    // tells this from a true angle of 0.
    EXPECT_EQ(arcangle(1, 2, 2, 2 + 5e-8, 2), 0.0);
    EXPECT_EQ(tg_get_geostatus(), GeoSamePoints);
    EXPECT_EQ(arcangle(3, 0, 0, 1, 1), 0.0);
    EXPECT_EQ(tg_get_geostatus(), GeoBadMode);
}

// A direction coded as a tangent parameter and decoded again must come back
// as the same direction, on the axes too.
TEST(GeometryAngles, TangentParameterRoundTrip)
{
    // 48 steps of 7.5 degrees make one full turn and include the four axes.
    for (int step = 0; step < 48; ++step) {
        const double a = step * std::numbers::pi / 24;
        const double dx = 3 * std::cos(a), dy = 3 * std::sin(a);
        SCOPED_TRACE(testing::Message() << "direction " << step * 7.5);
        // Tangent parameters are mode 0 when coding but mode 2 when decoding.
        const double t = arcangle(0, 1, 1, 1 + dx, 1 + dy);
        Point2D p;
        pntangledist(2, 1, 1, 3, t, &p);
        EXPECT_NEAR(p.x, 1 + dx, 1e-9);
        EXPECT_NEAR(p.y, 1 + dy, 1e-9);
        const double deg = arcangle(1, 1, 1, 1 + dx, 1 + dy);
        // std::remainder folds the difference into -180 to 180, so a result just under 360 for
        // direction 0 still counts as close.
        EXPECT_NEAR(std::remainder(deg - step * 7.5, 360.0), 0, 1e-8);
    }
}

TEST(GeometryAngles, Angleparmtan)
{
    // The fraction 0.5 stands for 2 * atan(0.5), about 53.13 degrees, so 1.5 decodes to 90 + 53.13
    // = 143.13. A parameter of 5.5 is first wound down by 4 to 1.5 and gives the same angle.
    const double half = 2 * std::atan(0.5) * GeoRadian;
    struct Case {
        int mode;
        double t, angle;
        GeoStatus status;
    };
    const Case cases[] = {
        {0, 1.5, 90 + half, GeoOk},
        {0, 0, 0, GeoOk},
        {0, 1e-8, 0, GeoOk},
        {0, 1, 90, GeoOk},
        {0, 2, 180, GeoOk},
        {0, 3, 270, GeoOk},
        {0, 3.5, 270 + half, GeoOk},
        {0, 5.5, 90 + half, GeoOk},
        {0, 1 - 1e-7, 90, GeoOk},
        {0, -0.5, 0, GeoNegativeTangent},
        {1, 2, GeoPi, GeoOk},
        {1, 3, GeoThreeHalfPi, GeoOk},
        {1, 0.5, 2 * std::atan(0.5), GeoOk},
        {2, 1, 0, GeoBadMode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " t " << c.t);
        EXPECT_NEAR(angleparmtan(c.mode, c.t), c.angle, 1e-5);
        EXPECT_EQ(tg_get_geostatus(), c.status);
    }
    EXPECT_NEAR(angleparmtan(0, 1.5), 143.130102354, 1e-8);
    // Winding down a parameter a hair below 4 leaves it below the first quarter.
    angleparmtan(0, 4 - 5e-7);
    EXPECT_EQ(tg_get_geostatus(), GeoTangentRange);
}

TEST(GeometryCircles, Circleequation)
{
    const std::uint8_t one = 1;
    CircleRec circle;
    circleequation(&one, 1, 0, 0, 1, -1, 0, &circle);
    EXPECT_EQ(tg_get_geostatus(), GeoOk);
    EXPECT_EQ(circle.cx, 0.0);
    EXPECT_EQ(circle.cy, 0.0);
    EXPECT_EQ(circle.r, 1.0);
    EXPECT_EQ(circle.d, 0.0);
    EXPECT_EQ(circle.e, 0.0);
    // The coefficients belong to x^2 + y^2 + dx + ey + f = 0, so f is cx^2 + cy^2 - r^2, here -1.
    EXPECT_EQ(circle.f, -1.0);

    circleequation(&one, 0, 0, 4, 0, 0, 4, &circle);
    EXPECT_DOUBLE_EQ(circle.cx, 2);
    EXPECT_DOUBLE_EQ(circle.cy, 2);
    EXPECT_DOUBLE_EQ(circle.r, std::sqrt(8.0));
    EXPECT_NEAR(circle.f, 0, 1e-14);  // passes through the origin

    const std::uint8_t two = 2;
    struct Case {
        const std::uint8_t* mode;
        double x3, y3;
        GeoStatus status;
    };
    // Three points on a line fix no circle, and being 1e-8 off the line is still too close to it.
    const Case failures[] = {{&one, 2, 2, GeoCollinear}, {&one, 2, 2 + 1e-8, GeoCollinear}, {&two, 0, 4, GeoBadMode}};
    for (const Case& c : failures) {
        SCOPED_TRACE(testing::Message() << "status " << int(c.status));
        CircleRec untouched{Untouched, Untouched, Untouched, Untouched, Untouched, Untouched};
        circleequation(c.mode, 0, 0, 1, 1, c.x3, c.y3, &untouched);
        EXPECT_EQ(tg_get_geostatus(), c.status);
        EXPECT_EQ(untouched.cx, Untouched);
        EXPECT_EQ(untouched.r, Untouched);
        EXPECT_EQ(untouched.f, Untouched);
    }
}

TEST(GeometryCircles, Circlecoeff)
{
    CircleRec circle{1, 2, 3, 0, 0, 0};
    circlecoeff(&circle);
    // From centre (1, 2) and radius 3 come d = -2 * 1, e = -2 * 2 and f = 1 + 4 - 9 = -4.
    EXPECT_EQ(circle.d, -2.0);
    EXPECT_EQ(circle.e, -4.0);
    EXPECT_EQ(circle.f, -4.0);
}

TEST(GeometryRotation, Rotatepnt2d)
{
    struct Case {
        double angle, x, y;
    };
    // The point (2, 1) is turned about (1, 1); positive angles go counterclockwise, so 90 degrees
    // carries it to (1, 2).
    const Case cases[] = {{90, 1, 2}, {180, 0, 1}, {-90, 1, 0}, {45, 1 + std::sqrt(0.5), 1 + std::sqrt(0.5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees");
        Point2D p;
        rotatepnt2d(c.angle, 1, 1, 2, 1, &p);
        EXPECT_NEAR(p.x, c.x, 1e-9);
        EXPECT_NEAR(p.y, c.y, 1e-9);
    }
    // No turn at all returns the point itself, bit for bit.
    Point2D p;
    // An angle within the tolerance must skip the arithmetic altogether, since taking 1 from 0.1
    // and adding it back already changes the last bits.
    rotatepnt2d(5e-8, 1, 1, 0.1, 0.7, &p);
    EXPECT_EQ(p.x, 0.1);
    EXPECT_EQ(p.y, 0.7);
}

}  // namespace
