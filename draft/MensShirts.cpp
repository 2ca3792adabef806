#include "draft/MensShirts.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/SeamAllowance.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace bodice;

namespace {

constexpr YSense Up = YSense::Up;
constexpr YSense Down = YSense::Down;

const char* const UnknownStyleMessage = "There is no dress shirt of this style.";
const char* const UnknownBackStylingMessage = "There is no back styling of this kind.";
const char* const BackIncompleteMessage = "Back measurements incomplete.";
const char* const FrontIncompleteMessage = "Front measurements incomplete.";
const char* const BackShoulderMessage =
    "The shoulder slope must be more than 1/2 the width across shoulders.";
const char* const MeasurementErrorMessage = "Measurement Error.";
const char* const BackEllipseMessage = "Ellipse Error in Back Bodice";
const char* const NeckAllowanceMessage = "Error drawing neck seam allowance.";
const char* const SideCurveMessage = "Bezier error in Bodice Front.";
const char* const NecklineSplineMessage = "Spline error in dress shirt.";
const char* const ArmholeEllipseMessage = "Spline error in front bodice.";
const char* const ArmholeAllowanceMessage = "Error drawing armhole seam allowance.";

// What differs between the two fits.
struct ShirtFit {
    int code;
    const char* backTitle;
    const char* frontTitle;
    double backUnderarm;             // U below the back's armhole line yU0
    double backShoulder[2];          // added to the shoulder length: convertible, round collar
    double frontShoulder;            // the front shoulder carried beyond its measured tip
    double frontUnderarm;            // U below the middle of the back's neck and waist
    double backWaist, frontWaist;    // the side seams drawn in at the waist
    bool fitted;                     // shirttail hem and front waist dart
};

const ShirtFit Fits[] = {
    {25, "Back Men's Fitted Dress Shirt", "Front Fitted Dress Shirt", 1, {1.25, 0.5}, 0.5, 2, 1.5,
     1, true},
    {36, "Back Men's Loose Dress Shirt", "Front Loose Dress Shirt", 2, {2.5, 2.0}, 2.5, 3, 1, 1,
     false},
};

const ShirtFit* FindFit(int code)
{
    for (const ShirtFit& f : Fits)
        if (f.code == code)
            return &f;
    return nullptr;
}

// The view numbers its options differently for the two fits.
bool RoundCollar(int code)
{
    const int v = Style.StyleOptionIndex;
    return code == 25 ? v == 5 || v == 6 || v == 11 || v == 12 : v == 3 || v == 4 || v == 7 || v == 8;
}

bool Pocket() { return Style.StyleOptionIndex % 2 == 0; }

// Incomplete measurements also take the style back, so that the view asks
// for one again.
int StopIncomplete(const char* message, bool beep)
{
    Style.CurrentStyleIndex = 0;
    return Stop(message, beep);
}

int Finish(const DraftingPens& pens, int result)
{
    CanvasSelectPen(pens.ThickPen);
    CanvasSelectPen(Pen{});
    return result;
}

// The two points of an allowance line next to a corner, `first` the one the
// closing line starts from.
struct CornerLine {
    Point2D first, second;
    bool drawn = false;
};

// Draws both lines on to where they cross, when they do.
void CloseCorner(YSense sense, const CornerLine& a, const CornerLine& b)
{
    if (!a.drawn || !b.drawn)
        return;
    Point2D P;
    if (!IntersectLines(a.first.x, a.first.y, a.second.x, a.second.y, b.first.x, b.first.y,
                        b.second.x, b.second.y, &P))
        return;
    Line(sense, a.first, P);
    Line(sense, b.first, P);
}

void DrawPolyline(YSense sense, const PointSeq& points)
{
    MoveTo(sense, points.front());
    LineThrough(sense, points, 1, points.size() - 1);
}

// The front's shoulder from the neck point N to the tip S: the measured tip,
// held at 1.5 above the neck level at most, carried on beyond; the round
// collar moves the neck point an inch toward the tip. False, having beeped,
// when the measurements make no shoulder. The back's yoke seam takes its
// length.
bool FrontShoulderLine(const ShirtFit& fit, bool round, Point2D& N, Point2D& S)
{
    const MeasurementRecord& r = Record();
    const double a = static_cast<double>(r.FrontWidthAcrossShoulders) / 2;
    if (a > r.FrontShoulderSlope) {
        MessageBeep();
        return false;
    }
    double h = 0;
    RightTriangleLeg(a, r.FrontShoulderSlope, h);
    S = {-a, -static_cast<double>(r.FrontFullLength) + h};
    if (S.y > 1.5)
        S.y = 1.5;
    double k = 0;
    if (!RightTriangleLeg(-S.y, r.ShoulderLength, k))
        return false;
    N = {-a + k, 0};
    double m = 0;
    if (!Slope(N, S, m))
        return false;
    if (round) {
        PerpendicularPoint(m, 1, N.x, N.y, N.x, N.y);
        Slope(N, S, m);
    }
    PerpendicularPoint(m, fit.frontShoulder, S.x, S.y, S.x, S.y);
    return true;
}

// --- Back --------------------------------------------------------------------

// The yoke lies above the yoke line and is drawn where it is; the lower back
// lies below it and is drawn 2 inches lower, so that the pieces stand apart.
constexpr double YokeLine = 4;
constexpr double Low = 2;

Point2D Lowered(const Point2D& p) { return {p.x, p.y + Low}; }

class ShirtBack {
public:
    ShirtBack(const ShirtFit& fit, bool round) : fit_(fit), round_(round) {}
    // The levels and the shoulder; false with the message when a
    // measurement makes no shoulder.
    bool Construct();
    int Draw(const DraftingPens& pens) const;

private:
    // The center back of the lower back at a drawn height.
    double CentreBackX(double y) const;
    void DrawStyling(double topEnd) const;
    void DrawNotch(const PointSeq& lower, const PointSeq& upper) const;
    bool DrawNeckline(Point2D& NA) const;
    CornerLine DrawSide() const;
    void DrawHem() const;
    void DrawAllowances(const Point2D* NA, const CornerLine& LA, const CornerLine& SD) const;
    // Draws a curve from its first point on the yoke on across the yoke line
    // onto the lower back; the lines beside the crossing for the corners.
    void DrawAcrossYokeLine(const PointSeq& p, CornerLine* onYoke, CornerLine* below) const;

    const ShirtFit& fit_;
    bool round_;
    double W = 0, yA = 0, yU0 = 0, yB = 0, yM = 0, H = 0, Bx = 0;
    Point2D CBN, U, S, N;
};

bool ShirtBack::Construct()
{
    const MeasurementRecord& r = Record();
    W = r.BackFullLength;
    CBN = {0, W - r.CenterBackWaistLength};
    yA = (W + CBN.y) / 2;
    yU0 = yA + 1;
    yB = (yA + CBN.y) / 2;
    yM = (yB + yU0) / 2;
    U = {static_cast<double>(r.BackFullBodyWidth) / 2 + 1.5, yU0 + fit_.backUnderarm};
    H = W + 12;

    const double a = static_cast<double>(r.BackWidthAcrossShoulders) / 2;
    if (a > r.BackShoulderSlope)
        return Stop(BackShoulderMessage, true);
    double h = 0;
    RightTriangleLeg(a, r.BackShoulderSlope, h);
    const Point2D S0{a, W - h};
    // The round collar lowers the neck and widens it along the shoulder.
    double shoulder = r.ShoulderLength;
    if (round_) {
        CBN.y += 0.75;
        shoulder -= 0.75;
    }
    double k = 0;
    if (!RightTriangleLeg(S0.y, shoulder, k))
        return Stop(MeasurementErrorMessage, false);
    const Point2D N0{a - k, 0};
    if (N0.x == S0.x)
        return Stop(MeasurementErrorMessage, false);
    S = PointToward(N0, S0, r.ShoulderLength + fit_.backShoulder[round_ ? 1 : 0]);
    Point2D frontN, frontS;
    if (S.x == N0.x || !FrontShoulderLine(fit_, round_, frontN, frontS))
        return Stop(MeasurementErrorMessage, false);
    // Raised for the yoke, and as long as the front shoulder it is sewn to.
    S.y -= 1;
    N = {N0.x, -0.5};
    S = PointToward(N, S, Distance(frontN, frontS));
    Bx = S.x - 0.75;
    return true;
}

double ShirtBack::CentreBackX(double y) const
{
    switch (Style.BackStyling) {
    case 960: return -1 + (y - (YokeLine + Low)) / (H - YokeLine);  // slanting to the hem
    case 961:
    case 962: return -1;
    default: return 0;
    }
}

void ShirtBack::DrawStyling(double topEnd) const
{
    const double top = YokeLine + Low, hem = H + Low;
    Line(Down, {CentreBackX(top), top}, {topEnd, top});
    Line(Down, {CentreBackX(top), top}, {CentreBackX(hem), hem});
    switch (Style.BackStyling) {
    case 960:
        Line(Down, {-0.5, top}, {-0.5, top + 0.25});
        Line(Down, {0.5, top}, {0.5, top + 0.25});
        break;
    case 961:
        Line(Down, {5, top}, {5, top + 2});
        Line(Down, {6, top}, {6, top + 2});
        break;
    case 962: Line(Down, {0, top}, {0, top + 2}); break;
    case 963: {
        const double xd = U.x / 2, w = W + Low;
        DrawPolyline(Down, {{xd, w - 6}, {xd - 0.25, w}, {xd, w + 6.5}, {xd + 0.25, w}, {xd, w - 6}});
        break;
    }
    }
}

// The first point of p below the yoke line after its first point, 0 when the
// curve starts below it.
std::size_t FirstBelowYokeLine(const PointSeq& p)
{
    if (p.front().y > YokeLine)
        return 0;
    std::size_t i = 1;
    while (i < p.size() && p[i].y <= YokeLine)
        ++i;
    return i;
}

// Where the curve p crosses the yoke line between points i - 1 and i.
Point2D YokeLineCrossing(const PointSeq& p, std::size_t i)
{
    const Point2D a = p[i - 1], b = p[i];
    return {a.x + (b.x - a.x) * (YokeLine - a.y) / (b.y - a.y), YokeLine};
}

void ShirtBack::DrawAcrossYokeLine(const PointSeq& p, CornerLine* onYoke, CornerLine* below) const
{
    std::size_t i = FirstBelowYokeLine(p);
    if (i == 0) {
        MoveTo(Down, Lowered(p.front()));
        for (std::size_t j = 1; j < p.size(); ++j)
            LineTo(Down, Lowered(p[j]));
        return;
    }
    MoveTo(Down, p.front());
    LineThrough(Down, p, 1, i - 1);
    if (i == p.size())
        return;
    if (onYoke && i >= 2)
        *onYoke = {p[i - 1], p[i - 2], true};
    if (below && i + 1 < p.size())
        *below = {Lowered(p[i]), Lowered(p[i + 1]), true};
    // Both pieces end on the yoke line.
    const Point2D crossing = YokeLineCrossing(p, i);
    LineTo(Down, crossing);
    MoveTo(Down, Lowered(crossing));
    for (; i < p.size(); ++i)
        LineTo(Down, Lowered(p[i]));
}

// A double notch 3.75 up the armhole from the underarm.
void ShirtBack::DrawNotch(const PointSeq& lower, const PointSeq& upper) const
{
    const auto ticks = [](double x, double y) {
        CanvasLine(x - 0.25, y, x + 0.25, y);
        CanvasLine(x - 0.25, y - 0.375, x + 0.25, y - 0.375);
    };
    double sum = 0;
    for (std::size_t i = lower.size() - 1; i >= 2; --i) {
        sum += Distance(lower[i], lower[i - 1]);
        if (sum >= 3.75) {
            ticks(lower[i].x, lower[i].y + Low - (sum - 3.75));
            return;
        }
    }
    for (std::size_t i = upper.size() - 1; upper.size() >= 3 && i >= 2; --i) {
        sum += Distance(upper[i], upper[i - 1]);
        if (sum >= 3.75) {
            const double y = upper[i].y - (sum - 3.75);
            ticks(upper[i].x, upper[i].y > YokeLine ? y + Low : y);
            return;
        }
    }
}

bool ShirtBack::DrawNeckline(Point2D& NA) const
{
    XYPolygon polygon;
    if (!EllipsePolygon(-N.x, N.y - CBN.y, N.x, CBN.y, CurveCount(150, 32), polygon)) {
        SetStatusText(BackEllipseMessage);
        return false;
    }
    const PointSeq points = PolygonPoints(polygon);
    const std::size_t q = (points.size() - 1) / 4;
    MoveTo(Down, N);
    LineThrough(Down, points, 0, q);
    // A fixed 3/8 allowance, up to center back: the segment past it would put
    // its allowance inside the piece.
    if (!OffsetPolygonRange(0.375, 1, polygon.head, 0, 0, static_cast<std::int32_t>(q) - 1)) {
        SetStatusText(NeckAllowanceMessage);
        return false;
    }
    NA = {polygon.head->x, polygon.head->y};
    return true;
}

CornerLine ShirtBack::DrawSide() const
{
    const double end = fit_.fitted ? H - 3.5 : H;
    PointSeq side;
    if (!BezierPoints({U, {U.x, U.y + 6}, {U.x - fit_.backWaist, W}, {U.x, H - 6}, {U.x, end}},
                      CurveCount(150, 12), side)) {
        SetStatusText(SideCurveMessage);
        return {};
    }
    MoveTo(Down, Lowered(U));
    for (const Point2D& p : side)
        LineTo(Down, Lowered(p));
    PointSeq line = side;
    if (!OffsetCurve(-Draft.SeamAllowance, 1, static_cast<std::int32_t>(line.size()), line.data(),
                     Low))
        return {};
    return {Lowered(line[0]), Lowered(line[1]), true};
}

void ShirtBack::DrawHem() const
{
    if (fit_.fitted) {
        PointSeq hem;
        if (!BezierPoints({{0, H}, {U.x, H}, {U.x - 5, H - 2.5}, {U.x, H - 3.5}},
                          CurveCount(150, 12), hem)) {
            SetStatusText(MeasurementErrorMessage);
        } else {
            MoveTo(Down, Lowered(hem.front()));
            for (std::size_t i = 1; i < hem.size(); ++i)
                LineTo(Down, Lowered(hem[i]));
        }
    } else {
        Line(Down, Lowered({U.x, H}), Lowered({0, H}));
    }
    // A pleat or tucks keep the center back out beyond x = 0: the hem runs on to it.
    const double x = CentreBackX(H + Low);
    if (x != 0)
        Line(Down, Lowered({0, H}), Lowered({x, H}));
}

void ShirtBack::DrawAllowances(const Point2D* NA, const CornerLine& LA, const CornerLine& SD) const
{
    const double sa = Draft.SeamAllowance;
    const Point2D yokeEnd{Bx, YokeLine + sa}, topEnd{Bx, YokeLine + Low - sa};
    Line(Down, {0, YokeLine + sa}, yokeEnd);
    Line(Down, {0, YokeLine + Low - sa}, topEnd);

    double m = 0;
    Slope(N, S, m);  // not vertical: Construct saw to it
    const double n = -1 / m;
    Point2D N1, S1, S2, N2;
    PerpendicularPoint(n, -sa, N.x, N.y, N1.x, N1.y);
    PerpendicularPoint(n, -sa, S.x, S.y, S1.x, S1.y);
    PerpendicularPoint(m, -sa, S1.x, S1.y, S2.x, S2.y);
    PerpendicularPoint(m, 0.375, N1.x, N1.y, N2.x, N2.y);
    Line(Down, S2, N2);
    if (NA)
        Line(Down, *NA, N2);

    PointSeq armhole;
    CornerLine Ya, Yb;
    if (!BezierPoints({S2, {Bx - 0.1 + sa, yB}, {Bx + sa, yM}}, CurveCount(150, 12), armhole))
        SetStatusText(MeasurementErrorMessage);
    else
        DrawAcrossYokeLine(armhole, &Ya, &Yb);
    CloseCorner(Down, {yokeEnd, {0, yokeEnd.y}, true}, Ya);
    CloseCorner(Down, {topEnd, {0, topEnd.y}, true}, Yb);
    CloseCorner(Down, SD, LA);
}

int ShirtBack::Draw(const DraftingPens& pens) const
{
    CanvasSelectPen(pens.ThickPen);
    const int count = CurveCount(50, 12);
    PointSeq upper, lower;
    const bool upperDrawn = BezierPoints({S, {Bx - 0.1, yB}, {Bx, yM}}, count, upper);
    if (!upperDrawn) {
        SetStatusText(MeasurementErrorMessage);
        upper.clear();
    }
    // The yoke seam and the lower back's top edge run to the armhole.
    const std::size_t below = upperDrawn ? FirstBelowYokeLine(upper) : 0;
    const double seamEnd =
        below > 0 && below < upper.size() ? YokeLineCrossing(upper, below).x : Bx;
    MoveTo(Down, CBN);
    LineTo(Down, {0, YokeLine});
    LineTo(Down, {seamEnd, YokeLine});
    DrawStyling(seamEnd);
    Line(Down, N, S);
    if (upperDrawn)
        DrawAcrossYokeLine(upper, nullptr, nullptr);
    if (!BezierPoints({{Bx, yM}, {Bx, yU0}, U}, count, lower))
        return Stop(MeasurementErrorMessage, false);
    MoveTo(Down, Lowered(lower.front()));
    for (std::size_t i = 1; i < lower.size(); ++i)
        LineTo(Down, Lowered(lower[i]));
    DrawNotch(lower, upper);
    CornerLine LA;
    PointSeq line = lower;
    const auto n = static_cast<std::int32_t>(line.size());
    if (OffsetCurve(-Draft.SeamAllowance, 1, n, line.data(), Low))
        LA = {Lowered(line[n - 2]), Lowered(line[n - 3]), true};

    Point2D NA;
    const bool neckAllowance = DrawNeckline(NA);
    const CornerLine SD = DrawSide();
    DrawHem();
    // The fold mark on the center back of the lower back.
    const double x15 = CentreBackX(15), x20 = CentreBackX(20);
    DrawPolyline(Down, {{x15, 15}, {x15 + 1, 15}, {x20 + 1, 20}, {x20, 20}});

    CanvasSelectPen(pens.MarkPen);
    DrawAllowances(neckAllowance ? &NA : nullptr, LA, SD);
    return 1;
}

// --- Front -------------------------------------------------------------------

class ShirtFront {
public:
    ShirtFront(const ShirtFit& fit, bool round) : fit_(fit), round_(round) {}
    bool Construct();
    int Draw(const DraftingPens& pens) const;

private:
    // The neckline, the extension and the facing strip; returns the x of
    // the strip's outer edge.
    double DrawNeckAndStrip(const PointSeq& neck) const;
    // The armhole quarter from U to A with its notch; its allowance's
    // segments at the underarm and at A.
    int DrawArmhole(CornerLine& AS, CornerLine& AT) const;
    void DrawLabels() const;
    void DrawSide(CornerLine& SF, CornerLine& SH) const;
    void DrawHem(double stripX, CornerLine& HM) const;
    void DrawButtons() const;
    void DrawAllowances(const CornerLine& AS, const CornerLine& AT, const CornerLine& SF,
                        const CornerLine& SH, const CornerLine& HM) const;

    const ShirtFit& fit_;
    bool round_;
    double Wf = 0, Wb = 0, H = 0;
    Point2D CFN, U, S, N, A;
};

bool ShirtFront::Construct()
{
    const MeasurementRecord& r = Record();
    Wf = -static_cast<double>(r.FrontFullLength);
    CFN = {0, Wf + r.CenterFrontWaistLength};
    Wb = r.BackFullLength;
    const double CBNy = Wb - r.CenterBackWaistLength;
    // At the depth of the back's underarm of the same fit.
    U = {-(static_cast<double>(r.FrontBodyWidth) / 2 + 1.5), -((Wb + CBNy) / 2 + fit_.frontUnderarm)};
    H = -(Wb + 12);

    if (!FrontShoulderLine(fit_, round_, N, S))
        return Stop(MeasurementErrorMessage, false);
    if (round_)
        CFN.y -= 0.75;
    const double drop = std::fabs(std::trunc((U.y - CFN.y) / 2));
    A = {S.x + 0.75, CFN.y - drop};
    return true;
}

double ShirtFront::DrawNeckAndStrip(const PointSeq& neck) const
{
    MoveTo(Up, N);
    LineThrough(Up, neck, 0, neck.size() - 1);
    LineTo(Up, CFN);
    // The facing strip's neck edge is the neckline's last part turned over
    // at the fold line x = 1/2 beyond the extension.
    std::size_t f = 0;
    while (f + 1 < neck.size() && neck[f].x < -2.5)
        ++f;
    const Point2D F = neck[f];
    const double stripX = 1 - F.x;
    Line(Up, {stripX, F.y}, {stripX, H});
    Line(Up, {1, CFN.y}, {1, H});
    Line(Up, {0, CFN.y}, {1, CFN.y});
    MoveTo(Up, {stripX, F.y});
    for (std::size_t i = f; i < neck.size(); ++i)
        LineTo(Up, {1 - neck[i].x, neck[i].y});
    LineTo(Up, {1, CFN.y});
    return stripX;
}

int ShirtFront::DrawArmhole(CornerLine& AS, CornerLine& AT) const
{
    XYPolygon polygon;
    if (!EllipsePolygon(2 * U.x - A.x, U.y, A.x, 2 * A.y - U.y, CurveCount(100, 40), polygon))
        return Stop(ArmholeEllipseMessage, true);
    const PointSeq p = PolygonPoints(polygon);
    const std::size_t c = p.size();
    // The quarter from U, its bottom, to A, its right end.
    const double quarter = 0.75 * static_cast<double>(c);
    MoveTo(Up, U);
    double sum = 0;
    bool notched = false;
    for (auto i = static_cast<std::size_t>(std::ceil(quarter)); i < c; ++i) {
        sum += Distance(p[i], p[i - 1]);
        LineTo(Up, p[i]);
        if (!notched && sum >= 4.75) {
            notched = true;
            CanvasLineUp(p[i].x - 0.25, p[i].y - (sum - 5), p[i].x + 0.25, p[i].y - (sum - 5));
            MoveTo(Up, p[i]);
        }
    }
    if (!notched) {
        const Point2D& last = p[c - 1];
        CanvasLineUp(last.x - 0.35, last.y - (sum - 5), last.x + 0.15, last.y - (sum - 5));
    }
    MoveTo(Up, A);
    LineTo(Up, S);
    LineTo(Up, N);

    const auto count = static_cast<std::int32_t>(c);
    if (!OffsetPolygonRange(Draft.SeamAllowance, 2, polygon.head, 0,
                            static_cast<std::int32_t>(std::floor(quarter)), count)) {
        SetStatusText(ArmholeAllowanceMessage);
        return 1;
    }
    PolygonSegment segment;
    if (PolygonSegmentAt(polygon.head, count, &segment))
        AS = {{segment.x1, segment.y1}, {segment.x2, segment.y2}, true};
    const PointSeq line = PolygonPoints(polygon);
    AT = {line[c - 2], line[c - 3], true};
    return 1;
}

void ShirtFront::DrawLabels() const
{
    const char* const fold[] = {"F", "o", "l", "d"};
    const char* const line[] = {"L", "i", "n", "e"};
    for (int i = 0; i < 4; ++i) {
        CanvasTextUp(1.125, -12 - 0.5 * i, fold[i]);
        CanvasTextUp(1.125, -14.5 - 0.5 * i, line[i]);
    }
    CanvasTextUp(1, -10, "Interfacing");
    CanvasTextUp(1, -20, "Interfacing");
}

void ShirtFront::DrawSide(CornerLine& SF, CornerLine& SH) const
{
    PointSeq side;
    const double end = fit_.fitted ? H + 3.5 : H;
    if (!BezierPoints({U, {U.x, U.y - 6}, {U.x + fit_.frontWaist, Wf}, {U.x, -(Wb + 6)}, {U.x, end}},
                      CurveCount(50, 15), side)) {
        SetStatusText(SideCurveMessage);
        return;
    }
    MoveTo(Up, U);
    LineThrough(Up, side, 1, side.size() - 1);
    PointSeq line = side;
    const auto n = static_cast<std::int32_t>(line.size());
    if (!OffsetCurve(Draft.SeamAllowance, 2, n, line.data(), 0))
        return;
    SF = {line[0], line[1], true};
    SH = {line[n - 3], line[n - 2], true};
}

void ShirtFront::DrawHem(double stripX, CornerLine& HM) const
{
    if (!fit_.fitted) {
        Line(Up, {U.x, H}, {stripX, H});
        return;
    }
    PointSeq hem;
    if (!BezierPoints({{0, H}, {U.x, H}, {U.x + 5, H + 2.5}, {U.x, H + 3.5}}, CurveCount(50, 15),
                      hem)) {
        SetStatusText(MeasurementErrorMessage);
    } else {
        MoveTo(Up, {0, H});
        LineThrough(Up, hem, 1, hem.size() - 1);
        const auto n = static_cast<std::int32_t>(hem.size());
        if (OffsetCurve(Draft.SeamAllowance, 2, n, hem.data(), 0))
            HM = {hem[n - 3], hem[n - 2], true};
    }
    Line(Up, {0, H}, {stripX, H});
}

// Five buttons from half an inch below the neck to half an inch below the
// level 4.5 under the waist.
void ShirtFront::DrawButtons() const
{
    const double s = (CFN.y - (Wf - 4.5)) / 4;
    for (int k = 0; k <= 4; ++k) {
        const double c = CFN.y - 0.5 - k * s;
        CanvasLineUp(-0.25, c + 0.25, 0.25, c - 0.25);
        CanvasLineUp(-0.25, c - 0.25, 0.25, c + 0.25);
    }
}

void ShirtFront::DrawAllowances(const CornerLine& AS, const CornerLine& AT, const CornerLine& SF,
                                const CornerLine& SH, const CornerLine& HM) const
{
    const double sa = Draft.SeamAllowance;
    double m = 0, m2 = 0;
    Slope(N, S, m);   // not vertical: Construct saw to it
    Slope(S, A, m2);  // A lies 3/4 inside S
    const double n = -1 / m;
    Point2D N1, S1, S2, A1;
    PerpendicularPoint(n, sa, N.x, N.y, N1.x, N1.y);
    PerpendicularPoint(n, sa, S.x, S.y, S1.x, S1.y);
    PerpendicularPoint(m, sa, S1.x, S1.y, S2.x, S2.y);
    PerpendicularPoint(-1 / m2, sa, A.x, A.y, A1.x, A1.y);
    Line(Up, S2, N1);
    Line(Up, S2, A1);
    // The upper armhole's line meets the armhole's near A.
    CloseCorner(Up, {A1, S2, true}, AT);
    CloseCorner(Up, AS, SF);
    if (fit_.fitted)
        CloseCorner(Up, SH, HM);
}

int ShirtFront::Draw(const DraftingPens& pens) const
{
    CanvasSelectPen(pens.ThickPen);
    PointSeq neck;
    if (!FrontNecklinePoints(N, CFN, CurveCount(50, 10), neck))
        return Stop(NecklineSplineMessage, true);
    const double stripX = DrawNeckAndStrip(neck);
    if (fit_.fitted)
        DrawPolyline(Up, {{-4, Wf + 4}, {-3.625, Wf}, {-4, Wf - 5}, {-4.375, Wf}, {-4, Wf + 4}});
    CornerLine AS, AT, SF, SH, HM;
    if (!DrawArmhole(AS, AT))
        return 0;
    Line(Up, CFN, {0, H});
    if (Draft.PrinterMode)
        DrawLabels();
    DrawSide(SF, SH);
    if (Pocket())
        DrawPolyline(Up, {{-7, U.y}, {-2, U.y}, {-2, U.y - 5}, {-7, U.y - 5}, {-7, U.y}});
    Line(Up, {-2, CFN.y - 3}, {-2, CFN.y - 20});
    DrawHem(stripX, HM);
    DrawButtons();
    if (Draft.SeamAllowance > 0) {
        CanvasSelectPen(pens.MarkPen);
        DrawAllowances(AS, AT, SF, SH, HM);
    }
    return 1;
}

}  // namespace

int DraftMensShirtBack(int code, int scale)
{
    Draft.ScalePercent = scale;
    const ShirtFit* fit = FindFit(code);
    if (!fit)
        return Stop(UnknownStyleMessage, false);
    if (Style.BackStyling < 960 || Style.BackStyling > 963)
        return Stop(UnknownBackStylingMessage, false);
    if (!BackMeasurementsComplete())
        return StopIncomplete(BackIncompleteMessage, true);
    if (!FrontMeasurementsComplete())
        return StopIncomplete(FrontIncompleteMessage, true);
    SetPieceTitle(fit->backTitle);
    setgeostatus(0);
    ShirtBack back(*fit, RoundCollar(code));
    if (!back.Construct())
        return 0;
    const DraftingPens pens = CreateDraftingPens(scale);
    return Finish(pens, back.Draw(pens));
}

int DraftMensShirtFront(int code, int scale)
{
    Draft.ScalePercent = scale;
    const ShirtFit* fit = FindFit(code);
    if (!fit)
        return Stop(UnknownStyleMessage, false);
    if (!FrontMeasurementsComplete())
        return StopIncomplete(FrontIncompleteMessage, false);
    if (!BackMeasurementsComplete())
        return StopIncomplete(BackIncompleteMessage, false);
    const bool round = RoundCollar(code);
    SetPieceTitle((std::string(fit->frontTitle) + (round ? " Round Collar" : " Conv. collar")).c_str());
    setgeostatus(0);
    ShirtFront front(*fit, round);
    if (!front.Construct())
        return 0;
    const DraftingPens pens = CreateDraftingPens(scale);
    return Finish(pens, front.Draw(pens));
}
