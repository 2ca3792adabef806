/*
 * Draws the front or back of a knit top from a table of ready-made sizes instead of body
 * measurements. DraftKnitTop decodes the style code and variant into a KnitStyle, picks the size
 * row and hands both to a KnitTop. Its constructor fixes the corner points once, and the drawing
 * methods only read them, so changes for tank tops, cropped lengths and V-necks belong there. Half
 * the garment is drawn, y downward, with the center line at x = 0; the front adds its loose
 * pieces, and the allowances come last.
 */
#include "draft/KnitTops.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/SeamAllowance.h"
#include "draft/Bodices.h"
#include "geometry/Geometry.h"

#include <cstdint>
#include <string>

using namespace bodice;

// clang-format off
const KnitSize KnitSizes[KnitSizeCount] = {
    //               L     D.x    E.x   F.y     F.x   band  waist neck    cap   biceps half  wrists
    {"Extra Small", {27.0,  8.5,  3.25, 10.125,  9.5, 14.5, 33.0, 13.0}, { 9.0,  6.25,  9.5, -7.5, 7.5}},
    {"Small",       {28.0,  9.25, 3.5,  10.875, 10.0, 15.0, 34.0, 14.0}, { 9.25, 6.5,  10.0, -8.0, 8.0}},
    {"Medium",      {29.0, 10.0,  3.75, 11.375, 10.5, 15.5, 35.0, 15.0}, { 9.5,  6.75, 10.5, -8.5, 9.0}},
    {"Large",       {30.0, 11.0,  4.0,  12.875, 12.0, 16.0, 35.0, 16.0}, { 9.5,  7.0,  11.0, -9.0, 9.0}},
    {"Extra Large", {31.0, 12.0,  4.25, 12.375, 13.0, 16.5, 37.0, 17.0}, {10.0,  7.25, 11.5, -9.5, 9.5}},
};
// clang-format on

namespace {

constexpr YSense Down = YSense::Down;

const char* const UnknownStyleMessage = "There is no knit top of this style.";
const char* const CurveErrorMessage = "Measurement Error.";

// Index of the row used when the size argument lies outside the table.
constexpr int LargeSize = 3;

enum class Garment { TShirt, TankTop, Turtleneck };
enum class Hem { Straight, Shirttail, SideVent, Banded, Cropped };

// What a code and variant decode to. The defaults describe a plain straight-hemmed T-shirt, and
// FindKnitStyle sets only what differs, so it has to be given a fresh object.
struct KnitStyle {
    Garment garment = Garment::TShirt;
    Hem hem = Hem::Straight;
    bool pocket = false, placket = false, vNeck = false, scoopMark = false;
    bool bandPiece = false;  // the crew neck's straight band
};

// The style of a code and variant as the shirt view sends them; false for
// any other pair.
bool FindKnitStyle(int code, int variant, KnitStyle& s)
{
    // T-shirt codes and tank-top variants come in pairs, one hem a pair.
    constexpr Hem ByPair[] = {Hem::Straight, Hem::Shirttail, Hem::SideVent, Hem::Banded};
    if (code == 37) {
        if (variant < 1 || variant > 8)
            return false;
        s.garment = Garment::TankTop;
        // Integer division gives two variants to a hem, and the even one of a pair has the pocket:
        // variant 6 gives (6 - 1) / 2 = 2, a side vent with a pocket.
        s.hem = ByPair[(variant - 1) / 2];
        s.pocket = variant % 2 == 0;
        return true;
    }
    if (code == 34) {
        if (variant < 1 || variant > 6)
            return false;
        // Variants 4 to 6 add the zipper, which changes nothing drawn here.
        constexpr Hem ByThree[] = {Hem::Straight, Hem::Banded, Hem::Cropped};
        s.garment = Garment::Turtleneck;
        // The remainder makes variants 4 to 6 repeat the hems of 1 to 3: variant 5 gives 4 % 3 =
        // 1, banded.
        s.hem = ByThree[(variant - 1) % 3];
        return true;
    }
    if (code < 26 || code > 33 || variant < 1 || variant > 12)
        return false;
    // Odd codes are crew necks, and each pair of codes shares a hem: 29 is a crew neck with (29 -
    // 26) / 2 = 1, the shirttail.
    const bool crew = code % 2 != 0;
    s.hem = ByPair[(code - 26) / 2];
    s.pocket = variant % 2 == 0;
    s.placket = crew ? variant == 5 || variant == 6 || variant == 11 || variant == 12
                     : variant == 5 || variant == 6 || variant == 9 || variant == 10;
    s.vNeck = !crew && variant == 11;
    s.scoopMark = variant == 3 || variant == 4 || (!crew && (variant == 8 || variant == 10));
    s.bandPiece = crew;
    return true;
}

std::string KnitTitle(const KnitStyle& s, const KnitSize& size, bool front)
{
    const char* garment = s.garment == Garment::TankTop      ? " Tank Top"
                          : s.garment == Garment::Turtleneck ? " TurtleNeck"
                                                             : " T-Shirt";
    return std::string(size.name) + garment + (front ? " Front" : " Back");
}

void DrawPolyline(const PointSeq& points)
{
    // Needs at least one point, as front() is taken untested; DrawBezier calls it only after its
    // curve succeeded.
    MoveTo(Down, points.front());
    LineThrough(Down, points, 1, points.size() - 1);
}

void DrawRectangle(double x1, double y1, double x2, double y2)
{
    DrawPolyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

// Draws the Bezier curve of the controls from its first point and returns
// its points; empty, with the message, when it failed.
PointSeq DrawBezier(const PointSeq& controls, int count)
{
    PointSeq points;
    if (!BezierPoints(controls, count, points)) {
        SetStatusText(CurveErrorMessage);
        return {};
    }
    DrawPolyline(points);
    return points;
}

// One front or back, its points solved at construction. The style and size are copied, so it does
// not depend on the caller's objects afterwards.
class KnitTop {
public:
    KnitTop(const KnitStyle& style, const KnitSize::Body& size, bool front);
    void Draw(const DraftingPens& pens) const;

private:
    void DrawHem() const;
    void DrawNeckline() const;
    void DrawFrontPieces() const;
    void DrawAllowance() const;

    KnitStyle s_;
    KnitSize::Body k_;
    bool front_;
    double L_, sideX_, sideEnd_;
    Point2D E_, D_, K_, F_, A_;
    Point2D centreTop_;  // where the center line starts: K, or the V-neck's point
};

KnitTop::KnitTop(const KnitStyle& style, const KnitSize::Body& size, bool front)
    : s_(style), k_(size), front_(front)
{
    const bool tank = s_.garment == Garment::TankTop;
    L_ = k_.length - (s_.hem == Hem::Cropped ? 6 : 0);
    sideX_ = k_.sideX;
    double underarmY = k_.underarmY;
    E_ = {k_.neckPointX, 0};
    D_ = {k_.shoulderTipX, 1.75};
    // Depth of the neck at the center: the front lies 2 inches lower than the back, and a tank top
    // 4 inches lower than the other garments.
    K_ = {0, tank ? (front ? 7.0 : 5.0) : (front ? 3.0 : 1.0)};
    if (tank) {
        // A 1.75-inch strap, starting 1.75 inches out from the neck point.
        E_ = PointToward(E_, D_, 1.75);
        // Measured from the E_ just moved, which makes the strap exactly 1.75 inches wide. Moving
        // D_ first would change the result.
        D_ = PointToward(E_, D_, 1.75);
        sideX_ -= 0.5;
        underarmY -= 2;
    }
    F_ = {sideX_, underarmY};
    A_ = {0, L_};
    // A shirttail's side seam stops an inch higher, where its hem curve ends.
    sideEnd_ = s_.hem == Hem::Shirttail ? L_ - 1 : L_;
    // The V-neck's point lies 6 inches below the crew depth, at y = 9, and the center line starts
    // there so that it does not cross the opening.
    centreTop_ = front_ && s_.vNeck ? Point2D{0, K_.y + 6} : K_;
}

void KnitTop::Draw(const DraftingPens& pens) const
{
    CanvasSelectPen(pens.ThickPen);
    Line(Down, E_, D_);
    Line(Down, F_, {sideX_, sideEnd_});
    Line(Down, centreTop_, A_);
    DrawHem();
    // The armhole. Its control point hangs from the shoulder tip, so a tank top's narrower strap
    // pulls the curve inward with it.
    DrawBezier({D_, {D_.x - 2, 9.0}, F_}, 50);
    DrawNeckline();
    if (front_)
        DrawFrontPieces();
    DrawPolyline({{0, L_ - 10}, {1, L_ - 10}, {1, L_ - 5}, {0, L_ - 5}});
    if (Draft.SeamAllowance > 0) {
        CanvasSelectPen(pens.MarkPen);
        DrawAllowance();
        CanvasSelectPen(pens.ThickPen);
    }
}

void KnitTop::DrawHem() const
{
    const double x = sideX_, L = L_;
    switch (s_.hem) {
    case Hem::Straight:
    case Hem::SideVent:
    case Hem::Cropped:  // the waistband's seam
        Line(Down, A_, {x, L});
        if (s_.hem == Hem::SideVent)
            Line(Down, {x - 0.5, L - 5}, {x + 0.5, L - 5});
        break;
    case Hem::Shirttail:
        // Extends the center line down to the tail; the curve then climbs from there to the side
        // seam's end at L - 1.
        Line(Down, A_, {0, L + 2.5});
        DrawBezier({{0, L + 2.5}, {x, L + 2.5}, {x - 5, L}, {x, L - 1}}, 150);
        break;
    case Hem::Banded:
        // The band is cut in one with front and back alike, so that their
        // side seams stay the same length.
        DrawPolyline({{x, L}, {x, L + 2}, {0, L + 2}, A_});
        break;
    }
}

void KnitTop::DrawNeckline() const
{
    if (front_ && s_.vNeck) {
        Line(Down, E_, centreTop_);
        return;
    }
    PointSeq neck = DrawBezier({E_, {E_.x - 0.5, K_.y - 0.5}, K_}, 50);
    // A fixed half-inch allowance, drawn only with seam allowances on.
    if (!neck.empty())
        OffsetCurve(0.5, 1, static_cast<std::int32_t>(neck.size()), neck.data(), 0);
}

void KnitTop::DrawFrontPieces() const
{
    const double Ky = K_.y, L = L_;
    if (s_.scoopMark)
        Line(Down, {0, Ky + 3}, {3, Ky - 1});
    if (s_.pocket)
        DrawRectangle(2.5, 8, 6.5, 12);
    if (s_.placket)
        DrawPolyline({{0, Ky}, {0.375, Ky}, {0.375, Ky + 5.625}, {0, Ky + 5.625}});
    // The loose pieces stand 3 inches beyond the shoulder tip, which in each size of the table
    // also clears the side seam.
    const double x = D_.x + 3;
    if (s_.bandPiece) {
        // Both long edges are ticked at the middle of the band's length.
        const double length = k_.bandPiece, middle = length / 2;
        DrawRectangle(x, 0, x + 2.5, length);
        Line(Down, {x - 0.25, middle}, {x + 0.25, middle});
        Line(Down, {x + 2.25, middle}, {x + 2.75, middle});
    }
    if (s_.vNeck)
        DrawPolyline({{x, 0}, {x + 1, 0.5}, {x + 2, 0}, {x + 2, 25}, {x + 1, 24.5}, {x, 25}, {x, 0}});
    if (s_.garment != Garment::Turtleneck)
        return;
    if (s_.hem == Hem::Cropped) {
        // Half the waistband, to be cut on the fold: a 35-inch band is drawn 17.5 wide. It ends at
        // L + 8, and the neck band starts an inch below it.
        DrawRectangle(0, L + 2, k_.waistband / 2, L + 8);
        CanvasText(0, L + 3, "Fold");
        CanvasText(3, L + 5, "WaistBand");
    }
    DrawRectangle(0, L + 9, k_.neckBand, L + 15);
    CanvasText(0, L + 13, "Neck Band");
}

void KnitTop::DrawAllowance() const
{
    const double sa = Draft.SeamAllowance, x = sideX_, L = L_;
    // The shoulder moved SA up, away from the body, carried SA beyond the
    // tip and 3/8 beyond the neck point.
    const double length = Distance(E_, D_);
    // The shoulder's unit vector from neck point to tip; turned a quarter it points up, as y grows
    // downward. For Medium, (6.25, 1.75) over 6.49 gives u = (0.96, 0.27) and up = (0.27, -0.96).
    const Point2D u{(D_.x - E_.x) / length, (D_.y - E_.y) / length};
    const Point2D up{u.y, -u.x};
    const Point2D neckEnd{E_.x + sa * up.x - 0.375 * u.x, E_.y + sa * up.y - 0.375 * u.y};
    const Point2D tipEnd{D_.x + sa * (up.x + u.x), D_.y + sa * (up.y + u.y)};
    Line(Down, neckEnd, tipEnd);
    // Moved out and up by the allowance, and shared by the armhole and side lines so that they
    // meet.
    const Point2D underarm{x + sa, F_.y - sa};
    DrawBezier({tipEnd, {D_.x - 2 + sa, 9.0}, underarm}, 50);
    if (front_ && s_.vNeck)
        Line(Down, neckEnd, {-sa, centreTop_.y});
    Line(Down, underarm, {x + sa, sideEnd_ + sa});
    // The hem's allowance starts at x = 0, so the center line gets none.
    switch (s_.hem) {
    case Hem::Straight:
    case Hem::SideVent:
    case Hem::Cropped: Line(Down, {0, L + sa}, {x + sa, L + sa}); break;
    case Hem::Shirttail:
        DrawBezier({{0, L + 2.5 + sa}, {x + sa, L + 2.5 + sa}, {x - 5 + sa, L}, {x + sa, L - 1 + sa}},
                   150);
        break;
    case Hem::Banded: DrawPolyline({{x + sa, L}, {x + sa, L + 2 + sa}, {0, L + 2 + sa}}); break;
    }
}

}  // namespace

int DraftKnitTop(int code, int variant, int scale, int size, int front)
{
    Draft.ScalePercent = scale;
    KnitStyle style;
    if (!FindKnitStyle(code, variant, style))
        return Stop(UnknownStyleMessage, false);
    // Any size outside the table falls back to Large instead of stopping the drawing, unlike an
    // unknown style above.
    const KnitSize& row = KnitSizes[size >= 0 && size < KnitSizeCount ? size : LargeSize];
    SetPieceTitle(KnitTitle(style, row, front != 0).c_str());
    setgeostatus(0);
    const DraftingPens pens = CreateDraftingPens(scale);
    KnitTop(style, row.body, front != 0).Draw(pens);
    CanvasSelectPen(pens.ThickPen);
    CanvasSelectPen(Pen{});
    return 1;
}
