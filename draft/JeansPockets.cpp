/*
 * Draws three pocket pieces of fixed size, reading no body measurement. DraftJeansPockets sets the
 * scale and the pens, then draws either a straight-sided or pointed pocket through DrawJeansPocket
 * or the curved inside piece, both by way of DrawThrough.
 */
#include "draft/JeansPockets.h"

#include "draft/PantsParts.h"

using pants::Points;

namespace {

void DrawThrough(const Points& points)
{
    // front() needs at least one point, so an empty list draws nothing.
    if (points.empty())
        return;
    CanvasMoveTo(points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i)
        CanvasLineTo(points[i].x, points[i].y);
}

// The inside pocket piece: its curved edges and the notches and grain line.
void DrawInsidePiece()
{
    // The three curves share their end points (3, 10.5), (7.5, 8) and (7, 0.5), which closes the
    // outline; move one end and its neighbour must follow.
    DrawThrough(pants::Bezier({{7, 0.5}, {0, 2}, {-1, 7}, {0.25, 10.5}, {3, 10.5}},
                              pants::InseamError));
    DrawThrough(pants::Bezier({{3, 10.5}, {6, 10.5}, {6, 8.5}, {5, 9.5}, {6.5, 8}, {7.5, 8}},
                              pants::InseamError));
    DrawThrough(pants::Bezier({{7, 0.5}, {8, 4}, {7.5, 8}}, pants::InseamError));
    CanvasLine(6.5, 1, 7.5, 1);
    CanvasLine(7, 7, 8, 7);
    CanvasLine(5, 2, 5, 8);
}

// A jeans pocket w wide and h deep below its 1-inch turn-over band; the
// stitching line 5/8 inside the outline. The back pocket comes to a point.
void DrawJeansPocket(const DraftingPens& pens, bool back, double w, double h)
{
    CanvasLine(2, 3, 2, 5);
    CanvasLine(1.75, 4.75, 2, 5);
    CanvasLine(2.25, 4.75, 2, 5);
    CanvasText(2, 2, "Fabric: Cut 1");
    // t is the inset from the outline. The first pass draws the outline and the band, the second
    // the stitching line. Both start at y = 1, the fold.
    for (double t : {0.0, 0.625}) {
        if (t == 0) {
            CanvasSelectPen(pens.MarkPen);
            DrawThrough({{0, 0}, {w, 0}, {w, 1}, {0, 1}, {0, 0}});
            CanvasText(3, 1, "Fold Line");
            if (!back)
                CanvasText(5, 1, "Sew to front pocket facing");
        } else {
            CanvasSelectPen(pens.ThinPen);
        }
        // For the back pocket, w = 7.75 and h = 6.625 put the point at (3.875, 7.625) on the
        // outline and at (3.875, 7) on the stitching line.
        if (back)
            DrawThrough({{w - t, 1},
                         {w - t - 0.75, h - t},
                         {w / 2, h + 1 - t},
                         {0.75 + t, h - t},
                         {t, 1}});
        else
            DrawThrough({{w - t, 1}, {w - t, h + 1 - t}, {t, h + 1 - t}, {t, 1}});
    }
    // Leaves the thick pen selected, as the caller had it.
    CanvasSelectPen(pens.ThickPen);
}

}  // namespace

int DraftJeansPockets(int kind, int scale)
{
    Draft.UnitsPerInch = scale;
    setgeostatus(0);
    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);
    switch (kind) {
    case 1:
        SetPieceTitle("Jeans Front Little Pocket.");
        DrawJeansPocket(pens, false, 5.25, 4.625);
        break;
    case 2:
        SetPieceTitle("Jean Back Pocket.");
        DrawJeansPocket(pens, true, 7.75, 6.625);
        break;
    default:
        SetPieceTitle("Inside Pocket Piece");
        DrawInsidePiece();
        break;
    }
    return 1;
}
