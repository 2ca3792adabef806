// The main window (template 1912): whose measurements are loaded, the file
// and measurement commands as buttons and menu items, the pattern views,
// and the startup screen (template 1913) when nothing is loaded.
#pragma once

#include "platform/qt/Views.h"

#include <functional>
#include <span>
#include <string>

constexpr int MainTemplate = 1912;
constexpr int StartupTemplate = 1913;
constexpr int RecordNameControl = 119;
constexpr int UnitsMenuItem = 417;

// What surrounds a command.
enum class CommandKind {
    Plain,
    // A window the main window stays disabled behind.
    Window,
    // A style view that reads "names.txt": it opens only when the file is there.
    NamedStyleView,
};

// A menu item or button of the main window. A command without an action
// (its window is not part of the program yet) is hidden, menu item and
// button alike.
struct MainCommand {
    int id;
    void (*action)(View main);
    CommandKind kind = CommandKind::Plain;
};
std::span<const MainCommand> MainWindowCommands();

// Creates the main window with its menu; `quit` ends the program once the
// window has closed. The measurements named on the command line
// (`commandLineFile`, relative to where the user started) are loaded once
// it is up, else the startup screen is shown. Null when the window cannot
// be made.
View CreateMainWindow(const std::string& commandLineFile, std::function<void()> quit);

struct MainWindowState;
int MainWndProc(View view, const ViewMessage& message, MainWindowState& state);
// `choice`: the StartupChoice of the button pressed.
int fnINTROWndProc(View view, const ViewMessage& message, int& choice);

// The startup screen until measurements are begun or loaded, or the user
// leaves (the main window is then closed).
void ShowStartupScreen(View main);

// The help page `page` (see app/HelpPages.h) in the help window.
void ShowHelpPage(const char* page);
// Every Help button opens the page about its window.
void InstallHelpHandler();
