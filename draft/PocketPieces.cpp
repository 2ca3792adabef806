#include "draft/PocketPieces.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "draft/Bodices.h"
#include "measure/MeasurementRecord.h"

using bodice::PointSeq;

namespace {

void LinesTo(const PointSeq& points)
{
    for (const Point2D& p : points)
        CanvasLineTo(p.x, p.y);
}

// Three fixed control points: the geometry library always samples the curve.
PointSeq Curve(const PointSeq& controls, int count)
{
    PointSeq points;
    bodice::BezierPoints(controls, count, points);
    return points;
}

void DrawCurve(const PointSeq& controls)
{
    const PointSeq points = Curve(controls, 50);
    CanvasMoveTo(points.front().x, points.front().y);
    LinesTo(PointSeq(points.begin() + 1, points.end()));
}

struct PocketSize {
    double W, H, F;  // width, height below the fold, depth of the fold
};

PocketSize LowerPatchPocket()
{
    const float FW = Record().FrontWaist;
    if (FW < 13.5f)
        return {6.75, 6.625, 1.5};
    if (FW > 18.0f)
        return {7.75, 7.625, 1.5};
    return {7.25, 7.125, 1.5};
}

// A patch pocket with its fold-over top: the cutting line, then the stitching
// line 5/8 inside it, each with rounded bottom corners.
void DrawPatchPocket(const DraftingPens& pens, const PocketSize& size)
{
    const auto [W, H, F] = size;
    CanvasLine(2, 3, 2, 5);
    CanvasLine(1.75, 4.75, 2, 5);
    CanvasLine(2.25, 4.75, 2, 5);
    CanvasText(2, 2, "Fabric: Cut 1");
    for (const double o : {0.0, 0.625}) {
        if (o == 0) {
            CanvasMoveTo(0, 0);
            LinesTo({{W, 0}, {W, F}, {0, F}});
            CanvasMoveTo(W, 0);
            CanvasText(3, F, "Fold Line");
        } else {
            CanvasSelectPen(pens.ThinPen);
            CanvasMoveTo(W - o, F);
        }
        const double cornerTop = H - 2 + F, bottom = H - o + F;
        CanvasLineTo(W - o, cornerTop);
        DrawCurve({{W - o, cornerTop}, {W - o, bottom}, {W - 2, bottom}});
        CanvasLineTo(2, bottom);
        DrawCurve({{o, cornerTop}, {o, bottom}, {2, bottom}});
        CanvasMoveTo(o, cornerTop);
        if (o == 0)
            CanvasLineTo(0, 0);
        else
            CanvasLineTo(0.625, F);
    }
    CanvasSelectPen(pens.ThinPen);
}

void DrawWeltPocket(const DraftingPens& pens)
{
    // On paper the welt stands half an inch in from the left edge of the
    // page: the printed box reaches that far left, so the tiling keeps the
    // margin however many columns of pages the scale needs.
    if (Draft.BoundsPass && Draft.PrinterMode)
        CanvasMoveTo(-0.5, 0);
    CanvasMoveTo(0, 0);
    LinesTo({{6.75, 0}, {7, 1.75}, {6.75, 3.5}, {0, 3.5}, {0.25, 1.75}, {0, 0}});
    CanvasLine(0.25, 1.75, 7, 1.75);
    CanvasSelectPen(pens.ThinPen);
    CanvasMoveTo(0.625, 0.625);
    LinesTo({{6.25, 0.625}, {6.5, 1.75}, {6.25, 2.875}, {0.625, 2.875}, {0.875, 1.75}, {0.625, 0.625}});
    CanvasText(2, -4, "Fabric: Cut 1");
    CanvasText(2, -4.75, "Interfacing: Cut 1");
    CanvasText(2, 1.65, "Fold Line");
}

// A buttonhole: a bar down x = 1.25 with a short cross bar at each end.
void DrawButtonhole(double top, double bottom)
{
    CanvasLine(1.25, top, 1.25, bottom);
    CanvasLine(1.125, top, 1.375, top);
    CanvasLine(1.125, bottom, 1.375, bottom);
}

void DrawButtonPlacket()
{
    const PointSeq top = {{0, 0}, {2, 0.75}, {4, 0}};
    DrawCurve(top);
    DrawCurve({{0, 0.375}, {2, 1.25}, {4, 0.375}});
    CanvasLine(0, 0, 0, 7.375);
    CanvasLineTo(4, 7.375);
    CanvasLineTo(4, 0);
    CanvasLine(2, 0.375, 2, 7.375);
    CanvasLine(0.375, 0.375, 0.375, 7);
    CanvasLine(3.625, 0.375, 3.625, 7);
    CanvasLine(4, 0.375, 4, 7);
    CanvasLine(0.375, 7, 3.625, 7);
    CanvasText(1, 2, "Fabric cut two");
    DrawButtonhole(1.25, 1.75);
    DrawButtonhole(3.5, 4.25);
    DrawButtonhole(5.75, 6.5);

    // The interfacing, 5 to the right, covers the left half of the placket:
    // its top follows the placket's top curve up to the centre.
    CanvasMoveTo(5, 0);
    for (const Point2D& p : Curve(top, 150)) {
        CanvasLineTo(p.x + 5, p.y);
        if (p.x > 2)
            break;
    }
    CanvasLine(5, 0, 5, 7.375);
    CanvasLine(5, 7.375, 7, 7.375);
    CanvasLine(7, 7.375, 7, 0.375);
    CanvasText(6.25, 1.375, "X");
    CanvasText(6.25, 3.625, "X");
    CanvasText(6.25, 5.625, "X");
    CanvasText(6, 2, "Interfacing cut two");
}

}  // namespace

int DraftPocketPiece(int code)
{
    const char* title = code == 505   ? "Chest Pocket."
                        : code == 506 ? "Lower Patch Pocket."
                        : code == 507 ? "Lower Welt Pocket."
                        : code == 510 ? "Button Placket"
                                      : nullptr;
    if (!title)
        return 1;
    setgeostatus(GeoOk);
    SetPieceTitle(title);
    const DraftingPens pens = CreateDraftingPens(Draft.ScalePercent);
    CanvasSelectPen(pens.ThickPen);
    switch (code) {
    case 505: DrawPatchPocket(pens, {5.25, 4.625, 0.625}); break;
    case 506: DrawPatchPocket(pens, LowerPatchPocket()); break;
    case 507: DrawWeltPocket(pens); break;
    default: DrawButtonPlacket(); break;
    }
    return 1;
}
