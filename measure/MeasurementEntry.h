// The four measurement entry windows without their windows: which fields
// each shows, their labels in inches and in centimetres, the picture of how
// each is taken, and the conversion between the record (always inches) and
// what the user sees and types.
#pragma once

#include <cstddef>
#include <span>
#include <string>

// Record (inches) x DisplayFactor = shown value: 1, or 2.54 in metric.
float DisplayFactor();
// Shown value x AcceptFactor = inches: 1, or 0.3937 in metric (not 1/2.54,
// so centimetres accepted unchanged come back very slightly smaller).
float AcceptFactor();

struct EntryField {
    int id;
    const char* label;
    const char* metricLabel;  // null: the same in both units
    std::size_t slot;         // of the record (MeasurementRecord.h)
    const char* picture;      // how it is taken: "@BITMAP(" picture ")"
};

struct EntryWindow {
    int command;     // the main window's button and menu item
    int templateId;  // its layout
    std::span<const EntryField> fields;
};

constexpr int EntryPictureControl = 210;
constexpr int EntryHintControl = 167;
constexpr std::size_t MaxEntryFields = 11;

// The window for main-window command 1010 (front bodice), 1011 (back
// bodice), 1012 (skirt and pants) or 1013 (sleeve); null for another.
const EntryWindow* FindEntryWindow(int command);
std::span<const EntryWindow> EntryWindows();
// The field of a window with this id; null when it has none.
const EntryField* FindEntryField(const EntryWindow& window, int id);

// The label in the current units.
const char* EntryLabel(const EntryField& field);
// "@BITMAP(" + the field's picture + ")".
std::string EntryPictureText(const EntryField& field);
// The line under the fields: the common fractions, or "Metric - centimeters.".
const char* EntryHint();
// "Measurements of " and the record's name.
std::string EntryCaption();

// The values a window opens with: each record field x DisplayFactor.
void LoadEntryValues(const EntryWindow& window, std::span<float> shown);
// OK: each record field = its shown value x AcceptFactor, and the record is
// unsaved, changed or not.
void AcceptEntryValues(const EntryWindow& window, std::span<const float> shown);
