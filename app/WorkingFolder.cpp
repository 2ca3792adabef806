/*
 * Finds the installed data, fills the user's own folder from it and makes that folder the working
 * directory. EnterWorkingFolder runs the steps in order and reports the first failure to the user;
 * the other functions only return empty strings or error texts. The results are left in Shell and
 * Views.
 */
#include "app/WorkingFolder.h"

#include "app/Shell.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "views/StyleNames.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;


namespace {

const char* const NamesFile = "names.txt";

std::string FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// Copies `from` to `to` unless `to` exists (even as a dangling link); the
// copy appears whole or not at all.
bool CopyIfMissing(const fs::path& from, const fs::path& to, std::string& error)
{
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link counts as existing and is not
    // overwritten.
    if (fs::exists(fs::symlink_status(to, ec)))
        return true;
    std::ifstream in(from, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    // Tests the input, not content: inserting an empty file sets the fail bit of content, yet an
    // empty file is a valid copy.
    if (!in) {
        error = "The file " + from.string() + " could not be read.";
        return false;
    }
    if (!WriteFileReplacing(to.string(), content.str())) {
        error = "The file " + to.string() + " could not be written.";
        return false;
    }
    return true;
}

}  // namespace

std::string UserDataFolder()
{
    const std::string xdg = FromEnvironment("XDG_DATA_HOME");
    if (IsAbsolute(xdg))
        return (fs::path(xdg) / "quillmark").string();
    const std::string home = FromEnvironment("HOME");
    if (IsAbsolute(home))
        return (fs::path(home) / ".local/share/quillmark").string();
    return "";
}

std::string FindDataFolder(const std::string& executableFolder)
{
    std::error_code ec;
    // From "/opt/q/bin" this gives "/opt/q/share/quillmark". The argument must not end in a slash,
    // or parent_path would strip only the slash.
    const fs::path data = fs::path(executableFolder).parent_path() / "share" / "quillmark";
    if (!fs::is_regular_file(data / NamesFile, ec))
        return "";
    return fs::weakly_canonical(data, ec).string();
}

bool PrepareWorkingFolder(const std::string& folder, const std::string& dataFolder,
                          std::string& error)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        error = "The folder " + folder + " could not be created.";
        return false;
    }
    const fs::path data(dataFolder);
    if (!CopyIfMissing(data / NamesFile, fs::path(folder) / NamesFile, error))
        return false;
    for (const fs::directory_entry& size : fs::directory_iterator(data / "sizes", ec)) {
        if (size.path().extension() != ".std" || !size.is_regular_file(ec))
            continue;
        if (!CopyIfMissing(size.path(), fs::path(folder) / size.path().filename(), error))
            return false;
    }
    // When the sizes folder cannot be opened, the iterator starts at its end, the loop body never
    // runs and the error shows up here.
    if (ec) {
        error = "The standard sizes in " + (data / "sizes").string() + " could not be read.";
        return false;
    }
    return true;
}

std::string CommandLinePath(const std::string& argument, const std::string& startDirectory)
{
    if (argument.empty() || IsAbsolute(argument))
        return argument;
    // For example, "../a.dat" started from "/home/u/x" becomes "/home/u/a.dat". This is needed
    // because EnterWorkingFolder changes the working directory.
    return (fs::path(startDirectory) / argument).lexically_normal().string();
}

bool EnterWorkingFolder(const std::string& executableFolder)
{
    std::error_code ec;
    // Must be read before the working directory changes below, or the user's starting place is
    // lost.
    Shell.StartDirectory = fs::current_path(ec).string();
    Shell.DataFolder = FindDataFolder(executableFolder);
    if (Shell.DataFolder.empty()) {
        MessageBox(nullptr,
                   "The program's data (standard sizes, pictures and help) is missing.  "
                   "Quillmark needs to be reinstalled. ",
                   "System Error", MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    const std::string folder = UserDataFolder();
    // This text stands for an empty folder, where the || skips PrepareWorkingFolder; a failure
    // there replaces it with its own.
    std::string error = "There is no home folder to keep your files in.";
    if (folder.empty() || !PrepareWorkingFolder(folder, Shell.DataFolder, error)) {
        MessageBox(nullptr, error, "File Error", MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    fs::current_path(folder, ec);
    if (ec) {
        MessageBox(nullptr, "The folder " + folder + " cannot be opened.", "File Error",
                   MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    Shell.WorkingFolder = folder;
    Views.PictureFolder = Shell.DataFolder + "/pictures";
    return true;
}
