// Where the program works: a per-user folder that holds "zo4.cfg",
// "names.txt", "dxf.dat" and the user's measurement files, filled on first
// start from the installed data (standard sizes, pictures, help).
#pragma once

#include <string>

// $XDG_DATA_HOME/quillmark, or ~/.local/share/quillmark when XDG_DATA_HOME is
// unset or not an absolute path. Empty when HOME is not usable either.
std::string UserDataFolder();

// The installed data for an executable in `executableFolder`: its prefix's
// share/quillmark (bin/ of an installation, app/ of the build tree, which
// mirrors the data into share/quillmark). Empty when it is not there.
std::string FindDataFolder(const std::string& executableFolder);

// Creates `folder` (and its parents) when missing and copies the standard
// sizes and "names.txt" of `dataFolder` that it lacks; a file already there
// is never replaced. On failure `error` says what could not be done.
bool PrepareWorkingFolder(const std::string& folder, const std::string& dataFolder,
                          std::string& error);

// A path from the command line, taken relative to where the user started.
std::string CommandLinePath(const std::string& argument, const std::string& startDirectory);

// Start-up: keeps the start directory, finds the data, prepares the user's
// folder and makes it the working directory (Shell keeps all three, Views
// the picture folder). False
// after telling the user when the program has no folder to work in.
bool EnterWorkingFolder(const std::string& executableFolder);
