// Any bytes as a measurement file, read from memory and from disk: the reader
// must not fault, must leave the record alone when the header is wrong, must
// touch only the 31 slots of the file, and never reads a NaN.

#include "fuzz/FuzzSupport.h"
#include "fuzz/TempFile.h"
#include "measure/MeasurementFile.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace {

// A record no reading leaves as it was by chance.
MeasurementRecord Marked()
{
    MeasurementRecord record{};
    std::strcpy(record.RecordName, "unread");
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(record, slot, -1234.5f - static_cast<float>(slot));
    return record;
}

bool InFile(std::size_t slot)
{
    for (const MeasurementFileField& field : MeasurementFileFields)
        if (field.slot == slot)
            return true;
    return false;
}

void CheckRead(MeasurementReadResult result, const MeasurementRecord& read)
{
    static const MeasurementRecord marked = Marked();
    if (result != MeasurementReadResult::Ok) {
        if (std::memcmp(&read, &marked, sizeof read) != 0)
            Finding("a file that was not read changed the record");
        return;
    }
    if (std::memcmp(read.RecordName, marked.RecordName, sizeof read.RecordName) != 0)
        Finding("reading a file changed the record's name");
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot) {
        const float value = GetSlot(read, slot);
        if (std::isnan(value))
            Finding("a measurement was read as NaN");
        if (!InFile(slot) && value != GetSlot(marked, slot))
            Finding("reading a file changed a slot the file does not hold");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QuietDialogs dialogs;
    static TempFile scratch;
    ResetCoreState(dialogs);

    MeasurementRecord fromText = Marked();
    MeasurementLineReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
    const MeasurementReadResult textResult = ReadMeasurementFile(reader, fromText);
    if (textResult == MeasurementReadResult::CannotOpen)
        Finding("text in memory could not be opened");
    CheckRead(textResult, fromText);

    MeasurementRecord fromDisk = Marked();
    const MeasurementReadResult diskResult = ReadMeasurementFile(scratch.Hold(data, size), fromDisk);
    CheckRead(diskResult, fromDisk);
    if (diskResult != textResult || std::memcmp(&fromDisk, &fromText, sizeof fromDisk) != 0)
        Finding("the file on disk reads otherwise than the same bytes in memory");
    return 0;
}
