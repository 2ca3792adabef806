/*
 * Drafts the waistband as a closed rectangle with one corner at (1, 1), its length taken from the
 * current measurement record.
 */
#include "draft/Waistband.h"

#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"

int DraftWaistband(float width, int scale)
{
    Draft.UnitsPerInch = scale;
    setgeostatus(0);
    SetPieceTitle("Waistband");
    const DraftingPens pens = CreateDraftingPens(scale);
    CanvasSelectPen(pens.ThickPen);

    // Waists of 14 and 13 inches give a length of 30.
    const double L = static_cast<double>(Record().BackWaist) + Record().FrontWaist + 3.0;
    const float w = width + 2.25f;

    CanvasMoveTo(1, 1);
    CanvasLineTo(1 + w, 1);
    CanvasLineTo(1 + w, 1 + L);
    CanvasLineTo(1, 1 + L);
    CanvasLineTo(1, 1);
    return 1;
}
