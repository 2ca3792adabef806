/*
 * Owns the shared measurement state and the routines that clear, name and check its record. Slots
 * are reached by number through memcpy, which lets the clearing loop walk the packed floats. Each
 * completeness check looks at the fields one garment part needs, takes exactly 0 as not measured,
 * and returns 1 or 0. The bodice and sleeve checks also put the reason on the status line; those
 * for pants and skirt leave it alone.
 */
#include "measure/MeasurementRecord.h"

#include "canvas/DraftContext.h"

#include <cstring>
#include <string_view>

MeasurementState Measurements;

// The caller keeps slot below MeasurementSlotCount: slot 32, the last, starts at byte 151 and ends
// with the block at 155.
float GetSlot(const MeasurementRecord& record, std::size_t slot)
{
    float value;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + SlotOffset(slot), sizeof value);
    return value;
}

void SetSlot(MeasurementRecord& record, std::size_t slot, float value)
{
    std::memcpy(reinterpret_cast<char*>(&record) + SlotOffset(slot), &value, sizeof value);
}

// Starts the whole state over, with path, title and both flags, where ClearMeasurementRecord
// changes only measurements.
void MeasurementState::Reset()
{
    *this = MeasurementState{};
    Record.ShortsLength = 16.0f;
}

void ClearMeasurementRecord()
{
    MeasurementRecord& r = Measurements.Record;
    // The name and slot 12 keep their contents. ShortsLength is slot 30 and is zeroed here too, so
    // its 16 has to be set after the loop.
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        if (slot != 12)
            SetSlot(r, slot, 0.0f);
    r.ShortsLength = 16.0f;
}

void SetRecordName(const char* name)
{
    std::string_view full(name);
    char* out = Measurements.Record.RecordName;
    if (full.size() <= RecordNameCapacity) {
        std::memcpy(out, full.data(), full.size());
        out[full.size()] = '\0';
        return;
    }
    std::string_view extension;
    // An ending counts as an extension only up to 7 characters, dot included. A 30-character name
    // ending in ".abc" keeps its first 18 characters plus those 4, which makes 22; without such an
    // ending the first 22 are kept.
    if (auto dot = full.rfind('.'); dot != std::string_view::npos && full.size() - dot < 8)
        extension = full.substr(dot);
    const std::size_t stem = RecordNameCapacity - extension.size();
    std::memcpy(out, full.data(), stem);
    extension.copy(out + stem, extension.size());
    out[RecordNameCapacity] = '\0';
}

namespace {

bool AnyMissing(std::initializer_list<float> fields)
{
    for (float f : fields)
        if (f == 0.0f)
            return true;
    return false;
}

}  // namespace

int FrontMeasurementsComplete()
{
    const MeasurementRecord& r = Measurements.Record;
    const bool missing = AnyMissing({r.FrontFullLength, r.FrontWidthAcrossShoulders,
                                     r.CenterFrontWaistLength, r.FrontShoulderSlope,
                                     r.ShoulderLength, r.FrontBodyWidth, r.FrontFullBodyWidth,
                                     r.FrontWaist});
    // Tested before the missing fields, so a record with both widths at 0 gets this message, since
    // 0 < 0 is false. Equal widths are refused too.
    if (!(r.FrontBodyWidth < r.FrontFullBodyWidth)) {
        SetStatusText("Full body width MUST be larger than body width.");
        return 0;
    }
    if (missing) {
        SetStatusText("Front Bodice measurements are incomplete.");
        return 0;
    }
    return 1;
}

int BackMeasurementsComplete()
{
    const MeasurementRecord& r = Measurements.Record;
    if (AnyMissing({r.BackFullLength, r.BackWidthAcrossShoulders, r.CenterBackWaistLength,
                    r.BackShoulderSlope, r.Neck, r.BackFullBodyWidth, r.BackWaist})) {
        SetStatusText("Back Bodice measurements are incomplete.");
        return 0;
    }
    return 1;
}

int SleeveMeasurementsComplete()
{
    const MeasurementRecord& r = Measurements.Record;
    if (AnyMissing({r.OverarmLength, r.UnderarmLength, r.BicepsCircumference,
                    r.ElbowCircumference, r.WristCircumference})) {
        SetStatusText("Sleeve measurements are incomplete.");
        return 0;
    }
    return 1;
}

int PantsMeasurementsComplete()
{
    const MeasurementRecord& r = Measurements.Record;
    return AnyMissing({r.HipCircumference, r.CrotchDepth, r.OutseamLength, r.FrontWaist,
                       r.BackWaist})
               ? 0
               : 1;
}

int SkirtMeasurementsComplete()
{
    const MeasurementRecord& r = Measurements.Record;
    return AnyMissing({r.CenterFrontSkirtLength, r.CenterBackSkirtLength, r.FrontWaist,
                       r.BackWaist, r.BottomCircumference, r.HipCircumference,
                       r.CenterFrontToBustApex})
               ? 0
               : 1;
}
