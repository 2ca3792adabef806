// The pants view without its window: the state of every style, option and
// piece button from the view's rules, what each click does, the drafting
// call of every pants piece, the style picture's name and the print request.
#pragma once

#include "views/GarmentPieces.h"
#include "views/PrintTiled.h"

#include <string>

// The view's controls.
namespace pants_view {
constexpr int Basic = 203, Hiphugger = 204, StraightLeg = 205, Flair = 206, WovenShorts = 207,
              KnitShorts = 208, Gaucho = 209, Fleece = 210, Jeans = 211, Capri = 212, Stretch = 213;
constexpr int Darts = 530, Pleats = 531, Gathers = 532;
constexpr int BasicWaistband = 513, BackElastic = 514, FrontElastic = 515, AllElastic = 516;
constexpr int SideZipper = 509, BackZipper = 510, Placket = 511;
constexpr int PocketBox = 523, CuffBox = 524, VentBox = 525;
constexpr int FrontButton = 134, BackButton = 135;
// CurrentStyleIndex while the front or the back is shown.
constexpr int FrontShown = 501, BackShown = 510;
}  // namespace pants_view

// Every button and check box the view handles besides those all style views
// share.
inline constexpr int PantsViewControls[] = {
    203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 530, 531, 532, 513, 514,
    515, 516, 509, 510, 511, 523, 524, 525, 134, 135,
};

// What the pants are: style 0 basic, 1 straight leg, 2 hiphugger, 3 flair,
// 4 fleece, 5 woven shorts, 6 knit shorts, 7 gaucho, 8 stretch, 9 capri,
// 10 jeans; waist shaping 0 darts, 1 pleats, 2 gathers, 3 none; waistband 0
// basic, 1 back elastic, 2 front elastic, 3 all elastic, 4 none; closure 0
// back zipper, 1 side zipper, 2 placket, 3 none; pocket, cuff and vent flags.
struct PantsChoices {
    int style = 0, waistShaping = 0, waistband = 0, closure = 1;
    int pocket = 0, cuff = 0, vent = 0;
    auto operator<=>(const PantsChoices&) const = default;
};

// The pieces by the numbers the print dispatch knows them by.
enum class PantsPiece {
    Front = 1, Back = 2, Waistband = 3, Pockets = 4, FrontFacing = 5, BackFacing = 6,
    JeansFrontPocket = 7, JeansBackPocket = 8,
};

// The drafting call of a piece of the pants (the scale aside). Flair and
// gaucho have a front and back of their own, pleats and gathers a front; the
// pockets are the front again with its pocket pieces, or for pants without
// a pocket the inside pocket piece; the waistband is `waistbandWidth` wide.
PieceCall PantsPieceCall(const PantsChoices& pants, PantsPiece piece, float waistbandWidth);
// Drafts the piece at UnitsPerInch, the shorts' vent as the choices say; the
// routine's result.
int DraftPantsPiece(const PantsChoices& pants, PantsPiece piece, float waistbandWidth);

// The stem of the style picture of the pants.
std::string BuildPantsPictureName(const PantsChoices& pants);
// The picture of a style button: the pants the button starts with; empty
// for any other control.
std::string PantsStylePicture(int button);
// The print description: "  Darts", "   Side zipper", "   Basic Waistband",
// "   Pocket" ... in that order, for the choices that apply.
std::string PantsDescription(const PantsChoices& pants);

// Half the hip is smaller than the back or the front waist: the record can
// carry only elastic-waist styles.
bool ElasticOnlyMeasurements();

// The check before the view opens: the pants measurements are complete.
// False after telling the user; the chosen style is then forgotten.
bool PantsViewMayOpen();

// The information window the view shows when it opens on such a record.
namespace pants_information {
extern const char* const Title;  // "Information"
extern const char* const Text;   // "Some styles cannot be drafted ..."
extern const char* const Reason;  // "Usually this means 1/2 of the hip ..."
extern const char* const ShowAgainBox;  // "Show this message again, if necessary."
}  // namespace pants_information

// What the view hands the pants print dialog.
struct PantsPrintRequest {
    std::string styleName, description;
    PantsChoices pants;
    std::string pictureName;
};

struct PantsStyleRow;  // a style button's rules

class PantsView {
public:
    // Opening: the basic pants, front shown (CurrentStyleIndex 501); when
    // `elasticOnly`, the elastic waist without shaping and the styles and
    // options that need a shaped waist disabled.
    explicit PantsView(bool elasticOnly = ElasticOnlyMeasurements());

    // "Pants Patterns -- Measurements of " and the record's name.
    static std::string Caption();

    bool ElasticOnly() const { return elasticOnly_; }
    // Whether the window shows the information window now: once, on opening
    // an elastic-only view, unless the user switched it off earlier in the
    // run.
    bool InformationPending() const { return informationPending_; }
    // The information window closed with its check box as given.
    void CloseInformation(bool showAgain);

    bool Enabled(int control) const;
    bool Checked(int control) const;
    // A click on an enabled control applies its rule; on any other, nothing.
    void Click(int control);

    const PantsChoices& Choices() const { return pants_; }
    const char* StyleName() const;
    bool ShowsFront() const { return frontShown_; }

    // Run at every paint: CurrentStyleIndex and PictureName from the state.
    void DeriveState() const;
    // The preview's and capture's drawing of the shown piece; the editor
    // takes the captured points as a front (y upward) for either piece.
    PieceDrawing Drawing() const;
    static constexpr int PatternIsFront = 1;

    PantsPrintRequest PrintRequest() const;

private:
    const PantsStyleRow& Row() const;

    bool elasticOnly_;
    bool informationPending_;
    bool frontShown_ = true;
    PantsChoices pants_;
};
