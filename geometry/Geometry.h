// Plane geometry in inches for the drafting routines: lines, angles,
// intersections, triangles, circles, arcs, Bezier curves, splines, ellipses
// and XY polygons.
//
// Every routine that can fail clears the status byte on entry and leaves a
// nonzero code there on failure (tg_get_geostatus); its outputs are then left
// unwritten. Comparisons are tolerant (geometry/Tolerance.h). Points go in as
// two doubles and come out through a Point2D pointer.
#pragma once

#include <cstddef>
#include <cstdint>

using GeoStatus = std::uint8_t;

// The status codes. Callers only ever test for nonzero.
constexpr GeoStatus GeoOk = 0;
constexpr GeoStatus GeoBadMode = 1;            // unknown mode argument
constexpr GeoStatus GeoSamePoints = 2;         // the two points coincide
constexpr GeoStatus GeoCollinear = 5;          // same line twice; three points on one line
constexpr GeoStatus GeoParallel = 6;           // the lines never cross
constexpr GeoStatus GeoTangentRange = 19;      // tangent parameter not below 4
constexpr GeoStatus GeoNegativeTangent = 20;   // tangent parameter below 0
constexpr GeoStatus GeoNoTriangle = 34;        // the sides do not close a triangle
constexpr GeoStatus GeoTooManyControls = 45;   // Bezier curve of more than 30 points
constexpr GeoStatus GeoTooFewControls = 46;    // Bezier curve of fewer than 3 points
constexpr GeoStatus GeoRepeatedPoint = 49;     // spline through a point twice in a row
constexpr GeoStatus GeoLastNotAfterFirst = 63; // spline range runs backwards
constexpr GeoStatus GeoTooFewPoints = 64;      // spline through fewer than 3 points
constexpr GeoStatus GeoBadCount = 65;          // count or position the routine cannot serve
constexpr GeoStatus GeoChordTooLong = 72;      // arc chord longer than its diameter
constexpr GeoStatus GeoBadSemiAxis = 75;       // ellipse semi-axis not positive
constexpr GeoStatus GeoOutOfMemory = 99;       // a node or table could not be allocated

// The library's own values of pi and of the degree; the drafting numbers are
// computed with exactly these.
constexpr double GeoPi = 3.141592653;
constexpr double GeoHalfPi = 1.5707963265;
constexpr double GeoThreeHalfPi = 4.7123889795;
constexpr double GeoTwoPi = 6.283185306;
constexpr double GeoDegree = 0.01745329252;  // radians in one degree
constexpr double GeoRadian = 57.2957795131;  // degrees in one radian

constexpr double GeoStartEpsilon = 1e-7;  // absolute tolerance after initgeometry
constexpr double GeoTrigEpsilon = 1e-4;   // arcsin and arccos check their range with this

struct XYNode;

// The nodes that disposed XY polygons gave back, handed out again to the next
// curves, so that drafting a piece a second time allocates no nodes. Nodes
// are allocated one at a time and each can be freed on its own, so a pool
// that goes (with initgeometry) frees only what it holds: the nodes of live
// polygons stay valid and join the new pool when they are disposed.
class XYNodePool {
public:
    XYNodePool() = default;
    XYNodePool(const XYNodePool&) = delete;
    XYNodePool& operator=(const XYNodePool&) = delete;
    XYNodePool(XYNodePool&& other) noexcept;
    XYNodePool& operator=(XYNodePool&& other) noexcept;
    ~XYNodePool();

    // Makes sure that `count` nodes are at hand, allocating the ones missing;
    // false when memory ran out (the nodes allocated so far are kept).
    bool Reserve(std::size_t count);
    // One node at hand; only after Reserve said there is one.
    XYNode* Take();
    // Takes back the nodes first, first->next ... up to the end of the chain.
    void Give(XYNode* first);
    std::size_t Held() const { return held_; }

private:
    void Release();

    XYNode* free_ = nullptr;  // chained through next
    std::size_t held_ = 0;
};

// All the state the library has.
struct GeometryState {
    GeoStatus Status = GeoOk;
    double Epsilon = GeoStartEpsilon;                 // absolute tolerance
    double RelativeEpsilon = 2 * GeoStartEpsilon;     // relative tolerance
    // Sounded when memory for a curve runs out. The library has no sound of
    // its own: the application points this at its default beep. Null is
    // silent. initgeometry clears it, so set it after initgeometry.
    void (*GeometryBeep)() = nullptr;
    XYNodePool Nodes;
};
extern GeometryState Geometry;

struct Point2D {
    double x = 0, y = 0;
};

// a*x + b*y + c = 0 with a*a + b*b = 1.
struct LineABC {
    double a = 0, b = 0, c = 0;
};

// The line through (x0, y0) with unit direction (dx, dy).
struct LineParam {
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
};

// Centre, radius and x*x + y*y + d*x + e*y + f = 0.
struct CircleRec {
    double cx = 0, cy = 0, r = 0, d = 0, e = 0, f = 0;
};

// The lines that intersect crosses in mode 0.
struct IntersectBlock {
    LineABC L1, L2;
};

// --- Status, tolerance, angles -------------------------------------------

void initgeometry();
GeoStatus setgeostatus(GeoStatus code);
GeoStatus tg_get_geostatus();

double radian(double degrees);
double degrees(double radians);
double distance(double x1, double y1, double x2, double y2);
double inverse(double x);  // 1/x, or 0 when x is zero

double arctan(double dx, double dy);  // direction of (dx, dy) in degrees, 0 <= a < 360
double arcsin(double s);              // degrees, -90 ... 90
double arccos(double c);              // degrees, 0 ... 180

// --- Lines and points ----------------------------------------------------

// Mode 0 writes *abc, mode 1 writes *param (direction from p2 to p1); the
// output the mode does not write may be null.
void lineequation(int mode, double x1, double y1, double x2, double y2,
                  LineABC* abc, LineParam* param);
// Mode 0: the crossing of block->L1 and block->L2; *found is 1 when written.
void intersect(int mode, const IntersectBlock* block, Point2D* crossing, std::int32_t* found);
// The crossing of line p1-p2 with line p3-p4; returns the found flag.
std::int32_t IntersectLines(double x1, double y1, double x2, double y2,
                            double x3, double y3, double x4, double y4, Point2D* crossing);
void midpoint(double x1, double y1, double x2, double y2, Point2D* mid);
// The incentre of the triangle A, B, C.
void intbisecttriangle(double ax, double ay, double bx, double by, double cx, double cy,
                       Point2D* centre);
int quadrant(int mode, double x, double y);  // mode 0 only: 1 ... 4
// Angles A, B, C (radians) opposite the sides a, b, c.
void sssoblique(const double* a, const double* b, const double* c,
                double* angleA, double* angleB, double* angleC);
// The point at distance d from (x0, y0) in a direction given in degrees
// (mode 0), radians (mode 1) or as a tangent parameter (mode 2).
void pntangledist(int mode, double x0, double y0, double d, double angle, Point2D* point);
// Direction from p1 to p2 as a tangent parameter (mode 0), degrees (1) or
// radians (2).
double arcangle(int mode, double x1, double y1, double x2, double y2);
// A tangent parameter t = quarter + tan(phi / 2) as degrees (mode 0) or
// radians (mode 1).
double angleparmtan(int mode, double t);
// The circle through three points; *mode must be 1.
void circleequation(const std::uint8_t* mode, double x1, double y1, double x2, double y2,
                    double x3, double y3, CircleRec* circle);
// Fills d, e, f from cx, cy, r.
void circlecoeff(CircleRec* circle);

// --- XY polygons ---------------------------------------------------------

struct XYNode {
    std::int32_t index = 0;
    double x = 0, y = 0;
    XYNode* prev = nullptr;
    XYNode* next = nullptr;
};

// A doubly linked point list in ascending order of index, owning its nodes.
// A node added with an index equal to existing ones goes after them, so a
// constant or increasing index appends. Nodes may be moved in place (their x
// and y changed) but are added only through the routines below, which take
// them from Geometry.Nodes; disposal gives them back there.
struct XYPolygon {
    XYNode* head = nullptr;  // first node; null when empty

    XYPolygon() = default;
    XYPolygon(const XYPolygon&) = delete;
    XYPolygon& operator=(const XYPolygon&) = delete;
    XYPolygon(XYPolygon&& other) noexcept : head(other.head) { other.head = nullptr; }
    XYPolygon& operator=(XYPolygon&& other) noexcept;
    ~XYPolygon();
};

// Inserts a copy of node's index, x and y. When memory runs out it beeps,
// sets GeoOutOfMemory (without clearing the status otherwise) and adds nothing.
void tg_build_xy_polygon(XYPolygon* polygon, XYNode node);
void tg_dispose_xy_polygon(XYPolygon* polygon);

// --- Curves --------------------------------------------------------------

constexpr std::int32_t ArcRadians = 0;
constexpr std::int32_t ArcDegrees = 1;
constexpr std::int32_t ArcTangentParameters = 2;

// A counterclockwise arc (y upward) from start to end.
struct ArcRec {
    double cx = 0, cy = 0, r = 0;
    std::int32_t kind = ArcRadians;
    double start = 0, end = 0;
};

// The arc of radius r from p1 to p2, centred to the left of p1->p2 (y up).
void tg_arc_ser(double x1, double y1, double x2, double y2, double r, ArcRec* arc);
// Adds the n + 1 points of the arc with indices 0 ... n, *count = n + 1.
// Does nothing at all for n <= 0.
void tg_arcpnts(const ArcRec& arc, int n, XYPolygon* polygon, std::int32_t* count);
// m points of the Bezier curve of the n control points into out[0 ... m-1].
void beziercurve2d(const Point2D* controls, int n, int m, Point2D* out);
// The closed ellipse in the box (x1, y1)-(x2, y2), starting and ending at its
// right end and running counterclockwise (y up): *n is rounded up to a
// multiple of 4 (at least 4) and *n + 1 points all with index 0 are added to
// the polygon, which should be empty. *count = *n + 1.
void tg_ellipsepnts(double x1, double y1, double x2, double y2, int* n, std::int32_t* count,
                    XYPolygon* polygon);
// The interpolating cubic spline (not-a-knot ends, chord-length parameter)
// through points[first-1] ... points[last-1], sampled at m points evenly
// spaced along the parameter into out[0 ... m-1]. The second argument is not
// used.
void bspline(const Point2D* points, int, int first, int last, int m, Point2D* out);
// The uniform cubic B-spline of the first n nodes of controls, added to out
// with indices 0, 1, 2 ...: *total is rounded up to a multiple of n - 2, each
// of the n - 3 spans gets *total / (n - 3) steps, and *total becomes the
// number of points added. Needs n >= 4 and *total >= 1.
void tg_bspline_2d(int n, const XYPolygon* controls, int* total, XYPolygon* out);
// p rotated about c by angle degrees, counterclockwise with y upward.
void rotatepnt2d(double angle, double cx, double cy, double px, double py, Point2D* rotated);
