/*
 * Ties the controls of each measurement entry window to slots of the current record and converts
 * between the record's inches and the units shown. A command picks a window from a table, and the
 * window's field list supplies ids, labels, pictures and slots; a field's position in that list is
 * also its position in the span of values. LoadEntryValues fills the span and AcceptEntryValues
 * writes it back. Both read the unit setting at the time of the call, so it must not change
 * between them.
 */
#include "measure/MeasurementEntry.h"

#include "measure/MeasurementRecord.h"
#include "measure/RecordSlots.h"

#include <cstring>

namespace {

using namespace Slot;

// Row order is the order of the values in the load and accept spans, so whoever fills or reads a
// span must follow it. These 11 rows are exactly MaxEntryFields; a longer list needs that constant
// raised.
const EntryField FrontFields[] = {
    {301, "Front Full Length", nullptr, FrontFullLength, "fbfulln.bmp"},
    {302, "Front Width Across Shoulders", nullptr, FrontWidthAcrossShoulders, "fwacrsh.bmp"},
    {303, "Center Front Length", nullptr, CenterFrontWaistLength, "cenfrlen.bmp"},
    {304, "Front Shoulder Slope", nullptr, FrontShoulderSlope, "fshslope.bmp"},
    {305, "Shoulder Length", nullptr, ShoulderLength, "shlen.bmp"},
    {306, "Front Body Width  + 3/4 in. ease", "Front Body Width  + 2 cm. ease", FrontBodyWidth,
     "fbodywd.bmp"},
    {307, "Front Full Body Width + 3/4 in. ease", "Front Full Body Width + 2 cm. ease.",
     FrontFullBodyWidth, "ffullbw.bmp"},
    {308, "Width Across Chest", nullptr, WidthAcrossChest, "fwacrch.bmp"},
    {309, "Shoulder To Apex", nullptr, ShoulderToBustApex, "sh2apex.bmp"},
    {373, "Center To Apex", nullptr, CenterFrontToBustApex, "cen2apex.bmp"},
    {320, "Front Waist", nullptr, FrontWaist, "fwaist.bmp"},
};

const EntryField BackFields[] = {
    {331, "Back Full Length", nullptr, BackFullLength, "bfulllen.bmp"},
    {332, "Back Width Across Shoulders", nullptr, BackWidthAcrossShoulders, "bwacrsh.bmp"},
    {333, "Center Back Length", nullptr, CenterBackWaistLength, "cenbklen.bmp"},
    {334, "Back Neck", nullptr, Neck, "neck.bmp"},
    {335, "Back Shoulder Slope", nullptr, BackShoulderSlope, "bshslope.bmp"},
    {336, "Back Full Body Width + 3/4 in. ease", "Back Full Body Width + 2 cm. ease",
     BackFullBodyWidth, "bbodywth.bmp"},
    {337, "Width Across Shoulder Blades", nullptr, WidthAcrossShoulderBlades, "wacrshbl.bmp"},
    {338, "Back Waist", nullptr, BackWaist, "bwaist.bmp"},
};

const EntryField SleeveFields[] = {
    {339, "Overarm Length ", nullptr, OverarmLength, "overarm.bmp"},
    {343, "Underarm Length ", nullptr, UnderarmLength, "underarm.bmp"},
    {344, "Biceps Circum + 2 in. ease  ", "Biceps Circum + 5 cm. ease", BicepsCircumference,
     "biceps.bmp"},
    {346, "Elbow circum +1/2 in. ease ", "Elbow circum + 1.25 cm. ease", ElbowCircumference,
     "elbow.bmp"},
    {347, "Wrist circum + 3/4 in. ease ", "Wrist circum + 2 cm. ease", WristCircumference,
     "wrist.bmp"},
};

// Ids are unique only within one window: 301 is Outseam here but Front Full Length in FrontFields.
// The two waist rows use the same slots as the front and back windows, so a waist accepted in one
// window is what the other loads next.
const EntryField SkirtPantsFields[] = {
    {356, "Center Front Length", nullptr, CenterFrontSkirtLength, "sktfrtln.bmp"},
    {358, "Center Back Length", nullptr, CenterBackSkirtLength, "sktbklen.bmp"},
    {359, "Hip circum + 1/2 in. ease", "Hip circum + 1.25 cm. ease.", HipCircumference,
     "hipcirc.bmp"},
    {362, "Bottom circum", nullptr, BottomCircumference, "bottomc.bmp"},
    {366, "Crotch Depth", nullptr, CrotchDepth, "crotchd.bmp"},
    {301, "Outseam", nullptr, OutseamLength, "outseam.bmp"},
    {320, "Front Waist", nullptr, FrontWaist, "fwaist.bmp"},
    {338, "Back Waist", nullptr, BackWaist, "bwaist.bmp"},
    {801, "Shorts Length", nullptr, ShortsLength, "shortsln.bmp"},
};

const EntryWindow Windows[] = {
    {1010, 600, FrontFields},
    {1011, 700, BackFields},
    {1012, 900, SkirtPantsFields},
    {1013, 800, SleeveFields},
};

}  // namespace

float DisplayFactor() { return Measurements.MetricUnits ? 2.54f : 1.0f; }
// In metric, 10 inches are shown as 25.4 and, accepted untouched, return as 25.4 x 0.3937 =
// 9.99998.
float AcceptFactor() { return Measurements.MetricUnits ? 0.3937f : 1.0f; }

std::span<const EntryWindow> EntryWindows() { return Windows; }

const EntryWindow* FindEntryWindow(int command)
{
    for (const EntryWindow& window : Windows)
        if (window.command == command)
            return &window;
    return nullptr;
}

// Search within the window the control belongs to, because the same id can mean another field
// elsewhere.
const EntryField* FindEntryField(const EntryWindow& window, int id)
{
    for (const EntryField& field : window.fields)
        if (field.id == id)
            return &field;
    return nullptr;
}

const char* EntryLabel(const EntryField& field)
{
    return Measurements.MetricUnits && field.metricLabel ? field.metricLabel : field.label;
}

std::string EntryPictureText(const EntryField& field)
{
    return std::string("@BITMAP(") + field.picture + ")";
}

const char* EntryHint()
{
    return Measurements.MetricUnits ? "Metric - centimeters."
                                    : "1/8 = .125   3/8 = .375 5/8 = .625  7/8 = .875";
}

std::string EntryCaption()
{
    // The length is bounded by the array's size, so a name that fills it without a terminating
    // null is still read only to its end.
    const char* name = Record().RecordName;
    return "Measurements of " + std::string(name, strnlen(name, sizeof Record().RecordName));
}

void LoadEntryValues(const EntryWindow& window, std::span<float> shown)
{
    const float factor = DisplayFactor();
    for (std::size_t i = 0; i < window.fields.size() && i < shown.size(); ++i)
        shown[i] = GetSlot(Record(), window.fields[i].slot) * factor;
}

void AcceptEntryValues(const EntryWindow& window, std::span<const float> shown)
{
    const float factor = AcceptFactor();
    // The shorter of the two lists sets the end: with fewer values than fields, the remaining
    // slots keep what they had.
    for (std::size_t i = 0; i < window.fields.size() && i < shown.size(); ++i)
        SetSlot(Record(), window.fields[i].slot, shown[i] * factor);
    Measurements.MeasurementsUnsaved = 1;
}
