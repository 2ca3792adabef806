// What the fuzz targets share: a fresh process state for every input, a
// dialog backend that answers silently, and the way a target reports a fault.
#pragma once

#include "platform/Dialogs.h"
#include "support/ResetState.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Answers every message with its safe default (OK, No, Cancel) without
// printing it, and every file dialog with `chosenPath` when one is set.
class QuietDialogs : public DialogBackend {
public:
    const char* chosenPath = nullptr;

    MsgAnswer ShowMessageBox(const MessageRequest& request) override
    {
        switch (request.buttons) {
        case MsgButtons::Ok: return MsgAnswer::Ok;
        case MsgButtons::YesNo: return MsgAnswer::No;
        case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
        }
        return MsgAnswer::Cancel;
    }
    void Beep() override {}
    FileDialogResult ShowFileDialog(const FileDialogRequest&) override
    {
        if (!chosenPath)
            return {};
        return {true, chosenPath};
    }
};

// Every process-wide state back to start-up, with `dialogs` installed.
inline void ResetCoreState(QuietDialogs& dialogs)
{
    ResetProcessState();
    Platform.Dialogs = &dialogs;
}

// A broken promise of the code under test: libFuzzer keeps the input.
[[noreturn]] inline void Finding(const std::string& what)
{
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}
