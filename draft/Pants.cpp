/*
 * Drafts the front and back pieces of pants and shorts. Each draft starts from the basic pant's
 * points, lets a switch on the style move them, derives the hem from the result, then draws the
 * outline with the thick pen and, when there is a seam allowance, an offset copy with the mark
 * pen. Both work with y upward, the waist near y = 0, the hip at -8 and the side at negative x.
 * The Leg carries the points and draws the parts that front and back share. Many helpers go on
 * from the current pen position, so the order of calls is part of the drawing.
 */
#include "draft/Pants.h"
#include "draft/PantsParts.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftKit.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"
#include "platform/TextSink.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pants {

const char* const FacingError = "Hiphugger facing curve could not be drawn.";
const char* const WaistAllowanceError = "Hiphugger waist curve seam allowance could not be drawn.";

int CurvePoints() { return Draft.CaptureMode ? 12 : 40; }
int WaistAllowancePoints() { return Draft.CaptureMode ? 12 : 100; }

// A failed curve puts `error` in the status line and comes back empty. ContinueThrough and
// Polyline draw nothing for an empty list, but code that takes front() or back() must test for it
// first.
Points Bezier(const Points& controls, const char* error, int count)
{
    Points out(static_cast<std::size_t>(count));
    beziercurve2d(controls.data(), static_cast<int>(controls.size()), count, out.data());
    if (tg_get_geostatus()) {
        SetStatusText(error);
        out.clear();
    }
    return out;
}

// Returns the third quarter of the ellipse's points, both ends included: 200 points give q = 50
// and positions 100 to 150, 51 points. A failure gives an empty list and, unlike Bezier, no
// message.
Points EllipseQuarter(double x1, double y1, double x2, double y2)
{
    XYPolygon ellipse;
    int n = Draft.CaptureMode ? 32 : 200;
    std::int32_t count = 0;
    tg_ellipsepnts(x1, y1, x2, y2, &n, &count, &ellipse);
    Points points;
    if (tg_get_geostatus())
        return points;
    // q is worked out after the call because tg_ellipsepnts gets the address of n and can change
    // it.
    const int q = n / 4;
    int position = 0;
    for (const XYNode* node = ellipse.head; node; node = node->next, ++position)
        if (position >= 2 * q && position <= 3 * q)
            points.push_back({node->x, node->y});
    return points;
}

// Drawing in the piece frame (y upward), each point shifted by (dx, dy).
constexpr kit::YSense Up = kit::YSense::Up;
void MoveTo(Point2D p, double dx, double dy) { kit::MoveTo(Up, {p.x + dx, p.y + dy}); }
void LineTo(Point2D p, double dx, double dy) { kit::LineTo(Up, {p.x + dx, p.y + dy}); }
void Line(Point2D a, Point2D b, double dx, double dy)
{
    kit::Line(Up, {a.x + dx, a.y + dy}, {b.x + dx, b.y + dy});
}
// Skips the first point, since the pen must already stand there. After a failed curve the pen
// stays where it was, so a caller that draws on has to move it itself.
void ContinueThrough(const Points& points, double dx, double dy)
{
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i], dx, dy);
}
void Polyline(const Points& points, double dx, double dy)
{
    if (points.empty())
        return;
    MoveTo(points.front(), dx, dy);
    ContinueThrough(points, dx, dy);
}
// Centers the mark on x, so a tick placed on a seam line sticks out equally to both sides.
void Tick(double x, double y, double length) { CanvasLineUp(x - length / 2, y, x + length / 2, y); }

// A failed check also resets the current style to 0 and beeps. The message goes to the main
// window's caption if there is one, otherwise to the status line.
bool PantsMeasured()
{
    if (PantsMeasurementsComplete())
        return true;
    Style.CurrentStyleIndex = 0;
    MessageBeep();
    const char* const text = "Pants measurements are incomplete.";
    if (Style.MainWindowCaption)
        Style.MainWindowCaption->SetText(text);
    else
        SetStatusText(text);
    return false;
}

// The title tables are indexed with the styles accepted here, so their null entry stays out of
// reach as long as it belongs to the style excluded here.
bool KnownStyle(int style)
{
    return style >= PantsBasic && style <= PantsHiphuggerFacing && style != PantsFlair;
}

// Each turn acts on the result of the one before it, so the order of `turns` matters.
Point2D Spread::operator()(Point2D p) const
{
    for (const Turn& t : turns)
        rotatepnt2d(t.angle, t.pivot.x, t.pivot.y, p.x, p.y, &p);
    return p;
}

// Takes the points by value, so the caller's own list keeps its unturned positions.
Points Spread::operator()(Points points) const
{
    for (Point2D& p : points)
        p = (*this)(p);
    return points;
}

// Fills in what depends on the style code, the cuff and the measurements. The draft must still set
// the hip, crotch and hem points before it asks the Leg to draw.
Leg StartLeg(int s, int cuff)
{
    Leg k;
    k.style = s;
    k.shorts = s == PantsWovenShorts || s == PantsKnitShorts;
    k.cuff = cuff != 0;
    k.SA = Draft.SeamAllowance;
    k.H = Record().HipCircumference;
    k.SL = Record().ShortsLength;
    return k;
}

// Draws the center front, crotch, inseam and hem, and stores the crotch curve and crotchHipX in
// the frame. DrawFly reads both, so this has to run before it. False means that the crotch curve
// failed, and the draft ends there.
bool DrawFrontCentre(const DraftingPens& pens, FrontFrame& f)
{
    const Leg& k = f.k;
    k.DrawCrease(pens, f.W0.y - 0.5, -15);
    CanvasSelectPen(pens.ThickPen);
    CanvasMoveToUp(f.W0.x, f.centreTop);
    LineTo(f.CS);
    if (!f.placket)
        Tick(k.SA, f.CS.y, 1.0);

    f.crotch = k.Crotch(0, f.CS.y, 0);
    if (f.crotch.empty()) {
        MessageBeep();
        return false;
    }
    // The crease and the tick have moved the pen, so it goes back to where the crotch curve
    // starts.
    MoveTo(f.CS);
    f.crotchHipX = f.crotch.back().x;
    // Finds where the crotch curve first passes below hip level, y = -8; the fly's curve ends at
    // that x. If no point lies that low, the curve's last x is used.
    const auto belowHip =
        std::find_if(f.crotch.begin(), f.crotch.end(), [](Point2D q) { return q.y < -8; });
    if (belowHip != f.crotch.end())
        f.crotchHipX = belowHip->x;
    ContinueThrough(f.crotch);
    k.DrawInseam(false);
    // With a cuff the hem line is left out here, and DrawFlyAndCuff draws the cuff later.
    if (!k.cuff)
        k.DrawHem();
    return true;
}

// Draws the center, inseam and hem of the seam allowance copy. With a placket the center and
// crotch are not copied: a short line above the fly takes their place, and the pen jumps to the
// top of the inseam. False means that the crotch copy failed.
bool DrawFrontCentreCopy(const FrontFrame& f)
{
    const Leg& k = f.k;
    const double SA = k.SA;
    if (f.placket) {
        CanvasLineUp(f.W0.x + SA, f.W0.y + SA, f.W0.x + 2.75, f.W0.y + SA);
        CanvasMoveToUp(k.e + SA, k.CL + SA);
    } else {
        CanvasMoveToUp(f.W0.x + SA, f.centreTop + SA);
        CanvasLineToUp(SA, f.CS.y);
        if (!k.DrawCrotchCopy(0, f.CS.y))
            return false;
    }
    k.DrawInseam(true);
    k.DrawHemAllowance();
    return true;
}

// Draws the fly on the front and, if asked, its facing as a separate piece lower on the sheet.
// With W0 at (0, -0.25) the fly goes out to x = 2.5, down to y = -7.25 and curves back to y =
// -8.25 at crotchHipX.
void DrawFly(const FrontFrame& f, bool facingToo, double below)
{
    const Point2D W0 = f.W0;
    const auto drawFly = [&](double dy) {
        MoveTo(W0, 0, dy);
        CanvasLineToUp(W0.x + 2.5, W0.y + dy);
        CanvasLineToUp(W0.x + 2.5, W0.y - 7 + dy);
        ContinueThrough(
            Bezier({{W0.x + 2.5, W0.y - 7}, {W0.x + 2.5, W0.y - 8}, {f.crotchHipX, W0.y - 8}},
                   InseamError),
            0, dy);
    };
    drawFly(0);
    if (!facingToo)
        return;
    // `below` is a negative y, so with a hem at -38 the facing is drawn 42 inches under the fly.
    const double dy = below - 4;
    MoveTo(W0, 0, dy);
    LineTo(f.CS, 0, dy);
    // The facing follows the crotch to its first point under y = -8, the point that gave
    // crotchHipX, and then steps back up to that level.
    for (std::size_t i = 1; i < f.crotch.size(); ++i) {
        LineTo(f.crotch[i], 0, dy);
        if (f.crotch[i].y < -8)
            break;
    }
    CanvasLineToUp(f.crotchHipX, -8 + dy);
    drawFly(dy);
}

void DrawFlyAndCuff(const DraftingPens& pens, const FrontFrame& f, bool pocketPieces,
                    double below)
{
    CanvasSelectPen(pens.ThickPen);
    // The fly facing is left out when pocket pieces are wanted, as both start 4 inches under
    // `below`.
    if (f.placket)
        DrawFly(f, !pocketPieces, below);
    if (f.k.cuff)
        f.k.DrawCuff(pens);
}

// Draws the pocket facing from 4 to 15.5 inches under `below`, and the inside pocket piece under
// it. With `below` at -38 the facing runs from -42 to -53.5. `straightSide` means that the side is
// a plain upright; otherwise `side` gives its curve.
void DrawPocketPieces(const FrontFrame& f, bool straightSide, const Points& side,
                      const Points& openingCopy, int scale, double below)
{
    const Point2D WS = f.WS, HP = f.k.HP;
    const double SA = f.k.SA;
    const double y = below;
    CanvasTextUp(WS.x, y - 8, "Pocket facing");
    if (scale > 75)
        CanvasTextUp(WS.x + 5, y - 8, "Pocket facing");
    if (straightSide) {
        CanvasMoveToUp(HP.x + 7.5, y - 4);
    } else {
        CanvasMoveToUp(WS.x, y - 4);
        CanvasLineToUp(HP.x + 7.5, y - 4);
    }
    CanvasLineToUp(HP.x + 7.5, y - 13.5);
    const Points corner =
        Bezier({{HP.x + 7.5, y - 13.5}, {HP.x + 7.5, y - 15.5}, {HP.x + 5.5, y - 15.5}},
               BelowCrotchError);
    // Without the rounded corner the pen moves to where the curve would have ended, so the bottom
    // edge still starts in the right place.
    if (corner.empty())
        CanvasMoveToUp(HP.x + 5.5, y - 15.5);
    ContinueThrough(corner);
    CanvasLineToUp(HP.x + 0.25, y - 15.5);
    if (straightSide) {
        CanvasLineToUp(HP.x, y - 12);
        CanvasLineToUp(HP.x, y - 4);
        CanvasLineToUp(HP.x + 7.5, y - 4);
    } else if (!side.empty()) {
        // The hip curve is moved down to the facing's top and joined to the bottom edge, which
        // ended at the same corner.
        Polyline(side, 0, y - 4);
        CanvasLineToUp(HP.x + 0.25, y - 15.5);
    }

    if (SA > 0 && !openingCopy.empty()) {
        Points opening = openingCopy;
        // The opening arrives with its ends already raised by SA, so the allowance is added here
        // in x alone; y moves the piece 18 inches under `below`.
        for (Point2D& q : opening)
            q = {q.x - SA, q.y + y - 18};
        DrawInsidePocketPiece(opening, 0);
    }
}

// Goes on from the pen, which must stand at the end of the pocket opening, and leaves it at the
// top of the far side, 7.5 inches across. The caller closes the shape.
void DrawPocketBag(Point2D end, double outward, double topY)
{
    CanvasLineToUp(end.x + outward, end.y - 3.5);
    CanvasLineToUp(end.x + 5, end.y - 3.5);
    ContinueThrough(Bezier(
        {{end.x + 5, end.y - 3.5}, {end.x + 7.5, end.y - 3.5}, {end.x + 7.5, end.y - 1.5}},
        BelowCrotchError));
    CanvasLineToUp(end.x + 7.5, topY);
}

// `opening` must not be empty, since its first and last points are read at once.
void DrawInsidePocketPiece(const Points& opening, double labelDrop)
{
    const Point2D start = opening.front(), end = opening.back();
    Polyline(opening);
    DrawPocketBag(end, 0.25, start.y);
    LineTo(start);
    CanvasTextUp(start.x, start.y - labelDrop, "Inside pocket piece for outside pocket");
}

}  // namespace pants

using namespace pants;

namespace {

// The hiphugger facings, front and back: the top of the piece cut off 3
// inches below the waist. `top` is the center's waist point, `hip` the side
// curve's controls after the first.
void DrawHiphuggerFacing(const DraftingPens& pens, Point2D top, Point2D WS, const Points& hip,
                         double SA)
{
    const Point2D centreEnd{-0.25, -3};
    // `raise` lifts the first control point and leaves the others, so the allowance copy starts
    // higher at the waist and runs into the same hip end.
    const auto sideCurve = [&](double raise, const char* error) {
        Points controls{{WS.x, WS.y + raise}};
        controls.insert(controls.end(), hip.begin(), hip.end());
        return Bezier(controls, error);
    };
    // The side (shifted by dx) down to where it first passes below the cut,
    // then the lower edge (shifted by dy) back to the center.
    const auto drawSideAndCut = [&](const Points& side, double dx, double dy) {
        if (side.empty())
            return;
        MoveTo(side.front(), dx, 0);
        for (std::size_t i = 1; i < side.size(); ++i) {
            LineTo(side[i], dx, 0);
            // The lower edge starts at the first point below -3, brought back to exactly -3. Its
            // middle control at -4 makes it sag to -3.5 halfway. A side that stays above the cut
            // gets no lower edge.
            if (side[i].y < -3) {
                LineTo({side[i].x, -3}, dx, dy);
                ContinueThrough(Bezier({{side[i].x, -3}, {WS.x / 2, -4}, centreEnd}, FacingError),
                                0, dy);
                return;
            }
        }
    };
    const auto drawWaist = [&](double dy, const char* error, int count) {
        Polyline(
            Bezier({{WS.x, WS.y + dy}, {WS.x / 2, -1 + dy}, {top.x, top.y + dy}}, error, count));
    };

    CanvasSelectPen(pens.ThickPen);
    Line(top, centreEnd);
    drawSideAndCut(sideCurve(0, HipCurveError), 0, 0);
    drawWaist(0, WaistCurveError, CurvePoints());
    if (SA <= 0)
        return;
    CanvasSelectPen(pens.MarkPen);
    CanvasLineUp(top.x + SA, top.y + SA, centreEnd.x + SA, centreEnd.y - SA);
    drawSideAndCut(sideCurve(SA, HipAllowanceError), -SA, -SA);
    drawWaist(SA, WaistAllowanceError, WaistAllowancePoints());
}

// Both legs meet at a fixed depth, y = -3.5; `legTop` takes them up to the seam allowance line.
void DrawDart(double leg1, double leg2, double apexX, double legTop)
{
    CanvasLineUp(leg1, legTop, apexX, -3.5);
    CanvasLineUp(leg2, legTop, apexX, -3.5);
}

const char* const FrontTitles[12] = {"Basic pant front",    "Straight Leg pant front",
                                     "Hiphugger front",     nullptr,
                                     "Fleece pant front",   "Woven shorts front",
                                     "Knit shorts front",   "Gaucho front",
                                     "Stretch pants front", "Capri pants front",
                                     "Jeans front",         "Hiphugger front facing"};

const char* const BackTitles[12] = {
    "Basic pant Back",    "Straight Leg pant Back", "Hiphugger Back",   nullptr,
    "Fleece pant Back",   "Woven shorts Back",      "Knit shorts Back", "Gaucho Back",
    "Stretch pants Back", "Capri pants Back",       "Jeans Back",       "Hiphugger Back Facing"};

}  // namespace

// An unknown style gets the basic pant's title, just as the drafts fall back to the basic pant.
const char* pants::FrontTitle(int style) { return FrontTitles[KnownStyle(style) ? style : 0]; }

// waistShaping 0 asks for darts and closure 2 for a placket. Waistband 2 or 3 makes the front
// elastic, while the back reads 1 or 3, so 3 means both pieces, 2 the front alone and 1 the back
// alone.
int DraftPantsFront(int style, int waistShaping, int closure, int waistband, int pocket, int cuff,
                    int scale, int pocketPieces)
{
    setgeostatus(0);
    // An elastic front has no darts, so this replaces a waistShaping of 0 before `darts` is worked
    // out.
    if (waistband == 2 || waistband == 3)
        waistShaping = 3;
    if (!PantsMeasured())
        return 0;
    Draft.UnitsPerInch = scale;
    if (!KnownStyle(style))
        style = PantsBasic;
    const MeasurementRecord& r = Record();
    const bool facing = style == PantsHiphuggerFacing;
    // The facing uses the hiphugger's points through `s`, while `style` keeps its own code for the
    // title.
    const int s = facing ? PantsHiphugger : style;
    const bool darts = waistShaping == 0;
    const bool elastic = waistband == 2 || waistband == 3;
    const bool placket = closure == 2;
    const bool vent = Style.PantsVent != 0;
    const double FW = r.FrontWaist, CD = r.CrotchDepth;

    Leg k = StartLeg(s, cuff);
    k.stretchBend = 1.5;
    const double H = k.H, SA = k.SA;

    Point2D W0{0, -0.25};
    // Darts need a wider waist: a front waist of 14 puts the side at -8.75 with darts and at
    // -7.125 without.
    Point2D WS{darts ? -FW / 2 - 1.75 : -FW / 2 - 0.125, 0};
    k.HP = {-H / 4, -8};
    k.CL = -CD - 0.5;
    Point2D CS{0, k.CL / 2};
    k.e = 2.0;
    k.h = 3.5;
    k.hem = -r.OutseamLength + 2.0;
    double creaseOut = 0;
    // Cases override the basic values set above, and some adjust them with += or -=, so the
    // defaults must come first. A style without a case keeps them.
    switch (s) {
    case PantsStraightLeg: k.h = 4.0; break;
    case PantsHiphugger:
        W0 = {-0.5, -0.75};
        WS = {facing ? -FW / 2 - 1 : -FW / 2 - 1.625, -0.25};
        k.CL = -CD;
        CS.y = -CD / 2 + 0.25;
        k.e = H / 16;
        break;
    case PantsFleece:
        k.h = 5.5;
        k.hem += 3;
        break;
    case PantsWovenShorts:
    case PantsKnitShorts:
        k.h = 4.0;
        k.e = 3.0;
        if (waistband == 3) {
            // Hip and waist move out together, so the side keeps its slant.
            k.HP.x -= 1.5;
            WS.x -= 1.5;
        }
        break;
    case PantsStretch:
        k.h = 2.25;
        k.hem += 1;
        WS.x = -FW / 2 + 0.875;
        k.HP.x = -(H - 1) / 4 + 0.875;
        k.CL = -CD;
        CS.y = -CD / 2 + 0.25;
        k.e = (H - 1) / 16;
        creaseOut = 0.25;
        break;
    case PantsCapri:
        W0.x = -0.5;
        WS.x = -FW / 2 - 1.625;
        k.CL = -CD;
        CS.y = -CD / 2 + 0.25;
        k.e = H / 16;
        creaseOut = 0.25;
        break;
    case PantsJeans:
        k.h = 4.0;
        creaseOut = 0.25;
        break;
    default: break;
    }
    const double e = k.e, hem = k.hem;
    const Point2D HP = k.HP;
    // Must follow the switch, which changes e, h, hem and creaseOut. With H = 40, e = 2 and h =
    // 3.5, c is -4.25 and the hem runs from x = -7 to 0, twice h wide.
    k.c = (e - H / 4) / 2 - 0.25 - creaseOut;
    k.OH = {k.c - k.h + 0.75, hem};
    k.IH = {k.c + k.h + 0.75, hem};
    // The second dart moves outward by a quarter of the front waist beyond 14: a waist of 18 puts
    // its inner leg at -6, and up to 14 it stays at -5.
    const double d2 = FW > 14 ? -5 - (FW - 14) / 4 : -5;

    std::string title = FrontTitles[style];
    if (darts && !facing)
        title += "   Dart";
    if (vent)
        title += "   Vent";
    SetPieceTitle(title.c_str());

    // The elastic waist is a casing cut in one with the front, up to `top`;
    // a pocket leaves the waist flat at y = 0.
    const bool casing = elastic && !pocket;
    // The casing's side goes straight up from the wider of hip and waist: with -10 at the hip and
    // -7.125 at the waist it stands at -10.
    const double m = std::min(HP.x, WS.x);
    const double top = s == PantsStretch ? W0.y + 1.5 : 2.75;
    const double centreTop = casing ? top : elastic ? 0 : W0.y;
    const double p = elastic ? HP.x + 1.5 : WS.x + 1.5;  // where the pocket opening starts
    // With a pocket the waist seam starts at the opening, 1.5 inches in from the side, because the
    // corner is cut away.
    const Point2D waistStart = pocket ? Point2D{p, WS.y} : WS;
    // The pieces cut below the front start under what already hangs below the hem.
    const double below = k.shorts            ? -k.SL
                         : s == PantsFleece  ? hem - 5
                         : s == PantsStretch ? hem - 4
                                             : hem;
    // Shorts and the stretch pant end this curve at the hip; the others carry it on to y = -9 and
    // use the hip point as a control. `raise` moves the waist end alone.
    const auto hipCurve = [&](double raise, const char* error) {
        const Point2D start{WS.x, WS.y + raise};
        if (k.shorts || s == PantsStretch)
            return Bezier({start, {-H / 4, -4}, HP}, error);
        return Bezier({start, {-H / 4, -4}, HP, {-H / 4 + 0.125, -9}}, error);
    };
    // Here `raise` moves both ends of the opening but not the middle control.
    const auto pocketCurve = [&](double raise) {
        return Bezier({{p, WS.y + raise}, {p, -6}, {HP.x, -8 + raise}}, PocketError);
    };

    const DraftingPens pens = CreateDraftingPens(scale);
    // The facing is complete in itself, so it returns before any of the leg is drawn.
    if (facing) {
        DrawHiphuggerFacing(pens, W0, WS, {{-H / 4, -4}, HP, {-H / 4 + 0.125, -9}}, SA);
        return 1;
    }

    FrontFrame f{k, W0, WS, CS, placket, centreTop, {}, 0};
    if (!DrawFrontCentre(pens, f))
        return 1;

    // Side seam: the casing's straight side, the pocket opening or the hip curve.
    bool sideDrawn = true;
    if (casing) {
        CanvasMoveToUp(W0.x, top);
        CanvasLineToUp(m, top);
        LineTo(HP);
        if (s != PantsStretch) {
            Tick(m - SA, W0.y - 1.75, 1.0);
            Tick(m - SA, W0.y - 7.75, 1.0);
            // The ticks moved the pen; the lower side has to start at the hip.
            MoveTo(HP);
        }
    } else if (pocket) {
        const Points opening = pocketCurve(0);
        Polyline(opening);
        sideDrawn = !opening.empty();
    } else {
        const Points hip = hipCurve(0, HipCurveError);
        MoveTo(WS);
        NotchedSide(SA).DrawOn(hip);
        sideDrawn = !hip.empty();
    }
    // A failed curve would leave the pen at the waist or the crotch, so it is put at the hip
    // before the lower side is drawn.
    if (!sideDrawn)
        MoveTo(HP);
    k.DrawLowerSide(false);
    if (k.shorts && vent) {
        const Point2D v = k.Vent();
        Tick(v.x, v.y, 0.5);
    }

    // Waist.
    if (elastic) {
        if (!casing)
            CanvasLineUp(W0.x, 0, p, 0);
    } else if (s == PantsHiphugger) {
        Polyline(Bezier({waistStart, {WS.x / 2, -1}, W0}, WaistCurveError));
    } else {
        Line(waistStart, W0);
    }
    if (darts) {
        // The hiphugger's waist is 0.75 lower at the center, so its dart legs stop lower by the
        // same amount.
        const double legTop = s == PantsHiphugger ? SA - 0.75 : SA;
        DrawDart(-3.75, -3.0, -3.375, legTop);
        if (s != PantsHiphugger && s != PantsCapri)
            DrawDart(d2 - 0.75, d2, d2 - 0.375, legTop);
    }
    if (s == PantsFleece) {
        // The rectangle reaches to hem - 7. `below` is hem - 5 for fleece, so pieces drawn under
        // the front start at hem - 9 and clear it.
        kit::Rectangle(Up, -1, hem - 2, -10, hem - 7);
        CanvasTextUp(-8, hem - 5, "Rib Cuff");
    } else if (s == PantsStretch) {
        // This one ends at hem - 6, and the pieces under it start at hem - 8.
        kit::Rectangle(Up, -1, hem - 2, -12, hem - 6);
        CanvasTextUp(-8, hem - 3, "Stirrup");
    }

    if (SA > 0) {
        CanvasSelectPen(pens.MarkPen);
        if (!DrawFrontCentreCopy(f))
            return 1;

        bool copyDrawn = true;
        if (casing) {
            CanvasMoveToUp(m - SA, top + SA);
            CanvasLineToUp(HP.x - SA, -8);
        } else {
            // The allowance copy follows the same edge as the outline: the pocket opening if there
            // is one, otherwise the hip curve, shifted outward by SA.
            const Points side = pocket ? pocketCurve(SA) : hipCurve(SA, HipAllowanceError);
            Polyline(side, -SA);
            copyDrawn = !side.empty();
        }
        if (!copyDrawn)
            CanvasMoveToUp(HP.x - SA, -8);
        k.DrawLowerSide(true);

        if (casing) {
            Tick(W0.x + SA, top + SA - 1.625, 0.5);
            Tick(m - SA, top + SA - 1.625, 0.5);
            CanvasLineUp(W0.x + SA, top + SA, m - SA, top + SA);
        } else if (elastic) {
            CanvasLineUp(W0.x + SA, SA, p - SA, SA);
        } else if (s == PantsHiphugger) {
            Polyline(
                Bezier({{waistStart.x, waistStart.y + SA}, {WS.x / 2, -1 + SA}, {W0.x, W0.y + SA}},
                       WaistAllowanceError, WaistAllowancePoints()));
        } else {
            CanvasLineUp(waistStart.x - SA, waistStart.y + SA, W0.x + SA, W0.y + SA);
        }
    }

    DrawFlyAndCuff(pens, f, pocketPieces, below);
    if (pocketPieces) {
        // The cuff may have been drawn since the thick pen was chosen, so it is selected again.
        CanvasSelectPen(pens.ThickPen);
        DrawPocketPieces(f, elastic, elastic ? Points{} : hipCurve(0, HipCurveError),
                         pocketCurve(SA), scale, below);
    }
    return 1;
}

int DraftPantsBack(int /*pieceCode*/, int style, int closure, int waistband, int cuff, int pocket,
                   int scale)
{
    setgeostatus(0);
    if (!PantsMeasured())
        return 0;
    Draft.UnitsPerInch = scale;
    if (!KnownStyle(style))
        style = PantsBasic;
    // Jeans are drafted without elastic whatever waistband is asked for, which also keeps the yoke
    // and the casing from being combined.
    if (style == PantsJeans)
        waistband = 0;
    const MeasurementRecord& r = Record();
    const bool facing = style == PantsHiphuggerFacing;
    const int s = facing ? PantsHiphugger : style;
    const bool elastic = waistband == 1 || waistband == 3;
    const bool jeans = s == PantsJeans;
    const bool darts = !elastic && !jeans && !facing;
    const double BW = r.BackWaist, CD = r.CrotchDepth;

    Leg k = StartLeg(s, cuff);
    k.stretchBend = 1.75;
    k.shortsCuffStep = 0.25;
    const double H = k.H, SA = k.SA;

    Point2D B0{-0.75, 0};
    Point2D WS{-BW / 2 - 2.375, -0.25};
    k.HP = {-H / 4, -8};
    k.CL = -CD - 0.5;
    // n also sets the height of the closure ticks, so a style that changes it moves them too.
    double n = k.CL / 2 - 1;
    Point2D CB{0.05, n};
    k.e = H / 8;
    k.h = 4.0;
    k.hem = -r.OutseamLength + 2.0;
    double creaseOut = 0;
    // As on the front, cases replace or adjust the defaults above and must come after them.
    switch (s) {
    case PantsStraightLeg: k.h = 5.0; break;
    case PantsHiphugger:
        k.h = 5.0;
        B0.y = -0.25;
        break;
    case PantsFleece:
        k.h = 5.5;
        k.hem += 3;
        break;
    case PantsWovenShorts:
    case PantsKnitShorts:
        k.h = 5.0;
        k.e = H / 8 - 1;
        if (waistband == 3) {
            k.HP.x -= 1.5;
            WS.x -= 1.5;
        }
        break;
    case PantsStretch:
        k.h = 2.75;
        B0 = {-1.75, 0};
        WS = {-BW / 2 + 0.875, -1};
        k.HP.x = -(H - 1) / 4 + 0.875;
        k.e = H / 8 - 0.75;
        creaseOut = 0.25;
        k.hem += 1;
        n = k.CL / 2 - 0.5;
        CB = {0.1, n - 0.6};
        break;
    case PantsCapri:
        B0 = {-1.75, 0};
        WS = {-BW / 2 - 2.375, -1};
        k.e = H / 8 + 0.75;
        creaseOut = 0.25;
        n = k.CL / 2 - 0.5;
        CB = {0.1, n - 0.6};
        break;
    case PantsJeans:
        k.h = 5.0;
        B0 = {-2.25, 0};
        WS = {-BW / 2 - 2.375, -1};
        k.e = H / 8 + 0.75;
        creaseOut = 0.25;
        CB = {0.1, n - 0.6};
        // Leaves a 2-inch gap on the sheet between the yoke and the body. What belongs to the body
        // is drawn lowered by `drop`, and the yoke stays in place.
        k.drop = 2;
        break;
    default: break;
    }
    const double e = k.e, hem = k.hem, drop = k.drop;
    const Point2D HP = k.HP;
    // With H = 40, e = 5 and h = 4, c is -2.75 and the hem runs from x = -6 to 2, an inch wider
    // than the basic front's.
    k.c = (e - H / 4) / 2 - 0.25 - creaseOut;
    k.OH = {k.c - k.h + 0.75, hem};
    k.IH = {k.c + k.h + 0.75, hem};
    SetPieceTitle(BackTitles[style]);

    // The elastic back is a casing up to `top`; a stretch back's casing is
    // lower. Without elastic the center back starts at the waist.
    const double top = B0.y + (s == PantsStretch ? 1.5 : 2.75);
    const double centreTop = elastic ? top : B0.y;
    const double m = std::min(HP.x, WS.x);
    // Jeans: the yoke seam runs from 1.25 below the side waist to the center
    // back 2.25 below the waist, at Y on the center back.
    Point2D Y;
    // The slope's divisor is 0.1 + 2.25 = 2.35 for jeans, so it cannot be zero.
    if (jeans)
        PerpendicularPoint((CB.y - B0.y) / (CB.x - B0.x), -2.25, B0.x, B0.y, Y.x, Y.y);
    // With the jeans' side waist at -1 this is -2.25, level with the seam's center end.
    const double yokeSide = WS.y - 1.25;

    const DraftingPens pens = CreateDraftingPens(scale);
    if (facing) {
        DrawHiphuggerFacing(pens, B0, WS, {{HP.x, -4}, HP}, SA);
        return 1;
    }

    k.DrawCrease(pens, B0.y - 0.5, -k.SL + 2);
    CanvasSelectPen(pens.ThickPen);
    if (jeans) {
        // The center back is drawn in two parts: the yoke's down to -2.25, then the body's from
        // there to CB, lowered by `drop`.
        Line(B0, {Y.x, -2.25});
        Line({Y.x, -2.25}, CB, 0, -drop);
    } else {
        CanvasMoveToUp(B0.x, centreTop);
        LineTo(CB);
    }
    if (closure != 2) {
        Tick(SA, n - drop, 1.0);
        Tick(SA, n - 0.5 - drop, 1.0);
    }

    const Points crotch = k.Crotch(CB.x, CB.y, 0);
    if (crotch.empty()) {
        MessageBeep();
        return 1;
    }
    MoveTo(CB, 0, -drop);
    ContinueThrough(crotch, 0, -drop);
    k.DrawInseam(false);
    k.DrawHem();

    // Side seam: the casing's straight side or the hip curve, split at the
    // yoke seam for jeans.
    if (elastic) {
        CanvasMoveToUp(B0.x, top);
        CanvasLineToUp(m, top);
        LineTo(HP);
        // The pen stands at the hip on both paths: after the ticks it is moved back, and without
        // them it has not left.
        if (s != PantsStretch && !pocket) {
            Tick(m - SA, B0.y - 1.75, 1.0);
            Tick(m - SA, B0.y - 7.75, 1.0);
            MoveTo(HP);
        }
    } else {
        const Points hip = Bezier({WS, {HP.x, -4}, HP}, HipCurveError);
        if (hip.empty()) {
            MoveTo(HP, 0, -drop);
        } else {
            // Jeans: at the yoke seam the side goes across to the center back,
            // and the body below starts again 2 inches lower.
            const auto yoke = jeans ? std::find_if(hip.begin(), hip.end(),
                                                   [&](Point2D q) { return q.y < yokeSide; })
                                    : hip.end();
            NotchedSide side(SA);
            MoveTo(WS);
            if (yoke == hip.end()) {
                side.DrawOn(hip);
            } else {
                // The crossing point goes into both halves, so the yoke and the body share the
                // same seam end.
                side.DrawOn(Points(hip.begin(), yoke + 1));
                CanvasLineToUp(Y.x, -2.25);
                Line(*yoke, {Y.x, -2.25}, 0, -drop);
                MoveTo(*yoke, 0, -drop);
                side.DrawOn(Points(yoke, hip.end()), -drop);
            }
        }
    }
    k.DrawLowerSide(false);

    // An elastic back needs no waist line, as the casing's top edge already closes it.
    if (!elastic) {
        if (s == PantsHiphugger)
            Polyline(Bezier({WS, {WS.x / 2, -1}, B0}, WaistCurveError));
        else
            Line(WS, B0);
    }
    if (darts) {
        // Both back darts have fixed places, while the front's second one moves with the waist.
        DrawDart(-3.75, -3.0, -3.375, SA);
        if (s != PantsHiphugger && s != PantsCapri)
            DrawDart(-5.75, -5.0, -5.375, SA);
    }
    if (jeans) {
        CanvasSelectPen(pens.ThinPen);
        CanvasMoveToUp(-2, -5.5);
        CanvasLineToUp(-8.5, -5.5);
        CanvasLineToUp(-7.5, -11);
        CanvasLineToUp(-5.25, -11.5);
        CanvasLineToUp(-2.5, -11);
        CanvasLineToUp(-2, -5.5);
    }
    if (k.cuff) {
        // Selected again because the jeans' five-sided outline above leaves the thin pen in use.
        CanvasSelectPen(pens.ThickPen);
        k.DrawCuff(pens);
    }

    if (SA > 0) {
        CanvasSelectPen(pens.MarkPen);
        if (jeans) {
            // The yoke's copy ends SA below the seam and the body's starts SA above its lowered
            // one: with SA = 0.5 they stop at -2.75 and start at -3.75, an inch apart.
            CanvasLineUp(B0.x + SA, B0.y + SA, Y.x + SA, -2.25 - SA);
            CanvasLineUp(Y.x + SA, -4.25 + SA, CB.x + SA, CB.y - drop);
        } else {
            CanvasLineUp(B0.x + SA, centreTop + SA, CB.x + SA, CB.y);
        }
        if (!k.DrawCrotchCopy(CB.x, CB.y))
            return 1;
        k.DrawInseam(true);
        k.DrawHemAllowance();

        if (elastic) {
            CanvasMoveToUp(m - SA, top + SA);
            CanvasLineToUp(HP.x - SA, -8);
        } else {
            const Points side = Bezier({{WS.x, WS.y + SA}, {HP.x, -4}, HP}, HipAllowanceError);
            // Without a curve the pen still has to reach the hip, lowered by `drop`, for the side
            // below.
            if (side.empty()) {
                CanvasMoveToUp(HP.x - SA, -8 - drop);
            } else if (jeans) {
                // The yoke's copy ends at the yoke seam's copy, the body's
                // starts below it.
                const auto yokeEnd = std::find_if(side.begin(), side.end(),
                                                  [&](Point2D q) { return q.y <= yokeSide - SA; });
                const auto bodyStart = std::find_if(
                    side.begin(), side.end(), [&](Point2D q) { return q.y <= yokeSide + SA; });
                // Stops at the last point above the seam allowance; the line after it ends exactly
                // on yokeSide - SA, wherever the curve's points fall.
                Polyline(Points(side.begin(), yokeEnd), -SA);
                if (yokeEnd != side.end())
                    CanvasLineToUp(yokeEnd->x - SA, yokeSide - SA);
                CanvasLineToUp(Y.x + SA, -2.25 - SA);
                if (bodyStart != side.end()) {
                    CanvasMoveToUp(Y.x + SA, -4.25 + SA);
                    // The body's copy starts at yokeSide + SA lowered by `drop`, -3.75 for SA =
                    // 0.5, and then follows the curve with the same shift.
                    CanvasLineToUp(bodyStart->x - SA, yokeSide + SA - drop);
                    for (auto q = bodyStart; q != side.end(); ++q)
                        LineTo(*q, -SA, -drop);
                }
            } else {
                Polyline(side, -SA);
            }
        }
        k.DrawLowerSide(true);

        if (elastic) {
            // These ticks sit 1.625 inches below the raised top of the casing, on the same two
            // edges as on the front.
            Tick(B0.x + SA, top + SA - 1.625, 0.5);
            Tick(m - SA, top + SA - 1.625, 0.5);
            CanvasLineUp(B0.x + SA, top + SA, m - SA, top + SA);
        } else if (s == PantsHiphugger) {
            Polyline(Bezier({{WS.x, WS.y + SA}, {WS.x / 2, -1 + SA}, {B0.x, B0.y + SA}},
                            WaistAllowanceError, WaistAllowancePoints()));
        } else {
            CanvasLineUp(WS.x - SA, WS.y + SA, B0.x + SA, B0.y + SA);
        }
    }
    return 1;
}
