#include "sizes/RoutineCases.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"
#include "views/BlouseView.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace {

// The style codes (and the view settings that go with some of them) of each
// routine that takes a code. Each case is "NAME=VALUE" items: NAME is an
// argument of the routine or a drafting variable; arguments not named keep
// their defaults.
using Case = std::vector<std::string>;
using Cases = std::vector<Case>;

struct RoutineCases {
    const char* routine;
    Cases cases;
};

Cases Codes(std::initializer_list<int> codes)
{
    Cases cases;
    for (int code : codes)
        cases.push_back({"code=" + std::to_string(code)});
    return cases;
}

Cases operator+(Cases a, const Cases& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string Item(const char* name, int value) { return std::string(name) + "=" + std::to_string(value); }

// The pants styles with the choices the pants view offers for each: waist
// shaping 0 darts, 1 pleats, 2 gathers or 3 none, waistbands, closures for a
// plain or no waistband (elastic ones take 3), pocket, cuff and vent flags.
struct PantsChoices {
    int style;
    std::vector<int> shaping, waistband, closure, pocket, cuff, vent;
};

const PantsChoices PantsStyles[] = {
    {0, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {0, 1}, {0}},     // basic
    {1, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {0}, {0}},        // straight leg
    {2, {0}, {4}, {0, 1}, {0}, {0}, {0}},                                // hiphugger
    {3, {3}, {3}, {3}, {0, 1}, {0}, {0}},                                // flair
    {4, {3}, {3}, {3}, {0, 1}, {0}, {0}},                                // fleece
    {5, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1}, {0, 1}, {0, 1}},  // woven shorts
    {6, {3}, {3}, {3}, {0, 1}, {0}, {0, 1}},                             // knit shorts
    {7, {3}, {3}, {3}, {0, 1}, {0}, {0}},                                // gaucho
    {8, {3}, {1, 2, 3}, {3}, {0}, {0}, {0}},                             // stretch
    {9, {0}, {0}, {0, 1}, {0, 1}, {0}, {0}},                             // capri
    {10, {3}, {0}, {2}, {1}, {0}, {0}},                                  // jeans
};

// Which routine the view sends a piece to: flair and gaucho have their own
// front and back, pleats and gathers their own front.
enum class PantsPiece { Front, PleatedFront, FlairFront, Back, FlairBack };

bool ForPiece(PantsPiece piece, int style, int shaping)
{
    const bool flair = style == 3 || style == 7;
    const bool spread = shaping == 1 || shaping == 2;
    switch (piece) {
    case PantsPiece::Front: return !flair && !spread;
    case PantsPiece::PleatedFront: return !flair && spread;
    case PantsPiece::FlairFront:
    case PantsPiece::FlairBack: return flair;
    case PantsPiece::Back: return !flair;
    }
    return false;
}

// The combinations the view can send: an elastic waistband has no closure;
// no shaping comes only with the all-elastic waistband (or a style that has
// none); the front and all-elastic waistbands take the shaping buttons away
// (but woven shorts keep Gathers when the measurements allow elastic only);
// cuff and vent exclude each other; pocket pieces need a pocket.
Cases PantsCases(PantsPiece piece)
{
    const bool front = piece != PantsPiece::Back && piece != PantsPiece::FlairBack;
    Cases cases;
    for (const PantsChoices& p : PantsStyles)
        for (int waistband : p.waistband) {
            const bool elastic = waistband >= 1 && waistband <= 3;
            for (int closure : elastic ? std::vector<int>{3} : p.closure)
                // The back takes no waist shaping.
                for (int shaping : front ? p.shaping : std::vector<int>{p.shaping[0]}) {
                    if (!ForPiece(piece, p.style, shaping))
                        continue;
                    if (shaping == 3 && p.shaping.size() > 1 && waistband != 3)
                        continue;
                    if ((shaping == 1 || shaping == 2) && waistband >= 2 &&
                        !(p.style == 5 && shaping == 2 && waistband == 3))
                        continue;
                    for (int pocket : p.pocket)
                        for (int cuff : p.cuff)
                            for (int vent : p.vent) {
                                if (cuff && vent)
                                    continue;
                                Case c = {Item("style", p.style), Item("waistband", waistband),
                                          Item("closure", closure), Item("pocket", pocket),
                                          Item("cuff", cuff), Item("PantsVent", vent)};
                                if (!front) {
                                    cases.push_back(c);
                                    continue;
                                }
                                c.push_back(Item("waistShaping", shaping));
                                for (int pieces = 0; pieces <= pocket; ++pieces) {
                                    cases.push_back(c);
                                    cases.back().push_back(Item("pocketPieces", pieces));
                                }
                            }
                }
        }
    return cases;
}

// What the blouse and top view sends a routine for its fronts and sleeves:
// the call of every choice its buttons reach, with the style and option
// index the view sets while it drafts.
Cases BlouseViewCases(const char* routine)
{
    Cases cases;
    std::set<Case> seen;
    for (const BlouseView& view : ReachableBlouseViews())
        for (GarmentPiece piece : {GarmentPiece::Front, GarmentPiece::Sleeve}) {
            const std::optional<PieceCall> call = view.PieceCallFor(piece);
            const DraftingRoutine* registered = call ? FindPieceRoutine(*call) : nullptr;
            if (!registered || call->routine != routine)
                continue;
            Case c;
            for (std::size_t i = 0; i < call->arguments.size(); ++i)
                c.push_back(Item(registered->arguments[i], static_cast<int>(call->arguments[i])));
            c.push_back(Item("CurrentStyleIndex", view.StyleIndex()));
            c.push_back(Item("StyleOptionIndex", view.OptionIndex()));
            if (seen.insert(c).second)
                cases.push_back(c);
        }
    return cases;
}

// The knit tops as the shirt view sends them, in every size, front and back:
// the T-shirts with the variants their necklines allow (the crew neck's odd
// codes 1 ... 12, the others 1 ... 11), the turtleneck 34 and the tank top 37.
Cases KnitTopCases()
{
    Cases cases;
    auto add = [&cases](int code, int variants) {
        for (int variant = 1; variant <= variants; ++variant)
            for (int size = 0; size < 5; ++size)
                for (int front = 0; front <= 1; ++front)
                    cases.push_back({"code=" + std::to_string(code),
                                     "variant=" + std::to_string(variant),
                                     "size=" + std::to_string(size),
                                     "front=" + std::to_string(front)});
    };
    for (int code = 26; code <= 33; ++code)
        add(code, code % 2 ? 12 : 11);
    add(34, 6);
    add(37, 8);
    return cases;
}

// The men's shirts with every option number the shirt view makes for each
// fit (25: 1 ... 14, 36: 1 ... 8) and, for the back, the back stylings each
// fit offers (the loose shirt only the center tucks).
Cases MensShirtCases(bool back)
{
    Cases cases;
    for (int code : {25, 36})
        for (int option = 1; option <= (code == 25 ? 14 : 8); ++option)
            for (int styling = 960; styling <= (back && code == 25 ? 963 : 960); ++styling) {
                Case c = {"code=" + std::to_string(code), "StyleOptionIndex=" + std::to_string(option)};
                if (back)
                    c.push_back("BackStyling=" + std::to_string(styling));
                cases.push_back(c);
            }
    return cases;
}

const RoutineCases StyleCodes[] = {
    {"DraftGarmentSleeve",
     Codes({602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 614, 615, 616, 617, 618,
            619, 623, 624, 625, 626, 630, 34}) +
         Cases{
             {"code=608", "CurrentStyleIndex=10"},  // the second tunic group
             {"code=609", "CurrentStyleIndex=10"},
             {"code=25", "StyleOptionIndex=6"},
             {"code=25", "StyleOptionIndex=7"},
             {"code=36", "StyleOptionIndex=4"},
             {"code=36", "StyleOptionIndex=5"},
             {"code=630", "StyleOptionIndex=7", "CurrentStyleIndex=1"},  // banded hem
             {"code=630", "TShirtSize=600"},
             {"code=630", "TShirtSize=604"},
         } +
         BlouseViewCases("DraftGarmentSleeve")},
    {"DraftFrontBodice", Codes({1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
    {"DraftBackBodice", Codes({101, 102, 106, 107, 108, 109, 110})},
    {"DraftFrontNecklineVariant", Codes({3, 4, 5})},
    {"DraftBackNecklineVariant", Codes({103, 104, 105})},
    {"DraftSemiFittedFront", BlouseViewCases("DraftSemiFittedFront")},
    {"DraftSemiFittedUnderarmDartFront", BlouseViewCases("DraftSemiFittedUnderarmDartFront")},
    {"DraftSemiFittedShoulderDartFront", BlouseViewCases("DraftSemiFittedShoulderDartFront")},
    {"DraftLooseBlouseFront", BlouseViewCases("DraftLooseBlouseFront")},
    {"DraftTunicFront", BlouseViewCases("DraftTunicFront")},
    {"DraftPrincessShirtFront", BlouseViewCases("DraftPrincessShirtFront")},
    {"DraftLooseShirtFront", BlouseViewCases("DraftLooseShirtFront")},
    {"DraftFittedPulloverFront", BlouseViewCases("DraftFittedPulloverFront")},
    {"DraftSkirtFront", Codes({401, 402, 403})},
    {"DraftSkirtBack", Codes({411, 412, 413})},
    {"DraftPantsFront", PantsCases(PantsPiece::Front)},
    {"DraftPantsBack", PantsCases(PantsPiece::Back)},
    {"DraftPleatedPantsFront", PantsCases(PantsPiece::PleatedFront)},
    {"DraftFlairPantsFront", PantsCases(PantsPiece::FlairFront)},
    {"DraftFlairPantsBack", PantsCases(PantsPiece::FlairBack)},
    {"DraftJeansPockets", {{"kind=0"}, {"kind=1"}, {"kind=2"}}},
    {"DraftPocketPiece", Codes({505, 506, 507, 510})},
    {"DraftKnitTop", KnitTopCases()},
    {"DraftMensShirtFront", MensShirtCases(false)},
    {"DraftMensShirtBack", MensShirtCases(true)},
};

const RoutineCases* CasesOf(const char* routine)
{
    for (const RoutineCases& r : StyleCodes)
        if (std::string(r.routine) == routine)
            return &r;
    return nullptr;
}

bool IsStyleCode(std::string argument)
{
    std::transform(argument.begin(), argument.end(), argument.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return argument.find("code") != std::string::npos || argument == "style";
}

bool TakesAStyleCode(const DraftingRoutine& routine)
{
    return std::any_of(routine.arguments.begin(), routine.arguments.end(), IsStyleCode);
}

}  // namespace

std::vector<RoutineCase> EveryRoutineCase(std::vector<std::string>& unlisted)
{
    std::vector<RoutineCase> every;
    for (const DraftingRoutine& routine : DraftingRoutines()) {
        const RoutineCases* listed = CasesOf(routine.name);
        if (TakesAStyleCode(routine) && !listed) {
            unlisted.emplace_back(routine.name);
            continue;
        }
        for (const Case& items : listed ? listed->cases : Cases{{}}) {
            RoutineCase c{&routine, routine.defaults, {}, routine.name};
            for (const std::string& item : items) {
                c.label += " " + item;
                const std::string name = item.substr(0, item.find('='));
                const auto at = std::find(routine.arguments.begin(), routine.arguments.end(), name);
                if (at == routine.arguments.end())
                    c.settings.push_back(item);
                else
                    c.arguments[static_cast<std::size_t>(at - routine.arguments.begin())] =
                        std::stod(item.substr(item.find('=') + 1));
            }
            every.push_back(std::move(c));
        }
    }
    return every;
}

std::vector<RoutineCase> OneCasePerStyleCode(std::vector<std::string>& unlisted)
{
    std::vector<RoutineCase> cases;
    std::set<std::string> seen;
    for (RoutineCase& c : EveryRoutineCase(unlisted)) {
        std::string key = c.routine->name;
        for (std::size_t i = 0; i < c.arguments.size(); ++i)
            if (IsStyleCode(c.routine->arguments[i]))
                key += " " + std::to_string(c.arguments[i]);
        if (seen.insert(key).second)
            cases.push_back(std::move(c));
    }
    return cases;
}

std::string PrepareCase(const RoutineCase& c)
{
    ::Draft.Reset();
    Captured.Reset();
    Style.Reset();
    Bodice.Reset();
    InitDraftingGeometry();
    for (const std::string& s : c.settings) {
        const auto eq = s.find('=');
        if (!SetDraftingVariable(s.substr(0, eq), s.substr(eq + 1)))
            return "cannot set " + s;
    }
    return "";
}

std::string SizesDirectory() { return QUILLMARK_SOURCE_DIR "/data/sizes"; }

std::vector<std::string> StandardSizes()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SizesDirectory()))
        if (entry.path().extension() == ".std")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}
