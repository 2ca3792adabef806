#include "sizes/RoutineCases.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"
#include "draft/KnitTops.h"
#include "views/ShirtView.h"
#include "support/PantsCombinations.h"
#include "views/PantsPrint.h"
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

// The pants pieces the pants view and its print dialog draft, with the
// arguments they pass `routine`: every piece of every combination the view
// can send, as the print dialog prints them all (the preview's front and
// back among them).
Cases PantsCases(const char* routine)
{
    std::set<Case> cases;
    for (const PantsChoices& pants : EveryPantsChoice()) {
        PantsPrintDialog dialog({"", "", pants, ""});
        dialog.Click(pants_print::PrintAll);
        for (PantsPiece piece : dialog.ChosenPieces()) {
            const PieceCall call = PantsPieceCall(pants, piece, 1.0f);
            if (call.routine != routine)
                continue;
            const DraftingRoutine* drafting = FindDraftingRoutine(routine);
            Case c;
            for (std::size_t i = 0; i < call.arguments.size(); ++i)
                c.push_back(Item(drafting->arguments[i], static_cast<int>(call.arguments[i])));
            if (call.routine != "DraftJeansPockets")
                c.push_back(Item("PantsVent", pants.vent));
            cases.insert(c);
        }
    }
    return {cases.begin(), cases.end()};
}

// What the blouse and top view sends a routine for its pieces:
// the call of every choice its buttons reach, with the style and option
// index the view sets while it drafts.
Cases BlouseViewCases(const char* routine)
{
    Cases cases;
    std::set<Case> seen;
    for (const BlouseView& view : ReachableBlouseViews())
        for (GarmentPiece piece :
             {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve, GarmentPiece::Collar}) {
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

// What the shirt view sends a routine: the front, back, sleeve and collar of
// every style its clicks reach, printed in every knit size and previewed, with the
// style and option index the routines read and, for the men's shirt backs,
// the back styling.
Cases ShirtViewCases(const char* name)
{
    const DraftingRoutine* routine = FindDraftingRoutine(name);
    std::set<Case> seen;
    Cases cases;
    for (const ShirtView& view : ReachableShirtStyles()) {
        const GarmentPrintRequest request = view.PrintRequest();
        for (GarmentPiece piece :
             {GarmentPiece::Front, GarmentPiece::Back, GarmentPiece::Sleeve, GarmentPiece::Collar})
            for (int size = 0; size < KnitSizeCount; ++size) {
                const std::optional<PieceCall> call = GarmentPieceCall(request, piece, size);
                if (!routine || !call || call->routine != name)
                    continue;
                Case c;
                for (std::size_t i = 0; i < call->arguments.size(); ++i)
                    c.push_back(Item(routine->arguments[i], static_cast<int>(call->arguments[i])));
                c.push_back(Item("StyleOptionIndex", request.optionIndex));
                c.push_back(Item("CurrentStyleIndex", request.styleIndex));
                if (piece == GarmentPiece::Back && view.Shown(shirt_view::CenterTucks))
                    c.push_back(Item("BackStyling", view.BackStyling()));
                if (seen.insert(c).second)
                    cases.push_back(c);
            }
    }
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

// Built on first use: the pants, blouse and shirt cases ask their views, whose rules
// live in other translation units.
const std::vector<RoutineCases>& StyleCodes()
{
    static const std::vector<RoutineCases> codes = {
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
             ShirtViewCases("DraftGarmentSleeve") + BlouseViewCases("DraftGarmentSleeve")},
        {"DraftFrontBodice", Codes({1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
        {"DraftBackBodice", Codes({101, 102, 106, 107, 108, 109, 110}) + GarmentBackCases() +
                                BlouseViewCases("DraftBackBodice")},
        {"DraftCollar", CollarCases() + ShirtViewCases("DraftCollar") + BlouseViewCases("DraftCollar")},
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
        {"DraftPantsFront", PantsCases("DraftPantsFront")},
        {"DraftPantsBack", PantsCases("DraftPantsBack")},
        {"DraftPleatedPantsFront", PantsCases("DraftPleatedPantsFront")},
        {"DraftFlairPantsFront", PantsCases("DraftFlairPantsFront")},
        {"DraftFlairPantsBack", PantsCases("DraftFlairPantsBack")},
        {"DraftJeansPockets", PantsCases("DraftJeansPockets")},
        {"DraftPocketPiece", Codes({505, 506, 507, 510})},
        {"DraftKnitTop", ShirtViewCases("DraftKnitTop")},
        {"DraftMensShirtFront", ShirtViewCases("DraftMensShirtFront")},
        {"DraftMensShirtBack", ShirtViewCases("DraftMensShirtBack")},
    };
    return codes;
}

const RoutineCases* CasesOf(const char* routine)
{
    for (const RoutineCases& r : StyleCodes())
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
