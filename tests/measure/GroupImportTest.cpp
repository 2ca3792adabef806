/*
 * Checks the import of one person's measurements from a group file, from the file dialog through
 * the list of names to the record in memory. Tests build such files byte by byte, queue the dialog
 * answers, and run the import with a chooser that notes the names it gets and returns a preset
 * index. The outcome is read from the global record, the recorded display calls and the messages
 * shown. Cancelled and failing imports are compared with a snapshot taken beforehand, and the
 * listing and lookup functions are also called directly on open files.
 */
#include "measure/FileTestSupport.h"
#include "measure/GroupImport.h"
#include "measure/MeasurementFile.h"

#include <cstdint>

namespace {

using Strings = std::vector<std::string>;

// One old-version record as that program wrote it: the name in 23 bytes,
// then slot i's value i + 0.25 + `offset` as a little-endian float.
std::string OldRecord(const std::string& name, float offset = 0.0f)
{
    // 23 name bytes and 33 floats of 4 bytes make 155. Slot 32 starts at 23 + 4 * 32 = 151 and
    // ends with the last byte.
    std::string bytes(155, '\0');
    // Replaces as many bytes as it inserts, so the size stays 155. A shorter name is followed by
    // NULs; one of 23 characters fills the field and has no terminator.
    bytes.replace(0, std::min<std::size_t>(name.size(), 23), name.substr(0, 23));
    for (std::size_t slot = 0; slot < 33; ++slot) {
        const float value = static_cast<float>(slot) + 0.25f + offset;
        std::uint32_t bits;
        // Shifting the value's bits out, lowest byte first, gives little-endian files on a host of
        // either byte order.
        std::memcpy(&bits, &value, 4);
        for (int b = 0; b < 4; ++b)
            bytes[23 + 4 * slot + b] = static_cast<char>(bits >> (8 * b) & 0xff);
    }
    return bytes;
}

// Queue the answers before calling Import(): Group() adds one file dialog answer, and a test that
// starts with unsaved measurements needs an answer to the save question too.
class GroupImport : public FileOperationTest {
protected:
    Strings offered;  // what the chooser was shown
    int pick = 0;     // the index it returns
    // Runs after the names were listed and before the index is returned, so a test can change the
    // file between the two.
    std::function<void()> whilePicking;

    int Import()
    {
        return ImportGroupRecord([this](const Strings& names) {
            offered = names;
            if (whilePicking)
                whilePicking();
            return pick;
        });
    }
    std::string Group(const std::string& bytes)
    {
        const std::string path = Path("people.xgp");
        WriteWholeFile(path, bytes);
        Choose(path);
        return path;
    }
};

}  // namespace

TEST_F(GroupImport, TakesTheChosenRecordOverAsUnsavedMeasurements)
{
    // The offset puts Ann's values 100 above Bea's, so values taken from the wrong record would
    // show.
    Group(OldRecord("Ann", 100) + OldRecord("Bea"));
    pick = 1;
    EXPECT_EQ(Import(), 1);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].title, "Select a RA3+ group. .xgp files.");
    EXPECT_EQ(dialogs.fileDialogs[0].filterPattern, "*.xgp;*.grp");
    EXPECT_EQ(offered, (Strings{"Ann", "Bea"}));
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot) {
        // Slot 30 does not come from the file: it would be 30.25 there, but an import sets it to
        // 16.
        const float expected = slot == 30 ? 16.0f : static_cast<float>(slot) + 0.25f;
        EXPECT_EQ(GetSlot(Record(), slot), expected) << slot;
    }
    EXPECT_EQ(Value(Record().ReservedSlot12), 12.25f);
    EXPECT_EQ(Value(Record().ReservedSlot28), 28.25f);
    EXPECT_STREQ(Record().RecordName, "Bea.mes");
    // The path has no directory, so a later save goes to the current one, not to the group file's.
    EXPECT_STREQ(Measurements.RecordPath, "Bea.mes");
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
    EXPECT_EQ(display.calls, (Strings{"name Bea.mes", "enable save"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GroupImport, CountsWholeRecordsAndSkipsDeletedOnes)
{
    struct Case {
        std::string bytes;
        Strings names;
    } cases[] = {
        {OldRecord("Ann") + OldRecord("Bea"), {"Ann", "Bea"}},                          // 310 bytes
        {OldRecord("Ann") + OldRecord("Bea") + std::string(90, 'x'), {"Ann", "Bea"}},  // 400
        {OldRecord("*Ann") + OldRecord("Bea") + OldRecord("") + OldRecord("Cy"), {"Bea", "Cy"}},
    };
    for (const Case& c : cases) {
        Group(c.bytes);
        // Cancelling in the list keeps the measurements from becoming unsaved, so the next round
        // meets no save question.
        pick = -1;
        EXPECT_EQ(Import(), 0);
        EXPECT_EQ(offered, c.names);
    }
}

TEST_F(GroupImport, OfTwoRecordsWithOneNameTheFirstIsTaken)
{
    Group(OldRecord("Ann", 1) + OldRecord("Bea", 2) + OldRecord("Ann", 3));
    // The choice is looked up by name, not by position: index 2 yields the record with offset 1,
    // whose slot 0 is 0.25 + 1 = 1.25, not 3.25.
    pick = 2;  // the second "Ann" in the list
    EXPECT_EQ(Import(), 1);
    EXPECT_EQ(Value(Record().BackFullLength), 1.25f);
    // Names are compared exactly: "ann" is another person.
    Group(OldRecord("Ann", 1) + OldRecord("ann", 2));
    pick = 1;
    Answer(MsgAnswer::No);  // the imported record is unsaved
    EXPECT_EQ(Import(), 1);
    EXPECT_EQ(Value(Record().BackFullLength), 2.25f);
}

TEST_F(GroupImport, NamesTooLongForMesAreCutWithoutTouchingTheSlots)
{
    for (std::size_t length : {18u, 19u, 22u, 23u}) {
        SCOPED_TRACE(length);
        // The round before left unsaved measurements, which would bring up the save question.
        Measurements.Reset();
        // The final "e" shows where the cut falls: 18 characters keep it, 19 lose it.
        const std::string name = std::string(length - 1, 'n') + "e";
        Group(OldRecord(name));
        EXPECT_EQ(Import(), 1);
        const std::string shown = Record().RecordName;
        // 18 characters and ".mes" make 22, which leaves one byte for the NUL in a field of 23.
        // The path below is not cut and keeps all 23 characters.
        const std::string expected = length <= 18 ? name + ".mes" : name.substr(0, 18) + ".mes";
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(Value(Record().BackFullLength), 0.25f);
        EXPECT_EQ(Value(Record().FrontFullLength), 1.25f);
        EXPECT_EQ(std::string(Measurements.RecordPath), name + ".mes");
    }
}

TEST_F(GroupImport, SavesInTheCurrentDirectoryUnderThePersonsName)
{
    Group(OldRecord("Ann/Bob"));
    EXPECT_EQ(Import(), 1);
    EXPECT_STREQ(Record().RecordName, "Ann_Bob.mes");
    const std::string cwd = std::filesystem::current_path();
    // The working directory belongs to the whole process. It is restored before any check, as a
    // failed ASSERT would return early and leave later tests in a folder that TearDown removes.
    std::filesystem::current_path(dir);
    const int saved = SaveMeasurements(SaveUnderCurrentName);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(saved, 1);
    MeasurementRecord back{};
    ASSERT_EQ(ReadMeasurementFile(Path("Ann_Bob.mes").c_str(), back), MeasurementReadResult::Ok);
    EXPECT_EQ(Value(back.OutseamLength), 32.25f);
    EXPECT_EQ(Value(back.ShortsLength), 16.0f);
}

TEST_F(GroupImport, FailuresSayWhyAndLeaveTheRecord)
{
    ::mkdir(Path("folder.xgp").c_str(), 0755);
    // One byte less than a record, so the count rounds down to none.
    WriteWholeFile(Path("short.xgp"), std::string(154, 'x'));
    WriteWholeFile(Path("empty.xgp"), "");
    WriteWholeFile(Path("deleted.xgp"), OldRecord("*Ann") + OldRecord("*Bea") + OldRecord(""));
    struct Case {
        std::string path;
        std::string message;
    } cases[] = {
        {Path("missing.xgp"), "File error: Couldn't open file."},
        {Path("folder.xgp"), "File error: Couldn't open file."},
        {"/dev/zero", "File error: Couldn't open file."},
        {Path("short.xgp"), "Notice: No records on file."},
        {Path("empty.xgp"), "Notice: No records on file."},
        {Path("deleted.xgp"), "Quillmark: There are no records in this group."},
    };
    // Gives the record a path and a value to lose; the snapshot has to come after both.
    SetRecordFile(Path("anna.mes").c_str());
    Record().Neck = 5.0f;
    const RecordSnapshot before = RecordSnapshot::Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs.shown.clear();
        offered.clear();
        Choose(c.path);
        EXPECT_EQ(Import(), 0);
        EXPECT_EQ(Messages(), Strings{c.message});
        EXPECT_TRUE(offered.empty());  // no list to choose from
        EXPECT_TRUE(RecordSnapshot::Take() == before);
    }
    EXPECT_TRUE(display.calls.empty());
}

TEST_F(GroupImport, CancellingOrALostRecordLeavesTheRecord)
{
    Record().Neck = 5.0f;
    const RecordSnapshot before = RecordSnapshot::Take();
    CancelDialog();
    EXPECT_EQ(Import(), 0);

    Group(OldRecord("Ann"));
    pick = -1;  // Cancel in the list
    EXPECT_EQ(Import(), 0);
    EXPECT_TRUE(dialogs.shown.empty());

    // The file changes while the list is open: the chosen name is gone.
    const std::string path = Group(OldRecord("Ann") + OldRecord("Bea"));
    pick = 1;
    // "Be" leaves the file at 310 bytes and two records, so only the search for "Bea" can fail.
    whilePicking = [&] { WriteWholeFile(path, OldRecord("Ann") + OldRecord("Be")); };
    EXPECT_EQ(Import(), 0);
    EXPECT_EQ(Messages(), Strings{"Notice: Record not found."});
    EXPECT_TRUE(RecordSnapshot::Take() == before);
    EXPECT_TRUE(display.calls.empty());
}

TEST_F(GroupImport, UnsavedMeasurementsAreOfferedForSavingFirst)
{
    Measurements.MeasurementsUnsaved = 1;
    // No lets the import go on to the file dialog, and cancelling there must leave the
    // measurements marked as unsaved.
    Answer(MsgAnswer::No);
    CancelDialog();
    EXPECT_EQ(Import(), 0);
    EXPECT_EQ(dialogs.shown.at(0).title, "Unsaved measurements.");
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
}

TEST_F(GroupImport, ReadErrorsAreTold)
{
    // Reading a directory fails after it was opened.
    std::FILE* folder = std::fopen(dir.c_str(), "rb");
    ASSERT_NE(folder, nullptr);
    Strings names;
    EXPECT_FALSE(ListGroupNames(folder, 1, names));
    GroupRecord record;
    EXPECT_EQ(FindGroupRecord(folder, "Ann", record), GroupFindResult::ReadError);
    std::fclose(folder);

    // A file that holds fewer records than counted (it shrank) is a read error too.
    WriteWholeFile(Path("two.xgp"), OldRecord("Ann") + OldRecord("Bea"));
    std::FILE* two = std::fopen(Path("two.xgp").c_str(), "rb");
    ASSERT_NE(two, nullptr);
    EXPECT_FALSE(ListGroupNames(two, 3, names));
    // The same open file again, after a listing that ran into its end: each call has to start from
    // the first record, and names left from the failed one must not appear twice.
    EXPECT_TRUE(ListGroupNames(two, 2, names));
    EXPECT_EQ(names, (Strings{"Ann", "Bea"}));
    EXPECT_EQ(FindGroupRecord(two, "Cy", record), GroupFindResult::NotFound);
    std::fclose(two);
}

TEST_F(GroupImport, GarbageDoesNotCrashOrHang)
{
    // Random bytes: whatever names come out, a record without a NUL in its
    // name field still gives a terminated name within 22 characters.
    std::string noise(155 * 50 + 17, '\0');
    // A fixed seed gives the same noise in every run. The unsigned arithmetic wraps by definition,
    // and the bytes come from bits 16 to 23 because the low bits of such a generator repeat
    // quickly.
    std::uint32_t state = 12345;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16 & 0xff);
    }
    for (std::size_t i = 0; i < 50; ++i)
        noise[155 * i] = static_cast<char>('A' + i % 26);  // no record is deleted or empty
    Group(noise);
    pick = 49;
    EXPECT_EQ(Import(), 1);
    EXPECT_EQ(offered.size(), 50u);
    EXPECT_LE(std::strlen(Record().RecordName), 22u);
    EXPECT_EQ(Value(Record().ShortsLength), 16.0f);

    // 2 GB of nothing: no names, so no list.
    const std::string sparse = Path("sparse.xgp");
    std::FILE* f = std::fopen(sparse.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Extends the file without writing data, so it takes hardly any disk space. It counts as
    // 12,903,225 records, each with an empty name.
    ASSERT_EQ(::ftruncate(::fileno(f), 2'000'000'000LL), 0);
    std::fclose(f);
    Choose(sparse);
    offered.clear();
    dialogs.shown.clear();
    Answer(MsgAnswer::No);  // the record from above is unsaved
    EXPECT_EQ(Import(), 0);
    // The save question was shown first, so only the last message is compared.
    EXPECT_EQ(Messages().back(), "Quillmark: There are no records in this group.");
}
