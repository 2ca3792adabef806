/*
 * Turns the pants dialog's boxes into a list of pieces and prints each as its own job. Style,
 * waistband and pocket decide which boxes are offered, and some styles add further pieces behind a
 * chosen box. Print stores waistband width, scale and seam allowance in shared state before the
 * first job, because PrintPantsPiece reads the width from there on each drawing.
 */
#include "views/PantsPrint.h"

#include "canvas/DraftContext.h"
#include "draft/Pants.h"
#include "draft/StyleState.h"
#include "platform/Printer.h"
#include "views/PrintChecks.h"
#include "views/PrintTiled.h"
#include "views/StyleNames.h"

using namespace pants_print;

namespace {

constexpr int AllElasticBand = 3;

// The order of the rows is also the print order, since ChosenPieces walks this table.
constexpr struct {
    int box;
    PantsPiece piece;
} PieceBoxes[] = {
    {FrontBox, PantsPiece::Front},
    {BackBox, PantsPiece::Back},
    {WaistbandBox, PantsPiece::Waistband},
    {PocketsBox, PantsPiece::Pockets},
};

}  // namespace

float WaistbandWidth(float typed)
{
    // Written as a negation so that a NaN, which fails every comparison, also becomes 1. A typed
    // 0.5 gives 1, 7 gives 5, and 2.5 stays.
    if (!(typed >= 1.0f))
        return 1.0f;
    return typed > 5.0f ? 5.0f : typed;
}

int PrintPantsPiece(const PantsPrintRequest& request, PantsPiece piece)
{
    return DraftPantsPiece(request.pants, piece, Views.WaistbandWidth);
}

PantsPrintDialog::PantsPrintDialog(const PantsPrintRequest& request) : request_(request)
{
    Draft.UnitsPerInch = 100;
}

bool PantsPrintDialog::Offers(int box) const
{
    const PantsChoices& p = request_.pants;
    switch (box) {
    case FrontBox:
    case BackBox: return true;
    // An all-elastic waist is a casing cut in one with the pieces, except on
    // a front with a pocket; the hiphugger has facings instead.
    case WaistbandBox: return p.style != PantsHiphugger && (p.waistband != AllElasticBand || p.pocket);
    // The pocket choice is not asked: pants without one still offer this box, which PocketsText
    // then labels as the inside pocket.
    case PocketsBox: return p.style != PantsStretch;
    }
    return false;
}

bool PantsPrintDialog::Enabled(int box) const { return boxes_.Enabled(box, Offers(box)); }

bool PantsPrintDialog::Checked(int box) const { return boxes_.Checked(box); }

bool PantsPrintDialog::ShownChecked(int box) const
{
    // Under "print all" the offered boxes look checked without their own state being changed.
    return Checked(box) || (PrintAllPieces() && Offers(box));
}

void PantsPrintDialog::Click(int box)
{
    if (Enabled(box))
        boxes_.Toggle(box);
}

const char* PantsPrintDialog::PocketsText() const
{
    return request_.pants.pocket ? "Print P&ockets" : "Print Inside Pocket";
}

std::vector<PantsPiece> PantsPrintDialog::ChosenPieces() const
{
    const int style = request_.pants.style;
    std::vector<PantsPiece> pieces;
    for (const auto& b : PieceBoxes) {
        if (!Offers(b.box) || !(PrintAllPieces() || Checked(b.box)))
            continue;
        // Extra pieces go in directly behind the piece they belong to. A hiphugger with "print
        // all" gives front, front facing, back, back facing and pockets; its waistband is not
        // offered.
        pieces.push_back(b.piece);
        if (style == PantsHiphugger && b.piece == PantsPiece::Front)
            pieces.push_back(PantsPiece::FrontFacing);
        if (style == PantsHiphugger && b.piece == PantsPiece::Back)
            pieces.push_back(PantsPiece::BackFacing);
        if (style == PantsJeans && b.piece == PantsPiece::Pockets)
            pieces.insert(pieces.end(), {PantsPiece::JeansFrontPocket, PantsPiece::JeansBackPocket});
    }
    return pieces;
}

bool PantsPrintDialog::Print(WindowHandle asking, int scale, float waistbandWidth, float seamAllowance,
                             const PrintOptions& options)
{
    const std::vector<PantsPiece> pieces = ChosenPieces();
    if (pieces.empty()) {
        TellNothingChosen();
        return false;
    }
    if (!PrintValuesAccepted(scale, seamAllowance))
        return false;
    // An out of range width is silently brought to 1 to 5, whereas a bad scale or seam allowance
    // has already stopped the print above.
    Views.WaistbandWidth = WaistbandWidth(waistbandWidth);
    Draft.UnitsPerInch = scale;
    Draft.SeamAllowance = seamAllowance;
    Printing.UserAbort = 0;
    for (PantsPiece piece : pieces) {
        // A routine that stops before it names its piece must not print
        // under the title of the piece before.
        SetPieceTitle("");
        // The first failed or cancelled job drops the remaining pieces, and the call still returns
        // true.
        if (!PrintTiled(asking, [&] { PrintPantsPiece(request_, piece); }, options) || Printing.UserAbort)
            break;
    }
    // The preview draws at this same shared scale, so it must be put back however the loop ended.
    Draft.UnitsPerInch = Style.ViewZoom;
    return true;
}
