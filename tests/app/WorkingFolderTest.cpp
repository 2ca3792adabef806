/*
 * Tests how the program finds its installed data, chooses and fills the user's working folder, and
 * moves into it at start-up. FakeInstallation builds a small installation in a scratch folder, and
 * ScopedEnvironment sets XDG_DATA_HOME and HOME so that the user's own settings do not matter.
 * Most tests take one step by itself. The last two go through EnterWorkingFolder, which joins the
 * steps, changes the current folder of the process and fills in Shell and Views.
 */
#include "app/Shell.h"
#include "app/WorkingFolder.h"
#include "platform/ScriptedDialogs.h"
#include "views/StyleNames.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable (or unsets it) for the scope.
class ScopedEnvironment {
public:
    // A null value unsets the variable. The value is needed only during this call, since setenv
    // copies it.
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        // Copied before Set runs, because the text getenv points to may change once the
        // environment does.
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    // A variable that was not set before is unset again, not left as an empty string.
    ~ScopedEnvironment() { Set(old_ ? old_->c_str() : nullptr); }

private:
    void Set(const char* value)
    {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    // Kept as a pointer, so the name must outlive the object; the tests pass string literals.
    const char* name_;
    std::optional<std::string> old_;
};

// An installation as the program finds it: PREFIX/bin and PREFIX/share/quillmark.
struct FakeInstallation {
    // The order matters: bin and data are built from prefix, and members are initialized in the
    // order they are declared.
    std::string prefix, bin, data;
    explicit FakeInstallation(const std::string& root)
        : prefix(root + "/prefix"), bin(prefix + "/bin"), data(prefix + "/share/quillmark")
    {
        fs::create_directories(bin);
        fs::create_directories(data + "/sizes");
        WriteWholeFile(data + "/names.txt", "1\nbl0101\nEnd\n");
        WriteWholeFile(data + "/sizes/woman12.std", "installed woman12");
        WriteWholeFile(data + "/sizes/man40.std", "installed man40");
        // Lies among the sizes without being one, to show that only the .std files are copied to
        // the user.
        WriteWholeFile(data + "/sizes/README.md", "not a size");
    }
};

}  // namespace

TEST(WorkingFolder, UserFolderFollowsTheDesktopRules)
{
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg/data");
        ScopedEnvironment home("HOME", "/home/sewer");
        EXPECT_EQ(UserDataFolder(), "/xdg/data/quillmark");
    }
    // Unset, empty and relative values all fall back to HOME. The cast gives the list a single
    // element type, which nullptr beside string literals would not.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnvironment xdg("XDG_DATA_HOME", ignored);
        ScopedEnvironment home("HOME", "/home/sewer");
        EXPECT_EQ(UserDataFolder(), "/home/sewer/.local/share/quillmark");
    }
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", nullptr);
    // With neither variable there is no folder to name, and the empty result says so.
    EXPECT_EQ(UserDataFolder(), "");
}

TEST(WorkingFolder, DataIsFoundBesideTheExecutablesPrefix)
{
    ScratchFolder scratch;
    FakeInstallation installed(scratch.Path());
    // The result has its symbolic links resolved, so the expected path is resolved as well.
    EXPECT_EQ(FindDataFolder(installed.bin), fs::canonical(installed.data).string());
    EXPECT_EQ(FindDataFolder(scratch.Path()), "");
}

TEST(WorkingFolder, BuildTreeMirrorsTheData)
{
    // The app folder of the build tree takes the place of PREFIX/bin here.
    const std::string data = FindDataFolder(QUILLMARK_BINARY_DIR "/app");
    ASSERT_FALSE(data.empty());
    EXPECT_TRUE(fs::is_regular_file(data + "/sizes/woman12.std"));
    EXPECT_TRUE(fs::is_directory(data + "/pictures"));
    EXPECT_TRUE(fs::is_regular_file(data + "/help/index.html"));
}

TEST(WorkingFolder, FirstStartFillsTheFolderAndLaterStartsKeepTheUsersFiles)
{
    ScratchFolder scratch;
    FakeInstallation installed(scratch.Path());
    // None of these folders exist yet, so the whole chain has to be created.
    const std::string folder = scratch.Path() + "/home/.local/share/quillmark";
    std::string error;
    ASSERT_TRUE(PrepareWorkingFolder(folder, installed.data, error)) << error;
    EXPECT_EQ(ReadWholeFile(folder + "/names.txt"), "1\nbl0101\nEnd\n");
    // The sizes land directly in the user's folder, without the "sizes" level they have in the
    // installation.
    EXPECT_EQ(ReadWholeFile(folder + "/woman12.std"), "installed woman12");
    EXPECT_EQ(ReadWholeFile(folder + "/man40.std"), "installed man40");
    EXPECT_FALSE(fs::exists(folder + "/README.md"));

    // The user changed a size, removed another and saved their own file.
    WriteWholeFile(folder + "/woman12.std", "my woman12");
    // A removed size comes back at the next start while a changed one is kept: a file is copied
    // when its name is missing, whatever the contents of one already there.
    fs::remove(folder + "/man40.std");
    WriteWholeFile(folder + "/me.mes", "mine");
    ASSERT_TRUE(PrepareWorkingFolder(folder, installed.data, error)) << error;
    EXPECT_EQ(ReadWholeFile(folder + "/woman12.std"), "my woman12");
    EXPECT_EQ(ReadWholeFile(folder + "/man40.std"), "installed man40");
    EXPECT_EQ(ReadWholeFile(folder + "/me.mes"), "mine");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++files;
    // These are names.txt, woman12.std, man40.std and me.mes.
    EXPECT_EQ(files, 4u);  // no temporary file left behind
}

TEST(WorkingFolder, FolderThatCannotBeMadeIsReported)
{
    ScratchFolder scratch;
    FakeInstallation installed(scratch.Path());
    // A plain file in the way stops the folder from being created whatever rights the test runs
    // with.
    WriteWholeFile(scratch.Path() + "/taken", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(PrepareWorkingFolder(scratch.Path() + "/taken/quillmark", installed.data, error));
    EXPECT_NE(error.find("taken/quillmark could not be created"), std::string::npos) << error;
}

TEST(WorkingFolder, CommandLinePathIsTakenFromWhereTheUserStarted)
{
    EXPECT_EQ(CommandLinePath("me.mes", "/home/sewer/patterns"), "/home/sewer/patterns/me.mes");
    // The ".." is folded away: patterns/../me.mes under /home/sewer becomes /home/sewer/me.mes.
    EXPECT_EQ(CommandLinePath("../me.mes", "/home/sewer/patterns"), "/home/sewer/me.mes");
    EXPECT_EQ(CommandLinePath("/tmp/me.mes", "/home/sewer"), "/tmp/me.mes");
    // No name stays no name; joined to the start folder it would name that folder.
    EXPECT_EQ(CommandLinePath("", "/home/sewer"), "");
}

TEST(WorkingFolder, StartUpEntersTheUsersFolder)
{
    ScratchFolder scratch;
    FakeInstallation installed(scratch.Path());
    ScopedEnvironment xdg("XDG_DATA_HOME", (scratch.Path() + "/xdg").c_str());
    ScriptedDialogs dialogs;
    ASSERT_TRUE(EnterWorkingFolder(installed.bin));
    // StartDirectory has to hold the folder the process was in before the move, which here is the
    // scratch folder.
    EXPECT_TRUE(fs::equivalent(Shell.StartDirectory, scratch.Path()));
    EXPECT_EQ(fs::path(Shell.WorkingFolder).lexically_normal(),
              fs::path(scratch.Path() + "/xdg/quillmark").lexically_normal());
    EXPECT_EQ(Shell.DataFolder, fs::canonical(installed.data).string());
    EXPECT_TRUE(fs::equivalent(fs::current_path(), Shell.WorkingFolder));
    // The bare name is found only if the current folder is the one just filled.
    EXPECT_TRUE(fs::exists("names.txt"));
    EXPECT_EQ(Views.PictureFolder, Shell.DataFolder + "/pictures");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(WorkingFolder, StartUpWithoutDataOrHomeTellsTheUser)
{
    ScratchFolder scratch;
    FakeInstallation installed(scratch.Path());
    {
        ScriptedDialogs dialogs;
        // No installation is found from the scratch root, so start-up ends with a message. The
        // block gives this case its own ScriptedDialogs, and the next one counts from zero.
        EXPECT_FALSE(EnterWorkingFolder(scratch.Path()));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_NE(dialogs.shown[0].text.find("reinstalled"), std::string::npos);
    }
    ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", nullptr);
    ScriptedDialogs dialogs;
    EXPECT_FALSE(EnterWorkingFolder(installed.bin));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "There is no home folder to keep your files in.");
    // A failed start leaves the process in the folder it was in.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), scratch.Path()));
}
