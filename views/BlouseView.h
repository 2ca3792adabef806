// The blouse and top view without its window: seven garments, each with
// sleeve, styling, neckline or collar, closure and pocket buttons that the
// chosen garment relabels, shows and hides; how the choices combine into the
// style and option index the drafting routines read; which routine drafts
// the shown piece; the style picture; Draw and the print request.
#pragma once

#include "platform/TextSink.h"
#include "views/GarmentPieces.h"
#include "views/PrintTiled.h"

#include <optional>
#include <vector>

// The view's buttons.
namespace blouse_view {
constexpr int FirstGroup = 203, LastGroup = 209;       // the "Style groups"
constexpr int FirstSleeve = 501, LastSleeve = 504;
constexpr int ChestPocket = 505, PatchPockets = 506, WeltPockets = 507, NoPocket = 508;
constexpr int Zipper = 509, Placket = 510, TearDrop = 511, NoClosure = 512;
constexpr int FirstNeckline = 513, LastNeckline = 516;
constexpr int FirstStyling = 517, LastStyling = 521;
// The pieces the preview shows; the collar button is there for the garments
// that have a collar.
constexpr int FrontButton = 210, BackButton = 211, SleeveButton = 212, CollarButton = 213;
}  // namespace blouse_view

// What the buttons chose. Styling is 0 for the pullover, which has none;
// closure 0 none, 1 placket, 2 tear drop, 3 zipper; pocket 0 none, 1 chest,
// 2 lower patch, 3 lower welt.
struct BlouseChoices {
    int group = 1;  // 1 ... 7
    int sleeve = 1, styling = 1, neckline = 1, closure = 0, pocket = 0;
    bool operator==(const BlouseChoices&) const = default;
};

class BlouseView {
public:
    // Opening: the semi-fitted blouse with its first options, the front shown.
    BlouseView();

    const BlouseChoices& Choices() const { return choices_; }
    GarmentPiece ShownPiece() const { return shown_; }

    // Whether a button is on the view for the chosen garment.
    bool Shown(int button) const;
    // A shown button the user can press: a piece button only while the
    // choices have that piece.
    bool Enabled(int button) const;
    bool Checked(int button) const;
    // The text the chosen garment gives a button; empty for a hidden one.
    std::string Label(int button) const;
    // A press on an enabled button; any other does nothing. The window
    // repaints after every press.
    void Click(int button);

    // CurrentStyleIndex (1 ... 23) and StyleOptionIndex of the choices.
    int StyleIndex() const;
    int OptionIndex() const;
    // The start of every paint: sets CurrentStyleIndex and StyleOptionIndex,
    // loads the style names (which set `caption`) and takes the picture name
    // of the option from them.
    void SelectStyle(TextSink* caption) const;

    // What the print button hands the garment print dialog.
    GarmentPrintRequest PrintRequest() const;
    // The drafting call of a piece for the choices; none when the garment has
    // no such piece (a sleeveless style's sleeve, a collarless neckline).
    std::optional<PieceCall> PieceCallFor(GarmentPiece piece) const;

    // Drafts the shown piece once at UnitsPerInch; the routine's result, 0
    // when the choices have no such piece.
    int DrawPiece() const;
    // The preview's drawing: empty (a white preview) without a shown piece.
    PieceDrawing Drawing() const;
    // Which way the shown piece's captured points run: the back and the
    // collar are drafted y downward.
    int PatternIsFront() const;

private:
    // The request without the picture, which comes from the shared state.
    GarmentPrintRequest Request() const;
    void ChooseGroup(int group);
    void ChooseNeckline(int neckline);

    BlouseChoices choices_;
    GarmentPiece shown_ = GarmentPiece::Front;
};

// The view with every set of choices its buttons can reach from opening,
// the front shown, in the order a walk over the presses first meets them.
std::vector<BlouseView> ReachableBlouseViews();
