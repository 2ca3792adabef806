#include "draft/Sleeves.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftKit.h"
#include "canvas/SeamAllowance.h"
#include "draft/KnitTops.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

using namespace kit;
constexpr YSense Up = YSense::Up;

const char* const IncompleteText = "Sleeve measurements incomplete.";
const char* const CurveErrorText = "Measurement  error..";

// The thirds of the cap are taken with this factor, not by dividing.
constexpr long double Third = 1.0L / 3;

using Points = std::vector<Point2D>;

// Tests the geometry status after a call that can fail; on failure tells
// the user.
bool CurveFailed()
{
    if (tg_get_geostatus() == GeoOk)
        return false;
    MessageBeep();
    SetStatusText(CurveErrorText);
    return true;
}

bool Bezier(std::initializer_list<Point2D> controls, int count, Points& out)
{
    const Points c(controls);
    out.assign(static_cast<std::size_t>(count), Point2D{});
    beziercurve2d(c.data(), static_cast<int>(c.size()), count, out.data());
    return !CurveFailed();
}

bool Spline(std::initializer_list<Point2D> through, int count, Points& out)
{
    const Points p(through);
    const int n = static_cast<int>(p.size());
    out.assign(static_cast<std::size_t>(count), Point2D{});
    bspline(p.data(), n, 1, n, count, out.data());
    return !CurveFailed();
}

// Where the cap's construction lines sit across the sleeve, from the biceps
// width: a quarter of the half biceps in from the +x end, the shoulders at
// the height of the cap top, the span from the -x shoulder to the back of
// the cap, and half of the last eighth out from the -x end.
struct CapWidths {
    double quarter;   // 3B/8
    double shoulder;  // 5B/32, both sides
    double backSpan;  // 9B/32
    double back;      // -7B/16
};

CapWidths StandardCapWidths(double b)
{
    return CapWidths{3 * b / 8, 5 * b / 32, 9 * b / 32, -7 * b / 16};
}

SleeveCap ConstructCap(double halfBiceps, double bicepsY, double topY, const CapWidths& w)
{
    const double h = topY - bicepsY;
    SleeveCap c;
    c.R = {halfBiceps, bicepsY};
    c.L = {-halfBiceps, bicepsY};
    c.T = {0, topY};
    c.C1 = {static_cast<double>(w.quarter - (w.quarter - w.shoulder) * Third),
            static_cast<double>(bicepsY + h * Third)};
    c.C2 = {static_cast<double>(w.quarter - 2 * (w.quarter - w.shoulder) * Third),
            static_cast<double>(bicepsY + 2 * h * Third)};
    c.C4 = {static_cast<double>(-w.shoulder - w.backSpan * Third),
            static_cast<double>(bicepsY + 2 * h * Third)};
    c.C5 = {-w.shoulder - w.backSpan / 2, bicepsY + h / 2};
    c.Q = {w.back + 0.8, bicepsY};
    return c;
}

}  // namespace

SleeveCap BasicSleeveCap(double overarm, double underarm, double biceps)
{
    return ConstructCap(biceps / 2, underarm, overarm, StandardCapWidths(biceps));
}

int DraftBasicSleeve(int scale)
{
    Draft.ScalePercent = scale;
    SetPieceTitle("Basic sleeve");
    if (!SleeveMeasurementsComplete()) {
        MessageBeep();
        SetStatusText(IncompleteText);
        return 0;
    }
    setgeostatus(0);
    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);

    const MeasurementRecord& r = Record();
    const double OL = r.OverarmLength, UL = r.UnderarmLength, B = r.BicepsCircumference,
                 E = r.ElbowCircumference, W = r.WristCircumference;
    const SleeveCap cap = BasicSleeveCap(OL, UL, B);
    const Point2D R = cap.R, L = cap.L, T = cap.T;
    const Point2D ER{E / 2, UL / 2 + 0.5}, EL{-E / 2, UL / 2 + 0.5};
    const Point2D WR{2 * W / 3, 0}, WL{-W / 3, -0.5}, W0{-W / 3, 0};

    MoveTo(Up, R);
    MoveTo(Up, R);
    Points capFront;
    if (!Spline({R, cap.C1, cap.C2, T, cap.C4, cap.C5}, CurveCount(150, 10), capFront))
        return 0;
    LineThrough(Up, capFront, 1, capFront.size() - 1);

    Points capBack;
    if (!Bezier({cap.C5, cap.Q, L}, CurveCount(20, 6), capBack))
        return 0;
    LineThrough(Up, capBack, 1, capBack.size() - 1);

    MoveTo(Up, L);
    MoveTo(Up, W0);

    // The -x seam is an arc bowing outward through a point 3/8 inside the
    // elbow line.
    const std::uint8_t circleMode = 1;
    CircleRec circle;
    circleequation(&circleMode, L.x, L.y, -E / 2 + 0.375, UL / 2 + 0.5, WL.x, WL.y, &circle);
    if (CurveFailed())
        return 0;
    ArcRec arc;
    tg_arc_ser(L.x, L.y, WL.x, WL.y, circle.r, &arc);
    if (CurveFailed())
        return 0;
    XYPolygon arcPoints;
    std::int32_t arcCount = 0;
    tg_arcpnts(arc, CurveCount(100, 10), &arcPoints, &arcCount);
    if (CurveFailed())
        return 0;
    MoveTo(Up, L);
    for (const XYNode* n = arcPoints.head; n; n = n->next)
        CanvasLineToUp(n->x, n->y);

    Points seam;
    if (!Bezier({R, {E / 2 - 0.5, UL / 2 + 0.5}, WR}, CurveCount(40, 6), seam))
        return 0;
    MoveTo(Up, R);
    LineThrough(Up, seam, 0, seam.size() - 1);

    Points wrist;
    if (!Bezier({WL, {0, 0}, WR}, CurveCount(40, 6), wrist))
        return 0;
    MoveTo(Up, WL);
    LineThrough(Up, wrist, 0, wrist.size() - 1);

    CanvasSelectPen(pens.ThinPen);
    CanvasLineUp(0, OL - 1, 0, 1);
    Line(Up, L, R);
    Line(Up, ER, EL);
    CanvasSelectPen(pens.ThickPen);
    return 1;
}

namespace {

enum class Lower {
    Long,           // straight seams to the wrist
    Short,          // seams to a hem 5 inches below the biceps line
    CapSleeve,      // seams to a hem 1.5 inches below the biceps line
    MensLong,       // curved seams, wrist with placket and pleats, cuff
    Gathered,       // straight seams, gathered hem
    GatheredShort,  // short seams, gathered hem, band
    Bishop,         // cap and hem spread about two pivots
    KnitTop,        // from the knit-top size table
};

struct SleeveStyle {
    int code;
    const char* title;
    Lower lower;
    double top, biceps, halfBiceps;  // added to OL, UL and B/2
    double wristEase;                // men's long sleeves: wrist corners at +-(W/2 + this)
    bool cuff;
};

// clang-format off
const SleeveStyle SleeveStyles[] = {
    {602, "Gathered sleeve", Lower::Gathered, 0, 0, 0, 0, false},
    {603, "Gath. short sleeve", Lower::GatheredShort, 1.25, 0, 2.375, 0, false},
    {604, "Bishop sleeve", Lower::Bishop, 0, 0, 0, 0, false},
    {605, "Semi-fitted blouse-long sleeve", Lower::Long, -0.5, -1.0, 0, 0, false},
    {606, "Semi-fitted blouse-short sleeve", Lower::Short, -0.5, -1.0, 0, 0, false},
    {607, "Semi-fitted blouse-cap sleeve", Lower::CapSleeve, -0.5, -1.0, 0, 0, false},
    {608, "Tunic long sleeve", Lower::Long, -1.5, -1.5, 1.5, 0, false},
    {609, "Tunic short sleeve", Lower::Short, -1.5, -1.5, 1.5, 0, false},
    {610, "Loose blouse long sleeve", Lower::Long, -0.5, 0, 1.0, 0, false},
    {611, "Loose blouse short sleeve", Lower::Short, -0.5, 0, 1.0, 0, false},
    {612, "Loose dress shirt - long sleeve with cuff", Lower::Bishop, -0.5, -2.0, 1.5, 0, true},
    {613, "Loose dress shirt - long sleeve", Lower::Long, -0.5, -2.0, 1.5, 0, false},
    {614, "Loose dress shirt short sleeve", Lower::Short, -0.5, -2.0, 1.5, 0, false},
    {615, "Fitted dress shirt - long sleeve with cuff", Lower::Bishop, -0.5, -1.0, 1.0, 0, true},
    {616, "Fitted dress shirt - long sleeve", Lower::Long, -0.5, -1.0, 1.0, 0, false},
    {617, "Fitted dress shirt short sleeve", Lower::Short, -0.5, -1.0, 1.0, 0, false},
    {618, "Fitted pullover-long sleeve", Lower::Long, -1.0, 0, 1.0, 0, false},
    {619, "Fitted pullover-short sleeve", Lower::Short, -1.0, 0, 1.0, 0, false},
    {623, "Men's fitted dress shirt - long sleeve", Lower::MensLong, 0.5, 0, 1.75, 2.75, false},
    {624, "Men's fitted dress shirt short sleeve", Lower::Short, 0.5, 0, 1.75, 2.75, false},
    {625, "Men's Loose dress shirt - long sleeve", Lower::MensLong, -2.5, 0, 4.5, 3.75, false},
    {626, "Men's loose dress shirt short sleeve", Lower::Short, -2.5, 0, 4.5, 3.75, false},
    {630, "T-Shirt sleeve", Lower::KnitTop, 0, 0, 0, 0, false},
};
// clang-format on

const SleeveStyle* FindSleeveStyle(int code)
{
    for (const SleeveStyle& s : SleeveStyles)
        if (s.code == code)
            return &s;
    return nullptr;
}

// Everything one garment-sleeve call works with.
struct Sleeve {
    const SleeveStyle* style = nullptr;
    int code = 0;
    bool turtleneck = false;
    SleeveCap cap{};
    double B = 0, W = 0;
    double wrist = 0;    // Wf, the wrist width with ease
    Point2D WL{}, WR{};  // men's and knit-top wrist corners
    double y0 = 0;       // the bishop's wrist line
    double frontNotch = 5.0, backNotch = 3.75;
    double sa = 0;
    Pen outline, thin, dotted;
    // The cap's allowance line near R (its first two stored points, from R
    // inward) and near L (its last two), for closing the corners.
    bool frontCapLine = false, backCapLine = false;
    Point2D frontCapEnd{}, frontCapNext{}, backCapEnd{}, backCapNext{};
};

// Joins a side's allowance line (from `from` to its top `end`) to the cap's
// allowance line (ending at capEnd, coming from capNext) at their crossing.
void CloseCorner(const Point2D& from, const Point2D& end, const Point2D& capNext,
                 const Point2D& capEnd)
{
    Point2D crossing;
    if (!IntersectLines(from.x, from.y, end.x, end.y, capNext.x, capNext.y, capEnd.x, capEnd.y,
                        &crossing))
        return;
    Line(Up, end, crossing);
    Line(Up, crossing, capEnd);
}

void CloseFrontCorner(const Sleeve& s, const Point2D& from, const Point2D& end)
{
    if (s.frontCapLine)
        CloseCorner(from, end, s.frontCapNext, s.frontCapEnd);
}

void CloseBackCorner(const Sleeve& s, const Point2D& from, const Point2D& end)
{
    if (s.backCapLine)
        CloseCorner(from, end, s.backCapNext, s.backCapEnd);
}

// Two parallel ticks across the back of the cap at (x, y), the second moved
// by (dx, dy).
void BackNotchTicks(double x, double y, double dx, double dy)
{
    CanvasLineUp(x - 0.25, y + 0.25, x + 0.25, y - 0.25);
    CanvasLineUp(x - 0.25 + dx, y + 0.25 + dy, x + 0.25 + dx, y - 0.25 + dy);
}

// The back notch, measured along the back curve from its end at L.
void DrawBackNotch(const Points& back, double notch, double sideShift)
{
    float length = 0;
    for (std::size_t i = back.size() - 1; i >= 2; --i) {
        length = static_cast<float>(length + Distance(back[i - 1], back[i]));
        if (length >= notch) {
            const double over = length - notch;
            BackNotchTicks(back[i].x, back[i].y - over, sideShift, 0.375);
            return;
        }
    }
    BackNotchTicks(back[1].x, back[1].y + (notch - length), 0, 0.375);
}

// Draws on through points[from + 1 ... to] from points[from], with the front
// notch where the length along them reaches `notch`.
void DrawWithFrontNotch(const Points& points, std::size_t from, std::size_t to, double notch)
{
    float length = 0;
    bool notched = false;
    for (std::size_t i = from + 1; i <= to; ++i) {
        length = static_cast<float>(length + Distance(points[i - 1], points[i]));
        if (!notched && length >= notch) {
            notched = true;
            const double over = length - notch;
            CanvasLineUp(points[i].x - 0.25, points[i].y - over, points[i].x + 0.25,
                         points[i].y - over);
            MoveTo(Up, points[i - 1]);
        }
        LineTo(Up, points[i]);
    }
}

// The cap's allowance: along the back curve with OffsetCurve and along the
// cap spline without its last point with OffsetCurveQuadrant, keeping the
// ends for the corners. The cap meets the back curve at an angle, so the two
// lines leave a gap there, which a straight line bridges.
void DrawCapAllowance(Sleeve& s, const Points& capSpline, const Points& back)
{
    Points backLine = back;
    const auto backCount = static_cast<std::int32_t>(backLine.size());
    if (OffsetCurve(s.sa, 3, backCount, backLine.data(), 0) && backCount >= 3) {
        s.backCapLine = true;
        s.backCapEnd = backLine[backLine.size() - 2];
        s.backCapNext = backLine[backLine.size() - 3];
    }
    Points capLine(capSpline.begin(), capSpline.end() - 1);
    const auto capCount = static_cast<std::int32_t>(capLine.size());
    if (OffsetCurveQuadrant(s.sa, 3, capCount, capLine.data(), 0) && capCount >= 4) {
        s.frontCapLine = true;
        s.frontCapEnd = capLine[1];
        s.frontCapNext = capLine[2];
        if (s.backCapLine) {
            CanvasSelectPen(s.dotted);
            Line(Up, capLine[capLine.size() - 2], backLine[0]);
        }
    }
    CanvasSelectPen(s.outline);
}

bool DraftKnitTopSleeve(Sleeve& s)
{
    const SleeveCap& c = s.cap;
    const Point2D L = c.L, R = c.R, WL = s.WL, WR = s.WR;
    const double sa = s.sa;
    MoveTo(Up, L);
    LineTo(Up, WL);
    LineTo(Up, WR);
    LineTo(Up, R);
    if (sa > 0) {
        // Down to the hem's allowance, SA below the wrist line, so that the
        // cutting line is closed.
        CanvasSelectPen(s.dotted);
        Polyline(Up, {{L.x - sa, L.y + sa}, {WL.x - sa, 0}, {WL.x - sa, -sa}});
        Polyline(Up, {{WR.x + sa, -sa}, {WR.x + sa, 0}, {R.x + sa, R.y + sa}});
        CanvasSelectPen(s.outline);
    }
    CanvasLineUp(0, c.T.y - 0.5, 0, c.T.y - 1);

    const bool banded =
        !s.turtleneck && Style.StyleOptionIndex > 6 && Style.CurrentStyleIndex % 2 != 0;
    if (!s.turtleneck && !banded) {
        const Points hem{WL, {WL.x - 0.375, -1}, {WR.x + 0.375, -1}, WR};
        Polyline(Up, hem);
        if (sa > 0) {
            CanvasSelectPen(s.dotted);
            Polyline(Up, {{WL.x - sa, -sa},
                          {WL.x - 0.375 - sa, -1 - sa},
                          {WR.x + 0.375 + sa, -1 - sa},
                          {WR.x + sa, -sa}});
            CanvasSelectPen(s.outline);
        }
    } else {
        if (sa > 0) {
            CanvasSelectPen(s.dotted);
            CanvasLineUp(WL.x - sa, -sa, WR.x + sa, -sa);
            CanvasSelectPen(s.outline);
        }
        if (s.turtleneck)
            Rectangle(Up, -5, -3, 5, -7);
        else
            Rectangle(Up, (2 * WL.x - 3.5) / 2, -3, -(2 * WL.x - 3.5) / 2, -5.5);
    }

    Points capCurve;
    if (!Bezier({L, {L.x + 5, L.y - 0.75}, {0, c.T.y + 3}, {R.x - 5, R.y - 0.75}, R}, CurveCount(50, 8),
                capCurve))
        return false;
    Polyline(Up, capCurve);
    if (sa > 0) {
        CanvasSelectPen(s.dotted);
        CanvasMoveToUp(L.x - sa, L.y + sa);
        for (const Point2D& p : capCurve)
            CanvasLineToUp(p.x, p.y + sa);
        CanvasLineToUp(R.x + sa, R.y + sa);
    }
    return true;
}

// Long sleeves: straight seams to the wrist, allowance with a flared
// 1.25-inch hem.
void DraftLongLower(Sleeve& s)
{
    const Point2D R = s.cap.R, L = s.cap.L;
    const double a = s.wrist / 2, sa = s.sa;
    Polyline(Up, {R, {a, 0}, {-a, 0}, L});
    if (sa <= 0)
        return;
    CanvasSelectPen(s.dotted);
    const Point2D rTop{R.x + sa, R.y}, rWrist{a + sa, 0}, lWrist{-a - sa, 0}, lTop{L.x - sa, L.y};
    Polyline(Up, {rTop, rWrist, {a + sa + 0.5, -1.25}, {-a - sa - 0.5, -1.25}, lWrist, lTop});
    CloseFrontCorner(s, rWrist, rTop);
    CloseBackCorner(s, lWrist, lTop);
    CanvasSelectPen(s.outline);
}

// The end of a short seam, or of its allowance line, that runs `length` from
// `from` parallel to the line from the seam's top down to the wrist corner
// (corner, 0). PerpendicularPoint steps backwards along the line, so the
// length is negated when the corner lies at larger x (the -x seam, or a
// sleeve narrower than its wrist).
Point2D ShortSeamEnd(const Point2D& top, double corner, const Point2D& from, double length)
{
    Point2D end;
    PerpendicularPoint(top.y / (top.x - corner), top.x > corner ? length : -length, from.x, from.y,
                       end.x, end.y);
    return end;
}

bool DegenerateSeam(double x, double corner) { return x == corner || x == 2.0; }

// Short and cap sleeves: seams from the biceps line toward the wrist corners,
// cut at the hem depth.
void DraftShortLower(Sleeve& s, double depth)
{
    const Point2D R = s.cap.R, L = s.cap.L;
    const double a = s.wrist / 2, sa = s.sa;
    const double length = std::sqrt(depth * depth + (2 * a - R.x) * (2 * a - R.x));
    const bool right = !DegenerateSeam(R.x, a), left = !DegenerateSeam(L.x, -a);
    if (!right || !left)
        SetStatusText(CurveErrorText);

    Points outline;
    if (right) {
        outline.push_back(R);
        outline.push_back(ShortSeamEnd(R, a, R, length));
    }
    if (left) {
        outline.push_back(ShortSeamEnd(L, -a, L, length));
        outline.push_back(L);
    }
    if (right && left) {
        Polyline(Up, outline);
    } else if (!outline.empty()) {
        Line(Up, outline[0], outline[1]);
    }
    if (sa <= 0)
        return;

    CanvasSelectPen(s.dotted);
    const Point2D rTop{R.x + sa, R.y}, lTop{L.x - sa, L.y};
    const bool pullover = s.code == 619;
    Points path;
    Point2D rEnd{}, lEnd{};
    if (right) {
        rEnd = ShortSeamEnd(R, a, rTop, length);
        path.push_back(rTop);
        path.push_back(rEnd);
        path.push_back(pullover ? ShortSeamEnd(R, a, rTop, length + 1)
                                : Point2D{rEnd.x + 0.5, rEnd.y - 1.25});
    }
    if (left) {
        lEnd = ShortSeamEnd(L, -a, lTop, length);
        path.push_back(pullover ? ShortSeamEnd(L, -a, lTop, length + 1)
                                : Point2D{lEnd.x - 0.5, lEnd.y - 1.25});
        path.push_back(lEnd);
        path.push_back({L.x - sa, L.y + sa});
    }
    if (!path.empty())
        Polyline(Up, path);
    if (right)
        CloseFrontCorner(s, rEnd, rTop);
    if (left)
        CloseBackCorner(s, lEnd, {L.x - sa, L.y + sa});
    CanvasSelectPen(s.outline);
}

// Men's long sleeves: curved seams, the wrist with placket and pleat marks,
// and the cuff.
bool DraftMensLower(Sleeve& s)
{
    const Point2D R = s.cap.R, L = s.cap.L, WR = s.WR, WL = s.WL;
    const double ul = R.y, sa = s.sa;
    const int count = CurveCount(50, 8);
    Points rightSeam, leftSeam;
    if (!Bezier({R, {WR.x, 0.65 * ul}, {WR.x, 0.4 * ul}}, count, rightSeam))
        return false;
    if (!Bezier({L, {WL.x, 0.65 * ul}, {WL.x, 0.4 * ul}}, count, leftSeam))
        return false;
    Polyline(Up, rightSeam);
    LineTo(Up, WR);
    Polyline(Up, leftSeam);
    LineTo(Up, WL);

    if (sa > 0) {
        Points rightLine = rightSeam, leftLine = leftSeam;
        const auto n = static_cast<std::int32_t>(count);
        const std::size_t last = rightLine.size() - 2;
        if (OffsetCurve(-sa, 2, n, rightLine.data(), 0)) {
            CanvasSelectPen(s.dotted);
            Line(Up, rightLine[last], {WR.x + sa, 0});
            CloseFrontCorner(s, rightLine[1], rightLine[0]);
        }
        if (OffsetCurve(sa, 2, n, leftLine.data(), 0)) {
            CanvasSelectPen(s.dotted);
            Line(Up, leftLine[last], {WL.x - sa, 0});
            CloseBackCorner(s, leftLine[1], leftLine[0]);
        }
        CanvasSelectPen(s.outline);
    }

    Points wrist;
    if (!Bezier({WL, {WL.x + 3.5, 0}, {(WL.x + 3.5 + WR.x) / 2, -1.25}, {WR.x - 2, 0}, WR}, count,
                wrist))
        return false;
    Polyline(Up, wrist);

    CanvasLineUp(WL.x + 3.75, 4, WL.x + 3.75, -1);
    CanvasLineUp(WL.x + 3.5, 4, WL.x + 4, 4);
    for (double x : {5.75, 7.75, 8.75, 10.75})
        CanvasLineUp(WL.x + x, 0, WL.x + x, -1);
    Rectangle(Up, -6, -3, 6, -9);
    return true;
}

const Point2D* FirstAtOrRightOf(const Points& points, double x)
{
    for (const Point2D& p : points)
        if (p.x >= x)
            return &p;
    return nullptr;
}

// The gathered sleeve: straight seams and a hem curving below the wrist line.
bool DraftGatheredLower(const Sleeve& s)
{
    const Point2D R = s.cap.R, L = s.cap.L;
    CanvasLineUp(L.x, L.y, L.x, 0);
    CanvasLineUp(R.x, R.y, R.x, 0);
    Points hem;
    if (!Spline({{L.x, 0}, {L.x / 2, -0.625}, {0, -0.375}, {R.x / 2, 0}, {R.x, 0}}, CurveCount(150, 10),
                hem))
        return false;
    Polyline(Up, hem);
    if (const Point2D* p = FirstAtOrRightOf(hem, -3))
        CanvasLineUp(p->x, p->y, p->x, p->y + 3);
    CanvasLineUp(0, s.cap.T.y - 1, 0, 1);
    return true;
}

// The gathered short sleeve: 2-inch seams, a gathered hem and its band.
bool DraftGatheredShortLower(const Sleeve& s)
{
    const Point2D R = s.cap.R, L = s.cap.L, T = s.cap.T;
    const double ul = L.y;
    CanvasLineUp(L.x, L.y, L.x, L.y - 2);
    CanvasLineUp(R.x, R.y, R.x, R.y - 2);
    Points hem;
    if (!Spline({{L.x, L.y - 2},
                 {-2.25, L.y - 3},
                 {-0.625, L.y - 2.95},
                 {R.x / 4, L.y - 2.5},
                 {R.x / 2, L.y - 2.25},
                 {3 * R.x / 4, R.y - 2.1},
                 {R.x, R.y - 2}},
                CurveCount(150, 10), hem))
        return false;
    Polyline(Up, hem);
    Rectangle(Up, -s.B / 2, ul - 4, s.B / 2, ul - 6);
    CanvasSelectPen(s.thin);
    CanvasLineUp(0, ul - 4.2, 0, ul - 5.8);
    CanvasLineUp(T.x, T.y, 0, ul - 2);
    CanvasSelectPen(s.outline);
    return true;
}

Point2D Turned(const Point2D& p, const Point2D& pivot, double angle)
{
    Point2D r;
    rotatepnt2d(angle, pivot.x, pivot.y, p.x, p.y, &r);
    return r;
}

// Turns p about pivot from `start` by `step` degrees until `spread(turned)`
// holds or the angle reaches `limit`, which is then used.
template <typename Reached>
double SpreadAngle(const Point2D& pivot, const Point2D& p, double start, double step, double limit,
                   Reached spread)
{
    for (double angle = start;; angle += step) {
        if (step < 0 ? angle <= limit : angle >= limit)
            return limit;
        if (spread(Turned(p, pivot, angle)))
            return angle;
    }
}

// The bishop cap between the pivots (the panels outside them are drawn
// turned later): returns the pivots' point numbers.
bool DrawBishopMiddle(const Points& cap, std::size_t& front, std::size_t& back)
{
    std::size_t i = 0;
    while (i < cap.size() && cap[i].x > 2)
        ++i;
    std::size_t j = i;
    while (j < cap.size() && cap[j].x > -2)
        ++j;
    // The front panel turns at least one point besides its pivot.
    if (i < 2 || j == cap.size()) {
        MessageBeep();
        SetStatusText(CurveErrorText);
        return false;
    }
    front = i - 1;
    back = j;
    MoveTo(Up, cap[front]);
    LineThrough(Up, cap, front + 1, back - 1);
    return true;
}

// The bishop sleeve: the front and back panels turned outward about the
// pivots, which spreads the hem, then the new hem through the spread.
bool DraftBishopLower(Sleeve& s, const Points& cap, std::size_t front, std::size_t back)
{
    const SleeveCap& c = s.cap;
    const Point2D R = c.R, L = c.L;
    const double y0 = s.y0, sa = s.sa;
    const Point2D frontPivot = cap[front], backPivot = cap[back];

    Points hem;
    if (!Spline({{L.x, y0}, {L.x / 2, y0 - 0.625}, {0, y0 - 0.375}, {R.x / 2, y0}, {R.x, y0}},
                CurveCount(150, 10), hem))
        return false;
    const Point2D* backHem = FirstAtOrRightOf(hem, backPivot.x);
    const Point2D* frontHem = FirstAtOrRightOf(hem, frontPivot.x);
    if (!backHem || !frontHem) {
        MessageBeep();
        SetStatusText(CurveErrorText);
        return false;
    }
    const double backAngle = SpreadAngle(backPivot, *backHem, -5, -0.1, -40, [&](const Point2D& p) {
        return p.x <= backPivot.x - 3.0;
    });
    const double frontAngle = SpreadAngle(frontPivot, *frontHem, 1, 0.1, 45, [&](const Point2D& p) {
        return p.x >= frontPivot.x + 1.5;
    });
    const Point2D backHemTurned = Turned(*backHem, backPivot, backAngle);
    const Point2D frontHemTurned = Turned(*frontHem, frontPivot, frontAngle);
    const Point2D backCorner = Turned(hem[1], backPivot, backAngle);
    const Point2D frontCorner = Turned({R.x, y0}, frontPivot, frontAngle);

    Points redrawn;
    if (!Spline({R, c.C1, {c.C2.x, c.C2.y - 0.1}, c.T, c.C4, c.C5}, static_cast<int>(cap.size()),
                redrawn))
        return false;
    Points frontPanel(front + 1), backPanel;
    for (std::size_t i = 1; i <= front; ++i)
        frontPanel[i] = Turned(redrawn[i], frontPivot, frontAngle);
    frontPanel[0] = frontCorner;
    MoveTo(Up, frontCorner);
    LineTo(Up, frontPanel[1]);
    DrawWithFrontNotch(frontPanel, 1, front, s.frontNotch);

    MoveTo(Up, redrawn[back - 1]);
    for (std::size_t i = back; i < redrawn.size(); ++i)
        backPanel.push_back(Turned(redrawn[i], backPivot, backAngle));
    LineThrough(Up, backPanel, 0, backPanel.size() - 1);

    Points backCurve;
    if (!Bezier({c.C5, c.Q, L}, CurveCount(20, 12), backCurve))
        return false;
    for (Point2D& p : backCurve)
        p = Turned(p, backPivot, backAngle);
    LineThrough(Up, backCurve, 1, backCurve.size() - 1);
    LineTo(Up, backCorner);
    DrawBackNotch(backCurve, s.backNotch, 0);

    if (sa > 0) {
        // The cap as drawn: the turned front panel, the middle, the turned
        // back panel.
        Points drawnCap(frontPanel.begin() + 1, frontPanel.end());
        drawnCap.insert(drawnCap.end(), cap.begin() + static_cast<std::ptrdiff_t>(front) + 1,
                        cap.begin() + static_cast<std::ptrdiff_t>(back));
        drawnCap.insert(drawnCap.end(), backPanel.begin(), backPanel.end());
        DrawCapAllowance(s, drawnCap, Points(backCurve.begin(), backCurve.end() - 1));
        CanvasSelectPen(s.dotted);
        const Point2D frontFrom{frontCorner.x + sa, frontCorner.y};
        const Point2D frontTop{frontPanel[1].x + sa, frontPanel[1].y};
        const Point2D backFrom{backCorner.x - sa, backCorner.y};
        const Point2D backTop{backCurve.back().x - sa, backCurve.back().y};
        Line(Up, frontFrom, frontTop);
        Line(Up, backFrom, backTop);
        CloseFrontCorner(s, frontFrom, frontTop);
        CloseBackCorner(s, backFrom, backTop);
        CanvasSelectPen(s.outline);
    }

    Points newHem;
    if (!Spline({backCorner,
                 backHemTurned,
                 *backHem,
                 {0, y0 - 0.375},
                 *frontHem,
                 frontHemTurned,
                 frontCorner},
                CurveCount(100, 10), newHem))
        return false;
    Polyline(Up, newHem);
    if (const Point2D* p = FirstAtOrRightOf(newHem, -3))
        CanvasLineUp(p->x, p->y, p->x, p->y + 3.25);
    CanvasSelectPen(s.thin);
    CanvasLineUp(0, c.T.y - 1, 0, y0 + 1);
    CanvasSelectPen(s.outline);
    return true;
}

// The cuff piece below the raised wrist line, with rounded lower corners and
// the button mark.
bool DraftCuff(const Sleeve& s)
{
    const double y0 = s.y0, c = s.W + 1.875;
    CanvasLineUp(0, y0 - 1, -c, y0 - 1);
    CanvasLineUp(0, y0 - 1, 0, y0 - 2);
    CanvasLineUp(-c, y0 - 1, -c, y0 - 2);
    CanvasLineUp(-1.25, y0 - 3.25, -c + 1.25, y0 - 3.25);
    const int count = CurveCount(50, 8);
    Points corner;
    if (!Bezier({{0, y0 - 2}, {0, y0 - 3.25}, {-1.25, y0 - 3.25}}, count, corner))
        return false;
    Polyline(Up, corner);
    if (!Bezier({{-c, y0 - 2}, {-c, y0 - 3.25}, {-c + 1.25, y0 - 3.25}}, count, corner))
        return false;
    Polyline(Up, corner);
    CanvasLineUp(-3, y0 - 2, -5, y0 - 2);
    CanvasLineUp(-5, y0 - 2, -4.75, y0 - 1.75);
    CanvasLineUp(-5, y0 - 2, -4.75, y0 - 2.25);
    if (Draft.PrinterMode) {
        CanvasTextUp(-5, y0 - 1, "Cuff cut 4");
        CanvasTextUp(-5, y0 - 2, "Interfacing cut 2");
        CanvasTextUp(-0.75, y0 - 2.25, "X");
    }
    return true;
}

int MapShirtCode(int code, bool& turtleneck)
{
    turtleneck = false;
    switch (code) {
    case 25: return Style.StyleOptionIndex < 7 ? 623 : 624;
    case 36: return Style.StyleOptionIndex < 5 ? 625 : 626;
    case 34: turtleneck = true; return 630;
    default: return code;
    }
}

// The cap top, biceps line, half biceps and wrist of the sleeve; false with
// a message when the code or the size is unknown or a measurement missing.
bool SetUpSleeve(Sleeve& s)
{
    if (!s.style) {
        MessageBeep();
        SetStatusText("No sleeve for this style.");
        return false;
    }
    if (s.style->lower == Lower::KnitTop) {
        const int button =
            Draft.PrinterMode ? Style.TShirtSize : FirstKnitSizeButton + PreviewKnitSize;
        if (button < FirstKnitSizeButton || button >= FirstKnitSizeButton + KnitSizeCount) {
            MessageBeep();
            SetStatusText("Choose a T-shirt size from Extra Small to Extra Large.");
            return false;
        }
        const KnitSize::Sleeve& k = KnitSizes[button - FirstKnitSizeButton].sleeve;
        double top = k.capTop, biceps = k.biceps, left = k.wristLeft, right = k.wristRight;
        if (s.turtleneck) {
            top += 9;
            biceps += 9;
            left += 2;
            right -= 2;
        }
        s.cap.R = {k.halfBiceps, biceps};
        s.cap.L = {-k.halfBiceps, biceps};
        s.cap.T = {0, top};
        s.WL = {left, 0};
        s.WR = {right, 0};
        return true;
    }
    if (!SleeveMeasurementsComplete()) {
        MessageBeep();
        SetStatusText(IncompleteText);
        return false;
    }
    const MeasurementRecord& r = Record();
    const double OL = r.OverarmLength, UL = r.UnderarmLength;
    s.B = r.BicepsCircumference;
    s.W = r.WristCircumference;
    const SleeveStyle& st = *s.style;
    double biceps = UL + st.biceps;
    if ((s.code == 608 || s.code == 609) && Style.CurrentStyleIndex > 9) {
        biceps += 1.5;
        biceps += 1.5;
    }
    const double half = s.B / 2 + st.halfBiceps;
    CapWidths widths = StandardCapWidths(2 * half);
    if (s.code == 603) {
        widths = StandardCapWidths(s.B);
        widths.quarter += 2.375;
        widths.shoulder += 0.625;
        widths.backSpan += 1.75;
        widths.back -= 2.375;
    }
    s.cap = ConstructCap(half, biceps, OL + st.top, widths);
    s.wrist = s.W + 1.5;
    s.WL = {-(s.W / 2 + st.wristEase), 0};
    s.WR = {s.W / 2 + st.wristEase, 0};
    if (st.cuff)
        s.y0 = 1.5;
    if (s.code == 625 || s.code == 626) {
        s.frontNotch = 6.5;
        s.backNotch = 4.75;
    }
    return true;
}

bool DraftSleevePiece(Sleeve& s)
{
    if (s.style->lower == Lower::KnitTop)
        return DraftKnitTopSleeve(s);

    const SleeveCap& c = s.cap;
    const bool bishop = s.style->lower == Lower::Bishop;
    const double markX = s.code == 625 || s.code == 626 ? 0.75 : 0.25;
    CanvasLineUp(markX, c.T.y + 0.25, markX, c.T.y - 0.25);
    MoveTo(Up, c.R);
    Points capSpline;
    if (!Spline({c.R, {c.C1.x, c.C1.y + 0.25}, c.C2, c.T, c.C4, c.C5}, CurveCount(150, 20), capSpline))
        return false;
    if (bishop) {
        std::size_t front = 0, back = 0;
        if (!DrawBishopMiddle(capSpline, front, back) ||
            !DraftBishopLower(s, capSpline, front, back))
            return false;
        return !s.style->cuff || DraftCuff(s);
    }
    DrawWithFrontNotch(capSpline, 0, capSpline.size() - 1, s.frontNotch);

    Points back;
    if (!Bezier({c.C5, c.Q, c.L}, CurveCount(50, 8), back))
        return false;
    LineThrough(Up, back, 1, back.size() - 1);
    if (s.sa > 0)
        DrawCapAllowance(s, capSpline, back);
    DrawBackNotch(back, s.backNotch, 0.125);

    switch (s.style->lower) {
    case Lower::Long: DraftLongLower(s); break;
    case Lower::Short: DraftShortLower(s, 5.0); break;
    case Lower::CapSleeve: DraftShortLower(s, 1.5); break;
    case Lower::MensLong:
        if (!DraftMensLower(s))
            return false;
        break;
    case Lower::Gathered: return DraftGatheredLower(s);
    case Lower::GatheredShort: return DraftGatheredShortLower(s);
    case Lower::Bishop:
    case Lower::KnitTop: break;
    }
    CanvasSelectPen(s.thin);
    const bool isShort = s.style->lower == Lower::Short || s.style->lower == Lower::CapSleeve;
    const double depth = s.style->lower == Lower::Short ? 5.0 : 1.5;
    CanvasLineUp(0, c.T.y - 1, 0, isShort ? c.R.y - depth : 1);
    CanvasSelectPen(s.outline);
    return true;
}

}  // namespace

int DraftGarmentSleeve(int code, int scale)
{
    Sleeve s;
    s.code = MapShirtCode(code, s.turtleneck);
    Draft.ScalePercent = scale;
    s.style = FindSleeveStyle(s.code);
    if (!SetUpSleeve(s))
        return 0;

    const Rgb black{0, 0, 0};
    s.thin = Pen{PenStyle::Solid, 1, black};
    s.outline = Pen{PenStyle::Solid, scale <= 25 ? 1 : 2, black};
    s.dotted = Pen{PenStyle::Dotted, 1, black};
    s.sa = Draft.SeamAllowance;
    CanvasSelectPen(s.outline);
    SetPieceTitle(s.turtleneck ? "Turtle Neck sleeve" : s.style->title);
    setgeostatus(0);

    const bool drawn = DraftSleevePiece(s);
    CanvasSelectPen(s.outline);
    CanvasSelectPen(Pen{PenStyle::Solid, 1, black});
    return drawn ? 1 : 0;
}
