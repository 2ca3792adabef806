/*
 * Checks that saving a file replaces it whole or not at all. ReplacingFile is opened on a target,
 * written through its stream and then committed; dropped without a commit, it leaves the target as
 * it was. WriteFileReplacing does the whole sequence in one call and can report why it failed. The
 * tests work on real files, links, pipes and devices, and count directory entries to find
 * temporaries left behind.
 */
#include "platform/Files.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Temp(const std::string& name) { return TestTempPath(name); }

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files in `dir` whose names start with `prefix`: the target and any leftovers.
int CountStartingWith(const std::string& dir, const std::string& prefix)
{
    int n = 0;
    DIR* d = ::opendir(dir.c_str());
    // rfind with position 0 can match only at the start, which makes it a prefix test; the bool
    // adds 0 or 1. For "person.mes", a leftover "person.mes.tmp" would count as well.
    while (dirent* e = ::readdir(d))
        n += std::string(e->d_name).rfind(prefix, 0) == 0;
    ::closedir(d);
    return n;
}

}  // namespace

TEST(ReplacingFile, ReplacesTheTargetOnlyWhenCommitted)
{
    const std::string dir = Temp("replacing");
    ::mkdir(dir.c_str(), 0755);
    const std::string target = dir + "/person.mes";
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);
    {
        ReplacingFile file;
        ASSERT_TRUE(file.Open(target));
        std::fputs("half written", file.Stream());
    }  // dropped: the old file stays, no temporary is left
    EXPECT_EQ(ReadAll(target), "old");
    // One entry is the target alone; a temporary left beside it under a longer name would make
    // two.
    EXPECT_EQ(CountStartingWith(dir, "person.mes"), 1);

    // The line end is given as CR LF and must come back byte for byte.
    ASSERT_TRUE(WriteFileReplacing(target, "new\r\n"));
    EXPECT_EQ(ReadAll(target), "new\r\n");
    struct stat info {};
    ::stat(target.c_str(), &info);
    // The mask drops the file type bits that st_mode also holds. A file made afresh under the
    // common umask 022 would have 0644, so 0640 shows that the mode was carried over.
    EXPECT_EQ(info.st_mode & 0777, 0640u);  // the old file's permissions survive
    EXPECT_EQ(CountStartingWith(dir, "person.mes"), 1);
}

TEST(ReplacingFile, WritesThroughAChainOfSymbolicLinks)
{
    // link.mes -> relative.mes -> (relative) real.mes: the file at the end is
    // replaced, both links stay.
    const std::string dir = Temp("chain");
    ::mkdir(dir.c_str(), 0755);
    const std::string real = dir + "/real.mes", middle = dir + "/relative.mes",
                      link = Temp("link.mes");
    std::ofstream(real) << "old";
    ::unlink(middle.c_str());
    ::unlink(link.c_str());
    // symlink() fails if the name is taken, hence the unlinks above. The system resolves
    // "real.mes" from the folder that holds the link, not from the working directory.
    ASSERT_EQ(::symlink("real.mes", middle.c_str()), 0);
    ASSERT_EQ(::symlink(middle.c_str(), link.c_str()), 0);
    ASSERT_TRUE(WriteFileReplacing(link, "new"));
    for (const std::string& l : {link, middle}) {
        struct stat info {};
        // lstat looks at the link itself, where stat would follow it and report the file at the
        // end.
        ASSERT_EQ(::lstat(l.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << l;
    }
    EXPECT_EQ(ReadAll(real), "new");
    EXPECT_EQ(CountStartingWith(dir, "real.mes"), 1);
}

TEST(ReplacingFile, RefusesWhatIsNotAFileDirectlyOrThroughLinks)
{
    const std::string dir = Temp("special");
    ::mkdir(dir.c_str(), 0755);
    const std::string fifo = dir + "/pipe.svg";
    ::unlink(fifo.c_str());
    // Opening a pipe for writing blocks until a reader comes, so a refusal that came only after
    // such an open would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Makes a link in `dir` and returns its path, removing one that an earlier run left. `to` is
    // stored as given, so a bare name leads to a neighbour in the same folder.
    auto link = [&](const std::string& name, const std::string& to) {
        const std::string path = dir + "/" + name;
        ::unlink(path.c_str());
        EXPECT_EQ(::symlink(to.c_str(), path.c_str()), 0) << path;
        return path;
    };
    const std::string toFifo = link("to-pipe.svg", "pipe.svg");
    const std::string chain = link("chain.svg", toFifo);
    // The line below removes the link's target in case it exists, so the link surely leads
    // nowhere.
    const std::string dangling = link("dangling.svg", "nowhere.svg");
    ::unlink((dir + "/nowhere.svg").c_str());
    // A link to itself can never be resolved; the system gives up with its own error, and that
    // text is expected below.
    const std::string loop = link("loop.svg", "loop.svg");
    const std::string toDir = link("to-dir.svg", ".");
    // `says` is a part of the expected message. For links the message names the resolved path, so
    // `chain`, which goes through two links, must name the pipe and not the link between.
    struct Case {
        std::string target, says;
    } cases[] = {
        {fifo, "it is a device, pipe or socket, not a file"},
        {toFifo, "it leads to " + dir + "/pipe.svg, a device, pipe or socket, not a file"},
        {chain, "it leads to " + dir + "/pipe.svg, a device, pipe or socket"},
        {dangling, "it is a symbolic link to " + dir + "/nowhere.svg, which does not exist"},
        {loop, "Too many levels of symbolic links"},
        {toDir, "a folder, not a file"},
    };
    const auto entries = [&] { return CountStartingWith(dir, ""); };
    // Taken after the set-up and compared at the end, so a file added or removed by the refused
    // writes shows up.
    const int before = entries();
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(WriteFileReplacing(c.target, "data", &why)) << c.target;
        EXPECT_NE(why.find(c.says), std::string::npos) << c.target << ": " << why;
        // Open must already refuse, with the same message as the one-call form, before there is a
        // stream to write to.
        ReplacingFile file;
        EXPECT_FALSE(file.Open(c.target)) << c.target;
        EXPECT_EQ(file.Error(), why);
    }
    // Touched nothing: the pipe is a pipe, the links are links, no file was
    // made at the end of the dangling one, no temporary is left.
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    for (const std::string& l : {toFifo, chain, dangling, loop, toDir}) {
        ASSERT_EQ(::lstat(l.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << l;
    }
    EXPECT_EQ(entries(), before);

    // The system's null device through a link: had the refusal above failed,
    // this would replace the device itself when run as root.
    if (HasFailure())
        return;
    const std::string toNull = link("to-null.svg", "/dev/null");
    std::string why;
    EXPECT_FALSE(WriteFileReplacing(toNull, "data", &why));
    EXPECT_EQ(why, "it leads to /dev/null, a device, pipe or socket, not a file");
    // stat follows links, but /dev/null is named directly here, so this looks at the device
    // itself.
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    // The dot in the prefix keeps /dev/null itself out of the count.
    EXPECT_EQ(CountStartingWith("/dev", "null."), 0);
}

TEST(ReplacingFile, APipeThatTookTheTargetsPlaceWhileWritingStays)
{
    const std::string target = Temp("late.svg");
    ::unlink(target.c_str());
    ReplacingFile file;
    // The name is free at this point, so Open succeeds. The pipe appears only afterwards, which
    // means that Commit has to look at the target again: a plain rename would replace the pipe
    // without an error.
    ASSERT_TRUE(file.Open(target));
    std::fputs("data", file.Stream());
    ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.Error(), "it is a device, pipe or socket, not a file");
    struct stat info {};
    ASSERT_EQ(::lstat(target.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // Only the pipe is left under this name. `file` is still alive, so the failed Commit must have
    // removed the temporary itself.
    EXPECT_EQ(CountStartingWith(::testing::TempDir(), target.substr(target.rfind('/') + 1)), 1);
}

TEST(ReplacingFile, FailsCleanlyWhereNothingCanBeWritten)
{
    std::string why;
    // A missing folder is reported and not created.
    EXPECT_FALSE(WriteFileReplacing(Temp("no-such-dir/x.mes"), "data", &why));
    EXPECT_EQ(why, "No such file or directory");
    // A directory of that name cannot be replaced by a file.
    const std::string dir = Temp("occupied");
    ::mkdir(dir.c_str(), 0755);
    EXPECT_FALSE(WriteFileReplacing(dir, "data"));
    EXPECT_FALSE(IsRegularFile(dir));
    // The refused save left the directory in place: it exists, yet is no regular file.
    EXPECT_TRUE(FileExists(dir));
    EXPECT_EQ(CountStartingWith(::testing::TempDir(), dir.substr(dir.rfind('/') + 1)), 1);
}

TEST(ReplacingFile, ADiskFullSaveLeavesTheOldFile)
{
    // /dev/full accepts the open and refuses every write.
    std::FILE* full = std::fopen("/dev/full", "wb");
    // The device is not found on every system, so the test is skipped where it cannot be opened.
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    std::fclose(full);
    const std::string target = Temp("full.mes");
    std::ofstream(target) << "old";
    ReplacingFile file;
    ASSERT_TRUE(file.Open(target));
    // Swap the stream's descriptor for /dev/full's, as if the disk filled up.
    const int fd = ::open("/dev/full", O_WRONLY);
    // dup2 closes what the stream's descriptor referred to and points the same number at
    // /dev/full, so the stream writes there without knowing. `fd` is not needed after that.
    ASSERT_GE(fd, 0);
    ::dup2(fd, ::fileno(file.Stream()));
    ::close(fd);
    // More than stdio usually buffers, so writes already fail during this call. Its result is
    // ignored: Commit has to notice the failure by itself.
    std::fputs(std::string(100000, 'x').c_str(), file.Stream());
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(ReadAll(target), "old");
}
