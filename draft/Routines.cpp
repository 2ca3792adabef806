/*
 * Lets a caller run a drafting routine, or set a variable the routines read, by its name as text.
 * FindDraftingRoutine looks the name up in a table whose rows hold the argument names, their
 * defaults and an adapter with one common signature. The adapter unpacks the doubles, adds the
 * scale where its routine expects it and hands back the routine's result unchanged.
 * SetDraftingVariable writes straight into the shared Style object, so a variable has to be set
 * before the draft that is to use it.
 */
#include "draft/Routines.h"

#include "canvas/DraftContext.h"
#include "draft/BlouseFronts.h"
#include "draft/Bodices.h"
#include "draft/Collars.h"
#include "draft/JeansPockets.h"
#include "draft/KnitTops.h"
#include "draft/MensShirts.h"
#include "draft/Necklines.h"
#include "draft/Pants.h"
#include "draft/PleatedPants.h"
#include "draft/PocketPieces.h"
#include "draft/Skirts.h"
#include "draft/Sleeves.h"
#include "draft/StyleState.h"
#include "draft/Waistband.h"

#include <charconv>
#include <cmath>

// The one object behind every settable variable: the two tables below point into it, and drafting
// code such as the skirts reads it directly.
StyleState Style;

namespace {

// The width is a real measure, so it bypasses Whole, which would turn the default 1.5 into 0. Like
// the other adapters that read arguments, it indexes the vector without a length check: the caller
// must pass a value for each name in the table row.
int RunWaistband(const std::vector<double>& a, int scale)
{
    return DraftWaistband(static_cast<float>(a[0]), scale);
}

// A whole-number argument (the drafter refuses others); out of range is 0,
// no style or option of the routines below.
int Whole(double a)
{
    // The range test comes before the cast, which is undefined for a double that int cannot hold.
    // 605 passes through, 2.5 gives 0 because its truncation is 2, and 1001 gives 0. NaN fails the
    // first comparison and gives 0 as well.
    return a >= -1000 && a <= 1000 && a == std::trunc(a) ? static_cast<int>(a) : 0;
}

// The vector stays unnamed as this routine has no arguments, but the parameter is needed to match
// the table's function pointer.
int RunBasicSleeve(const std::vector<double>&, int scale) { return DraftBasicSleeve(scale); }
int RunGarmentSleeve(const std::vector<double>& a, int scale)
{
    return DraftGarmentSleeve(Whole(a[0]), scale);
}

// A code outside 401 to 403, including a 0 from Whole, drafts the straight skirt.
int RunSkirtFront(const std::vector<double>& a, int scale)
{
    return DraftSkirtFront(Whole(a[0]), scale);
}

int RunSkirtBack(const std::vector<double>& a, int scale)
{
    return DraftSkirtBack(Whole(a[0]), scale);
}

// Every pants front takes the arguments of DraftPantsFront, every back those
// of DraftPantsBack.
template <int (*Front)(int, int, int, int, int, int, int, int)>
int RunPantsFront(const std::vector<double>& a, int scale)
{
    // The fronts take the scale seventh of eight, so a[6], pocketPieces, goes after it although
    // the table lists the two without a gap.
    return Front(Whole(a[0]), Whole(a[1]), Whole(a[2]), Whole(a[3]), Whole(a[4]), Whole(a[5]),
                 scale, Whole(a[6]));
}

// With the routine as a template argument, each instantiation is an ordinary function that fits
// the table's plain function pointer. A lambda capturing the routine would not.
template <int (*Back)(int, int, int, int, int, int, int)>
int RunPantsBack(const std::vector<double>& a, int scale)
{
    // Here a[0] is the piece code and the style is a[1], so the indices do not match those of the
    // fronts.
    return Back(Whole(a[0]), Whole(a[1]), Whole(a[2]), Whole(a[3]), Whole(a[4]), Whole(a[5]),
                scale);
}

int RunJeansPockets(const std::vector<double>& a, int scale)
{
    return DraftJeansPockets(Whole(a[0]), scale);
}

int RunFrontBodice(const std::vector<double>& a, int scale) { return DraftFrontBodice(Whole(a[0]), scale); }
int RunBackBodice(const std::vector<double>& a, int scale) { return DraftBackBodice(Whole(a[0]), scale); }
int RunFrontNecklineVariant(const std::vector<double>& a, int scale)
{
    return DraftFrontNecklineVariant(Whole(a[0]), scale);
}
int RunBackNecklineVariant(const std::vector<double>& a, int scale)
{
    return DraftBackNecklineVariant(Whole(a[0]), scale);
}

int RunSemiFittedFront(const std::vector<double>& a, int scale)
{
    return DraftSemiFittedFront(Whole(a[0]), scale);
}
int RunSemiFittedShoulderDartFront(const std::vector<double>& a, int scale)
{
    return DraftSemiFittedShoulderDartFront(Whole(a[0]), scale);
}
int RunSemiFittedUnderarmDartFront(const std::vector<double>& a, int scale)
{
    return DraftSemiFittedUnderarmDartFront(Whole(a[0]), scale);
}
int RunLooseBlouseFront(const std::vector<double>& a, int scale)
{
    return DraftLooseBlouseFront(Whole(a[0]), scale);
}
int RunLooseShirtFront(const std::vector<double>& a, int scale)
{
    return DraftLooseShirtFront(Whole(a[0]), scale);
}
int RunFittedPulloverFront(const std::vector<double>& a, int scale)
{
    return DraftFittedPulloverFront(Whole(a[0]), scale);
}
int RunTunicFront(const std::vector<double>& a, int scale)
{
    return DraftTunicFront(Whole(a[0]), Whole(a[1]), scale);
}
int RunPrincessShirtFront(const std::vector<double>& a, int scale)
{
    return DraftPrincessShirtFront(Whole(a[0]), scale);
}

// The pocket pieces take no scale: they draw at the one in ScalePercent, which
// the other routines set from their scale argument.
int RunPocketPiece(const std::vector<double>& a, int scale)
{
    // Must come before the call, because DraftPocketPiece creates its pens from this value.
    Draft.ScalePercent = scale;
    return DraftPocketPiece(Whole(a[0]));
}

int RunKnitTop(const std::vector<double>& a, int scale)
{
    // The scale goes third, between variant and size.
    return DraftKnitTop(Whole(a[0]), Whole(a[1]), scale, Whole(a[2]), Whole(a[3]));
}

int RunMensShirtFront(const std::vector<double>& a, int scale)
{
    return DraftMensShirtFront(Whole(a[0]), scale);
}
int RunMensShirtBack(const std::vector<double>& a, int scale)
{
    return DraftMensShirtBack(Whole(a[0]), scale);
}

int RunCollar(const std::vector<double>& a, int scale)
{
    return DraftCollar(Whole(a[0]), Whole(a[1]), scale);
}

// Ties a name to the address of a Style field, so storing through the pointer changes what the
// routines read.
struct IntVariable {
    const char* name;
    int* variable;
};

const IntVariable IntVariables[] = {
    {"CurrentStyleIndex", &Style.CurrentStyleIndex},
    {"StyleOptionIndex", &Style.StyleOptionIndex},
    {"ViewZoom", &Style.ViewZoom},
    {"PatternIsFront", &Style.PatternIsFront},
    {"TShirtSize", &Style.TShirtSize},
    {"PantsVent", &Style.PantsVent},
    {"BackStyling", &Style.BackStyling},
};

// Kept apart from the whole-number table because the type of the pointer decides how the text is
// parsed.
struct FloatVariable {
    const char* name;
    float* variable;
};

// No range is enforced on setting: a FirstDartWidth of 5 is stored as 5, and the skirts hold it to
// 1.5, or 0.75 for a high waist, when they draft.
const FloatVariable FloatVariables[] = {
    {"FirstDartWidth", &Style.FirstDartWidth},
};

}  // namespace

const std::vector<DraftingRoutine>& DraftingRoutines()
{
    // Built once, on the first call, and never changed, so pointers to its rows stay valid. Names,
    // defaults and the indices in the adapter must keep the same order and count. A row that
    // leaves out the last member gets wholeArguments true; only the waistband, with its fractional
    // width, says false.
    static const std::vector<DraftingRoutine> routines = {
        {"DraftWaistband", {"width"}, {1.5}, RunWaistband, false},
        {"DraftBasicSleeve", {}, {}, RunBasicSleeve},
        {"DraftGarmentSleeve", {"code"}, {605}, RunGarmentSleeve},
        {"DraftFrontBodice", {"code"}, {1}, RunFrontBodice},
        {"DraftBackBodice", {"code"}, {101}, RunBackBodice},
        {"DraftFrontNecklineVariant", {"code"}, {3}, RunFrontNecklineVariant},
        {"DraftBackNecklineVariant", {"code"}, {103}, RunBackNecklineVariant},
        {"DraftSemiFittedFront", {"code"}, {650}, RunSemiFittedFront},
        {"DraftSemiFittedShoulderDartFront", {"code"}, {652}, RunSemiFittedShoulderDartFront},
        {"DraftSemiFittedUnderarmDartFront", {"code"}, {651}, RunSemiFittedUnderarmDartFront},
        {"DraftLooseBlouseFront", {"code"}, {723}, RunLooseBlouseFront},
        {"DraftLooseShirtFront", {"code"}, {716}, RunLooseShirtFront},
        {"DraftFittedPulloverFront", {"code"}, {713}, RunFittedPulloverFront},
        {"DraftTunicFront", {"code", "option"}, {720, 1}, RunTunicFront},
        {"DraftPrincessShirtFront", {"code"}, {17}, RunPrincessShirtFront},
        {"DraftCollar", {"bodiceCode", "collarCode"}, {931, 950}, RunCollar},
        {"DraftSkirtFront", {"code"}, {401}, RunSkirtFront},
        {"DraftSkirtBack", {"code"}, {411}, RunSkirtBack},
        {"DraftPantsFront",
         {"style", "waistShaping", "closure", "waistband", "pocket", "cuff", "pocketPieces"},
         {0, 0, 1, 0, 0, 0, 0},
         RunPantsFront<DraftPantsFront>},
        {"DraftPantsBack",
         {"pieceCode", "style", "closure", "waistband", "cuff", "pocket"},
         {510, 0, 1, 0, 0, 0},
         RunPantsBack<DraftPantsBack>},
        {"DraftPleatedPantsFront",
         {"style", "waistShaping", "closure", "waistband", "pocket", "cuff", "pocketPieces"},
         {0, 1, 1, 0, 0, 0, 0},
         RunPantsFront<DraftPleatedPantsFront>},
        {"DraftFlairPantsFront",
         {"style", "waistShaping", "closure", "waistband", "pocket", "cuff", "pocketPieces"},
         {3, 3, 3, 3, 0, 0, 0},
         RunPantsFront<DraftFlairPantsFront>},
        {"DraftFlairPantsBack",
         {"pieceCode", "style", "closure", "waistband", "cuff", "pocket"},
         {510, 3, 3, 3, 0, 0},
         RunPantsBack<DraftFlairPantsBack>},
        {"DraftJeansPockets", {"kind"}, {0}, RunJeansPockets},
        {"DraftPocketPiece", {"code"}, {505}, RunPocketPiece},
        {"DraftKnitTop", {"code", "variant", "size", "front"}, {26, 1, 2, 1}, RunKnitTop},
        {"DraftMensShirtFront", {"code"}, {25}, RunMensShirtFront},
        {"DraftMensShirtBack", {"code"}, {25}, RunMensShirtBack},
    };
    return routines;
}

// The match is exact, including case. The result points into the static table, so the caller must
// not delete it, and is null for an unknown name.
const DraftingRoutine* FindDraftingRoutine(std::string_view name)
{
    for (const DraftingRoutine& routine : DraftingRoutines())
        if (name == routine.name)
            return &routine;
    return nullptr;
}

bool SetDraftingVariable(std::string_view name, std::string_view value)
{
    for (const IntVariable& v : IntVariables) {
        if (name != v.name)
            continue;
        // Parsed into a local first, so a refused value leaves the variable as it was.
        int parsed = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // from_chars stops at the first character it cannot use, so the end must be checked too:
        // "2.5" reads as 2 and stops at the point, and is refused. Empty text, a leading space or
        // plus sign, and numbers too large for an int are refused through ec.
        if (ec != std::errc{} || end != value.data() + value.size())
            return false;
        *v.variable = parsed;
        return true;
    }
    for (const FloatVariable& v : FloatVariables) {
        if (name != v.name)
            continue;
        float parsed = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // from_chars also reads "inf" and "nan" as floats without an error, hence the extra finite
        // test.
        if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(parsed))
            return false;
        *v.variable = parsed;
        return true;
    }
    return false;
}

// Whole-number variables come first, then the float ones, each group in table order.
std::vector<std::string> DraftingVariableNames()
{
    std::vector<std::string> names;
    for (const IntVariable& v : IntVariables)
        names.emplace_back(v.name);
    for (const FloatVariable& v : FloatVariables)
        names.emplace_back(v.name);
    return names;
}
