/*
 * Turns clicks on option buttons into a shirt style and hands the shown piece to a drafting
 * routine. Click changes the stored choices and resets those that a new choice rules out, so the
 * index functions get combinations they can number. SelectStyle then copies the result into the
 * global Style and Views state, and has to run before a draw or print request for these to match
 * the buttons. PieceCallOf finds the routine from PrintRequest, and Enabled, Click and DrawPiece
 * rely on its answer. ReachableShirtStyles replays Click to list what the buttons can produce.
 */
#include "views/ShirtView.h"

#include "canvas/DraftContext.h"
#include "draft/KnitTops.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "views/StyleNames.h"

#include <algorithm>
#include <deque>
#include <tuple>

using namespace shirt_view;

namespace {

constexpr int Fitted = 25, Loose = 36, TShirtCode = 26, Turtle = 34, Tank = 37;

constexpr int Crewneck = 2, VNeckline = 3, ConvertibleTee = 1;  // T-shirt necklines

bool MensShirt(int garment) { return garment == Fitted || garment == Loose; }

struct GarmentButton {
    int id, garment;
    const char* label;
    const char* printText;
};

constexpr GarmentButton Garments[] = {
    {FittedShirt, Fitted, "&Fitted Dress Shirt", "Fitted Dress Shirt"},
    {LooseShirt, Loose, "&Loose Dress Shirt", "Loose Dress Shirt"},
    {TShirt, TShirtCode, "&T-Shirt", "T-Shirt"},
    {TurtleNeck, Turtle, "T&urtle Neck", "Turtle neck"},
    {TankTop, Tank, "T&ank Top", "Tank top"},
};

const GarmentButton* GarmentOf(int id)
{
    for (const GarmentButton& g : Garments)
        if (g.id == id)
            return &g;
    return nullptr;
}

const GarmentButton& ButtonOf(int garment)
{
    for (const GarmentButton& g : Garments)
        if (g.garment == garment)
            return g;
    return Garments[0];
}

// The value a sleeve or neckline button gives: the T-shirt swaps the first
// two of each.
int SleeveValue(int garment, int id) { return (id == FirstSleeve) == (garment == TShirtCode) ? 1 : 0; }

int NecklineValue(int garment, int id)
{
    if (id >= Crew)
        return id - Convertible;
    // Comparing the two tests swaps the values for the T-shirt: its convertible collar is true ==
    // true, so 1, while on a dress shirt the same button is true == false, so 0.
    return (id == Convertible) == (garment == TShirtCode) ? 1 : 0;
}

bool Between(int id, int first, int last) { return id >= first && id <= last; }

// Numbers the T-shirt options within one style index. The crew neck uses 1 to 12 and the other
// necklines share 1 to 11; they may overlap because ShirtStyleIndex gives the crew neck a code of
// its own.
int TShirtOption(const ShirtChoices& c)
{
    const bool pocket = c.PocketChoice == 1, placket = c.ClosureChoice == 1, vline = c.VLineFlag == 1;
    switch (c.NecklineChoice) {
    case 0:
        return vline ? 3 + pocket : placket ? 5 + pocket : 1 + pocket;
    case Crewneck: {
        // The ribbed sleeve repeats the six short-sleeve numbers six higher: ribbed with V-line
        // and pocket is 6 + 4 = 10.
        const int ribbed = c.SleeveChoice == 1 ? 6 : 0;
        if (pocket)  // the placket is tested first
            return ribbed + (placket ? 6 : vline ? 4 : 2);
        // Here the V-line is tested first. The order shows only when placket and V-line are both
        // set, and Click clears each when it sets the other.
        return ribbed + (vline ? 3 : placket ? 5 : 1);
    }
    case ConvertibleTee:
        return (placket ? 9 : 7) + pocket;
    default:
        // The V neck takes no pocket, placket or V-line, so one number is enough.
        return 11;
    }
}

}  // namespace

int ShirtStyleIndex(const ShirtChoices& c)
{
    if (c.GarmentGroup != TShirtCode)
        return c.GarmentGroup;
    // Two codes for each bottom styling, the odd one for the crew neck: side slits with crew neck
    // is 26 + 2 * 2 + 1 = 31.
    return TShirtCode + 2 * c.StylingChoice + (c.NecklineChoice == Crewneck ? 1 : 0);
}

int ShirtOptionIndex(const ShirtChoices& c)
{
    switch (c.GarmentGroup) {
    case Fitted:
        // The neckline steps by 4 but the sleeve by only 6, because the round collar adds just two
        // numbers: short sleeve, round collar and pocket give 0 + 1 + 4 + 6 + 1 = 12.
        return 2 * c.ClosureChoice + c.PocketChoice + 4 * c.NecklineChoice + 6 * c.SleeveChoice + 1;
    case Loose: return 2 * c.NecklineChoice + c.PocketChoice + 4 * c.SleeveChoice + 1;
    case Turtle:
        // Plain, drop tail and ribbed bottoms become 1, 2 and 3, and a zipper adds 3; ribbed with
        // zipper is 6.
        return (c.StylingChoice == 0 ? 1 : c.StylingChoice == 3 ? 2 : 3) + (c.ClosureChoice ? 3 : 0);
    case Tank: return 2 * c.StylingChoice + c.PocketChoice + 1;
    default: return TShirtOption(c);
    }
}

ShirtView::ShirtView() = default;

// Only the garment decides this, so a button stays in view when another choice merely disables it.
bool ShirtView::Shown(int id) const
{
    const int g = choices_.GarmentGroup;
    const bool tee = g == TShirtCode;
    if (GarmentOf(id))
        return true;
    if (id == FirstSleeve)
        return g != Tank;
    if (id == SecondSleeve)
        return g != Tank && g != Turtle;
    if (id == Convertible || id == Round)
        return MensShirt(g) || tee;
    if (id == Crew || id == VNeck || id == VLine)
        return tee;
    if (Between(id, FirstStyling, LastStyling))
        return !MensShirt(g) && !(g == Turtle && id == FirstStyling + 1);
    if (id == NoClosure || id == NoPocket)
        return true;
    if (id == Placket)
        return g == Fitted || tee;
    if (id == Zipper)
        return g == Turtle;
    if (id == ChestPocket)
        return g != Turtle;
    if (id == CenterTucks)
        return MensShirt(g);
    if (Between(id, SideTucks, Darts))
        return g == Fitted;
    if (id == FrontPiece || id == BackPiece || id == SleevePiece || id == CollarPiece)
        return true;
    return false;
}

bool ShirtView::Enabled(int id) const
{
    if (!Shown(id))
        return false;
    const int neckline = choices_.NecklineChoice;
    switch (id) {
    case SleevePiece: return Has(GarmentPiece::Sleeve);
    case CollarPiece: return Has(GarmentPiece::Collar);
    }
    // Closure 1 with neckline 1 and a long sleeve would give 2 + 4 + 1 = 7, the number of the
    // plain short-sleeved shirt.
    if (choices_.GarmentGroup == Fitted)
        // The fitted shirt's option numbers have no room for a placket with
        // the round collar: the two would draft as another style.
        return !(id == Placket && neckline == 1);
    if (choices_.GarmentGroup != TShirtCode)
        return true;
    // These limits follow TShirtOption, which numbers the ribbed sleeve under the crew neck alone,
    // and the V-line under round and crew.
    switch (id) {
    case FirstSleeve: return neckline == Crewneck;  // the ribbed sleeve
    case ChestPocket:
    case Placket: return neckline != VNeckline;
    case VLine: return neckline == 0 || neckline == Crewneck;
    }
    return true;
}

bool ShirtView::Checked(int id) const
{
    const ShirtChoices& c = choices_;
    if (const GarmentButton* g = GarmentOf(id))
        return g->garment == c.GarmentGroup;
    if (id == FirstSleeve || id == SecondSleeve)
        return SleeveValue(c.GarmentGroup, id) == c.SleeveChoice;
    if (Between(id, Convertible, VNeck))
        return NecklineValue(c.GarmentGroup, id) == c.NecklineChoice;
    if (Between(id, FirstStyling, LastStyling))
        return id - FirstStyling == c.StylingChoice;
    switch (id) {
    case Zipper: return c.ClosureChoice == 2;
    case Placket: return c.ClosureChoice == 1;
    case NoClosure: return c.ClosureChoice == 0;
    case ChestPocket: return c.PocketChoice == 1;
    case NoPocket: return c.PocketChoice == 0;
    case VLine: return c.VLineFlag == 1;
    case FrontPiece: return shown_ == GarmentPiece::Front;
    case BackPiece: return shown_ == GarmentPiece::Back;
    case SleevePiece: return shown_ == GarmentPiece::Sleeve;
    case CollarPiece: return shown_ == GarmentPiece::Collar;
    }
    return Between(id, CenterTucks, Darts) && id == backStyling_;
}

const char* ShirtView::Label(int id) const
{
    const int g = choices_.GarmentGroup;
    if (const GarmentButton* button = GarmentOf(id))
        return button->label;
    switch (id) {
    case Vest: return "&Vest";
    case FirstSleeve: return g == TShirtCode ? "Ribbed Sleeve" : "Long Sleeve";
    case SecondSleeve: return "Short sleeve";
    case Convertible: return "Convertible collar";
    case Round: return "Round collar";
    case Crew: return "Crew neck";
    case VNeck: return "V neck";
    case FirstStyling: return "Plain bottom";
    case FirstStyling + 1: return "Shirttail bottom";
    case FirstStyling + 2: return g == Turtle ? "Ribbed bottom" : "Side Slits";
    case LastStyling: return "Drop tail bottom";
    case Zipper: return "&Zipper";
    case Placket: return "&Placket";
    case NoClosure: return "&None";
    case ChestPocket: return "Chest pocket";
    case NoPocket: return "None";
    case VLine: return "V-line";
    case CenterTucks: return "Center Tucks";
    case SideTucks: return "Side tucks";
    case InvertedPleat: return "Inverted pleat";
    case Darts: return "Darts";
    case FrontPiece: return "Front";
    case BackPiece: return "Back";
    case SleevePiece: return "Sleeve";
    case CollarPiece: return "Collar";
    }
    return nullptr;
}

void ShirtView::ChooseGarment(int garment)
{
    // Saved because the next line resets every choice. A T-shirt starts with the V-line off, while
    // another garment carries the flag along without using it in its option number.
    const int vline = choices_.VLineFlag;
    choices_ = ShirtChoices{};
    choices_.GarmentGroup = garment;
    choices_.StylingChoice = garment == Loose ? 1 : 0;
    choices_.VLineFlag = garment == TShirtCode ? 0 : vline;
    if (MensShirt(garment) || garment == TShirtCode)
        shown_ = GarmentPiece::Front;
    // Side tucks, pleat and darts are offered for the fitted shirt alone, so a leftover from it
    // must not reach the loose shirt.
    if (MensShirt(garment))
        backStyling_ = CenterTucks;
}

void ShirtView::ChooseNeckline(int id)
{
    ShirtChoices& c = choices_;
    // Stored before the rest because Enabled(FirstSleeve) below reads the new neckline.
    c.NecklineChoice = NecklineValue(c.GarmentGroup, id);
    // Cleared on every neckline click, so a placket never meets the fitted shirt's round collar.
    c.ClosureChoice = 0;
    if (c.GarmentGroup != TShirtCode)
        return;
    c.PocketChoice = 0;
    if (id != Round)
        c.VLineFlag = 0;
    // A sleeve that cannot be chosen with this neckline is not kept.
    if (!Enabled(FirstSleeve))
        c.SleeveChoice = 0;
}

void ShirtView::Click(int id)
{
    // Also covers hidden and unknown ids, since Enabled asks Shown first. ReachableShirtStyles
    // relies on this when it tries each button blindly.
    if (!Enabled(id))
        return;
    ShirtChoices& c = choices_;
    if (const GarmentButton* g = GarmentOf(id))
        ChooseGarment(g->garment);
    else if (id == FirstSleeve || id == SecondSleeve)
        c.SleeveChoice = SleeveValue(c.GarmentGroup, id);
    else if (Between(id, Convertible, VNeck))
        ChooseNeckline(id);
    else if (Between(id, FirstStyling, LastStyling))
        c.StylingChoice = id - FirstStyling;
    else if (id == Placket) {
        c.ClosureChoice = 1;
        c.VLineFlag = 0;
    } else if (id == Zipper)
        c.ClosureChoice = 2;
    else if (id == NoClosure) {
        c.ClosureChoice = 0;
        // On the round neck None takes off the V-line too; on the crew neck the V-line stays.
        if (c.GarmentGroup == TShirtCode && c.NecklineChoice == 0)
            c.VLineFlag = 0;
    } else if (id == ChestPocket || id == NoPocket)
        c.PocketChoice = id == ChestPocket ? 1 : 0;
    else if (id == VLine) {
        c.VLineFlag = !c.VLineFlag;
        c.ClosureChoice = 0;
    } else if (Between(id, CenterTucks, Darts))
        backStyling_ = id;
    else if (id == FrontPiece)
        shown_ = GarmentPiece::Front;
    else if (id == BackPiece)
        shown_ = GarmentPiece::Back;
    else if (id == SleevePiece)
        shown_ = GarmentPiece::Sleeve;
    else if (id == CollarPiece)
        shown_ = GarmentPiece::Collar;
    // A piece the new style does not have is not left showing.
    if (!Has(shown_))
        shown_ = GarmentPiece::Front;
}

void ShirtView::SelectStyle(TextSink* caption)
{
    Style.CurrentStyleIndex = ShirtStyleIndex(choices_);
    // Has to come before PictureNameEntry, which looks the option up in the table this call fills
    // for the style.
    LoadStyleNames(Style.CurrentStyleIndex, caption);
    Style.StyleOptionIndex = ShirtOptionIndex(choices_);
    Style.BackStyling = backStyling_;
    Views.PictureName = PictureNameEntry(Style.StyleOptionIndex);
}

GarmentPrintRequest ShirtView::PrintRequest() const
{
    const ShirtChoices& c = choices_;
    GarmentPrintRequest request;
    request.garmentText = ButtonOf(c.GarmentGroup).printText;
    request.styleIndex = ShirtStyleIndex(c);
    request.optionIndex = ShirtOptionIndex(c);
    // Holds what was last stored there by SelectStyle, so it lags behind the choices until that
    // runs again.
    request.pictureName = Views.PictureName;
    // The tank top has no sleeve buttons and SleeveChoice stays 0, so this is 0 for the tank top
    // and 1 for the rest.
    request.sleeve = c.GarmentGroup == Tank ? c.SleeveChoice : 1;
    request.pocket = c.PocketChoice;
    request.closure = c.ClosureChoice;
    request.collar = MensShirt(c.GarmentGroup) ||
                     (c.GarmentGroup == TShirtCode && c.NecklineChoice == ConvertibleTee);
    return request;
}

std::optional<PieceCall> ShirtView::PieceCallOf(GarmentPiece piece) const
{
    std::optional<PieceCall> call = GarmentPieceCall(PrintRequest(), piece, PreviewKnitSize);
    if (!call)
        return call;
    const DraftingRoutine* routine = FindDraftingRoutine(call->routine);
    // A call whose argument count differs from the routine's own is dropped, so DrawPiece never
    // runs a routine with the wrong number of values.
    if (!routine || routine->arguments.size() != call->arguments.size())
        return {};
    return call;
}

bool ShirtView::Has(GarmentPiece piece) const { return PieceCallOf(piece).has_value(); }

int ShirtView::DrawPiece() const
{
    // A print has set its own scale; replacing it with the zoom would change the size of the
    // printed piece.
    if (!Draft.PrinterMode)
        Draft.UnitsPerInch = Style.ViewZoom;
    const std::optional<PieceCall> call = PieceCallOf(shown_);
    // PieceCallOf has already looked the routine up, so this second lookup is not tested for null.
    return call ? FindDraftingRoutine(call->routine)->run(call->arguments, Draft.UnitsPerInch) : 0;
}

PieceDrawing ShirtView::Drawing() const
{
    // Captures a copy, so the closure keeps drawing the same piece and choices after the view
    // changes or is gone. What SelectStyle wrote to the globals is not in the copy.
    return [view = *this] { view.DrawPiece(); };
}

int ShirtView::PatternIsFront() const
{
    if (shown_ == GarmentPiece::Sleeve)
        return 1;
    const int g = choices_.GarmentGroup;
    return shown_ == GarmentPiece::Front && MensShirt(g) ? 1 : 0;
}

std::span<const int> ShirtViewButtons()
{
    static constexpr int Buttons[] = {
        FittedShirt, LooseShirt, TShirt, TurtleNeck, Vest, TankTop, FirstSleeve, SecondSleeve,
        Convertible, Round, Crew, VNeck, 517, 518, 519, 520, Zipper, Placket, NoClosure,
        ChestPocket, NoPocket, VLine, CenterTucks, SideTucks, InvertedPleat, Darts,
        FrontPiece, BackPiece, SleevePiece, CollarPiece,
    };
    return Buttons;
}

std::vector<ShirtView> ReachableShirtStyles()
{
    // The shown piece is left out: it changes neither the style nor what later clicks lead to, and
    // would only multiply the states.
    auto stateKey = [](const ShirtView& v) {
        const ShirtChoices& c = v.Choices();
        return std::tuple{c.GarmentGroup, c.SleeveChoice, c.StylingChoice, c.NecklineChoice,
                          c.ClosureChoice, c.PocketChoice, c.VLineFlag, v.BackStyling()};
    };
    auto styleKey = [](const ShirtView& v) {
        const int garment = v.Choices().GarmentGroup;
        // Back styling counts as 0 for the knit tops, so a value left from a dress shirt does not
        // list the same top twice.
        return std::tuple{ShirtStyleIndex(v.Choices()), ShirtOptionIndex(v.Choices()),
                          MensShirt(garment) ? v.BackStyling() : 0};
    };
    std::vector<ShirtView> styles;
    std::vector<decltype(stateKey(ShirtView{}))> seen;
    std::vector<decltype(styleKey(ShirtView{}))> sent;
    std::deque<ShirtView> queue{ShirtView{}};
    while (!queue.empty()) {
        // A copy, because pop_front destroys the element.
        const ShirtView view = queue.front();
        queue.pop_front();
        // Clicks that change nothing come back here as known states, which is what ends the
        // search.
        if (std::find(seen.begin(), seen.end(), stateKey(view)) != seen.end())
            continue;
        seen.push_back(stateKey(view));
        if (std::find(sent.begin(), sent.end(), styleKey(view)) == sent.end()) {
            sent.push_back(styleKey(view));
            styles.push_back(view);
        }
        for (int id : ShirtViewButtons()) {
            ShirtView next = view;
            next.Click(id);
            queue.push_back(next);
        }
    }
    return styles;
}
