/*
 * Takes InstanceLock through its outcomes Claimed, AlreadyRunning and Unguarded. The lock file
 * lies in a scratch folder of each test, so a copy of the program in use is not disturbed.
 * ScriptedDialogs stands ready before the claims because a refused one shows a message.
 */
#include "app/SingleInstance.h"
#include "platform/ScriptedDialogs.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QString LockIn(const ScratchFolder& folder)
{
    return QString::fromStdString(folder.Path() + "/quillmark.lock");
}

}  // namespace

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    {
        // first lives until the end of this block. Its destruction has to give the lock back, or
        // the claim by after would be refused.
        InstanceLock first(LockIn(folder));
        ASSERT_EQ(first.Claim(), InstanceClaim::Claimed);
        InstanceLock second(LockIn(folder));
        EXPECT_EQ(second.Claim(), InstanceClaim::AlreadyRunning);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Quillmark 4 Orvane is already running");
        EXPECT_EQ(dialogs.shown[0].title, "");
    }
    InstanceLock after(LockIn(folder));
    EXPECT_EQ(after.Claim(), InstanceClaim::Claimed);
}

TEST(SingleInstance, LockOfACrashedCopyIsTakenOver)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    // The lock needs an owner that is really gone. The child leaves by ::_exit, which runs no
    // destructors, so its lock file stays behind; exit code 0 tells the parent that the claim had
    // succeeded.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes the lock and dies without giving it back.
        InstanceLock crashed(LockIn(folder));
        ::_exit(crashed.Claim() == InstanceClaim::Claimed ? 0 : 1);
    }
    int status = 0;
    // Until it is waited for, an ended child still holds its process id and could pass for a
    // running owner.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Without the leftover file the claim below would prove nothing about taking over.
    ASSERT_TRUE(std::filesystem::exists(folder.Path() + "/quillmark.lock"));

    InstanceLock next(LockIn(folder));
    EXPECT_EQ(next.Claim(), InstanceClaim::Claimed);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(SingleInstance, NoPlaceForTheLockLetsTheProgramRun)
{
    ScratchFolder folder;
    ScriptedDialogs dialogs;
    // The folder "missing" is never made, so the lock file cannot be created. The user gets no
    // message about it.
    InstanceLock lock(QString::fromStdString(folder.Path() + "/missing/quillmark.lock"));
    EXPECT_EQ(lock.Claim(), InstanceClaim::Unguarded);
    EXPECT_TRUE(dialogs.shown.empty());
}
