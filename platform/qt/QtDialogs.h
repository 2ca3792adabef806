// The dialog backend of the program on Qt widgets, and the mapping between
// the opaque WindowHandle and the widget behind it.
#pragma once

#include "platform/Dialogs.h"

#include <string>

class QWidget;

inline WindowHandle HandleOf(QWidget* widget) { return reinterpret_cast<WindowHandle>(widget); }
inline QWidget* WidgetOf(WindowHandle window) { return reinterpret_cast<QWidget*>(window); }

class QtDialogs : public DialogBackend {
public:
    // Owned by the widget behind request.owner (none: the application). A
    // system-modal box also stays on top of every other window.
    MsgAnswer ShowMessageBox(const MessageRequest& request) override;
    void Beep() override;
    // The full path of the chosen file. A save dialog does not ask about
    // existing files: the callers ask themselves.
    FileDialogResult ShowFileDialog(const FileDialogRequest& request) override;
};

// A Qt name filter "description (*.a *.b)" from a description (which may
// carry its own, possibly unclosed, pattern list) and ";"-separated patterns.
std::string FileDialogFilter(const std::string& description, const std::string& patterns);
