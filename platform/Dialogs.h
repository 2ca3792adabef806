// Message boxes, the default beep and file dialogs as the program asks for
// them. The calls go to whichever backend is installed: the Qt one in the
// program, ScriptedDialogs in tests, ConsoleDialogs in command-line tools.
#pragma once

#include <string>

struct WindowTag;
using WindowHandle = WindowTag*;  // opaque; platform/qt maps it to a widget

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Stop };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    WindowHandle owner = nullptr;
    std::string text;
    std::string title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    bool systemModal = false;
};

struct FileDialogRequest {
    WindowHandle owner = nullptr;
    bool save = false;  // save dialog, else open dialog
    std::string filterDescription;
    std::string filterPattern;  // "*.mes" or "*.mes;*.std"
    std::string title;
    bool fileMustExist = false;
    bool pathMustExist = true;
    bool helpButton = true;
    std::string initialPath;
};

struct FileDialogResult {
    bool chosen = false;  // false: the user cancelled
    std::string path;     // full path of the chosen file
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual MsgAnswer ShowMessageBox(const MessageRequest& request) = 0;
    virtual void Beep() = 0;
    virtual FileDialogResult ShowFileDialog(const FileDialogRequest& request) = 0;
};

// Writes messages to stderr and answers every question with its safe default
// (OK, No, Cancel); never shows a file dialog.
class ConsoleDialogs : public DialogBackend {
public:
    MsgAnswer ShowMessageBox(const MessageRequest& request) override;
    void Beep() override {}
    FileDialogResult ShowFileDialog(const FileDialogRequest& request) override;
};

struct PlatformState {
    DialogBackend* Dialogs = nullptr;  // nullptr: ConsoleDialogs
    WindowHandle MainWindow = nullptr;  // owner of every message box
    void Reset() { *this = PlatformState{}; }
};
extern PlatformState Platform;

MsgAnswer MessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                     MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);
// For what the short form cannot say (system-modal).
MsgAnswer MessageBox(const MessageRequest& request);
// The "default beep" that accompanies many drafting messages.
void MessageBeep();
FileDialogResult ShowFileDialog(const FileDialogRequest& request);
