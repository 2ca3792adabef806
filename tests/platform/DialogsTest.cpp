/*
 * Checks the scripted dialog backend that other tests rely on, and the console one. A
 * ScriptedDialogs installs itself as Platform.Dialogs for its lifetime; the free functions then
 * take the queued answers in order and leave each request in its records. The console backend is
 * called directly, without being installed.
 */
#include "platform/Dialogs.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

TEST(ScriptedDialogs, AnswersInOrderAndKeepsWhatWasShown)
{
    ScriptedDialogs dialogs;
    // Two answers for three boxes: the plain OK box in between must not use one up, or the last
    // question would find none.
    dialogs.answers = {MsgAnswer::No, MsgAnswer::Cancel};
    int window = 0;
    // The handle is only stored and compared here, so the address of a local will do.
    const WindowHandle owner = reinterpret_cast<WindowHandle>(&window);
    EXPECT_EQ(MessageBox(owner, "Save?", "Unsaved", MsgButtons::YesNo, MsgIcon::Question),
              MsgAnswer::No);
    EXPECT_EQ(MessageBox(nullptr, "Note", "Info"), MsgAnswer::Ok);  // OK boxes need no answer
    EXPECT_EQ(MessageBox(nullptr, "Quit?", "Q", MsgButtons::YesNoCancel), MsgAnswer::Cancel);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].owner, owner);
    EXPECT_EQ(dialogs.shown[0].text, "Save?");
    EXPECT_EQ(dialogs.shown[0].title, "Unsaved");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::Ok);
}

TEST(ScriptedDialogs, AnUnscriptedQuestionFailsLoudly)
{
    ScriptedDialogs dialogs;
    // With no answer queued the call throws, so a test cannot pass on an answer nobody chose.
    EXPECT_THROW(MessageBox(nullptr, "Overwrite?", "Q", MsgButtons::YesNo), UnexpectedDialog);
    EXPECT_THROW(ShowFileDialog(FileDialogRequest{}), UnexpectedDialog);
}

TEST(ScriptedDialogs, FileDialogsAndBeepsAreRecorded)
{
    ScriptedDialogs dialogs;
    // A default-built result has `chosen` false, which is how a cancelled file dialog looks.
    dialogs.fileAnswers = {FileDialogResult{true, "/tmp/a.mes"}, FileDialogResult{}};
    FileDialogRequest request;
    request.title = "Select a file.";
    EXPECT_EQ(ShowFileDialog(request).path, "/tmp/a.mes");
    EXPECT_FALSE(ShowFileDialog(request).chosen);
    MessageBeep();
    EXPECT_EQ(dialogs.fileDialogs.size(), 2u);
    EXPECT_EQ(dialogs.fileDialogs[0].title, "Select a file.");
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST(ScriptedDialogs, RestoresThePreviousBackend)
{
    ScriptedDialogs outer;
    {
        // Nested on purpose: its destructor must put `outer` back.
        ScriptedDialogs inner;
        EXPECT_EQ(Platform.Dialogs, &inner);
    }
    EXPECT_EQ(Platform.Dialogs, &outer);
}

TEST(ConsoleDialogs, AnswersEveryQuestionWithItsSafeDefault)
{
    ConsoleDialogs console;
    MessageRequest request;
    request.buttons = MsgButtons::YesNo;
    EXPECT_EQ(console.ShowMessageBox(request), MsgAnswer::No);
    request.buttons = MsgButtons::YesNoCancel;
    EXPECT_EQ(console.ShowMessageBox(request), MsgAnswer::Cancel);
    request.buttons = MsgButtons::Ok;
    EXPECT_EQ(console.ShowMessageBox(request), MsgAnswer::Ok);
    EXPECT_FALSE(console.ShowFileDialog(FileDialogRequest{}).chosen);
}
