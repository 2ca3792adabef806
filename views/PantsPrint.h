// The pants print dialog without its window: which piece boxes it offers,
// the waistband width, its print button, and the printing of the chosen
// pieces one print job each, each equal to the piece the pants view showed.
#pragma once

#include "platform/Dialogs.h"
#include "views/PantsView.h"
#include "views/PrintChecks.h"
#include "views/PrintTiled.h"

#include <vector>

// The dialog's controls.
namespace pants_print {
constexpr int PrintAll = 120, FrontBox = 121, BackBox = 122, WaistbandBox = 123, PocketsBox = 125;
}  // namespace pants_print

// The waistband width the dialog prints with: below 1 inch it is 1, above 5
// it is 5 (anything that is no number, 1).
float WaistbandWidth(float typed);

// The print dialog's drawing of a requested piece at UnitsPerInch, once:
// the drawing PrintTiled runs for each pass. The routine's result.
int PrintPantsPiece(const PantsPrintRequest& request, PantsPiece piece);

class PantsPrintDialog {
public:
    // Opening: the print scale is 100, no box checked.
    explicit PantsPrintDialog(const PantsPrintRequest& request);

    const PantsPrintRequest& Request() const { return request_; }

    // Whether piece box 121, 122, 123 or 125 offers its piece: the waistband
    // only for pants that have a separate one, the pockets for all but the
    // stretch pants.
    bool Offers(int box) const;
    // A box the user can click: 120 always, the others while they offer
    // their piece and "print all" is off.
    bool Enabled(int box) const;
    bool Checked(int box) const;
    // What a box shows: its own check, and while "print all" is on a check
    // on every box whose piece prints, so that the greyed boxes say what
    // OK prints.
    bool ShownChecked(int box) const;
    // A click on an enabled box turns it over; on any other, nothing.
    void Click(int box);
    bool PrintAllPieces() const { return boxes_.PrintAllPieces(); }

    // The waistband width field 361 goes with the waistband box.
    bool WaistbandWidthEnabled() const { return Offers(pants_print::WaistbandBox); }
    // Box 125: "Print Inside Pocket" for pants without a pocket.
    const char* PocketsText() const;

    // The OK button: "Print" and enabled while any box is checked, else
    // "Select" and disabled.
    const char* OkText() const { return boxes_.OkText(); }
    bool OkEnabled() const { return boxes_.AnyChecked(); }

    // The pieces OK prints, in print order: front (the hiphugger's front
    // facing after it), back (and its facing), waistband, pockets (the
    // jeans' two pockets after them).
    std::vector<PantsPiece> ChosenPieces() const;

    // OK: prints the chosen pieces at `scale` percent with the waistband
    // width WaistbandWidth(`waistbandWidth`) and `seamAllowance` inches, one
    // job each as `options` ask, with `asking` disabled, until the user
    // cancels a job or a job fails. Then the scale is the preview zoom again.
    // False, after telling the user, when nothing is chosen or a value
    // cannot be printed with: the dialog stays. True when the dialog closes.
    bool Print(WindowHandle asking, int scale, float waistbandWidth, float seamAllowance,
               const PrintOptions& options);

private:
    PantsPrintRequest request_;
    PrintBoxes boxes_;
};
