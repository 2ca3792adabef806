/*
 * Turns presses on the option buttons of a blouse window into a style number, an option number and
 * a request for printing one pattern piece. The tables say which buttons a garment offers and what
 * they read; the choices held in the view decide the rest, so the button state is worked out
 * afresh on each question instead of being stored. Click changes the choices, SelectStyle then
 * publishes the numbers and picture name in the shared Style and Views, and DrawPiece reads that
 * picture name back. SelectStyle therefore has to run after a change of choices and before
 * drawing.
 */
#include "views/BlouseView.h"

#include "canvas/DraftContext.h"
#include "draft/StyleState.h"
#include "views/GarmentPrint.h"
#include "views/StyleNames.h"

#include <set>
#include <tuple>

using namespace blouse_view;

namespace {

// Counts from 1, so tables are read at group - 1. The order matters too: the range tests below
// rely on the two tunics, the two shirts, and the run from LooseBlouse to SemiFittedTunic standing
// next to each other.
enum Group { SemiFittedBlouse = 1, LooseBlouse, LooseTunic, SemiFittedTunic, FittedShirt, LooseShirt, Pullover };

// The texts each garment gives its option buttons; null: hidden.
struct GroupButtons {
    // Serves the group button itself, so it is read from the button's own row, while the other
    // texts come from the row of the chosen garment.
    const char* name;
    const char* sleeves[4];
    const char* stylings[5];
    const char* necklines[4];
    int styling;  // the styling a press on the group button chooses
};

// The letter after & is the button's keyboard letter, so two buttons shown together need different
// ones; the fitted shirt's cuffed sleeve marks the g because it stands beside this text.
constexpr const char* Long = "&Long Sleeve";
constexpr const char* Short = "Sh&ort Sleeve";
constexpr const char* Sleeveless = "Slee&veless";
constexpr const char* Jewel = "&Jewel neckline";

// Rows follow the order of Group. Texts left out at the end of a list become null and so hide
// their buttons: {} hides all five stylings, and the pullover's single neckline leaves three
// hidden. A text's place in its list is its choice number less one, which goes into the style and
// option numbers, so reordering texts changes what gets drawn.
constexpr GroupButtons Groups[] = {
    {"&Semi-fitted blouse",
     {Long, Short, "&Cap Sleeve", Sleeveless},
     {"&Waist dart", "&Underarm dart", "&Shoulder dart", "W&aist tucks", "&Princess line"},
     {Jewel, "&V neckline", "&Sweetheart neckline", nullptr},
     1},
    // The first styling is the one-shoulder-tuck front.
    {"&Loose blouse with tucks",
     {Long, Short, nullptr, nullptr},
     {"&One shoulder tuck", "&Two shoulder tucks", "O&ne neck tuck", "T&wo neck tucks", nullptr},
     {Jewel, "&V neckline", "&Bias collar", "B&and collar"},
     1},
    {"Loose &tunic",
     {Long, Short, Sleeveless, nullptr},
     {},
     {Jewel, "&Boat neckline", "&Square neckline", "&Drop round neckline"},
     1},
    {"Semi-fitted t&unic",
     {Long, Short, Sleeveless, nullptr},
     {},
     {Jewel, "&Boat neckline", "&Square neckline", "&Drop round neckline"},
     1},
    {"&Fitted dress shirt",
     {"Lon&g Sleeve with cuff", Long, Short, Sleeveless},
     {"&Armhole princess", "&Shoulder princess"},
     {"&Conv. collar", "&Drop conv.collar", "&Open conv. collar", "&V neck"},
     1},
    {"Loose &dress shirt",
     {"Long &Bishop Sleeve", "Long Sleeve", Short, Sleeveless},
     {"&One waist tuck", "&Two waist tucks"},
     {"&Conv. collar", "&Drop conv.collar", "&Open conv. collar", "&V neck"},
     1},
    {"Fitted &Pullover", {Long, Short, Sleeveless, nullptr}, {}, {"&Conv. collar"}, 0},
};

// The first index of each garment's sleeves, less one.
constexpr int StyleOffsets[] = {0, 4, 6, 9, 12, 16, 20};

// Ties a button to the number stored in the choices. The value is written out because it need not
// follow the button order: "None" stands last but is 0, the value a newly chosen garment starts
// with.
struct ValueButton {
    int button, value;
    const char* text;
};

constexpr ValueButton Closures[] = {
    {Placket, 1, "&Placket"}, {TearDrop, 2, "&Tear drop"}, {Zipper, 3, "&Zipper"}, {NoClosure, 0, "&None"}};
constexpr ValueButton Pockets[] = {{ChestPocket, 1, "&Chest pocket"},
                                   {PatchPockets, 2, "&Lower patch pockets"},
                                   {WeltPockets, 3, "Lower &welt pockets"},
                                   {NoPocket, 0, "&None"}};

struct PieceButton {
    int button;
    GarmentPiece piece;
    const char* text;
};

// Letters that no garment button and none of Help, Draw and Print use.
constexpr PieceButton PieceButtons[] = {{FrontButton, GarmentPiece::Front, "Fro&nt"},
                                        {BackButton, GarmentPiece::Back, "Bac&k"},
                                        {SleeveButton, GarmentPiece::Sleeve, "Sl&eeve"},
                                        {CollarButton, GarmentPiece::Collar, "C&ollar"}};

// The result points into the table itself, and null means the button is of another kind, which the
// callers use as their test.
template <typename Button, std::size_t N>
const Button* Find(const Button (&buttons)[N], int button)
{
    for (const Button& b : buttons)
        if (b.button == button)
            return &b;
    return nullptr;
}

bool Between(int value, int first, int last) { return value >= first && value <= last; }

// The garments whose neckline decides whether the placket is offered.
bool PlacketWithJewelOnly(int group) { return Between(group, LooseBlouse, SemiFittedTunic); }

bool ClosureShown(const BlouseChoices& c, int button)
{
    if (c.group == Pullover)
        return true;
    if (!PlacketWithJewelOnly(c.group))
        return false;
    // "None" stays on offer with any neckline, so these garments still show a checked closure
    // button when the placket goes away.
    return button == NoClosure || (button == Placket && c.neckline == 1);
}

bool PocketShown(const BlouseChoices& c, int button)
{
    if (Between(c.group, LooseTunic, SemiFittedTunic))
        return true;
    // Keeps the pullover's pocket at 0 or 1, which its option number depends on: a 2 would run
    // into the numbers of the next closure.
    return c.group == Pullover && (button == ChestPocket || button == NoPocket);
}

// The neck tucks leave the loose blouse with the V neckline.
bool StylingShown(const BlouseChoices& c, int styling)
{
    // With the V neckline just stylings 1 and 2 remain, and OptionIndex leaves room for no more
    // than those two.
    if (c.group == LooseBlouse && c.neckline == 2 && (styling == 3 || styling == 4))
        return false;
    // Needs a styling of at least 1. The pullover's stored styling is 0 and must not be passed in
    // here.
    return Groups[c.group - 1].stylings[styling - 1] != nullptr;
}

// Sleeveless styles have no sleeve piece.
bool SleevelessStyle(int styleIndex)
{
    // These are the last style numbers of the garments that have a sleeveless choice. The loose
    // blouse, styles 5 and 6, has none, so 6 is absent. The list must move along with
    // StyleOffsets.
    for (int index : {4, 9, 12, 16, 20, 23})
        if (styleIndex == index)
            return true;
    return false;
}

}  // namespace

BlouseView::BlouseView() { ChooseGroup(SemiFittedBlouse); }

void BlouseView::ChooseGroup(int group)
{
    // Starts the garment over with first sleeve, its default styling, first neckline, no closure
    // and no pocket, even when the pressed garment was already chosen. The piece shown is kept.
    choices_ = BlouseChoices{group, 1, Groups[group - 1].styling, 1, 0, 0};
}

void BlouseView::ChooseNeckline(int neckline)
{
    // Stored before the checks below, because StylingShown reads the neckline from the choices.
    choices_.neckline = neckline;
    if (!PlacketWithJewelOnly(choices_.group))
        return;
    // Drops choices whose buttons have just disappeared. A loose blouse with placket and styling 3
    // that gets the V neckline ends with closure 0 and styling 1, hence option 9.
    if (neckline != 1)
        choices_.closure = 0;
    if (choices_.group == LooseBlouse && !StylingShown(choices_, choices_.styling))
        choices_.styling = 1;
}

bool BlouseView::Shown(int button) const
{
    const GroupButtons& g = Groups[choices_.group - 1];
    // Garment and piece buttons stay visible whatever is chosen; a piece that cannot be made is
    // disabled instead, in Enabled.
    if (Between(button, FirstGroup, LastGroup) || Find(PieceButtons, button))
        return true;
    if (Between(button, FirstSleeve, LastSleeve))
        return g.sleeves[button - FirstSleeve] != nullptr;
    if (Between(button, FirstStyling, LastStyling))
        return StylingShown(choices_, button - FirstStyling + 1);
    if (Between(button, FirstNeckline, LastNeckline))
        return g.necklines[button - FirstNeckline] != nullptr;
    if (Find(Closures, button))
        return ClosureShown(choices_, button);
    if (Find(Pockets, button))
        return PocketShown(choices_, button);
    return false;
}

bool BlouseView::Enabled(int button) const
{
    if (!Shown(button))
        return false;
    const PieceButton* piece = Find(PieceButtons, button);
    // Asks for the piece's call under the present choices, so a piece button can go grey after a
    // press on some other button.
    return !piece || PieceCallFor(piece->piece).has_value();
}

bool BlouseView::Checked(int button) const
{
    // A stored choice may have no visible button, such as styling 1 of a tunic; this keeps it from
    // counting as checked.
    if (!Shown(button))
        return false;
    if (Between(button, FirstGroup, LastGroup))
        return button - FirstGroup + 1 == choices_.group;
    if (Between(button, FirstSleeve, LastSleeve))
        return button - FirstSleeve + 1 == choices_.sleeve;
    if (Between(button, FirstStyling, LastStyling))
        return button - FirstStyling + 1 == choices_.styling;
    if (Between(button, FirstNeckline, LastNeckline))
        return button - FirstNeckline + 1 == choices_.neckline;
    if (const ValueButton* closure = Find(Closures, button))
        return closure->value == choices_.closure;
    if (const ValueButton* pocket = Find(Pockets, button))
        return pocket->value == choices_.pocket;
    if (const PieceButton* piece = Find(PieceButtons, button))
        return piece->piece == shown_;
    return false;
}

std::string BlouseView::Label(int button) const
{
    // Also protects the lookups below: a text that is null for this garment never reaches the
    // std::string, which cannot be built from null.
    if (!Shown(button))
        return "";
    const GroupButtons& g = Groups[choices_.group - 1];
    if (Between(button, FirstGroup, LastGroup))
        return Groups[button - FirstGroup].name;
    if (Between(button, FirstSleeve, LastSleeve))
        return g.sleeves[button - FirstSleeve];
    if (Between(button, FirstStyling, LastStyling))
        return g.stylings[button - FirstStyling];
    if (Between(button, FirstNeckline, LastNeckline))
        return g.necklines[button - FirstNeckline];
    if (const ValueButton* closure = Find(Closures, button))
        return closure->text;
    if (const ValueButton* pocket = Find(Pockets, button))
        return pocket->text;
    // Shown was true and the other kinds are used up, so this is a piece button and Find cannot
    // return null.
    return Find(PieceButtons, button)->text;
}

void BlouseView::Click(int button)
{
    // Hidden and disabled buttons change nothing, so a press cannot store a choice the garment
    // does not offer.
    if (!Enabled(button))
        return;
    if (Between(button, FirstGroup, LastGroup))
        ChooseGroup(button - FirstGroup + 1);
    else if (Between(button, FirstSleeve, LastSleeve))
        choices_.sleeve = button - FirstSleeve + 1;
    else if (Between(button, FirstStyling, LastStyling))
        choices_.styling = button - FirstStyling + 1;
    else if (Between(button, FirstNeckline, LastNeckline))
        ChooseNeckline(button - FirstNeckline + 1);
    else if (const ValueButton* closure = Find(Closures, button))
        choices_.closure = closure->value;
    else if (const ValueButton* pocket = Find(Pockets, button))
        choices_.pocket = pocket->value;
    else
        shown_ = Find(PieceButtons, button)->piece;
}

// Numbers the sleeves of all garments in one run from 1 to 23: the second sleeve of the loose
// tunic is 2 + 6 = 8.
int BlouseView::StyleIndex() const { return choices_.sleeve + StyleOffsets[choices_.group - 1]; }

int BlouseView::OptionIndex() const
{
    const BlouseChoices& c = choices_;
    switch (c.group) {
    // Five stylings to a neckline: V neckline with shoulder dart is (2 - 1) * 5 + 3 = 8.
    case SemiFittedBlouse: return (c.neckline - 1) * 5 + c.styling;
    case LooseBlouse: {
        // Jewel takes 1 to 4 plain and 5 to 8 with the placket, V just 9 and 10, the bias collar
        // 11 to 14 and the band collar 15 to 18. Jewel, placket and styling 3 give 3 + 0 + 4 = 7.
        constexpr int NecklineOffsets[] = {0, 8, 10, 14};
        const int placket = c.neckline == 1 && c.closure == 1 ? 4 : 0;
        return c.styling + NecklineOffsets[c.neckline - 1] + placket;
    }
    case LooseTunic:
    case SemiFittedTunic:
        // Only the jewel neckline has a placket, so its four pockets come in pairs, 1 to 8. The
        // others take four numbers each from 9 on: boat neckline with welt pockets is 4 * 2 + 3 +
        // 1 = 12.
        if (c.neckline == 1)
            return (c.closure == 1 ? 2 : 1) + 2 * c.pocket;
        return 4 * c.neckline + c.pocket + 1;
    case FittedShirt:
    case LooseShirt: return (c.neckline - 1) * 2 + c.styling;
    // The pullover: four closures with two pocket choices each, so zipper and chest pocket give 2
    // * 3 + 1 + 1 = 8.
    default: return 2 * c.closure + c.pocket + 1;
    }
}

void BlouseView::SelectStyle(TextSink* caption) const
{
    Style.CurrentStyleIndex = StyleIndex();
    // Comes before the picture lookup, which is handed just the option number and not the style it
    // belongs to.
    LoadStyleNames(Style.CurrentStyleIndex, caption);
    Style.StyleOptionIndex = OptionIndex();
    Views.PictureName = PictureNameEntry(Style.StyleOptionIndex);
}

GarmentPrintRequest BlouseView::PrintRequest() const
{
    // Adds the picture name last set in Views, which matches these choices only if SelectStyle has
    // run since they changed. Request leaves it out, so button states do not depend on shared
    // state.
    GarmentPrintRequest r = Request();
    r.pictureName = Views.PictureName;
    return r;
}

GarmentPrintRequest BlouseView::Request() const
{
    const BlouseChoices& c = choices_;
    GarmentPrintRequest r;
    r.garmentText = Label(FirstGroup + c.group - 1);
    r.sleeveText = Label(FirstSleeve + c.sleeve - 1);
    r.styleIndex = StyleIndex();
    r.optionIndex = OptionIndex();
    // The sleeve's text still names the sleeveless choice; only the number becomes 0.
    r.sleeve = SleevelessStyle(r.styleIndex) ? 0 : c.sleeve;
    r.pocket = c.pocket;
    r.closure = c.closure;
    // Where the neckline is no collar, the collar number is 0. Otherwise the neckline number
    // serves as the collar: 3 or 4 on the loose blouse, 1 to 3 on the shirts, 1 on the pullover.
    const bool collarless = c.group == SemiFittedBlouse || Between(c.group, LooseTunic, SemiFittedTunic) ||
                            (c.group == LooseBlouse && c.neckline <= 2) ||
                            (Between(c.group, FittedShirt, LooseShirt) && c.neckline == 4);
    r.collar = collarless ? 0 : c.neckline;
    return r;
}

std::optional<PieceCall> BlouseView::PieceCallFor(GarmentPiece piece) const
{
    return GarmentPieceCall(Request(), piece, 0);
}

int BlouseView::DrawPiece() const
{
    // The piece shown outlives a change of choices, so it may have no call any more; then nothing
    // is printed and the result is 0.
    return PieceCallFor(shown_) ? PrintGarmentPiece(PrintRequest(), shown_) : 0;
}

PieceDrawing BlouseView::Drawing() const
{
    // An empty function tells the caller there is nothing to draw.
    if (!PieceCallFor(shown_))
        return {};
    // Holds a pointer to this view, not a copy: the view must outlive the drawing, which uses the
    // choices as they are when it runs.
    return [this] { DrawPiece(); };
}

int BlouseView::PatternIsFront() const
{
    // The sleeve counts as front along with the front piece.
    return shown_ == GarmentPiece::Back || shown_ == GarmentPiece::Collar ? 0 : 1;
}

std::vector<BlouseView> ReachableBlouseViews()
{
    // The piece buttons change no choice: the walk is over the choices alone.
    auto key = [](const BlouseChoices& c) {
        // A tuple supplies the ordering that std::set needs.
        return std::tuple(c.group, c.sleeve, c.styling, c.neckline, c.closure, c.pocket);
    };
    std::set<decltype(key(BlouseChoices{}))> seen;
    std::vector<BlouseView> reached{BlouseView()};
    seen.insert(key(reached.front().Choices()));
    // Walks by index because reached grows inside the loop; views added here get their own turn
    // later, until no press yields new choices.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (int button = FirstGroup; button <= LastStyling; ++button) {
            // A copy, so the press leaves the stored view alone and push_back may move the
            // vector's elements.
            BlouseView pressed = reached[next];
            pressed.Click(button);
            if (seen.insert(key(pressed.Choices())).second)
                reached.push_back(pressed);
        }
    }
    return reached;
}
