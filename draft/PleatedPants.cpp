#include "draft/PleatedPants.h"

#include "draft/PantsParts.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"

#include <algorithm>
#include <string>

using namespace pants;

namespace {

const char* const NoSpreadMessage = "These pants are too short to take pleats or gathers.";
const char* const LowerSideCurveError = "Lower side seam curve could not be drawn.";

// The first angle, from 1 degree up in steps of 1/100 while below 90, that
// turns p about pivot at least `distance` toward -x; 0 when none does.
double SpreadAngle(Point2D p, Point2D pivot, double distance)
{
    for (int step = 100; step < 9000; ++step) {
        const double angle = step / 100.0;
        Point2D q;
        rotatepnt2d(angle, pivot.x, pivot.y, p.x, p.y, &q);
        if (p.x - q.x >= distance)
            return angle;
    }
    return 0;
}

// A vertical mark of the given length centred on p.
void UpTick(Point2D p, double length) { CanvasLineUp(p.x, p.y - length / 2, p.x, p.y + length / 2); }

// The y of a polyline running toward +x at x, or of its nearer end.
double HeightAt(const Points& line, double x)
{
    if (x <= line.front().x)
        return line.front().y;
    for (std::size_t i = 1; i < line.size(); ++i)
        if (x <= line[i].x) {
            const Point2D a = line[i - 1], b = line[i];
            return b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    return line.back().y;
}

}  // namespace

int DraftPleatedPantsFront(int style, int waistShaping, int closure, int waistband, int pocket,
                           int cuff, int scale, int pocketPieces)
{
    // The casing of an elastic front gathers the waist by itself.
    if ((waistShaping != 1 && waistShaping != 2) || waistband == 2 || waistband == 3)
        return DraftPantsFront(style, waistShaping, closure, waistband, pocket, cuff, scale,
                               pocketPieces);
    setgeostatus(0);
    if (!PantsMeasured())
        return 0;
    Draft.UnitsPerInch = scale;
    const MeasurementRecord& r = Record();
    const bool gathers = waistShaping == 2;
    const bool shorts = style == PantsWovenShorts || style == PantsKnitShorts;
    const bool placket = closure == 2;
    const bool vent = Style.PantsVent != 0;
    const double FW = r.FrontWaist, CD = r.CrotchDepth;

    Leg k = StartLeg(shorts ? style : PantsBasic, cuff);
    const double H = k.H, SA = k.SA;
    const Point2D W0{0, -0.25};
    const Point2D WS{-FW / 2 - 0.25, 0};
    k.HP = {-H / 4, -8};
    k.CL = -CD - 0.5;
    const Point2D CS{0, k.CL / 2};
    k.e = shorts ? 3.0 : 2.0;
    k.h = style == PantsBasic ? 3.5 : 4.0;
    k.hem = -r.OutseamLength + 2.0;
    k.c = (k.e - H / 4) / 2 - 0.25;
    k.IH = {k.c + k.h + 0.75, k.hem};
    const Point2D OH{k.c - k.h + 0.75, k.hem};
    const Point2D HP = k.HP;
    const double c = k.c;

    // The slashes run from the waist to the hem line, whose points stay put;
    // the side part turns out about them. Shorts are the top of the leg so
    // spread: the slash crosses their hem where it stays put too.
    const double foot = k.hem;
    Point2D P1{};  // pleats: the first slash's turn of (-4.75, 0)
    if (gathers) {
        const double a = SpreadAngle({c, 0}, {c, foot}, 3.5);
        if (a > 0)
            k.spread.turns = {{a, {c, foot}}};
    } else {
        const double a1 = SpreadAngle({-2.75, 0}, {-2.75, foot}, 2);
        rotatepnt2d(a1, -2.75, foot, -4.75, 0, &P1);
        const double a2 = a1 > 0 ? SpreadAngle(P1, {-4.75, foot}, 2) : 0;
        if (a2 > 0)
            k.spread.turns = {{a1, {-2.75, foot}}, {a2, {-4.75, foot}}};
    }
    if (k.spread.turns.empty()) {
        SetStatusText(NoSpreadMessage);
        return 0;
    }
    const Spread& spread = k.spread;
    k.OH = spread(OH);

    std::string title = FrontTitle(style);
    title += gathers ? "   Gather" : "   Pleat";
    if (vent)
        title += "   Vent";
    SetPieceTitle(title.c_str());

    // The side starts 1/4 outside WS; W' is its spread image. The pocket
    // opening starts 1.5 inside it.
    const Point2D W{WS.x - 0.25, 0};
    const Point2D Wp = spread(W);
    const double p = W.x + 1.5;
    const double below = shorts ? -k.SL : k.hem;
    const auto hipControls = [&] {
        Points controls{W, {-H / 4, -4}, HP};
        if (!shorts)
            controls.push_back({-H / 4 + 0.125, -9});
        return controls;
    };
    const Points openingControls{{p, 0}, {p, -6}, HP};
    // A copy of the spread side: its controls spread, the first one raised.
    const auto spreadCopy = [&](const Points& controls, const char* error) {
        Points spreadControls = spread(controls);
        spreadControls.front().y += SA;
        return Bezier(spreadControls, error);
    };

    const DraftingPens pens = CreateDraftingPens(scale);
    FrontFrame f{k, W0, W, CS, placket, W0.y, {}, 0};
    if (!DrawFrontCentre(pens, f))
        return 1;

    // The side seam, spread: the pocket opening or the hip curve.
    const Points side = pocket ? Bezier(openingControls, PocketError)
                               : Bezier(hipControls(), HipCurveError);
    if (side.empty()) {
        MoveTo(spread(HP));
    } else if (pocket) {
        Polyline(spread(side));
    } else {
        MoveTo(Wp);
        NotchedSide(SA).DrawOn(side, 0, spread);
    }
    k.DrawLowerSide(false);
    if (shorts && vent) {
        const Point2D v = k.Vent();
        Tick(v.x, v.y, 0.5);
    }

    // The waist: from the pocket opening straight, else a curve in from W'.
    const Point2D pocketStart = spread({p, 0});
    const Points waist =
        pocket ? Points{pocketStart}
               : Bezier({Wp, {WS.x, -0.125}, {WS.x + 3, W0.y}}, WaistCurveError,
                        WaistAllowancePoints());
    if (!waist.empty()) {
        Polyline(waist);
        LineTo(W0);
    }
    // Its seam-allowance line, which the gather marks cross.
    Points waistCopy;
    if (pocket) {
        waistCopy = {{pocketStart.x - SA, pocketStart.y + SA}};
    } else {
        waistCopy = Bezier({{Wp.x - SA, Wp.y}, {WS.x - 0.25, -0.25}, {WS.x + 1, W0.y}},
                           WaistCurveError, WaistAllowancePoints());
        for (Point2D& q : waistCopy)
            q.y += SA;
    }
    waistCopy.push_back({W0.x + SA, W0.y + SA});

    if (gathers) {
        const double from = (pocket ? pocketStart.x : Wp.x) + 1;
        UpTick({from, HeightAt(waistCopy, from)}, 0.5);
        if (placket)
            UpTick({-2, HeightAt(waistCopy, -2)}, 0.5);
    } else {
        // Each pleat between the two edges of its slash.
        Point2D first, second;
        rotatepnt2d(spread.turns[0].angle, -2.75, foot, -2.75, 0, &first);
        rotatepnt2d(spread.turns[1].angle, -4.75, foot, P1.x, P1.y, &second);
        UpTick({-2.75, 0}, 1);
        UpTick(first, 1);
        UpTick(P1, 1);
        UpTick(second, 1);
    }

    if (SA > 0) {
        CanvasSelectPen(pens.MarkPen);
        if (!DrawFrontCentreCopy(f))
            return 1;
        const Points sideCopy = pocket ? spreadCopy(openingControls, PocketError)
                                       : spreadCopy(hipControls(), HipAllowanceError);
        Polyline(sideCopy, -SA);
        if (sideCopy.empty())
            MoveTo(spread(HP), -SA);
        k.DrawLowerSide(true);
        Polyline(waistCopy);
    }

    DrawFlyAndCuff(pens, f, pocketPieces, below);
    if (pocketPieces) {
        // Cut as the front is once its fullness is taken in: unspread.
        CanvasSelectPen(pens.ThickPen);
        Points openingCopy = openingControls;
        openingCopy.front().y += SA;
        openingCopy.back().y += SA;
        DrawPocketPieces(f, false, Bezier(hipControls(), HipCurveError),
                         Bezier(openingCopy, PocketError), scale, below);
    }
    return 1;
}

namespace {

// The flair and gaucho front or back.
int DraftFlair(bool front, int style, int pocket, int closure, int scale, int pocketPieces)
{
    setgeostatus(0);
    if (!PantsMeasured())
        return 0;
    Draft.UnitsPerInch = scale;
    const MeasurementRecord& r = Record();
    const bool gaucho = style == PantsGaucho;
    // Only the front trades its casing for a pocket.
    const bool casing = !(front && pocket);

    Leg k = StartLeg(gaucho ? PantsGaucho : PantsFlair, 0);
    const double H = k.H, SA = k.SA;
    const Point2D top0 = front ? Point2D{0, -0.25} : Point2D{-0.75, 0};  // W0 or B0
    const Point2D WS{front ? -r.FrontWaist / 2 : -r.BackWaist / 2, 0};
    k.HP = {-H / 4, -8};
    k.CL = -r.CrotchDepth - 0.5;
    // The end of the straight center seam: CS on the front, CB on the back.
    const Point2D C = front ? Point2D{0, k.CL / 2} : Point2D{0.05, k.CL / 2 - 1};
    k.e = front ? 2.0 : H / 8;
    k.h = 4.5;
    k.hem = gaucho ? -25 : -r.OutseamLength + 2.0;
    k.c = (k.e - H / 4) / 2 - 0.25;
    const double CL = k.CL, e = k.e, c = k.c, h = k.h, hem = k.hem;
    const Point2D HP = k.HP;
    const double m = std::min(HP.x, WS.x);
    const double top = casing ? 2.75 : 0;
    // The inseam starts on the crotch line (the front's 1 inch further in)
    // and ends on the hem.
    const Point2D X{C.x + e, CL};
    const Point2D S = front ? Point2D{e + 1, CL} : X;
    const double t = front ? 1.0 : e - 2;
    const Point2D inseamEnd = gaucho ? Point2D{t, -25} : Point2D{c + h - 0.25, hem};
    const Point2D inseamMid{gaucho ? t + 0.25 : c + h - 0.25, (CL + hem) / 2 + 1};
    const Point2D flare{c - 4, hem}, corner{HP.x - 5, hem + 1};
    // The side runs 4 inches outside the hip, from the top edge's end.
    const Point2D sideTop{casing ? m - 4 : m - 2.5, top};
    const Point2D sideHip{HP.x - 4, -8};
    const auto lowerSide = [&](double lower, const char* error) {
        return Bezier({sideHip, {HP.x - 4, -16}, {corner.x, corner.y - lower}}, error);
    };
    const auto openingCurve = [&](double raise) {
        return Bezier({{sideTop.x, raise}, {sideTop.x, -6}, sideHip}, PocketError);
    };

    SetPieceTitle(front ? (gaucho ? "Gaucho pant front" : "Flair pant front")
                        : (gaucho ? "Gaucho Back" : "Flair pant Back"));

    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);
    CanvasLineUp(c, top0.y - 0.5, c, hem + 1);

    // The center seam from the top edge (the back's rises straight from B0),
    // with its notches: the front's always, the back's double one unless
    // there is a placket.
    const Point2D centreTop{front ? 0 : top0.x, top};
    MoveTo(centreTop);
    if (!front)
        LineTo(top0);
    LineTo(C);
    if (front || closure != 2)
        Tick(SA, C.y, 1.0);
    if (!front && closure != 2)
        Tick(SA, C.y - 0.5, 1.0);
    const Points crotch = k.Crotch(C.x, C.y, 0);
    if (crotch.empty()) {
        MessageBeep();
        return 1;
    }
    MoveTo(C);
    ContinueThrough(crotch);
    if (front)
        LineTo(S);
    const Points inseam = Bezier({S, inseamMid, inseamEnd}, InseamError);
    ContinueThrough(inseam);
    if (inseam.empty())
        MoveTo(inseamEnd);
    LineTo(flare);
    LineTo(corner);

    // The top edge and the side down to the flare corner.
    MoveTo(centreTop);
    LineTo(sideTop);
    bool sideDrawn = true;
    if (casing) {
        LineTo(sideHip);
    } else {
        const Points opening = openingCurve(0);
        ContinueThrough(opening);
        sideDrawn = !opening.empty();
    }
    if (!sideDrawn)
        MoveTo(sideHip);
    ContinueThrough(lowerSide(0, LowerSideCurveError));
    if (casing) {
        Tick(centreTop.x + SA, top + SA - 1.625, 0.5);
        Tick(sideTop.x - SA, top + SA - 1.625, 0.5);
    }
    if (!pocket) {
        Tick(m - 4 - SA, -1.75, 1.0);
        Tick(m - 4 - SA, -7.75, 1.0);
    }

    if (SA > 0) {
        CanvasSelectPen(pens.MarkPen);
        // Center seam, crotch, inseam, hem and flare corner, 1 inch below the
        // hem; then the side and the top edge, out to the same corner.
        MoveTo(centreTop, SA, SA);
        if (!front)
            LineTo(top0, SA, SA);
        LineTo(C, SA);
        if (!k.DrawCrotchCopy(C.x, C.y))
            return 1;
        if (front)
            LineTo(S, SA, SA);
        const Point2D inseamCopyEnd{inseamEnd.x, hem - 1};
        const Points inseamCopy =
            Bezier({{S.x, S.y + SA}, inseamMid, inseamCopyEnd}, InseamError);
        ContinueThrough(inseamCopy, SA);
        if (inseamCopy.empty())
            MoveTo(inseamCopyEnd, SA);
        LineTo({flare.x, hem - 1});
        LineTo({corner.x, corner.y - 1}, -SA);

        MoveTo(centreTop, SA, SA);
        LineTo(sideTop, -SA, SA);
        if (casing) {
            LineTo(sideHip, -SA);
        } else {
            const Points opening = openingCurve(SA);
            ContinueThrough(opening, -SA);
            if (opening.empty())
                MoveTo(sideHip, -SA);
        }
        ContinueThrough(lowerSide(1, HipAllowanceError), -SA);

        if (front && pocketPieces) {
            CanvasSelectPen(pens.ThickPen);
            CanvasTextUp(WS.x - 4, hem - 8, "Pocket Facing");
            if (scale > 75)
                CanvasTextUp(WS.x - 4, hem - 8, "Pocket Facing");
            Points opening = openingCurve(SA);
            if (!opening.empty()) {
                for (Point2D& q : opening)
                    q.x -= SA;
                const Point2D start = opening.front(), end = opening.back();
                // Lowered 2 inches more than the facing's bottom, which it
                // would overlap.
                Points inside = opening;
                for (Point2D& q : inside)
                    q.y += hem - 18;
                DrawInsidePocketPiece(inside, 2);
                const double dy = hem - 4;
                CanvasMoveToUp(end.x, start.y + dy);
                DrawPocketBag({end.x, end.y + dy}, -0.125, start.y + dy);
                CanvasLineToUp(m - 4 - SA, start.y + dy);
            }
        }
    }
    return 1;
}

}  // namespace

int DraftFlairPantsFront(int style, int /*waistShaping*/, int /*closure*/, int /*waistband*/,
                         int pocket, int /*cuff*/, int scale, int pocketPieces)
{
    return DraftFlair(true, style, pocket, 0, scale, pocketPieces);
}

int DraftFlairPantsBack(int /*pieceCode*/, int style, int closure, int /*waistband*/, int /*cuff*/,
                        int pocket, int scale)
{
    return DraftFlair(false, style, pocket, closure, scale, 0);
}
