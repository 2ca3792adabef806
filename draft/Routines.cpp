#include "draft/Routines.h"

#include "draft/StyleState.h"
#include "draft/Waistband.h"

#include <charconv>

StyleState Style;

namespace {

int RunWaistband(const std::vector<double>& a, int scale)
{
    return DraftWaistband(static_cast<float>(a[0]), scale);
}

struct IntVariable {
    const char* name;
    int* variable;
};

const IntVariable IntVariables[] = {
    {"CurrentStyleIndex", &Style.CurrentStyleIndex},
    {"StyleOptionIndex", &Style.StyleOptionIndex},
    {"ViewZoom", &Style.ViewZoom},
    {"PatternIsFront", &Style.PatternIsFront},
};

}  // namespace

const std::vector<DraftingRoutine>& DraftingRoutines()
{
    static const std::vector<DraftingRoutine> routines = {
        {"DraftWaistband", {"width"}, {1.5}, RunWaistband},
    };
    return routines;
}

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
        int parsed = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (ec != std::errc{} || end != value.data() + value.size())
            return false;
        *v.variable = parsed;
        return true;
    }
    return false;
}

std::vector<std::string> DraftingVariableNames()
{
    std::vector<std::string> names;
    for (const IntVariable& v : IntVariables)
        names.emplace_back(v.name);
    return names;
}
