/*
 * Holds the pants the user has put together as one PantsChoices value and derives the rest from
 * it: button states, drafting calls, picture name and print text. A click must first pass Enabled;
 * it then changes the choices, guided by the Rows table, which gives each style its starting
 * choices and the options it offers. For a drawing, the choices become a PieceCall, whose routine
 * is looked up and run. Style.CurrentStyleIndex and Views.PictureName are shared state, which
 * DeriveState sets again from the view's own state.
 */
#include "views/PantsView.h"

#include "canvas/DraftContext.h"
#include "draft/Pants.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"
#include "views/PrintChecks.h"
#include "views/StyleNames.h"

#include <initializer_list>

using namespace pants_view;

namespace {

constexpr int Darted = 0, PleatShaping = 1, GatherShaping = 2, NoShaping = 3;
constexpr int BasicBand = 0, BackElasticBand = 1, FrontElasticBand = 2, AllElasticBand = 3, NoBand = 4;
constexpr int NoClosure = 3, SideZipperClosure = 1, PlacketClosure = 2;
constexpr double BackCode = 510;

// One bit per code, so a row can hold a whole option group in one number: Set({0, 1, 2}) is 7 and
// Set({3}) is 8.
constexpr unsigned Set(std::initializer_list<int> values)
{
    unsigned bits = 0;
    for (int v : values)
        bits |= 1u << v;
    return bits;
}

// The range test comes before the shift because shifting by a negative or too large count is
// undefined; such a code counts as not offered.
constexpr bool Has(unsigned set, int value) { return value >= 0 && value < 32 && (set >> value & 1u); }

bool ElasticWaist(int waistband) { return waistband == FrontElasticBand || waistband == AllElasticBand; }

}  // namespace

// What a style button sets, and the options it offers.
struct PantsStyleRow {
    int button;
    const char* name;
    // The initialisers follow the member order of PantsChoices, so {10, 3, 0, 2, 1} is jeans with
    // no shaping, a basic band, a placket and a pocket.
    PantsChoices set;   // pocket, cuff and vent cleared; the jeans' pocket set
    bool elasticSwap;   // an elastic-only record gets the all-elastic waist instead
    unsigned shapings, waistbands, closures;
    bool pocket, cuff, vent;
};

namespace {

constexpr unsigned Shaped = Set({0, 1, 2}), AnyBand = Set({0, 1, 2, 3}), AnyClosure = Set({0, 1, 2});
constexpr unsigned ElasticBand = Set({3});

// clang-format off
const PantsStyleRow Rows[] = {
    {Basic,       "Basic Pants",       {0, 0, 0, 1},    true,  Shaped,   AnyBand,        AnyClosure,   true,  true,  false},
    {StraightLeg, "Straight Leg Pant", {1, 0, 0, 1},    true,  Shaped,   AnyBand,        AnyClosure,   true,  false, false},
    {Hiphugger,   "Hiphugger",         {2, 0, 4, 1},    false, Set({0}), 0,              Set({0, 1}),  false, false, false},
    {Flair,       "Flair Pant",        {3, 3, 3, 3},    false, 0,        ElasticBand,    0,            true,  false, false},
    {Fleece,      "Fleece pant",       {4, 3, 3, 3},    false, 0,        ElasticBand,    0,            true,  false, false},
    {WovenShorts, "Woven shorts",      {5, 0, 0, 1},    true,  Shaped,   AnyBand,        AnyClosure,   true,  true,  true},
    {KnitShorts,  "Knit shorts",       {6, 3, 3, 3},    false, 0,        ElasticBand,    0,            true,  false, true},
    {Gaucho,      "Gaucho",            {7, 3, 3, 3},    false, 0,        ElasticBand,    0,            true,  false, false},
    {Stretch,     "Stretch pant",      {8, 3, 3, 3},    false, 0,        Set({1, 2, 3}), 0,            false, false, false},
    {Capri,       "Capri pants",       {9, 0, 0, 1},    false, Set({0}), Set({0}),       Set({0, 1}),  true,  false, false},
    {Jeans,       "Jeans",             {10, 3, 0, 2, 1}, false, 0,       Set({0}),       Set({2}),     true,  false, false},
};
// clang-format on

const PantsStyleRow* RowOfButton(int button)
{
    for (const PantsStyleRow& row : Rows)
        if (row.button == button)
            return &row;
    return nullptr;
}

// The option a radio button stands for, or -1.
int Value(int control, std::initializer_list<int> buttons)
{
    int value = 0;
    for (int button : buttons) {
        if (button == control)
            return value;
        ++value;
    }
    return -1;
}

// The place in the list gives the code, not the control number: BackZipper is 510 and SideZipper
// 509, yet back is 0 and side 1. The -1 for a foreign control lets callers try one group after
// another.
int ShapingOf(int control) { return Value(control, {Darts, Pleats, Gathers}); }
int WaistbandOf(int control) { return Value(control, {BasicWaistband, BackElastic, FrontElastic, AllElastic}); }
int ClosureOf(int control) { return Value(control, {BackZipper, SideZipper, Placket}); }

bool Flared(int style) { return style == PantsFlair || style == PantsGaucho; }

// The order is fixed by position, and closure comes before waistband here, unlike in PantsChoices.
// The style is passed apart from the choices so that a hiphugger facing can go in under its own
// style number.
std::vector<double> FrontArguments(const PantsChoices& p, int style, int pocketPieces)
{
    return {static_cast<double>(style), static_cast<double>(p.waistShaping), static_cast<double>(p.closure),
            static_cast<double>(p.waistband), static_cast<double>(p.pocket), static_cast<double>(p.cuff),
            static_cast<double>(pocketPieces)};
}

// Cuff comes before pocket here, the reverse of the front's order, and the waist shaping is not
// sent at all.
std::vector<double> BackArguments(const PantsChoices& p, int style)
{
    return {BackCode, static_cast<double>(style), static_cast<double>(p.closure), static_cast<double>(p.waistband),
            static_cast<double>(p.cuff), static_cast<double>(p.pocket)};
}

// Flair and gaucho are decided before the shaping is looked at. Of the rest, codes 1 and 2 take
// the pleated front, while darts (0) and none (3), as for the jeans, share the plain one.
PieceCall FrontCall(const PantsChoices& p, int pocketPieces)
{
    const char* routine = Flared(p.style) ? "DraftFlairPantsFront"
                          : p.waistShaping == PleatShaping || p.waistShaping == GatherShaping
                              ? "DraftPleatedPantsFront"
                              : "DraftPantsFront";
    return {routine, FrontArguments(p, p.style, pocketPieces)};
}

}  // namespace

PieceCall PantsPieceCall(const PantsChoices& p, PantsPiece piece, float waistbandWidth)
{
    switch (piece) {
    case PantsPiece::Front: return FrontCall(p, 0);
    case PantsPiece::Back:
        return {Flared(p.style) ? "DraftFlairPantsBack" : "DraftPantsBack", BackArguments(p, p.style)};
    case PantsPiece::Waistband: return {"DraftWaistband", {static_cast<double>(waistbandWidth)}};
    // Pants with a pocket repeat the front call with its last argument 1 instead of 0; the others
    // ask for pocket piece 0.
    case PantsPiece::Pockets: return p.pocket ? FrontCall(p, 1) : PieceCall{"DraftJeansPockets", {0}};
    case PantsPiece::FrontFacing: return {"DraftPantsFront", FrontArguments(p, PantsHiphuggerFacing, 0)};
    case PantsPiece::BackFacing: return {"DraftPantsBack", BackArguments(p, PantsHiphuggerFacing)};
    case PantsPiece::JeansFrontPocket: return {"DraftJeansPockets", {1}};
    case PantsPiece::JeansBackPocket: return {"DraftJeansPockets", {2}};
    }
    return {};
}

int DraftPantsPiece(const PantsChoices& pants, PantsPiece piece, float waistbandWidth)
{
    const PieceCall call = PantsPieceCall(pants, piece, waistbandWidth);
    const DraftingRoutine* routine = FindPieceRoutine(call);
    if (!routine)
        return 0;
    // The vent has no place in the argument list, so it travels through shared state and must be
    // set before the routine runs; otherwise a value left from other pants would apply.
    Style.PantsVent = pants.vent;
    return routine->run(call.arguments, Draft.UnitsPerInch);
}

std::string BuildPantsPictureName(const PantsChoices& p)
{
    // The elastic waists and the knit shorts count pocket and vent alike.
    const char* const elastic = p.pocket ? (p.vent ? "12" : "2") : (p.vent ? "11" : "1");
    switch (p.style) {
    case PantsBasic:
    case PantsStraightLeg:
    case PantsWovenShorts: {
        std::string name = p.style == PantsBasic ? "bp" : p.style == PantsStraightLeg ? "sl" : "wsh";
        if (p.cuff)
            name += "c";
        if (p.closure == PlacketClosure)
            name += "p";
        // Elastic names end here without a shaping number: basic pants with a pocket and an
        // all-elastic waist are "bpe2".
        if (ElasticWaist(p.waistband))
            return name + "e" + elastic;
        // The numbers without a pocket come first, then those with one. Pleated basic pants with a
        // pocket give 1 + 1 + 3, so "bp5"; cuffed woven shorts with gathers and a pocket give 1 +
        // 2 + 4, so "wshc7".
        const int pocket = p.pocket ? (p.style == PantsWovenShorts ? 4 : 3) : 0;
        name += std::to_string(1 + p.waistShaping + pocket);
        return p.vent ? name + "v" : name;
    }
    case PantsHiphugger: return "hh1";
    case PantsFlair: return p.pocket ? "fl2" : "fl1";
    case PantsFleece: return p.pocket ? "flc2" : "flc1";
    case PantsKnitShorts: return std::string("kshort") + elastic;
    case PantsGaucho: return p.pocket ? "gaucho2" : "gaucho1";
    case PantsStretch: return "stretch";
    case PantsCapri: return p.pocket ? "capri2" : "capri1";
    case PantsJeans: return "jeans";
    }
    return "";
}

std::string PantsStylePicture(int button)
{
    const PantsStyleRow* row = RowOfButton(button);
    return row ? BuildPantsPictureName(row->set) : "";
}

// The range tests drop the "none" codes, which have no text. The basic pants as first chosen give
// "  Darts   Side zipper   Basic Waistband".
std::string PantsDescription(const PantsChoices& p)
{
    static const char* const Shapings[] = {"  Darts", "  Pleat", "  Gather"};
    static const char* const Closures[] = {"   Back zipper", "   Side zipper", "   Placket"};
    static const char* const Waistbands[] = {"   Basic Waistband", "   Back elastic waistband",
                                             "   Front elastic waistband", "   Elastic Waistband"};
    std::string text;
    if (p.waistShaping >= 0 && p.waistShaping < 3)
        text += Shapings[p.waistShaping];
    if (p.closure >= 0 && p.closure < 3)
        text += Closures[p.closure];
    if (p.waistband >= 0 && p.waistband < 4)
        text += Waistbands[p.waistband];
    if (p.pocket)
        text += "   Pocket";
    if (p.cuff)
        text += "   Cuff";
    if (p.vent)
        text += "   Vent";
    return text;
}

bool ElasticOnlyMeasurements()
{
    const MeasurementRecord& r = Record();
    // With a hip of 36 the half is 18, so a front waist of 19 is enough for true even if the back
    // is 17; a waist of exactly 18 is not.
    const float halfHip = r.HipCircumference / 2;
    return halfHip < r.BackWaist || halfHip < r.FrontWaist;
}

bool PantsViewMayOpen()
{
    if (PantsMeasurementsComplete())
        return true;
    MessageBox(Platform.MainWindow, "Pants measurements are incomplete.", "Incomplete measurements", MsgButtons::Ok,
               MsgIcon::Exclamation);
    Style.CurrentStyleIndex = 0;
    return false;
}

namespace pants_information {
const char* const Title = "Information";
const char* const Text =
    "Some styles cannot be drafted with the current measurements and these choices are disabled. (Greyed out)";
const char* const Reason =
    "Usually this means 1/2 of the hip circumference is smaller than the front or back waist measurement.";
const char* const ShowAgainBox = "Show this message again, if necessary.";
}  // namespace pants_information

PantsView::PantsView(bool elasticOnly)
    : elasticOnly_(elasticOnly), informationPending_(elasticOnly && Views.ShowInfoAgain)
{
    // This click gets through because both flags are already initialised and the basic row offers
    // the all-elastic band, so Enabled accepts it on any record. Going through Click also applies
    // the elastic swap. A style click leaves CurrentStyleIndex alone, hence the next line.
    Click(Basic);
    Style.CurrentStyleIndex = pants_view::FrontShown;
}

std::string PantsView::Caption()
{
    return std::string("Pants Patterns -- Measurements of ") + Record().RecordName;
}

void PantsView::CloseInformation(bool showAgain)
{
    if (!showAgain)
        Views.ShowInfoAgain = 0;
    informationPending_ = false;
}

const PantsStyleRow& PantsView::Row() const
{
    for (const PantsStyleRow& row : Rows)
        if (row.set.style == pants_.style)
            return row;
    return Rows[0];
}

bool PantsView::Enabled(int control) const
{
    const PantsStyleRow& row = Row();
    // On an elastic-only record a style is open only if it offers the all-elastic band, which
    // shuts out hiphugger, capri and jeans.
    if (const PantsStyleRow* style = RowOfButton(control))
        return !elasticOnly_ || Has(style->waistbands, AllElasticBand);
    if (const int shaping = ShapingOf(control); shaping >= 0) {
        // Woven shorts may still be gathered into an elastic waist.
        if (elasticOnly_)
            return pants_.style == PantsWovenShorts && shaping == GatherShaping &&
                   pants_.waistband == AllElasticBand;
        return Has(row.shapings, shaping) && !ElasticWaist(pants_.waistband);
    }
    if (const int waistband = WaistbandOf(control); waistband >= 0)
        return Has(row.waistbands, waistband) && !(elasticOnly_ && waistband <= BackElasticBand);
    // No waistband (4) counts with the basic one here, so that the hiphugger can still change its
    // zipper.
    if (const int closure = ClosureOf(control); closure >= 0)
        return Has(row.closures, closure) && (pants_.waistband == BasicBand || pants_.waistband == NoBand);
    switch (control) {
    case PocketBox: return row.pocket;
    // Cuff and vent exclude each other.
    case CuffBox: return row.cuff && !pants_.vent;
    case VentBox: return row.vent && !pants_.cuff;
    case FrontButton:
    case BackButton: return true;
    }
    return false;
}

bool PantsView::Checked(int control) const
{
    if (const PantsStyleRow* style = RowOfButton(control))
        return style->set.style == pants_.style;
    // The codes for "none" match no button, so a group can show nothing checked, as the closures
    // do with an elastic waist.
    if (const int shaping = ShapingOf(control); shaping >= 0)
        return shaping == pants_.waistShaping;
    if (const int waistband = WaistbandOf(control); waistband >= 0)
        return waistband == pants_.waistband;
    if (const int closure = ClosureOf(control); closure >= 0)
        return closure == pants_.closure;
    switch (control) {
    case PocketBox: return pants_.pocket;
    case CuffBox: return pants_.cuff;
    case VentBox: return pants_.vent;
    case FrontButton: return frontShown_;
    case BackButton: return !frontShown_;
    }
    return false;
}

void PantsView::Click(int control)
{
    if (!Enabled(control))
        return;
    if (const PantsStyleRow* style = RowOfButton(control)) {
        // Replaces every choice, so earlier options, pocket, cuff and vent included, are lost; the
        // side shown is kept.
        pants_ = style->set;
        if (elasticOnly_ && style->elasticSwap) {
            pants_.waistband = AllElasticBand;
            pants_.waistShaping = NoShaping;
            pants_.closure = NoClosure;  // as the All Elastic button leaves it
        }
        return;
    }
    if (const int shaping = ShapingOf(control); shaping >= 0) {
        pants_.waistShaping = shaping;
        return;
    }
    if (const int waistband = WaistbandOf(control); waistband >= 0) {
        pants_.waistband = waistband;
        // Back on the basic band the closure needs a value again: the side zipper where the style
        // has it, else the row's own, which for the jeans is the placket (2).
        if (waistband == BasicBand)
            pants_.closure = Has(Row().closures, SideZipperClosure) ? SideZipperClosure : Row().set.closure;
        else
            pants_.closure = NoClosure;
        // An earlier pleat or gather is reset here, since left in place it would still select the
        // pleated front. Styles that offer no darts, such as stretch, keep their code 3.
        if (ElasticWaist(waistband) && Has(Row().shapings, Darted))
            pants_.waistShaping = Darted;
        return;
    }
    if (const int closure = ClosureOf(control); closure >= 0) {
        pants_.closure = closure;
        return;
    }
    switch (control) {
    case PocketBox:
        pants_.pocket = pants_.style == PantsJeans || !pants_.pocket;  // the jeans keep their pocket
        return;
    // A plain toggle is enough, since Enabled has already refused a cuff while the vent is set,
    // and the reverse.
    case CuffBox: pants_.cuff = !pants_.cuff; return;
    case VentBox: pants_.vent = !pants_.vent; return;
    case FrontButton:
    case BackButton:
        frontShown_ = control == FrontButton;
        Style.CurrentStyleIndex = frontShown_ ? pants_view::FrontShown : pants_view::BackShown;
        return;
    }
}

const char* PantsView::StyleName() const { return Row().name; }

void PantsView::DeriveState() const
{
    Style.CurrentStyleIndex = frontShown_ ? pants_view::FrontShown : pants_view::BackShown;
    Views.PictureName = BuildPantsPictureName(pants_);
}

PieceDrawing PantsView::Drawing() const
{
    // The lambda holds copies, so later clicks do not change it and it may outlive the view. The
    // waistband width is read when it runs, though the front and back calls do not use it.
    const PantsChoices pants = pants_;
    const PantsPiece piece = frontShown_ ? PantsPiece::Front : PantsPiece::Back;
    return [pants, piece] { DraftPantsPiece(pants, piece, Views.WaistbandWidth); };
}

PantsPrintRequest PantsView::PrintRequest() const
{
    return {StyleName(), PantsDescription(pants_), pants_, BuildPantsPictureName(pants_)};
}
