#include "canvas/SeamAllowance.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftKit.h"

#include <cmath>

namespace {

bool ValidMode(std::int32_t mode) { return mode >= 1 && mode <= 3; }

// Mode 1 draws y downward, the others y upward.
kit::YSense Sense(std::int32_t mode) { return mode == 1 ? kit::YSense::Down : kit::YSense::Up; }

// The grey dotted pen of the allowance lines, selected while it lives; the
// routine's own pen is selected back when it goes.
class AllowancePen {
public:
    AllowancePen() : previous_(Draft.SelectedPen)
    {
        CanvasSelectPen(Pen{PenStyle::Dotted, 1, Rgb{0x50, 0x50, 0x50}});
    }
    ~AllowancePen() { CanvasSelectPen(previous_); }
    AllowancePen(const AllowancePen&) = delete;
    AllowancePen& operator=(const AllowancePen&) = delete;

private:
    Pen previous_;
};

// The normal's slope of the non-vertical segment a-b.
double NormalSlope(double ax, double ay, double bx, double by)
{
    const double k = (ay - by) / (ax - bx);
    return -1.0 / k;
}

// The point at distance |d| from the midpoint of the non-vertical segment
// a-b on its normal: toward smaller x for positive d, and toward larger y
// when the segment is horizontal (the limit of a slightly rising segment).
Point2D OffsetPoint(double ax, double ay, double bx, double by, double d)
{
    Point2D mid;
    midpoint(ax, ay, bx, by, &mid);
    if (ay == by)
        return Point2D{mid.x, mid.y + d};
    Point2D q;
    PerpendicularPoint(NormalSlope(ax, ay, bx, by), d, mid.x, mid.y, q.x, q.y);
    return q;
}

// The mode-3 rule of OffsetCurve: the side flips for segments whose normal
// makes an angle of at most one radian, those sloping gently downward.
double CurveSide(double d, std::int32_t mode, const Point2D& a, const Point2D& b)
{
    if (mode != 3 || a.y == b.y)
        return d;
    return std::atan2(1.0, NormalSlope(a.x, a.y, b.x, b.y)) <= 1.0 ? -d : d;
}

// The mode-3 rule of the other two: the side flips for segments running
// toward smaller x and larger y.
double QuadrantSide(double d, std::int32_t mode, double ax, double ay, double bx, double by)
{
    return mode == 3 && bx < ax && ay < by ? -d : d;
}

}  // namespace

int OffsetCurve(double d, std::int32_t mode, std::int32_t n, Point2D* points, double yShift)
{
    if (Draft.SeamAllowance == 0 || !ValidMode(mode) || n < 2 || !points)
        return 0;
    if (points[0].x == points[1].x)
        return 0;
    const AllowancePen pen;
    Point2D last = OffsetPoint(points[0].x, points[0].y, points[1].x, points[1].y,
                               CurveSide(d, mode, points[0], points[1]));
    points[0] = last;
    kit::MoveTo(Sense(mode), {last.x, last.y + yShift});
    for (std::int32_t i = 1; i + 1 < n; ++i) {
        Point2D& a = points[i];
        const Point2D& b = points[i + 1];
        if (a.x == b.x) {
            a.y = last.y;
            continue;
        }
        last = OffsetPoint(a.x, a.y, b.x, b.y, CurveSide(d, mode, a, b));
        a = last;
        kit::LineTo(Sense(mode), {last.x, last.y + yShift});
    }
    return 1;
}

int OffsetCurveQuadrant(double d, std::int32_t mode, std::int32_t n, Point2D* points, double yShift)
{
    if (Draft.SeamAllowance == 0 || !ValidMode(mode) || n < 2 || !points)
        return 0;
    if (points[0].x == points[1].x)
        return 0;
    const AllowancePen pen;
    const Point2D start =
        OffsetPoint(points[0].x, points[0].y, points[1].x, points[1].y,
                    QuadrantSide(d, mode, points[0].x, points[0].y, points[1].x, points[1].y));
    kit::MoveTo(Sense(mode), {start.x, start.y + yShift});
    for (std::int32_t i = 1; i + 1 < n; ++i) {
        Point2D& a = points[i];
        const Point2D& b = points[i + 1];
        if (a.x == b.x)
            continue;
        const Point2D q =
            OffsetPoint(a.x, a.y, b.x, b.y, QuadrantSide(d, mode, a.x, a.y, b.x, b.y));
        kit::LineTo(Sense(mode), {q.x, q.y + yShift});
        a = q;
    }
    return 1;
}

int OffsetPolygonRange(double d, std::int32_t mode, XYNode* first, double xShift, std::int32_t from,
                       std::int32_t to)
{
    if (Draft.SeamAllowance == 0 || !ValidMode(mode) || to < from || from < 0)
        return 0;
    XYNode* node = first;
    for (std::int32_t i = 0; node && i < from; ++i)
        node = node->next;
    if (!node || !node->next || node->x == node->next->x)
        return 0;
    const AllowancePen pen;
    const auto offset = [&](XYNode* a) {
        const XYNode* b = a->next;
        const Point2D q =
            OffsetPoint(a->x, a->y, b->x, b->y, QuadrantSide(d, mode, a->x, a->y, b->x, b->y));
        a->x = q.x;
        a->y = q.y;
    };
    offset(node);
    kit::MoveTo(Sense(mode), {node->x + xShift, node->y});
    double lastY = node->y;
    node = node->next;
    for (std::int32_t position = from + 1; position <= to && node && node->next; ++position) {
        if (node->x == node->next->x) {
            node->y = lastY;
        } else {
            offset(node);
            lastY = node->y;
            kit::LineTo(Sense(mode), {node->x + xShift, node->y});
        }
        node = node->next;
    }
    return 1;
}

int PolygonSegmentAt(const XYNode* first, std::int32_t n, PolygonSegment* segment)
{
    if (n < 1)
        return 1;
    const std::int64_t k = 3 * static_cast<std::int64_t>(n) / 4;
    const XYNode* node = first;
    for (std::int64_t i = 0; node && i < k; ++i)
        node = node->next;
    if (!node || !node->next)
        return 0;
    if (segment)
        *segment = PolygonSegment{node->x, node->y, node->next->x, node->next->y};
    return 1;
}
