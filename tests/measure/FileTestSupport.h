// What the tests of the file operations share: a scratch directory, scripted
// dialogs, a main window that records what it was asked to show, and a
// snapshot of everything a failed operation must leave alone.
#pragma once

#include "measure/MeasurementFiles.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The record's floats are not aligned: tests compare copies of them, never
// references.
inline float Value(float field) { return field; }

class RecordingDisplay : public RecordDisplay {
public:
    std::vector<std::string> calls;
    void ShowRecordName(const char* name) override { calls.push_back(std::string("name ") + name); }
    void EnableSaveCommands() override { calls.push_back("enable save"); }
    void ClearStyleChoice() override { calls.push_back("clear style"); }
    void RepaintMainWindow() override { calls.push_back("repaint"); }
};

// The record block and every field kept beside it.
struct RecordSnapshot {
    std::string block;
    std::string path, title;
    int unsaved = 0;

    static RecordSnapshot Take()
    {
        return {std::string(reinterpret_cast<const char*>(&Measurements.Record),
                            sizeof Measurements.Record),
                Measurements.RecordPath, Measurements.FileTitle,
                Measurements.MeasurementsUnsaved};
    }
    bool operator==(const RecordSnapshot&) const = default;
};

constexpr int ChildPassed = 0, ChildFailed = 1, ChildSkipped = 77;

// Runs `child` in a child process, so that what it changes about the process
// (its user, its limits) ends with it; the child's result. An exception in
// the child fails it instead of running the rest of the tests there.
inline int RunInChildProcess(const std::function<int()>& child)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int result = ChildFailed;
        try {
            result = child();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return ChildFailed;
    return WEXITSTATUS(status);
}

// Runs `check` as the user "nobody", where file permissions hold even when
// the tests run as root. Its result, or nothing when the process cannot drop
// its privileges.
inline std::optional<bool> AsUnprivilegedUser(const std::function<bool()>& check)
{
    const int result = RunInChildProcess([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return ChildSkipped;
        return check() ? ChildPassed : ChildFailed;
    });
    if (result == ChildSkipped)
        return std::nullopt;
    return result == ChildPassed;
}

class FileOperationTest : public testing::Test {
protected:
    ScriptedDialogs dialogs;
    RecordingDisplay display;
    std::string dir;

    void SetUp() override
    {
        std::string pattern = std::string(testing::TempDir()) + "/quillmark-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        RecordFiles.Display = &display;
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir, ignored);
    }

    std::string Path(const std::string& name) const { return dir + "/" + name; }
    void Choose(const std::string& path) { dialogs.fileAnswers.push_back({true, path}); }
    void CancelDialog() { dialogs.fileAnswers.push_back({}); }
    void Answer(MsgAnswer answer) { dialogs.answers.push_back(answer); }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const MessageRequest& m : dialogs.shown)
            texts.push_back(m.title + ": " + m.text);
        return texts;
    }
};
