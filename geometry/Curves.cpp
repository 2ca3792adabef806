#include "geometry/Geometry.h"
#include "geometry/Tolerance.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>

namespace {

void OutOfMemory()
{
    if (Geometry.GeometryBeep)
        Geometry.GeometryBeep();
    setgeostatus(GeoOutOfMemory);
}

// Links node after the last node whose index is not larger than its own.
// The walk starts at from, a node of the polygon whose index is not larger
// than node's, or at the head when from is null.
inline void LinkByIndex(XYPolygon* polygon, XYNode* node, XYNode* from)
{
    XYNode* head = polygon->head;
    if (!head) {
        node->prev = node->next = nullptr;
        polygon->head = node;
        return;
    }
    if (!from) {
        if (node->index < head->index) {
            node->prev = nullptr;
            node->next = head;
            head->prev = node;
            polygon->head = node;
            return;
        }
        from = head;
    }
    while (from->next && from->next->index <= node->index)
        from = from->next;
    node->prev = from;
    node->next = from->next;
    if (from->next)
        from->next->prev = node;
    from->next = node;
}

// The points of one curve, chained from reserved nodes before any of them
// reaches the caller's polygon (which may hold the points the curve is
// computed from). Reserving all the nodes first means that a curve for which
// memory runs out adds nothing.
class CurveNodes {
public:
    CurveNodes() = default;
    CurveNodes(const CurveNodes&) = delete;
    CurveNodes& operator=(const CurveNodes&) = delete;
    ~CurveNodes() { Geometry.Nodes.Give(first_); }

    const XYNode* Add(std::int32_t index, double x, double y)
    {
        XYNode* node = Geometry.Nodes.Take();
        *node = XYNode{index, x, y, last_, nullptr};
        (last_ ? last_->next : first_) = node;
        last_ = node;
        return node;
    }

    // A curve's indices never decrease, so each node's walk can start at the
    // node linked before it, and an empty polygon takes the chain as it is.
    void MoveInto(XYPolygon* polygon)
    {
        if (!polygon->head) {
            polygon->head = first_;
            first_ = last_ = nullptr;
            return;
        }
        XYNode* from = nullptr;
        while (first_) {
            XYNode* node = first_;
            first_ = node->next;
            LinkByIndex(polygon, node, from);
            from = node;
        }
        last_ = nullptr;
    }

private:
    XYNode* first_ = nullptr;
    XYNode* last_ = nullptr;
};

bool ReserveNodes(std::int64_t count)
{
    if (Geometry.Nodes.Reserve(static_cast<std::size_t>(count)))
        return true;
    OutOfMemory();
    return false;
}

}  // namespace

XYNodePool::XYNodePool(XYNodePool&& other) noexcept : free_(other.free_), held_(other.held_)
{
    other.free_ = nullptr;
    other.held_ = 0;
}

XYNodePool& XYNodePool::operator=(XYNodePool&& other) noexcept
{
    if (this != &other) {
        Release();
        free_ = other.free_;
        held_ = other.held_;
        other.free_ = nullptr;
        other.held_ = 0;
    }
    return *this;
}

XYNodePool::~XYNodePool() { Release(); }

bool XYNodePool::Reserve(std::size_t count)
{
    while (held_ < count) {
        XYNode* node = new (std::nothrow) XYNode;
        if (!node)
            return false;
        node->next = free_;
        free_ = node;
        ++held_;
    }
    return true;
}

XYNode* XYNodePool::Take()
{
    XYNode* node = free_;
    free_ = node->next;
    --held_;
    return node;
}

void XYNodePool::Give(XYNode* first)
{
    if (!first)
        return;
    // The chain joins the pool as it is, in front of the nodes held.
    XYNode* last = first;
    ++held_;
    for (; last->next; last = last->next)
        ++held_;
    last->next = free_;
    free_ = first;
}

void XYNodePool::Release()
{
    while (free_) {
        XYNode* next = free_->next;
        delete free_;
        free_ = next;
    }
    held_ = 0;
}

XYPolygon& XYPolygon::operator=(XYPolygon&& other) noexcept
{
    if (this != &other) {
        tg_dispose_xy_polygon(this);
        head = other.head;
        other.head = nullptr;
    }
    return *this;
}

XYPolygon::~XYPolygon() { tg_dispose_xy_polygon(this); }

void tg_build_xy_polygon(XYPolygon* polygon, XYNode node)
{
    if (!ReserveNodes(1))
        return;
    XYNode* copy = Geometry.Nodes.Take();
    *copy = XYNode{node.index, node.x, node.y, nullptr, nullptr};
    LinkByIndex(polygon, copy, nullptr);
}

void tg_dispose_xy_polygon(XYPolygon* polygon)
{
    Geometry.Nodes.Give(polygon->head);
    polygon->head = nullptr;
}

void tg_arc_ser(double x1, double y1, double x2, double y2, double r, ArcRec* arc)
{
    setgeostatus(GeoOk);
    const double c = distance(x1, y1, x2, y2);
    if (GeoExceeds(c, 2 * r)) {
        setgeostatus(GeoChordTooLong);
        return;
    }
    ArcRec result;
    result.r = r;
    result.kind = ArcRadians;
    if (GeoIsZero(r)) {
        // A point-sized arc stays at its points.
        result.cx = x1;
        result.cy = y1;
        *arc = result;
        return;
    }
    Point2D centre;
    if (GeoEquals(c, 2 * r)) {
        midpoint(x1, y1, x2, y2, &centre);
    } else {
        double angleA = 0, angleB = 0, angleC = 0;
        sssoblique(&c, &r, &r, &angleA, &angleB, &angleC);
        if (tg_get_geostatus() != GeoOk)
            return;
        const double chord = arcangle(2, x1, y1, x2, y2);
        if (tg_get_geostatus() != GeoOk)
            return;
        pntangledist(1, x1, y1, r, chord + angleB, &centre);
    }
    result.cx = centre.x;
    result.cy = centre.y;
    result.start = arcangle(2, centre.x, centre.y, x1, y1);
    if (tg_get_geostatus() != GeoOk)
        return;
    result.end = arcangle(2, centre.x, centre.y, x2, y2);
    if (tg_get_geostatus() != GeoOk)
        return;
    *arc = result;
}

void tg_arcpnts(const ArcRec& arc, int n, XYPolygon* polygon, std::int32_t* count)
{
    if (n <= 0)
        return;
    setgeostatus(GeoOk);
    if (n == INT32_MAX) {
        setgeostatus(GeoBadCount);
        return;
    }
    double start = arc.start;
    double end = arc.end;
    if (arc.kind == ArcDegrees) {
        start = radian(start);
        end = radian(end);
    } else if (arc.kind == ArcTangentParameters) {
        start = angleparmtan(1, start);
        if (tg_get_geostatus() != GeoOk)
            return;
        end = angleparmtan(1, end);
        if (tg_get_geostatus() != GeoOk)
            return;
    } else if (arc.kind != ArcRadians) {
        setgeostatus(GeoBadMode);
        return;
    }
    start = GeoWindDown(start, GeoTwoPi, GeoExceeds);
    end = GeoWindDown(end, GeoTwoPi, GeoExceeds);
    // Always counterclockwise: an end before the start lies a turn further on.
    const double step = GeoExceeds(start, end) ? (GeoTwoPi - start + end) / n : (end - start) / n;

    if (!ReserveNodes(static_cast<std::int64_t>(n) + 1))
        return;
    CurveNodes curve;
    for (int i = 0; i <= n; ++i) {
        double a = start + i * step;
        if (GeoExceeds(a, GeoTwoPi))
            a -= GeoTwoPi;
        Point2D p;
        if (GeoEquals(a, GeoTwoPi) || GeoIsZero(a)) {
            p = {arc.cx + arc.r, arc.cy};
        } else if (GeoEquals(a, GeoHalfPi)) {
            p = {arc.cx, arc.cy + arc.r};
        } else if (GeoEquals(a, GeoPi)) {
            p = {arc.cx - arc.r, arc.cy};
        } else if (GeoEquals(a, GeoThreeHalfPi)) {
            p = {arc.cx, arc.cy - arc.r};
        } else {
            pntangledist(1, arc.cx, arc.cy, arc.r, a, &p);
        }
        curve.Add(i, p.x, p.y);
    }
    curve.MoveInto(polygon);
    *count = n + 1;
}

void beziercurve2d(const Point2D* controls, int n, int m, Point2D* out)
{
    setgeostatus(GeoOk);
    if (n > 30) {
        setgeostatus(GeoTooManyControls);
        return;
    }
    if (n < 3) {
        setgeostatus(GeoTooFewControls);
        return;
    }
    const int degree = n - 1;
    // The control points weighted by C(degree, k), the same for every t. The
    // coefficients are exact: the largest, C(29, 14), is far inside 53 bits.
    Point2D weighted[30];
    std::uint64_t c = 1;
    for (int k = 0; k <= degree; ++k) {
        const double binomial = static_cast<double>(c);
        weighted[k] = {binomial * controls[k].x, binomial * controls[k].y};
        c = c * static_cast<std::uint64_t>(degree - k) / static_cast<std::uint64_t>(k + 1);
    }
    const double delta = inverse(static_cast<double>(m) - 1);
    for (int i = 0; i < m; ++i) {
        const double t = i * delta;
        const double u = 1 - t;
        // Horner's scheme in the ratio of the smaller factor to the larger,
        // so that the ratio never exceeds 1.
        double x = 0, y = 0, scale = 1;
        if (GeoAtMost(t, 0.5)) {
            const double ratio = t / u;
            x = weighted[degree].x;
            y = weighted[degree].y;
            for (int k = degree - 1; k >= 0; --k) {
                x = x * ratio + weighted[k].x;
                y = y * ratio + weighted[k].y;
            }
            for (int k = 0; k < degree; ++k)
                scale *= u;
        } else {
            const double ratio = u / t;
            x = weighted[0].x;
            y = weighted[0].y;
            for (int k = 1; k <= degree; ++k) {
                x = x * ratio + weighted[k].x;
                y = y * ratio + weighted[k].y;
            }
            for (int k = 0; k < degree; ++k)
                scale *= t;
        }
        out[i] = {scale * x, scale * y};
    }
}

void tg_ellipsepnts(double x1, double y1, double x2, double y2, int* n, std::int32_t* count,
                    XYPolygon* polygon)
{
    setgeostatus(GeoOk);
    if (*n > INT32_MAX - 3) {
        setgeostatus(GeoBadCount);
        return;
    }
    const double a = (x2 - x1) / 2;
    const double b = (y2 - y1) / 2;
    if (GeoNotPositive(a) || GeoNotPositive(b)) {
        setgeostatus(GeoBadSemiAxis);
        *count = *n + 1;
        return;
    }
    const int points = *n < 4 ? 4 : (*n + 3) / 4 * 4;
    const int q = points / 4;
    const double cx = x1 + a;
    const double cy = y1 + b;
    const double ratio = b / a;
    const auto upper = [&](double x) { return cy + ratio * std::sqrt(a * a - (x - cx) * (x - cx)); };

    if (!ReserveNodes(static_cast<std::int64_t>(points) + 1))
        return;
    // The upper half from the right end with x stepping evenly, then the lower
    // half as its mirror image back to the right end.
    CurveNodes curve;
    curve.Add(0, cx + a, cy);
    for (int i = 1; i < q; ++i) {
        const double x = cx + a - i * a / q;
        curve.Add(0, x, upper(x));
    }
    curve.Add(0, cx, cy + b);
    for (int i = 1; i < q; ++i) {
        const double x = cx - i * a / q;
        curve.Add(0, x, upper(x));
    }
    const XYNode* left = curve.Add(0, cx - a, cy);
    for (const XYNode* node = left->prev; node; node = node->prev)
        curve.Add(0, node->x, 2 * cy - node->y);
    curve.MoveInto(polygon);
    *n = points;
    *count = points + 1;
}

namespace {

// One point of the interpolating spline: the chord that ends at it, its
// slope, and the cubic of the span that starts at it.
struct SplineEntry {
    double h = 0, s = 0;     // chord from the previous point, length up to here
    double ux = 0, uy = 0;   // chord slope (unit direction)
    double mx = 0, my = 0;   // first derivative at this point
    double cx = 0, cy = 0;   // second derivative here, on the span starting here
    double dx = 0, dy = 0;   // third derivative on that span
    double pivot = 0;        // diagonal left by the elimination
};

// Not-a-knot end slopes: derivatives at the points 0 ... last of t.
void SolveSlopes(SplineEntry* t, int last)
{
    if (last == 2) {
        // With one inner point both end conditions say the same thing and the
        // system is singular; the spline is then the parabola through the
        // three points, whose span slopes are the means of its end slopes.
        const double h1 = t[1].h, h2 = t[2].h;
        t[1].mx = (h2 * t[1].ux + h1 * t[2].ux) / (h1 + h2);
        t[1].my = (h2 * t[1].uy + h1 * t[2].uy) / (h1 + h2);
        t[0].mx = 2 * t[1].ux - t[1].mx;
        t[0].my = 2 * t[1].uy - t[1].my;
        t[2].mx = 2 * t[2].ux - t[1].mx;
        t[2].my = 2 * t[2].uy - t[1].my;
        return;
    }
    // Row j: sub(j) m[j-1] + diag(j) m[j] + super(j) m[j+1] = rhs(j); the
    // right-hand sides are built in mx, my and eliminated in place.
    const auto sub = [&](int j) { return j == last ? t[last - 1].h + t[last].h : t[j + 1].h; };
    const auto super = [&](int j) { return j == 0 ? t[1].h + t[2].h : t[j].h; };
    const auto diag = [&](int j) {
        if (j == 0)
            return t[2].h;
        if (j == last)
            return t[last - 1].h;
        return 2 * (t[j].h + t[j + 1].h);
    };
    {
        const double h1 = t[1].h, h2 = t[2].h;
        t[0].mx = ((h1 + 2 * (h1 + h2)) * h2 * t[1].ux + h1 * h1 * t[2].ux) / (h1 + h2);
        t[0].my = ((h1 + 2 * (h1 + h2)) * h2 * t[1].uy + h1 * h1 * t[2].uy) / (h1 + h2);
    }
    for (int j = 1; j < last; ++j) {
        const double hj = t[j].h, hn = t[j + 1].h;
        t[j].mx = 3 * (hn * t[j].ux + hj * t[j + 1].ux);
        t[j].my = 3 * (hn * t[j].uy + hj * t[j + 1].uy);
    }
    {
        const double hN = t[last].h, hP = t[last - 1].h;
        t[last].mx = ((hN + 2 * (hN + hP)) * hP * t[last].ux + hN * hN * t[last - 1].ux) / (hN + hP);
        t[last].my = ((hN + 2 * (hN + hP)) * hP * t[last].uy + hN * hN * t[last - 1].uy) / (hN + hP);
    }
    t[0].pivot = diag(0);
    for (int j = 1; j <= last; ++j) {
        const double mu = sub(j) / t[j - 1].pivot;
        t[j].pivot = diag(j) - mu * super(j - 1);
        t[j].mx -= mu * t[j - 1].mx;
        t[j].my -= mu * t[j - 1].my;
    }
    t[last].mx /= t[last].pivot;
    t[last].my /= t[last].pivot;
    for (int j = last - 1; j >= 0; --j) {
        t[j].mx = (t[j].mx - super(j) * t[j + 1].mx) / t[j].pivot;
        t[j].my = (t[j].my - super(j) * t[j + 1].my) / t[j].pivot;
    }
}

}  // namespace

void bspline(const Point2D* points, int, int first, int last, int m, Point2D* out)
{
    setgeostatus(GeoOk);
    const std::int64_t count = static_cast<std::int64_t>(last) - first + 1;
    if (count < 3)
        setgeostatus(GeoTooFewPoints);
    if (last <= first)
        setgeostatus(GeoLastNotAfterFirst);
    if (tg_get_geostatus() != GeoOk)
        return;
    if (first < 1) {
        setgeostatus(GeoBadCount);
        return;
    }
    const Point2D* p = points + (first - 1);
    const int lastPoint = static_cast<int>(count - 1);

    // The drafting routines' splines run through a handful of points: their
    // table lives on the stack, and only longer ones take one from the heap.
    SplineEntry small[8];
    std::unique_ptr<SplineEntry[]> large;
    SplineEntry* t = small;
    if (count > std::ssize(small)) {
        large.reset(new (std::nothrow) SplineEntry[static_cast<std::size_t>(count)]);
        if (!large) {
            OutOfMemory();
            return;
        }
        t = large.get();
    }
    for (int j = 1; j <= lastPoint; ++j) {
        const double dx = p[j].x - p[j - 1].x;
        const double dy = p[j].y - p[j - 1].y;
        const double h = std::sqrt(dx * dx + dy * dy);
        if (GeoIsZero(h)) {
            setgeostatus(GeoRepeatedPoint);
            return;
        }
        t[j].h = h;
        t[j].s = t[j - 1].s + h;
        t[j].ux = dx / h;
        t[j].uy = dy / h;
    }
    SolveSlopes(t, lastPoint);
    // Span j runs from point j to point j + 1; its coefficients sit at entry j.
    for (int j = 0; j < lastPoint; ++j) {
        const SplineEntry& span = t[j + 1];
        const double w = 1 / span.h;
        const double ex = t[j].mx + span.mx - 2 * span.ux;
        const double ey = t[j].my + span.my - 2 * span.uy;
        t[j].cx = ((span.ux - t[j].mx) - ex) * 2 * w;
        t[j].cy = ((span.uy - t[j].my) - ey) * 2 * w;
        t[j].dx = ex * 6 * w * w;
        t[j].dy = ey * 6 * w * w;
    }

    const double length = t[lastPoint].s;
    int j = 0;
    for (int k = 0; k < m; ++k) {
        const double sigma = m > 1 ? k * length / (m - 1) : 0.0;
        while (j + 1 < lastPoint && GeoBelow(t[j + 1].s, sigma))
            ++j;
        const double r = sigma - t[j].s;
        const double r2 = r * r, r3 = r2 * r;
        out[k].x = p[j].x + t[j].mx * r + t[j].cx / 2 * r2 + t[j].dx / 6 * r3;
        out[k].y = p[j].y + t[j].my * r + t[j].cy / 2 * r2 + t[j].dy / 6 * r3;
    }
}

void tg_bspline_2d(int n, const XYPolygon* controls, int* total, XYPolygon* out)
{
    setgeostatus(GeoOk);
    if (n < 4 || *total < 1) {
        setgeostatus(GeoBadCount);
        return;
    }
    int held = 0;
    for (const XYNode* node = controls->head; node && held < n; node = node->next)
        ++held;
    const std::int64_t multiple = n - 2;
    const std::int64_t rounded = (*total + multiple - 1) / multiple * multiple;
    if (held < n || rounded >= INT32_MAX) {
        setgeostatus(GeoBadCount);
        return;
    }
    const int steps = static_cast<int>(rounded / (n - 3));

    if (!ReserveNodes(1 + static_cast<std::int64_t>(n - 3) * steps))
        return;
    CurveNodes curve;
    std::int32_t index = 0;
    const XYNode* p0 = controls->head;
    for (int span = 1; span <= n - 3; ++span, p0 = p0->next) {
        const XYNode* p1 = p0->next;
        const XYNode* p2 = p1->next;
        const XYNode* p3 = p2->next;
        const double a3x = (-p0->x + 3 * (p1->x - p2->x) + p3->x) / 6;
        const double a3y = (-p0->y + 3 * (p1->y - p2->y) + p3->y) / 6;
        const double a2x = (p0->x - 2 * p1->x + p2->x) / 2;
        const double a2y = (p0->y - 2 * p1->y + p2->y) / 2;
        const double a1x = (p2->x - p0->x) / 2;
        const double a1y = (p2->y - p0->y) / 2;
        const double a0x = (p0->x + 4 * p1->x + p2->x) / 6;
        const double a0y = (p0->y + 4 * p1->y + p2->y) / 6;
        // Later spans start where the previous one ended.
        for (int u = span == 1 ? 0 : 1; u <= steps; ++u) {
            const double t = static_cast<double>(u) / steps;
            const double x = ((a3x * t + a2x) * t + a1x) * t + a0x;
            const double y = ((a3y * t + a2y) * t + a1y) * t + a0y;
            curve.Add(index++, x, y);
        }
    }
    curve.MoveInto(out);
    *total = index;
}

void rotatepnt2d(double angle, double cx, double cy, double px, double py, Point2D* rotated)
{
    setgeostatus(GeoOk);
    if (GeoIsZero(angle)) {
        rotated->x = px;
        rotated->y = py;
        return;
    }
    const double a = radian(angle);
    const double c = std::cos(a);
    const double s = std::sin(a);
    rotated->x = cx + (px - cx) * c - (py - cy) * s;
    rotated->y = cy + (px - cx) * s + (py - cy) * c;
}
