// The file operations on the current record: the file-name dialog by kind,
// new record, load, save, and the question about unsaved measurements. They
// keep RecordPath, RecordName, FileTitle and MeasurementsUnsaved in step and
// tell the main window what to show through a RecordDisplay.
#pragma once

#include "measure/MeasurementRecord.h"
#include "platform/Dialogs.h"

// What the file operations change in the main window. The main window
// installs its own; without one nothing is shown.
class RecordDisplay {
public:
    virtual ~RecordDisplay() = default;
    virtual void ShowRecordName(const char* name) = 0;  // the name field, control 119
    virtual void EnableSaveCommands() = 0;  // menu items 1003 and 1006
    // The style views forget what was chosen (CurrentStyleIndex = 0).
    virtual void ClearStyleChoice() = 0;
    virtual void RepaintMainWindow() = 0;
};

// The pattern that the point-file kinds save and load: the free-form editor
// installs its own while it is open.
class PatternHolder {
public:
    virtual ~PatternHolder() = default;
    // 1: the points use y upward (a front piece), 0: y downward.
    virtual int PatternIsFront() const = 0;
    // A point file has replaced the points in Captured.PointList.
    virtual void PatternLoaded(int patternIsFront) = 0;
};

using FileNameBuffer = char[RecordPathCapacity + 1];

struct RecordFilesState {
    RecordDisplay* Display = nullptr;
    PatternHolder* Pattern = nullptr;
    // The pattern's point file, set by a successful save under a new name.
    FileNameBuffer PointFilePath{}, PointFileTitle{};
    void Reset() { *this = RecordFilesState{}; }
};
extern RecordFilesState RecordFiles;

// The dialog kinds of AskFileName.
enum FileNameKind {
    OpenMeasurementsKind = 0,
    SaveMeasurementsAsKind = 2,
    NameNewRecordKind = 3,
    OpenStandardSizeKind = 4,
    OpenAnyMeasurementsKind = 6,
    OpenOldGroupKind = 9,
    OpenPatternKind = 11,
    SavePatternAsKind = 13,
};

// Shows the open or save dialog of `kind`, starting at the name in outPath.
// 0: a file was chosen (outPath its full path, outTitle the name without
// directory, the kind's default extension put on both); 1: cancelled, an
// unknown kind, or a path too long for the buffers (after saying so). On 1
// both buffers are left as they were.
int AskFileName(int kind, WindowHandle owner, FileNameBuffer& outPath, FileNameBuffer& outTitle);

// When the record is unsaved, offers to save it under its current name.
// Always returns 1: the caller goes on whatever the answer.
int ConfirmUnsavedMeasurements();

// Starts a cleared, unsaved record under a name the user chooses; no file is
// written. 1 when started, 0 when the user cancelled or kept an existing file.
int NewRecord();

// The kinds of LoadMeasurements: the dialog it shows, or none.
enum LoadMeasurementsKind {
    LoadSavedFile = 0,      // ".mes"
    LoadStandardSize = 1,   // ".std"
    LoadAnyFile = 6,        // either
    LoadRecordPath = 9,     // RecordPath, without a dialog (start-up)
    LoadPatternFile = 11,   // a point file into the pattern; no question asked
};
// The kinds of SaveMeasurements.
enum SaveMeasurementsKind {
    SaveUnderCurrentName = 0,  // RecordPath with ".mes" for its extension
    SaveUnderNewName = 1,
    SavePatternToPath = 12,        // the pattern to PointFilePath
    SavePatternUnderNewName = 13,  // the pattern under a name the user chooses
};

// 1 when a record was read; 0 when cancelled or failed, the record and its
// name, path and unsaved flag then as they were.
int LoadMeasurements(int kind);
// 1 when the record was written; 0 when cancelled or failed. A failed write
// leaves the file that was there, and the record's name, path and unsaved
// flag as they were. A record without a path is saved under a new name.
int SaveMeasurements(int kind);

// The editor's pattern, or, without an editor, a back pattern whose loads
// change nothing but the points.
PatternHolder& CurrentPattern();

// The main window's display, or one that shows nothing.
RecordDisplay& CurrentRecordDisplay();
// The main window shows RecordName and offers to save the record.
void ShowRecordFile();
// Makes `path` the record's file: RecordPath, FileTitle and RecordName (cut
// to fit). False, changing nothing, when the path is too long for RecordPath.
bool SetRecordFile(const char* path);

// The part of a path after its last "/": the file name without directory.
const char* FileNameOf(const char* path);
