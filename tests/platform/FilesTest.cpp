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
    EXPECT_EQ(CountStartingWith(dir, "person.mes"), 1);

    ASSERT_TRUE(WriteFileReplacing(target, "new\r\n"));
    EXPECT_EQ(ReadAll(target), "new\r\n");
    struct stat info {};
    ::stat(target.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);  // the old file's permissions survive
    EXPECT_EQ(CountStartingWith(dir, "person.mes"), 1);
}

TEST(ReplacingFile, WritesThroughASymbolicLink)
{
    const std::string real = Temp("real.mes"), link = Temp("link.mes");
    std::ofstream(real) << "old";
    ::unlink(link.c_str());
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_TRUE(WriteFileReplacing(link, "new"));
    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadAll(real), "new");
}

TEST(ReplacingFile, FailsCleanlyWhereNothingCanBeWritten)
{
    EXPECT_FALSE(WriteFileReplacing(Temp("no-such-dir/x.mes"), "data"));
    // A directory of that name cannot be replaced by a file.
    const std::string dir = Temp("occupied");
    ::mkdir(dir.c_str(), 0755);
    EXPECT_FALSE(WriteFileReplacing(dir, "data"));
    EXPECT_FALSE(IsRegularFile(dir));
    EXPECT_TRUE(FileExists(dir));
    EXPECT_EQ(CountStartingWith(::testing::TempDir(), dir.substr(dir.rfind('/') + 1)), 1);
}

TEST(ReplacingFile, ADiskFullSaveLeavesTheOldFile)
{
    // /dev/full accepts the open and refuses every write.
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    std::fclose(full);
    const std::string target = Temp("full.mes");
    std::ofstream(target) << "old";
    ReplacingFile file;
    ASSERT_TRUE(file.Open(target));
    // Swap the stream's descriptor for /dev/full's, as if the disk filled up.
    const int fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0);
    ::dup2(fd, ::fileno(file.Stream()));
    ::close(fd);
    std::fputs(std::string(100000, 'x').c_str(), file.Stream());
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(ReadAll(target), "old");
}
