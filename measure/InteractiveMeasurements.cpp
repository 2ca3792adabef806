/*
 * Moves measurements between the current record and the rows of a window that shows one group at a
 * time. The row tables tie a position in RowValues to a record slot; LoadRows fills the values in
 * display units, and UpdateInteractive converts them back and then applies the front bodice's
 * width rules. Edits live only in RowValues until then, so loading rows again discards them. The
 * snapshot taken at construction is what ResetInteractive returns to.
 */
#include "measure/InteractiveMeasurements.h"

#include "measure/MeasurementEntry.h"
#include "measure/RecordSlots.h"

#include <charconv>
#include <cmath>
#include <cstdio>

// The .25 here is the amount UpdateInteractive adds; the two must change together.
const char* const FullBodyWidthMessage =
    "Full body width must always be greater than body width.\n"
    "Measurement of full body width has been reset .25 inches greater than body width.";

namespace {

using namespace Slot;

// The order is fixed: UpdateInteractive addresses rows 1 and 6 of this table by number. Its 11
// rows fill RowValues completely, so another row needs a larger InteractiveRowCount.
const InteractiveRow FrontRows[] = {
    {"Full length: ", FrontFullLength},
    {"Width across shoulders: ", FrontWidthAcrossShoulders},
    {"Center front to waist: ", CenterFrontWaistLength},
    {"Shoulder slope: ", FrontShoulderSlope},
    {"Shoulder length: ", ShoulderLength},
    {"Body width: ", FrontBodyWidth},
    {"Full body width: ", FrontFullBodyWidth},
    {"Width across chest: ", WidthAcrossChest},
    {"Front waist: ", FrontWaist},
    {"Shoulder to apex: ", ShoulderToBustApex},
    {"Center front to apex: ", CenterFrontToBustApex},
};

const InteractiveRow BackRows[] = {
    {"Full length: ", BackFullLength},
    {"Width across shoulders: ", BackWidthAcrossShoulders},
    {"Center back to waist: ", CenterBackWaistLength},
    {"Shoulder slope: ", BackShoulderSlope},
    {"Neck: ", Neck},
    {"Full body width: ", BackFullBodyWidth},
    {"Width acr shoulder blades: ", WidthAcrossShoulderBlades},
    {"Back waist: ", BackWaist},
};

const InteractiveRow SleeveRows[] = {
    {"Overarm length: ", OverarmLength},
    {"Underarm length: ", UnderarmLength},
    {"Biceps circumference: ", BicepsCircumference},
    {"Elbow circumference: ", ElbowCircumference},
    {"Wrist cricumference: ", WristCircumference},
};

// Front waist shares its slot with the front bodice and the skirt, and hip circumference with the
// skirt, so a stored change shows up in those groups too.
const InteractiveRow PantRows[] = {
    {"Hip circumference: ", HipCircumference},
    {"Crotch depth: ", CrotchDepth},
    {"Outseam: ", OutseamLength},
    {"Front waist: ", FrontWaist},
};

const InteractiveRow SkirtRows[] = {
    {"Center front length: ", CenterFrontSkirtLength},
    {"Hip circumference: ", HipCircumference},
    {"Bottom circumference: ", BottomCircumference},
    {"Front waist: ", FrontWaist},
};

// The number a field's text starts with; 0 when it starts with none, or
// with one that is too large to be a measurement.
double FieldNumber(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // from_chars accepts a minus sign but no plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '-')
        digits.remove_prefix(1);
    // from_chars would also take "inf" and "nan".
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
        return 0.0;
    double value = 0.0;
    // Reading stops at the first character that does not fit: "12 1/2" gives 12. An overflow sets
    // ec and so gives 0.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

// The two reserved slots hold no measurement, and a reset leaves them as they are.
bool IsMeasurement(std::size_t slot) { return slot != ReservedSlot12 && slot != ReservedSlot28; }

}  // namespace

std::span<const InteractiveRow> GroupRows(int group)
{
    switch (group) {
    case FrontBodiceGroup: return FrontRows;
    case BackBodiceGroup: return BackRows;
    case SleeveGroup: return SleeveRows;
    case PantGroup: return PantRows;
    case SkirtGroup: return SkirtRows;
    default: return {};
    }
}

int InteractiveRowOf(int field)
{
    // The field ids are not in row order (363 is row 2, 362 is row 3), so the row must be looked
    // up and cannot be computed from the id.
    for (std::size_t i = 0; i < InteractiveRowCount; ++i)
        if (InteractiveRowFields[i] == field)
            return static_cast<int>(i);
    return -1;
}

std::string ChangedFieldText(const std::string& text, MeasurementChange change, float step)
{
    double value = FieldNumber(std::string_view(text).substr(0, 6));
    switch (change) {
    case MeasurementChange::Up: value += step; break;
    case MeasurementChange::Down: value -= step; break;
    case MeasurementChange::Less:
        // Strictly greater keeps the result above zero: with a step of 0.125, 0.25 becomes 0.125
        // and then stays there.
        if (value > step)
            value -= step;
        break;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

InteractiveMeasurements::InteractiveMeasurements()
    : InteractiveSnapshot(Record()), unsavedAtOpening_(Measurements.MeasurementsUnsaved)
{
    LoadRows();
}

float InteractiveMeasurements::MeasurementStep() const
{
    return Measurements.MetricUnits ? 0.5f : 0.125f;
}

// Row values not yet stored by UpdateInteractive are overwritten by the new group's.
bool InteractiveMeasurements::SelectGroup(int group)
{
    if (GroupRows(group).empty())
        return false;
    group_ = group;
    LoadRows();
    return true;
}

void InteractiveMeasurements::LoadRows()
{
    const std::span<const InteractiveRow> rows = GroupRows(group_);
    const float factor = DisplayFactor();
    // Clears the rows beyond a shorter group, which would otherwise keep the previous group's
    // values.
    RowValues.fill(0.0f);
    for (std::size_t i = 0; i < rows.size(); ++i)
        RowValues[i] = GetSlot(Record(), rows[i].slot) * factor;
}

void InteractiveMeasurements::UpdateInteractive(WindowHandle owner)
{
    const std::span<const InteractiveRow> rows = GroupRows(group_);
    const float accept = AcceptFactor();
    // All rows are stored before the rules run, because the rules compare record fields and not
    // displayed values.
    for (std::size_t i = 0; i < rows.size(); ++i)
        SetSlot(Record(), rows[i].slot, RowValues[i] * accept);
    Measurements.MeasurementsUnsaved = 1;
    if (group_ != FrontBodiceGroup)
        return;
    MeasurementRecord& r = Record();
    const float display = DisplayFactor();
    // Each correction is made in the record and repeated in the row, so both agree: shoulders 16
    // over body width 15 become 15 in both.
    if (r.FrontWidthAcrossShoulders > r.FrontBodyWidth) {
        r.FrontWidthAcrossShoulders = r.FrontBodyWidth;
        RowValues[1] = r.FrontWidthAcrossShoulders * display;
    }
    // Equal widths break the rule too: 20 and 20 make the full body width 20.25.
    if (r.FrontFullBodyWidth <= r.FrontBodyWidth) {
        MessageBox(owner, FullBodyWidthMessage, "Measurement check");
        r.FrontFullBodyWidth = r.FrontBodyWidth + 0.25f;
        RowValues[6] = r.FrontFullBodyWidth * display;
    }
}

// Copies slot by slot, so the record's name is not restored. The rows are loaded last, from the
// restored values, for whichever group is shown now.
void InteractiveMeasurements::ResetInteractive()
{
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        if (IsMeasurement(slot))
            SetSlot(Record(), slot, GetSlot(InteractiveSnapshot, slot));
    Measurements.MeasurementsUnsaved = unsavedAtOpening_;
    LoadRows();
}
