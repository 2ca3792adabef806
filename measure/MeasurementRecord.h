// One person's body measurements, always in inches; 0.0 means not measured.
// The block is byte for byte one record of the old-version group files, so
// it is packed and its floats are not aligned: read and write the fields by
// name, never through a float pointer.
#pragma once

#include <cstddef>

#pragma pack(push, 1)
struct MeasurementRecord {
    char RecordName[23];
    float BackFullLength;
    float FrontFullLength;
    float BackWidthAcrossShoulders;
    float FrontWidthAcrossShoulders;
    float CenterBackWaistLength;
    float CenterFrontWaistLength;
    float ShoulderLength;
    float Neck;
    float BackShoulderSlope;
    float FrontShoulderSlope;
    float BackFullBodyWidth;
    float FrontFullBodyWidth;
    float ReservedSlot12;
    float WidthAcrossShoulderBlades;
    float BackWaist;
    float FrontWaist;
    float FrontBodyWidth;
    float WidthAcrossChest;
    float CenterFrontSkirtLength;
    float CenterBackSkirtLength;
    float ShoulderToBustApex;
    float CenterFrontToBustApex;
    float BottomCircumference;
    float OverarmLength;
    float UnderarmLength;
    float BicepsCircumference;
    float ElbowCircumference;
    float WristCircumference;
    float ReservedSlot28;
    float HipCircumference;
    float ShortsLength;
    float CrotchDepth;
    float OutseamLength;
};
#pragma pack(pop)

constexpr std::size_t RecordNameCapacity = 22;  // characters, without the NUL
constexpr std::size_t MeasurementSlotCount = 33;

static_assert(sizeof(MeasurementRecord) == 155);
static_assert(offsetof(MeasurementRecord, BackFullLength) == 23);
static_assert(offsetof(MeasurementRecord, ReservedSlot12) == 23 + 12 * 4);
static_assert(offsetof(MeasurementRecord, BackWaist) == 23 + 14 * 4);
static_assert(offsetof(MeasurementRecord, OverarmLength) == 23 + 23 * 4);
static_assert(offsetof(MeasurementRecord, ReservedSlot28) == 23 + 28 * 4);
static_assert(offsetof(MeasurementRecord, ShortsLength) == 23 + 30 * 4);
static_assert(offsetof(MeasurementRecord, OutseamLength) == 23 + 32 * 4);

// Slot i's float, read and written through memcpy because slots are unaligned.
float GetSlot(const MeasurementRecord& record, std::size_t slot);
void SetSlot(MeasurementRecord& record, std::size_t slot, float value);
// Byte offset of slot i in the block.
constexpr std::size_t SlotOffset(std::size_t slot) { return 23 + 4 * slot; }

constexpr std::size_t RecordPathCapacity = 260;

struct MeasurementState {
    MeasurementRecord Record{};
    char RecordPath[RecordPathCapacity + 1] = {};
    char FileTitle[RecordPathCapacity + 1] = {};
    int MeasurementsUnsaved = 0;
    int MetricUnits = 0;

    // The start-up state: nothing measured, shorts length 16.
    void Reset();
};
extern MeasurementState Measurements;

// Shorthand for the record every routine reads.
inline MeasurementRecord& Record() { return Measurements.Record; }

// Sets every measurement but ReservedSlot12 to 0 and ShortsLength to 16.
void ClearMeasurementRecord();

// Copies a name into RecordName, cut to 22 characters so that it never
// reaches the floats; a cut keeps the extension when there is room for it.
void SetRecordName(const char* name);

int FrontMeasurementsComplete();
int BackMeasurementsComplete();
int SleeveMeasurementsComplete();
int PantsMeasurementsComplete();
int SkirtMeasurementsComplete();
