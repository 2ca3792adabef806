/*
 * Takes a garment from its request to one print job per chosen piece. A box is offered when
 * GarmentPieceCall finds a call for its piece, and the chosen boxes become pieces in
 * GarmentPrintOrder. Print checks the values, writes scale and seam allowance to the shared Draft,
 * and hands PrintTiled a callback that drafts the piece. That callback reads the scale and the
 * T-shirt size from shared state, so both must be set before the loop starts.
 */
#include "views/GarmentPrint.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "platform/Printer.h"
#include "views/PrintChecks.h"
#include "views/PrintTiled.h"

using namespace garment_print;

namespace {

struct PieceBox {
    int box;
    GarmentPiece piece;
};

constexpr PieceBox PieceBoxes[] = {
    {FrontBox, GarmentPiece::Front},     {BackBox, GarmentPiece::Back},
    {SleeveBox, GarmentPiece::Sleeve},   {CollarBox, GarmentPiece::Collar},
    {PocketsBox, GarmentPiece::Pockets}, {OtherBox, GarmentPiece::Other},
};

const PieceBox* FindBox(int box)
{
    for (const PieceBox& b : PieceBoxes)
        if (b.box == box)
            return &b;
    return nullptr;
}

int BoxOf(GarmentPiece piece)
{
    for (const PieceBox& b : PieceBoxes)
        if (b.piece == piece)
            return b.box;
    return 0;
}

std::optional<PieceCall> PrintedCall(const GarmentPrintRequest& request, GarmentPiece piece)
{
    // Turns the size button's number into a size from 0: Large, 603, gives 603 - 600 = 3.
    return GarmentPieceCall(request, piece, Style.TShirtSize - ExtraSmall);
}

}  // namespace

int PrintGarmentPiece(const GarmentPrintRequest& request, GarmentPiece piece)
{
    const std::optional<PieceCall> call = PrintedCall(request, piece);
    const DraftingRoutine* routine = call ? FindPieceRoutine(*call) : nullptr;
    // Leaves before the shared style state is touched.
    if (!routine)
        return 0;
    // Every pass drafts the style the dialog was opened for, whatever a
    // routine's failed check left in the shared style state.
    Style.CurrentStyleIndex = request.styleIndex;
    Style.StyleOptionIndex = request.optionIndex;
    return routine->run(call->arguments, Draft.UnitsPerInch);
}

GarmentPrintDialog::GarmentPrintDialog(const GarmentPrintRequest& request) : request_(request)
{
    Draft.UnitsPerInch = 100;
    Style.TShirtSize = Large;
    Style.StyleOptionIndex = request.optionIndex;
}

bool GarmentPrintDialog::Offers(int box) const
{
    const PieceBox* b = FindBox(box);
    // Size 0 will do, because the size changes only an argument and never whether a call exists.
    return b && GarmentPieceCall(request_, b->piece, 0).has_value();
}

bool GarmentPrintDialog::Enabled(int box) const { return boxes_.Enabled(box, Offers(box)); }

bool GarmentPrintDialog::Checked(int box) const { return boxes_.Checked(box); }

void GarmentPrintDialog::Click(int box)
{
    if (Enabled(box))
        boxes_.Toggle(box);
}

bool GarmentPrintDialog::ShowsSizeFrame() const
{
    const int code = request_.styleIndex;
    // These are the codes drafted with a size in GarmentPieces.cpp, and the two tests must agree.
    // A knit top left out here would stay at Large, since ChooseSize ignores presses while the
    // frame is hidden.
    return (code >= 26 && code <= 34) || code == 37;
}

void GarmentPrintDialog::ChooseSize(int button)
{
    if (ShowsSizeFrame() && button >= ExtraSmall && button <= ExtraLarge)
        Style.TShirtSize = button;
}

std::vector<GarmentPiece> GarmentPrintDialog::ChosenPieces() const
{
    std::vector<GarmentPiece> pieces;
    for (GarmentPiece piece : GarmentPrintOrder) {
        const int box = BoxOf(piece);
        // The offer is tested under "print all" too, or pieces the garment lacks would enter the
        // list and a garment with nothing to print would not be noticed.
        if (Offers(box) && (PrintAllPieces() || Checked(box)))
            pieces.push_back(piece);
    }
    return pieces;
}

bool GarmentPrintDialog::Print(WindowHandle dialog, int scale, float seamAllowance,
                               const PrintOptions& options)
{
    const std::vector<GarmentPiece> pieces = ChosenPieces();
    if (pieces.empty()) {
        TellNothingChosen();
        return false;
    }
    if (!PrintValuesAccepted(scale, seamAllowance))
        return false;
    // Shared values change only after both checks, so a refused print leaves the scale and
    // allowance as they were.
    Draft.UnitsPerInch = scale;
    Draft.SeamAllowance = seamAllowance;
    // Must be cleared before the loop, which stops at any nonzero value.
    Printing.UserAbort = 0;
    for (GarmentPiece piece : pieces) {
        // A routine that stops before it names its piece must not print
        // under the title of the piece before.
        SetPieceTitle("");
        if (!PrintTiled(dialog, [&] { PrintGarmentPiece(request_, piece); }, options) || Printing.UserAbort)
            break;
    }
    // Reached after a cancelled or failed job as well, so the preview gets its zoom back. The seam
    // allowance keeps the printed value.
    Draft.UnitsPerInch = Style.ViewZoom;
    return true;
}
