/*
 * Draws collars and small neck pieces as flat patterns, most of them sized from the neckline of
 * the bodice they belong to. DraftCollar turns its bodice and collar arguments into one shape
 * code, measures the front neckline where it is needed, then the back, and stores both lengths and
 * their sum in the shared Bodice state. The lengths are worked out from the measurement record and
 * the style state, not read off a drawn piece. A CollarDraft is then built with the back and total
 * lengths and draws one shape, so measuring has to come before drawing.
 */
#include "draft/Collars.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftKit.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"

#include <cmath>

using namespace kit;

namespace {

constexpr YSense Down = YSense::Down;
const char* const CollarBezierMessage = " Bezier error in Collar.";
const char* const UnknownCollarMessage = "There is no collar of this style.";
const char* const MeasurementErrorMessage = "Measurement Error.";
const char* const ShoulderSlopeMessage = "The shoulder slope must be more than 1/2 the width across shoulders.";
const char* const ShoulderLengthMessage = "Measurement Error. Check shoulder length.";

bool IsMensShirt(int bodice) { return bodice == 25 || bodice == 36; }
bool IsKnitTop(int bodice) { return bodice >= 26 && bodice <= 33; }

// The shirt variants with the round collar, whose neckline is lower and wider.
bool IsRoundCollarVariant(int bodice, int variant)
{
    if (bodice == 25)
        return variant == 5 || variant == 6 || variant == 11 || variant == 12;
    if (bodice == 36)
        return variant == 3 || variant == 4 || variant == 7 || variant == 8;
    return false;
}

// The measuring functions take no variant, so it comes from the shared style state. DraftCollar
// picks the collar's shape from its own argument instead; the two must name the same variant or a
// round collar is fitted to the wrong neckline.
bool RoundCollarNeckline(int bodice) { return IsRoundCollarVariant(bodice, Style.StyleOptionIndex); }

// A Bezier curve of the collar's, or none (its message shown).
PointSeq Curve(const PointSeq& controls, int count = 50)
{
    // A failed curve comes back empty after its message, so callers that use front() or back()
    // have to test for that first.
    PointSeq points;
    if (!BezierPoints(controls, CurveCount(count, 12), points)) {
        ShowMessage(CollarBezierMessage);
        return {};
    }
    return points;
}

void DrawCurve(const PointSeq& controls, int count = 50) { Polyline(Down, Curve(controls, count)); }

// Holds the fitted lengths for one drawing. The pens are kept by reference, so the DraftingPens
// passed in must outlive the object.
class CollarDraft {
public:
    CollarDraft(double B, double N, const DraftingPens& pens) : B_(B), N_(N), pens_(pens) {}

    void KnitConvertible() const;
    void Band() const;
    void WovenConvertible(double width) const;
    void OpenConvertible() const;
    void Bias() const;
    void TeardropFacing() const;
    void BiasBinding() const;
    void MensFittedConvertible() const;
    void MensRound() const;

private:
    // B_ is the whole back neckline and N_ the whole neckline, back and front together. Shapes
    // drafted on the fold halve them.
    const double B_, N_;
    const double W_ = 2.75;  // the collar's height
    const DraftingPens& pens_;
};

void CollarDraft::KnitConvertible() const
{
    const double X0 = 3, Y0 = 2, W = W_;
    // Half the neckline plus 1/4 inch: a neckline of 16 puts A at x = 3 + 8 + 0.25 = 11.25. The
    // second outline mirrors the first about y = Y0 + W, so both long neck edges have this length.
    const Point2D A{X0 + N_ / 2 + 0.25, Y0};
    Polyline(Down, {{X0, Y0}, A, {A.x + 1, Y0 + W}, {X0, Y0 + W}, {X0, Y0 - 0.0625}});
    Polyline(Down, {{X0, Y0 + W}, {A.x + 1, Y0 + W}, {A.x, Y0 + 2 * W}, {X0, Y0 + 2 * W}, {X0, Y0 + W}});
    // The shoulder: an arrow onto the neck edge and one onto the outer edge.
    const double x = X0 + B_ / 2 + 0.25;
    for (const double y : {Y0, Y0 + 2 * W}) {
        // The exact comparison holds because y is a copy of Y0. The sign turns both arrows
        // outward, off the piece: upward at the top edge, downward at the bottom one.
        const double away = y == Y0 ? -1 : 1;
        CanvasLine(x, y, x, y + 0.25 * away);
        CanvasLine(x, y, x - 0.125, y + 0.125 * away);
        CanvasLine(x, y, x + 0.125, y + 0.125 * away);
    }
    CanvasText(X0 + 1, Y0 + 1, "Knit fabric only");
    CanvasText(X0 - 0.5, Y0 + 2 * W - 0.5, "CB F O L D");
}

// Lays the whole neckline out in one strip from center back round to center back, folded at half
// its height. The shoulders therefore lie half the back neckline in from either end: with B_ = 6
// and N_ = 16 they are at 3 and 13, and center front is at 8.
void CollarDraft::Band() const
{
    const double N = N_;
    Rectangle(Down, 0, 0, N, 4.5);
    CanvasLine(0, 2.25, N, 2.25);
    CanvasText(N / 2, 2.25, "Fold line");
    CanvasText(0, 0, "CB");
    CanvasText(N / 2, 0, "CF");
    CanvasText(B_ / 2 - 0.25, 0, "Shoulder");
    CanvasText(N - B_ / 2 - 0.25, 0, "Shoulder");
    CanvasLine(B_ / 2, 0, B_ / 2, 0.25);
    CanvasLine(N - B_ / 2, 0, N - B_ / 2, 0.25);
    CanvasSelectPen(pens_.DashPen);
    CanvasLine(N / 2, 0, N / 2, 4.5);
    CanvasSelectPen(pens_.ThickPen);
}

// Drafts half the collar with the fold along the top and center front at the bottom. The width w
// changes between the two styles, while the length follows half the back neckline: B_ = 6 puts P3
// at y = 8.125 and P4 at 9.5.
void CollarDraft::WovenConvertible(double w) const
{
    const Point2D P0{1, 0.25}, P1{1 + w, 0.25}, P3{w, B_ / 2 + 5.125}, P4{1, B_ / 2 + 6.5};
    CanvasText(1, 0, "Fold line");
    CanvasText(P3.x, P3.y - 0.25, "CF");
    Polyline(Down, {P0, P1});
    const PointSeq outer = Curve({P1, {P1.x, (0.25 + B_ / 2 + 2.75) / 2 + 1}, {w, P3.y - 2}, {w, P3.y - 1}});
    double sum = 0;
    bool marked = false;
    // Starts at index 1 because the pen already stands at P1, the curve's first point. The running
    // length finds the shoulder: the first point at least B_ / 2 - 1/8 along the curve gets the
    // tick.
    for (std::size_t i = 1; i < outer.size(); ++i) {
        LineTo(Down, outer[i]);
        sum += Distance(outer[i - 1], outer[i]);
        if (!marked && sum >= B_ / 2 - 0.125) {
            marked = true;
            CanvasLine(outer[i].x - 0.125, outer[i].y, outer[i].x + 0.125, outer[i].y);
            // The tick was drawn in the middle of the curve, so the pen goes back to the curve
            // before the next LineTo.
            MoveTo(Down, outer[i]);
        }
    }
    // Without a curve the edge runs straight from P1 to P3, and the outline still closes.
    MoveTo(Down, outer.empty() ? P1 : outer.back());
    LineTo(Down, P3);
    LineTo(Down, P4);
    LineTo(Down, P0);
}

void CollarDraft::OpenConvertible() const
{
    // Only the back part up to the shoulder follows the neckline; from there the curves run to a
    // fixed end at y = 7.75.
    const double half = B_ / 2;
    Polyline(Down, {{1, 0}, {4.5, 0}, {4.5, half}});
    CanvasLine(4.25, half, 4.75, half);
    DrawCurve({{4.5, half}, {4, 5.5}, {4, 7.75}});
    CanvasLine(4, 7.75, 1.5, 7.75);
    DrawCurve({{1, half}, {1.5, 5.5}, {1.5, 7.75}});
    CanvasLine(1, half, 1, 0);
    CanvasText(3, 1.25, "Notched or open conv. collar");
    CanvasText(2, 0.25, "Fold");
}

void CollarDraft::Bias() const
{
    // The width follows the back neckline, but the heights of P2 and P3 follow the record's neck
    // measurement. One inch more of it moves both up an inch, so P2 stays 4.75 below P3.
    const double neck = Record().Neck;
    const Point2D P0{1.25, 0.25}, P1{6.75 + B_ / 2, 0.25}, P2{P1.x, 17.875 - neck}, P3{0.625, 13.125 - neck},
        P4{1.625, 3};
    Polyline(Down, {P0, P1, P2});
    Polyline(Down, {P3, P4, P0});
    // Halfway between P3 and P2, raised 1/2 inch. The edge is straight up to M and curves from
    // there to P2.
    const Point2D M{(P3.x + P2.x) / 2, (P3.y + P2.y - 1) / 2};
    Polyline(Down, {P3, M});
    DrawCurve({M, {(M.x + P2.x) / 2 + 0.5, (M.y + P2.y) / 2 - 0.5}, P2});
    CanvasLine(P4.x, P4.y, P1.x, 3);
    CanvasText(3, 3, "ROLL LINE");
    CanvasText(3, 1.5, "Fabric: Cut 2");
    // The bias direction.
    CanvasLine(4, 5.25, 8.125, 1.375);
    CanvasLine(7.5, 1.5, 8.125, 1.375);
    CanvasLine(8, 1.875, 8.125, 1.375);
}

void CollarDraft::TeardropFacing() const
{
    // Every coordinate of this piece is fixed; neither neckline length enters it.
    DrawCurve({{1, 1}, {1.75, 1.375}, {3, 1.25}});
    CanvasLineTo(3, 8.75);
    CanvasLine(1, 1, 1, 5.75);
    DrawCurve({{1, 5.75}, {1.5, 8.5}, {3, 8.75}});
    CanvasSelectPen(pens_.DashPen);
    Polyline(Down, {{2.75, 1.25}, {2.75, 7.375}, {3, 7.375}});
    // The interfacing's edge as dashes: five points of every twelve joined.
    const PointSeq edge = Curve({{1, 1.625}, {1.75, 2}, {3, 1.875}});
    // Points outside the dash still move the pen, so that the next dash begins on the curve and
    // not at the end of the last one.
    for (std::size_t i = 0; i < edge.size(); ++i) {
        if (i > 0 && i % 12 < 5)
            LineTo(Down, edge[i]);
        else
            MoveTo(Down, edge[i]);
    }
    CanvasSelectPen(pens_.ThickPen);
    const char* const fold[] = {"F", "O", "L", "D"};
    for (int i = 0; i < 4; ++i)
        CanvasText(2.75, 7.375 + 0.25 * i, fold[i]);
    CanvasText(3, 1.25, "Interfacing");
    CanvasText(3, 1.5, "Fabric: Cut 1 on fold");
    CanvasText(3, 1.75, "Interfacing: Cut 1 on fold");
}

void CollarDraft::BiasBinding() const
{
    Polyline(Down, {{0, 0}, {11, 0}, {12.25, 2}, {1.25, 2}, {0, 0}});
    CanvasLine(6.5, 0.5, 9.25, 1.625);
}

void CollarDraft::MensFittedConvertible() const
{
    const double h = N_ / 2, B = B_;
    // The collar.
    CanvasText(1, 0, "Fold line");
    CanvasSelectPen(pens_.MarkPen);
    CanvasLine(1, 0.25, 1, 0.625);
    CanvasSelectPen(pens_.ThickPen);
    Polyline(Down, {{1, 0.625}, {1, 3.25}, {h + 1.25, 3.25}});
    CanvasSelectPen(pens_.MarkPen);
    Polyline(Down, {{h + 1.25, 3.25}, {h + 1.625, 3.25}, {h + 1, 0.25}});
    DrawCurve({{1, 0.25}, {0.75 * (h + 1), 0.75}, {h + 1, 0.25}});
    CanvasSelectPen(pens_.ThickPen);
    const PointSeq neck = Curve({{1, 0.625}, {0.75 * (h + 1), 1.125}, {h + 1, 0.625}});
    if (!neck.empty()) {
        MoveTo(Down, neck.front());
        // Stops 3/8 inch short of the curve's end at h + 1; the line below then goes from the last
        // point kept to the front corner.
        for (std::size_t i = 1; i < neck.size() && neck[i].x <= h + 0.625; ++i)
            LineTo(Down, neck[i]);
        CanvasLineTo(h + 1.25, 3.25);
    }
    CanvasText(4, 3, "F O L D");
    Polyline(Down, {{1, 1.25}, {2, 1.25}, {2, 2.75}, {1, 2.75}});

    // The band.
    CanvasText(3, 6.25, "Collar Band");
    CanvasSelectPen(pens_.MarkPen);
    Polyline(Down, {{1, 4.25}, {1, 6.25}, {B - 1, 6.25}});
    CanvasLine(1, 4.25, h + 2.25, 4.25);
    CanvasSelectPen(pens_.ThickPen);
    Polyline(Down, {{1, 4.625}, {1, 5.875}, {B - 1, 5.875}});
    CanvasLine(1, 4.625, h + 2.25, 4.625);
    // The shoulder tick, half the back neckline from the start at x = 1. The next tick, at h + 1,
    // is where half the neckline ends; the band runs on past it.
    CanvasLine(B / 2 + 1, 5.5, B / 2 + 1, 6.0);
    CanvasLine(h + 1, 4.5, h + 1, 5.0);
    CanvasSelectPen(pens_.MarkPen);
    DrawCurve({{h + 2.25, 4.25}, {h + 3, 4.25}, {h + 3, 5.5}});
    // Begins where the straight lower edge ends, at B - 1. With B = 7 and h = 8 it runs from x = 6
    // to 11, its middle control at 8.5.
    const PointSeq lower{{B - 1, 6.25}, {(h + 3 + B - 1) / 2, 6.25}, {h + 3, 5.5}};
    DrawCurve(lower);
    CanvasSelectPen(pens_.ThickPen);
    DrawCurve({{h + 2.25, 4.625}, {h + 2.625, 4.625}, {h + 2.625, 5.125}});
    PointSeq inner = lower;
    // Moving all controls up and left by 3/8 keeps the curve's shape and ends it at (h + 2.625,
    // 5.125), exactly where the upper inner curve stops.
    for (Point2D& p : inner)
        p = {p.x - 0.375, p.y - 0.375};
    DrawCurve(inner);
}

void CollarDraft::MensRound() const
{
    // One inch across and the root of 3 down make the slanted end P0-P1 exactly 2 inches long, and
    // P2-P3 likewise.
    const double r3 = std::sqrt(3.0);
    const Point2D P0{2, 1}, P1{1, 1 + r3}, P2{N_ / 2 + 3, 1}, P3{N_ / 2 + 4, 1 + r3};
    CanvasSelectPen(pens_.MarkPen);
    CanvasText(2, 0.75, "Fold line");
    Polyline(Down, {P0, P1});
    const PointSeq neck = Curve({P0, {(2 + P2.x) / 2, 5}, P2});
    Point2D Q = P0;
    MoveTo(Down, P0);
    for (std::size_t i = 1; i < neck.size(); ++i) {
        Q = neck[i];
        LineTo(Down, Q);
        // Breaks after drawing the first point past P2.x - 1, and Q keeps that point as the start
        // of the rounded corner. If the curve failed, Q is still P0.
        if (Q.x > P2.x - 1)
            break;
    }
    DrawCurve({P1, {(2 + P2.x) / 2, 7}, P3});
    Point2D R;
    // The slope is that of the line from P3 to the point one inch inside P2. The neckline length
    // cancels out: it is the root of 3 over 2, about 0.87, and the divisor is always -2.
    PerpendicularPoint((P2.y - P3.y) / ((P2.x - 1) - P3.x), 1, P3.x, P3.y, R.x, R.y);
    DrawCurve({Q, {P2.x - 0.6, Q.y - 0.5}, R}, 20);
    Line(Down, R, P3);
    CanvasSelectPen(pens_.ThickPen);
}

}  // namespace

// Finds the neck point N and the center-back neck CBN, then takes the curve between them as part
// of an ellipse. B is written only on success.
int BackNecklineLength(int bodice, double& B)
{
    const MeasurementRecord& r = Record();
    const double SW = r.BackWidthAcrossShoulders;
    Point2D S, N, CBN;
    if (bodice::IsGarmentBack(bodice)) {
        // The garment backs as they are drawn.
        bodice::GarmentBackNeck(bodice, Style.StyleOptionIndex, S, N, CBN);
    } else {
        const bool round = RoundCollarNeckline(bodice);
        CBN = {0, static_cast<double>(r.BackFullLength) - r.CenterBackWaistLength + (round ? 0.75 : 0)};
        if (IsMensShirt(bodice)) {
            S.x = bodice == 25 ? SW / 2 : SW / 2 + 0.25;
            double h = 0, k = 0;
            // With the shoulder slope as hypotenuse and half the width as one leg, h is the other
            // leg. A triangle that does not exist is not tested here but left to the check of the
            // final length.
            RightTriangleLeg(S.x, r.BackShoulderSlope, h);
            S.y = r.BackFullLength - h;
            RightTriangleLeg(S.y, r.ShoulderLength - (round ? 0.75 : 0), k);
            N = {S.x - k, -0.5};
        } else {
            double k = 0;
            // Places N on the neck level, half the neck measurement away from CBN in a straight
            // line.
            RightTriangleLeg(CBN.y, static_cast<double>(r.Neck) / 2, k);
            N = {k, 0};
            if (bodice == 102) {
                // Widened after N has been solved; lowering CBN earlier would change k as well.
                CBN.y += 0.25;
                N.x += 0.125;
            }
        }
    }
    const double depth = CBN.y - N.y;
    // Half the perimeter of the ellipse of the neck's depth and width.
    const double length = 0.5 * 6.28 * std::sqrt((depth * depth + N.x * N.x) / 2);
    if (!std::isfinite(length) || length <= 0) {
        SetStatusText(MeasurementErrorMessage);
        return 0;
    }
    B = length;
    return 1;
}

// Rebuilds the shoulder and neck of half the front, measures the neck curve and doubles it. For
// example, S.x = -8 with a slope of 17 gives h = 15; a front length of 16.5 then puts S at y =
// -1.5, and a shoulder of 5 puts N at x = -3.23.
int FrontNecklineLength(int bodice, double& F)
{
    const MeasurementRecord& r = Record();
    const double SW = r.BackWidthAcrossShoulders;
    const double slope = r.FrontShoulderSlope;
    Point2D S;
    // The shoulder tip with the garment's ease, negative because fronts lie left of center front.
    // A back width of 16 gives -9 for 902, -8.5 for 905 and 931, and -8 for 903.
    switch (bodice) {
    case 902: S.x = -(SW + 2) / 2; break;
    case 931: S.x = -(SW + 1) / 2; break;
    case 903: S.x = -SW / 2; break;
    case 905: S.x = -(SW / 2 + 0.5); break;
    default: S.x = -static_cast<double>(r.FrontWidthAcrossShoulders) / 2; break;
    }
    // The slope is the hypotenuse of the next triangle, so half the width may not exceed it.
    if (std::fabs(S.x) > slope) {
        SetStatusText(ShoulderSlopeMessage);
        return 0;
    }
    double h = 0;
    RightTriangleLeg(S.x, slope, h);
    S.y = -static_cast<double>(r.FrontFullLength) + h;
    // The drop from the neck level to the shoulder tip is a leg of the triangle below, whose
    // hypotenuse is the shoulder.
    if (-S.y > r.ShoulderLength) {
        SetStatusText(ShoulderLengthMessage);
        return 0;
    }
    // Extra shoulder length. S stays put, so a longer shoulder moves N toward center front and
    // narrows the neck.
    const double j = bodice == 902 ? 1.25 : bodice == 905 ? 0.5 : 0;
    double k = 0;
    RightTriangleLeg(-S.y, r.ShoulderLength + j, k);
    Point2D N{S.x + k, 0};
    const bool round = RoundCollarNeckline(bodice);
    if (round)
        N = PointToward(N, S, 1);
    Point2D CN{0, -static_cast<double>(r.FrontFullLength) + r.CenterFrontWaistLength};
    if (bodice == 902 || bodice == 905 || bodice == 931)
        CN.y -= 0.5;
    if (round)
        CN.y -= 0.75;
    PointSeq curve;
    if (!bodice::FrontNecklinePoints(N, CN, 150, curve)) {
        ShowMessage4("Spline error in front bodice.", "", "", "");
        // With no points left, the sum below becomes the straight distance from N to CN.
        curve.clear();
    }
    double length = 0;
    Point2D at = N;
    for (const Point2D& p : curve) {
        length += Distance(at, p);
        at = p;
    }
    // Adds the stretch from the last point to CN, so the length reaches center front wherever the
    // points end.
    length += Distance(at, CN);
    if (!std::isfinite(length)) {
        SetStatusText(MeasurementErrorMessage);
        return 0;
    }
    F = 2 * length;
    return 1;
}

int DraftCollar(int bodice, int collar, int scale)
{
    // For men's shirts and knit tops the collar argument is a variant or size, not a shape, so it
    // is replaced here before the switch looks at it.
    int code = collar;
    if (IsMensShirt(bodice))
        code = IsRoundCollarVariant(bodice, collar) ? 102 : 101;
    else if (IsKnitTop(bodice))
        code = 101;
    const char* title = nullptr;
    switch (code) {
    case 950: title = "Bias collar"; break;
    case 951: title = "Band collar"; break;
    case 952: title = "Knit One Piece Convertible Collar"; break;
    case 953: break;
    case 954: title = "Drop Woven One Piece Convertible Collar"; break;
    case 955: title = "Woven One Piece Convertible Collar"; break;
    case 511: title = "Teardrop back facing"; break;
    case 956: title = "Bias binding"; break;
    case 101: title = "Men's fitted conv collar"; break;
    case 102: title = "Men's round collar"; break;
    default: return Stop(UnknownCollarMessage, false);
    }
    if (title)
        SetPieceTitle(title);
    Draft.ScalePercent = scale;
    // Applies to every code, the fixed-size pieces included.
    if (!BackMeasurementsComplete() || !FrontMeasurementsComplete())
        return 0;
    // The knit tops' size table covers only its sizes; the front is measured
    // for the others.
    if ((code == 951 || code == 952 || IsMensShirt(bodice) || IsKnitTop(bodice)) &&
        !FrontNecklineLength(bodice, Bodice.FrontNeckline))
        return 0;
    if (!BackNecklineLength(bodice, Bodice.BackNeckline))
        return 0;
    // The knit tops' necklines come in sizes.
    if (IsKnitTop(bodice) && collar >= 0 && collar <= 4)
        Bodice.BackNeckline = Bodice.FrontNeckline = 6.5 + 0.5 * collar;
    // Codes that skip the front measurement add whatever front length an earlier call left, but
    // their shapes do not read N_. A knit top of size 2 has 6.5 + 1 = 7.5 for back and front, 15
    // in all.
    Bodice.Neckline = static_cast<float>(Bodice.BackNeckline + Bodice.FrontNeckline);

    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);
    const CollarDraft draft(Bodice.BackNeckline, Bodice.Neckline, pens);
    switch (code) {
    case 950: draft.Bias(); break;
    case 951: draft.Band(); break;
    case 952: draft.KnitConvertible(); break;
    case 953: draft.OpenConvertible(); break;
    case 954: draft.WovenConvertible(4.25); break;
    case 955: draft.WovenConvertible(3.25); break;
    case 511: draft.TeardropFacing(); break;
    case 956: draft.BiasBinding(); break;
    case 101: draft.MensFittedConvertible(); break;
    case 102: draft.MensRound(); break;
    }
    return 1;
}
