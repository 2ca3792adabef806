// The drafting routines by name, for tools that run any of them (the
// command-line drafter, the standard-size checks).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct DraftingRoutine {
    const char* name;
    // The arguments other than the scale, in the routine's order.
    std::vector<const char*> arguments;
    std::vector<double> defaults;
    int (*run)(const std::vector<double>& arguments, int scale);
    // Style codes and options: every argument is a whole number.
    bool wholeArguments = true;
};

const std::vector<DraftingRoutine>& DraftingRoutines();
const DraftingRoutine* FindDraftingRoutine(std::string_view name);

// Process-wide variables the routines read, settable by name. Returns false
// for an unknown name or a value that is not a number of the variable's kind.
bool SetDraftingVariable(std::string_view name, std::string_view value);
std::vector<std::string> DraftingVariableNames();
