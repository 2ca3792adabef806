// Small pieces the printing tests print: a rectangle, two lines from one
// corner, and two 10-inch rulers with the lengths they come out at in a PDF.
#pragma once

#include "PdfReading.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "views/PrintTiled.h"

// A rectangle from the origin, `width` by `height` inches, y downward.
inline PieceDrawing BoxPiece(double width, double height)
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

// A 10-inch line down the page at x = 1 and a 10-inch line across at y = 5,
// which runs on into the second column of pages.
inline void Rulers()
{
    SetPieceTitle("Rulers");
    CanvasSelectPen(Pen{PenStyle::Solid, 2, {}});
    CanvasLine(1, 0.25, 1, 10.25);
    CanvasLine(0, 5, 10, 5);
}

struct RulerLengths {
    double down = 0, across = 0;
};

// The lengths of the Rulers in `pdf`, tiled pages with margins of 0.25 inch,
// printed with lengths divided by `printed`. The across line runs over two
// pages: the sum of its parts.
inline RulerLengths MeasureRulers(const std::string& pdf, Calibration printed)
{
    constexpr double margin = 0.25;
    constexpr int dpi = 200;
    const Raster first = Render(pdf, 1, dpi), second = Render(pdf, 2, dpi);
    auto px = [](double inches) { return static_cast<int>(inches * dpi); };
    if (first.width == 0 || second.width == 0)
        return {};
    const int row = px(margin + 5.0 / printed.y);
    const int acrossFirst = DarkRun(first, px(margin + 4.0), row, false);
    const int acrossSecond = DarkRun(second, px(margin + 1.0), row, false);
    const int down = DarkRun(first, px(margin + 1.0 / printed.x), px(margin + 3.0), true);
    // Less the half pen-widths beyond each end (square caps).
    constexpr double pen = 0.02;
    return {down / double(dpi) - pen, (acrossFirst + acrossSecond) / double(dpi) - pen};
}
