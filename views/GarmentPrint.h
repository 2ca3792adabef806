// The garment print dialog of the blouse and shirt views without its window:
// which piece boxes it offers, the T-shirt size of the knit tops, its print
// button, and the printing of the chosen pieces one print job each.
#pragma once

#include "platform/Dialogs.h"
#include "views/GarmentPieces.h"
#include "views/PrintChecks.h"
#include "views/PrintTiled.h"

#include <vector>

// The dialog's controls.
namespace garment_print {
constexpr int PrintAll = 120, FrontBox = 121, BackBox = 122, SleeveBox = 123, CollarBox = 124,
              PocketsBox = 125, OtherBox = 126;
constexpr int ExtraSmall = 600, Large = 603, ExtraLarge = 604;  // the size buttons
}  // namespace garment_print

// The order the chosen pieces print in.
inline constexpr GarmentPiece GarmentPrintOrder[] = {
    GarmentPiece::Front,   GarmentPiece::Back,   GarmentPiece::Sleeve,
    GarmentPiece::Pockets, GarmentPiece::Collar, GarmentPiece::Other,
};

// The style view's drawing of a requested piece at UnitsPerInch, once: the
// drawing PrintTiled runs for each pass. The knit tops draw in the size
// Style.TShirtSize names. The routine's result; 0 when the garment has no
// such piece.
int PrintGarmentPiece(const GarmentPrintRequest& request, GarmentPiece piece);

class GarmentPrintDialog {
public:
    // Opening: the print scale is 100, the size Large, no box checked, the
    // request's option index the one drafted.
    explicit GarmentPrintDialog(const GarmentPrintRequest& request);

    const GarmentPrintRequest& Request() const { return request_; }

    // Whether piece box 121 ... 126 offers its piece: the garment has it.
    bool Offers(int box) const;
    // A box the user can click: 120 always, the others while they offer
    // their piece and "print all" is off.
    bool Enabled(int box) const;
    bool Checked(int box) const;
    // A click on an enabled box turns it over; on any other, nothing.
    void Click(int box);
    bool PrintAllPieces() const { return boxes_.PrintAllPieces(); }

    // The size frame is there for the knit tops only.
    bool ShowsSizeFrame() const;
    // A size button 600 ... 604: Style.TShirtSize.
    void ChooseSize(int button);

    // The OK button: "Print" and enabled while any box is checked, else
    // "Select" and disabled.
    const char* OkText() const { return boxes_.OkText(); }
    bool OkEnabled() const { return boxes_.AnyChecked(); }

    // The pieces OK prints, in print order.
    std::vector<GarmentPiece> ChosenPieces() const;

    // OK: prints the chosen pieces at `scale` percent with `seamAllowance`
    // inches and the page `options`, each over as many pages as it needs
    // with `dialog` disabled, until the user cancels a job or a job fails.
    // Then the scale is the preview zoom again. False, after telling the
    // user, when nothing is chosen or a value cannot be printed with: the
    // dialog stays. True when the dialog closes.
    bool Print(WindowHandle dialog, int scale, float seamAllowance, const PrintOptions& options);

private:
    GarmentPrintRequest request_;
    PrintBoxes boxes_;
};
