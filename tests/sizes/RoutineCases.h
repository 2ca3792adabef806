// Every piece the drafter offers: each routine of the registry with each style
// code and option set it takes, and the standard sizes to draft them for.
#pragma once

#include "draft/Routines.h"

#include <string>
#include <vector>

struct RoutineCase {
    const DraftingRoutine* routine;
    std::vector<double> arguments;
    // "NAME=VALUE" drafting variables the case sets before it drafts.
    std::vector<std::string> settings;
    // The routine's name and the case's items, for failure messages.
    std::string label;
};

// The cases of every routine. A routine that takes a style code but has no
// codes listed here gets no case; its name goes into `unlisted`.
std::vector<RoutineCase> EveryRoutineCase(std::vector<std::string>& unlisted);

// The first case of each routine and style code: one draft per construction,
// for sweeps that draft every case many times over.
std::vector<RoutineCase> OneCasePerStyleCode(std::vector<std::string>& unlisted);

// Resets the drafting state and sets the case's variables; returns what could
// not be set, empty when all could.
std::string PrepareCase(const RoutineCase& c);

std::string SizesDirectory();
// The names of the standard-size files, without ".std", sorted.
std::vector<std::string> StandardSizes();
