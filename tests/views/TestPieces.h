// Small pieces the printing tests print: a rectangle and two lines from one
// corner.
#pragma once

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "views/PrintTiled.h"

// A rectangle from the origin, `width` by `height` inches, y downward.
inline PieceDrawing Box(double width, double height)
{
    return [=] {
        SetPieceTitle("Test box");
        CanvasSelectPen(Pen{PenStyle::Solid, 2, {}});
        CanvasMoveTo(0, 0);
        CanvasLineTo(width, 0);
        CanvasLineTo(width, height);
        CanvasLineTo(0, height);
        CanvasLineTo(0, 0);
    };
}

// A line 12 inches across and one 15 inches down from the same corner: two
// columns and two rows of pages, and nothing on the lower right one (B2).
inline void Corner()
{
    SetPieceTitle("Corner");
    CanvasSelectPen(Pen{PenStyle::Solid, 2, {}});
    CanvasLine(0, 0, 12, 0);
    CanvasLine(0, 0, 0, 15);
}
