// quillmark-draft --out FILE.dxf: the DXF drawing made from the same segment
// data that --out FILE.dat writes, read back by an independent reader.

#include "editor/DxfReader.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Runs the tool without a shell, so paths go through as they are. Gives the exit status, or -1
// when the fork or wait fails or a signal ended the child.
int RunDrafter(const std::string& routine, const std::string& out)
{
    const std::string size = QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const char* argv[] = {QUILLMARK_DRAFT_EXE, "--measurements", size.c_str(), "--routine",
                              routine.c_str(), "--out", out.c_str(), nullptr};
        ::execv(argv[0], const_cast<char* const*>(argv));
        ::_exit(127);
    }
    // 127 comes from the child when execv fails: it must leave by _exit, or it would go on running
    // the tests as a second process.
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Reads up to the first thing that is not a number. A missing file gives an empty list, which the
// caller's size check catches.
std::vector<double> Numbers(const std::string& path)
{
    std::vector<double> values;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    double v;
    while (file && std::fscanf(file, "%lf", &v) == 1)
        values.push_back(v);
    if (file)
        std::fclose(file);
    return values;
}

TEST(DraftToolDxf, TheDrawingHoldsOneLinePerRecordedSegmentInInches)
{
    for (const char* routine : {"DraftFrontBodice", "DraftBackBodice"}) {
        const std::string dat = TestTempPath(std::string(routine) + ".dat");
        const std::string dxf = TestTempPath(std::string(routine) + ".dxf");
        // A drawing left by an earlier run must not pass for this one's.
        std::remove(dxf.c_str());
        ASSERT_EQ(RunDrafter(routine, dat), 0) << routine;
        ASSERT_EQ(RunDrafter(routine, dxf), 0) << routine;
        const std::vector<double> recorded = Numbers(dat);
        ASSERT_GT(recorded.size(), 40u) << routine;
        const DxfReadBack read = ReadDxfWithEzdxf(dxf, TestTempPath("report.txt"));
        ASSERT_TRUE(read.read) << routine;
        EXPECT_EQ(read.units, 1) << routine;
        EXPECT_EQ(read.otherEntities, 0) << routine;
        // Four numbers make a segment: x1, y1, x2, y2. Asserted, not just expected, because the
        // loop below indexes recorded by 4 * i.
        ASSERT_EQ(read.lines.size() * 4, recorded.size()) << routine;
        for (std::size_t i = 0; i < read.lines.size(); ++i) {
            const DxfLine& l = read.lines[i];
            const double* r = &recorded[4 * i];
            EXPECT_NEAR(l.x1, r[0], 1e-6);
            EXPECT_NEAR(l.y1, r[1], 1e-6);
            EXPECT_NEAR(l.x2, r[2], 1e-6);
            EXPECT_NEAR(l.y2, r[3], 1e-6);
        }
    }
}

TEST(DraftToolDxf, AnOutputThatCannotBeWrittenIsABadCommandLine)
{
    // The folder is never created, so opening the output fails.
    EXPECT_EQ(RunDrafter("DraftFrontBodice", TestTempPath("no-such-folder/x.dxf")), 2);
}

}  // namespace
