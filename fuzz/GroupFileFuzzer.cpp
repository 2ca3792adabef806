// Any bytes as an old-version group file, imported as the user would: the
// first input byte picks the record from the list (one past the list
// cancels), the rest is the file. The import must not fault, must offer
// exactly the live records' names, and must take over the picked record's
// bytes or leave the current record alone.

#include "fuzz/FuzzSupport.h"
#include "fuzz/TempFile.h"
#include "measure/GroupImport.h"
#include "measure/MeasurementRecord.h"

#include <bit>
#include <cstring>
#include <string>
#include <vector>

// The file's floats are compared byte for byte with the record's.
static_assert(std::endian::native == std::endian::little);

namespace {

// The names as the file holds them, read without the reader under test.
std::vector<std::string> LiveNames(const std::uint8_t* file, std::size_t records)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < records; ++i) {
        const char* name = reinterpret_cast<const char*>(file + i * GroupRecordSize);
        const std::string s(name, strnlen(name, sizeof MeasurementRecord::RecordName));
        if (!s.empty() && s[0] != '*')
            names.push_back(s);
    }
    return names;
}

const std::uint8_t* FirstNamed(const std::uint8_t* file, std::size_t records, const std::string& name)
{
    for (std::size_t i = 0; i < records; ++i) {
        const char* at = reinterpret_cast<const char*>(file + i * GroupRecordSize);
        if (std::string(at, strnlen(at, sizeof MeasurementRecord::RecordName)) == name)
            return file + i * GroupRecordSize;
    }
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static QuietDialogs dialogs;
    static TempFile scratch;
    ResetCoreState(dialogs);
    const std::uint8_t pick = data[0];
    const std::uint8_t* file = data + 1;
    const std::size_t records = (size - 1) / GroupRecordSize;
    dialogs.chosenPath = scratch.Hold(file, size - 1);

    MeasurementRecord current{};
    std::strcpy(current.RecordName, "current");
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(current, slot, 7.25f + static_cast<float>(slot));
    Measurements.Record = current;

    const std::vector<std::string> expected = LiveNames(file, records);
    std::vector<std::string> offered;
    std::string picked;
    const int taken = ImportGroupRecord([&](const std::vector<std::string>& names) {
        offered = names;
        const std::size_t k = pick % (names.size() + 1);
        if (k == names.size())
            return -1;
        picked = names[k];
        return static_cast<int>(k);
    });

    if (offered != expected)
        Finding("the list offered is not the file's live records");
    if (!taken) {
        if (!picked.empty())
            Finding("a record picked from the list was not taken over");
        if (std::memcmp(&Measurements.Record, &current, sizeof current) != 0 ||
            Measurements.MeasurementsUnsaved)
            Finding("an import that took nothing changed the record");
        return 0;
    }
    const std::uint8_t* source = FirstNamed(file, records, picked);
    if (picked.empty() || !source)
        Finding("a record was taken over that was not picked");
    MeasurementRecord expectedRecord;
    std::memcpy(&expectedRecord, source, sizeof expectedRecord);
    expectedRecord.ShortsLength = 16.0f;
    const auto* got = reinterpret_cast<const unsigned char*>(&Measurements.Record);
    const auto* want = reinterpret_cast<const unsigned char*>(&expectedRecord);
    if (std::memcmp(got + SlotOffset(0), want + SlotOffset(0), 4 * MeasurementSlotCount) != 0)
        Finding("the record taken over is not the picked record's bytes");
    if (!Measurements.MeasurementsUnsaved)
        Finding("a record taken over is not marked unsaved");
    return 0;
}
