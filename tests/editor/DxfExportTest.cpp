/*
 * Drives the DXF export from a small pattern in the editor to the files it leaves on disk, then
 * judges it by those files and by the messages shown. A test loads its points through Edit, which
 * also points the export at the test's own folder, and then queues a name for the scripted window
 * to hand over when ExportDxf asks. The recorded segments are read from dxf.dat as plain numbers,
 * four to a segment, while the finished drawing goes through ezdxf, so the exporter is not checked
 * against its own reader. Pattern, editor and drafting state are globals, so Edit has to come
 * before any export.
 */
#include "editor/EditorTestSupport.h"
#include "editor/DxfReader.h"

#include "canvas/Canvas.h"
#include "editor/DxfExport.h"
#include "measure/FileTestSupport.h"

#include <sys/stat.h>

#include <clocale>
#include <cstdio>

#include <filesystem>

namespace {

// Messages() gives title and text joined by a colon; an empty title leaves the colon in front, as
// in the failed rename below.
const char* const Created = "Make a DXF: DXF file has been created.";

class DxfExportTest : public FileOperationTest {
protected:
    ScriptedEditorWindow window;
    NullDC screen;

    void Edit(const Points& points, int patternIsFront)
    {
        SetPattern(points);
        Editor.Layout = EditorLayout{100, 16, 800, 600};
        StartPatternEditing(patternIsFront, &window);
        Editor.ExportFolder = dir;
        Editor.RefitPending = 1;
        PaintEditor(screen);
    }
    // Queues a single name. If it is refused, the next ask finds the queue empty and counts as a
    // cancel, so the call returns 0 instead of asking for ever.
    int Export(const std::string& name)
    {
        window.dxfNames.push_back(name);
        return ExportDxf();
    }
};

// Stops at the first text that is no number, and gives an empty list for a file that can't be
// opened. The scan follows LC_NUMERIC, so it reads decimal points only while the C locale is set.
std::vector<double> Numbers(const std::string& path)
{
    std::vector<double> values;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return values;
    double v;
    while (std::fscanf(file, "%lf", &v) == 1)
        values.push_back(v);
    std::fclose(file);
    return values;
}

TEST_F(DxfExportTest, OneFrontLineGivesFourDataLinesAndNoBoxes)
{
    Edit({{Up, Up}, {1, 2}, {3, 4}}, 1);
    EXPECT_EQ(Export("line"), 1);
    // One pen-down step from (1, 2) to (3, 4) is one segment, written as x1, y1, x2, y2 with CRLF
    // line ends.
    EXPECT_EQ(ReadWholeFile(Path("dxf.dat")), "1.000000\r\n2.000000\r\n3.000000\r\n4.000000\r\n");
    EXPECT_EQ(Messages(), (std::vector<std::string>{Created}));
    EXPECT_TRUE(FileExists(Path("line.dxf")));
    // This name turns up when an overwrite is declined, as the test on exporting twice shows; a
    // plain success must not leave it behind.
    EXPECT_FALSE(FileExists(Path("va3rid.dxf")));
    EXPECT_GT(window.repaints, 0);
    EXPECT_EQ(Draft.DxfRecording, 0);
    EXPECT_EQ(Draft.DxfFile, nullptr);
}

TEST_F(DxfExportTest, ABackPatternIsRecordedWithYUpward)
{
    Edit({{Up, Up}, {1, 2}, {3, 4}, {Up, Up}, {5, 6}}, 0);
    EXPECT_EQ(Export("back"), 1);
    // Each y changes sign, 2 to -2 and 4 to -4. The lone point (5, 6) has no partner after its
    // marker and adds no segment.
    EXPECT_EQ(Numbers(Path("dxf.dat")), (std::vector<double>{1, -2, 3, -4}));
}

// The program runs in the user's locale, whose "%f" may write a comma.
TEST_F(DxfExportTest, TheDataKeepsADecimalPointInALocaleWithADecimalComma)
{
    // The build makes this locale in its own folder.
    setenv("LOCPATH", QUILLMARK_BINARY_DIR "/locale", 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    // Proves that the locale took effect; with a point here the rest would pass without testing
    // anything.
    char comma[8];
    std::snprintf(comma, sizeof comma, "%.1f", 1.5);
    EXPECT_STREQ(comma, "1,5") << "the locale writes no decimal comma";
    Edit({{Up, Up}, {1.5, 2}, {3, 4.25}}, 1);
    // The result is kept and checked only after the C locale is back, so the comma does not reach
    // the later tests.
    const int made = Export("comma");
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ReadWholeFile(Path("dxf.dat")), "1.500000\r\n2.000000\r\n3.000000\r\n4.250000\r\n");
}

TEST_F(DxfExportTest, ExportingTwiceUnderOneNameAsksBeforeReplacing)
{
    Edit({{Up, Up}, {1, 2}, {3, 4}}, 1);
    ASSERT_EQ(Export("twice"), 1);
    const std::string first = ReadWholeFile(Path("twice.dxf"));
    // Moves the end from x = 3 to 7, so that a replaced drawing must differ from the first one.
    Captured.PointList.back().x = 7;

    Answer(MsgAnswer::No);
    EXPECT_EQ(Export("twice"), 0);
    EXPECT_EQ(dialogs.shown.back().text,
              "A file with the name twice.dxf already exists. Do you want to overwrite this file and "
              "all others with this name?");
    EXPECT_EQ(dialogs.shown.back().title, "");
    EXPECT_EQ(dialogs.shown.back().icon, MsgIcon::Question);
    EXPECT_EQ(ReadWholeFile(Path("twice.dxf")), first);
    // Declining keeps the old twice.dxf byte for byte, yet a va3rid.dxf is left in the folder.
    EXPECT_TRUE(FileExists(Path("va3rid.dxf")));

    Answer(MsgAnswer::Yes);
    EXPECT_EQ(Export("twice"), 1);
    EXPECT_NE(ReadWholeFile(Path("twice.dxf")), first);
    EXPECT_EQ(Messages().back(), Created);
}

TEST_F(DxfExportTest, CancellingTheNameDialogMakesNothing)
{
    Edit({{Up, Up}, {1, 2}, {3, 4}}, 1);
    // With no name queued, the first ask is a cancel. The folder stays empty, without even a
    // dxf.dat.
    EXPECT_EQ(ExportDxf(), 0);
    EXPECT_EQ(window.dxfDialogs, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(DxfExportTest, NamesThatAreNotPlainFileNamesAreRefused)
{
    // A single dot inside a name passes below, as in a.b, but two in a row do not, as in x..y.
    const char* const refused[] = {"", "../up", "a/b", "a\\b", "..", ".", "x..y", "c:x", "a*",
                                   "q?", "\"q\"", "<a>", "a|b", "tab\tx", "nine char"};
    for (const char* name : refused)
        EXPECT_NE(DxfNameProblem(name), "") << name;
    for (const char* name : {"front", "Back-2", "a.b", "piece_1", "8chars.x"})
        EXPECT_EQ(DxfNameProblem(name), "") << name;
}

TEST_F(DxfExportTest, ARefusedNameIsAskedAgainAndNothingIsWrittenOutsideTheFolder)
{
    Edit({{Up, Up}, {1, 2}, {3, 4}}, 1);
    window.dxfNames = {"../out", "sub/out", "ok"};
    EXPECT_EQ(ExportDxf(), 1);
    EXPECT_EQ(window.dxfDialogs, 3);
    // Two refusals and the closing success message.
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[0].title, "DXF File Name");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(FileExists(Path("ok.dxf")));
    EXPECT_FALSE(FileExists(dir + "/../out.dxf"));
}

TEST_F(DxfExportTest, AFolderThatCannotBeWrittenMakesNoFile)
{
    Edit({{Up, Up}, {1, 2}, {3, 4}}, 1);
    // Has to follow Edit, which sets the export folder itself.
    Editor.ExportFolder = Path("missing");
    EXPECT_EQ(Export("x"), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"File Error: Error opening file. DXF file not made"}));
}

TEST_F(DxfExportTest, AFailedRenameIsReportedAndNotCalledSuccess)
{
    Edit({{Up, Up}, {1, 2}, {3, 4}}, 1);
    // A folder that is not empty holds the target name, so even after a Yes the new file can't
    // take its place.
    std::filesystem::create_directories(Path("taken.dxf/inside"));
    Answer(MsgAnswer::Yes);
    EXPECT_EQ(Export("taken"), 0);
    EXPECT_EQ(Messages().back(), ": Couldn't rename file qmp3dxf.dxf to taken.dxf.");
    EXPECT_TRUE(std::filesystem::is_directory(Path("taken.dxf/inside")));
}

TEST_F(DxfExportTest, SegmentDataThatIsNotWholeIsRefused)
{
    // In turn: a number short of a segment, a word, a decimal comma that splits 4,5, and an
    // infinity, which scanf would accept as a number.
    for (const char* data : {"1\n2\n3\n", "1\n2\n3\nx\n", "1\n2\n3\n4,5\n", "1\n2\n3\ninf\n"}) {
        std::FILE* file = std::tmpfile();
        std::fputs(data, file);
        std::vector<DxfSegment> segments;
        // Nothing here rewinds the stream after the write, so both functions must go back to its
        // start themselves.
        EXPECT_FALSE(ReadDxfData(file, segments)) << data;
        EXPECT_FALSE(ConvertDxfData(file, Path("never.dxf"))) << data;
        std::fclose(file);
    }
    EXPECT_FALSE(FileExists(Path("never.dxf")));
}

// A drafted piece captured into the editor and exported: the DXF that an
// independent reader finds holds the recorded segments, in inches.
TEST_F(DxfExportTest, ADraftedPieceReadsBackLineForLineInInches)
{
    CaptureFrontBodice(16);
    // PatternPoints returns a copy, which is needed because Edit empties the list it was taken
    // from.
    Edit(PatternPoints(), 1);
    ASSERT_EQ(Export("bodice"), 1);

    const std::vector<double> recorded = Numbers(Path("dxf.dat"));
    ASSERT_GT(recorded.size(), 80u);
    ASSERT_EQ(recorded.size() % 4, 0u);
    const DxfReadBack dxf = ReadDxfWithEzdxf(Path("bodice.dxf"), Path("report.txt"));
    ASSERT_TRUE(dxf.read);
    // In DXF, an $INSUNITS of 1 means inches.
    EXPECT_EQ(dxf.units, 1);
    EXPECT_EQ(dxf.otherEntities, 0);
    EXPECT_EQ(dxf.auditErrors, 0);
    ASSERT_EQ(dxf.lines.size(), recorded.size() / 4);
    for (std::size_t i = 0; i < dxf.lines.size(); ++i) {
        const DxfLine& l = dxf.lines[i];
        EXPECT_NEAR(l.x1, recorded[4 * i], 1e-6) << i;
        EXPECT_NEAR(l.y1, recorded[4 * i + 1], 1e-6) << i;
        EXPECT_NEAR(l.x2, recorded[4 * i + 2], 1e-6) << i;
        EXPECT_NEAR(l.y2, recorded[4 * i + 3], 1e-6) << i;
    }
}

TEST_F(DxfExportTest, AnEmptyPatternGivesADrawingWithoutLines)
{
    std::FILE* empty = std::tmpfile();
    ASSERT_TRUE(ConvertDxfData(empty, Path("empty.dxf")));
    std::fclose(empty);
    const DxfReadBack dxf = ReadDxfWithEzdxf(Path("empty.dxf"), Path("report.txt"));
    ASSERT_TRUE(dxf.read);
    EXPECT_EQ(dxf.units, 1);
    EXPECT_TRUE(dxf.lines.empty());
}

}  // namespace
