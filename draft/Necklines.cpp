/*
 * Drafts the front and the back of a sleeveless top by building a bodice block from the
 * measurements, moving its points and drawing the result. Both drafts keep one order: look up the
 * title, set the scale, check the measurements, move the points, then draw the outline with the
 * thick pen and the inner lines with the thin one. Parts of the outline go on from where the pen
 * was left, so those steps cannot be reordered. The checks that can stop a draft come before the
 * first line; a curve that fails later costs a message and that curve, not the piece.
 */
#include "draft/Necklines.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "draft/Bodices.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

using namespace bodice;

namespace {

const char* const UnknownStyleMessage = "There is no neckline of this style.";
const char* const FrontIncompleteMessage = "Front measurements incomplete.";
const char* const BackIncompleteMessage = "Back measurements incomplete.";
const char* const ShoulderSlopeMessage =
    "The shoulder slope must be more than 1/2 the width across shoulders.";
const char* const ShoulderLengthMessage = "Measurement Error. Check shoulder length.";
const char* const FrontSplineMessage = "Spline error in front bodice.";
const char* const FrontEllipseMessage = "Error generating ellipse";
const char* const BackShoulderMessage =
    "Measurement error! The shoulder slope must be more than 1/2 the width across shoulders.";
const char* const CurveErrorMessage = "Error drawing curve.";
const char* const BackArmholeMessage = "Measurement error in Bodice Back.";

constexpr YSense Up = YSense::Up;
constexpr YSense Down = YSense::Down;

// An unlisted code gives null, on which the draft stops before it touches the scale or the title.
const char* FrontTitle(int code)
{
    switch (code) {
    case 3: return "V-neck Front";
    case 4: return "Round Neckline Front";
    case 5: return "Asymmetrical Neckline Front";
    default: return nullptr;
    }
}

const char* BackTitle(int code)
{
    switch (code) {
    case 103: return "V-Neck Back";
    case 104: return "Round neckline Back";
    case 105: return "Asym. neckline Back";
    default: return nullptr;
    }
}

// Draws from N to CN and leaves the pen at CN, also when the spline fails, because the caller goes
// straight on from there to W. Code 3 takes neither branch and gets one straight line; code 5 goes
// first to x = -2.5 at CN's level and then runs level to CN.
void DrawFrontNeckline(int code, const Point2D& N, const Point2D& CN)
{
    MoveTo(Up, N);
    if (code == 4) {
        PointSeq points;
        if (!FrontNecklinePoints(N, CN, CurveCount(50, 12), points)) {
            SetStatusText(FrontSplineMessage);
            MoveTo(Up, CN);
            return;
        }
        LineThrough(Up, points, 0, points.size() - 1);
    } else if (code == 5) {
        CanvasLineToUp(-2.5, CN.y);
    }
    LineTo(Up, CN);
}

// The highest y (upward) at which the vertical at x crosses the line through
// `outline`, or `otherwise` when it does not cross it.
double TopAt(const PointSeq& outline, double x, double otherwise)
{
    bool crossed = false;
    double top = otherwise;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Point2D a = outline[i - 1], b = outline[i];
        // An upright segment is passed over, as it would divide by zero below. The product is
        // positive when both ends lie on one side of x: for ends at -7 and -5, x = -6 gives -1 and
        // counts, x = -8 gives 3 and does not.
        if (a.x == b.x || (a.x - x) * (b.x - x) > 0)
            continue;
        const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        // The first crossing replaces `otherwise` even when it lies lower.
        if (!crossed || y > top)
            top = y;
        crossed = true;
    }
    return top;
}

}  // namespace

int DraftFrontNecklineVariant(int code, int scale)
{
    const char* title = FrontTitle(code);
    if (!title)
        return Stop(UnknownStyleMessage, false);
    Draft.ScalePercent = scale;
    setgeostatus(0);
    SetPieceTitle(title);
    if (!FrontMeasurementsComplete() || Record().WidthAcrossChest == 0.0f)
        return Stop(FrontIncompleteMessage, false);
    if (!BackMeasurementsComplete())
        return Stop(BackIncompleteMessage, false);
    FrontBlock block;
    switch (BuildFrontBlock(false, block)) {
    case FrontBlockFault::ShoulderWiderThanSlope: return Stop(ShoulderSlopeMessage, true);
    case FrontBlockFault::ShoulderLeg: return Stop(ShoulderLengthMessage, true);
    case FrontBlockFault::None: break;
    }
    // These are copies, so moving them leaves `block` as it was built.
    auto [W, CN, S, N, U, AC] = block;
    // Saved before U is lowered, because the neckline goes down to the old level: with U.y at -8,
    // CN.y becomes -8, U.y -8.5 and the hem -23.5.
    const double yU0 = U.y;
    // The armhole is placed from the shoulder point as it was before NarrowFrontShoulder, so Sb
    // has to be taken first.
    const Point2D Sb = S;
    U.x += 0.25;
    U.y -= 0.5;
    NarrowFrontShoulder(S, N);
    CN.y = yU0;
    W.y = U.y - 15;
    const Point2D sideHem{U.x - 0.5, W.y};

    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);
    DrawFrontNeckline(code, N, CN);
    LineTo(Up, W);
    LineTo(Up, sideHem);
    LineTo(Up, U);
    const Point2D E{Sb.x + 0.5, AC.y};
    PointSeq armhole;
    // U, the armhole round to E, S and N: the top of the piece at the side.
    PointSeq outline{U};
    // If the ellipse fails, `outline` runs straight from U to E, so TopAt still has a side to
    // measure against.
    if (FrontArmholeEllipse(U, Sb.x, AC, CurveCount(200, 40), armhole)) {
        MoveTo(Up, U);
        LineThrough(Up, armhole, LastQuarterStart(armhole.size()), armhole.size() - 1);
        LineTo(Up, armhole.front());
        outline.insert(outline.end(), armhole.begin() + LastQuarterStart(armhole.size()),
                       armhole.end());
    } else {
        SetStatusText(FrontEllipseMessage);
    }
    outline.insert(outline.end(), {E, S, N});
    Line(Up, S, E);
    Line(Up, S, N);
    Line(Up, sideHem, W);

    CanvasSelectPen(pens.ThinPen);
    CanvasLineUp(-1, CN.y - 1, -1, W.y + 1);
    CanvasLineUp(AC.x, TopAt(outline, AC.x, S.y - 1), AC.x, W.y);
    CanvasSelectPen(pens.ThickPen);
    return 1;
}

int DraftBackNecklineVariant(int code, int scale)
{
    const char* title = BackTitle(code);
    if (!title)
        return Stop(UnknownStyleMessage, false);
    Draft.ScalePercent = scale;
    setgeostatus(0);
    SetPieceTitle(title);
    if (!BackMeasurementsComplete())
        return 0;
    if (Record().WidthAcrossShoulderBlades == 0.0f)
        return Stop("Back Bodice measurements are incomplete.", false);
    const double shoulderX = static_cast<double>(Record().BackWidthAcrossShoulders) / 2 + 0.25;
    // This message does not end the draft. A width of 15 gives a shoulderX of 7.75, so a slope of
    // 7.5 brings it up.
    if (shoulderX > Record().BackShoulderSlope)
        SetStatusText(BackShoulderMessage);
    BackBlock b = BuildBackBlock(shoulderX);
    b.CBN.y = 3;
    // N and S are both measured from the block's own N, at 2 and 4 inches, so b.N must stay
    // unchanged until both are found.
    const Point2D N = PointToward(b.N, b.S, 2);
    const Point2D S = PointToward(b.N, b.S, 4);
    // y grows downward here, so adding lowers the underarm; the control point goes down with it.
    b.LowerControl.y += 0.5;
    b.U.y += 0.5;
    const double hem = b.U.y + 15;
    b.CBW.y = hem;
    b.B.x = S.x - 0.25;
    b.LowerControl.x = b.B.x;

    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);
    Line(Down, b.CBW, b.CBN);
    XYPolygon neckline;
    // The ellipse is centered on the origin and 3 deep, so its lowest point lies at the depth
    // given to b.CBN.y. The two values have to change together.
    if (EllipsePolygon(-N.x, -3, N.x, 3, CurveCount(150, 40), neckline)) {
        // The scoop starts one step inside the shoulder's inner end, which
        // lies lower than the ellipse's end; a line joins the two.
        MoveTo(Down, N);
        CanvasLineThrough(neckline.head, 1, (PolygonSize(neckline) - 1) / 4);
    } else {
        SetStatusText(CurveErrorMessage);
    }
    Line(Down, N, S);
    const double mid = (b.B.y + b.U.y) / 2;
    const int count = CurveCount(50, 12);
    // The armhole is two curves joined at (b.B.x, mid). The lower one leaves the join upright
    // because its control point shares b.B.x. If one half fails, the other is still drawn; Stop is
    // called here for its message, and its result is dropped.
    for (const PointSeq& controls : {PointSeq{S, {b.B.x - 0.1, b.B.y}, {b.B.x, mid}},
                                     PointSeq{{b.B.x, mid}, b.LowerControl, b.U}}) {
        PointSeq points;
        if (!BezierPoints(controls, count, points)) {
            Stop(BackArmholeMessage, true);
            continue;
        }
        MoveTo(Down, points.front());
        LineThrough(Down, points, 1, points.size() - 1);
    }
    MoveTo(Down, b.U);
    CanvasLineTo(b.U.x, hem);
    CanvasLineTo(0, hem);

    CanvasSelectPen(pens.ThinPen);
    CanvasLine(1, b.CBN.y, 1, hem - 1);
    CanvasLine(b.B.x - 1, S.y, b.B.x - 1, hem - 1);
    CanvasSelectPen(pens.ThickPen);
    return 1;
}
