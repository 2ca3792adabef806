/*
 * Supplies drafting routines with pens, message boxes and right-triangle arithmetic, selecting
 * pens through the shared Draft state.
 */
#include "canvas/DraftHelpers.h"

#include "canvas/DraftContext.h"
#include "geometry/Geometry.h"
#include "platform/Dialogs.h"

#include <cmath>
#include <string>

DraftingPens CreateDraftingPens(int scale)
{
    const Rgb black{0, 0, 0};
    const Rgb grey{0x50, 0x50, 0x50};
    return DraftingPens{
        Pen{PenStyle::Solid, 1, black},
        Pen{PenStyle::Dotted, 1, grey},
        Pen{PenStyle::Dashed, scale <= 25 ? 1 : 2, black},
        Pen{PenStyle::Solid, 2, black},
    };
}

void CanvasSelectPen(const Pen& pen)
{
    // Stored even when no device receives the pen, so a helper can still restore it.
    Draft.SelectedPen = pen;
    if (!Draft.BoundsPass && Draft.CanvasDC)
        Draft.CanvasDC->SelectPen(pen);
}

void InitDraftingGeometry()
{
    initgeometry();
    Geometry.GeometryBeep = MessageBeep;
}

void ShowMessage(const char* text)
{
    MessageBox(Platform.MainWindow, text, "QUILLMARK", MsgButtons::Ok);
}

void ShowMessage4(const char* a, const char* b, const char* c, const char* d)
{
    ShowMessage((std::string(a) + ' ' + b + ' ' + c + ' ' + d).c_str());
}

bool RightTriangleLeg(double a, double c, double& out)
{
    // Equal lengths pass and give 0; a = 3 with c = 5 gives 4.
    if (a * a > c * c) {
        MessageBeep();
        out = a;
        return false;
    }
    out = std::sqrt(c * c - a * a);
    return true;
}

void PerpendicularPoint(double m, double d, double x0, double y0, double& outX, double& outY)
{
    // Measured from the y axis, so sine gives the x part and cosine the y part: m = 0.75, d = 5
    // yields (x0 - 4, y0 - 3).
    const double t = std::atan2(1.0, m);
    outX = x0 - d * std::sin(t);
    outY = y0 - d * std::cos(t);
}
