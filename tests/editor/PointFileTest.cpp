/*
 * Checks how a pattern is written to and read from its text file, both through the format
 * functions and through the save and open commands with their dialogs. Each test puts points into
 * the shared Captured list, scripts the file name and any answers first, then runs a command and
 * compares files, messages and editor state. The scripting has to come first because the commands
 * ask while they run. Refused loads and failed saves are checked for what they leave untouched as
 * well as for their message.
 */
#include "editor/EditorTestSupport.h"

#include "measure/FileTestSupport.h"
#include "measure/MeasurementFiles.h"
#include "measure/PointFile.h"

namespace {

// A header line, an orientation line, then x and y on lines of their own, each ended by CR LF. The
// -999 pair is how the pen-up marker appears in the file. The save test and the load test share
// this text, so a change of format has to hold in both directions.
const char* const OneStroke =
    "Quillmark 5 Points\r\nFront\r\n-999.000000\r\n-999.000000\r\n1.000000\r\n2.000000\r\n"
    "3.000000\r\n4.000000\r\n";

class PointFileTest : public FileOperationTest {
protected:
    ScriptedEditorWindow window;

    // The points go in before editing starts. Here 1 means a front, unlike the flag that opens the
    // editor window, where 0 does.
    void Edit(const Points& points, int patternIsFront)
    {
        SetPattern(points);
        StartPatternEditing(patternIsFront, &window);
    }
};

TEST_F(PointFileTest, SavingOneFrontStrokeWritesTheDocumentedLines)
{
    Edit({{Up, Up}, {1, 2}, {3, 4}}, 1);
    // The name is chosen without an extension; the save adds .ptn, as the file read back below
    // shows.
    Choose(Path("stroke"));
    EXPECT_EQ(SavePatternAs(), 1);
    EXPECT_EQ(ReadWholeFile(Path("stroke.ptn")), OneStroke);
    EXPECT_STREQ(RecordFiles.PointFilePath, Path("stroke.ptn").c_str());
    EXPECT_STREQ(RecordFiles.PointFileTitle, "stroke.ptn");
    EXPECT_EQ(dialogs.fileDialogs.front().filterPattern, "*.ptn");
}

TEST_F(PointFileTest, AnEmptyBackPatternIsTwoLinesAndCoordinatesKeepSixDecimals)
{
    EXPECT_EQ(FormatPointFile(0, {}), "Quillmark 5 Points\r\nBack\r\n");
    // The seventh decimal is rounded, not cut: 0.1234567 becomes 0.123457.
    EXPECT_EQ(FormatPointFile(0, {PointNode{0, 0.1234567, -2.5, 0}}),
              "Quillmark 5 Points\r\nBack\r\n0.123457\r\n-2.500000\r\n");
}

TEST_F(PointFileTest, LoadingGivesTheNodesAndNoneForTheEndOfTheFile)
{
    WriteWholeFile(Path("stroke.ptn"), OneStroke);
    // Starts as a back with another node, so both the points and the orientation have to come from
    // the file.
    Edit({{Up, Up}, {9, 9}}, 0);
    TakeUndoSnapshot();
    Editor.PatternChanged = 1;
    // Answers the question that the changed mark set above brings up before the load.
    Answer(MsgAnswer::No);
    Choose(Path("stroke.ptn"));
    EXPECT_EQ(OpenPatternFile(), 1);
    EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {1, 2}, {3, 4}}));
    EXPECT_EQ(Captured.PointCount, 3);
    EXPECT_EQ(Style.PatternIsFront, 1);
    EXPECT_TRUE(Editor.UndoList.empty());
    EXPECT_EQ(Editor.PatternChanged, 0);
    EXPECT_EQ(Editor.RefitPending, 1);
    // A load names no file to save to.
    EXPECT_STREQ(RecordFiles.PointFilePath, "");
}

TEST_F(PointFileTest, HeaderAndOrientationAreReadIgnoringCase)
{
    struct Case {
        const char* file;
        int front;
        Points points;
    };
    // The third case shows two rules: an orientation that is not recognised reads as a back, and a
    // last x without a y is dropped, so 1, 2, 3 gives one point. The fourth shows that a last line
    // without a line end still counts.
    const Case cases[] = {
        {"QUILLMARK 5 POINTS\nfront\n1\n2\n", 1, {{1, 2}}},
        {"Quillmark 5 Points\r\nback\r\n1.5\r\n-2\r\n", 0, {{1.5, -2}}},
        {"Quillmark 5 Points\nSideways\n1\n2\n3\n", 0, {{1, 2}}},
        {"Quillmark 5 Points\nFront\n1\n2\n3\n4", 1, {{1, 2}, {3, 4}}},
    };
    for (const Case& c : cases) {
        WriteWholeFile(Path("case.ptn"), c.file);
        PointFileContent content;
        ASSERT_EQ(ReadPointFile(Path("case.ptn").c_str(), content), PointFileReadResult::Ok) << c.file;
        EXPECT_EQ(content.patternIsFront, c.front) << c.file;
        EXPECT_EQ(content.points, c.points) << c.file;
    }
}

TEST_F(PointFileTest, AForeignOrDamagedFileIsRefusedAndTheDrawingKept)
{
    struct Case {
        std::string file;
        const char* message;
    };
    const char* const NotOurs = "File Error: This is not a Quillmark pattern file.";
    const char* const Damaged = "File Error: This pattern file is damaged.  The pattern was not changed.";
    // The first three fail on the header line, which must match as a whole, so text after it is
    // refused too. The others have a good header and fail later: no orientation, text after a
    // number, nan, a value too large for a double, an empty line. A hundred ones would still fit a
    // double, so that line is refused for something other than its range.
    const Case cases[] = {
        {"Quillmark Adult - Measurements\r\n", NotOurs},
        {"Quillmark 5 Points extra\r\nFront\r\n", NotOurs},
        {"", NotOurs},
        {"Quillmark 5 Points\r\n", Damaged},
        {"Quillmark 5 Points\r\nFront\r\n1.0\r\nabc\r\n", Damaged},
        {"Quillmark 5 Points\r\nFront\r\n1.5x\r\n2\r\n", Damaged},
        {"Quillmark 5 Points\r\nFront\r\nnan\r\n2\r\n", Damaged},
        {"Quillmark 5 Points\r\nFront\r\n1e999\r\n2\r\n", Damaged},
        {"Quillmark 5 Points\r\nFront\r\n\r\n2\r\n", Damaged},
        {"Quillmark 5 Points\r\nFront\r\n" + std::string(100, '1') + "\r\n2\r\n", Damaged},
    };
    for (const Case& c : cases) {
        Edit({{Up, Up}, {9, 9}}, 0);
        TakeUndoSnapshot();
        Editor.PatternChanged = 1;
        WriteWholeFile(Path("bad.ptn"), c.file);
        dialogs.shown.clear();
        Answer(MsgAnswer::No);  // keep the changes unsaved
        Choose(Path("bad.ptn"));
        EXPECT_EQ(OpenPatternFile(), 0) << c.file;
        // The question about unsaved changes comes first, so only the last message is compared.
        EXPECT_EQ(Messages().back(), c.message) << c.file;
        EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {9, 9}})) << c.file;
        EXPECT_EQ(Style.PatternIsFront, 0);
        // The snapshot taken above held the marker and one node; a refused load must leave it
        // there for undo.
        EXPECT_EQ(Editor.UndoList.size(), 2u);
        EXPECT_EQ(Editor.PatternChanged, 1);
    }
}

TEST_F(PointFileTest, AFileThatCannotBeOpenedSaysSo)
{
    Edit({{Up, Up}, {9, 9}}, 0);
    // The second path is the test's own folder, which exists but cannot be read as a file.
    for (const std::string& path : {Path("missing.ptn"), dir}) {
        dialogs.shown.clear();
        Choose(path);
        EXPECT_EQ(LoadMeasurements(LoadPatternFile), 0);
        EXPECT_EQ(Messages(), (std::vector<std::string>{"File Error: The file could not be opened."}));
    }
    EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {9, 9}}));
}

TEST_F(PointFileTest, ADraftedPieceRoundTripsNodeForNode)
{
    CaptureFrontBodice(100);
    Points expected;
    for (const PointNode& n : Captured.PointList) {
        char x[64], y[64];
        // Sends each coordinate through the same six decimals as the file, so the loaded points
        // can be compared exactly.
        std::snprintf(x, sizeof x, "%f", n.x);
        std::snprintf(y, sizeof y, "%f", n.y);
        expected.emplace_back(std::atof(x), std::atof(y));
    }
    const Points captured = PatternPoints();
    StartPatternEditing(1, &window);
    Choose(Path("bodice"));
    ASSERT_EQ(SavePatternAs(), 1);
    // Clears the points and the orientation, so that nothing left over can pass for loaded data.
    SetPattern({});
    Style.PatternIsFront = 0;
    Choose(Path("bodice.ptn"));
    ASSERT_EQ(OpenPatternFile(), 1);
    EXPECT_EQ(Style.PatternIsFront, 1);
    EXPECT_EQ(PatternPoints(), expected);
    ASSERT_EQ(captured.size(), expected.size());
    for (std::size_t i = 0; i < captured.size(); ++i) {
        // Six decimals are off by at most half of 0.000001, which is 5e-7.
        EXPECT_NEAR(captured[i].first, expected[i].first, 5e-7);
        EXPECT_NEAR(captured[i].second, expected[i].second, 5e-7);
    }
}

TEST_F(PointFileTest, ADeclinedOverwriteKeepsTheFileAndTheNameForLaterSaves)
{
    WriteWholeFile(Path("old.ptn"), "precious");
    Edit({{Up, Up}, {1, 2}}, 1);
    Editor.PatternChanged = 1;
    Choose(Path("old.ptn"));
    Answer(MsgAnswer::No);
    EXPECT_EQ(SavePatternAs(), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "Quillmark: A file with this name already exists.  Do you want to "
                              "overwrite it?"}));
    EXPECT_EQ(ReadWholeFile(Path("old.ptn")), "precious");
    EXPECT_STREQ(RecordFiles.PointFilePath, "");
    EXPECT_EQ(Editor.PatternChanged, 1);

    // The plain save still asks for a name rather than using the declined one.
    CancelDialog();
    EXPECT_EQ(SavePattern(), 0);
    // One dialog from the save under a new name and one from this save. Had the declined name been
    // kept, the count would have stayed at 1.
    EXPECT_EQ(dialogs.fileDialogs.size(), 2u);
}

TEST_F(PointFileTest, SavePatternWritesToItsFileWithoutAsking)
{
    Edit({{Up, Up}, {1, 2}}, 1);
    Choose(Path("p"));
    ASSERT_EQ(SavePatternAs(), 1);
    // Changes the stored node behind the editor's back, from (1, 2) to (5, 2), so the second save
    // has to write the current points.
    Captured.PointList.back().x = 5;
    Editor.PatternChanged = 1;
    EXPECT_EQ(SavePattern(), 1);
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(Editor.PatternChanged, 0);
    EXPECT_NE(ReadWholeFile(Path("p.ptn")).find("5.000000\r\n2.000000"), std::string::npos);
}

TEST_F(PointFileTest, AFailedSaveKeepsTheOldFileAndTheChangedMark)
{
    Edit({{Up, Up}, {1, 2}}, 1);
    Choose(Path("no-such-folder/p"));
    Editor.PatternChanged = 1;
    EXPECT_EQ(SavePatternAs(), 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"File Error: Error opening file"}));
    EXPECT_EQ(dialogs.shown.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(Editor.PatternChanged, 1);
}

}  // namespace
