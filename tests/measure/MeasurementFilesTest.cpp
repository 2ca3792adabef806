/*
 * Checks the user's file operations from start to end: asking for a file name, starting a new
 * record, saving and loading. The fixture supplies scripted answers to message boxes and file
 * dialogs, records the calls to the display, and gives a directory for the files. Answers and
 * choices are queued before the call that uses them. An operation may first ask about unsaved
 * measurements, then for a name, then about overwriting, and it changes the record, its path and
 * the display after the file work has succeeded. Snapshots taken before a call show that a
 * cancelled or failed one left the record's state alone.
 */
#include "measure/MeasurementFile.h"
#include "measure/MeasurementFiles.h"
#include "measure/FileTestSupport.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>

namespace {

using Strings = std::vector<std::string>;

// The expected messages hold the title of the box, a colon and a space, then its text.
const char* const UnsavedQuestion =
    "Unsaved measurements.: The current measurements are not saved.  Do you want to save them "
    "with the current name before continuing?";
const char* const OverwriteQuestion =
    "Quillmark: A file with this name already exists.  Do you want to overwrite it?";
// Asked when saving under the current name finds the target already there. A name chosen in the
// dialog gets the shorter overwrite question instead.
const char* const RenamedQuestion =
    "Quillmark: This standard size is being renamed when saved. A file with the new name already "
    "exists. Do you want to overwrite it?";
const char* const CannotOpen = "File Error: The file could not be opened.";
const char* const NotOurFile = "File Error: This is not a Quillmark Adult measurements file.";
const char* const CannotWrite = "File Error: Error opening file";

// A file as someone would type it from the description of the format: the
// header, 31 label/value pairs in the documented order, "END".
const char* const HandWritten[] = {
    "Quillmark Adult - Measurements",
    "Front full length", "17.5",
    "Front width across shoulders", "14.25",
    "Center front waist length", "14.5",
    "Shoulder length", "5.375",
    "Front shoulder slope", "17",
    "Width across chest", "13.25",
    "Front body width", "18.25",
    "Front full body width", "18.5",
    "Shoulder to bust apex", "10.375",
    "Center front to bust apex", "3.75",
    "Front waist", "13.75",
    "Back full length", "17.125",
    "Back width across shoulders", "15.25",
    "Center back waist length", "16.25",
    "Neck", "5.125",
    "Back shoulder slope", "17.75",
    "Back full body width", "17",
    "Width across shoulder blades", "13.875",
    "Back waist", "12.75",
    "Overarm length", "23.25",
    "Underarm length", "17.25",
    "Biceps circumference", "12.875",
    "Elbow circumference", "10.375",
    "Wrist circumference", "7",
    "Hip circumference", "36.5",
    "Crotch depth", "10",
    "Outseam length", "39.375",
    "Bottom circumference", "40.5",
    "Center front length (Skirt length)", "22.875",
    "Center back length (skirt length)", "22.75",
    "Shorts length", "15.5",
    "END",
};

std::string Join(const Strings& lines, const char* eol = "\r\n")
{
    // The line end goes between lines and not after the last, so text that ends in "END" matches a
    // written file.
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? eol : "") + lines[i];
    return text;
}

Strings HandWrittenLines() { return Strings(std::begin(HandWritten), std::end(HandWritten)); }

void FillRecord()
{
    // Slot 0 holds 1.0 and each later slot 0.5 more, so slot 12 holds 7.0.
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot)
        SetSlot(Record(), slot, 1.0f + 0.5f * static_cast<float>(slot));
}

}  // namespace

// ---- the file-name dialog ----

TEST_F(FileOperationTest, EveryDialogKindAsksForItsFiles)
{
    // The kinds that accept a file that does not exist yet also force their own extension: kind 2
    // turns "a.txt" into "a.mes" and kind 13 turns "p.mes" into "p.ptn". The kinds that want an
    // existing file return the choice as it is, so "a.mes" passes even under the "*.std" filter.
    // Kind 3 uses an open dialog although it asks for a new name.
    struct Case {
        int kind;
        bool save;
        const char* description;
        const char* pattern;
        const char* title;
        bool fileMustExist;
        const char* typed;     // what the user chose
        const char* expected;  // the path AskFileName returns
    } cases[] = {
        {0, false, "Your saved measurements (*.mes", "*.mes", "Select a file.", true, "a.txt",
         "a.txt"},
        {2, true, "Your saved measurements (*.mes", "*.mes", "Type a filename for these measurements",
         false, "a.txt", "a.mes"},
        {3, false, "Your saved measurements (*.mes", "*.mes", "Type in a filename for this person...",
         false, "anna", "anna.mes"},
        {4, false, " Standard sizes (*.std)", "*.std", "Select a standard size.", true, "a.mes",
         "a.mes"},
        {6, false, "All Measurements (*.mes;*.std)", "*.mes;*.std",
         "Select a file. '.std' files are standard sizes. '.mes' files are your files.", true,
         "a.std", "a.std"},
        {9, false, "Measurements (*.xgp;*.grp;)", "*.xgp;*.grp", "Select a RA3+ group. .xgp files.",
         true, "g.grp", "g.grp"},
        {11, false, "Your saved patterns (*.ptn", "*.ptn", "Select a file.", true, "p", "p"},
        {13, true, "Your saved patterns (*.ptn", "*.ptn", "Select a file.", false, "p.mes", "p.ptn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Keeps the request of this case at index 0.
        dialogs.fileDialogs.clear();
        Choose(Path(c.typed));
        // The path buffer works both ways: its contents are where the dialog starts, and the
        // chosen path replaces them.
        FileNameBuffer path = "start.mes", title = {};
        // 0 means that a name was chosen; 1 means that there is none and the buffers still hold
        // their old text.
        ASSERT_EQ(AskFileName(c.kind, Platform.MainWindow, path, title), 0);
        ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
        const FileDialogRequest& r = dialogs.fileDialogs[0];
        EXPECT_EQ(r.save, c.save);
        EXPECT_EQ(r.filterDescription, c.description);
        EXPECT_EQ(r.filterPattern, c.pattern);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.fileMustExist, c.fileMustExist);
        EXPECT_TRUE(r.pathMustExist);
        EXPECT_TRUE(r.helpButton);
        EXPECT_EQ(r.initialPath, "start.mes");
        EXPECT_EQ(std::string(path), Path(c.expected));
        // The title is the file name without its directory, taken after the extension was put in
        // place.
        EXPECT_STREQ(title, c.expected);
    }
    // The gaps between the known kinds, and one number beyond each end.
    for (int unknown : {-1, 1, 5, 7, 8, 10, 12, 14}) {
        FileNameBuffer path = "kept", title = "kept too";
        EXPECT_EQ(AskFileName(unknown, nullptr, path, title), 1) << unknown;
        EXPECT_STREQ(path, "kept");
        EXPECT_STREQ(title, "kept too");
    }
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);  // no dialog for an unknown kind
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileOperationTest, TheDefaultExtensionReplacesOnlyTheFileNamesOwn)
{
    // The extension starts at the last dot after the last slash. So "bob.v2.txt" loses only
    // ".txt", and the dot in "a.b" is not taken for one.
    struct Case {
        std::string typed, path, title;
    } cases[] = {
        {"/home/ann/bob", "/home/ann/bob.mes", "bob.mes"},
        {"/home/ann/bob.txt", "/home/ann/bob.mes", "bob.mes"},
        {"/home/ann/bob.mes", "/home/ann/bob.mes", "bob.mes"},
        {"/home/ann/bob.v2.txt", "/home/ann/bob.v2.mes", "bob.v2.mes"},
        {"/home/a.b/bob", "/home/a.b/bob.mes", "bob.mes"},  // the dot of a directory stays
        {"bob.", "bob.mes", "bob.mes"},
    };
    for (const Case& c : cases) {
        Choose(c.typed);
        FileNameBuffer path{}, title{};
        ASSERT_EQ(AskFileName(SaveMeasurementsAsKind, nullptr, path, title), 0) << c.typed;
        EXPECT_EQ(std::string(path), c.path);
        EXPECT_EQ(std::string(title), c.title);
    }
}

TEST_F(FileOperationTest, CancelAndUnusableChoicesLeaveTheBuffers)
{
    CancelDialog();
    Choose("/home/ann/");  // a directory, no file name
    // 257 characters, and the extension makes it longer than a path may be.
    Choose("/" + std::string(256, 'x'));
    // One round for each queued choice, in order: cancelled, a directory, too long.
    for (int i = 0; i < 3; ++i) {
        FileNameBuffer path = "old path", title = "old title";
        EXPECT_EQ(AskFileName(NameNewRecordKind, nullptr, path, title), 1) << i;
        EXPECT_STREQ(path, "old path");
        EXPECT_STREQ(title, "old title");
    }
    // Cancelling and choosing a directory end quietly; the message belongs to the third round,
    // where 257 characters and ".mes" make 261.
    EXPECT_EQ(Messages(), Strings{"File Error: The name of this file is too long."});

    Choose("/" + std::string(255, 'x'));  // 256 + ".mes" = 260 fits
    FileNameBuffer path{}, title{};
    EXPECT_EQ(AskFileName(NameNewRecordKind, nullptr, path, title), 0);
    // The longest path allowed is 260 characters, so the buffer also needs room for the terminator
    // behind them.
    EXPECT_EQ(std::strlen(path), 260u);
}

// ---- new record ----

TEST_F(FileOperationTest, NewRecordClearsTheRecordAndNamesItWithoutWritingAFile)
{
    FillRecord();
    Choose(Path("anna"));
    EXPECT_EQ(NewRecord(), 1);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].title, "Type in a filename for this person...");
    EXPECT_FALSE(dialogs.fileDialogs[0].save);
    EXPECT_FALSE(dialogs.fileDialogs[0].fileMustExist);
    EXPECT_TRUE(dialogs.shown.empty());
    for (std::size_t slot = 0; slot < MeasurementSlotCount; ++slot) {
        // Clearing leaves slot 12 alone, so it keeps 1 + 0.5 * 12 = 7, while slot 28, which is not
        // in a file either, does become 0. Slot 30 holds the 16 that a fresh record writes as its
        // shorts length.
        const float expected = slot == 12 ? 7.0f : slot == 30 ? 16.0f : 0.0f;
        EXPECT_EQ(GetSlot(Record(), slot), expected) << slot;
    }
    // The new record has a name but no file yet, so it counts as unsaved from the start.
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
    EXPECT_EQ(std::string(Measurements.RecordPath), Path("anna.mes"));
    EXPECT_STREQ(Measurements.FileTitle, "anna.mes");
    EXPECT_STREQ(Record().RecordName, "anna.mes");
    EXPECT_FALSE(FileExists(Path("anna.mes")));
    EXPECT_EQ(display.calls, (Strings{"clear style", "repaint", "name anna.mes", "enable save"}));
}

TEST_F(FileOperationTest, NewRecordOverAnExistingFileAsksFirst)
{
    // The contents do not matter here; that the file exists is enough to bring up the question.
    WriteWholeFile(Path("anna.mes"), "old");
    FillRecord();
    const RecordSnapshot before = RecordSnapshot::Take();

    // The extension is replaced before the check for an existing file, so "anna.txt" meets
    // "anna.mes".
    Choose(Path("anna.txt"));
    Answer(MsgAnswer::No);
    EXPECT_EQ(NewRecord(), 0);
    EXPECT_EQ(Messages(), Strings{OverwriteQuestion});
    EXPECT_TRUE(RecordSnapshot::Take() == before);
    EXPECT_TRUE(display.calls.empty());

    CancelDialog();
    EXPECT_EQ(NewRecord(), 0);
    // A cancelled dialog ends the operation as "No" does, with the old record still in place.
    EXPECT_TRUE(RecordSnapshot::Take() == before);

    Choose(Path("anna"));
    Answer(MsgAnswer::Yes);
    EXPECT_EQ(NewRecord(), 1);
    EXPECT_STREQ(Record().RecordName, "anna.mes");
    EXPECT_EQ(ReadWholeFile(Path("anna.mes")), "old");  // only the first save replaces it
}

TEST_F(FileOperationTest, UnsavedMeasurementsAreOfferedForSavingFirst)
{
    SetRecordFile(Path("first.mes").c_str());
    FillRecord();
    // Set by hand, as FillRecord writes the slots directly and does not touch the flag.
    Measurements.MeasurementsUnsaved = 1;

    // No: nothing is written, and the new record starts anyway.
    Answer(MsgAnswer::No);
    Choose(Path("second"));
    EXPECT_EQ(NewRecord(), 1);
    EXPECT_EQ(Messages(), Strings{UnsavedQuestion});
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(FileExists(Path("first.mes")));

    // Yes: the record is saved under its name before the next one starts.
    Record().Neck = 5.5f;
    // The new record was left marked unsaved, so the question comes again without setting the flag
    // here.
    Answer(MsgAnswer::Yes);
    Choose(Path("third"));
    EXPECT_EQ(NewRecord(), 1);
    MeasurementRecord saved{};
    ASSERT_EQ(ReadMeasurementFile(Path("second.mes").c_str(), saved), MeasurementReadResult::Ok);
    // The file has the edit and the record below has 0, which shows that the save came before the
    // clearing.
    EXPECT_EQ(Value(saved.Neck), 5.5f);
    EXPECT_STREQ(Record().RecordName, "third.mes");
    EXPECT_EQ(Value(Record().Neck), 0.0f);

    // A saved record is not asked about.
    Measurements.MeasurementsUnsaved = 0;
    dialogs.shown.clear();
    // Returns 1 when the caller may go on.
    EXPECT_EQ(ConfirmUnsavedMeasurements(), 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileOperationTest, TheUnsavedQuestionLetsTheCallerGoOnEvenWhenTheSaveFails)
{
    // The name is accepted although its directory does not exist; the trouble comes when the file
    // is written.
    SetRecordFile(Path("missing-dir/anna.mes").c_str());
    Measurements.MeasurementsUnsaved = 1;
    Answer(MsgAnswer::Yes);
    // A result of 1 does not mean that the measurements were saved. A caller that needs to know
    // must look at the flag, which stays set after a failed save.
    EXPECT_EQ(ConfirmUnsavedMeasurements(), 1);
    EXPECT_EQ(Messages(), (Strings{UnsavedQuestion, CannotWrite}));
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
}

// ---- saving ----

TEST_F(FileOperationTest, ASavedFileIsTheFormatByteForByte)
{
    ClearMeasurementRecord();
    Choose(Path("fresh"));
    ASSERT_EQ(NewRecord(), 1);
    // No question is scripted, because "fresh.mes" does not exist until this call writes it.
    ASSERT_EQ(SaveMeasurements(SaveUnderCurrentName), 1);
    const std::string text = ReadWholeFile(Path("fresh.mes"));
    Strings lines = {"Quillmark Adult - Measurements"};
    // The odd entries are the labels. The bound stops before "END", which is an odd entry as well.
    for (std::size_t i = 1; i + 1 < std::size(HandWritten); i += 2) {
        lines.push_back(HandWritten[i]);
        lines.push_back(std::string(HandWritten[i]) == "Shorts length" ? "16.000000" : "0.000000");
    }
    lines.push_back("END");
    EXPECT_EQ(text, Join(lines));  // CR LF between lines, none after "END"
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 0);
    EXPECT_EQ(Messages(), Strings{});

    // A hand-made file in that format loads, value for value.
    const Strings hand = HandWrittenLines();
    WriteWholeFile(Path("hand.mes"), Join(hand));
    Choose(Path("hand.mes"));
    ASSERT_EQ(LoadMeasurements(LoadSavedFile), 1);
    for (std::size_t i = 0; i < MeasurementFileFieldCount; ++i) {
        ASSERT_EQ(hand[1 + 2 * i], MeasurementFileFields[i].label);
        // The typed values are multiples of an eighth, so they are exact in a float and can be
        // compared without a tolerance.
        EXPECT_EQ(GetSlot(Record(), MeasurementFileFields[i].slot), std::stof(hand[2 + 2 * i]))
            << hand[1 + 2 * i];
    }
    EXPECT_EQ(Value(Record().FrontFullLength), 17.5f);
    EXPECT_EQ(Value(Record().BackFullLength), 17.125f);
    EXPECT_EQ(Value(Record().ShortsLength), 15.5f);
    // Saved again under another name it reads back the same.
    const MeasurementRecord loaded = Record();
    Choose(Path("again"));
    ASSERT_EQ(SaveMeasurements(SaveUnderNewName), 1);
    MeasurementRecord back{};
    ASSERT_EQ(ReadMeasurementFile(Path("again.mes").c_str(), back), MeasurementReadResult::Ok);
    // Compared field by field, because the record's name and its two reserved slots are not stored
    // in a file.
    for (std::size_t i = 0; i < MeasurementFileFieldCount; ++i)
        EXPECT_EQ(GetSlot(back, MeasurementFileFields[i].slot),
                  GetSlot(loaded, MeasurementFileFields[i].slot));
}

TEST_F(FileOperationTest, AStandardSizeIsSavedAsMesBesideIt)
{
    // The tests work on a copy of the shipped file, so nothing they save can reach the original.
    const std::string size = ReadWholeFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std");
    ASSERT_FALSE(size.empty());
    WriteWholeFile(Path("woman12.std"), size);
    Choose(Path("woman12.std"));
    ASSERT_EQ(LoadMeasurements(LoadStandardSize), 1);
    EXPECT_EQ(dialogs.fileDialogs.back().filterPattern, "*.std");
    EXPECT_STREQ(Record().RecordName, "woman12.std");
    Record().Neck = 6.0f;
    Measurements.MeasurementsUnsaved = 1;
    // Drops the calls made by the load, so that the list checked below holds those of the save
    // alone.
    display.calls.clear();

    ASSERT_EQ(SaveMeasurements(SaveUnderCurrentName), 1);
    // The standard size stays as it was; the changed measurements go to a file of the same name
    // with ".mes", and the record takes that name.
    EXPECT_EQ(ReadWholeFile(Path("woman12.std")), size);
    EXPECT_EQ(ReadWholeFile(Path("woman12.mes")), FormatMeasurementFile(Record()));
    EXPECT_STREQ(Record().RecordName, "woman12.mes");
    EXPECT_EQ(std::string(Measurements.RecordPath), Path("woman12.mes"));
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 0);
    EXPECT_EQ(display.calls, (Strings{"name woman12.mes", "enable save"}));
    // "woman12.mes" did not exist yet, so the first save had nothing to ask.
    EXPECT_TRUE(dialogs.shown.empty());

    // Saving again finds the target there and asks, even for a ".mes".
    Record().Neck = 7.0f;
    Measurements.MeasurementsUnsaved = 1;
    const std::string first = ReadWholeFile(Path("woman12.mes"));
    Answer(MsgAnswer::No);
    EXPECT_EQ(SaveMeasurements(SaveUnderCurrentName), 0);
    EXPECT_EQ(Messages(), Strings{RenamedQuestion});
    EXPECT_EQ(ReadWholeFile(Path("woman12.mes")), first);
    // Refusing to overwrite leaves the record marked unsaved, so the user is asked again before it
    // is replaced.
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 1);
    Answer(MsgAnswer::Yes);
    EXPECT_EQ(SaveMeasurements(SaveUnderCurrentName), 1);
    EXPECT_EQ(ReadWholeFile(Path("woman12.mes")), FormatMeasurementFile(Record()));
}

TEST_F(FileOperationTest, SavingUnderANewName)
{
    SetRecordFile(Path("anna.mes").c_str());
    FillRecord();
    Measurements.MeasurementsUnsaved = 1;
    WriteWholeFile(Path("bob.mes"), "bob's");
    // Must stay equal through both the cancelled dialog and the refused overwrite below.
    const RecordSnapshot before = RecordSnapshot::Take();

    CancelDialog();
    EXPECT_EQ(SaveMeasurements(SaveUnderNewName), 0);
    EXPECT_EQ(dialogs.fileDialogs[0].title, "Type a filename for these measurements");
    EXPECT_TRUE(dialogs.fileDialogs[0].save);
    // The dialog starts from the record's present path.
    EXPECT_EQ(dialogs.fileDialogs[0].initialPath, Path("anna.mes"));
    Choose(Path("bob"));
    Answer(MsgAnswer::No);
    EXPECT_EQ(SaveMeasurements(SaveUnderNewName), 0);
    EXPECT_EQ(Messages(), Strings{OverwriteQuestion});
    EXPECT_TRUE(RecordSnapshot::Take() == before);
    EXPECT_EQ(ReadWholeFile(Path("bob.mes")), "bob's");
    EXPECT_TRUE(display.calls.empty());

    // Becomes "bob.mes" before the check, so this asks about the same file as "bob" did.
    Choose(Path("bob.txt"));
    Answer(MsgAnswer::Yes);
    EXPECT_EQ(SaveMeasurements(SaveUnderNewName), 1);
    EXPECT_EQ(ReadWholeFile(Path("bob.mes")), FormatMeasurementFile(Record()));
    // Saving under a new name writes that file alone; the old name gets none.
    EXPECT_FALSE(FileExists(Path("anna.mes")));
    EXPECT_STREQ(Record().RecordName, "bob.mes");
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 0);
}

TEST_F(FileOperationTest, ARecordWithoutAFileIsSavedUnderANewName)
{
    FillRecord();
    Measurements.MeasurementsUnsaved = 1;
    Choose(Path("carol"));
    // There is no path to save under, so this falls back to the file-name dialog.
    EXPECT_EQ(SaveMeasurements(SaveUnderCurrentName), 1);
    EXPECT_EQ(dialogs.fileDialogs.at(0).title, "Type a filename for these measurements");
    EXPECT_TRUE(FileExists(Path("carol.mes")));
    // Adding the extension to an empty path would leave a file called ".mes" in the working
    // directory.
    EXPECT_FALSE(FileExists(".mes"));
    EXPECT_STREQ(Record().RecordName, "carol.mes");
}

TEST_F(FileOperationTest, AFailedSaveKeepsTheOldFileAndTheRecordsState)
{
    FillRecord();
    Measurements.MeasurementsUnsaved = 1;
    ::mkdir(Path("occupied.mes").c_str(), 0755);
    ::mkfifo(Path("pipe.mes").c_str(), 0644);
    ::symlink(Path("nowhere.mes").c_str(), Path("dangling.mes").c_str());
    // No directory to write in, a directory or a pipe where the file should
    // be, a link to nothing.
    for (const char* target : {"no-such-dir/anna.mes", "occupied.mes", "pipe.mes", "dangling.mes"}) {
        SCOPED_TRACE(target);
        SetRecordFile(Path(target).c_str());
        // Taken after SetRecordFile, which itself changes the path that the snapshot is compared
        // on.
        const RecordSnapshot before = RecordSnapshot::Take();
        dialogs.shown.clear();
        // A target that exists brings up the overwrite question first, and it has to be answered
        // for the save to go on and fail. This is also why the error is looked for in the last
        // message.
        if (FileExists(Path(target)))
            Answer(MsgAnswer::Yes);
        EXPECT_EQ(SaveMeasurements(SaveUnderCurrentName), 0);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(Messages().back(), CannotWrite);
        EXPECT_EQ(dialogs.shown.back().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(RecordSnapshot::Take() == before);
    }
    // Whatever stood at the target is still there in its old form: not replaced by a file, and not
    // followed to create one.
    EXPECT_TRUE(std::filesystem::is_directory(Path("occupied.mes")));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.mes")));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling.mes")));
    // symlink_status does not follow links, so this asks about the name itself.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Path("nowhere.mes"))));
    EXPECT_TRUE(display.calls.empty());
}

TEST_F(FileOperationTest, ASaveThatRunsOutOfSpaceLeavesTheOldFile)
{
    // At 43 bytes the old file fits under the limit of 100 set below, while a full set of
    // measurements does not.
    const std::string old = "Quillmark Adult - Measurements\r\nthe old one";
    WriteWholeFile(Path("anna.mes"), old);
    SetRecordFile(Path("anna.mes").c_str());
    FillRecord();
    Measurements.MeasurementsUnsaved = 1;
    const RecordSnapshot before = RecordSnapshot::Take();
    // Runs in a child because the limit and the ignored signal apply to the whole process, and a
    // lowered hard limit cannot be raised again without privileges.
    const int result = RunInChildProcess([&] {
        // A file size limit makes every write past 100 bytes fail as a full disk does.
        const rlimit limit{100, 100};
        // By default this signal ends the process at the first write past the limit. When it is
        // ignored, the write returns an error that the save can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        Answer(MsgAnswer::Yes);
        // The order matters: the limit must be in force before the save, and the messages and the
        // snapshot are looked at after it. The outcome goes back as the exit result, since a
        // failed expectation inside a child would not reach the parent's test.
        const bool ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 &&
                        SaveMeasurements(SaveUnderCurrentName) == 0 &&
                        Messages() == Strings{RenamedQuestion, CannotWrite} &&
                        RecordSnapshot::Take() == before;
        return ok ? ChildPassed : ChildFailed;
    });
    EXPECT_EQ(result, ChildPassed);
    EXPECT_EQ(ReadWholeFile(Path("anna.mes")), old);
    // The one entry is "anna.mes" itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}

TEST_F(FileOperationTest, ASaveWithoutWritePermissionLeavesTheOldFile)
{
    WriteWholeFile(Path("anna.mes"), "old");
    ::chmod(dir.c_str(), 0555);
    // The directory now has no write bit, so no file can be created in it.
    SetRecordFile(Path("anna.mes").c_str());
    Measurements.MeasurementsUnsaved = 1;
    const RecordSnapshot before = RecordSnapshot::Take();
    // Root is not held back by permission bits, so the save has to run as another user; an empty
    // result means that the switch was not possible.
    const std::optional<bool> ok = AsUnprivilegedUser([&] {
        Answer(MsgAnswer::Yes);
        return SaveMeasurements(SaveUnderCurrentName) == 0 &&
               Messages() == Strings{RenamedQuestion, CannotWrite} &&
               RecordSnapshot::Take() == before;
    });
    if (!ok)
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_TRUE(*ok);
    EXPECT_EQ(ReadWholeFile(Path("anna.mes")), "old");
}

// ---- loading ----

TEST_F(FileOperationTest, LoadingReadsByPositionAndTakesTheFilesName)
{
    // The edits below hit the header, one label and two values, and each shows what the reader
    // tolerates: another case, any text as a label, words after a number, and no number at all.
    Strings lines = HandWrittenLines();
    lines[0] = "QUILLMARK ADULT - MEASUREMENTS";
    lines[1] = "my own note instead of a label";
    lines[4] = "12.5 cm";                // front width across shoulders
    lines[6] = "about fourteen";         // center front waist length
    WriteWholeFile(Path("edited.mes"), Join(lines));
    // Planted in the two slots that have no line in the file; loading must leave them.
    Record().ReservedSlot12 = 3.0f;
    Record().ReservedSlot28 = 4.0f;
    Measurements.MeasurementsUnsaved = 0;

    Choose(Path("edited.mes"));
    ASSERT_EQ(LoadMeasurements(LoadSavedFile), 1);
    EXPECT_EQ(dialogs.fileDialogs[0].title, "Select a file.");
    EXPECT_EQ(dialogs.fileDialogs[0].filterPattern, "*.mes");
    EXPECT_EQ(Value(Record().FrontFullLength), 17.5f);
    EXPECT_EQ(Value(Record().FrontWidthAcrossShoulders), 12.5f);
    // A value line without a number stores 0; it does not keep the old value.
    EXPECT_EQ(Value(Record().CenterFrontWaistLength), 0.0f);
    EXPECT_EQ(Value(Record().Neck), 5.125f);
    EXPECT_EQ(Value(Record().ReservedSlot12), 3.0f);  // not in the file
    EXPECT_EQ(Value(Record().ReservedSlot28), 4.0f);
    EXPECT_STREQ(Record().RecordName, "edited.mes");
    EXPECT_STREQ(Measurements.FileTitle, "edited.mes");
    EXPECT_EQ(std::string(Measurements.RecordPath), Path("edited.mes"));
    EXPECT_EQ(Measurements.MeasurementsUnsaved, 0);
    // Unlike a new record, a load neither clears the style nor repaints.
    EXPECT_EQ(display.calls, (Strings{"name edited.mes", "enable save"}));
    EXPECT_TRUE(dialogs.shown.empty());

    // LF line ends and a file that stops after two values load too; the
    // fields after the end keep the last line read.
    WriteWholeFile(Path("short.mes"), Join(Strings(lines.begin(), lines.begin() + 5), "\n"));
    Choose(Path("short.mes"));
    // The five lines are the header and two pairs, and the last of them is "12.5 cm". It is read
    // again for each later value, so the shorts length is 12.5 too.
    ASSERT_EQ(LoadMeasurements(LoadAnyFile), 1);
    EXPECT_EQ(dialogs.fileDialogs.back().filterPattern, "*.mes;*.std");
    EXPECT_EQ(Value(Record().FrontWidthAcrossShoulders), 12.5f);
    EXPECT_EQ(Value(Record().ShortsLength), 12.5f);
    EXPECT_STREQ(Record().RecordName, "short.mes");
}

TEST_F(FileOperationTest, StartUpLoadsRecordPathWithoutADialog)
{
    WriteWholeFile(Path("start.mes"), Join(HandWrittenLines()));
    SetRecordFile(Path("start.mes").c_str());
    // The title and the name are emptied so that the load has to work them out from the path.
    std::memset(Measurements.FileTitle, 0, sizeof Measurements.FileTitle);
    std::strcpy(Record().RecordName, "");
    EXPECT_EQ(LoadMeasurements(LoadRecordPath), 1);
    EXPECT_TRUE(dialogs.fileDialogs.empty());
    EXPECT_STREQ(Record().RecordName, "start.mes");
    EXPECT_STREQ(Measurements.FileTitle, "start.mes");
    EXPECT_EQ(Value(Record().ShortsLength), 15.5f);

    // A path RecordPath cannot hold is refused whole, not cut.
    const RecordSnapshot before = RecordSnapshot::Take();
    // 261 characters, one more than a path may have.
    EXPECT_FALSE(SetRecordFile(("/" + std::string(260, 'x')).c_str()));
    EXPECT_TRUE(RecordSnapshot::Take() == before);

    // A name without directory is its own title.
    const std::string cwd = std::filesystem::current_path();
    // The name is relative, so the working directory has to be the one that holds the file. It is
    // put back before the checks.
    std::filesystem::current_path(dir);
    SetRecordFile("here.mes");
    WriteWholeFile("here.mes", Join(HandWrittenLines()));
    EXPECT_EQ(LoadMeasurements(LoadRecordPath), 1);
    std::filesystem::current_path(cwd);
    EXPECT_STREQ(Record().RecordName, "here.mes");
    EXPECT_STREQ(Measurements.FileTitle, "here.mes");
}

TEST_F(FileOperationTest, CancelledOrUnknownLoadsChangeNothing)
{
    SetRecordFile(Path("anna.mes").c_str());
    FillRecord();
    Measurements.MeasurementsUnsaved = 1;
    const RecordSnapshot before = RecordSnapshot::Take();
    for (int kind : {LoadSavedFile, LoadStandardSize, LoadAnyFile}) {
        // The question about unsaved measurements comes before the file dialog, so each round uses
        // one answer and one cancelled choice. "No" does not clear the flag, which is why the
        // question returns each time.
        Answer(MsgAnswer::No);
        CancelDialog();
        EXPECT_EQ(LoadMeasurements(kind), 0) << kind;
    }
    EXPECT_EQ(Messages(), (Strings{UnsavedQuestion, UnsavedQuestion, UnsavedQuestion}));
    // These numbers are neither load nor save kinds. They are turned down before any question, so
    // the counts below stay at the three of the loop above.
    for (int kind : {2, 3, 5, 7}) {
        EXPECT_EQ(LoadMeasurements(kind), 0) << kind;
        EXPECT_EQ(SaveMeasurements(kind), 0) << kind;
    }
    EXPECT_EQ(dialogs.fileDialogs.size(), 3u);
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_TRUE(RecordSnapshot::Take() == before);
    EXPECT_TRUE(display.calls.empty());
}

TEST_F(FileOperationTest, GarbageIsRefusedAndTheRecordIsUntouched)
{
    WriteWholeFile(Path("empty.mes"), "");
    // The length is given to keep the zero bytes; the 16th byte is the literal's own terminator.
    WriteWholeFile(Path("binary.mes"), std::string("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe\r\n\0", 16));
    // One line of 50 million characters; the refusal has to come from its beginning.
    WriteWholeFile(Path("huge-line.mes"), std::string(50'000'000, 'Q'));
    WriteWholeFile(Path("header-only.mes"), "Quillmark Adult - Measurements");  // no line end
    WriteWholeFile(Path("text.mes"), "Shopping list\r\neggs\r\n");
    {
        std::FILE* f = std::fopen(Path("sparse.mes").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // Gives the file its length without writing the data.
        ASSERT_EQ(::ftruncate(::fileno(f), 2'000'000'000LL), 0);
        std::fclose(f);
    }
    ::mkdir(Path("folder.mes").c_str(), 0755);
    // The two messages divide the cases: a regular file whose first line is not the header is not
    // a measurements file, while a directory, a device, a missing file or a path that leads
    // through a file cannot be opened. "/dev/zero" must be refused before reading, as it has no
    // end.
    struct Case {
        std::string path;
        const char* message;
    } cases[] = {
        {Path("empty.mes"), NotOurFile},
        {Path("binary.mes"), NotOurFile},
        {Path("huge-line.mes"), NotOurFile},
        {Path("header-only.mes"), NotOurFile},
        {Path("text.mes"), NotOurFile},
        {Path("sparse.mes"), NotOurFile},
        {Path("folder.mes"), CannotOpen},
        {Path("missing.mes"), CannotOpen},
        {Path("text.mes/inside.mes"), CannotOpen},
        {"/dev/zero", CannotOpen},
    };
    SetRecordFile(Path("anna.mes").c_str());
    FillRecord();
    Measurements.MeasurementsUnsaved = 1;
    const RecordSnapshot before = RecordSnapshot::Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs.shown.clear();
        // The record is marked unsaved, so the question comes first each time, before the file is
        // known to be bad.
        Answer(MsgAnswer::No);
        Choose(c.path);
        EXPECT_EQ(LoadMeasurements(LoadAnyFile), 0);
        EXPECT_EQ(Messages(), (Strings{UnsavedQuestion, c.message}));
        // The path and the name are part of the state kept, so they may change only after the file
        // has been read.
        EXPECT_TRUE(RecordSnapshot::Take() == before);
    }
    // The same at start-up, without a dialog.
    SetRecordFile(Path("binary.mes").c_str());
    // Taken anew, because setting the path just above has changed the state.
    const RecordSnapshot atStart = RecordSnapshot::Take();
    Answer(MsgAnswer::No);
    dialogs.shown.clear();
    EXPECT_EQ(LoadMeasurements(LoadRecordPath), 0);
    EXPECT_EQ(Messages(), (Strings{UnsavedQuestion, NotOurFile}));
    EXPECT_TRUE(RecordSnapshot::Take() == atStart);
    // Covers the refused loads of the loop as well as the one at start-up.
    EXPECT_TRUE(display.calls.empty());
}

TEST_F(FileOperationTest, AnUnreadableFileCannotBeOpened)
{
    // The contents are valid, and the directory stays open to other users, so the mode of the file
    // is the one thing that can stop the load.
    WriteWholeFile(Path("secret.mes"), Join(HandWrittenLines()));
    ::chmod(Path("secret.mes").c_str(), 0);
    ::chmod(dir.c_str(), 0755);
    FillRecord();
    const RecordSnapshot before = RecordSnapshot::Take();
    const std::optional<bool> ok = AsUnprivilegedUser([&] {
        Choose(Path("secret.mes"));
        // No question is expected here, as the record is not marked unsaved.
        return LoadMeasurements(LoadSavedFile) == 0 && Messages() == Strings{CannotOpen} &&
               RecordSnapshot::Take() == before;
    });
    if (!ok)
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    EXPECT_TRUE(*ok);
}

TEST_F(FileOperationTest, NamesTooLongForRecordNameAreCutButTheFileKeepsThem)
{
    const std::string name = "margaret-of-the-long-name.mes";  // 29 characters
    WriteWholeFile(Path(name), Join(HandWrittenLines()));
    Choose(Path(name));
    ASSERT_EQ(LoadMeasurements(LoadSavedFile), 1);
    // The cut takes letters from the stem and keeps the extension: 18 characters and ".mes" make
    // 22.
    EXPECT_STREQ(Record().RecordName, "margaret-of-the-lo.mes");
    EXPECT_EQ(std::string(Measurements.FileTitle), name);
    EXPECT_EQ(Value(Record().BackFullLength), 17.125f);  // the slot right after the name
    EXPECT_EQ(display.calls.front(), "name margaret-of-the-lo.mes");

    Record().BackFullLength = 18.0f;
    // The target is the file just loaded, so the save asks before it replaces it.
    Answer(MsgAnswer::Yes);
    ASSERT_EQ(SaveMeasurements(SaveUnderCurrentName), 1);  // over the file it came from
    MeasurementRecord back{};
    ASSERT_EQ(ReadMeasurementFile(Path(name).c_str(), back), MeasurementReadResult::Ok);
    EXPECT_EQ(Value(back.BackFullLength), 18.0f);
    // Saving goes by the full path, not by the shortened name in the record, which would have made
    // a second file.
    EXPECT_FALSE(FileExists(Path("margaret-of-the-lo.mes")));
}
