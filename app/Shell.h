// What the program shell keeps for the whole run: where it was started, the
// folders it works in, and the unit the preferences store.
#pragma once

#include <string>

struct ShellState {
    // The working directory when the program started; command-line paths are
    // taken relative to it.
    std::string StartDirectory;
    // The per-user folder the program works in: "zo4.cfg", "names.txt",
    // "dxf.dat" and the user's measurement files.
    std::string WorkingFolder;
    // The installed, read-only data: standard sizes, pictures, help.
    std::string DataFolder;
    // The unit of measure the preferences store: 1 inches, 2 centimetres.
    int UnitsCode = 1;

    void Reset() { *this = ShellState{}; }
};
extern ShellState Shell;
