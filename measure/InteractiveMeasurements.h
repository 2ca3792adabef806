// The interactive measurement window without its window: the groups and
// their rows, the values the rows show, the steps of M+, M- and the arrow
// keys, the front bodice's two width rules, and going back to the
// measurements the window opened with.
#pragma once

#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

// The group buttons; InteractiveGroup holds one of them.
enum InteractiveGroupId {
    FrontBodiceGroup = 101,
    BackBodiceGroup = 102,
    SleeveGroup = 103,
    PantGroup = 104,
    SkirtGroup = 105,
};

constexpr std::size_t InteractiveRowCount = 11;
// The rows' fields and labels, row 1 first.
constexpr std::array<int, InteractiveRowCount> InteractiveRowFields{360, 361, 363, 362, 364, 365,
                                                                    366, 367, 368, 369, 370};
constexpr std::array<int, InteractiveRowCount> InteractiveRowLabels{119, 168, 242, 298, 297, 299,
                                                                    149, 150, 296, 172, 209};

struct InteractiveRow {
    const char* label;
    std::size_t slot;
};

// The rows a group shows, row 1 first; the rows after them are hidden.
// Empty for an id that is no group.
std::span<const InteractiveRow> GroupRows(int group);
// The row (0 ... 10) of a row field; -1 for another control.
int InteractiveRowOf(int field);

// One change of a row's value.
enum class MeasurementChange {
    Up,    // M+, Up arrow, keypad +: one step more
    Down,  // M-: one step less, also below zero
    Less,  // Down arrow, keypad -: one step less while more than a step remains
};

// A field's text after a change: its first 6 characters read as a number,
// changed by `step`, written back with at most 6 significant digits.
std::string ChangedFieldText(const std::string& text, MeasurementChange change, float step);

// "Full body width must always be greater than body width. ..."
extern const char* const FullBodyWidthMessage;

// One opening of the window: the measurements it opened with, the group
// shown and the values of its rows.
class InteractiveMeasurements {
public:
    // Keeps the record as it is now (all measurements and whether they are
    // saved) and shows the front bodice group.
    InteractiveMeasurements();

    int InteractiveGroup() const { return group_; }
    int CurrentField = 0;  // the row field clicked last; 0: none yet
    // The row variables: row i's record field x DisplayFactor.
    std::array<float, InteractiveRowCount> RowValues{};
    // 0.125 inch, or 0.5 cm in metric.
    float MeasurementStep() const;

    // A group button: its rows take their record fields. False (nothing
    // changes) for an id that is no group.
    bool SelectGroup(int group);
    // The current group's rows into the record, then the front bodice's
    // rules: the width across shoulders no wider than the body width
    // (silently), the full body width more than the body width (said in a
    // box owned by `owner`, and set a quarter inch more). The record is
    // unsaved afterwards.
    void UpdateInteractive(WindowHandle owner);
    // Every measurement, and whether they were saved, as at the opening; the
    // rows take the restored values.
    void ResetInteractive();

private:
    void LoadRows();

    int group_ = FrontBodiceGroup;
    MeasurementRecord InteractiveSnapshot;
    int unsavedAtOpening_;
};
