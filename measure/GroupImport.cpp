#include "measure/GroupImport.h"

#include "measure/MeasurementFiles.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

void Notice(const char* text, const char* title)
{
    MessageBox(Platform.MainWindow, text, title);
}

// The path an imported record is saved to: its name in the current
// directory, a "/" in the name not taken for a directory.
std::string ImportedRecordPath(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '_');
    return path;
}

// Up to the name's NUL, or all its bytes when it has none.
std::string NameOf(const unsigned char* record)
{
    const char* name = reinterpret_cast<const char*>(record);
    return std::string(name, std::find(name, name + sizeof MeasurementRecord::RecordName, '\0'));
}

// The record in `bytes` (GroupRecordSize of them).
GroupRecord DecodeGroupRecord(const unsigned char* bytes)
{
    GroupRecord out{};
    std::memcpy(out.record.RecordName, bytes, sizeof out.record.RecordName);
    out.name = NameOf(bytes);
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot) {
        const unsigned char* b = bytes + SlotOffset(slot);
        const std::uint32_t bits = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 |
                                   std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
        SetSlot(out.record, slot, std::bit_cast<float>(bits));
    }
    return out;
}

enum class GroupReadResult { Ok, End, ReadError };

// Reads the record at the file's position. End: the file ends before a
// whole record.
GroupReadResult ReadGroupRecord(std::FILE* file, GroupRecord& out)
{
    unsigned char bytes[GroupRecordSize];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
        return std::ferror(file) ? GroupReadResult::ReadError : GroupReadResult::End;
    out = DecodeGroupRecord(bytes);
    return GroupReadResult::Ok;
}

// Back to the start, dropping what the stream buffered: a rewind alone may
// go on serving the old buffer, and each pass must see the file as it is.
void ReadFromStart(std::FILE* file)
{
    std::rewind(file);
    std::fflush(file);
}

}  // namespace

bool ListGroupNames(std::FILE* file, std::size_t count, std::vector<std::string>& names)
{
    names.clear();
    ReadFromStart(file);
    // Whole blocks of records at a time: a group file may be large garbage.
    constexpr std::size_t BlockRecords = 4096;
    std::vector<unsigned char> block(BlockRecords * GroupRecordSize);
    for (std::size_t done = 0; done < count;) {
        const std::size_t want = std::min(BlockRecords, count - done);
        if (std::fread(block.data(), GroupRecordSize, want, file) != want)
            return false;
        for (std::size_t i = 0; i < want; ++i) {
            std::string name = NameOf(&block[i * GroupRecordSize]);
            if (!name.empty() && name[0] != '*')
                names.push_back(std::move(name));
        }
        done += want;
    }
    return true;
}

GroupFindResult FindGroupRecord(std::FILE* file, const std::string& name, GroupRecord& out)
{
    ReadFromStart(file);
    for (;;) {
        switch (ReadGroupRecord(file, out)) {
        case GroupReadResult::Ok:
            if (out.name == name)
                return GroupFindResult::Found;
            break;
        case GroupReadResult::End: return GroupFindResult::NotFound;
        case GroupReadResult::ReadError: return GroupFindResult::ReadError;
        }
    }
}

int ImportGroupRecord(const GroupRecordChooser& choose)
{
    ConfirmUnsavedMeasurements();
    FileNameBuffer path{}, title{};
    if (AskFileName(OpenOldGroupKind, Platform.MainWindow, path, title) != 0)
        return 0;
    FilePtr file(IsRegularFile(path) ? std::fopen(path, "rb") : nullptr);
    struct stat info {};
    if (!file || ::fstat(::fileno(file.get()), &info) != 0) {
        Notice("Couldn't open file.", "File error");
        return 0;
    }
    const std::size_t count = static_cast<std::size_t>(info.st_size) / GroupRecordSize;
    if (count == 0) {
        Notice("No records on file.", "Notice");
        return 0;
    }
    std::vector<std::string> names;
    if (!ListGroupNames(file.get(), count, names)) {
        Notice("FILE ERROR", "File Error");
        return 0;
    }
    if (names.empty()) {
        Notice("There are no records in this group.", "Quillmark");
        return 0;
    }
    const int chosen = choose(names);
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= names.size())
        return 0;
    GroupRecord found;
    switch (FindGroupRecord(file.get(), names[static_cast<std::size_t>(chosen)], found)) {
    case GroupFindResult::ReadError: Notice("FILE ERROR", "File Error"); return 0;
    case GroupFindResult::NotFound: Notice("Record not found.", "Notice"); return 0;
    case GroupFindResult::Found: break;
    }
    file.reset();

    Measurements.Record = found.record;
    Measurements.Record.ShortsLength = 16.0f;  // old records carry no shorts length
    Measurements.MeasurementsUnsaved = 1;
    SetRecordFile(ImportedRecordPath(found.name + ".mes").c_str());
    ShowRecordFile();
    return 1;
}
