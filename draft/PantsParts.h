// The constructions the pants routines share: the curve and drawing helpers
// in the y-upward piece frame, the leg below the waist, the notched side seam
// and the parts every front has.
#pragma once

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "draft/Pants.h"
#include "geometry/Geometry.h"
#include "platform/Dialogs.h"

#include <vector>

namespace pants {

using Points = std::vector<Point2D>;

inline constexpr const char* InseamError = "Inside curve below crotch could not be drawn.";
inline constexpr const char* HipCurveError = "Hip curve could not be drawn.";
inline constexpr const char* PocketError = "Pocket curve line could not be drawn.";
inline constexpr const char* LowerSideError = "Hip to bottom Side seam line could not be drawn.";
inline constexpr const char* BelowCrotchError =
    "Seam allowance line below crotch could not be drawn.";
inline constexpr const char* CrotchAllowanceError =
    "Crotch curve seam allowance could not be drawn.";
inline constexpr const char* HipAllowanceError = "Hip curve seam allowance line could not be drawn.";
inline constexpr const char* WaistCurveError = "Pants top curve could not be drawn.";

int CurvePoints();
int WaistAllowancePoints();

// The sampled Bezier curve, or nothing (with the message in the status line)
// when it cannot be made.
Points Bezier(const Points& controls, const char* error, int count = CurvePoints());
// The quarter of the ellipse in the box from its left end down to its bottom
// point, or nothing when the box makes no ellipse.
Points EllipseQuarter(double x1, double y1, double x2, double y2);

// Drawing in the piece frame (y upward), each point shifted by (dx, dy).
void MoveTo(Point2D p, double dx = 0, double dy = 0);
void LineTo(Point2D p, double dx = 0, double dy = 0);
void Line(Point2D a, Point2D b, double dx = 0, double dy = 0);
// Draws on from the pen through all points but the first, which is where the
// pen already is.
void ContinueThrough(const Points& points, double dx = 0, double dy = 0);
void Polyline(const Points& points, double dx = 0, double dy = 0);
// A horizontal mark of the given length centred on (x, y).
void Tick(double x, double y, double length);

// The pants measurement check: false, after the message in the main window's
// caption (or the status line) and a beep, when the record cannot carry pants.
bool PantsMeasured();
bool KnownStyle(int style);
// The front's title by style (an unknown style has the basic title).
const char* FrontTitle(int style);

// The slash and spread of a pleated or gathered front: the side part turned
// about the foot of each slash in order. No turn: nothing moves.
struct Spread {
    struct Turn {
        double angle;  // degrees, counterclockwise with y upward
        Point2D pivot;
    };
    std::vector<Turn> turns;

    Point2D operator()(Point2D p) const;
    Points operator()(Points points) const;
};

enum class Inseam { Straight, Curved, Stretch, Shorts };

// What the front and the back share below the waist: the crotch, the leg
// with its hem, the cuff, and their seam-allowance copies.
struct Leg {
    int style = PantsBasic;
    bool shorts = false, cuff = false;
    double SA = 0;
    double H = 0, SL = 0;
    Point2D HP;
    double CL = 0, e = 0, c = 0, h = 0, hem = 0;
    Point2D OH, IH;
    double drop = 0;         // the body of a jeans back is drawn this much lower
    Spread spread;           // turns the outer hem corner of a spread front
    double stretchBend = 0;  // the stretch inseam's second bend, toward the center
    double shortsCuffStep = 0.125;

    Inseam InseamKind() const
    {
        if (shorts)
            return Inseam::Shorts;
        if (style == PantsStretch)
            return Inseam::Stretch;
        if (style == PantsJeans || style == PantsCapri)
            return Inseam::Curved;
        return Inseam::Straight;
    }
    bool Spreads() const { return !spread.turns.empty(); }
    Point2D ShortsOuter() const { return spread({HP.x - 0.125, -SL}); }
    Point2D ShortsInner() const { return {e - 0.25, -SL}; }
    // The vent notch of shorts: on the side seam 6 inches above their hem.
    Point2D Vent() const
    {
        const Point2D outer{HP.x - 0.125, -SL};
        const double y = -SL + 6;
        const double x =
            outer.y == HP.y ? HP.x : HP.x + (outer.x - HP.x) * (y - HP.y) / (outer.y - HP.y);
        return spread({x, y});
    }
    // Where the leg's hem allowance and side and inseam copies end: 1 inch
    // below the hem, or at the shorts hem of cuffed shorts.
    double AllowanceEnd() const { return shorts ? (cuff ? -SL : -SL - 1) : hem - 1; }
    double HemLevel() const { return shorts ? -SL : hem; }
    Point2D OuterHem() const { return shorts ? ShortsOuter() : OH; }

    void DrawCrease(const DraftingPens& pens, double top, double shortsEnd) const
    {
        CanvasSelectPen(pens.ThinPen);
        CanvasLineUp(c, top, c, shorts ? shortsEnd : hem + 1);
    }

    // The crotch curve: the quarter ellipse from the end of the straight
    // center seam at (x0, y0) down to the crotch line, e wide.
    Points Crotch(double x0, double y0, double raise) const
    {
        return EllipseQuarter(x0, CL + raise, 2 * e + x0, 2 * y0 - CL);
    }

    // Its seam-allowance copy with the box's lower edge raised by SA, drawn
    // on from the pen; false when it cannot be made.
    bool DrawCrotchCopy(double x0, double y0) const
    {
        const Points copy = Crotch(x0, y0, SA);
        if (copy.empty()) {
            SetStatusText(CrotchAllowanceError);
            MessageBeep();
            return false;
        }
        for (const Point2D& q : copy)
            LineTo(q, SA, -drop);
        return true;
    }

    // The inseam from the crotch point, drawn on from the pen; with the
    // allowance, its copy shifted out by SA.
    void DrawInseam(bool allowance) const
    {
        const double dx = allowance ? SA : 0;
        const double end = allowance ? AllowanceEnd() : hem;
        const Point2D X{e, CL};
        const Point2D inner{IH.x, end};
        switch (InseamKind()) {
        case Inseam::Straight: LineTo(inner, dx, -drop); break;
        case Inseam::Curved:
            ThroughFromPen(Bezier({X, {(e + IH.x) / 2 - 1, CL - 2}, inner}, InseamError), dx);
            break;
        case Inseam::Stretch:
            ThroughFromPen(Bezier({X,
                                   {(e + IH.x) / 2 + 0.5, CL - 2},
                                   {(e + IH.x) / 2 - stretchBend, (hem + CL) / 2 + 1},
                                   inner},
                                  InseamError),
                           dx);
            break;
        case Inseam::Shorts:
            LineTo({ShortsInner().x, allowance ? end : -SL}, dx);
            if (allowance)
                break;
            if (Spreads())
                LineTo({c, -SL});
            LineTo(ShortsOuter());
            break;
        }
    }

    // The side below the hip, drawn on from the pen.
    void DrawLowerSide(bool allowance) const
    {
        const double dx = allowance ? -SA : 0;
        const double end = allowance ? AllowanceEnd() : hem;
        if (Spreads())
            // The copy ends on the hem level, where the hem allowance rises to it.
            LineTo(allowance ? Point2D{OuterHem().x, HemLevel()} : OuterHem(), dx);
        else if (shorts)
            LineTo({ShortsOuter().x, allowance ? end : -SL}, dx);
        else if (style == PantsStretch)
            ThroughFromPen(Bezier({HP, {(HP.x + OH.x) / 2 + 0.5, (hem - 8) / 2}, {OH.x, end}},
                                  allowance ? BelowCrotchError : LowerSideError),
                           dx);
        else
            LineTo({OH.x, end}, dx, -drop);
    }

    // A spread hem breaks at the foot of the slash, which stays put.
    void DrawHem() const
    {
        if (shorts)
            return;
        if (Spreads()) {
            MoveTo(OH);
            LineTo({c, hem});
            LineTo(IH);
        } else {
            Line(OH, IH, 0, -drop);
        }
    }

    void DrawHemAllowance() const
    {
        if (cuff)
            return;
        if (Spreads()) {
            // Out by 1/8 at the spread corner, so that it turns up along the side.
            const Point2D outer = OuterHem();
            const double level = HemLevel();
            CanvasMoveToUp((shorts ? ShortsInner().x : IH.x) + SA, level - 1);
            CanvasLineToUp(c, level - 1);
            CanvasLineToUp(outer.x - SA - 0.125, outer.y - 1);
            CanvasLineToUp(outer.x - SA, level);
        } else if (shorts)
            CanvasLineUp(ShortsOuter().x - SA, -SL - 1, ShortsInner().x + SA, -SL - 1);
        else
            CanvasLineUp(OH.x - SA, hem - 1 - drop, IH.x + SA, hem - 1 - drop);
    }

    // The turn-up cuff below the hem, the fold marks, and on long legs the
    // fold line along the hem.
    void DrawCuff(const DraftingPens& pens) const
    {
        const Point2D outer = shorts ? ShortsOuter() : Point2D{OH.x, hem - drop};
        const Point2D inner = shorts ? ShortsInner() : Point2D{IH.x, hem - drop};
        const double y = inner.y;
        CanvasTextUp(c - 1, y, "F  O  L  D");
        CanvasSelectPen(pens.MarkPen);
        CanvasMoveToUp(inner.x + SA, y);
        CanvasLineToUp(inner.x + SA + (shorts ? shortsCuffStep : 0.125), y - 2.5);
        CanvasLineToUp(outer.x - SA, y - 2.5);
        CanvasLineToUp(outer.x - SA, y);
        if (SA > 0) {
            Tick(inner.x + SA, y + 2.5, 0.5);
            Tick(outer.x - SA, y + 2.5, 0.5);
        }
        if (!shorts) {
            // Along the whole hem: the center line would leave the front's
            // hem open between x = 0 and the inseam.
            CanvasSelectPen(pens.ThickPen);
            if (Spreads())
                DrawHem();
            else
                CanvasLineUp(OH.x, y, IH.x, y);
        }
    }

private:
    void ThroughFromPen(const Points& curve, double dx) const
    {
        for (const Point2D& p : curve)
            LineTo(p, dx, -drop);
    }
};

// The leg of a front or back of style s, with what the record and the seam
// allowance give it.
Leg StartLeg(int s, int cuff);

// Draws a sampled side seam on from its first point, notched across the
// seam-allowance line where it first passes below y = -1 and y = -7. A seam
// drawn in parts (the jeans back's yoke and body) is walked by one object.
class NotchedSide {
public:
    explicit NotchedSide(double SA) : SA_(SA) {}

    // A spread side is walked unspread, so that its notches stay level with
    // the back's, and drawn spread.
    void DrawOn(const Points& side, double dy = 0, const Spread& spread = {})
    {
        for (std::size_t i = 1; i < side.size(); ++i) {
            const Point2D p = side[i];
            LineTo(spread(p), 0, dy);
            NotchAt(p, -1, notched1_, dy, spread);
            NotchAt(p, -7, notched7_, dy, spread);
        }
    }

private:
    void NotchAt(Point2D p, double level, bool& notched, double dy, const Spread& spread) const
    {
        if (notched || !(p.y < level))
            return;
        notched = true;
        const Point2D at = spread({p.x, level});
        Tick(at.x - SA_, at.y + dy, 0.5);
        MoveTo(spread(p), 0, dy);
    }

    double SA_;
    bool notched1_ = false, notched7_ = false;
};

// What the parts of a front share: its leg, the points of its center front
// and the crotch curve once it is drawn.
struct FrontFrame {
    Leg k;
    Point2D W0, WS, CS;
    bool placket = false;
    double centreTop = 0;  // where the center front starts
    Points crotch;
    double crotchHipX = 0;  // where the crotch curve passes below the hip line
};

// The crease, the center front with its notch (none on a placket), the
// crotch curve, the inseam and the hem. False when the crotch makes no
// ellipse: the default beep, and the piece stops.
bool DrawFrontCentre(const DraftingPens& pens, FrontFrame& f);
// Their seam-allowance copies (a placket has no copy of the center front and
// the crotch but one of the fly's top), and the hem allowance.
// False when the crotch copy fails: the piece stops.
bool DrawFrontCentreCopy(const FrontFrame& f);
// With ThickPen: the fly extension and facing of a placket front (no facing
// with the pocket pieces, which take its room), and the cuff.
void DrawFlyAndCuff(const DraftingPens& pens, const FrontFrame& f, bool pocketPieces,
                    double below);
// Below the front from `below` - 4 down: the pocket facing, whose side edge
// is `side` (the front's side seam above the hip) or, for an elastic waist,
// straight down from HP, and with a seam allowance the inside pocket piece on
// `openingCopy`, the pocket opening's seam-allowance copy before its shift.
void DrawPocketPieces(const FrontFrame& f, bool straightSide, const Points& side,
                      const Points& openingCopy, int scale, double below);
// The inside pocket piece on `opening` (the pocket opening's seam-allowance
// copy where the piece is drawn), labelled `labelDrop` below its start.
void DrawInsidePocketPiece(const Points& opening, double labelDrop);
// From the pen at the lower end of a pocket opening: 3.5 down (and
// `outward` toward the center), across, round the corner and up to `topY`,
// 7.5 inches toward the center from `end`.
void DrawPocketBag(Point2D end, double outward, double topY);

}  // namespace pants
