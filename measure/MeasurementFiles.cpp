#include "measure/MeasurementFiles.h"

#include "measure/MeasurementFile.h"
#include "measure/PointFile.h"
#include "platform/Files.h"

#include <cstring>
#include <string>
#include <string_view>

// Display and Pattern are borrowed, never deleted here. Whoever installs an object must clear the
// pointer before destroying it.
RecordFilesState RecordFiles;

namespace {

const char* const MeasurementsFilter = "Your saved measurements (*.mes";
const char* const PatternsFilter = "Your saved patterns (*.ptn";
const char* const OverwriteQuestion =
    "A file with this name already exists.  Do you want to overwrite it?";
const char* const RenamedOverwriteQuestion =
    "This standard size is being renamed when saved. A file with the new name already exists. "
    "Do you want to overwrite it?";

struct FileNameKindSpec {
    int kind;
    bool save;
    const char* filterDescription;
    const char* filterPattern;
    const char* title;
    bool fileMustExist;
    const char* defaultExtension;  // nullptr: the name is taken as typed
};

// Kinds that need an existing file have no default extension, so the chosen path is used exactly.
// Naming a new record uses an open dialog too, but with fileMustExist false, so a name that does
// not exist yet is accepted and gets ".mes".
const FileNameKindSpec FileNameKinds[] = {
    {OpenMeasurementsKind, false, MeasurementsFilter, "*.mes", "Select a file.", true, nullptr},
    {SaveMeasurementsAsKind, true, MeasurementsFilter, "*.mes",
     "Type a filename for these measurements", false, ".mes"},
    {NameNewRecordKind, false, MeasurementsFilter, "*.mes",
     "Type in a filename for this person...", false, ".mes"},
    {OpenStandardSizeKind, false, " Standard sizes (*.std)", "*.std", "Select a standard size.",
     true, nullptr},
    {OpenAnyMeasurementsKind, false, "All Measurements (*.mes;*.std)", "*.mes;*.std",
     "Select a file. '.std' files are standard sizes. '.mes' files are your files.", true,
     nullptr},
    {OpenOldGroupKind, false, "Measurements (*.xgp;*.grp;)", "*.xgp;*.grp",
     "Select a RA3+ group. .xgp files.", true, nullptr},
    {OpenPatternKind, false, PatternsFilter, "*.ptn", "Select a file.", true, nullptr},
    {SavePatternAsKind, true, PatternsFilter, "*.ptn", "Select a file.", false, ".ptn"},
};

const FileNameKindSpec* FindKind(int kind)
{
    for (const FileNameKindSpec& entry : FileNameKinds)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

// Lets callers use CurrentRecordDisplay without testing for null, for instance before the main
// window has installed its own display.
class NoDisplay : public RecordDisplay {
public:
    void ShowRecordName(const char*) override {}
    void EnableSaveCommands() override {}
    void ClearStyleChoice() override {}
    void RepaintMainWindow() override {}
};

// The extension of the file name (from its last "."; a "." in a directory
// name does not count) replaced by `extension`, or `extension` appended.
std::string WithExtension(std::string_view path, const char* extension)
{
    // When there is no "/", rfind gives npos, and adding 1 wraps it to 0. For "/x/size10.std" the
    // name starts at 3 and the dot is at 9, so ".mes" gives "/x/size10.mes"; in "a.b/size10" the
    // dot lies before the name, so the extension is appended.
    const std::size_t name = path.rfind('/') + 1;  // 0 when there is no directory
    const std::size_t dot = path.rfind('.');
    const std::size_t stem = dot != std::string_view::npos && dot >= name ? dot : path.size();
    return std::string(path.substr(0, stem)) + extension;
}

// Puts a chosen path and its file name into the buffers, or says why not.
bool StoreFileName(const std::string& path, FileNameBuffer& outPath, FileNameBuffer& outTitle)
{
    // RecordPathCapacity does not count the terminating null, for which FileNameBuffer has one
    // more byte. The test precedes both copies, so a refusal leaves both buffers untouched.
    if (path.size() > RecordPathCapacity) {
        MessageBox(Platform.MainWindow, "The name of this file is too long.", "File Error",
                   MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    std::memcpy(outPath, path.c_str(), path.size() + 1);
    const char* title = FileNameOf(outPath);
    std::memmove(outTitle, title, std::strlen(title) + 1);
    return true;
}

bool UserAgrees(const char* question)
{
    // Closing the question without choosing Yes counts as a refusal.
    return MessageBox(Platform.MainWindow, question, "Quillmark", MsgButtons::YesNo) ==
           MsgAnswer::Yes;
}

void ShowFileError(const char* text, MsgIcon icon = MsgIcon::None)
{
    MessageBox(Platform.MainWindow, text, "File Error", MsgButtons::Ok, icon);
}

// Without an editor, points are saved as a back piece, with y downward. PatternLoaded has nothing
// to do because the points already are in the captured list.
class BackPattern : public PatternHolder {
public:
    int PatternIsFront() const override { return 0; }
    void PatternLoaded(int) override {}
};

// The whole file is read before the pattern changes, so a file that cannot
// be read leaves the drawing as it was.
int LoadPointFile()
{
    FileNameBuffer path{}, title{};
    if (AskFileName(OpenPatternKind, Platform.MainWindow, path, title) != 0)
        return 0;
    PointFileContent content;
    switch (ReadPointFile(path, content)) {
    case PointFileReadResult::CannotOpen:
        ShowFileError("The file could not be opened.");
        return 0;
    case PointFileReadResult::NotPointFile:
        ShowFileError("This is not a Quillmark pattern file.");
        return 0;
    case PointFileReadResult::Damaged:
        ShowFileError("This pattern file is damaged.  The pattern was not changed.");
        return 0;
    case PointFileReadResult::Ok:
        break;
    }
    // The old points go first because the new ones are added one at a time. The holder is told
    // last, when the list is complete.
    EmptyPointList();
    for (const auto& [x, y] : content.points)
        AddCapturedPoint(x, y);
    CurrentPattern().PatternLoaded(content.patternIsFront);
    return 1;
}

// The pattern keeps its file's name only once the file is written, so a
// declined overwrite is never done later by a plain save.
int SavePointFile(int kind)
{
    FileNameBuffer path{}, title{};
    // The copied path serves both ways of saving: it is the target of a plain save and the name
    // the dialog starts from.
    std::memcpy(path, RecordFiles.PointFilePath, sizeof path);
    // A plain save turns into a save under a new name while the pattern has no file yet.
    const bool newName = kind == SavePatternUnderNewName || !*path;
    if (newName) {
        if (AskFileName(SavePatternAsKind, Platform.MainWindow, path, title) != 0)
            return 0;
        if (FileExists(path) && !UserAgrees(OverwriteQuestion))
            return 0;
    }
    if (!WriteFileReplacing(path, FormatPointFile(CurrentPattern().PatternIsFront(),
                                                  Captured.PointList))) {
        ShowFileError("Error opening file", MsgIcon::Exclamation);
        return 0;
    }
    if (newName) {
        std::memcpy(RecordFiles.PointFilePath, path, sizeof path);
        std::memcpy(RecordFiles.PointFileTitle, title, sizeof title);
    }
    return 1;
}

}  // namespace

PatternHolder& CurrentPattern()
{
    static BackPattern none;
    return RecordFiles.Pattern ? *RecordFiles.Pattern : none;
}

// Call this after SetRecordFile, because it shows the RecordName set there.
void ShowRecordFile()
{
    RecordDisplay& display = CurrentRecordDisplay();
    display.ShowRecordName(Measurements.Record.RecordName);
    display.EnableSaveCommands();
}

const char* FileNameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// The pointer is looked up on every call, so a newly installed display takes effect at once; a
// reference kept from an earlier call would not follow it.
RecordDisplay& CurrentRecordDisplay()
{
    static NoDisplay none;
    return RecordFiles.Display ? *RecordFiles.Display : none;
}

bool SetRecordFile(const char* path)
{
    if (std::strlen(path) > RecordPathCapacity)
        return false;
    // memmove allows `path` to be RecordPath itself. From here on only the copy is used: the title
    // is taken from RecordPath and the record's name from the title.
    std::memmove(Measurements.RecordPath, path, std::strlen(path) + 1);
    const char* title = FileNameOf(Measurements.RecordPath);
    std::memmove(Measurements.FileTitle, title, std::strlen(title) + 1);
    SetRecordName(Measurements.FileTitle);
    return true;
}

// Every way out with 1 comes before the buffers are written. The final name can differ from the
// one the dialog saw, since "anna.txt" becomes "anna.mes" for a kind with that extension; callers
// therefore ask about overwriting after this returns.
int AskFileName(int kind, WindowHandle owner, FileNameBuffer& outPath, FileNameBuffer& outTitle)
{
    const FileNameKindSpec* entry = FindKind(kind);
    if (!entry)
        return 1;
    FileDialogRequest request;
    request.owner = owner;
    request.save = entry->save;
    request.filterDescription = entry->filterDescription;
    request.filterPattern = entry->filterPattern;
    request.title = entry->title;
    request.fileMustExist = entry->fileMustExist;
    request.pathMustExist = true;
    request.helpButton = true;
    request.initialPath = outPath;
    const FileDialogResult result = ShowFileDialog(request);
    // A path ending in "/" has no file name, and adding an extension to it would produce a file
    // called just ".mes".
    if (!result.chosen || *FileNameOf(result.path.c_str()) == '\0')
        return 1;
    const std::string path =
        entry->defaultExtension ? WithExtension(result.path, entry->defaultExtension) : result.path;
    return StoreFileName(path, outPath, outTitle) ? 0 : 1;
}

int ConfirmUnsavedMeasurements()
{
    // The question appears only while the flag is set. On Yes, a record that has no path yet leads
    // on to the file-name dialog inside SaveMeasurements.
    if (Measurements.MeasurementsUnsaved &&
        MessageBox(Platform.MainWindow,
                   "The current measurements are not saved.  Do you want to save them with the "
                   "current name before continuing?",
                   "Unsaved measurements.", MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
        SaveMeasurements(SaveUnderCurrentName);
    return 1;
}

int NewRecord()
{
    ConfirmUnsavedMeasurements();
    FileNameBuffer path{}, title{};
    if (AskFileName(NameNewRecordKind, Platform.MainWindow, path, title) != 0)
        return 0;
    if (FileExists(path) && !UserAgrees(OverwriteQuestion))
        return 0;
    // Nothing of the new record is put in place before this point, so cancelling the dialog or
    // declining the overwrite keeps the current measurements.
    ClearMeasurementRecord();
    // The new record exists only in memory, so it counts as unsaved from the start.
    Measurements.MeasurementsUnsaved = 1;
    RecordDisplay& display = CurrentRecordDisplay();
    display.ClearStyleChoice();
    display.RepaintMainWindow();
    // The path comes from a FileNameBuffer and so always fits, which is why the result is not
    // tested.
    SetRecordFile(path);
    ShowRecordFile();
    return 1;
}

int LoadMeasurements(int kind)
{
    // Load kinds and dialog kinds are separate numberings: LoadStandardSize is 1 but its dialog is
    // 4, and 9 is LoadRecordPath here but OpenOldGroupKind there. The -1 never reaches
    // AskFileName, because that kind skips the dialog.
    int dialogKind;
    switch (kind) {
    case LoadSavedFile: dialogKind = OpenMeasurementsKind; break;
    case LoadStandardSize: dialogKind = OpenStandardSizeKind; break;
    case LoadAnyFile: dialogKind = OpenAnyMeasurementsKind; break;
    case LoadRecordPath: dialogKind = -1; break;
    case LoadPatternFile: return LoadPointFile();
    default: return 0;
    }
    // Asked only once the kind is known to be a record load, so a pattern load or an unknown kind
    // raises no question. RecordPath is copied afterwards because a save made here may have
    // changed it.
    ConfirmUnsavedMeasurements();
    FileNameBuffer path{}, title{};
    if (kind == LoadRecordPath)
        std::memcpy(path, Measurements.RecordPath, sizeof path);
    else if (AskFileName(dialogKind, Platform.MainWindow, path, title) != 0)
        return 0;
    // The current record can be passed directly, since this overload assigns to it only when the
    // result is Ok.
    switch (ReadMeasurementFile(path, Measurements.Record)) {
    case MeasurementReadResult::CannotOpen:
        ShowFileError("The file could not be opened.");
        return 0;
    case MeasurementReadResult::NotMeasurementFile:
        ShowFileError("This is not a Quillmark Adult measurements file.");
        return 0;
    case MeasurementReadResult::Ok:
        break;
    }
    Measurements.MeasurementsUnsaved = 0;
    SetRecordFile(path);
    ShowRecordFile();
    return 1;
}

// Pattern kinds go to SavePointFile. For the others, the first part settles the target path, by
// dialog or from the current name, and the second part writes the file and updates the record's
// state.
int SaveMeasurements(int kind)
{
    if (kind == SavePatternToPath || kind == SavePatternUnderNewName)
        return SavePointFile(kind);
    FileNameBuffer path{}, title{};
    // A current-name save without a path takes the dialog branch as well, because there is no name
    // to derive a ".mes" from.
    if (kind == SaveUnderNewName || (kind == SaveUnderCurrentName && !*Measurements.RecordPath)) {
        std::memcpy(path, Measurements.RecordPath, sizeof path);
        if (AskFileName(SaveMeasurementsAsKind, Platform.MainWindow, path, title) != 0)
            return 0;
        if (FileExists(path) && !UserAgrees(OverwriteQuestion))
            return 0;
    } else if (kind == SaveUnderCurrentName) {
        // A standard size is saved as a ".mes" beside it, never over it.
        if (!StoreFileName(WithExtension(Measurements.RecordPath, ".mes"), path, title))
            return 0;
        if (FileExists(path) && !UserAgrees(RenamedOverwriteQuestion))
            return 0;
    } else {
        return 0;
    }
    if (!WriteFileReplacing(path, FormatMeasurementFile(Measurements.Record))) {
        ShowFileError("Error opening file", MsgIcon::Exclamation);
        return 0;
    }
    // Reached only after a successful write. The file holds no record name, just measurements, so
    // renaming the record after writing does not make the file out of date.
    Measurements.MeasurementsUnsaved = 0;
    SetRecordFile(path);
    ShowRecordFile();
    return 1;
}
