// Test backend: answers queued by the test, everything shown kept for reading
// back. An unexpected question (empty queue) fails loudly rather than guessing.
#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <stdexcept>
#include <vector>

class ScriptedDialogs : public DialogBackend {
public:
    std::deque<MsgAnswer> answers;
    std::deque<FileDialogResult> fileAnswers;
    std::vector<MessageRequest> shown;
    std::vector<FileDialogRequest> fileDialogs;
    int beeps = 0;

    MsgAnswer ShowMessageBox(const MessageRequest& request) override;
    void Beep() override { ++beeps; }
    FileDialogResult ShowFileDialog(const FileDialogRequest& request) override;

    // Installs itself as the backend for its lifetime.
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

private:
    DialogBackend* previous_;
};

struct UnexpectedDialog : std::logic_error {
    using std::logic_error::logic_error;
};
