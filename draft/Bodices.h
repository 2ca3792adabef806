// The front and back bodice family: the fitted blocks (slopers) and their
// styled derivatives. Fronts are drafted y upward with center front at x = 0
// and the side at negative x; backs y downward with center back at x = 0.
// y = 0 is the level of the neck point in both.
#pragma once

#include "geometry/Geometry.h"

#include <vector>

// Shared by every front that moves or extends the block.
struct BodiceState {
    // How far from its landmark the first leg of a moved dart lies, inches.
    float DartLegDistance = 0;
    // Width of a button extension beyond center front, inches.
    float CenterFrontExtension = 0;
    // Waist side to hip side of the hip-length front, inches; the hip-length
    // back makes its side seam as long.
    float FrontHipSideLength = 0;

    void Reset() { *this = BodiceState{}; }
};
extern BodiceState Bodice;

// The front block and its derivatives, style codes 1, 2 and 6 ... 18 (3, 4
// and 5 go to DraftFrontNecklineVariant). Returns 1 when the piece was drawn,
// 0 when a check stopped it (its message is in the status line or a box).
int DraftFrontBodice(int code, int scale);

// The back block and its sloper styles, codes 101, 102 and 106 ... 110 (103,
// 104 and 105 go to DraftBackNecklineVariant). Returns 1 when drawn, 0 when a
// check stopped it.
int DraftBackBodice(int code, int scale);

// --- Block constructions shared with the other front and back pieces -------

namespace bodice {

using PointSeq = std::vector<Point2D>;

// Moves, lines and polylines of points with the y-up canvas operations
// (fronts) or the plain y-down ones (backs).
enum class YSense { Up, Down };
void MoveTo(YSense sense, const Point2D& p);
void LineTo(YSense sense, const Point2D& p);
void Line(YSense sense, const Point2D& a, const Point2D& b);
// Lines from the pen through points[from ... to].
void LineThrough(YSense sense, const PointSeq& points, std::size_t from, std::size_t to);

double Distance(const Point2D& a, const Point2D& b);
// The point at distance d from `from` on the way to `to`.
Point2D PointToward(const Point2D& from, const Point2D& to, double d);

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
// The slope of the line a-b; false for a vertical line.
bool Slope(const Point2D& a, const Point2D& b, double& m);
// `count` points of the quarter ellipse about `centre` from `from` to `to`,
// where from - centre and to - centre run along its two axes: a rounded
// corner that leaves `from` along one axis and reaches `to` along the other.
PointSeq QuarterEllipse(const Point2D& from, const Point2D& to, const Point2D& centre, int count);

// The upper front block of the front pieces.
struct FrontBlock {
    Point2D W, CN, S, N, U, AC;
};
enum class FrontBlockFault {
    None,
    ShoulderWiderThanSlope,  // half the front width across shoulders above the slope
    ShoulderLeg,             // no right triangle of the shoulder slope
};
// W, CN, S, N, U and AC from the record; the shoulder tip is held at 1.5
// at most when `limitShoulderTip`.
FrontBlockFault BuildFrontBlock(bool limitShoulderTip, FrontBlock& block);
// The seven-point neckline B-spline from N to CN, asked for `count` points.
bool FrontNecklinePoints(const Point2D& N, const Point2D& CN, int count, PointSeq& out);
// The armhole ellipse centred at (U.x, AC.y) that reaches from U to the
// outer point (shoulderX + 0.5, AC.y), asked for `count` points.
bool FrontArmholeEllipse(const Point2D& U, double shoulderX, const Point2D& AC, int count,
                         PointSeq& out);
// First index of the quarter of a closed ellipse of n points that runs from
// just after its bottom to its right end.
std::size_t LastQuarterStart(std::size_t n);
// Keeps 2 inches of the shoulder S-N in its middle: N moves 2 toward S, then
// S moves toward the new N until 2 are left.
void NarrowFrontShoulder(Point2D& S, Point2D& N);

// The back block of the back pieces, from the shoulder tip's x.
struct BackBlock {
    Point2D CBW, CBN, S, N, U, B;
    Point2D LowerControl;  // lower armhole control point (B.x, U.y)
};
BackBlock BuildBackBlock(double shoulderX);

// Curve counts: the drawn count, or the small one while capturing.
int CurveCount(int drawn, int captured);

// Stops a piece: the default beep when asked, the message in the status
// line, and 0 for the routine to return.
int Stop(const char* message, bool beep);

}  // namespace bodice
