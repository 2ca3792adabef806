/*
 * Drafts the fronts of blouses, shirts, pullovers and tunics from the current measurement record,
 * with x = 0 at center front, the side at negative x and y rising upward. Each entry point refuses
 * codes it does not handle, sets the shared globals and the title, then computes the points, draws
 * the outlines and adds the seam allowances. Shoulder, armhole and neckline come from common
 * helpers. The semi-fitted and princess fronts keep their points in a class whose Construct must
 * succeed before Draw runs. The result is 1 for a finished piece and 0 for a refused or stopped
 * one.
 */
#include "draft/BlouseFronts.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftKit.h"
#include "canvas/SeamAllowance.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace kit;

namespace {

const char* const FrontIncompleteMessage = "Front measurements incomplete.";
const char* const BackIncompleteMessage = "Back measurements incomplete.";
const char* const HipMessage = "Please enter a hip circumference measurement.";
const char* const MeasurementErrorMessage = "Measurement Error.";
const char* const FrontSplineMessage = "Spline error in front bodice.";
const char* const FrontBezierMessage = "Bezier error in Bodice Front.";
const char* const ArmholeMessage = "Error in armhole, - seam allowance.";
const char* const LooseArmholeMessage = "Problem with armhole measurements.";
const char* const AllowanceMessage = "Error drawing armhole seam allowance.";
const char* const ShirtSplineMessage = "Error in front hip curve in hip dress.";
const char* const PrincessCurveMessage = "Error in princess curve.";
const char* const DartNotMovedMessage =
    "Measurement Error.  The waist dart cannot be moved for these measurements.";
const char* const TuckMessage = "Measurement Error.  The tuck cannot be made for these measurements.";
const char* const UnknownStyleMessage = "There is no blouse front of this style.";

constexpr YSense Up = YSense::Up;

// Widens a record's float before any arithmetic, so that sums and halves of measurements are
// worked out in double.
double F(float v) { return static_cast<double>(v); }

// A message box with the stop icon, for the failures that do not go through Stop and its status
// line.
void MessageBoxStop(const char* message)
{
    MessageBox(Platform.MainWindow, message, "QUILLMARK", MsgButtons::Ok, MsgIcon::Stop);
}

// --- The skeleton every front shares ---------------------------------------

// The front and back checks of every front; the hip circumference for the
// fronts that need it. A failed check writes its message and, where the
// garment says so, forgets the chosen style.
bool MeasurementsComplete(bool needsHip, bool hipResetsStyle)
{
    const MeasurementRecord& r = Record();
    // A measurement of exactly 0 counts as missing. The front and back checks forget the chosen
    // style whatever the caller passes; only the hip check looks at hipResetsStyle.
    if (!FrontMeasurementsComplete() || r.WidthAcrossChest == 0.0f ||
        r.ShoulderToBustApex == 0.0f || r.CenterFrontToBustApex == 0.0f) {
        Style.CurrentStyleIndex = 0;
        // Stop returns 0, which becomes false here; the drafting functions pass the same 0 on as
        // their result.
        return Stop(FrontIncompleteMessage, false);
    }
    if (!BackMeasurementsComplete()) {
        Style.CurrentStyleIndex = 0;
        return Stop(BackIncompleteMessage, false);
    }
    if (needsHip && r.HipCircumference == 0.0f) {
        if (hipResetsStyle)
            Style.CurrentStyleIndex = 0;
        return Stop(HipMessage, false);
    }
    return true;
}

// The shoulder from the tip's x: S.y from the slope measured from the
// center-front waist W (held at 1.5 at most), N at `length` from S on the
// neck-point level `ny`.
bool BuildShoulder(double sx, double slope, double length, double ny, const Point2D& W,
                   Point2D& S, Point2D& N)
{
    // The slope is the hypotenuse from W to the tip, so a half shoulder width longer than it
    // leaves no triangle. The test uses the raw measurement, even when the caller has passed a
    // slope with ease added.
    if (-sx > F(Record().FrontShoulderSlope))
        return Stop(MeasurementErrorMessage, true);
    double h = 0;
    if (!RightTriangleLeg(sx, slope, h))
        return Stop(MeasurementErrorMessage, false);  // the leg has beeped
    // With W.y = -17, sx = -8 and a slope of 17 the leg is 15 and S.y becomes -2. A higher result
    // is cut to 1.5.
    S = {sx, std::min(W.y + h, 1.5)};
    double k = 0;
    // This leg is the horizontal run of the shoulder: a length of 5 and S.y = -1.4 give 4.8, so N
    // lies 4.8 nearer to center front than S.
    RightTriangleLeg(S.y, length, k);  // a failure only beeps
    N = {sx + k, ny};
    return true;
}

// The across-chest drop below the neck of the block.
double AcrossChestDrop() { return std::trunc((F(Record().CenterFrontWaistLength) / 3 + 0.5) / 2); }

// c is twice the x of the mirror axis: with c = 1 the axis is x = 0.5, and a point at x = -3 lands
// at x = 4.
Point2D Mirrored(double c, const Point2D& p) { return {c - p.x, p.y}; }

void DrawMirrored(double c, const PointSeq& points)
{
    if (points.empty())
        return;
    MoveTo(Up, Mirrored(c, points.front()));
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(Up, Mirrored(c, points[i]));
}

// A neckline on the front from N through its points (and on to `end`), and
// again beside it on the cut-on facing, mirrored as x' = mirror - x.
void DrawNecklineAndFacing(const Point2D& N, const PointSeq& neck, std::optional<Point2D> end,
                           double mirror)
{
    MoveTo(Up, N);
    // The neckline must hold at least one point, because size() - 1 of an empty list would wrap to
    // a huge index. The callers make sure of a finished curve before they come here.
    LineThrough(Up, neck, 0, neck.size() - 1);
    if (end)
        LineTo(Up, *end);
    MoveTo(Up, Mirrored(mirror, N));
    for (const Point2D& p : neck)
        LineTo(Up, Mirrored(mirror, p));
    if (end)
        LineTo(Up, Mirrored(mirror, *end));
}

// A horizontal tick of length 0.5 centred on (x, y).
void Tick(double x, double y) { CanvasLineUp(x - 0.25, y, x + 0.25, y); }

// The point d beyond `end` on the line from `from` through it.
Point2D Beyond(const Point2D& from, const Point2D& end, double d) { return PointToward(end, from, -d); }

// The segment a-b moved d outward (toward smaller x).
void DrawOffsetSegment(const Point2D& a, const Point2D& b, double d)
{
    // Both ends move along the normal of the same line a-b, so the drawn segment keeps the length
    // and direction of the original.
    Line(Up, OffsetFromLine(a, a, b, d), OffsetFromLine(b, a, b, d));
}

// An armhole ellipse and the quarter of it the piece uses, from the
// underarm at its bottom to its end toward center front.
struct Armhole {
    // Polygon and points start as the same curve, but the allowance routine overwrites the
    // polygon's nodes. The points remain the sewn edge for drawing, while later joins read the
    // offset points from the polygon.
    XYPolygon polygon;
    PointSeq points;
    std::size_t first = 0;
};

bool BuildArmhole(double x1, double y1, double x2, double y2, int count, Armhole& out)
{
    if (!EllipsePolygon(x1, y1, x2, y2, count, out.polygon))
        return false;
    out.points = PolygonPoints(out.polygon);
    out.first = bodice::LastQuarterStart(out.points.size());
    return !out.points.empty();
}

// The quarter centred at (U.x, AC.y) that runs from U to AC.
bool BuildArmholeTo(const Point2D& U, const Point2D& AC, int count, Armhole& out)
{
    // The box makes U the lowest point of the ellipse and AC its rightmost. U (-9, -6) and AC
    // (-6.5, -2) give the box from (-11.5, -6) to (-6.5, 2), whose centre (-9, -2) has U straight
    // below it and AC level with it on the right.
    return BuildArmhole(2 * U.x - AC.x, U.y, AC.x, 2 * AC.y - U.y, count, out);
}

// Lines through points[from ...] with the single armhole notch about 5 up
// from the first point.
void DrawWithNotch(const PointSeq& p, std::size_t from, bool notch)
{
    // The pen must already stand at the underarm, because the first step is a line. A front
    // without a notch starts as done, so its curve is drawn and nothing is measured.
    double sum = 0;
    bool done = !notch;
    for (std::size_t i = from; i < p.size(); ++i) {
        LineTo(Up, p[i]);
        if (done)
            continue;
        if (i + 1 < p.size()) {
            sum += Distance(p[i + 1], p[i]);
            if (sum >= 4.75) {
                // The tick is placed from p[i] by what the sum differs from 5: a sum of 4.8 puts
                // it 0.2 above p[i], a sum of 5.3 puts it 0.3 below. Drawing it moves the pen, so
                // the curve is picked up again at p[i].
                Tick(p[i].x, p[i].y - (sum - 5));
                MoveTo(Up, p[i]);
                done = true;
            }
        } else {
            // The curve ended before the sum reached 4.75. The notch goes above the last point by
            // what is missing, 0.5 for a length of 4.5, and the pen returns to that point so that
            // the caller can draw on to the shoulder tip.
            CanvasLineUp(p[i].x - 0.35, p[i].y - (sum - 5), p[i].x + 0.15, p[i].y - (sum - 5));
            MoveTo(Up, p[i]);
        }
    }
}

// The armhole's seam allowance along the used quarter; its offset point
// nearest the underarm, when it was drawn.
std::optional<Point2D> DrawArmholeAllowance(Armhole& a)
{
    const auto n = static_cast<std::int32_t>(a.points.size());
    // With 40 points the range starts at node 30, where the last quarter begins. The upper limit n
    // lies past the last node; the routine ends by itself at a node without a successor.
    if (!OffsetPolygonRange(Draft.SeamAllowance, 2, a.polygon.head, 0, (3 * n) / 4, n)) {
        SetStatusText(AllowanceMessage);
        return std::nullopt;
    }
    // The lookup uses the same position, 3n/4, whose node now holds the offset point instead of
    // the curve point.
    PolygonSegment segment;
    if (!PolygonSegmentAt(a.polygon.head, n, &segment))
        return std::nullopt;
    return Point2D{segment.x1, segment.y1};
}

// The fold mark `top` to `bottom` below CN, 2 inside center front.
void DrawFoldMark(const Point2D& CN, double top, double bottom)
{
    CanvasLineUp(0, CN.y - top, -2, CN.y - top);
    CanvasLineToUp(-2, CN.y - bottom);
    CanvasLineToUp(0, CN.y - bottom);
}

// Five button marks on center front, from 0.5 below CN to 4.5 below the
// waist.
void DrawButtonMarks(const Point2D& CN, const Point2D& W)
{
    // With CN.y = -2 and W.y = -17.5 the spacing is 20 / 4 = 5, and the crosses are centred at y =
    // -2.5, -7.5, -12.5, -17.5 and -22.5. Callers pass CN after lowering it, so a deep V packs the
    // marks closer together.
    const double v = (CN.y - (W.y - 4.5)) / 4;
    for (int k = 0; k < 5; ++k) {
        const double y = CN.y - 0.5 - k * v;
        CanvasLineUp(-0.25, y - 0.25, 0.25, y + 0.25);
        CanvasLineUp(-0.25, y + 0.25, 0.25, y - 0.25);
    }
}

// The first angle of 1, 1.1, 1.2 ... below 90 degrees that `done` accepts.
template <class Done>
std::optional<double> SearchAngle(Done done)
{
    // The angle is computed afresh from i, so no rounding error builds up over the 890 steps,
    // which run from 1.0 to 89.9. When even the last is refused the result is empty, and the
    // callers end the piece with a message.
    for (int i = 0; i < 890; ++i) {
        const double a = 1.0 + i / 10.0;
        if (done(a))
            return a;
    }
    return std::nullopt;
}

// Moves T.x from `start` toward the side until T is as far from `near` as
// from `far`, not beyond x = -20. A start beyond the center front is no
// piece at all (and so far out that a step no longer moves T).
std::optional<Point2D> ScanEqualDistance(Point2D T, const Point2D& far, const Point2D& near)
{
    // The negated comparison refuses a NaN as well as a positive x.
    if (!(T.x <= 0))
        return std::nullopt;
    // The limit at x = -20 ends the loop when the two distances never come together; T is then
    // returned as it stands.
    while (Distance(far, T) - Distance(near, T) >= 0.01 && T.x > -20)
        T.x -= 0.01;
    return T;
}

// The pens of a front, selected on the way: outlines, allowance marks, inner
// lines.
struct FrontPens {
    DraftingPens pens;
    // The thick pen is selected on construction and again on destruction, so an early return from
    // a drawing routine also leaves the outline pen selected.
    explicit FrontPens(int scale) : pens(CreateDraftingPens(scale)) { CanvasSelectPen(pens.ThickPen); }
    ~FrontPens() { CanvasSelectPen(pens.ThickPen); }
    void Outline() const { CanvasSelectPen(pens.ThickPen); }
    void Marks() const { CanvasSelectPen(pens.MarkPen); }
    void Thin() const { CanvasSelectPen(pens.ThinPen); }
};

}  // namespace

// ===========================================================================
// Semi-fitted blouse (650 to 654)

namespace {

enum class Neckline { Jewel, V, Sweetheart };

// Construct fills the points and Draw uses them, building only the armhole itself. Codes 651 and
// 652 close part of the waist dart by a turn of A_ about BP_ and open a new dart instead; for the
// others A_ stays 0.
class SemiFittedFront {
public:
    explicit SemiFittedFront(int code) : code_(code) {}
    int Construct();
    int Draw(int scale);

private:
    // Only the shoulder-dart front turns its armhole, tip and underarm, so these points pass
    // through here before they are drawn. For the other codes the point comes back unchanged.
    Point2D Upper(const Point2D& p) const { return code_ == 652 ? Rotated(A_, BP_, p) : p; }
    bool BuildNeckline();
    // Where the neckline meets center front.
    Point2D NeckEnd() const { return neck_ == Neckline::Jewel ? CN_ : Point2D{0, N_.y - 7}; }
    void DrawFacingAndNeckline() const;
    bool DrawAllowances(const std::optional<Point2D>& armholeEnd);
    bool DrawDartArmholeAllowance(const Point2D& UC, const Point2D& Q);

    const int code_;
    Neckline neck_ = Neckline::Jewel;
    Point2D W_, CN_, S_, N_, U_, B_, AC_, BP_, D1_, D2_, WS_, Fsh_;
    double Ls_ = 0, E_ = 0, A_ = 0;
    Point2D P1_, P2_, T_;
    PointSeq neckline_, facingEdge_;
    Armhole armhole_;
};

int SemiFittedFront::Construct()
{
    if (!MeasurementsComplete(true, true))
        return 0;
    const MeasurementRecord& r = Record();
    const int option = Style.StyleOptionIndex;
    // Options up to 5 take the jewel neckline, 6 to 10 the V, and higher ones the sweetheart.
    neck_ = option <= 5 ? Neckline::Jewel : option <= 10 ? Neckline::V : Neckline::Sweetheart;
    const double bfl = F(r.BackFullLength), cbwl = F(r.CenterBackWaistLength);
    // The length of the back's side seam, from its eased underarm to its eased waist. Both points
    // count y downward, which makes no difference to a distance. The front's side is fitted to
    // this length further down.
    Ls_ = Distance({F(r.BackFullBodyWidth) / 2 + 0.875, (2 * bfl - cbwl) / 2 + 1.25},
                   {F(r.BackWaist) / 2 + 2.625, bfl});
    W_ = {0, -F(r.FrontFullLength)};
    CN_ = {0, W_.y + F(r.CenterFrontWaistLength)};
    const double sx = -(F(r.BackWidthAcrossShoulders) + 0.5) / 2;
    U_ = {-F(r.FrontBodyWidth) / 2 - 0.625, CN_.y - F(r.CenterFrontWaistLength) / 3 - 0.5};
    B_ = {-F(r.FrontFullBodyWidth) / 2 - 0.675, -F(r.ShoulderToBustApex)};
    // The drop from CN_ to the end of the armhole is half the way down to U_, cut to a whole
    // number: 5.5 / 2 = 2.75 becomes 2.
    AC_ = {sx + 0.5, CN_.y - std::trunc((CN_.y - U_.y) / 2)};
    // The shoulder-dart and underarm-dart fronts keep the apex of the block.
    const bool moved = code_ == 651 || code_ == 652;
    BP_ = {-(F(r.CenterFrontToBustApex) + (moved ? 0 : 0.5)), -F(r.ShoulderToBustApex)};
    D1_ = {BP_.x + 0.75, W_.y};
    // The neckline is lowered only now, because U_ and AC_ are measured from the unlowered point.
    CN_.y -= 0.5;
    // U_ is held at least 0.125 nearer to center front than B_: with B_.x = -9.2 a computed U_.x
    // of -9.5 becomes -9.075.
    U_.x = std::max(U_.x, B_.x + 0.125);
    if (!BuildShoulder(sx, F(r.FrontShoulderSlope) + 0.25, F(r.ShoulderLength) - 0.125, 0, W_, S_,
                       N_))
        return 0;
    // U stays inside B, so the side runs down and out along U-B.
    WS_ = PointToward(U_, B_, Ls_);
    // What the block measures at the waist beyond the front waist has to be taken out by the dart.
    // The fronts that move the dart work with the whole excess, the others with half of it.
    const double excess = Distance(WS_, W_) - F(r.FrontWaist) / 2;
    E_ = moved ? excess : excess / 2;
    // D2_ is set as far from the apex as D1_, so that the two legs of the dart have the same
    // length. The point E_ along the waist gives only the direction.
    D2_ = PointToward(BP_, PointToward(D1_, WS_, E_), Distance(BP_, D1_));
    if (!moved)
        D2_.x = D1_.x - E_ / 2;
    // The side seam from `top` down to the final waist side, `length` long.
    Point2D top = U_;
    double length = Ls_;
    if (moved) {
        // Turning D2_ counter-clockwise about the apex carries it toward D1_ and closes the waist
        // dart. The search stops at the first tenth of a degree where the gap is less than half of
        // E_; the same angle then opens the new dart at the shoulder or the side.
        const auto a = SearchAngle([&](double angle) {
            return D1_.x - Rotated(angle, BP_, D2_).x < E_ / 2;
        });
        if (!a)
            return Stop(DartNotMovedMessage, true);
        A_ = *a;
        if (code_ == 652) {
            // P1_ stays on the shoulder and P2_ is its turned partner. The dart point T_ starts
            // 0.625 above the apex and moves sideways until both legs are about equally long.
            P1_ = PointToward(S_, N_, 1.8);
            P2_ = Rotated(A_, BP_, P1_);
            const std::optional<Point2D> T = ScanEqualDistance({BP_.x, BP_.y + 0.625}, P2_, P1_);
            if (!T)
                return Stop(MeasurementErrorMessage, true);
            T_ = *T;
            // The underarm turns with the armhole, so the side seam has to start from the turned
            // point.
            top = Rotated(A_, BP_, U_);
        } else {
            // This dart cuts the side 1.875 below U_. The stretch above it stays in place and the
            // rest starts at P2_, so 1.875 comes off the length still to be drawn; the two parts
            // together keep the full Ls_.
            P1_ = PointToward(U_, WS_, 1.875);
            P2_ = Rotated(A_, BP_, P1_);
            Point2D centre;
            intbisecttriangle(BP_.x, BP_.y, P1_.x, P1_.y, P2_.x, P2_.y, &centre);
            T_ = PointToward(BP_, centre, 1.5);
            top = P2_;
            length -= 1.875;
        }
    }
    // The waist side moves in to the blouse's waist; it keeps the side seam
    // as long as the back's.
    WS_.x = -F(r.FrontWaist) / 2 - 2.875;
    double drop = 0;
    // With top.x - WS_.x = 2.8 and a length of 10 the drop is 9.6. A seam shorter than the
    // sideways distance forms no triangle and ends the piece.
    if (!RightTriangleLeg(top.x - WS_.x, length, drop))
        return Stop(MeasurementErrorMessage, false);
    WS_.y = top.y - drop;
    Fsh_ = PointToward(N_, S_, 2.5);
    return BuildNeckline() ? 1 : 0;
}

bool SemiFittedFront::BuildNeckline()
{
    const int count = CurveCount(50, 12);
    bool ok = true;
    switch (neck_) {
    case Neckline::Jewel:
        if (!bodice::FrontNecklinePoints(N_, CN_, count, neckline_)) {
            SetStatusText(FrontSplineMessage);
            // Cleared points tell DrawFacingAndNeckline to leave the neckline out, while the rest
            // of the piece is still drafted.
            neckline_.clear();
        }
        break;
    case Neckline::V:
        ok = BezierPoints({N_, {N_.x + 1, N_.y - 3.5}, {0, N_.y - 7}}, count, neckline_);
        break;
    case Neckline::Sweetheart: {
        PointSeq second;
        ok = BezierPoints({N_, {N_.x + 0.5, N_.y - 2.5}, {-3, N_.y - 5}}, count, neckline_) &&
             BezierPoints({{-3, N_.y - 5}, {N_.x / 2, N_.y - 5.5}, {0, N_.y - 7}}, count, second);
        neckline_.insert(neckline_.end(), second.begin() + 1, second.end());
        break;
    }
    }
    if (!ok) {
        SetStatusText(FrontBezierMessage);
        neckline_.clear();
    }
    const bool jewel = neck_ == Neckline::Jewel;
    // Either value lies 2.5 below the end of the neckline, since the V and the sweetheart end at
    // N_.y - 7. The facing is thus as deep at center front as it is wide on the shoulder, where
    // Fsh_ lies 2.5 from N_.
    const double y3 = jewel ? CN_.y - 2.5 : N_.y - 9.5;
    const double y2 = jewel ? (Fsh_.y + CN_.y - 2.5) / 2 - 1 : (Fsh_.y + N_.y - 9.5) / 2 - 2;
    if (!BezierPoints({Fsh_, {Fsh_.x / 2 - 2, y2}, {0, y3}}, count, facingEdge_)) {
        SetStatusText(FrontBezierMessage);
        facingEdge_.clear();
    }
    return true;
}

// The neckline on the front and, mirrored in x = 0.5 beside it, the cut-on
// neck facing: its shoulder, neckline, outer edge and center front.
void SemiFittedFront::DrawFacingAndNeckline() const
{
    Line(Up, Mirrored(1, Fsh_), Mirrored(1, N_));
    const bool jewel = neck_ == Neckline::Jewel;
    // The jewel spline ends just short of CN.
    const Point2D neckEnd = NeckEnd();
    if (!neckline_.empty()) {
        DrawNecklineAndFacing(N_, neckline_, neckEnd, 1);
    }
    DrawMirrored(1, facingEdge_);
    // Center front x = 0 is mirrored to x = 1, which leaves a strip 1 wide between the front and
    // its facing.
    CanvasLineUp(1, neckEnd.y, 1, jewel ? CN_.y - 2.5 : N_.y - 9.5);
}

int SemiFittedFront::Draw(int scale)
{
    const FrontPens pens(scale);
    DrawFacingAndNeckline();

    // Armhole with its notch 5 up from the underarm.
    const double d = Draft.SeamAllowance;
    std::optional<Point2D> armholeEnd;
    // Pa becomes the first armhole point, going up from the underarm, that is less than 5 below
    // the tip: with S_.y = -1.5, the first one above y = -6.5. The princess seam starts there, and
    // only when such a point was found.
    Point2D Pa = S_;
    bool princess = false;
    // A failed ellipse leaves out the armhole and with it the princess seam; the rest of the front
    // is still drawn.
    if (!BuildArmhole(2 * U_.x - (S_.x + 0.5), U_.y, S_.x + 0.5, 2 * AC_.y - U_.y,
                      CurveCount(150, 40), armhole_)) {
        Stop(ArmholeMessage, true);
    } else {
        PointSeq drawn;
        for (std::size_t i = armhole_.first; i < armhole_.points.size(); ++i)
            drawn.push_back(Upper(armhole_.points[i]));
        MoveTo(Up, Upper(U_));
        DrawWithNotch(drawn, 0, true);
        LineTo(Up, Upper(S_));
        for (const Point2D& p : drawn)
            if (p.y > S_.y - 5) {
                Pa = p;
                princess = true;
                break;
            }
        // These three fronts keep the armhole where the ellipse lies, so its polygon can be offset
        // directly. The dart fronts get theirs from DrawDartArmholeAllowance, once the underarm
        // corner is known.
        if (code_ == 650 || code_ == 653 || code_ == 654) {
            pens.Marks();
            armholeEnd = DrawArmholeAllowance(armhole_);
            pens.Outline();
        }
    }
    if (code_ == 654 && princess) {
        PointSeq seam;
        // The seam ends 1.25 below the apex, the same point at which the legs of the waist dart
        // meet, so that seam and dart run into each other.
        if (BezierPoints({Pa,
                          {(BP_.x + Pa.x) / 2 + 1, (Pa.y + BP_.y - 1.25) / 2 + 1},
                          {BP_.x, BP_.y - 1.25}},
                         CurveCount(50, 12), seam))
            Polyline(Up, seam);
        else
            SetStatusText(MeasurementErrorMessage);
    }

    // Center front with its waist tick, then the hem from the side.
    MoveTo(Up, NeckEnd());
    LineTo(Up, W_);
    CanvasLineToUp(-0.25, W_.y);
    const double hem = WS_.y - 5;
    if (code_ == 650 || code_ == 654) {
        MoveTo(Up, D1_);
        CanvasLineToUp(BP_.x, BP_.y - 1.25);
        LineTo(Up, D2_);
    }
    MoveTo(Up, WS_);
    CanvasLineToUp(WS_.x - 0.75, WS_.y - 4.75);
    CanvasLineToUp(WS_.x + 1.25, hem);
    CanvasLineToUp(0, hem);
    LineTo(Up, W_);
    if (code_ == 651) {
        // The side seam goes around the underarm dart: from the waist to P2_, in to the dart point
        // T_, out again to P1_, then the short rest up to U_.
        MoveTo(Up, WS_);
        LineTo(Up, P2_);
        LineTo(Up, T_);
        LineTo(Up, P1_);
        LineTo(Up, U_);
        MoveTo(Up, S_);
        LineTo(Up, N_);
    } else if (code_ == 652) {
        // Side, tip and P2_ belong to the turned part, P1_ and N_ to the part that stays; the two
        // meet at the dart point T_.
        MoveTo(Up, WS_);
        LineTo(Up, Upper(U_));
        MoveTo(Up, Upper(S_));
        LineTo(Up, P2_);
        LineTo(Up, T_);
        LineTo(Up, P1_);
        LineTo(Up, N_);
    } else {
        MoveTo(Up, WS_);
        LineTo(Up, U_);
        MoveTo(Up, S_);
        LineTo(Up, N_);
        // The dart (or the tucks) released down to the hem.
        CanvasLineUp(D2_.x, D2_.y, D2_.x, hem);
        CanvasLineUp(D1_.x, D1_.y, D1_.x, hem);
    }

    if (d > 0) {
        pens.Marks();
        const bool drawn = DrawAllowances(armholeEnd);
        pens.Outline();
        // Allowances that could not be finished end the piece with 0, after the outline pen has
        // been selected again.
        if (!drawn)
            return 0;
    }
    pens.Thin();
    DrawFoldMark(CN_, 5, 12);
    return 1;
}

// Seam allowances outside the shoulder, the armhole top, the side and the
// hem flare, meeting at the underarm corner UC.
bool SemiFittedFront::DrawAllowances(const std::optional<Point2D>& armholeEnd)
{
    const double d = Draft.SeamAllowance;
    const Point2D S = Upper(S_), U = Upper(U_);
    // Shoulder: whole, or on both sides of the shoulder dart; S2 lies d
    // beyond the offset tip.
    const Point2D tipPartner = code_ == 652 ? P2_ : N_;
    // The shoulder falls toward the side, so an offset toward smaller x lies above it, outside the
    // piece. The further d beyond the tip makes the corner from which the armhole allowance starts
    // down.
    const Point2D partner = OffsetFromLine(tipPartner, S, tipPartner, d);
    const Point2D S2 = Beyond(partner, OffsetFromLine(S, S, tipPartner, d), d);
    Line(Up, S2, partner);
    if (code_ == 652)
        DrawOffsetSegment(P1_, N_, d);
    const Point2D Q = OffsetFromLine(Upper({S_.x + 0.5, AC_.y}), S, Upper({S_.x + 0.5, AC_.y}), d);
    Line(Up, S2, Q);
    // The hem flare.
    const Point2D flare{WS_.x - 0.75, WS_.y - 5};
    DrawOffsetSegment(WS_, flare, d);
    // The side, from the waist up to the corner beyond U.
    const Point2D sideTop = code_ == 651 ? P2_ : U;
    const Point2D Ws = OffsetFromLine(WS_, WS_, sideTop, d);
    Point2D UC;
    if (code_ == 651) {
        Line(Up, Ws, OffsetFromLine(P2_, WS_, P2_, d));
        // On the underarm-dart front the last stretch of side is P1_-U_, so the corner is built on
        // that line and not on the one from the waist.
        UC = OffsetFromLine(Beyond(P1_, U_, d), P1_, U_, d);
        Line(Up, OffsetFromLine(P1_, P1_, U_, d), UC);
    } else {
        // A vertical side gets its corner directly: with d = 0.625, U (-9, -6) gives (-9.625,
        // -5.375). Otherwise the side is carried d beyond U and that point is moved d outward.
        UC = U.x == WS_.x ? Point2D{U.x - d, U.y + d} : OffsetFromLine(Beyond(WS_, U, d), WS_, U, d);
        Line(Up, Ws, UC);
    }
    if (code_ == 651 || code_ == 652)
        return DrawDartArmholeAllowance(UC, Q);
    // armholeEnd is empty when the armhole or its allowance failed; then there is nothing to join
    // to the corner.
    if (armholeEnd)
        Line(Up, *armholeEnd, UC);
    return true;
}

// The armhole allowance of the dart fronts: the quarter of a second ellipse
// from the underarm corner to the armhole top.
bool SemiFittedFront::DrawDartArmholeAllowance(const Point2D& UC, const Point2D& Q)
{
    const double d = Draft.SeamAllowance;
    Armhole inner;
    // For the shoulder dart the ellipse is laid around the unturned armhole, its right end d
    // nearer to the side and its bottom d higher, and Upper turns the points afterwards. For the
    // underarm dart UC and Q alone fix the quarter, which runs from below its centre at UC to Q.
    const bool ok = code_ == 652
                        ? BuildArmhole(2 * U_.x - (S_.x + 0.5 - d), U_.y + d, S_.x + 0.5 - d,
                                       2 * AC_.y - U_.y, CurveCount(150, 20), inner)
                        : BuildArmhole(2 * UC.x - Q.x, UC.y, Q.x, 2 * Q.y - UC.y, CurveCount(100, 20),
                                       inner);
    if (!ok)
        return Stop(ArmholeMessage, true);
    MoveTo(Up, UC);
    for (std::size_t i = inner.first; i < inner.points.size(); ++i) {
        const Point2D p = Upper(inner.points[i]);
        // Points above Q would overshoot the corner with the shoulder allowance; the closing line
        // ends exactly on Q.
        if (p.y > Q.y)
            break;
        LineTo(Up, p);
    }
    LineTo(Up, Q);
    return true;
}

int DraftSemiFitted(int code, int scale)
{
    // These globals are set before any measurement is tested, so they keep the new values when
    // Construct refuses the piece.
    Draft.ScalePercent = scale;
    Bodice.CenterFrontExtension = 0;
    if (code == 651)
        Bodice.DartLegDistance = 1.5f;
    if (code == 652)
        Bodice.DartLegDistance = 1.8f;
    setgeostatus(0);
    // No default is needed, because the three entry points below let only these five codes
    // through.
    switch (code) {
    case 650: SetPieceTitle("Semi-Fitted Waist Dart"); break;
    case 651: SetPieceTitle("Semi-Fitted Underarm Dart"); break;
    case 652: SetPieceTitle("Semi-Fitted Shoulder Dart"); break;
    case 653: SetPieceTitle("Semi-Fitted Waist Tucks"); break;
    case 654: SetPieceTitle("Semi-Fitted Princess Line"); break;
    }
    SemiFittedFront front(code);
    if (!front.Construct())
        return 0;
    return front.Draw(scale);
}

}  // namespace

int DraftSemiFittedFront(int code, int scale)
{
    // An unknown code is refused here, before any shared setting changes.
    if (code != 650 && code != 653 && code != 654)
        return Stop(UnknownStyleMessage, false);
    return DraftSemiFitted(code, scale);
}

int DraftSemiFittedShoulderDartFront(int code, int scale)
{
    if (code != 652)
        return Stop(UnknownStyleMessage, false);
    return DraftSemiFitted(code, scale);
}

int DraftSemiFittedUnderarmDartFront(int code, int scale)
{
    if (code != 651)
        return Stop(UnknownStyleMessage, false);
    return DraftSemiFitted(code, scale);
}

// ===========================================================================
// The fronts on the common skeleton

namespace {

// The block points of the skeleton: W, CN (before any lowering), the
// shoulder, the apex and the across-chest drop.
struct Skeleton {
    // BuildSkeleton leaves U and AC alone, because they differ between garments. BuildWideBlock or
    // the caller sets them, and some fronts keep an underarm of their own instead of U.
    Point2D W, CN, S, N, U, AC, BP;
    double t = 0;
};

bool BuildSkeleton(double sx, double slope, double length, double ny, Skeleton& k)
{
    const MeasurementRecord& r = Record();
    k.W = {0, -F(r.FrontFullLength)};
    k.CN = {0, k.W.y + F(r.CenterFrontWaistLength)};
    // The drop is a whole number: a center-front waist length of 15 gives (5 + 0.5) / 2 = 2.75,
    // cut to 2.
    k.t = AcrossChestDrop();
    k.BP = {-F(r.CenterFrontToBustApex), -F(r.ShoulderToBustApex)};
    return BuildShoulder(sx, slope, length, ny, k.W, k.S, k.N);
}

// The block of the pullover and the tunics: the shoulder as wide as the
// back's with an inch of ease, the underarm `out` beyond the quarter of the
// front and back widths and `drop` below the back's mid level, the armhole
// ending `inset` inside the tip, half way from CN down to U.
bool BuildWideBlock(double lengthEase, double out, double drop, double inset, Skeleton& k)
{
    const MeasurementRecord& r = Record();
    if (!BuildSkeleton(-(F(r.BackWidthAcrossShoulders) + 2) / 2, F(r.FrontShoulderSlope) + 0.25,
                       F(r.ShoulderLength) + lengthEase, 0, k))
        return false;
    // Front and back widths of 18 and 20 put U at x = -9.5 - out. Its level comes from the back
    // lengths alone, not from the front ones.
    k.U = {-(F(r.FrontBodyWidth) + F(r.BackFullBodyWidth)) / 4 - out,
           -((2 * F(r.BackFullLength) - F(r.CenterBackWaistLength)) / 2 + drop)};
    // CN.y = -2.5 and U.y = -9 are 6.5 apart; half of that is 3.25, and floor makes it 3, so AC.y
    // = -5.5. Callers lower CN afterwards, so the depth of the neckline does not move the armhole.
    k.AC = {k.S.x + inset, k.CN.y - std::floor(std::fabs(k.U.y - k.CN.y) / 2)};
    return true;
}

// Sleeveless: the shoulder tip moves `in` toward N and the armhole ends 0.5
// inside it, `up` higher.
void Sleeveless(Skeleton& k, double in, double up)
{
    // The tip has to move first, because the end of the armhole is measured from the moved tip. U
    // is not touched here; each caller raises and narrows its own underarm.
    k.S = PointToward(k.S, k.N, in);
    k.AC = {k.S.x + 0.5, k.AC.y + up};
}

// The armhole of the skeleton from U to AC with its notch, on to `tip`; the
// allowance along it. False when the ellipse failed (nothing drawn).
bool DrawSkeletonArmhole(const Point2D& U, const Point2D& AC, const Point2D& tip, bool notch,
                         const FrontPens& pens, std::optional<Point2D>& allowanceStart,
                         Armhole& armhole)
{
    if (!BuildArmholeTo(U, AC, CurveCount(100, 40), armhole))
        return false;
    MoveTo(Up, U);
    DrawWithNotch(armhole.points, armhole.first, notch);
    LineTo(Up, tip);
    pens.Marks();
    // With an allowance set, the polygon's nodes hold offset points after this call, and
    // JoinArmholeAndSide relies on that. The curve drawn above comes from the separate point list.
    allowanceStart = DrawArmholeAllowance(armhole);
    pens.Outline();
    return true;
}

// The shoulder allowance from the offset inner end to S2, d beyond the
// offset tip, and on to the offset armhole top; returns S2.
Point2D DrawShoulderAllowance(const Point2D& inner, const Point2D& tip, const Point2D& AC, double d)
{
    const Point2D in = OffsetFromLine(inner, inner, tip, d);
    const Point2D S2 = Beyond(in, OffsetFromLine(tip, inner, tip, d), d);
    Line(Up, in, S2);
    LineTo(Up, OffsetFromLine(AC, tip, AC, d));
    return S2;
}

// The underarm corner (U.x - d, U.y + d), joined from the side allowance at
// `sideBottom` and from the armhole allowance.
void DrawUnderarmCorner(const Point2D& U, double sideBottom, const std::optional<Point2D>& armhole,
                        double d)
{
    // Moving by d in x and in y gives the right corner for a vertical side, and the callers use it
    // only for those: a side at x = -10 with d = 0.625 gets its allowance at x = -10.625.
    const Point2D UC{U.x - d, U.y + d};
    CanvasLineUp(U.x - d, sideBottom, UC.x, UC.y);
    if (armhole)
        Line(Up, *armhole, UC);
}

// Carries two allowance lines, a0-a1 and b0-b1, to the crossing of their
// lines and draws both pieces to it.
void JoinAtCrossing(const Point2D& a0, const Point2D& a1, const Point2D& b0, const Point2D& b1)
{
    Point2D X;
    // A result of 0 means that there is no crossing, and then neither piece is drawn. a1 and b1
    // only give the directions; the lines run from a0 and b0 to X even where X lies beyond them.
    if (IntersectLines(a0.x, a0.y, a1.x, a1.y, b0.x, b0.y, b1.x, b1.y, &X) == 0)
        return;
    Line(Up, a0, X);
    Line(Up, b0, X);
}

// A shaped side seam from its first control point: the Bezier's points, or
// none when it failed (its message out).
PointSeq DrawSideCurve(const PointSeq& controls)
{
    PointSeq side;
    if (!BezierPoints(controls, CurveCount(50, 12), side)) {
        SetStatusText(FrontBezierMessage);
        return {};
    }
    // The pen is left at the end of the curve so that a caller can draw on from there. The empty
    // list returned above tells it that this point was never reached.
    MoveTo(Up, controls.front());
    LineThrough(Up, side, 0, side.size() - 1);
    return side;
}

// The side curve's allowance (OffsetCurve overwrites the points with their
// offsets): its first two offset points, when it was drawn.
std::optional<std::pair<Point2D, Point2D>> DrawCurveAllowance(PointSeq side)
{
    // side is a copy, so the offsets that OffsetCurve writes do not reach the caller's curve. An
    // empty list, left by a failed Bezier, simply gives no allowance.
    if (side.size() < 2 ||
        !OffsetCurve(Draft.SeamAllowance, 2, static_cast<std::int32_t>(side.size()), side.data(), 0))
        return std::nullopt;
    return std::make_pair(side[0], side[1]);
}

// The armhole allowance's first segment, near the underarm.
std::optional<std::pair<Point2D, Point2D>> ArmholeAllowanceStart(const Armhole& a)
{
    // This must follow DrawArmholeAllowance: only then do the nodes found here belong to the
    // allowance line. Before that call they would still be points of the armhole itself.
    PolygonSegment segment;
    if (!a.polygon.head ||
        !PolygonSegmentAt(a.polygon.head, static_cast<std::int32_t>(a.points.size()), &segment))
        return std::nullopt;
    return std::make_pair(Point2D{segment.x1, segment.y1}, Point2D{segment.x2, segment.y2});
}

void JoinArmholeAndSide(const Armhole& armhole, const std::optional<std::pair<Point2D, Point2D>>& side)
{
    const auto arm = ArmholeAllowanceStart(armhole);
    if (arm && side)
        JoinAtCrossing(arm->first, arm->second, side->first, side->second);
}

// Two fold lines of a tuck, 2 long from its edges toward `aim`, joined at
// their ends: from the pen at a to the fold of a, the fold of b and b.
void DrawTuck(const Point2D& a, const Point2D& b, const Point2D& aim)
{
    // The pen must stand at a when the tuck begins, and it is left at b, so that the outline can
    // go on from there.
    LineTo(Up, PointToward(a, aim, 2));
    LineTo(Up, PointToward(b, aim, 2));
    LineTo(Up, b);
}

bool JewelNeckline(const Point2D& N, const Point2D& CN, PointSeq& out)
{
    return bodice::FrontNecklinePoints(N, CN, CurveCount(50, 12), out);
}

// --- Loose blouse with tucks -------------------------------------------------

int LooseBlouse(int code, int scale)
{
    if (!MeasurementsComplete(false, false))
        return 0;
    const MeasurementRecord& r = Record();
    const double fbw = F(r.FrontBodyWidth), bfbw = F(r.BackFullBodyWidth);
    Skeleton k;
    if (!BuildSkeleton(-(F(r.BackWidthAcrossShoulders) + 1) / 2, F(r.FrontShoulderSlope),
                       F(r.ShoulderLength), -0.5, k))
        return 0;
    Point2D &W = k.W, &CN = k.CN, &S = k.S, &N = k.N, &BP = k.BP;
    // With front widths of 18 and 20 and a back width of 20, the first term is max(-9, -9.875) =
    // -9. Evening out front and back adds 38 / 4 - 9 = 0.5 and the ease 1.125, so U.x = -10.625.
    const Point2D U{std::max(-fbw / 2, -F(r.FrontFullBodyWidth) / 2 + 0.125) -
                        ((fbw + bfbw) / 4 - fbw / 2) - 1.125,
                    W.y + F(r.CenterBackWaistLength) / 2 - 1};
    const Point2D AC{-F(r.WidthAcrossChest) / 2 - 0.75, CN.y - k.t};
    const bool shoulderTucks = code == 723 || code == 725;
    const bool two = code == 725 || code == 726;
    const bool vNeck = Style.StyleOptionIndex == 9 || Style.StyleOptionIndex == 10;
    if (vNeck && !shoulderTucks)
        return Stop("The V neckline is made with shoulder tucks only.", false);

    // Pt is the point by which the opening is measured: 1.5 along the shoulder from N, or 2 from
    // CN straight toward N.
    const Point2D Pt = shoulderTucks ? PointToward(N, S, 1.5) : PointToward(CN, N, 2);
    const double reach = shoulderTucks ? 2.5 : 2.75;
    // The first angle that carries Pt more than reach from its old place is taken. For a Pt 10
    // from the apex and a reach of 2.5 that is 14.4 degrees, since 2 * 10 * sin 7.2 is about
    // 2.507, while 14.3 degrees gives only 2.49.
    const auto found =
        SearchAngle([&](double a) { return Distance(Rotated(a, BP, Pt), Pt) > reach; });
    if (!found)
        return Stop(TuckMessage, true);
    const double A = *found;
    // Two tucks split the turn into halves, the first about BP and the second about BP2, which
    // lies 1 nearer to the side.
    const Point2D BP2{BP.x - 1, BP.y};
    const Point2D ACr = Rotated(A, BP, AC);
    const Point2D Sr = Rotated(A, two ? BP2 : BP, S);

    PointSeq neck;
    bool neckDrawn = true;
    if (vNeck) {
        // AC was computed from the unlowered CN, so the armhole is the same with either neckline.
        CN.y = N.y - 7;
        if (!BezierPoints({N, {N.x + 1, (2 * N.y - 7) / 2}, {0, N.y - 7}}, CurveCount(50, 12), neck)) {
            SetStatusText(FrontBezierMessage);
            neckDrawn = false;
        }
    } else if (!JewelNeckline(N, CN, neck)) {
        // The neck tucks are cut from the points of this curve. Without it the piece ends here,
        // before a pen has been selected or a line drawn.
        MessageBoxStop(FrontSplineMessage);
        return 0;
    }

    const FrontPens pens(scale);
    Point2D P1, P2, P3, P4, Nr;
    if (shoulderTucks) {
        if (neckDrawn) {
            MoveTo(Up, N);
            LineThrough(Up, neck, 0, neck.size() - 1);
            LineTo(Up, CN);
        }
        if (two) {
            // P1 and P2 are the edges of the first tuck, P3 and P4 those of the second. P3 lies 1
            // from P2 toward S, which leaves a strip 1 wide between the tucks.
            P1 = PointToward(N, S, 1);
            P2 = Rotated(A / 2, BP, P1);
            P3 = PointToward(P2, S, 1);
            P4 = Rotated(A / 2, BP2, P3);
        } else {
            P1 = Pt;
            P2 = Rotated(A, BP, P1);
        }
    } else if (!two) {
        // The curve runs from N to CN, so this finds the first point within 2 of CN, where the
        // tuck begins. From there to CN the neckline stays in place; the part from N is turned by
        // A, which opens the gap between P1 and P2.
        std::size_t i1 = 0;
        while (i1 + 1 < neck.size() && Distance(neck[i1], CN) > 2)
            ++i1;
        P1 = neck[i1];
        MoveTo(Up, P1);
        LineThrough(Up, neck, i1 + 1, neck.size() - 1);
        LineTo(Up, CN);
        Nr = Rotated(A, BP, N);
        MoveTo(Up, Nr);
        for (std::size_t i = 0; i <= i1; ++i)
            LineTo(Up, Rotated(A, BP, neck[i]));
        P2 = Rotated(A, BP, P1);
    } else {
        // Here the curve is walked back from CN. The first 1.5 stays in place, the next piece,
        // about 1 long, is turned by A / 2 about BP, and the rest by A about BP2; the two gaps
        // between them are the tucks.
        std::size_t i = neck.size() - 1;
        MoveTo(Up, CN);
        while (i > 0 && Distance(neck[i], CN) < 1.5)
            LineTo(Up, neck[i--]);
        P1 = neck[i];
        P2 = Rotated(A / 2, BP, P1);
        MoveTo(Up, P2);
        // P3 starts at P2, so that the second tuck still has an edge when no later point lies 1
        // away.
        P3 = P2;
        while (i > 0) {
            const Point2D q = Rotated(A / 2, BP, neck[--i]);
            if (Distance(q, P2) >= 1) {
                P3 = q;
                break;
            }
            LineTo(Up, q);
        }
        P4 = Rotated(A / 2, BP2, P3);
        MoveTo(Up, P4);
        while (i > 0)
            LineTo(Up, Rotated(A, BP2, neck[--i]));
        Nr = Rotated(A, BP2, N);
        LineTo(Up, Nr);
    }

    Armhole armhole;
    std::optional<Point2D> allowanceStart;
    // End and tip of the armhole are passed already turned, while U stays in place, so the quarter
    // ellipse is stretched across the opening that the tucks have made.
    if (!DrawSkeletonArmhole(U, ACr, Sr, true, pens, allowanceStart, armhole))
        return Stop(LooseArmholeMessage, true);

    MoveTo(Up, CN);
    CanvasLineToUp(0, W.y - 7);
    CanvasLineToUp(U.x, W.y - 7);
    LineTo(Up, U);

    const Point2D aim2{BP.x + 1, BP.y};
    // DrawTuck begins with a line, so each case first brings the pen to the tuck's first edge, by
    // the shoulder line or by a move. With two tucks the folds aim at two points, BP and one 1
    // nearer to center front.
    switch (code) {
    case 723:
        MoveTo(Up, Sr);
        LineTo(Up, P2);
        DrawTuck(P2, P1, BP);
        LineTo(Up, N);
        break;
    case 725:
        Line(Up, Sr, P4);
        DrawTuck(P4, P3, aim2);
        LineTo(Up, P2);
        DrawTuck(P2, P1, BP);
        LineTo(Up, N);
        break;
    case 724:
        Line(Up, Sr, Nr);
        MoveTo(Up, P2);
        DrawTuck(P2, P1, BP);
        break;
    case 726:
        Line(Up, Sr, Nr);
        MoveTo(Up, P2);
        DrawTuck(P2, P1, aim2);
        MoveTo(Up, P4);
        DrawTuck(P4, P3, BP);
        break;
    }

    const double d = Draft.SeamAllowance;
    if (d > 0) {
        pens.Marks();
        // The outermost stretch of the shoulder starts at the turned neck point Nr for neck tucks,
        // but at the turned edge of the last tuck for shoulder tucks.
        Point2D inner = Nr;
        if (shoulderTucks) {
            DrawOffsetSegment(N, P1, d);
            inner = two ? P4 : P2;
            if (two)
                Line(Up, Beyond(BP, P2, d), Beyond(BP, P3, d));
        }
        DrawShoulderAllowance(inner, Sr, ACr, d);
        DrawUnderarmCorner(U, W.y - 7, allowanceStart, d);
        pens.Outline();
    }
    pens.Thin();
    DrawFoldMark(CN, 3, 10);
    return 1;
}

// --- Loose dress shirt -------------------------------------------------------

int LooseShirt(int code, int scale)
{
    if (!MeasurementsComplete(true, true))
        return 0;
    const MeasurementRecord& r = Record();
    Skeleton k;
    if (!BuildSkeleton(-(F(r.BackWidthAcrossShoulders) + 1) / 2, F(r.FrontShoulderSlope),
                       F(r.ShoulderLength) + 0.5, 0, k))
        return 0;
    Point2D &W = k.W, &CN = k.CN, &S = k.S, &N = k.N;
    k.AC = {S.x + 0.5, CN.y - k.t};
    CN.y -= 0.5;
    const double bfl = F(r.BackFullLength), cbwl = F(r.CenterBackWaistLength);
    // Waists of 12 and 14 give 6.5 + 2 = 8.5, so rt is 2.125 and WS.x is -10.625. The tucks fold
    // away rt again and leave the 8.5.
    const double waist = (F(r.BackWaist) + F(r.FrontWaist)) / 4 + 2;
    const double rt = waist / 4;  // the tucks take this much
    const Point2D WS{-waist - rt, W.y};
    const double Ls = Distance({F(r.BackFullBodyWidth) / 2 + 1.75, (2 * bfl - cbwl) / 2 + 1},
                               {waist + rt, bfl});
    Point2D U{-F(r.FrontBodyWidth) / 2 - 0.5, 0};
    double rise = 0;
    if (!RightTriangleLeg(U.x - WS.x, Ls, rise))
        return Stop(MeasurementErrorMessage, false);
    // U gets its height from the back's side seam: it stands above the waist by the leg that Ls
    // leaves over the sideways distance between U and WS.
    U.y = W.y + rise;
    const bool sleeveless = Style.CurrentStyleIndex == 20;
    if (sleeveless) {
        // Raised and narrowed only after the seam length has fixed the height, so that the seam of
        // the sleeved front remains the starting point.
        U.y += 1;
        U.x += 0.375;
        Sleeveless(k, 1.25, 1);
    }
    const double hx = -F(r.HipCircumference) / 4 - rt;
    double drop = 0;
    // H lies 6 from WS along the side, not 6 lower: with 1.5 between the two in x the drop is
    // about 5.81.
    if (!RightTriangleLeg(WS.x - hx, 6, drop))
        return Stop(MeasurementErrorMessage, false);
    const Point2D H{hx, W.y - drop};
    Bodice.CenterFrontExtension = 1;

    const bool vNeck = Style.StyleOptionIndex > 6;
    // Both facings begin at x = 2. The jewel ends at x = 0 and is mirrored with 2, the V ends at x
    // = 1 and is mirrored with 3. That leaves a gap of 1 beside the button extension.
    const double mirror = vNeck ? 3 : 2;
    PointSeq neck;
    bool neckDrawn = true;
    if (vNeck) {
        CN.y = N.y - 7.5;
        if (!BezierPoints({N, {N.x + 1, (2 * N.y - 7.5) / 2}, {1, N.y - 7.5}}, CurveCount(50, 12),
                          neck)) {
            SetStatusText(FrontBezierMessage);
            neckDrawn = false;
        }
    } else if (!JewelNeckline(N, CN, neck)) {
        return Stop(ShirtSplineMessage, true);
    }

    const FrontPens pens(scale);
    const double d = Draft.SeamAllowance;
    std::optional<std::pair<Point2D, Point2D>> stitching;
    if (neckDrawn) {
        DrawNecklineAndFacing(N, neck, vNeck ? std::nullopt : std::optional<Point2D>(CN), mirror);
        if (!vNeck) {
            // The neckline's allowance for the collar.
            XYPolygon polygon;
            for (std::size_t i = 0; i < neck.size(); ++i)
                tg_build_xy_polygon(&polygon, XYNode{static_cast<std::int32_t>(i), neck[i].x,
                                                     neck[i].y, nullptr, nullptr});
            pens.Marks();
            // The negative distance turns the offset toward larger x, which for a neckline falling
            // toward center front lies above the curve, outside the piece.
            if (OffsetPolygonRange(-0.375, 2, polygon.head, 0, 0,
                                   static_cast<std::int32_t>(neck.size()) - 1)) {
                const PointSeq offset = PolygonPoints(polygon);
                // The first two offset points give the direction of the line near N, which is
                // later crossed with the shoulder allowance.
                stitching = std::make_pair(offset[0], offset[1]);
            } else {
                SetStatusText(AllowanceMessage);
            }
            pens.Outline();
        }
    }
    // The button extension.
    CanvasMoveToUp(0, W.y - 6);
    CanvasLineToUp(1, W.y - 6);
    CanvasLineToUp(1, CN.y);
    // The V already ends at (1, CN.y), the top of the extension. The jewel ends at x = 0 and needs
    // this line to meet it.
    if (!vNeck)
        LineTo(Up, CN);

    Armhole armhole;
    std::optional<Point2D> allowanceStart;
    if (!DrawSkeletonArmhole(U, k.AC, S, !sleeveless, pens, allowanceStart, armhole))
        return Stop(ArmholeMessage, true);

    const Point2D tail{-1, W.y - 8};
    MoveTo(Up, CN);
    CanvasLineToUp(0, W.y - 6);
    LineTo(Up, tail);
    // With two tucks the hem is one straight line from tail to H. For the single tuck it is drawn
    // further down, in pieces around the tuck, so the pen only moves to H here.
    if (code == 717)
        LineTo(Up, H);
    else
        MoveTo(Up, H);
    LineTo(Up, WS);
    LineTo(Up, U);
    Line(Up, S, N);

    // The released waist tucks, from the waist to the shirt-tail hem.
    const double m = (H.y - tail.y) / (H.x - tail.x);
    // The hem is treated as the straight line through tail and H. hemAt gives its point at x, and
    // alongHem steps along it, toward larger x for a positive distance.
    auto hemAt = [&](double x) { return Point2D{x, H.y - (H.x - x) * m}; };
    auto alongHem = [&](const Point2D& p, double by) { return PointToward(p, {p.x + 1, p.y + m}, by); };
    const double x1 = -F(r.CenterFrontToBustApex);
    if (code == 716) {
        const double c = x1 - rt / 2;
        CanvasLineUp(x1, W.y, x1 - rt, W.y);
        CanvasLineUp(c, W.y, c, hemAt(c).y - 0.375);
        // At the hem the tuck is 0.25 narrower on each side than at the waist: rt = 2.125 gives
        // 1.0625 - 0.25 = 0.8125 either way from its centre.
        const Point2D P = alongHem(hemAt(c), rt / 2 - 0.25);
        const Point2D Pp = alongHem(hemAt(c), -(rt / 2 - 0.25));
        Line(Up, tail, P);
        CanvasLineUp(x1, W.y, P.x, P.y);
        MoveTo(Up, P);
        CanvasLineToUp(P.x - (rt / 2 - 0.25), P.y - 0.375);
        LineTo(Up, H);
        CanvasLineUp(x1 - rt, W.y, Pp.x, Pp.y - 0.375);
    } else {
        // The two tucks share rt and narrow toward the hem. With rt = 2 they are 1.2 and 0.8 wide
        // at the waist and 0.8 and 0.4 at the hem; the second starts 1 beyond the first.
        const double r1 = 0.6 * rt, r2 = 0.4 * rt;
        const double x2 = x1 - r1 - 1;
        auto tuck = [&](double from, double width, double spread) {
            const Point2D centre = hemAt(from - width / 2);
            CanvasLineUp(from, W.y, from - width, W.y);
            const Point2D in = alongHem(centre, spread), out = alongHem(centre, -spread);
            CanvasLineUp(from, W.y, in.x, in.y);
            CanvasLineUp(from - width, W.y, out.x, out.y);
        };
        tuck(x1, r1, 0.2 * rt);
        tuck(x2, r2, 0.1 * rt);
    }

    // The cut-on facing beside the front.
    const Point2D Fp = PointToward(N, S, 3);
    Line(Up, Mirrored(mirror, Fp), Mirrored(mirror, N));
    PointSeq upper, lower;
    const int count = CurveCount(50, 12);
    MoveTo(Up, Mirrored(mirror, Fp));
    if (BezierPoints({Mirrored(mirror, Fp), {5, W.y}, {5, H.y + 4.5}}, count, upper))
        LineThrough(Up, upper, 1, upper.size() - 1);
    else
        SetStatusText(MeasurementErrorMessage);
    // The move puts the pen at the start of the next stretch whether or not the curve before it
    // was drawn, so a failed curve leaves a gap but shifts nothing after it.
    CanvasMoveToUp(5, H.y + 4.5);
    if (BezierPoints({{5, H.y + 4.5}, {5, H.y + 3.5}, {7, H.y + 2.5}}, count, lower))
        LineThrough(Up, lower, 1, lower.size() - 1);
    else
        SetStatusText(MeasurementErrorMessage);
    CanvasMoveToUp(7, H.y + 2.5);
    CanvasLineToUp(-WS.x, H.y + 2.5);
    CanvasLineToUp(-WS.x, H.y);
    CanvasLineToUp(3, W.y - 8);
    CanvasLineToUp(2, W.y - 6);
    // This closes the facing at x = 2, where the mirrored neckline ended.
    CanvasLineToUp(2, CN.y);

    DrawButtonMarks(CN, W);

    if (d > 0) {
        pens.Marks();
        const Point2D Nd = OffsetFromLine(N, N, S, d);
        const Point2D S2 = DrawShoulderAllowance(N, S, k.AC, d);
        if (stitching) {
            Point2D X;
            // The neck corner of the allowance is where the shoulder line and the neckline's
            // offset line cross. With the V there is no such offset line, and nothing is joined.
            if (IntersectLines(S2.x, S2.y, Nd.x, Nd.y, stitching->first.x, stitching->first.y,
                               stitching->second.x, stitching->second.y, &X)) {
                Line(Up, Nd, X);
                Line(Up, stitching->first, X);
            }
        }
        // One point beside the waist starts both the hip and the side allowance, so the two lines
        // meet there without a gap.
        const Point2D Wd{WS.x - d, W.y};
        Line(Up, Wd, Beyond(WS, OffsetFromLine(H, WS, H, d), d));
        Line(Up, Wd, OffsetFromLine(Beyond(WS, U, d), WS, U, d));
        pens.Outline();
    }
    pens.Thin();
    DrawFoldMark(CN, 3, 10);
    return 1;
}

// --- Fitted pullover ---------------------------------------------------------

int Pullover(int scale)
{
    if (!MeasurementsComplete(true, false))
        return 0;
    const MeasurementRecord& r = Record();
    Skeleton k;
    if (!BuildWideBlock(1.25, 0.875, 1, 0.875, k))
        return 0;
    Point2D &W = k.W, &CN = k.CN, &S = k.S, &N = k.N, &U = k.U;
    const double bfl = F(r.BackFullLength);
    CN.y -= 0.5;
    const bool sleeveless = Style.CurrentStyleIndex == 23;
    if (sleeveless) {
        Sleeveless(k, 1.375, 1);
        U.y += 1.75;
        U.x += 0.25;
    }
    const int option = Style.StyleOptionIndex;
    // Options above 2 have the placket and the even ones from 2 to 8 the pocket, so option 4 has
    // both.
    const bool placket = option > 2;
    const bool pocket = option == 2 || option == 4 || option == 6 || option == 8;

    PointSeq neck;
    if (!JewelNeckline(N, CN, neck))
        return Stop("Spline error in front bodice", false);
    const FrontPens pens(scale);
    MoveTo(Up, N);
    LineThrough(Up, neck, 0, neck.size() - 1);
    LineTo(Up, CN);
    if (placket) {
        // Finds the first neckline point less than 2.5 from center front. Its mirror image Q, at
        // an x just below 3.5, is the outer edge of the placket drawn beside the front.
        std::size_t q = 0;
        while (q + 1 < neck.size() && neck[q].x <= -2.5)
            ++q;
        const Point2D Q = Mirrored(1, neck[q]);
        CanvasLineUp(Q.x, Q.y, Q.x, CN.y - 6.5);
        MoveTo(Up, Q);
        for (std::size_t i = q + 1; i < neck.size(); ++i)
            LineTo(Up, Mirrored(1, neck[i]));
        CanvasLineToUp(1, CN.y);
        CanvasLineToUp(1, CN.y - 7.5);
        CanvasLineToUp(2, CN.y - 7.5);
        PointSeq corner;
        // The rounded corner ends at (Q.x, CN.y - 6.5), where the line down from Q stopped.
        // Polyline makes its own move, so a failed curve only leaves the corner open.
        if (BezierPoints({{2, CN.y - 7.5}, {Q.x, CN.y - 7.5}, {Q.x, CN.y - 6.5}}, CurveCount(50, 12),
                         corner))
            Polyline(Up, corner);
        else
            SetStatusText(FrontBezierMessage);
        CanvasLineUp(1.25, CN.y - 6, 1, CN.y - 6);
        CanvasLineUp(0, CN.y - 6, -0.5, CN.y - 6);
    }

    Armhole armhole;
    std::optional<Point2D> allowanceStart;
    if (!DrawSkeletonArmhole(U, k.AC, S, !sleeveless, pens, allowanceStart, armhole))
        return Stop(ArmholeMessage, true);
    Line(Up, S, N);

    const double hem = -(bfl + 6);
    MoveTo(Up, CN);
    CanvasLineToUp(0, hem);
    CanvasLineToUp(U.x, hem);
    const double hip = -(F(r.HipCircumference) / 4 + 0.25);
    // The curve passes through its first and last control points and only leans toward the others.
    // The second lies straight below U, so the seam leaves the underarm vertically.
    const PointSeq side = DrawSideCurve({U, {U.x, U.y - 4}, {U.x + 3, W.y}, {hip, -(bfl + 2)}, {hip, hem}});
    // The hem was drawn as far as U.x; this line carries it back there from the end of the curve
    // at the hip. After a failed curve the pen is not at the hip, hence the test.
    if (!side.empty())
        CanvasLineToUp(U.x, hem);

    const double d = Draft.SeamAllowance;
    if (d > 0) {
        pens.Marks();
        // The neckline allowance is 0.375 whatever d is: Fn lies that far beyond N on the shoulder
        // line, and the curve ends the same distance above CN.
        const Point2D Fn = Beyond(S, N, 0.375);
        PointSeq neckAllowance;
        if (BezierPoints({Fn, {0.8 * Fn.x, (Fn.y + CN.y + 0.375) / 2 - 1}, {0, CN.y + 0.375}},
                         CurveCount(50, 12), neckAllowance))
            Polyline(Up, neckAllowance);
        else
            SetStatusText(MeasurementErrorMessage);
        Line(Up, Fn, OffsetFromLine(Fn, N, S, d));
        DrawShoulderAllowance(N, S, k.AC, d);
        // The corner is joined only when both the side and the armhole allowance exist; a side
        // curve that failed earlier leaves it open.
        JoinArmholeAndSide(armhole, DrawCurveAllowance(side));
        pens.Outline();
    }
    if (pocket)
        Rectangle(Up, -6.5, N.y - 8, -2.5, N.y - 12);
    pens.Thin();
    DrawFoldMark(CN, 3, 10);
    return 1;
}

// --- Tunics ------------------------------------------------------------------

int Tunic(int code, int option, int scale)
{
    if (!MeasurementsComplete(false, false))
        return 0;
    const MeasurementRecord& r = Record();
    Skeleton k;
    if (!BuildWideBlock(1, 1, 2, 0.75, k))
        return 0;
    Point2D &W = k.W, &CN = k.CN, &S = k.S, &N = k.N, &U = k.U;
    const double bfl = F(r.BackFullLength);
    const bool sleeveless = Style.CurrentStyleIndex == 9 || Style.CurrentStyleIndex == 12;
    // The sleeveless shifts take the place of the semi-fitted ones: a sleeveless 721 gets only
    // this set.
    if (sleeveless) {
        U.y += 2.625;
        U.x += 0.375;
        Sleeveless(k, 1.5, 2);
    } else if (code == 721) {
        U.y += 1.5;
        U.x -= 0.375;
    }
    // Neckline: 0 jewel, 1 boat, 2 square, 3 drop round; pocket: 1 chest,
    // 2 lower patch, 3 lower welt.
    const int kind = option < 9 ? 0 : option <= 12 ? 1 : option <= 16 ? 2 : 3;
    int pocket = 0;
    // Options 3 to 8 give each pocket two numbers under the jewel neckline; 10 to 12, 14 to 16 and
    // 18 to 20 give one each under the others. Option 15 is 13 + 2, a square neckline with pocket
    // 2, while 9, 13 and 17 match nothing and have no pocket.
    for (int p = 1; p <= 3; ++p)
        for (int o : {2 * p + 1, 2 * p + 2, 9 + p, 13 + p, 17 + p})
            if (option == o)
                pocket = p;
    const double lower[] = {0.75, 0.75, 1.25, 2.5};
    const double wider[] = {0.5, 4, 4, 3};
    CN.y -= lower[kind];
    // A short (sleeveless) shoulder keeps 1.5 of it beside the wide
    // necklines, and the facing ends at the shoulder tip at most.
    N = PointToward(N, S, std::min(wider[kind], Distance(N, S) - 1.5));
    // On a shoulder of 5 the boat neckline would move N by 4 but is held to 3.5. Only 1.5 of
    // shoulder is then left, so Fp falls on the tip instead of 2.5 along.
    const Point2D Fp = PointToward(N, S, std::min(2.5, Distance(N, S)));

    PointSeq neck, edge;
    // Boat and drop round come from the same curve routine as the jewel; the moved N and the
    // lowered CN alone change the shape. The square neckline needs no curve.
    if (kind != 2 && !JewelNeckline(N, CN, neck)) {
        MessageBoxStop(FrontSplineMessage);
        return 0;
    }
    const FrontPens pens(scale);
    Line(Up, Mirrored(1, Fp), Mirrored(1, N));
    if (kind == 2) {
        const Point2D corner{N.x + 0.5, CN.y};
        Polyline(Up, {CN, corner, N});
        Polyline(Up, {{1, CN.y}, Mirrored(1, corner), Mirrored(1, N)});
        // The outer edge of the square facing repeats the neckline's corner 2.5 lower and ends at
        // Fp on the shoulder.
        Polyline(Up, {{1, CN.y - 2.5}, Mirrored(1, {Fp.x + 0.5, CN.y - 2.5}), Mirrored(1, Fp)});
    } else {
        DrawNecklineAndFacing(N, neck, CN, 1);
        if (BezierPoints({Fp, {Fp.x / 2 - 1, (Fp.y + CN.y - 2.5) / 2 - 2}, {0, CN.y - 2.5}},
                         CurveCount(50, 12), edge))
            DrawMirrored(1, edge);
        else
            SetStatusText(FrontBezierMessage);
    }
    CanvasLineUp(1, CN.y, 1, CN.y - 2.5);

    Armhole armhole;
    std::optional<Point2D> allowanceStart;
    if (!DrawSkeletonArmhole(U, k.AC, S, !sleeveless, pens, allowanceStart, armhole))
        return Stop(ArmholeMessage, true);
    Line(Up, S, N);

    const double yH = -(bfl + 12);
    MoveTo(Up, CN);
    CanvasLineToUp(0, yH);
    PointSeq side;
    if (code == 720) {
        CanvasLineToUp(U.x, yH);
        LineTo(Up, U);
        Tick(U.x, yH + 4);
    } else {
        CanvasLineToUp(U.x + 3, yH);
        // The shaped side ends 0.375 above the hem level. The hem line arrives at that point, and
        // it is also the last control point of the curve, so the outline closes.
        CanvasLineToUp(U.x, yH + 0.375);
        side = DrawSideCurve({U, {U.x, U.y - 4}, {U.x + 2, W.y}, {U.x, -(bfl + 6)}, {U.x, yH + 0.375}});
    }

    const double fw = F(r.FrontWaist);
    // Both limits, 13.5 and 18, belong to the middle size. There the lower patch runs from x =
    // -2.5 to -8.5 and from 3 to 9.5 below the waist.
    const int size = fw < 13.5 ? 0 : fw > 18 ? 2 : 1;
    if (pocket == 1) {
        Rectangle(Up, -6.5, N.y - 8, -2.5, N.y - 12);
    } else if (pocket == 2) {
        const double inset[] = {2, 2.5, 3}, width[] = {5.5, 6, 6.5}, depth[] = {6, 6.5, 7};
        Rectangle(Up, -inset[size], W.y - 3, -inset[size] - width[size], W.y - 3 - depth[size]);
    } else if (pocket == 3) {
        const double inset[] = {2.5, 3, 3.5};
        Rectangle(Up, -5.5 - inset[size], W.y - 3, -inset[size], W.y - 4.125);
    }

    const double d = Draft.SeamAllowance;
    if (d > 0) {
        pens.Marks();
        DrawShoulderAllowance(N, S, k.AC, d);
        // The straight side takes the plain square corner. The curved one has an allowance curve
        // of its own, whose first segment is crossed with that of the armhole.
        if (code == 720)
            DrawUnderarmCorner(U, yH, allowanceStart, d);
        else
            JoinArmholeAndSide(armhole, DrawCurveAllowance(side));
        pens.Outline();
    }
    pens.Thin();
    DrawFoldMark(CN, 3, 10);
    return 1;
}

// Scale, globals and title of a front on the skeleton; false for a code the
// routine does not draft.
bool StartFront(int code, int scale, std::initializer_list<std::pair<int, const char*>> titles)
{
    // Nothing is changed until the code has been found, so an unknown one leaves scale, title and
    // geometry status as they were.
    for (const auto& [c, title] : titles)
        if (c == code) {
            Draft.ScalePercent = scale;
            Bodice.CenterFrontExtension = 0;
            // Clears a status left by an earlier piece, so that it is not taken for an error of
            // this one.
            setgeostatus(0);
            SetPieceTitle(title);
            return true;
        }
    return Stop(UnknownStyleMessage, false);
}

}  // namespace

int DraftLooseBlouseFront(int code, int scale)
{
    if (!StartFront(code, scale,
                    {{723, "Front loose blouse - shoulder tuck"},
                     {724, "Front loose blouse - neck tuck"},
                     {725, "Front loose blouse - 2 shoulder tucks"},
                     {726, "Front loose blouse - 2 neck tucks"}}))
        return 0;
    Bodice.DartLegDistance = 1.8f;
    return LooseBlouse(code, scale);
}

int DraftLooseShirtFront(int code, int scale)
{
    if (!StartFront(code, scale,
                    {{716, "Loose fitted dress shirt - 1 tuck"}, {717, "Loose fitted dress shirt - 2 tucks"}}))
        return 0;
    return LooseShirt(code, scale);
}

int DraftFittedPulloverFront(int code, int scale)
{
    // The style is read before StartFront because it decides the title.
    const bool sleeveless = Style.CurrentStyleIndex == 23;
    if (!StartFront(code, scale,
                    {{713, sleeveless ? "Sleeveless front fitted pullover" : "Front fitted pullover"}}))
        return 0;
    return Pullover(scale);
}

int DraftTunicFront(int code, int option, int scale)
{
    if (!StartFront(code, scale, {{720, "Long Tunic"}, {721, "Semi-fitted Tunic"}}))
        return 0;
    return Tunic(code, option, scale);
}

// ===========================================================================
// Princess dress shirt (17 armhole princess, 12 shoulder princess)

namespace {

// The side panel is drawn 2 further toward the side than it is computed,
// so that the two panels lie apart on the page.
Point2D Side(const Point2D& p) { return {p.x - 2, p.y}; }
// These helpers apply the shift themselves and so take unshifted points. A point that has already
// gone through Side belongs in the plain functions, or it would be moved by 4.
void SideMoveTo(const Point2D& p) { MoveTo(Up, Side(p)); }
void SideLineTo(const Point2D& p) { LineTo(Up, Side(p)); }
void SideLine(const Point2D& a, const Point2D& b) { Line(Up, Side(a), Side(b)); }
void SideThrough(const PointSeq& points)
{
    for (const Point2D& p : points)
        SideLineTo(p);
}

// The notch 3.5 up a princess seam, counted back from its end.
void DrawPrincessNotch(const PointSeq& curve, bool side)
{
    double sum = 0;
    // Walks back from the end at the bust and marks the first vertex that is 3.5 or more along the
    // seam; a shorter seam gets no notch. The curve must not be empty, as size() - 1 would wrap.
    for (std::size_t i = curve.size() - 1; i > 0; --i) {
        sum += Distance(curve[i], curve[i - 1]);
        if (sum >= 3.5) {
            const Point2D p = side ? Side(curve[i - 1]) : curve[i - 1];
            CanvasLineUp(p.x - 0.25, p.y - 0.25, p.x + 0.25, p.y + 0.25);
            return;
        }
    }
}

// Construct works out a block with its waist dart and from it the two panels; Draw and
// DrawAllowances take their points from the members. The members stay unshifted, and only the
// drawing moves the side panel.
class PrincessShirtFront {
public:
    explicit PrincessShirtFront(int code) : code_(code) {}
    int Construct();
    int Draw(int scale);

private:
    bool armholePrincess() const { return code_ == 17; }
    void DrawAllowances();

    const int code_;
    bool vNeck_ = false, sleeveless_ = false;
    Skeleton k_;
    Point2D U_, B_, D1_, D2_, WS_, ACr_;
    double Ls_ = 0, A_ = 0;
    Point2D K_, Us_, D2s_, Hs_, Q1_, Q2_;
    Point2D P_, P2_, Sr_, T_, apex_;
    PointSeq neck_;
};

int PrincessShirtFront::Construct()
{
    if (!MeasurementsComplete(true, true))
        return 0;
    const MeasurementRecord& r = Record();
    if (!BuildSkeleton(-F(r.FrontWidthAcrossShoulders) / 2, F(r.FrontShoulderSlope),
                       F(r.ShoulderLength), 0, k_))
        return 0;
    Point2D &W = k_.W, &CN = k_.CN, &S = k_.S, &N = k_.N, &BP = k_.BP;
    // The tip is carried 0.5 beyond the measured shoulder, and the later steps, the sleeveless
    // shift included, start from this longer one.
    S = Beyond(N, S, 0.5);
    const double cfwl = F(r.CenterFrontWaistLength);
    U_ = {-F(r.FrontBodyWidth) / 2, CN.y - cfwl / 3 - 0.5};
    B_ = {-F(r.FrontFullBodyWidth) / 2, -F(r.ShoulderToBustApex)};
    k_.AC = {-F(r.WidthAcrossChest) / 2, CN.y - std::trunc((CN.y - U_.y) / 2)};
    D1_ = {BP.x + 0.75, W.y - 0.25};
    const double bfbw = F(r.BackFullBodyWidth), bfl = F(r.BackFullLength);
    Ls_ = Distance({bfbw / 2 + 1, (2 * bfl - F(r.CenterBackWaistLength)) / 2 + 1.5},
                   {bfbw / 2 - (bfbw / 2 - F(r.BackWaist) / 2) / 3 + 1, bfl});
    // The block's waist dart, from the side at Ls below U.
    WS_ = PointToward(U_, B_, Ls_);
    const double E = Distance(WS_, W) - F(r.FrontWaist) / 2;
    D2_ = PointToward(BP, PointToward(D1_, WS_, E), Distance(BP, D1_));
    // U_ is lowered only after AC, WS_ and the dart have been taken from it; done earlier, this
    // would change all three.
    U_.y -= 0.5;
    sleeveless_ = Style.CurrentStyleIndex == 16;
    if (sleeveless_) {
        U_.y += 1;
        U_.x += 0.375;
        Sleeveless(k_, 1.25, 1);
    }
    const double half = (D1_.x + D2_.x) / 2;
    // D2_ turns toward D1_, and the search ends when its x comes within 0.01 of the middle between
    // them, which closes half of the dart.
    const auto a = SearchAngle([&](double angle) { return Rotated(angle, BP, D2_).x - half > -0.01; });
    if (!a)
        return Stop(DartNotMovedMessage, true);
    // For the armhole princess the further 7 degrees carry the turned points of the side panel
    // still farther from the center panel.
    A_ = *a + (armholePrincess() ? 7 : 0);
    ACr_ = Rotated(A_, BP, k_.AC);
    Bodice.DartLegDistance = armholePrincess() ? 0.0f : 1.8f;
    Bodice.CenterFrontExtension = 1;

    const double fw = F(r.FrontWaist);
    K_ = {-(fw / 2 + 1.5) - 1.25, W.y};
    Us_ = {-(F(r.FrontBodyWidth) / 2 + 1), 0};
    double rise = 0;
    // The panel's side is made as long as the back's: Us_ stands above the waist by the leg that
    // Ls_ leaves over the sideways distance to K_.
    if (!RightTriangleLeg(K_.x - Us_.x, Ls_, rise))
        return Stop(MeasurementErrorMessage, false);
    Us_.y = W.y + rise;
    // The waist dart between the finished panels is always 1.5 wide, whatever the block's dart
    // measured.
    D2s_ = {D1_.x - 1.5, W.y};
    Hs_ = {-F(r.HipCircumference) / 4 - 1, W.y - 5.75};
    // K_ is the corner where side and hip lines meet. Q1_ and Q2_ lie 1 from it on either line,
    // and the Bezier drawn later between them rounds the corner with K_ as its middle control
    // point.
    Q1_ = PointToward(K_, Us_, 1);
    Q2_ = PointToward(K_, Hs_, 1);
    // The block's dart leg ended 0.25 below the waist. Now that the angle is found, D1_ moves up
    // to the waist line for the drawn panel.
    D1_.y = W.y;
    apex_ = {BP.x, BP.y - 0.625};

    if (armholePrincess()) {
        Armhole block;
        if (!BuildArmholeTo(U_, k_.AC, CurveCount(100, 20), block))
            return Stop(ArmholeMessage, true);
        // Only the last point is needed, the one at which the seam leaves the armhole; the ellipse
        // itself is not kept.
        P_ = block.points.back();
    } else {
        P_ = PointToward(N, S, 3);
        Sr_ = Rotated(A_, BP, S);
    }
    P2_ = Rotated(A_, BP, P_);
    if (!armholePrincess()) {
        // T_ starts 2 above the apex and moves toward the side until P_ and P2_ are about equally
        // far, so that the seam edges of both panels match in length.
        const std::optional<Point2D> T = ScanEqualDistance({BP.x, BP.y + 2}, P2_, P_);
        if (!T)
            return Stop(MeasurementErrorMessage, true);
        T_ = *T;
    }

    vNeck_ = Style.StyleOptionIndex > 6;
    // The V is computed in Draw, where a failure costs only the neckline. A failed jewel spline
    // stops the front here, before anything is drawn.
    if (vNeck_) {
        CN.y = N.y - 7.5;
    } else if (!JewelNeckline(N, CN, neck_)) {
        return Stop(FrontSplineMessage, true);
    }
    return 1;
}

int PrincessShirtFront::Draw(int scale)
{
    const FrontPens pens(scale);
    Point2D &W = k_.W, &CN = k_.CN, &S = k_.S, &N = k_.N, &BP = k_.BP;
    const int count = CurveCount(50, 12);
    // The facing beside the center panel, mirrored.
    const double mirror = vNeck_ ? 2 : 1;
    if (vNeck_) {
        PointSeq neck;
        if (BezierPoints({N, {N.x + 1, (2 * N.y - 7.5) / 2}, {1, N.y - 7.5}}, count, neck)) {
            DrawNecklineAndFacing(N, neck, std::nullopt, 2);
        } else {
            SetStatusText(FrontBezierMessage);
        }
    } else {
        DrawNecklineAndFacing(N, neck_, CN, 1);
    }
    // The button extension, down to 7 below the waist.
    CanvasMoveToUp(0, W.y - 7);
    CanvasLineToUp(1, W.y - 7);
    CanvasLineToUp(1, CN.y);
    if (!vNeck_)
        LineTo(Up, CN);

    if (armholePrincess())
        Line(Up, P_, S);

    // The side panel's armhole.
    Armhole side;
    const Point2D top = armholePrincess() ? P2_ : ACr_;
    if (!BuildArmholeTo(Us_, top, CurveCount(199, 40), side))
        return Stop(ArmholeMessage, true);
    PointSeq drawn;
    for (std::size_t i = side.first; i < side.points.size(); ++i) {
        const Point2D& p = side.points[i];
        // The armhole princess drops the points above P2_. The shoulder princess keeps the first
        // point that is less than 0.75 below ACr_ and stops there, because a short curve rounds
        // off the rest.
        if (armholePrincess() && p.y > P2_.y)
            break;
        drawn.push_back(p);
        if (!armholePrincess() && p.y > ACr_.y - 0.75)
            break;
    }
    PointSeq shifted;
    for (const Point2D& p : drawn)
        shifted.push_back(Side(p));
    // DrawWithNotch does not know of the panel's shift, so it is given points that are already
    // moved.
    SideMoveTo(Us_);
    DrawWithNotch(shifted, 0, !armholePrincess() && !sleeveless_);
    if (!armholePrincess()) {
        const Point2D p = drawn.back();
        PointSeq round;
        if (BezierPoints({p, {p.x + 0.125, p.y + 0.75}, {p.x - 0.5, p.y + 1.25}}, count, round))
            SideThrough(round);
        else
            SetStatusText(MeasurementErrorMessage);
        SideLineTo(Sr_);
    }

    // Center front, and the princess seam below the bust on both panels.
    MoveTo(Up, CN);
    LineTo(Up, W);
    Line(Up, D1_, apex_);
    SideMoveTo(apex_);
    SideLineTo(D2s_);
    // The panels end 0.125 on either side of the apex's x, so the dart narrows from 1.5 at the
    // waist to 0.25 at the hem.
    SideLineTo({BP.x - 0.125, W.y - 6});
    CanvasLineUp(BP.x + 0.125, W.y - 6, D1_.x, D1_.y);
    // Both notches lie 1.375 from the same apex along their own edges, so they come together when
    // the seam is sewn.
    const Point2D sideNotch = PointToward(apex_, D2s_, 1.375);
    const Point2D centreNotch = PointToward(apex_, D1_, 1.375);
    Tick(Side(sideNotch).x, sideNotch.y);
    Tick(centreNotch.x, centreNotch.y);

    // The side panel's side seam with its rounded waist, and both hems.
    SideMoveTo(Us_);
    SideLineTo(Q1_);
    // Drawn upward from the hip, so that the pen ends at Q2_, where the rounding curve begins.
    SideMoveTo(Hs_);
    SideLineTo(Q2_);
    PointSeq waist;
    if (BezierPoints({Q2_, K_, Q1_}, count, waist))
        SideThrough(waist);
    else
        SetStatusText(MeasurementErrorMessage);
    SideMoveTo(Hs_);
    SideLineTo({-F(Record().HipCircumference) / 4 + 1, W.y - 6});
    SideLineTo({BP.x - 0.125, W.y - 6});
    CanvasMoveToUp(BP.x + 0.125, W.y - 6);
    CanvasLineToUp(0, W.y - 6);
    LineTo(Up, W);
    // The extension reaches 1 below the panel's hem.
    CanvasLineUp(0, W.y - 6, 0, W.y - 7);

    // The princess seam above the bust.
    if (armholePrincess()) {
        // The control points use fractions of these half-way values. With P_.x = -6.5 and BP.x =
        // -3.5, mx is -5, and the three inner control points lie 0.375, 1.75 and 2.25 nearer to
        // center front than P_.
        const double mx = (P_.x + BP.x) / 2, my = (P_.y + apex_.y) / 2;
        PointSeq centre, sideSeam;
        if (!BSplinePoints({P_,
                            {P_.x - 0.075 * mx, P_.y + 0.01 * my},
                            {P_.x - 0.35 * mx, P_.y + 0.2 * my},
                            {P_.x - 0.45 * mx, P_.y + 0.4 * my},
                            apex_},
                           CurveCount(150, 12), centre))
            return Stop(PrincessCurveMessage, true);
        // A uniform B-spline need not reach its end control points, so the move to P_ and the line
        // to apex_ close the gaps. apex_ is then appended so that the notch is counted from the
        // true end of the seam.
        MoveTo(Up, P_);
        LineThrough(Up, centre, 0, centre.size() - 1);
        LineTo(Up, apex_);
        centre.push_back(apex_);
        DrawPrincessNotch(centre, false);
        // A Bezier does reach its ends, so this seam needs no closing line and no appended point.
        if (BezierPoints({P2_, {BP.x - 0.625, P2_.y}, apex_}, CurveCount(150, 20), sideSeam)) {
            SideMoveTo(P2_);
            SideThrough(sideSeam);
            DrawPrincessNotch(sideSeam, true);
        } else {
            SetStatusText(MeasurementErrorMessage);
        }
        Line(Up, S, N);
    } else {
        SideLine(P2_, T_);
        Line(Up, T_, P_);
        PointSeq below;
        // One curve serves both panels below T_, drawn once in place and once shifted, so the two
        // edges are identical.
        if (BezierPoints({T_, {(BP.x + T_.x) / 2 + 0.1, (apex_.y + T_.y) / 2}, apex_}, count, below)) {
            Polyline(Up, below);
            SideMoveTo(T_);
            SideThrough(below);
        } else {
            SetStatusText(MeasurementErrorMessage);
        }
        SideLine(Sr_, P2_);
        Line(Up, P_, N);
    }

    // The facing beside the center panel.
    const Point2D Fp = PointToward(N, S, 3);
    Line(Up, Mirrored(mirror, Fp), Mirrored(mirror, N));
    PointSeq edge;
    if (BezierPoints({Mirrored(mirror, Fp), {3.5, W.y}, {3.5, W.y - 7}}, count, edge)) {
        Polyline(Up, edge);
        // The line back to center front starts at the end of the curve, level with the foot of the
        // button extension.
        CanvasLineToUp(0, W.y - 7);
    } else {
        SetStatusText(MeasurementErrorMessage);
    }

    if (Draft.SeamAllowance > 0) {
        pens.Marks();
        DrawAllowances();
        pens.Outline();
    }
    pens.Thin();
    DrawButtonMarks(CN, W);
    DrawFoldMark(CN, 3, 10);
    CanvasLineUp(P2_.x - 2, P2_.y - 2, P2_.x - 2, P2_.y - 12);
    return 1;
}

void PrincessShirtFront::DrawAllowances()
{
    const double d = Draft.SeamAllowance;
    Point2D &W = k_.W, &CN = k_.CN, &S = k_.S, &N = k_.N, &BP = k_.BP;
    const int count = CurveCount(50, 12);
    // Side seam and hip of the side panel, with the waist rounded again on
    // the moved points.
    const Point2D Usd = OffsetFromLine(Us_, Us_, Q1_, d), Q1d = OffsetFromLine(Q1_, Us_, Q1_, d);
    const Point2D Hsd = OffsetFromLine(Hs_, Hs_, Q2_, d), Q2d = OffsetFromLine(Q2_, Hs_, Q2_, d);
    Point2D Kd = {K_.x - d, K_.y};
    // The crossing of the side and hip allowances becomes the middle control point of the rounded
    // waist. Kd starts as K_ moved d outward, for lines that do not cross.
    IntersectLines(Usd.x, Usd.y, Q1d.x, Q1d.y, Hsd.x, Hsd.y, Q2d.x, Q2d.y, &Kd);
    SideLine(Usd, Q1d);
    // Drawn after the side line, because the pen has to stand at Q2d for the curve that follows.
    SideLine(Hsd, Q2d);
    PointSeq waist;
    if (BezierPoints({Q2d, Kd, Q1d}, count, waist))
        SideThrough(waist);
    // Hem allowance 1 below the hems.
    SideMoveTo(Hsd);
    SideLineTo({Hsd.x + 2, W.y - 7});
    SideLineTo({BP.x - 0.125, W.y - 7});
    CanvasLineUp(BP.x + 0.125, W.y - 7, 0, W.y - 7);
    // Neckline allowance from the offset neck point.
    const Point2D Fn = Beyond(S, OffsetFromLine(N, N, S, d), 0.375);
    if (!vNeck_) {
        PointSeq neck;
        if (BezierPoints({Fn, {0.8 * Fn.x, (Fn.y + CN.y + 0.375) / 2 - 1}, {0, CN.y + 0.375}}, count,
                         neck))
            Polyline(Up, neck);
        else
            SetStatusText(MeasurementErrorMessage);
    }
    // Shoulder and armhole top; where the side panel's armhole allowance
    // ends: at the princess allowance (17) or beyond the shoulder tip (12).
    Point2D armholeEnd{P2_.x, P2_.y + d};
    if (armholePrincess()) {
        const Point2D S2 = Beyond(Fn, OffsetFromLine(S, N, S, d), d);
        // With the jewel the shoulder line runs on to Fn, where the neckline allowance begins. The
        // V has no such curve, and the line stops at the offset neck point.
        Line(Up, S2, vNeck_ ? OffsetFromLine(N, N, S, d) : Fn);
        Line(Up, S2, OffsetFromLine(P_, S, P_, d));
    } else {
        DrawOffsetSegment(P_, N, d);
        const Point2D in = OffsetFromLine(P2_, P2_, Sr_, d);
        // The shoulder princess replaces the end set above by the corner d beyond the turned tip.
        armholeEnd = Beyond(in, OffsetFromLine(Sr_, P2_, Sr_, d), d);
        SideLine(in, armholeEnd);
    }
    // The side panel's armhole: the quarter ellipse with its box moved d
    // outward, over the armhole's range, from the side allowance's top to
    // the end above.
    const Point2D top = armholePrincess() ? P2_ : ACr_;
    Armhole outer;
    // With Us_.x = -10, top.x = -7 and d = 0.625 the box runs from x = -13.625 to -7.625. Its
    // centre lies at -10.625, d outside Us_, while the heights stay those of the sewn edge.
    if (!BuildArmhole(2 * Us_.x - top.x - d, Us_.y, top.x - d, 2 * top.y - Us_.y, CurveCount(100, 40),
                      outer)) {
        SetStatusText(AllowanceMessage);
    } else {
        SideMoveTo(Usd);
        for (std::size_t i = outer.first; i < outer.points.size(); ++i) {
            const Point2D& p = outer.points[i];
            if (p.y > (armholePrincess() ? P2_.y : ACr_.y - 0.75))
                break;
            SideLineTo(p);
        }
        SideLineTo(armholeEnd);
    }
    // The princess seams, each panel's allowance on its own side.
    if (armholePrincess()) {
        // The center panel's allowance goes toward the side and the side panel's toward center
        // front, so both lie in the gap between the panels.
        const Point2D Pd{P_.x - d, P_.y};
        const double mx = (Pd.x + BP.x - d) / 2, my = (P_.y + apex_.y) / 2;
        PointSeq centre, side;
        if (BSplinePoints({Pd,
                           {Pd.x - 0.075 * mx, Pd.y + 0.01 * my},
                           {Pd.x - 0.3 * mx, Pd.y + 0.2 * my},
                           {Pd.x - 0.4 * mx, Pd.y + 0.4 * my},
                           {BP.x - d, apex_.y}},
                          count, centre)) {
            Polyline(Up, centre);
            // From the bust the line follows the panel's edge to the waist and on to 7 below it,
            // where it meets the hem allowance.
            CanvasLineToUp(BP.x - d, apex_.y);
            CanvasLineToUp(D1_.x - d, W.y);
            CanvasLineToUp(BP.x + 0.125 - d, W.y - 7);
        }
        if (BezierPoints({{P2_.x, P2_.y + d}, {BP.x - 0.625 + d, P2_.y + d}, {BP.x + d, apex_.y}},
                         CurveCount(150, 20), side)) {
            SideMoveTo(side.front());
            SideThrough(side);
            SideLineTo({D2s_.x + d, W.y});
            SideLineTo({BP.x - 0.125 + d, W.y - 7});
        }
    } else {
        // The round with -d draws the center panel's seam, the one with d the side panel's. Each
        // is a single line from the shoulder through T_ and the bust to the hem allowance, and a
        // failed curve skips only its own round.
        for (const double shift : {-d, d}) {
            const Point2D t{T_.x + shift, T_.y};
            const Point2D end{BP.x + shift, apex_.y};
            PointSeq below;
            if (!BezierPoints({t, {(BP.x + T_.x) / 2 + 0.1 + shift, (apex_.y + T_.y) / 2}, end}, count,
                              below))
                continue;
            const bool sidePanel = shift > 0;
            const Point2D from = sidePanel ? Point2D{P2_.x + d, P2_.y} : Point2D{P_.x - d, P_.y};
            const Point2D waistEnd = sidePanel ? Point2D{D2s_.x + d, W.y} : Point2D{D1_.x - d, W.y};
            const Point2D hemEnd{BP.x + (sidePanel ? -0.125 : 0.125) + shift, W.y - 7};
            PointSeq seam{from};
            seam.insert(seam.end(), below.begin(), below.end());
            seam.push_back(waistEnd);
            seam.push_back(hemEnd);
            if (sidePanel) {
                SideMoveTo(seam.front());
                SideThrough(seam);
            } else {
                Polyline(Up, seam);
            }
        }
    }
}

}  // namespace

int DraftPrincessShirtFront(int code, int scale)
{
    if (!StartFront(code, scale,
                    {{17, "Front AH Princess Dress Shirt"}, {12, "Front SH Princess Dress Shirt"}}))
        return 0;
    PrincessShirtFront front(code);
    // Construct draws nothing and selects no pen, so a refused piece leaves the canvas as it was.
    if (!front.Construct())
        return 0;
    return front.Draw(scale);
}
