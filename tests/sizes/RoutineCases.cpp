#include "sizes/RoutineCases.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"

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

// The blouse view's fronts with every neckline, styling, closure, pocket and
// sleeve its buttons combine into CurrentStyleIndex and StyleOptionIndex.
// `code` gives the routine's style code for a styling button.
Cases SemiFittedCases(std::initializer_list<std::pair<int, int>> stylingCodes)
{
    Cases cases;
    for (const auto& [styling, code] : stylingCodes)
        for (int neckline = 1; neckline <= 3; ++neckline)
            cases.push_back({Item("code", code), Item("StyleOptionIndex", (neckline - 1) * 5 + styling)});
    return cases;
}

Cases LooseBlouseCases()
{
    Cases cases;
    const int codes[] = {723, 725, 724, 726};
    for (int styling = 1; styling <= 4; ++styling) {
        std::vector<int> options = {styling, styling + 4, styling + 10, styling + 14};
        if (styling <= 2)  // the V neckline hides the neck tucks
            options.push_back(styling + 8);
        for (int option : options)
            cases.push_back({Item("code", codes[styling - 1]), Item("StyleOptionIndex", option)});
    }
    return cases;
}

Cases TunicCases(int code, int firstStyle)
{
    Cases cases;
    for (int style = firstStyle; style < firstStyle + 3; ++style)
        for (int neckline = 1; neckline <= 4; ++neckline)
            for (int closure = 0; closure <= (neckline == 1 ? 1 : 0); ++closure)
                for (int pocket = 0; pocket <= 3; ++pocket) {
                    const int option = neckline == 1 ? 1 + closure + 2 * pocket : 4 * neckline + pocket + 1;
                    cases.push_back({Item("code", code), Item("option", option), Item("CurrentStyleIndex", style)});
                }
    return cases;
}

// The dress shirts: two stylings, four necklines, four sleeves.
Cases ShirtCases(int firstStyle, int code1, int code2)
{
    Cases cases;
    for (int style = firstStyle; style < firstStyle + 4; ++style)
        for (int neckline = 1; neckline <= 4; ++neckline)
            for (int styling = 1; styling <= 2; ++styling)
                cases.push_back({Item("code", styling == 1 ? code1 : code2),
                                 Item("StyleOptionIndex", (neckline - 1) * 2 + styling),
                                 Item("CurrentStyleIndex", style)});
    return cases;
}

Cases PulloverCases()
{
    Cases cases;
    for (int style = 21; style <= 23; ++style)
        for (int closure = 0; closure <= 3; ++closure)
            for (int pocket = 0; pocket <= 1; ++pocket)
                cases.push_back({Item("code", 713), Item("StyleOptionIndex", 2 * closure + pocket + 1),
                                 Item("CurrentStyleIndex", style)});
    return cases;
}

// The garment backs with the CurrentStyleIndex values of their group (the
// last of each is sleeveless where the garment has a sleeveless style) and
// the tunics with every neckline option.
Cases GarmentBackCases()
{
    const std::pair<int, std::vector<int>> backs[] = {
        {901, {1, 2, 3, 4}}, {931, {5, 6}}, {903, {13, 16}}, {904, {13, 16}}, {905, {17, 20}}, {902, {21, 23}},
    };
    Cases cases;
    for (const auto& [code, styles] : backs)
        for (int style : styles)
            cases.push_back({Item("code", code), Item("CurrentStyleIndex", style)});
    for (const auto& [code, first] : {std::pair{930, 7}, std::pair{932, 10}})
        for (int style = first; style < first + 3; ++style)
            for (int option = 1; option <= 20; ++option)
                cases.push_back({Item("code", code), Item("CurrentStyleIndex", style), Item("StyleOptionIndex", option)});
    return cases;
}

// Each collar with the bodice it is fitted to; the men's shirts with every
// style variant (their neckline follows StyleOptionIndex), the knit tops
// with every size.
Cases CollarCases()
{
    Cases cases;
    const std::pair<int, int> collars[] = {{931, 950}, {931, 951}, {902, 952}, {905, 953},
                                           {905, 954}, {905, 955}, {902, 511}, {0, 956}};
    for (const auto& [bodice, collar] : collars)
        cases.push_back({Item("bodiceCode", bodice), Item("collarCode", collar)});
    for (const auto& [bodice, variants] : {std::pair{25, 12}, std::pair{36, 8}})
        for (int variant = 1; variant <= variants; ++variant)
            cases.push_back({Item("bodiceCode", bodice), Item("collarCode", variant), Item("StyleOptionIndex", variant)});
    for (int bodice = 26; bodice <= 33; ++bodice)
        for (int size = 0; size <= 4; ++size)
            cases.push_back({Item("bodiceCode", bodice), Item("collarCode", size)});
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
         }},
    {"DraftFrontBodice", Codes({1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
    {"DraftBackBodice", Codes({101, 102, 106, 107, 108, 109, 110}) + GarmentBackCases()},
    {"DraftCollar", CollarCases()},
    {"DraftFrontNecklineVariant", Codes({3, 4, 5})},
    {"DraftBackNecklineVariant", Codes({103, 104, 105})},
    {"DraftSemiFittedFront", SemiFittedCases({{1, 650}, {4, 653}, {5, 654}})},
    {"DraftSemiFittedUnderarmDartFront", SemiFittedCases({{2, 651}})},
    {"DraftSemiFittedShoulderDartFront", SemiFittedCases({{3, 652}})},
    {"DraftLooseBlouseFront", LooseBlouseCases()},
    {"DraftTunicFront", TunicCases(720, 7) + TunicCases(721, 10)},
    {"DraftPrincessShirtFront", ShirtCases(13, 17, 12)},
    {"DraftLooseShirtFront", ShirtCases(17, 716, 717)},
    {"DraftFittedPulloverFront", PulloverCases()},
    {"DraftSkirtFront", Codes({401, 402, 403})},
    {"DraftSkirtBack", Codes({411, 412, 413})},
    {"DraftPantsFront", PantsCases(PantsPiece::Front)},
    {"DraftPantsBack", PantsCases(PantsPiece::Back)},
    {"DraftPleatedPantsFront", PantsCases(PantsPiece::PleatedFront)},
    {"DraftFlairPantsFront", PantsCases(PantsPiece::FlairFront)},
    {"DraftFlairPantsBack", PantsCases(PantsPiece::FlairBack)},
    {"DraftJeansPockets", {{"kind=0"}, {"kind=1"}, {"kind=2"}}},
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
