/*
 * Drafts bodice fronts and backs from the measurement record. DraftFrontBodice and DraftBackBodice
 * look a code up in a style table, check the measurements, then run Construct and, only when it
 * gives 1, Draw. Both classes start from the plain block built in the bodice namespace and move
 * its points to suit the style. Fronts are worked with y rising and the side at negative x, backs
 * with y falling and the side at positive x. The global Bodice hands the dart leg distance to a
 * front and the hip side length from the front to the back, so the hip-length back constructs its
 * front first.
 */
#include "draft/Bodices.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/SeamAllowance.h"
#include "draft/Necklines.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

// State that outlives a single draft. FrontHipSideLength is written from the hip-length front and
// read by BackDraft::FindHipSide; DartLegDistance must hold the style's value before
// FrontDraft::Construct runs.
BodiceState Bodice;

namespace bodice {

FrontBlockFault BuildFrontBlock(bool limitShoulderTip, FrontBlock& block)
{
    const MeasurementRecord& r = Record();
    const double frontFullLength = r.FrontFullLength;
    const double centerFrontWaist = r.CenterFrontWaistLength;
    const double slope = r.FrontShoulderSlope;
    // The slope is the hypotenuse over half the shoulder width, so a shorter one leaves no
    // triangle to solve for the height of the shoulder tip.
    if (static_cast<double>(r.FrontWidthAcrossShoulders) / 2 > slope)
        return FrontBlockFault::ShoulderWiderThanSlope;

    block.W = {0, -frontFullLength};
    block.CN = {0, block.W.y + centerFrontWaist};
    const double a = -static_cast<double>(r.FrontWidthAcrossShoulders) / 2;
    double h = 0;
    if (!RightTriangleLeg(a, slope, h))
        return FrontBlockFault::ShoulderLeg;
    block.S = {a, block.W.y + h};
    // y rises, so this caps how far the tip may stand above N. N is worked out from S.y just
    // below, so the cap has to come first.
    if (limitShoulderTip && block.S.y > 1.5)
        block.S.y = 1.5;
    double k = 0;
    RightTriangleLeg(-block.S.y, r.ShoulderLength, k);
    block.N = {a + k, 0};
    const double yU = block.CN.y - centerFrontWaist / 3 - 0.5;
    block.U = {-static_cast<double>(r.FrontBodyWidth) / 2, yU};
    // The chest point drops by whole units only: half the way from CN to U is cut to an integer,
    // so 2.75 becomes 2.
    const double t = std::trunc((block.CN.y - yU) / 2);
    block.AC = {-static_cast<double>(r.WidthAcrossChest) / 2, block.CN.y - t};
    return FrontBlockFault::None;
}

// The controls are fractions of N.x and CN.y, so the curve scales with the neck opening. The last
// control sits 0.1 across center front at CN's height, and DrawNeckline closes the curve with its
// own line to CN.
bool FrontNecklinePoints(const Point2D& N, const Point2D& CN, int count, PointSeq& out)
{
    return BSplinePoints({N,
                          {0.88 * N.x, CN.y / 3},
                          {0.68 * N.x, 0.67 * CN.y},
                          {0.4 * N.x, 0.9 * CN.y},
                          {0.2 * N.x, 0.97 * CN.y},
                          {0.1 * N.x, 0.99 * CN.y},
                          {CN.x + 0.1, CN.y}},
                         count, out);
}

// The ellipse is centered at (U.x, AC.y): its box mirrors the right edge about U.x and the lower
// edge about AC.y. U is therefore its lowest point and (shoulderX + 0.5, AC.y) its innermost. With
// U.x = -9.5 and shoulderX = -7.5 the box runs from -12 to -7. Callers use the last quarter, from
// U inward and up.
bool FrontArmholeEllipse(const Point2D& U, double shoulderX, const Point2D& AC, int count,
                         PointSeq& out)
{
    XYPolygon polygon;
    if (!EllipsePolygon(2 * U.x - (shoulderX + 0.5), U.y, shoulderX + 0.5, 2 * AC.y - U.y, count,
                        polygon))
        return false;
    out = PolygonPoints(polygon);
    return true;
}

// Three quarters of n, rounded up: 41 points give 31 and 40 give 30. Drawing starts with a move or
// line to U itself, so the first point taken may lie a little past U.
std::size_t LastQuarterStart(std::size_t n) { return (3 * n + 3) / 4; }

// Leaves a shoulder 2 long, lying between 2 and 4 from the old neck point. The second step
// measures from the N just moved, so the order matters: on a shoulder of 5, N moves in by 2, 3
// remain, and S moves in by 1. The shell back (106) gets the same strip.
void NarrowFrontShoulder(Point2D& S, Point2D& N)
{
    N = PointToward(S, N, Distance(S, N) - 2);
    S = PointToward(S, N, Distance(S, N) - 2);
}

// Builds the back block with y falling from the neck level. With a full length of 17 and a
// center-back waist length of 16.5, CBN.y is 0.5, yM is 8.75, U.y is 9.75 and B.y is 4.625. It
// makes no check itself: the caller must see that shoulderX does not exceed BackShoulderSlope, as
// DraftBackBodice does.
BackBlock BuildBackBlock(double shoulderX)
{
    const MeasurementRecord& r = Record();
    BackBlock b;
    b.CBW = {0, r.BackFullLength};
    b.CBN = {0, b.CBW.y - r.CenterBackWaistLength};
    double h = 0;
    RightTriangleLeg(shoulderX, r.BackShoulderSlope, h);
    b.S = {shoulderX, b.CBW.y - h};
    double k = 0;
    RightTriangleLeg(b.CBN.y, static_cast<double>(r.Neck) / 2, k);
    b.N = {k, 0};
    const double yM = (b.CBW.y + b.CBN.y) / 2;
    b.U = {static_cast<double>(r.BackFullBodyWidth) / 2, yM + 1};
    b.B = {static_cast<double>(r.WidthAcrossShoulderBlades) / 2, (yM + b.CBN.y) / 2};
    // The corner straight below B and level with U. As the last Bezier control before U it brings
    // the armhole into the underarm horizontally.
    b.LowerControl = {b.B.x, b.U.y};
    return b;
}

namespace {

// The ease of a garment back over the block: to the width across shoulders,
// the back shoulder slope and the shoulder length.
struct GarmentEase {
    int code;
    double shoulders, slope, shoulderLength;
};

const GarmentEase GarmentEases[] = {
    {901, 0.5, 0.25, -0.125}, {902, 2, 0.75, 1.25}, {903, 1, 0.5, 0.5}, {904, 1, 0.5, 0.5},
    {905, 1, 0.25, 0.5},      {930, 2, 0.75, 1},    {931, 0.5, 0.25, 0.25}, {932, 2, 0.75, 1},
};

// Gives null for a code that is not a garment back. GarmentShoulderX and GarmentBackNeck use the
// result unchecked, so their callers must have asked IsGarmentBack first.
const GarmentEase* FindGarmentEase(int code)
{
    for (const GarmentEase& e : GarmentEases)
        if (e.code == code)
            return &e;
    return nullptr;
}

// The tunic necklines by the view's option: how far N moves toward S and how
// much lower the center-back neck lies than the block's.
struct TunicNeckline {
    // The facing width is measured along the shoulder from N; BackDraft::BuildGarment shortens it
    // when the shoulder is shorter.
    double neckMove, facingWidth, centerBackDrop;
};

TunicNeckline TunicNecklineOf(int option)
{
    // The ranges are tested in rising order, so each one begins just above the last: 12 is still
    // the boat neck, 13 the square one, and 17 and above fall through to the drop round.
    if (option < 9)
        return {0.5, 2.5, 0.5};   // jewel
    if (option <= 12)
        return {2.5, 3, 3};       // boat
    if (option <= 16)
        return {1.75, 3, 3};      // square
    return {2.5, 3, 2.5};         // drop round
}

}  // namespace

bool IsGarmentBack(int code) { return FindGarmentEase(code) != nullptr; }

// Half the eased shoulder width: a width of 15 with code 902 gives (15 + 2) / 2 = 8.5. The code
// must be a garment back.
double GarmentShoulderX(int code)
{
    return (static_cast<double>(Record().BackWidthAcrossShoulders) + FindGarmentEase(code)->shoulders) / 2;
}

// Works out the three neck and shoulder points of a garment back, replacing those of the block.
// N.x comes from the eased shoulder length measured back from S, not from the neck measurement as
// in BuildBackBlock.
void GarmentBackNeck(int code, int option, Point2D& S, Point2D& N, Point2D& CBN)
{
    const MeasurementRecord& r = Record();
    const GarmentEase& ease = *FindGarmentEase(code);
    S.x = GarmentShoulderX(code);
    double h = 0;
    RightTriangleLeg(S.x, r.BackShoulderSlope + ease.slope, h);
    S.y = r.BackFullLength - h;
    double k = 0;
    RightTriangleLeg(S.y, r.ShoulderLength + ease.shoulderLength, k);
    N = {S.x - k, 0};
    CBN = {0, static_cast<double>(r.BackFullLength) - r.CenterBackWaistLength};
    if (code == 902) {
        // The pullover's whole neckline sits 0.25 lower, so N and CBN move down together.
        N.y = 0.25;
        CBN.y += 0.25;
    } else if (code == 930 || code == 932) {
        const TunicNeckline neckline = TunicNecklineOf(option);
        // N slides along the shoulder line, so it leaves y = 0 while S stays put. The shoulder
        // gets shorter by neckMove.
        N = PointToward(N, S, neckline.neckMove);
        CBN.y += neckline.centerBackDrop;
    }
}

}  // namespace bodice

using namespace bodice;

namespace {

const char* const MeasurementErrorMessage = "Measurement Error.";
const char* const ShoulderLengthMessage = "Measurement Error. Check shoulder length.";
const char* const DartNotMovedMessage =
    "Measurement Error.  The waist dart cannot be moved for these measurements.";
const char* const FrontSplineMessage = "Spline error in front bodice.";
const char* const FrontEllipseMessage = "Ellipse error in front bodice.";
const char* const FrontHipCurveMessage = "Error in front hip curve in hip dress.";
const char* const FrontIncompleteMessage = "Front Bodice measurements are incomplete.";
const char* const BackIncompleteMessage = "Back Bodice measurements are incomplete.";
const char* const BackShoulderMessage =
    "The shoulder slope must be more than 1/2 the width across shoulders.";
const char* const CurveErrorMessage = "Error drawing curve.";
const char* const AllowanceErrorMessage = "Error drawing armhole seam allowance.";
const char* const BackBezierMessage = "Bezier error in Bodice Back.";
const char* const BackSplineMessage = "Spline error in back bodice.";
const char* const FrontBezierMessage = "Bezier error in Bodice Front.";
const char* const PrincessBackCurveMessage = " Curve error in princess line Back.";
const char* const HipMessage = "Please enter a hip circumference measurement.";
const char* const UnknownStyleMessage = "There is no bodice of this style.";

// Front points have y rising and back points y falling, so every point drawn must go with the
// sense of its own piece. The plain canvas calls pair up the same way, CanvasLineToUp for fronts
// and CanvasLineTo for backs.
constexpr YSense Up = YSense::Up;
constexpr YSense Down = YSense::Down;

void MessageBoxStop(const char* message)
{
    MessageBox(Platform.MainWindow, message, "QUILLMARK", MsgButtons::Ok, MsgIcon::Stop);
}

// ===========================================================================
// Fronts

// Where a moved dart opens.
enum class Seam { Waist, Neck, Armhole, Princess, Shoulder, Side, None };

// One row of the front table. Seam says where the waist dart is moved to; split leaves half of it
// at the waist, so only the other half opens at the new seam.
struct FrontStyle {
    int code;
    int draftAs;  // the code whose construction it uses
    const char* title;
    Seam seam;
    bool split;
    float legDistance;  // 0: DartLegDistance is left as it is
};

// Codes 11, 12, 13 and 18 borrow the construction of 6, 8, 7 and 10 and differ in the split flag
// or, for 18, the hip part. Codes 3 to 5 have no row because DraftFrontBodice sends them elsewhere
// before the lookup.
const FrontStyle FrontStyles[] = {
    {1, 1, "Basic Bodice Front", Seam::Waist, false, 1.5f},
    {2, 2, "Basic Front for Collars", Seam::Waist, false, 1.5f},
    {6, 6, "Neck dart", Seam::Neck, false, 1.25f},
    {7, 7, "Armhole dart", Seam::Armhole, false, 1.5f},
    {8, 8, "Shoulder dart", Seam::Shoulder, false, 1.8f},
    {9, 9, "Underarm dart", Seam::Side, false, 1.5f},
    {10, 10, "Waist/underarm dart", Seam::Side, true, 1.5f},
    {11, 6, "Waist/neck dart", Seam::Neck, true, 1.25f},
    {12, 8, "Waist/shoulder dart", Seam::Shoulder, true, 1.8f},
    {13, 7, "Waist/armhole dart", Seam::Armhole, true, 1.5f},
    {14, 14, "Shell blouse front", Seam::None, false, 0},
    {15, 15, "Shirtwaist front", Seam::Side, true, 1.5f},
    {16, 16, "Kimono front", Seam::None, false, 0},
    {17, 17, "Princess front", Seam::Princess, false, 1.5f},
    {18, 10, "hip length front", Seam::Side, true, 1.5f},
};

// Null for an unknown code. UpdateFrontHipSideLength relies on the row for 18 being there.
const FrontStyle* FindFrontStyle(int code)
{
    for (const FrontStyle& style : FrontStyles)
        if (style.code == code)
            return &style;
    return nullptr;
}

// A zero stands for a measurement that was not entered.
bool FrontApexMeasured()
{
    const MeasurementRecord& r = Record();
    return r.WidthAcrossChest != 0.0f && r.ShoulderToBustApex != 0.0f &&
           r.CenterFrontToBustApex != 0.0f;
}

// The whole construction of a front, computed before anything is drawn.
class FrontDraft {
public:
    // The style is kept by reference, so it must outlive the draft; the rows of FrontStyles do.
    // code_ is the construction code, not the requested one, which leaves hip_ as the only trace
    // of code 18.
    explicit FrontDraft(const FrontStyle& style)
        : style_(style), code_(style.draftAs), hip_(style.code == 18)
    {
    }

    // Runs the checks and computes every point and curve; on failure the
    // message is out and the result is 0.
    int Construct();
    // Valid only after Construct has returned 1, since it draws points and curves without checking
    // them.
    void Draw(int scale) const;
    // |WS' - P| of the hip-length front.
    double HipSideLength() const { return Distance(WSr_, P_); }

private:
    // Puts the message out and gives false, so a building step can end with it in one statement.
    // Construct turns that false into its 0.
    bool Fail(const char* message) const
    {
        Stop(message, true);
        return false;
    }
    bool ConstructBlock();
    void AdjustPerCode();
    bool FindDartAngle();
    void PlaceFirstLegOnLine();
    bool BuildCurves();
    bool PlaceFirstLegOnCurve();
    bool PlaceDartPoint();
    bool ScanDartPoint(Point2D start, double limit);
    bool BuildShirtwaistSide();
    bool BuildKimono();
    bool BuildPrincessSeams();
    bool BuildHip();

    // Swings a point of the side part about the apex BP by the angle that closes the waist dart.
    // It has its meaning only once FindDartAngle has set A_.
    Point2D R(const Point2D& p) const { return Rotated(A_, BP_, p); }
    // True when the dart leaves the waist, wholly or by half. Only then are A_, P1_ and P2_ worked
    // out.
    bool Moves() const { return style_.seam != Seam::Waist && style_.seam != Seam::None; }

    void DrawNeckline() const;
    void DrawBlockArmhole(bool stub) const;
    void DrawCenterFrontAndWaist() const;
    void DrawNeckDart() const;
    void DrawArmholeDart() const;
    void DrawShoulderDart() const;
    void DrawSideDart() const;
    void DrawShirtwaist() const;
    void DrawKimono() const;
    void DrawShell() const;
    void DrawHip() const;
    void DrawUnrotatedArmholeToNeck(std::size_t from) const;

    const FrontStyle& style_;
    const int code_;
    const bool hip_;

    // W and CN are center front at waist and neck, S and N the shoulder ends, U the underarm and
    // WS the side at the waist. BP is the apex the dart turns about; D1 and D2 are the dart's legs
    // on the waist, D1 the one nearer center front.
    Point2D W_, CN_, S_, N_, U_, B_, AC_, WS_, BP_, D1_, D2_;
    Point2D Sb_;  // shoulder tip before the shell narrows the shoulder
    // yU0_ keeps the height of U before AdjustPerCode lowers it, L_ is the length of the side seam
    // and E_ the width of the waist dart.
    double yU0_ = 0, L_ = 0, E_ = 0;
    PointSeq neck_, armhole_;
    std::size_t quarter_ = 0;  // first used armhole point
    std::size_t legIndex_ = 0;  // index of P1 on the neckline or armhole
    double A_ = 0;
    Point2D P1_, P2_, T_;
    // Shirtwaist side.
    Point2D WSn_, upperLeg_, lowerLeg_;
    // Kimono.
    Point2D K_, Kp_, Q_, P1k_, Tk_;
    PointSeq underarm_;
    // Princess.
    PointSeq centerPanel_, sidePanel_;
    // Hip length.
    Point2D WSr_, P_;
    double yH_ = 0;
    PointSeq hem_, hipCurve_;
};

// The order of the steps carries the result. The legs on a straight seam are placed before a style
// reshapes that seam; the curves come after every move of N, CN and U because they run through
// them; the legs on a curve are searched among the finished points.
int FrontDraft::Construct()
{
    if (!FrontMeasurementsComplete() || !BackMeasurementsComplete())
        return 0;
    if (!FrontApexMeasured())
        return Stop(FrontIncompleteMessage, false);
    if (!ConstructBlock())
        return 0;
    AdjustPerCode();
    if (Moves()) {
        if (!FindDartAngle())
            return 0;
        PlaceFirstLegOnLine();
    }
    if (code_ == 15 && !BuildShirtwaistSide())
        return 0;
    // The shell's neck is measured from the underarm before it was lowered, its hem from the
    // lowered one. With yU0_ at -8.5, CN.y becomes -6.5, U.y is -9 and W.y becomes -24. The shell
    // back also ends 15 below its underarm, so the side seams agree.
    if (code_ == 14) {
        NarrowFrontShoulder(S_, N_);
        CN_.y = yU0_ + 2;
        W_.y = U_.y - 15;
    }
    if (code_ == 16 && !BuildKimono())
        return 0;
    if (!BuildCurves())
        return 0;
    if (Moves() && (!PlaceFirstLegOnCurve() || !PlaceDartPoint()))
        return 0;
    if (code_ == 17 && !BuildPrincessSeams())
        return 0;
    if (hip_ && !BuildHip())
        return 0;
    return 1;
}

// Takes over the shared block and adds the side seam and the waist dart to it. The later steps
// work on these copies.
bool FrontDraft::ConstructBlock()
{
    FrontBlock block;
    switch (BuildFrontBlock(true, block)) {
    case FrontBlockFault::ShoulderWiderThanSlope: return Fail(MeasurementErrorMessage);
    case FrontBlockFault::ShoulderLeg: return Fail(ShoulderLengthMessage);
    case FrontBlockFault::None: break;
    }
    W_ = block.W;
    CN_ = block.CN;
    S_ = block.S;
    N_ = block.N;
    U_ = block.U;
    AC_ = block.AC;
    yU0_ = U_.y;

    const MeasurementRecord& r = Record();
    B_ = {-static_cast<double>(r.FrontFullBodyWidth) / 2, -static_cast<double>(r.ShoulderToBustApex)};
    // The side seam length is built from back measurements so that it equals the back's distance
    // from U to WS. A center-back length of 16.5 gives 7.5 down, body and waist widths of 18 and
    // 14 give (9 - 7) / 3 = 0.67 across, and so L_ is about 7.53.
    const double back = static_cast<double>(r.CenterBackWaistLength) / 2 - 0.75;
    const double excess = (static_cast<double>(r.BackFullBodyWidth) / 2 -
                           static_cast<double>(r.BackWaist) / 2) / 3;
    L_ = std::sqrt(back * back + excess * excess);
    // With equal x the slope would divide by zero, so this case is placed directly.
    if (B_.x == U_.x) {
        WS_ = {U_.x, U_.y - L_};
    } else {
        const double m = (B_.y - U_.y) / (B_.x - U_.x);
        PerpendicularPoint(m, L_, U_.x, U_.y, WS_.x, WS_.y);
    }
    // What the waist line has beyond half the front waist measurement goes into the dart: a line
    // of 9.5 against a waist of 15 leaves a dart of 2.
    E_ = Distance(WS_, W_) - static_cast<double>(r.FrontWaist) / 2;
    D1_ = {-static_cast<double>(r.CenterFrontToBustApex) + 0.75, W_.y - 0.25};
    double m = 0;
    if (!Slope(D1_, WS_, m))
        return Fail(MeasurementErrorMessage);
    Point2D provisional;
    PerpendicularPoint(m, E_, D1_.x, D1_.y, provisional.x, provisional.y);
    BP_ = {-static_cast<double>(r.CenterFrontToBustApex), -static_cast<double>(r.ShoulderToBustApex)};
    if (!Slope(BP_, provisional, m))
        return Fail(MeasurementErrorMessage);
    // The provisional point only gives the direction of the second leg. The leg is then laid off
    // from BP at the length of the first, because the two are sewn together and must be equal.
    PerpendicularPoint(m, Distance(BP_, D1_), BP_.x, BP_.y, D2_.x, D2_.y);
    // Kept because the shell moves S inward later, while its armhole ellipse is still placed from
    // this tip.
    Sb_ = S_;
    return true;
}

// Runs after L_ and E_ were computed, so the seam length and dart width remain those of the block.
// The shifts have partners on the backs: 102 lowers the neck by the same 0.25, and 109 widens U
// and WS by the same 0.25 and 0.125.
void FrontDraft::AdjustPerCode()
{
    if (code_ == 2) {
        CN_.y -= 0.25;
        N_.x -= 0.125;
    }
    if (code_ != 1 && code_ != 2 && code_ != 6) {
        U_.x -= 0.25;
        if (code_ != 16)
            WS_.x -= 0.125;
    }
    // Takes back the widening of U made just above. The shell keeps only the 0.125 at WS.
    if (code_ == 14)
        U_.x += 0.25;
    if (code_ == 14 || code_ == 15)
        U_.y -= 0.5;
}

// Turns D2 about BP in steps of 0.1, from 1.0 to 89.9, until its x reaches D1 or, for a split
// dart, the middle between the legs. With D1.x = -2.75 and D2.x = -4.75 the full dart closes past
// -2.76, the split one past -3.76. D2_ is overwritten with the turned point, so this may run only
// once per draft.
bool FrontDraft::FindDartAngle()
{
    const double half = (D1_.x + D2_.x) / 2;
    for (int i = 0; i < 890; ++i) {
        const double a = 1.0 + i / 10.0;
        const Point2D r = Rotated(a, BP_, D2_);
        const bool closed = style_.split ? r.x - half > -0.01 : D1_.x - r.x < 0.01;
        if (closed) {
            A_ = a;
            D2_ = r;
            return true;
        }
    }
    return Fail(DartNotMovedMessage);
}

// The first leg on the shoulder or the side seam, before anything moves U.
void FrontDraft::PlaceFirstLegOnLine()
{
    // Neck, armhole and princess legs lie on curves that do not exist yet; PlaceFirstLegOnCurve
    // finds them later.
    if (style_.seam == Seam::Shoulder)
        P1_ = PointToward(S_, N_, Bodice.DartLegDistance);
    else if (style_.seam == Seam::Side)
        P1_ = PointToward(U_, WS_, Bodice.DartLegDistance);
    else
        return;
    // The second leg is the first one turned with the side part, which makes both equally far from
    // BP.
    P2_ = R(P1_);
}

// Rebuilds the side seam along the line through both dart legs and sets a small dart into it. U
// moves here, so the armhole must be computed afterwards.
bool FrontDraft::BuildShirtwaistSide()
{
    double m = 0;
    if (!Slope(P1_, P2_, m))
        return Fail(MeasurementErrorMessage);
    // A level line would divide by zero when U.x is found below.
    if (m == 0)
        return Fail(MeasurementErrorMessage);
    // The first leg was placed 1.5 down the side seam, so this is the rest of the seam below it.
    const double d = L_ - 1.5;
    const double root = std::sqrt(1 + m * m);
    WSn_ = {P2_.x - d / root, P2_.y - d * std::fabs(m) / root};
    U_.x = P2_.x + (U_.y - P2_.y) / m;
    upperLeg_ = PointToward(U_, WSn_, 1.5);
    // The side dart takes a quarter of the waist dart: with E_ = 2 its legs are 1.5 and 2 down
    // from U, and its middle is at 1.75.
    lowerLeg_ = PointToward(U_, WSn_, 1.5 + E_ / 4);
    const Point2D mid = PointToward(U_, WSn_, 1.5 + E_ / 8);
    double side = 0;
    if (!Slope(U_, WSn_, side) || side == 0)
        return Fail(MeasurementErrorMessage);
    // Divides the dart's length into its x and y parts. The length is the distance from the seam
    // to BP less 1, so a distance of 7 gives a dart 6 long.
    const double toward = (Distance(mid, BP_) - 1) / std::sqrt(1 + 1 / (side * side));
    T_ = {mid.x + toward, mid.y + toward / side};
    return true;
}

// Adds a short sleeve cut in one with the front. The underarm line runs from K parallel to the
// shoulder, and the sleeve end drops square onto the shoulder line through Tk.
bool FrontDraft::BuildKimono()
{
    WS_.x -= 0.5;
    K_ = PointToward(U_, WS_, 1.5);
    S_.y += 0.25;
    // The lower edge lies 7 below the side waist, as on the kimono back.
    W_.y = WS_.y - 7;
    const double length = Distance(N_, S_);
    const Point2D u{(S_.x - N_.x) / length, (S_.y - N_.y) / length};
    P1k_ = {K_.x + 2.5 * u.x, K_.y + 2.5 * u.y};
    Kp_ = {K_.x + 0.625 * u.x, K_.y + 0.625 * u.y};
    Q_ = {Kp_.x + 0.5 * u.x, Kp_.y + 0.5 * u.y};
    if (!FootOfPerpendicular(P1k_, N_, S_, Tk_))
        return Fail(MeasurementErrorMessage);
    // The underarm, from the top of the side seam round to the sleeve.
    const Point2D sideTop{Kp_.x, Kp_.y - 0.5};
    underarm_ = QuarterEllipse(sideTop, Q_, {Q_.x, sideTop.y}, CurveCount(24, 6));
    return true;
}

// Computes the neckline and armhole from the final N, CN and U. A failed curve is reported in a
// message box here, not through Fail.
bool FrontDraft::BuildCurves()
{
    if (!FrontNecklinePoints(N_, CN_, CurveCount(100, 12), neck_)) {
        MessageBoxStop(FrontSplineMessage);
        return false;
    }
    // The kimono has no armhole, and its drawing uses neither armhole_ nor quarter_.
    if (code_ == 16)
        return true;
    // The saved shoulder tip is used rather than S_, since narrowing the shell's shoulder would
    // otherwise drag the whole ellipse inward.
    if (!FrontArmholeEllipse(U_, Sb_.x, AC_, CurveCount(150, 40), armhole_)) {
        MessageBoxStop(FrontEllipseMessage);
        return false;
    }
    quarter_ = LastQuarterStart(armhole_.size());
    return true;
}

// Takes the first point, in drawing order, that comes within the set distance of a landmark: CN
// for the neck, AC for the armhole, S within 4.5 for the princess line. The neckline runs from N
// toward CN and the armhole from U upward, so this is the near edge of the circle as the curve
// enters it. legIndex_ is kept so that drawing can cut the curve there.
bool FrontDraft::PlaceFirstLegOnCurve()
{
    const PointSeq* curve = nullptr;
    Point2D from;
    double within = Bodice.DartLegDistance;
    std::size_t first = 0;
    switch (style_.seam) {
    case Seam::Neck: curve = &neck_; from = CN_; break;
    case Seam::Armhole: curve = &armhole_; from = AC_; first = quarter_; break;
    case Seam::Princess: curve = &armhole_; from = S_; first = quarter_; within = 4.5; break;
    default: return true;
    }
    for (std::size_t i = first; i < curve->size(); ++i)
        if (Distance((*curve)[i], from) <= within) {
            legIndex_ = i;
            P1_ = (*curve)[i];
            P2_ = R(P1_);
            return true;
        }
    return Fail(DartNotMovedMessage);
}

// Moves T from `start` toward the side until it is as far from both legs,
// not past `limit`. The dart point lies on the piece: a start beyond the
// center front (x > 0) comes from impossible measurements, and from x <= 0
// the scan takes at most -limit / 0.01 steps.
bool FrontDraft::ScanDartPoint(Point2D start, double limit)
{
    // Written as a negated comparison so that a start that is not a number is refused as well.
    if (!(start.x <= 0))
        return Fail(MeasurementErrorMessage);
    T_ = start;
    // Each step of 0.01 toward the side brings T nearer to P2 and so evens out the legs. From x =
    // -3.5 the limit of -20 allows about 1650 steps.
    while (Distance(P2_, T_) - Distance(P1_, T_) >= 0.01 && T_.x >= limit)
        T_.x -= 0.01;
    return true;
}

// Finds where the moved dart ends, short of or above the apex. Legs P1_ and P2_ must already be
// placed.
bool FrontDraft::PlaceDartPoint()
{
    // The shirtwaist has its own side dart; the princess seams take the
    // place of the dart.
    if (code_ == 15 || code_ == 17)
        return true;
    if (code_ == 8)
        return ScanDartPoint({BP_.x, BP_.y + 2}, -20);
    Point2D F;
    intbisecttriangle(BP_.x, BP_.y, P1_.x, P1_.y, P2_.x, P2_.y, &F);
    double m = 0;
    if (style_.seam == Seam::Side) {
        if (!Slope(BP_, F, m))
            return Fail(MeasurementErrorMessage);
        PerpendicularPoint(m, 1, BP_.x, BP_.y, T_.x, T_.y);
        return true;
    }
    Point2D G;
    const Point2D sideWaist = R(WS_);
    // G is where the line that halves the dart meets the line from the turned side waist to P2.
    // Without such a point the neck and armhole darts have no direction.
    if (IntersectLines(BP_.x, BP_.y, F.x, F.y, sideWaist.x, sideWaist.y, P2_.x, P2_.y, &G) == 0 ||
        !Slope(BP_, G, m))
        return Fail(DartNotMovedMessage);
    // atan2 also accepts m = 0, where 1 / m would fail. The sine is never negative, so the neck
    // scan starts from BP toward center front: m = 2 gives a sine of 0.447 and a start 2.01 over.
    const double theta = std::atan2(1.0, m);
    if (code_ == 6)
        return ScanDartPoint({BP_.x + 4.5 * std::sin(theta), BP_.y + 2}, -20);
    // The armhole dart points straight up at the apex from 6 along the
    // bisector beyond G.
    T_ = {BP_.x, G.y + 6 * std::cos(theta)};
    return true;
}

// Both seams end at the closed dart on the waist, D2 having been turned onto D1 by then. The side
// panel's controls differ from the center panel's, so the two edges are not copies of each other.
bool FrontDraft::BuildPrincessSeams()
{
    const int count = CurveCount(150, 12);
    if (BSplinePoints({P1_,
                       {(P1_.x + BP_.x) / 2 + 0.5, (BP_.y - 1 + P1_.y) / 2 + 0.1},
                       BP_,
                       D2_},
                      count, centerPanel_) &&
        BSplinePoints({P2_,
                       {(P2_.x + BP_.x) / 2 + 0.1, (BP_.y - 1 + P2_.y) / 2 + 0.95},
                       {BP_.x + 0.25, BP_.y},
                       D2_},
                      count, sidePanel_))
        return true;
    return Fail(FrontSplineMessage);
}

// Extends the front 7 below the waist. With W.y = -18 and the turned side waist at x = -8, H is
// (-9.5, -25) and M is (-4.75, -25). P is the foot of M on the side line, and the hem leaves it
// toward M, so hem and side meet at a right angle.
bool FrontDraft::BuildHip()
{
    WSr_ = R(WS_);
    yH_ = W_.y - 7;
    const Point2D H{WSr_.x - 1.5, yH_};
    const Point2D M{H.x / 2, yH_};
    if (!FootOfPerpendicular(M, WSr_, H, P_))
        return Fail(MeasurementErrorMessage);
    const Point2D toM{(M.x - P_.x) / 8, (M.y - P_.y) / 8};
    if (!BSplinePoints({P_, {P_.x + toM.x, P_.y + toM.y}, M, {M.x / 8, yH_}, {0, yH_}},
                       CurveCount(150, 12), hem_))
        return Fail(FrontSplineMessage);
    if (!BezierPoints({WSr_, {P_.x, (P_.y + WSr_.y) / 2}, P_}, 6, hipCurve_))
        return Fail(FrontHipCurveMessage);
    return true;
}

// --- Drawing ---------------------------------------------------------------

void FrontDraft::DrawNeckline() const
{
    MoveTo(Up, N_);
    LineThrough(Up, neck_, 0, neck_.size() - 1);
    LineTo(Up, CN_);
}

// From U, or from a stub 0.25 outside it, through the quarter to S.
void FrontDraft::DrawBlockArmhole(bool stub) const
{
    if (stub) {
        CanvasMoveToUp(U_.x - 0.25, U_.y);
        LineTo(Up, U_);
    } else {
        MoveTo(Up, U_);
    }
    LineThrough(Up, armhole_, quarter_, armhole_.size() - 1);
    LineTo(Up, S_);
}

// From CN down center front and along what the waist keeps of the dart, to
// the (rotated) waist side point.
void FrontDraft::DrawCenterFrontAndWaist() const
{
    MoveTo(Up, CN_);
    LineTo(Up, W_);
    if (!style_.split) {
        // The princess seams end on the waist at D1.
        if (code_ == 17)
            LineTo(Up, D1_);
        LineTo(Up, R(WS_));
        return;
    }
    LineTo(Up, D1_);
    // The waist dart is drawn 0.625 short of the apex, though its angle is measured from the apex
    // itself.
    CanvasLineToUp(BP_.x, BP_.y - 0.625);
    LineTo(Up, D2_);
    LineTo(Up, R(WS_));
}

// The armhole from P1 (or from U) on to S, the shoulder and the neckline.
void FrontDraft::DrawUnrotatedArmholeToNeck(std::size_t from) const
{
    LineThrough(Up, armhole_, from, armhole_.size() - 1);
    LineTo(Up, S_);
    LineTo(Up, N_);
    LineThrough(Up, neck_, 0, neck_.size() - 1);
    LineTo(Up, CN_);
}

// Draws the outline in one run: center front, waist, the turned side part up to P2, the dart, then
// the neckline from P1 that stayed in place.
void FrontDraft::DrawNeckDart() const
{
    DrawCenterFrontAndWaist();
    LineTo(Up, R(U_));
    for (std::size_t i = quarter_; i < armhole_.size(); ++i)
        LineTo(Up, R(armhole_[i]));
    LineTo(Up, R(S_));
    LineTo(Up, R(N_));
    for (const Point2D& p : neck_) {
        // Only the neckline between N and P1 swings with the side part. P1 itself passes the test,
        // so the last turned point is P2.
        if (!(p.x <= P1_.x && p.y >= P1_.y))
            break;
        LineTo(Up, R(p));
    }
    LineTo(Up, T_);
    LineTo(Up, P1_);
    LineThrough(Up, neck_, legIndex_ + 1, neck_.size() - 1);
    LineTo(Up, CN_);
}

void FrontDraft::DrawArmholeDart() const
{
    DrawCenterFrontAndWaist();
    LineTo(Up, R(U_));
    for (std::size_t i = quarter_; i < armhole_.size(); ++i) {
        const Point2D p = R(armhole_[i]);
        // Points above P2 belong to the upper armhole, which stays unturned and is drawn from P1
        // on.
        if (p.y > P2_.y)
            break;
        LineTo(Up, p);
    }
    if (code_ == 17) {
        // The princess style never sets T_; Draw puts the two panel seams here instead of dart
        // legs.
        MoveTo(Up, P1_);
    } else {
        LineTo(Up, T_);
        LineTo(Up, P1_);
    }
    DrawUnrotatedArmholeToNeck(legIndex_ + 1);
}

void FrontDraft::DrawShoulderDart() const
{
    DrawCenterFrontAndWaist();
    LineTo(Up, R(U_));
    for (std::size_t i = quarter_; i < armhole_.size(); ++i)
        LineTo(Up, R(armhole_[i]));
    LineTo(Up, R(S_));
    LineTo(Up, P2_);
    LineTo(Up, T_);
    LineTo(Up, P1_);
    LineTo(Up, N_);
    LineThrough(Up, neck_, 0, neck_.size() - 1);
    LineTo(Up, CN_);
}

// Continues from the current pen position, which must be the turned side waist R(WS_).
void FrontDraft::DrawSideDart() const
{
    LineTo(Up, P2_);
    LineTo(Up, T_);
    LineTo(Up, P1_);
    LineTo(Up, U_);
    DrawUnrotatedArmholeToNeck(quarter_);
}

void FrontDraft::DrawShirtwaist() const
{
    MoveTo(Up, CN_);
    LineTo(Up, W_);
    LineTo(Up, WSn_);
    LineTo(Up, lowerLeg_);
    LineTo(Up, T_);
    LineTo(Up, upperLeg_);
    LineTo(Up, U_);
    DrawUnrotatedArmholeToNeck(quarter_);
}

void FrontDraft::DrawKimono() const
{
    DrawNeckline();
    MoveTo(Up, CN_);
    LineTo(Up, W_);
    CanvasLineToUp(WS_.x, W_.y);
    LineThrough(Up, underarm_, 0, underarm_.size() - 1);
    LineTo(Up, P1k_);
    LineTo(Up, Tk_);
    LineTo(Up, N_);
}

void FrontDraft::DrawShell() const
{
    DrawNeckline();
    // The side seam ends at U, so a stub would stick out of the underarm.
    DrawBlockArmhole(false);
    MoveTo(Up, CN_);
    LineTo(Up, W_);
    CanvasLineToUp(U_.x - 0.5, W_.y);
    LineTo(Up, U_);
    MoveTo(Up, S_);
    LineTo(Up, N_);
}

void FrontDraft::DrawHip() const
{
    MoveTo(Up, CN_);
    LineTo(Up, W_);
    CanvasLineToUp(0, yH_);
    MoveTo(Up, P_);
    LineThrough(Up, hem_, 0, hem_.size() - 1);
    CanvasLineToUp(0, yH_);
    // The hip curve starts at WSr_, so its point 0 is skipped after the move. The pen then returns
    // to WSr_ because DrawSideDart goes on from there.
    MoveTo(Up, WSr_);
    LineThrough(Up, hipCurve_, 1, hipCurve_.size() - 1);
    MoveTo(Up, WSr_);
    DrawSideDart();
    // The fish-eye dart.
    MoveTo(Up, D1_);
    CanvasLineToUp(BP_.x, BP_.y - 0.625);
    LineTo(Up, D2_);
    CanvasLineToUp(BP_.x, yH_);
    LineTo(Up, D1_);
}

void FrontDraft::Draw(int scale) const
{
    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);
    double grainBottom = WS_.y;
    double grainX = AC_.x + 0.5;
    switch (code_) {
    case 1:
    case 2:
        DrawNeckline();
        DrawBlockArmhole(true);
        MoveTo(Up, CN_);
        LineTo(Up, W_);
        LineTo(Up, D1_);
        CanvasLineToUp(BP_.x, BP_.y - 0.625);
        LineTo(Up, D2_);
        LineTo(Up, WS_);
        // The block's side seam comes out 0.375 outside U, as on the matching backs.
        CanvasLineToUp(U_.x - 0.375, U_.y);
        MoveTo(Up, S_);
        LineTo(Up, N_);
        break;
    case 6: DrawNeckDart(); break;
    case 7:
    case 17:
        DrawArmholeDart();
        break;
    case 8: DrawShoulderDart(); break;
    case 9:
    case 10:
        if (hip_) {
            DrawHip();
        } else {
            DrawCenterFrontAndWaist();
            DrawSideDart();
        }
        break;
    case 14:
        DrawShell();
        grainBottom = W_.y + 1;
        break;
    case 15: DrawShirtwaist(); break;
    case 16:
        DrawKimono();
        grainX = WS_.x + 1;
        grainBottom = W_.y + 1;
        break;
    }
    if (code_ == 17) {
        MoveTo(Up, P1_);
        LineThrough(Up, centerPanel_, 0, centerPanel_.size() - 1);
        LineTo(Up, D1_);
        MoveTo(Up, P2_);
        LineThrough(Up, sidePanel_, 0, sidePanel_.size() - 1);
        LineTo(Up, D1_);
    }
    CanvasSelectPen(pens.ThinPen);
    CanvasLineUp(grainX, S_.y - 1, grainX, grainBottom);
    CanvasSelectPen(pens.ThickPen);
}

// Builds the hip-length front without drawing it and keeps its hip side
// length; 0 when the front cannot be drafted (its message is out).
int UpdateFrontHipSideLength()
{
    FrontDraft front(*FindFrontStyle(18));
    // Construct reads DartLegDistance, so it must be set first. Bodice keeps these values
    // afterwards, just as if the hip-length front had been drawn.
    Bodice.DartLegDistance = FindFrontStyle(18)->legDistance;
    Bodice.CenterFrontExtension = 0;
    setgeostatus(0);
    if (!front.Construct())
        return 0;
    Bodice.FrontHipSideLength = static_cast<float>(front.HipSideLength());
    return 1;
}

}  // namespace

// Returns 1 when the piece was drawn, 0 when the code is unknown or the construction failed.
// Drawing starts only after the whole construction succeeded, so a failed front leaves no lines
// behind.
int DraftFrontBodice(int code, int scale)
{
    if (code >= 3 && code <= 5)
        return DraftFrontNecklineVariant(code, scale);
    const FrontStyle* style = FindFrontStyle(code);
    if (!style)
        return Stop(UnknownStyleMessage, false);
    Draft.ScalePercent = scale;
    // The shell and kimono rows hold 0 and move no dart, so the value of the previous draft stays
    // in place.
    if (style->legDistance != 0)
        Bodice.DartLegDistance = style->legDistance;
    Bodice.CenterFrontExtension = 0;
    setgeostatus(0);
    SetPieceTitle(style->title);

    FrontDraft front(*style);
    if (!front.Construct())
        return 0;
    front.Draw(scale);
    if (code == 18)
        Bodice.FrontHipSideLength = static_cast<float>(front.HipSideLength());
    return 1;
}

// ===========================================================================
// Backs

namespace {

struct BackStyle {
    int code;
    const char* title;
    // The sleeveless variant of a garment back: its CurrentStyleIndex values
    // (-1 for none) and title.
    std::array<int, 2> sleevelessIndexes = {-1, -1};
    const char* sleevelessTitle = nullptr;
};

const BackStyle BackStyles[] = {
    {101, "Basic back bodice"},
    {102, "Basic back for collars"},
    {106, "Shell blouse back"},
    {107, "Shirtwaist back"},
    {108, "Kimono back"},
    {109, "Princess back"},
    {110, "Hip length back"},
    {901, "Semi-Fitted back"},
    {902, "Back Fitted Pullover", {23, -1}, "Sleeveless  Back Fitted Pullover"},
    {903, "Back Armhole Princess Dress Shirt", {16, -1}, "Sleeveless back Armhole Princess Dress Shirt"},
    {904, "Back Shoulder Princess Dress Shirt", {16, -1}, "Sleeveless back Shoulder Princess Dress Shirt"},
    {905, "Back Loose Dress Shirt", {20, -1}, "Sleeveless back Loose Dress Shirt"},
    {930, "Back Tunic", {9, 12}, "Sleeveless Back Tunic"},
    {931, "Back Loose Blouse"},
    {932, "Back Tunic", {9, 12}, "Sleeveless Back Tunic"},
};

// The title is tested first, so a style with no sleeveless variant gives false whatever the
// current index is.
bool IsSleeveless(const BackStyle& style)
{
    return style.sleevelessTitle &&
           std::find(style.sleevelessIndexes.begin(), style.sleevelessIndexes.end(), Style.CurrentStyleIndex) !=
               style.sleevelessIndexes.end();
}

const BackStyle* FindBackStyle(int code)
{
    for (const BackStyle& style : BackStyles)
        if (style.code == code)
            return &style;
    return nullptr;
}

// Computes and draws one back. Construct must return 1 before Draw is called. Unlike the fronts,
// the armhole, princess, side and hem curves are computed while drawing, so a failing curve can
// leave a partly drawn piece.
class BackDraft {
public:
    explicit BackDraft(const BackStyle& style) : code_(style.code), sleeveless_(IsSleeveless(style)) {}

    // Computes every point; 0 (message out) when the princess dart does not
    // close.
    int Construct(double shoulderX);
    // Draws the piece; 0 when a princess seam failed.
    int Draw(int scale) const;

private:
    // Swings the side panel about the princess dart's point; A_ and pivot_ come from
    // ClosePrincessDart.
    Point2D R(const Point2D& p) const { return Rotated(A_, pivot_, p); }
    void BuildKimono();
    bool ClosePrincessDart();
    void FindHipSide();
    void BuildGarment();

    bool Garment() const { return IsGarmentBack(code_); }
    bool HasFacing() const { return Garment() && code_ != 902 && code_ != 931; }
    // Where the neck facing is drawn: mirrored in center back, and for the
    // semi-fitted blouse beyond its center-back extension.
    Point2D Mirror(const Point2D& p) const { return {-p.x - (code_ == 901 ? 1 : 0), p.y}; }

    std::optional<Point2D> DrawNeckline(const DraftingPens& pens) const;
    bool ArmholeCurves(PointSeq& upper, PointSeq& lower) const;
    bool DrawArmhole(PointSeq& upper, PointSeq& lower) const;
    void DrawNotch(const PointSeq& armhole) const;
    int DrawPrincess() const;
    void DrawHip() const;

    // The garment backs' side seams and hems; the side curve's points when
    // the side is a curve.
    PointSeq DrawGarmentSide() const;
    void DrawGarmentMarks(const DraftingPens& pens) const;
    void DrawFacing(const DraftingPens& pens) const;
    void DrawGarmentAllowances(const DraftingPens& pens, const std::optional<Point2D>& neck,
                               PointSeq upper, PointSeq lower, PointSeq side) const;

    const int code_;
    const bool sleeveless_;
    BackBlock b_;
    // WS is the side at the waist, L1 and L2 the legs of the back waist dart and T its point.
    Point2D WS_, L1_, L2_, T_;
    double x_ = 0, Ls_ = 0;
    double sideX_ = 0;  // x of the unshaped side, half the back full body width
    PointSeq underarm_;
    Point2D K_;
    double A_ = 0;
    Point2D pivot_;
    Point2D H_, F_;
    Point2D facingF_;   // the facing's end on the shoulder
    double waistY_ = 0;  // the waist line of the garments that run past it
};

// The surplus e of half the body width over half the waist is shared out in thirds: two go into
// the dart and one into the side. Widths of 18 and 14 give e = 2, a dart 1.33 wide and a side
// moved in by 0.67.
int BackDraft::Construct(double shoulderX)
{
    const MeasurementRecord& r = Record();
    b_ = BuildBackBlock(shoulderX);
    sideX_ = static_cast<double>(r.BackFullBodyWidth) / 2;
    const double e = sideX_ - static_cast<double>(r.BackWaist) / 2;
    x_ = static_cast<double>(r.WidthAcrossShoulderBlades) / 4;
    L1_ = {x_ - e / 3, b_.CBW.y};
    L2_ = {x_ + e / 3, b_.CBW.y};
    T_ = {x_, b_.U.y + 0.5};
    WS_ = {sideX_ - e / 3, b_.CBW.y + 0.25};
    const double back = static_cast<double>(r.CenterBackWaistLength) / 2 - 0.75;
    Ls_ = std::sqrt(back * back + (e / 3) * (e / 3));

    switch (code_) {
    case 102:
        b_.CBN.y += 0.25;
        b_.N.x += 0.125;
        break;
    case 106: {
        b_.CBN.y = 3;
        // Both shoulder ends are measured from the neck point of the block, so it is copied before
        // b_.N is overwritten. The result is a strip from 2 to 4 along the shoulder, like the
        // shell front's.
        const Point2D N = b_.N;
        b_.N = PointToward(N, b_.S, 2);
        b_.S = PointToward(N, b_.S, 4);
        b_.U.y += 0.5;
        b_.LowerControl.y += 0.5;
        b_.CBW.y = WS_.y = b_.U.y + 15;
        break;
    }
    case 107:
        b_.U.y += 0.5;
        b_.LowerControl.y += 0.5;
        // The lower edge lies one side seam length below the lowered underarm.
        b_.CBW.y = b_.U.y + Ls_;
        break;
    case 108: BuildKimono(); break;
    case 109:
        b_.U.x += 0.25;
        WS_.x += 0.125;
        if (!ClosePrincessDart())
            return Stop(DartNotMovedMessage, true);
        break;
    case 110: FindHipSide(); break;
    default:
        if (Garment())
            BuildGarment();
        break;
    }
    return 1;
}

// Replaces the block's neck and shoulder and then sets ease and length per garment. The waist
// level is saved first, because CBW moves down to the hem for the pullover, the tunics and the
// loose blouse.
void BackDraft::BuildGarment()
{
    const MeasurementRecord& r = Record();
    const double bfbw = r.BackFullBodyWidth, fbw = r.FrontBodyWidth;
    const double bw = r.BackWaist, fw = r.FrontWaist;
    waistY_ = b_.CBW.y;
    GarmentBackNeck(code_, Style.StyleOptionIndex, b_.S, b_.N, b_.CBN);
    b_.B.x = b_.S.x - (code_ == 902 ? 0.625 : 0.75);
    Point2D& U = b_.U;
    switch (code_) {
    case 901:
        U = {bfbw / 2 + 0.875, U.y + 0.25};
        WS_.x = bw / 2 + 2.625;
        break;
    case 902:
        // A quarter of the front and back widths together, so the side seam is placed by the
        // average of the two: widths of 19 and 18 give 9.25 plus 0.875.
        U.x = (fbw + bfbw) / 4 + 0.875;
        WS_.x = (bw + fw) / 4 + 1.5;
        b_.CBW.y = waistY_ + 6;
        break;
    case 903:
    case 904:
        // The lower armhole ends 1 further out, where the side seam starts.
        U = {U.x + 1, U.y + 0.5};
        WS_.y -= 0.25;
        break;
    case 905:
        U.x = bfbw / 2 + 1.75;
        WS_.x = (bw + fw) / 4 + 1;
        break;
    case 930:
    case 932:
        U = {(fbw + bfbw) / 4 + 1, U.y + 1};
        b_.CBW.y = waistY_ + 12;
        break;
    case 931:
        U.x = (fbw + bfbw) / 4 + 1.125;
        b_.CBW.y = waistY_ + 7;
        break;
    }
    // Changes the values the switch has just set, so it has to follow it: the shoulder tip moves
    // in, and the underarm moves in and up. The dress shirts keep their armhole when sleeveless
    // and lose only the notch.
    if (sleeveless_ && (code_ == 902 || code_ == 930 || code_ == 932)) {
        const bool pullover = code_ == 902;
        b_.S = PointToward(b_.S, b_.N, pullover ? 1.375 : 1.5);
        U = {U.x - 0.375, U.y - (pullover ? 1.75 : 2.625)};
        b_.B = {b_.S.x - 0.25, b_.B.y - (pullover ? 1 : 1.5)};
    }
    // Must be set again once B and U are final, or the armhole would head for the block's
    // underarm.
    b_.LowerControl = {b_.B.x, U.y};
    // The facing ends on the shoulder, at its tip when the shoulder is
    // shorter than the facing is wide.
    const double width = code_ == 930 || code_ == 932 ? TunicNecklineOf(Style.StyleOptionIndex).facingWidth : 2.5;
    facingF_ = PointToward(b_.N, b_.S, std::min(width, Distance(b_.N, b_.S)));
}

// Mirrors the front's kimono: the same 0.25 of width, an underarm 1.5 lower and a lower edge 7
// below the side waist. B is reused as the sleeve-side start of the underarm curve.
void BackDraft::BuildKimono()
{
    b_.U.x += 0.25;
    sideX_ += 0.25;
    b_.S.y -= 0.25;
    b_.CBW.y = (b_.CBW.y + 0.25) + 7;
    b_.U.y += 1.5;
    // Adding the vector from N to S gives a target that makes the sleeve's underarm parallel to
    // the shoulder.
    K_ = PointToward(b_.U, {b_.U.x + b_.S.x - b_.N.x, b_.U.y + b_.S.y - b_.N.y}, 2);
    b_.B = PointToward(b_.U, K_, 0.5);
    Point2D end;
    if (FootOfPerpendicular(K_, b_.N, b_.S, end))
        b_.S = end;
    // The underarm, from the sleeve round to the top of the side seam.
    const Point2D sideTop{b_.U.x, b_.B.y + 0.5};
    underarm_ = QuarterEllipse(b_.B, sideTop, {b_.B.x, sideTop.y}, CurveCount(24, 6));
}

// Tries angles from 25.0 down to 0.1 in steps of 0.1 and takes the first that leaves L2 just on
// the side of L1 away from center back. L2_ is overwritten with the turned point, so this may run
// only once.
bool BackDraft::ClosePrincessDart()
{
    pivot_ = {x_, b_.U.y};
    for (int i = 0; i < 250; ++i) {
        const double a = 25.0 - i / 10.0;
        const Point2D r = Rotated(a, pivot_, L2_);
        if (r.x > L1_.x) {
            A_ = a;
            L2_ = r;
            return true;
        }
    }
    return false;
}

// Finds the hip point 1.5 outside the side waist whose distance from it equals the front's side
// length. For a length of 7.5 the walk starts 7.5 below WS and stops after 15 steps at 7.35, where
// the distance is 7.5015.
void BackDraft::FindHipSide()
{
    const double length = Bodice.FrontHipSideLength;
    double y = WS_.y + length;
    // Up to 5 inches above, counted in steps: on a length too large for a
    // 0.01 step to move y, the walk would not end.
    for (int step = 0; step < 500 && Distance(WS_, {WS_.x + 1.5, y}) - length >= 0.01; ++step)
        y -= 0.01;
    H_ = {WS_.x + 1.5, y};
    // The vector from WS to H turned by a right angle, so the hem through H and F runs square to
    // the side seam.
    const Point2D hemDirection{H_.x - (H_.y - WS_.y), H_.y + (H_.x - WS_.x)};
    FootOfPerpendicular({H_.x / 2, H_.y}, H_, hemDirection, F_);
}

// Draws the first quarter of an ellipse centered on the neck level, from N to center back. For
// other styles than the shell it also offsets that quarter by 0.375 and returns the first offset
// point, where the shoulder allowance joins. An empty result means there is nothing to join.
std::optional<Point2D> BackDraft::DrawNeckline(const DraftingPens& pens) const
{
    const bool shell = code_ == 106;
    XYPolygon polygon;
    const double top = shell ? -b_.CBN.y + 1.25 : -b_.CBN.y;
    if (!EllipsePolygon(-b_.N.x, top, b_.N.x, b_.CBN.y, CurveCount(150, 40), polygon)) {
        SetStatusText(CurveErrorMessage);
        return std::nullopt;
    }
    const std::size_t q = (PolygonSize(polygon) - 1) / 4;
    MoveTo(Down, b_.N);
    CanvasLineThrough(polygon.head, shell ? 0 : 1, q);
    if (shell)
        return std::nullopt;
    if (HasFacing()) {
        // The facing's neck edge, on from center back.
        const PointSeq points = PolygonPoints(polygon);
        // The second quarter already lies at negative x. Negating it and mirroring it back changes
        // nothing but adds the extra shift that Mirror gives code 901.
        for (std::size_t i = q + 1; i <= 2 * q && i < points.size(); ++i)
            LineTo(Down, Mirror({-points[i].x, points[i].y}));
        LineTo(Down, Mirror(b_.N));  // below the neck level when N moved along the shoulder
    }
    // The segments from N to CBN; the next one runs past center back, where
    // the side rule would put its allowance into the piece.
    if (!OffsetPolygonRange(0.375, 1, polygon.head, 0, 0, static_cast<std::int32_t>(q) - 1)) {
        SetStatusText(AllowanceErrorMessage);
        return std::nullopt;
    }
    CanvasSelectPen(pens.ThickPen);
    // Read after the offset, so this is the moved point and no longer N. The facing edge above
    // needs the unmoved points and is therefore drawn first.
    return Point2D{polygon.head->x, polygon.head->y};
}

// Two Bezier curves that meet halfway between the heights of B and U. Upper arrives almost
// vertically and lower leaves vertically toward LowerControl, so the join shows no corner. B.y =
// 4.625 and U.y = 9.75 put it at 7.1875.
bool BackDraft::ArmholeCurves(PointSeq& upper, PointSeq& lower) const
{
    const Point2D& S = b_.S;
    const Point2D& B = b_.B;
    const Point2D& U = b_.U;
    const double mid = (B.y + U.y) / 2;
    if (code_ == 106) {
        const int count = CurveCount(50, 12);
        return BezierPoints({S, {S.x - 0.2, S.y + 1}, {S.x - 0.5, B.y}, {S.x, mid}}, count, upper) &&
               BezierPoints({{S.x, mid}, b_.LowerControl, U}, count, lower);
    }
    const int count = CurveCount(code_ == 109 ? 50 : 150, 12);
    return BezierPoints({S, {B.x - 0.1, B.y}, {B.x, mid}}, count, upper) &&
           BezierPoints({{B.x, mid}, b_.LowerControl, U}, count, lower);
}

// Hands the curve points back to the caller, which needs them for the seam allowances. On failure
// only the status line tells, and nothing of the armhole is drawn.
bool BackDraft::DrawArmhole(PointSeq& upper, PointSeq& lower) const
{
    if (!ArmholeCurves(upper, lower)) {
        SetStatusText(code_ == 106 ? CurveErrorMessage : MeasurementErrorMessage);
        return false;
    }
    MoveTo(Down, upper.front());
    LineThrough(Down, upper, 1, upper.size() - 1);
    MoveTo(Down, lower.front());
    LineThrough(Down, lower, 1, lower.size() - 1);
    if (code_ != 106 && !sleeveless_) {
        PointSeq armhole = upper;
        // The first point of lower repeats the last of upper and is left out.
        armhole.insert(armhole.end(), lower.begin() + 1, lower.end());
        DrawNotch(armhole);
    }
    return true;
}

// A double notch 3.75 up the armhole p (from S to U) from the underarm.
void BackDraft::DrawNotch(const PointSeq& p) const
{
    double sum = 0;
    for (std::size_t i = p.size() - 1; i >= 2; --i) {
        sum += Distance(p[i], p[i - 1]);
        if (sum >= 3.75) {
            // The overshoot of the last segment added, by which both notch lines are shifted: a
            // sum of 3.9 gives 0.15. An armhole shorter than 3.75 gets no notch.
            const double o = sum - 3.75;
            CanvasLine(p[i].x - 0.25, p[i].y - o, p[i].x + 0.25, p[i].y - o);
            CanvasLine(p[i].x - 0.25, p[i].y - 0.375 - o, p[i].x + 0.25, p[i].y - 0.375 - o);
            return;
        }
    }
}

// Splits the armhole at the first point more than 3 below S. The part above stays with the center
// panel; the rest, with the side seam, is turned by R, and both seams end at L1 where the dart has
// closed.
int BackDraft::DrawPrincess() const
{
    PointSeq upper, lower;
    if (!ArmholeCurves(upper, lower))
        return Stop(BackBezierMessage, false);
    const Point2D& S = b_.S;
    std::size_t k = 1;
    while (k + 1 < upper.size() && upper[k].y - S.y <= 3)
        ++k;
    const Point2D P1 = upper[k];
    const Point2D P1r = R(P1);
    MoveTo(Down, S);
    LineThrough(Down, upper, 1, k);
    MoveTo(Down, P1r);
    for (std::size_t i = k + 1; i < upper.size(); ++i)
        LineTo(Down, R(upper[i]));
    for (std::size_t i = 1; i < lower.size(); ++i)
        LineTo(Down, R(lower[i]));
    LineTo(Down, R(WS_));
    LineTo(Down, L1_);
    LineTo(Down, b_.CBW);

    const double y = b_.U.y + 1;
    const int count = CurveCount(50, 12);
    PointSeq center, side;
    if (!BSplinePoints({P1, {(P1.x + x_) / 2 - 0.5, (y + P1.y) / 2 - 0.1}, {x_, y}, L1_}, count,
                       center) ||
        !BSplinePoints({P1r, {(P1r.x + x_) / 2 + 0.1, (P1r.y + y) / 2 - 0.25}, {x_, y}, L1_},
                       count, side))
        return Stop(BackSplineMessage, false);
    MoveTo(Down, P1);
    LineThrough(Down, center, 0, center.size() - 1);
    LineTo(Down, L1_);
    MoveTo(Down, P1r);
    LineThrough(Down, side, 0, side.size() - 1);
    LineTo(Down, L1_);
    return 1;
}

void BackDraft::DrawHip() const
{
    MoveTo(Down, b_.U);
    LineTo(Down, WS_);
    const int count = CurveCount(50, 12);
    PointSeq side, hem;
    // A failed curve is only reported; center back and the dart are still drawn.
    if (!BezierPoints({WS_, {H_.x, (WS_.y + H_.y) / 2}, H_}, count, side) ||
        !BezierPoints({H_, {(F_.x + H_.x) / 2, F_.y}, F_}, count, hem)) {
        SetStatusText(BackBezierMessage);
    } else {
        LineThrough(Down, side, 1, side.size() - 1);
        LineTo(Down, H_);
        // The hem as a broken line: five points of every twelve joined.
        for (std::size_t i = 0; i < hem.size(); ++i) {
            const std::size_t place = i % 12;
            if (place >= 1 && place <= 4)
                LineTo(Down, hem[i]);
            else
                MoveTo(Down, hem[i]);
        }
    }
    CanvasLineTo(0, F_.y);
    LineTo(Down, b_.CBW);
    MoveTo(Down, T_);
    LineTo(Down, L1_);
    CanvasLineTo(x_, F_.y);
    LineTo(Down, L2_);
    LineTo(Down, T_);
}

// A mark of length 0.5 across a seam, centred on p.
void Tick(const Point2D& p) { CanvasLine(p.x - 0.25, p.y, p.x + 0.25, p.y); }

// The returned points are filled for 902 and 932 alone; the other garments have straight or
// locally rounded sides and return an empty list.
PointSeq BackDraft::DrawGarmentSide() const
{
    const MeasurementRecord& r = Record();
    const double hip = r.HipCircumference;
    const Point2D& U = b_.U;
    const Point2D& CBW = b_.CBW;
    PointSeq side;
    auto sideCurve = [&](const PointSeq& controls) {
        if (!BezierPoints(controls, CurveCount(50, 12), side)) {
            SetStatusText(FrontBezierMessage);
            // An empty list makes DrawGarmentAllowances leave out the side allowance.
            side.clear();
            return;
        }
        MoveTo(Down, U);
        LineThrough(Down, side, 0, side.size() - 1);
    };
    switch (code_) {
    case 901:
        Polyline(Down, {U, WS_});
        Polyline(Down, {CBW, {0, CBW.y + 5}, {WS_.x - 1.375, CBW.y + 5}, {WS_.x + 0.625, CBW.y + 4.75}, WS_});
        // The center-back extension.
        Polyline(Down, {b_.CBN, {-1, b_.CBN.y}, {-1, CBW.y + 5}, {0, CBW.y + 5}});
        break;
    case 902:
        sideCurve({U, {U.x, U.y + 4}, {U.x - 3, CBW.y - 6}, {hip / 4 + 0.2, CBW.y - 2}, {hip / 4 + 0.2, CBW.y}});
        Polyline(Down, {{hip / 4 + 0.2, CBW.y}, {U.x, CBW.y}, CBW});
        break;
    case 903:
    case 904: {
        const Point2D Hc{hip / 4 + 0.375, WS_.y + 5.75};
        const Point2D K{WS_.x + 1, WS_.y};
        PointSeq waist;
        Polyline(Down, {CBW, {0, WS_.y + 6}, {hip / 4 + 0.375 - 2, WS_.y + 6}, Hc, PointToward(K, Hc, 1)});
        // Rounds the corner at the waist with a curve that begins and ends 1 away from K on either
        // side.
        if (BezierPoints({PointToward(K, Hc, 1), K, PointToward(K, U, 1)}, CurveCount(50, 12), waist))
            LineThrough(Down, waist, 1, waist.size() - 1);
        else
            SetStatusText(PrincessBackCurveMessage);
        LineTo(Down, U);
        break;
    }
    case 905: {
        const double waist = (static_cast<double>(r.BackWaist) + r.FrontWaist) / 4;
        // A quarter of the eased waist, used as the pleat's width. DrawGarmentMarks and
        // DrawGarmentAllowances repeat the formula, so the three must change together. Waists of
        // 14 and 15 give 7.25 and a width of 2.0625.
        const double rr = (waist + 1) / 4;
        Polyline(Down, {U,
                        {waist + 2 + rr, WS_.y},
                        {hip / 4 + 1.375 + rr - 1, CBW.y + 5.5},
                        {hip / 4 - 0.75 + rr, CBW.y + 6},
                        {0, CBW.y + 6},
                        CBW});
        break;
    }
    case 930:
    case 931: Polyline(Down, {U, {U.x, CBW.y}, CBW}); break;
    case 932:
        sideCurve({U, {U.x, U.y + 4}, {U.x - 2, CBW.y - 10}, {U.x, CBW.y - 4}, {U.x, CBW.y - 0.375}});
        Polyline(Down, {{U.x, CBW.y - 0.375}, {U.x - 3, CBW.y}, CBW});
        break;
    }
    return side;
}

void BackDraft::DrawGarmentMarks(const DraftingPens& pens) const
{
    const Point2D& U = b_.U;
    switch (code_) {
    case 903:
    case 904: {
        // The long back dart, a fish-eye ending below the hem line.
        const Point2D top{x_, U.y + 0.5};
        const double bottom = b_.CBW.y + 7;
        Polyline(Down, {L2_, top, L1_, {x_ - 0.125, bottom}});
        Line(Down, {x_ + 0.125, bottom}, L2_);
        for (const Point2D& p : {PointToward(top, L1_, 1), PointToward(top, L2_, 1), L1_, L2_})
            Tick(p);
        break;
    }
    case 905: {
        const double waist = (static_cast<double>(Record().BackWaist) + Record().FrontWaist) / 4;
        const double rr = (waist + 1) / 4;
        // The pleat's fold lines, from the waist to the hem.
        const Point2D pleat{L1_.x + 1 + rr, WS_.y};
        const double hem = b_.CBW.y + 6;
        CanvasSelectPen(pens.DashPen);
        Line(Down, pleat, {pleat.x - 0.375, hem});
        // The two folds are rr apart at the waist and 0.75 closer at the hem: 2.0625 narrows to
        // 1.3125.
        Polyline(Down, {pleat, {L1_.x + 1, WS_.y}, {L1_.x + 1.375, hem}});
        CanvasSelectPen(pens.ThickPen);
        break;
    }
    case 930:
        Tick({U.x, b_.CBW.y - 4});  // the side slit
        Tick({0, b_.CBN.y + 4});
        break;
    case 932: Tick({0, b_.CBN.y + 4}); break;
    }
}

// Draws the neck facing on the far side of center back. Its outer edge runs from the shoulder end
// F to 6.5 below the center-back neck.
void BackDraft::DrawFacing(const DraftingPens& pens) const
{
    const Point2D& F = facingF_;
    const double depth = b_.CBN.y + 6.5;
    Line(Down, Mirror(b_.N), Mirror(F));
    PointSeq outer;
    if (BezierPoints({Mirror(F), Mirror({F.x / 2 + 2, (depth + F.y) / 2 + 2}), Mirror({0, depth})},
                     CurveCount(50, 12), outer))
        Polyline(Down, outer);
    else
        SetStatusText(MeasurementErrorMessage);
    // The facing's neck seam.
    XYPolygon polygon;
    const double a = b_.N.x - 0.375;
    // The ellipse is 0.375 narrower on each side and 0.375 higher than the neckline. A neck no
    // wider than that leaves nothing to draw.
    if (a > 0 && EllipsePolygon(-a, -0.375 - b_.CBN.y, a, -0.375 + b_.CBN.y, CurveCount(150, 40), polygon)) {
        const PointSeq points = PolygonPoints(polygon);
        const std::size_t q = (points.size() - 1) / 4;
        CanvasSelectPen(pens.MarkPen);
        MoveTo(Down, Mirror({-points[q].x, points[q].y}));
        for (std::size_t i = q + 1; i <= 2 * q; ++i)
            LineTo(Down, Mirror({-points[i].x, points[i].y}));
        CanvasSelectPen(pens.ThickPen);
    }
}

// Takes the curves by value because OffsetCurve shifts the points it is given, and the joins below
// are read from the shifted ones. With no seam allowance set, nothing is drawn.
void BackDraft::DrawGarmentAllowances(const DraftingPens& pens, const std::optional<Point2D>& neck,
                                      PointSeq upper, PointSeq lower, PointSeq side) const
{
    const double d = Draft.SeamAllowance;
    if (d == 0)
        return;
    const Point2D& U = b_.U;
    const Point2D& N = b_.N;
    const Point2D& S = b_.S;
    // Each stays empty when its curve is missing or could not be offset, and the lines that would
    // join there are then skipped.
    std::optional<Point2D> armholeStart, armholeEnd, armholeBefore;
    if (upper.size() >= 2 && OffsetCurve(-d, 1, static_cast<std::int32_t>(upper.size()), upper.data(), 0))
        armholeStart = upper.front();
    if (lower.size() >= 3 && OffsetCurve(-d, 1, static_cast<std::int32_t>(lower.size()), lower.data(), 0)) {
        armholeEnd = lower[lower.size() - 2];
        armholeBefore = lower[lower.size() - 3];
    }
    CanvasSelectPen(pens.MarkPen);
    // The shoulder, carried d beyond the tip and to the neckline allowance.
    const Point2D u = PointToward({0, 0}, {S.x - N.x, S.y - N.y}, 1);
    // A right angle to the shoulder, pointing up out of the piece: for a level shoulder u is (1,
    // 0) and this is (0, -d).
    const Point2D out{u.y * d, -u.x * d};
    const Point2D S2{S.x + out.x + d * u.x, S.y + out.y + d * u.y};
    // The neckline allowance is a fixed 0.375, whatever d is, so the shoulder line runs that far
    // past N.
    const Point2D N2{N.x + out.x - 0.375 * u.x, N.y + out.y - 0.375 * u.y};
    Line(Down, S2, N2);
    if (armholeStart)
        Line(Down, S2, *armholeStart);
    if (neck)
        Line(Down, N2, *neck);

    const MeasurementRecord& r = Record();
    const double hip = r.HipCircumference;
    const Point2D& CBW = b_.CBW;
    const Point2D corner{U.x + d, U.y - d};
    switch (code_) {
    case 901:
    case 905: {
        if (armholeEnd)
            Line(Down, corner, *armholeEnd);
        const double waist = (static_cast<double>(r.BackWaist) + r.FrontWaist) / 4;
        const double rr = (waist + 1) / 4;
        if (code_ == 901)
            Polyline(Down, {corner, {WS_.x + d, WS_.y}, {WS_.x + 0.625 + d, WS_.y + 4.75}});
        else
            Polyline(Down, {corner, {waist + 2 + rr + d, WS_.y}, {hip / 4 + 1.375 + rr - 1 + d, CBW.y + 5.5}});
        break;
    }
    case 902:
    case 932: {
        if (side.size() < 2 ||
            !OffsetCurve(-d, 1, static_cast<std::int32_t>(side.size()), side.data(), 0) || !armholeEnd)
            break;
        Point2D X;
        // Extends the last armhole segment and the first side segment until they cross, which
        // gives the allowance a closed corner under the arm. Lines that do not cross are left
        // open.
        if (IntersectLines(armholeBefore->x, armholeBefore->y, armholeEnd->x, armholeEnd->y, side[0].x,
                           side[0].y, side[1].x, side[1].y, &X) != 0) {
            Line(Down, *armholeEnd, X);
            Line(Down, side[0], X);
        }
        break;
    }
    case 903:
    case 904: {
        const auto outward = [d](const Point2D& p) { return Point2D{p.x + d, p.y}; };
        const Point2D Hc{hip / 4 + 0.375, WS_.y + 5.75};
        const Point2D K{WS_.x + 1, WS_.y};
        const Point2D P1 = PointToward(K, Hc, 1), P2 = PointToward(K, U, 1);
        Polyline(Down, {{0, WS_.y + 7}, {hip / 4 + 0.375 - 2 + d, WS_.y + 7}, {hip / 4 + 0.625 + d, WS_.y + 6.75},
                        outward(P1)});
        PointSeq waist;
        if (BezierPoints({outward(P1), outward(K), outward(P2)}, CurveCount(50, 12), waist))
            LineThrough(Down, waist, 1, waist.size() - 1);
        LineTo(Down, outward(U));
        if (armholeEnd)
            LineTo(Down, *armholeEnd);
        break;
    }
    case 930:
    case 931:
        if (armholeEnd)
            Polyline(Down, {*armholeEnd, {U.x + d, U.y}, {U.x + d, CBW.y}});
        break;
    }
    CanvasSelectPen(pens.ThickPen);
}

// Center back, shoulder and neckline come first for every style; the switch adds the rest. Only a
// failed princess seam gives 0.
int BackDraft::Draw(int scale) const
{
    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);
    MoveTo(Down, b_.CBW);
    LineTo(Down, b_.CBN);
    MoveTo(Down, b_.N);
    LineTo(Down, b_.S);
    const std::optional<Point2D> neck = DrawNeckline(pens);
    const Point2D& U = b_.U;
    PointSeq upper, lower;
    switch (code_) {
    case 101:
    case 102:
        DrawArmhole(upper, lower);
        MoveTo(Down, U);
        CanvasLineTo(U.x + 0.375, U.y);
        LineTo(Down, WS_);
        LineTo(Down, L2_);
        LineTo(Down, L1_);
        MoveTo(Down, L2_);
        LineTo(Down, T_);
        LineTo(Down, L1_);
        LineTo(Down, b_.CBW);
        break;
    case 106:
    case 107:
        DrawArmhole(upper, lower);
        MoveTo(Down, U);
        // Side seams of the shell, shirtwaist and kimono flare to 0.5 outside the unshaped side at
        // the lower edge.
        CanvasLineTo(sideX_ + 0.5, b_.CBW.y);
        LineTo(Down, b_.CBW);
        break;
    case 108:
        MoveTo(Down, b_.S);
        LineTo(Down, K_);
        LineThrough(Down, underarm_, 0, underarm_.size() - 1);
        CanvasLineTo(sideX_ + 0.5, b_.CBW.y);
        LineTo(Down, b_.CBW);
        break;
    case 109:
        if (!DrawPrincess())
            return 0;
        break;
    case 110:
        DrawArmhole(upper, lower);
        DrawHip();
        break;
    default: {
        if (!DrawArmhole(upper, lower)) {
            // Points of a failed armhole must not reach the allowances, which test the sizes of
            // these lists.
            upper.clear();
            lower.clear();
        }
        PointSeq side = DrawGarmentSide();
        DrawGarmentMarks(pens);
        if (HasFacing())
            DrawFacing(pens);
        DrawGarmentAllowances(pens, neck, std::move(upper), std::move(lower), std::move(side));
        break;
    }
    }
    CanvasSelectPen(pens.ThinPen);
    CanvasLine(1, b_.CBN.y, 1, b_.CBW.y - 1);
    CanvasLine(b_.B.x - 1, U.y, b_.B.x - 1, b_.CBW.y - 1);
    CanvasSelectPen(pens.ThickPen);
    return 1;
}

}  // namespace

// Returns 1 when the back was drawn and 0 when the code, a measurement or a step stopped it. The
// title is set before the measurements are checked.
int DraftBackBodice(int code, int scale)
{
    if (code >= 103 && code <= 105)
        return DraftBackNecklineVariant(code, scale);
    const BackStyle* style = FindBackStyle(code);
    if (!style)
        return Stop(UnknownStyleMessage, false);
    SetPieceTitle(IsSleeveless(*style) ? style->sleevelessTitle : style->title);
    if (!BackMeasurementsComplete() || !FrontMeasurementsComplete())
        return 0;
    if (Record().WidthAcrossShoulderBlades == 0.0f)
        return Stop(BackIncompleteMessage, false);
    const bool garment = IsGarmentBack(code);
    // The garments' sides and hems are drawn from the hip measurement.
    if (garment && Record().HipCircumference == 0.0f)
        return Stop(HipMessage, false);
    Draft.UnitsPerInch = scale;
    const double shoulderX = garment ? GarmentShoulderX(code)
                                     : static_cast<double>(Record().BackWidthAcrossShoulders) / 2 + 0.25;
    setgeostatus(0);
    // BuildBackBlock solves its shoulder triangle with the bare slope even for a garment's wider
    // shoulder, so the test uses the bare slope too. GarmentBackNeck adds ease to the slope and so
    // passes whenever this does.
    if (shoulderX > Record().BackShoulderSlope)
        return Stop(BackShoulderMessage, true);
    // The hip-length back matches its side seam to the front's, so the front
    // is worked out from these measurements first.
    if (code == 110 && !UpdateFrontHipSideLength())
        return 0;
    BackDraft back(*style);
    if (!back.Construct(shoulderX))
        return 0;
    return back.Draw(scale);
}
