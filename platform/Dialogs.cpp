/*
 * Sends each message box, beep and file dialog to the backend installed in Platform, or to a
 * console one when none is. The scripted backend installs itself while it exists, records every
 * request and answers from queues filled beforehand.
 */
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"

#include <cstdio>

PlatformState Platform;

// The backend is looked up at each call, so a change of Platform.Dialogs takes effect with the
// next dialog.
static DialogBackend& Backend()
{
    static ConsoleDialogs console;
    return Platform.Dialogs ? *Platform.Dialogs : console;
}

MsgAnswer MessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                     MsgButtons buttons, MsgIcon icon)
{
    MessageRequest request;
    request.owner = owner;
    request.text = text;
    request.title = title;
    request.buttons = buttons;
    request.icon = icon;
    return Backend().ShowMessageBox(request);
}

MsgAnswer MessageBox(const MessageRequest& request) { return Backend().ShowMessageBox(request); }

void MessageBeep() { Backend().Beep(); }

FileDialogResult ShowFileDialog(const FileDialogRequest& request)
{
    return Backend().ShowFileDialog(request);
}

MsgAnswer ConsoleDialogs::ShowMessageBox(const MessageRequest& request)
{
    std::fprintf(stderr, "%s: %s\n", request.title.c_str(), request.text.c_str());
    switch (request.buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    }
    return MsgAnswer::Cancel;
}

FileDialogResult ConsoleDialogs::ShowFileDialog(const FileDialogRequest&) { return {}; }

// The view need not end in a null character, so its length is passed as the precision.
void StderrSink::SetText(std::string_view text)
{
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

// Keeps the backend it displaces for the destructor to put back; nested instances must therefore
// be destroyed in reverse order of creation.
ScriptedDialogs::ScriptedDialogs() : previous_(Platform.Dialogs) { Platform.Dialogs = this; }

ScriptedDialogs::~ScriptedDialogs() { Platform.Dialogs = previous_; }

MsgAnswer ScriptedDialogs::ShowMessageBox(const MessageRequest& request)
{
    // Recorded before any throw, so an unscripted question still appears in shown.
    shown.push_back(request);
    // An answer meant for a later question stays queued: with Yes in front, an OK box returns Ok
    // and the next YesNo box gets the Yes.
    if (request.buttons == MsgButtons::Ok && (answers.empty() || answers.front() != MsgAnswer::Ok))
        return MsgAnswer::Ok;  // an information box needs no scripted answer
    if (answers.empty())
        throw UnexpectedDialog("unscripted question: " + request.text);
    MsgAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

FileDialogResult ScriptedDialogs::ShowFileDialog(const FileDialogRequest& request)
{
    fileDialogs.push_back(request);
    if (fileAnswers.empty())
        throw UnexpectedDialog("unscripted file dialog: " + request.title);
    FileDialogResult answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}
