#include "draft/Skirts.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum class SkirtStyle { Straight, ALine, HighWaist };

Point2D operator+(Point2D a, Point2D b) { return {a.x + b.x, a.y + b.y}; }
Point2D operator*(double k, Point2D a) { return {k * a.x, k * a.y}; }

Point2D UnitVector(Point2D from, Point2D to)
{
    const double length = distance(from.x, from.y, to.x, to.y);
    return {(to.x - from.x) / length, (to.y - from.y) / length};
}

// The style of a code whose straight, A-line and high-waist codes are
// first, first + 1 and first + 2; any other code drafts the straight style
// under the title the caller already shows.
SkirtStyle StyleOfCode(int code, int first, const char* const (&titles)[3])
{
    if (code < first || code > first + 2)
        return SkirtStyle::Straight;
    SetPieceTitle(titles[code - first]);
    return static_cast<SkirtStyle>(code - first);
}

// The width of the first dart as the user set it, held within 0 to 1.5 inch
// and, for the high-waist styles, to at most 0.75 inch.
double FirstDartWidth(SkirtStyle style)
{
    double w1 = std::clamp(static_cast<double>(Style.FirstDartWidth), 0.0, 1.5);
    if (style == SkirtStyle::HighWaist && w1 > 0.75) {
        w1 = 0.75;
        ShowMessage4("Total width of both darts", "cannot be more than",
                     ".75 inches. 1st Dart Width", "readjusted to .75 inches.");
    }
    return w1;
}

// The quantities both pieces share; s is -1 for the front (down is -x) and
// +1 for the back.
struct SkirtBlock {
    double s, L, H, B, W, d1, w1, g, w2;
    Point2D P, Q, A;
};

// Returns false when the hem lies on the hip line, where line PQ has no slope.
bool ComputeSkirtBlock(double s, double L, double N, double gapThreshold, SkirtStyle style,
                       SkirtBlock& k)
{
    const MeasurementRecord& r = Record();
    k.s = s;
    k.L = L;
    if (s * L - s * 8 == 0)
        return false;
    k.H = r.HipCircumference / 4.0;
    k.B = r.BottomCircumference / 4.0;
    k.W = style == SkirtStyle::HighWaist ? N / 2 + 0.875 : N / 2 + 1.5;
    k.d1 = r.CenterFrontToBustApex - 0.75;
    k.w1 = FirstDartWidth(style);
    k.g = 1.25;
    if (N > gapThreshold)
        k.g += (N - gapThreshold) / 4;
    k.w2 = 1.5 - k.w1;
    k.P = {s * 8, k.H};
    k.Q = {s * L, k.B};

    // Flare point: the foot of the perpendicular from the hem midpoint onto PQ.
    const double a = (k.B - k.H) / (s * L - s * 8);
    if (a == 0) {
        k.A = k.Q;  // PQ parallel to the centre line: the foot is Q itself
        return true;
    }
    const double b = -1 / a;
    const Point2D M{s * L, k.B / 2};
    const double cP = k.H - a * k.P.x;
    const double cM = M.y - b * M.x;
    k.A.x = (cM - cP) / (a - b);
    k.A.y = a * k.A.x + cP;
    return true;
}

// The apex height of a second dart that reaches past the bend of the waist:
// the test point climbs from the middle of the legs until it is as far from
// the second leg as from the first, at most 4 inches beyond the first leg.
// That takes some 400 steps; the bound on k only stops a walk that cannot
// advance, on coordinates too large for a 0.01 step.
double SearchDartApexY(double s, Point2D leg1, Point2D leg2, double w2)
{
    double y = leg1.y + w2 / 2;
    for (int k = 1; k <= 1000; ++k) {
        const double x = s * (3.5 - 0.01 * k);
        if (distance(x, y, leg2.x, leg2.y) - distance(x, y, leg1.x, leg1.y) < 0.01)
            break;
        y += 0.01;
        if (!(y < leg1.y + 4))
            break;
    }
    return y;
}

// The top side point of a high-waist piece, 2 inches from S toward the chest.
Point2D HighWaistTop(double s, Point2D S, double W)
{
    const MeasurementRecord& r = Record();
    const double m = (r.WidthAcrossChest / 2.0 - W) / (0.67 * r.CenterFrontWaistLength);
    const double t = std::atan2(1, m);
    return {S.x - s * 2 * std::sin(t), W - 2 * std::cos(t)};
}

bool HighWaistMeasured()
{
    return Record().WidthAcrossChest != 0.0f && Record().CenterFrontWaistLength != 0.0f;
}

int SplinePoints() { return Draft.CaptureMode ? 6 : 40; }
int EllipsePoints() { return Draft.CaptureMode ? 20 : 200; }

// The nodes of the closed ellipse in the box from position `from` to `to`,
// or nothing when it cannot be generated.
std::vector<Point2D> EllipseArc(double x1, double y1, double x2, double y2, int from, int to)
{
    XYPolygon ellipse;
    int n = EllipsePoints();
    std::int32_t count = 0;
    tg_ellipsepnts(x1, y1, x2, y2, &n, &count, &ellipse);
    std::vector<Point2D> points;
    if (tg_get_geostatus())
        return points;
    const int q = n / 4;
    int position = 0;
    for (const XYNode* node = ellipse.head; node; node = node->next, ++position)
        if (position >= from * q && position <= to * q)
            points.push_back({node->x, node->y});
    return points;
}

std::vector<Point2D> Spline(const std::vector<Point2D>& through)
{
    std::vector<Point2D> out(static_cast<std::size_t>(SplinePoints()));
    bspline(through.data(), 0, 1, static_cast<int>(through.size()), SplinePoints(), out.data());
    if (tg_get_geostatus())
        out.clear();
    return out;
}

const char* const FrontTitles[3] = {"Straight skirt front", "Aline skirt front",
                                    "Highwaist skirt front"};
const char* const BackTitles[3] = {"Straight skirt back", "Aline skirt back",
                                   "Highwaist skirt back"};

}  // namespace

int DraftSkirtFront(int styleCode, int scale)
{
    Draft.ScalePercent = scale;
    setgeostatus(0);
    const SkirtStyle style = StyleOfCode(styleCode, 401, FrontTitles);
    if (!SkirtMeasurementsComplete() || (style == SkirtStyle::HighWaist && !HighWaistMeasured()))
        return 0;
    const MeasurementRecord& r = Record();
    const double N = r.FrontWaist;
    SkirtBlock k;
    if (!ComputeSkirtBlock(-1, r.CenterFrontSkirtLength, N, 14, style, k))
        return 0;
    const double L = k.L, H = k.H, W = k.W, d1 = k.d1, w1 = k.w1, w2 = k.w2;
    const Point2D S{0.5, W - 0.1875};
    const Point2D K{0, H / 2 - 0.25};
    const Point2D A = k.A;

    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);

    // Center front and hem.
    CanvasMoveToUp(0, 0);
    CanvasLineToUp(-L, 0);
    if (style == SkirtStyle::ALine && A.x == -L) {
        CanvasLineToUp(A.x, A.y);  // no flare: the quarter ellipse is flat
    } else if (style == SkirtStyle::ALine) {
        const std::vector<Point2D> hem = EllipseArc(-L, -A.y, 2 * A.x + L, A.y, 1, 2);
        if (hem.empty()) {
            ShowMessage("Error generating ellipse");
        } else {
            CanvasMoveToUp(A.x, A.y);
            for (std::size_t i = 1; i < hem.size(); ++i)
                CanvasLineToUp(hem[i].x, hem[i].y);
        }
    } else {
        CanvasLineToUp(-L, H);
    }

    // Side seam from the side waist over the hip.
    const bool aline = style == SkirtStyle::ALine;
    const double u = aline ? A.x : -29.5;
    const double c3x = aline ? A.x + (-8 - A.x) / 4 : -29.5 + (-38.5) / 4;
    const double c4x = aline ? A.x : std::min(-29.5, A.x);
    const std::vector<Point2D> side =
        Spline({S, k.P, {(u + (-8)) / 2, (A.y + H) / 2}, {c3x, A.y - (A.y - H) / 4}, {c4x, A.y}});
    if (side.empty()) {
        ShowMessage(" Bspline error in skirt front.");
    } else {
        CanvasMoveToUp(S.x, S.y);
        for (const Point2D& p : side) {
            if (aline) {
                CanvasLineToUp(p.x, p.y);
                if (p.x < -10) {
                    CanvasLineToUp(A.x, A.y);
                    break;
                }
            } else {
                CanvasLineToUp(p.x, std::min(p.y, H));
                if (p.x < -8 || p.y > H)
                    break;
            }
        }
        if (!aline)
            CanvasLineToUp(-L, H);
    }

    // Waist, and the darts measured along it from the center front.
    if (style == SkirtStyle::HighWaist) {
        const Point2D T = HighWaistTop(-1, S, W);
        CanvasLineUp(S.x, S.y, T.x, T.y);
        CanvasMoveToUp(0, 0);
        CanvasLineToUp(2.5, 0);
        CanvasLineToUp(2.5, H / 2 - 0.25);
        CanvasLineToUp(T.x, T.y);

        CanvasMoveToUp(2.5, d1);
        CanvasLineToUp(0, d1);
        CanvasLineToUp(-3.5, d1 + w1 / 2);
        CanvasLineToUp(0, d1 + w1);
        CanvasLineToUp(2.5, d1 + w1);
    } else {
        CanvasMoveToUp(S.x, S.y);
        CanvasLineToUp(K.x, K.y);
        CanvasLineToUp(0, 0);

        const Point2D apex1{-3.5, d1 + w1 / 2};
        CanvasMoveToUp(0, d1);
        CanvasLineToUp(apex1.x, apex1.y);
        CanvasLineToUp(0, d1 + w1);

        const Point2D v = UnitVector(K, S);
        const double e = d1 + w1 + k.g;
        const Point2D leg1 = e <= K.y ? Point2D{0, e} : K + (e - (H / 2 - 0.25)) * v;
        const bool straight = e + w2 <= K.y;
        const Point2D leg2 = straight ? Point2D{0, e + w2} : leg1 + w2 * v;
        const Point2D apex2{leg1.x - 3.5,
                            straight ? (leg1.y + leg2.y) / 2 : SearchDartApexY(-1, leg1, leg2, w2)};
        CanvasLineUp(leg1.x, leg1.y, apex2.x, apex2.y);
        CanvasLineUp(leg2.x, leg2.y, apex2.x, apex2.y);
    }

    CanvasSelectPen(pens.ThinPen);
    CanvasLineUp(-1, 1, -L + 1, 1);
    CanvasLineUp(-1, W - 0.1875, A.x + 1, W - 0.1875);
    if (aline)
        CanvasLineUp(-8, H, A.x, H);
    CanvasLineUp(k.P.x, k.P.y, -8, 0);
    return 1;
}

int DraftSkirtBack(int styleCode, int scale)
{
    Draft.ScalePercent = scale;
    setgeostatus(0);
    const SkirtStyle style = StyleOfCode(styleCode, 411, BackTitles);
    if (!SkirtMeasurementsComplete() || (style == SkirtStyle::HighWaist && !HighWaistMeasured()))
        return 0;
    const MeasurementRecord& r = Record();
    const double N = r.BackWaist;
    SkirtBlock k;
    if (!ComputeSkirtBlock(1, r.CenterBackSkirtLength, N, 13, style, k))
        return 0;
    const double L = k.L, H = k.H, B = k.B, W = k.W, d1 = k.d1, w1 = k.w1, w2 = k.w2;
    const Point2D S{-0.5, W - 0.1875};
    const Point2D K{0.125, H / 2 - 0.25};
    const Point2D Z{0.25, 0};  // the center back lowered 1/4 inch
    const Point2D A = k.A;
    const bool aline = style == SkirtStyle::ALine;

    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);

    // Center back and hem.
    CanvasMoveTo(Z.x, Z.y);
    CanvasLineTo(L, 0);
    CanvasLineTo(L, B / 2);
    if (aline && A.x == L) {
        CanvasLineTo(A.x, A.y);  // no flare: the quarter ellipse is flat
    } else if (aline) {
        const std::vector<Point2D> hem = EllipseArc(2 * A.x - L, B - A.y, L, A.y, 0, 1);
        if (hem.empty()) {
            ShowMessage("Error generating ellipse");
        } else {
            CanvasMoveTo(L, B / 2);
            for (std::size_t i = 1; i < hem.size(); ++i)
                CanvasLineTo(hem[i].x, hem[i].y);
        }
    } else {
        CanvasLine(L, 0, L, H);
    }

    // Side seam.
    const std::vector<Point2D> side = aline ? Spline({S, k.P, {(A.x + 8) / 2, (A.y + H) / 2}, A})
                                            : Spline({S, k.P, {14.75, H}, {29.5, H}});
    if (side.empty()) {
        ShowMessage(" Bspline error in skirt back.");
    } else {
        CanvasMoveTo(S.x, S.y);
        for (const Point2D& p : side) {
            CanvasLineTo(p.x, p.y);
            if (p.x > 8)
                break;
        }
        if (aline)
            CanvasLineTo(A.x, A.y);
        else
            CanvasLineTo(L, H);
    }

    if (style == SkirtStyle::HighWaist) {
        const Point2D T = HighWaistTop(1, S, W);
        CanvasLine(S.x, S.y, T.x, T.y);
        CanvasMoveTo(Z.x, Z.y);
        CanvasLineTo(-2.25, 0);
        CanvasLineTo(-2.25, H / 2 - 0.25);
        CanvasLineTo(T.x, T.y);

        CanvasMoveTo(-2.25, d1);
        CanvasLineTo(0.5, d1);
        CanvasLineTo(4.5, d1 + w1 / 2);
        CanvasLineTo(0.5, d1 + w1);
        CanvasLineTo(-2.25, d1 + w1);
    } else {
        // The waist rises in a curve from the bend to the side.
        const double delta = S.y - K.y;
        const std::vector<Point2D> waist = Spline(
            {K, {-0.1, K.y + delta / 3}, {-0.3, S.y - delta / 3}, {-0.43, S.y - delta / 8}, S});
        if (waist.empty()) {
            ShowMessage(" Bspline error in skirt back.");
        } else {
            CanvasMoveTo(K.x, K.y);
            for (const Point2D& p : waist)
                CanvasLineTo(p.x, p.y);
        }

        const Point2D u = UnitVector(Z, K);
        const Point2D v = UnitVector(K, S);
        const Point2D leg1a = Z + d1 * u;
        const Point2D leg1b = Z + (d1 + w1) * u;
        CanvasMoveTo(leg1a.x, leg1a.y);
        CanvasLineTo(leg1a.x + 4.0, leg1a.y + w1 / 2);
        CanvasLineTo(leg1b.x, leg1b.y);

        Point2D leg1 = leg1b + k.g * u;
        if (leg1.y > K.y)
            leg1 = leg1b + k.g * v;  // the whole gap taken along the side part
        const bool straight = leg1.y + w2 <= K.y;
        const Point2D leg2 = leg1 + w2 * (straight ? u : v);
        const Point2D apex2{leg1.x + 3.5,
                            straight ? leg1.y + w2 / 2 : SearchDartApexY(1, leg1, leg2, w2)};
        CanvasLine(leg1.x, leg1.y, apex2.x, apex2.y);
        CanvasLine(leg2.x, leg2.y, apex2.x, apex2.y);

        CanvasLine(K.x, K.y, Z.x, Z.y);
    }

    CanvasSelectPen(pens.ThinPen);
    CanvasLine(L - 1, 1, 1, 1);
    if (aline)
        CanvasLine(A.x, W, 0, W);
    CanvasLine(k.P.x, k.P.y, 8, 0);
    return 1;
}
