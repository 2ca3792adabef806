// The program itself, started as the desktop starts it: it makes its folder
// and preferences, holds the one-copy lock, and a second copy is refused.
#include "app/SingleInstance.h"
#include "platform/ScriptedDialogs.h"
#include "support/ScratchFolder.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Runs the built program as a child process with its home, data and runtime directories moved into
// a scratch folder, then judges it by the files it leaves there. WaitFor polls for a file up to
// 200 times, 50 ms apart, so about ten seconds, and stops early once the child is no longer
// running. The test then plays the second copy inside its own process, by claiming the lock under
// the runtime directory the child was given.
bool WaitFor(const fs::path& file, QProcess& program)
{
    for (int i = 0; i < 200 && program.state() == QProcess::Running; ++i) {
        if (fs::exists(file))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Looks once more, because the file may have appeared after the last poll or just before the
    // child ended.
    return fs::exists(file);
}

}  // namespace

TEST(Program, FirstStartMakesTheUsersFolderAndASecondCopyIsRefused)
{
    ScratchFolder home("home");
    const fs::path runtime = home.Path() + "/run", data = home.Path() + "/data";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.Path()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString(data.string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
    // Lets the child run where there is no display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QUILLMARK_SOURCE_DIR "/data/sizes");
    program.start(QUILLMARK_EXE, {"woman12.std"});
    ASSERT_TRUE(program.waitForStarted());
    const fs::path folder = data / "quillmark";
    ASSERT_TRUE(WaitFor(folder / "zo4.cfg", program)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(ReadWholeFile((folder / "zo4.cfg").string()), "625\r\n1\r\n10\r\n");
    EXPECT_TRUE(fs::exists(folder / "names.txt"));
    EXPECT_TRUE(fs::exists(folder / "woman12.std"));

    // A second copy of the same user finds the lock taken.
    ScriptedDialogs dialogs;
    const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    // The child's environment does not reach this process, so the variable has to be changed here
    // before InstanceLockPath is called, or the two would not meet at one lock.
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
    InstanceLock second(InstanceLockPath());
    const InstanceClaim claim = second.Claim();
    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
    EXPECT_EQ(claim, InstanceClaim::AlreadyRunning);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Quillmark 4 Orvane is already running");
    EXPECT_EQ(program.state(), QProcess::Running) << "the first copy goes on";

    // The child would otherwise go on running; it is ended before the scratch folder goes out of
    // scope.
    program.kill();
    program.waitForFinished();
}
