// The shirt view without its window: the men's dress shirts and the knit
// tops, the state of every option button, what each click does, the style
// and option index the choices make, the piece each piece button drafts,
// which way its points run, and the print request.
#pragma once

#include "views/GarmentPieces.h"
#include "views/PrintTiled.h"

#include <optional>
#include <span>
#include <vector>

class TextSink;

// The view's controls.
namespace shirt_view {
constexpr int FittedShirt = 203, LooseShirt = 204, TShirt = 205, TurtleNeck = 206, Vest = 207,
              TankTop = 208;
constexpr int FirstSleeve = 501, SecondSleeve = 502;
constexpr int Convertible = 513, Round = 514, Crew = 515, VNeck = 516;  // collar or neckline
constexpr int FirstStyling = 517, LastStyling = 520;                   // the bottom stylings
constexpr int Zipper = 509, Placket = 510, NoClosure = 512;
constexpr int ChestPocket = 505, NoPocket = 508;
constexpr int VLine = 800;
constexpr int CenterTucks = 960, SideTucks = 961, InvertedPleat = 962, Darts = 963;
// The piece buttons; the collar button shows the collar (or the knit
// collar) that the print dialog prints as "Collar".
constexpr int FrontPiece = 210, BackPiece = 211, SleevePiece = 212, CollarPiece = 213;
}  // namespace shirt_view

// The choices, as the view's rules combine them (garment codes 25 fitted
// and 36 loose dress shirt, 26 T-shirt, 34 turtleneck, 37 tank top).
struct ShirtChoices {
    int GarmentGroup = 25;
    int SleeveChoice = 0;    // shirts, turtleneck: 0 long, 1 short; T-shirt: 0 short, 1 ribbed
    int StylingChoice = 1;   // knit tops: 0 plain, 1 shirttail, 2 side slits (ribbed), 3 drop tail
    int NecklineChoice = 0;  // shirts: 0 convertible, 1 round; T-shirt: 0 round, 1 convertible, 2 crew, 3 V
    int ClosureChoice = 0;   // 0 none, 1 placket, 2 zipper
    int PocketChoice = 0;    // 0 none, 1 chest pocket
    int VLineFlag = 0;       // the T-shirt's V-line box
    bool operator==(const ShirtChoices&) const = default;
};

// CurrentStyleIndex of the choices: the garment; the T-shirt 26 ... 33 by its
// bottom styling and the crew neck.
int ShirtStyleIndex(const ShirtChoices& choices);
// StyleOptionIndex of the choices (1 ...).
int ShirtOptionIndex(const ShirtChoices& choices);

class ShirtView {
public:
    // Opening: the fitted dress shirt with the convertible collar, long
    // sleeve, no closure or pocket, the center tucks and the front shown.
    ShirtView();

    const ShirtChoices& Choices() const { return choices_; }
    int BackStyling() const { return backStyling_; }
    GarmentPiece ShownPiece() const { return shown_; }

    // The state of a control of the view: offered for the chosen garment,
    // clickable, checked (a button: the chosen one of its group).
    bool Shown(int id) const;
    bool Enabled(int id) const;
    bool Checked(int id) const;
    // The text of a button, which some garments change; null for an id
    // that is not one of the view's buttons.
    const char* Label(int id) const;
    // A click on an enabled button; any other click changes nothing. The
    // window repaints after every click.
    void Click(int id);

    // At the start of every paint: CurrentStyleIndex, StyleOptionIndex and
    // the back styling for the routines, the style names of the code (the
    // caption goes to `caption`) and PictureName.
    void SelectStyle(TextSink* caption);

    // The drafting call of a piece of the chosen style (preview size for the
    // knit tops); none when the garment has no such piece or this program
    // has no routine for it yet.
    std::optional<PieceCall> PieceCallOf(GarmentPiece piece) const;
    // The shown piece drafted at UnitsPerInch (the preview zoom unless a
    // print is running): the routine's result, 0 when there is none.
    int DrawPiece() const;
    // What the preview and the capture run.
    PieceDrawing Drawing() const;
    // PatternIsFront of the shown piece: which way its points run.
    int PatternIsFront() const;

    // The print button's request for the garment print dialog.
    GarmentPrintRequest PrintRequest() const;

private:
    void ChooseGarment(int garment);
    void ChooseNeckline(int id);
    bool Has(GarmentPiece piece) const;

    ShirtChoices choices_;
    int backStyling_ = shirt_view::CenterTucks;
    GarmentPiece shown_ = GarmentPiece::Front;
};

// Every button of the view, the piece buttons last.
std::span<const int> ShirtViewButtons();

// One view state for each style the view can send: every distinct garment,
// option index and (for the men's shirts) back styling that clicks from
// the opening state reach, in the order first reached.
std::vector<ShirtView> ReachableShirtStyles();
