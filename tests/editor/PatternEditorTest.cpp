/*
 * Plays mouse presses, moves, tool choices and dialog answers into the pattern editor and checks
 * what they do to the shared globals: the captured points, the editor's state and the view. Open
 * loads a pattern and paints once at zoom 16, after which PixelX and PixelY say where a pattern
 * point lies on the client, so that tests can aim at nodes. Drawing is checked through the text
 * calls a recording device collects. The later fixtures add scripted answers to the save and
 * delete questions, and a recording printer. The positions depend on the last paint, so a change
 * of view is painted before it is measured.
 */
#include "editor/EditorTestSupport.h"

#include "measure/MeasurementFiles.h"
#include "platform/RecordingDC.h"
#include "views/RecordingPrinter.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// One open stroke of four corners and a lone node. The markers are at index 0 and 5, the corners
// at 1 to 4 and the lone node at 6.
const Points Square = {{Up, Up}, {1, 1}, {3, 1}, {3, 3}, {1, 3}, {Up, Up}, {5, 5}};

// Skips the three characters of the label in front of the number.
double ShownY(int px, int py) { return std::atof(ReadoutY(px, py).c_str() + 3); }

TEST_F(EditorTest, OpeningTakesOverTheCaptureAndClosingGivesTheZoomBack)
{
    // Differs from the editor's own zoom of 16, so that giving it back on closing can be seen.
    Style.ViewZoom = 22;
    Draft.CaptureMode = 1;
    Open(Square);
    EXPECT_EQ(Style.ViewZoom, 16);
    EXPECT_EQ(Draft.CaptureMode, 0);
    EXPECT_EQ(Editor.EditorTool, SelectTool);
    EXPECT_EQ(RecordFiles.Pattern, &CurrentPattern());
    // Puts something on the undo list, so that finding it empty after closing means something.
    TakeUndoSnapshot();
    EndPatternEditing();
    EXPECT_EQ(Style.ViewZoom, 22);
    EXPECT_TRUE(Captured.PointList.empty());
    EXPECT_TRUE(Editor.UndoList.empty());
    EXPECT_EQ(Captured.PointCount, 0);
    EXPECT_EQ(RecordFiles.Pattern, nullptr);
}

TEST_F(EditorTest, ScreenMappingInvertsThePlacementForFrontAndBack)
{
    for (int front : {1, 0}) {
        Open(Square, front);
        // PixelX and PixelY cut to whole pixels, so the way back may miss by one pixel, which is
        // 1/16 inch at this zoom.
        const PatternPoint p = ScreenToPattern(PixelX(3), PixelY(1));
        EXPECT_NEAR(p.x, 3, 1.0 / 16) << front;
        EXPECT_NEAR(p.y, 1, 1.0 / 16) << front;
    }
}

TEST_F(EditorTest, ShownYFollowsTheMouseUpwardOnlyOnAFront)
{
    Open(Square, 1);
    // Pixel row 300 is above row 310, so it shows the larger y on a front and the smaller one on a
    // back.
    EXPECT_GT(ShownY(400, 300), ShownY(400, 310));
    EXPECT_EQ(ReadoutX(PixelX(3), 300).substr(0, 3), "x: ");
    EXPECT_NEAR(std::atof(ReadoutX(PixelX(3), 300).c_str() + 3), 3, 1.0 / 16);
    Open(Square, 0);
    EXPECT_LT(ShownY(400, 300), ShownY(400, 310));
}

TEST_F(EditorTest, FreehandStrokeAddsAPointEverySecondThreePixelStep)
{
    Open(Square);
    ChooseTool(DrawTool);
    const std::size_t before = Captured.PointList.size();
    EditorMousePress(300, 300, false);
    EXPECT_EQ(Captured.PointList.size(), before + 2);  // the marker and the press
    for (int step = 1; step <= 8; ++step) {
        EditorMouseMove(300 + 3 * step, 300);
        // Whole division: step 1 adds nothing, steps 2 and 3 make one point, step 8 makes four.
        EXPECT_EQ(Captured.PointList.size(), before + 2 + step / 2) << step;
    }
    for (int step = 1; step <= 4; ++step)
        EditorMouseMove(324, 300 - 3 * step);
    // Marker and press, four points from the eight moves to the right, and two from the four moves
    // up.
    EXPECT_EQ(Captured.PointList.size(), before + 2 + 4 + 2);
    EditorMouseRelease(324, 288);
    EXPECT_EQ(Editor.PatternChanged, 1);
    const PointNode& last = Captured.PointList.back();
    // The stroke ends exactly at the release, with no pixel lost at its end.
    EXPECT_NEAR(last.x, ScreenToPattern(324, 288).x, 1e-12);
    EXPECT_NEAR(last.y, ScreenToPattern(324, 288).y, 1e-12);
}

TEST_F(EditorTest, UndoAfterAStrokeRemovesTheWholeStrokeAndASecondUndoNothingMore)
{
    Open(Square);
    ChooseTool(DrawTool);
    Drag({{300, 300}, {310, 300}, {320, 300}, {330, 310}});
    // Makes sure that the stroke has several points, so that a single undo has more than one to
    // take back.
    ASSERT_GT(Captured.PointList.size(), Square.size() + 3);
    UndoEdit();
    EXPECT_EQ(PatternPoints(), Square);
    // The stroke left one step to undo; a further undo finds nothing and must not touch the older
    // points.
    UndoEdit();
    EXPECT_EQ(PatternPoints(), Square);
}

TEST_F(EditorTest, UndoOnAnEmptyPatternLeavesItEmpty)
{
    Open({});
    TakeUndoSnapshot();
    UndoEdit();
    EXPECT_TRUE(Captured.PointList.empty());
    UndoEdit();
    EXPECT_TRUE(Captured.PointList.empty());
}

TEST_F(EditorTest, DeletingANodeRemovesAMarkerOnlyWhenTheNodeStoodAlone)
{
    struct Case {
        Points pattern;
        std::size_t deleted;
        Points left;
    };
    // The index counts markers too. In the first case the node is its stroke's only one, and a
    // marker goes with it so that two don't end up side by side. In the next two a neighbour
    // remains, so the markers stay. In the last the node ends the list, and its marker stays
    // although nothing follows it.
    const Case cases[] = {
        {{{Up, Up}, {1, 1}, {Up, Up}, {2, 2}}, 1, {{Up, Up}, {2, 2}}},
        {{{Up, Up}, {1, 1}, {2, 2}}, 1, {{Up, Up}, {2, 2}}},
        {{{Up, Up}, {1, 1}, {2, 2}, {Up, Up}}, 2, {{Up, Up}, {1, 1}, {Up, Up}}},
        {{{Up, Up}, {1, 1}}, 1, {{Up, Up}}},
    };
    for (const Case& c : cases) {
        SetPattern(c.pattern);
        DeleteNode(std::next(Captured.PointList.begin(), static_cast<long>(c.deleted)));
        EXPECT_EQ(PatternPoints(), c.left);
    }
}

TEST_F(EditorTest, DeleteToolRemovesTheNodeUnderThePressWithUndo)
{
    Open({{Up, Up}, {1, 1}, {Up, Up}, {4, 4}, {5, 4}});
    ChooseTool(DeleteTool);
    EditorMousePress(PixelX(1), PixelY(1), false);
    EditorMouseRelease(PixelX(1), PixelY(1));
    // The node at (1, 1) stood alone between two markers, so one of them goes too; the undo has to
    // bring back both.
    EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {4, 4}, {5, 4}}));
    EXPECT_EQ(Editor.PatternChanged, 1);
    UndoEdit();
    EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {1, 1}, {Up, Up}, {4, 4}, {5, 4}}));
}

TEST_F(EditorTest, DraggingANodeMovesItByTheMouseInInches)
{
    for (int front : {1, 0}) {
        Open(Square, front);
        Drag({{PixelX(3), PixelY(3)}, {PixelX(3) + 8, PixelY(3) - 16}});
        const Points after = PatternPoints();
        // At zoom 16, 8 pixels are half an inch, so x goes from 3 to 3.5. The 16 pixels upward are
        // one inch, which adds to y on a front and takes away on a back: 4 or 2.
        EXPECT_DOUBLE_EQ(after[3].first, 3.5) << front;
        EXPECT_DOUBLE_EQ(after[3].second, front ? 4.0 : 2.0) << front;
        EXPECT_EQ(after[2], Square[2]);
        EXPECT_EQ(Editor.PatternChanged, 1);
        UndoEdit();
        EXPECT_EQ(PatternPoints(), Square);
    }
}

// On a back y grows downward, so y = 1 is the band's top edge. The press at (3, 3) is 16 pixels
// from the nearest node, far enough to start a band instead of dragging that node.
TEST_F(EditorTest, RubberBandSelectsByPixelWithLeftAndTopEdgesInside)
{
    // On the left, top, right and bottom edge of the band, and inside it.
    Open({{Up, Up}, {1, 2}, {2, 1}, {3, 2}, {2, 3}, {2, 2}}, 0);
    // From the far corner back to the near one: a band either way round.
    Drag({{PixelX(3), PixelY(3)}, {PixelX(2), PixelY(2) + 3}, {PixelX(1), PixelY(1)}});
    EXPECT_EQ(Editor.MultiSelection, 1);
    // Selecting nodes already counts as a change, although no point has moved; a band that catches
    // nothing does not.
    EXPECT_EQ(Editor.PatternChanged, 1);
    std::vector<int> selected;
    for (const PointNode& n : Captured.PointList)
        selected.push_back(n.selected);
    // After the marker come the nodes on the left edge and the top edge, both in, those on the
    // right and the bottom edge, both out, and the one inside.
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 1, 0, 0, 1}));
}

TEST_F(EditorTest, RubberBandOverNothingLeavesNoSelection)
{
    Open(Square);
    Drag({{700, 500}, {720, 520}});
    EXPECT_EQ(Editor.MultiSelection, 0);
    EXPECT_EQ(Editor.PatternChanged, 0);
}

TEST_F(EditorTest, ASelectionDragsAsAWholeAndAPressElsewhereDropsIt)
{
    Open(Square, 0);
    // Four pixels of margin around the row y = 1 catch the nodes at index 1 and 2 and stay clear
    // of the row at y = 3, which is 32 pixels away.
    Drag({{PixelX(1) - 4, PixelY(1) - 4}, {PixelX(3) + 4, PixelY(1) + 4}});
    ASSERT_EQ(Editor.MultiSelection, 1);
    // Pressing on a selected node takes the whole selection along: 16 and 32 pixels are 1 and 2
    // inches, so (1, 1) goes to (2, 3) and (3, 1) to (4, 3).
    Drag({{PixelX(3), PixelY(1)}, {PixelX(3) + 16, PixelY(1) + 32}});
    Points expected = Square;
    expected[1] = {2, 3};
    expected[2] = {4, 3};
    EXPECT_EQ(PatternPoints(), expected);
    EXPECT_EQ(Editor.MultiSelection, 1);
    UndoEdit();
    EXPECT_EQ(PatternPoints(), Square);

    // No node is near this point, so the press drops the selection, flags on the nodes included.
    EditorMousePress(700, 500, false);
    EXPECT_EQ(Editor.MultiSelection, 0);
    for (const PointNode& n : Captured.PointList)
        EXPECT_EQ(n.selected, 0);
}

TEST_F(EditorTest, ShiftClickAddsToASelection)
{
    Open(Square, 0);
    Drag({{PixelX(1) - 4, PixelY(1) - 4}, {PixelX(1) + 4, PixelY(1) + 4}});
    ASSERT_EQ(Editor.MultiSelection, 1);
    EditorMousePress(PixelX(5), PixelY(5), true);
    EditorMouseRelease(PixelX(5), PixelY(5));
    EXPECT_EQ(Captured.PointList.back().selected, 1);
    // The list starts with a marker, so the second entry is the node the band had selected; the
    // shift press must not drop it.
    EXPECT_EQ(std::next(Captured.PointList.begin())->selected, 1);
}

TEST_F(EditorTest, LineToolDrawsAStrokeOfTwoNodesWhoseEndFollowsTheMouse)
{
    Open(Square);
    ChooseTool(LineTool);
    Drag({{300, 300}, {350, 320}, {380, 340}});
    const Points after = PatternPoints();
    // A marker, the start and the end. The position passed on the way, (350, 320), leaves no node.
    ASSERT_EQ(after.size(), Square.size() + 3);
    EXPECT_EQ(after[Square.size()], (std::pair<double, double>{Up, Up}));
    const PatternPoint start = ScreenToPattern(300, 300), end = ScreenToPattern(380, 340);
    EXPECT_EQ(after[Square.size() + 1], (std::pair<double, double>{start.x, start.y}));
    EXPECT_EQ(after.back(), (std::pair<double, double>{end.x, end.y}));
    UndoEdit();
    EXPECT_EQ(PatternPoints(), Square);
}

TEST_F(EditorTest, PanningKeepsThePatternUnderTheMouseAndDoubleClickRefits)
{
    Open(Square);
    ChooseTool(PanTool);
    const int x = PixelX(3), y = PixelY(3);
    EditorMousePress(x, y, false);
    for (int step = 1; step <= 5; ++step)
        EditorMouseMove(x + 7 * step, y + 3 * step);
    EditorMouseRelease(x + 35, y + 15);
    // Painted before measuring, so a repaint must not undo the pan. The five steps add up to 35
    // and 15 pixels.
    PaintEditor(screen);
    EXPECT_EQ(PixelX(3), x + 35);
    EXPECT_EQ(PixelY(3), y + 15);
    EXPECT_EQ(PatternPoints(), Square);
    EXPECT_EQ(Editor.PatternChanged, 0);

    // Fits the view again, which puts the node back at the pixel it had before the pan.
    EditorDoubleClick();
    PaintEditor(screen);
    EXPECT_EQ(PixelX(3), x);
    EXPECT_EQ(PixelY(3), y);
}

TEST_F(EditorTest, PressesOutsideTheDrawingAreaAreIgnoredUpToTheRelease)
{
    Open(Square);
    ChooseTool(DrawTool);
    // The presses fall on the tool strip, the left ruler and the top ruler. The moves then enter
    // the drawing area, and even there they must not begin a stroke.
    for (auto [x, y] : {std::pair{50, 300}, std::pair{110, 300}, std::pair{300, 10}}) {
        Drag({{x, y}, {x + 40, y + 40}, {x + 80, y + 80}});
        EXPECT_EQ(PatternPoints(), Square);
    }
}

TEST_F(EditorTest, ToolButtonsToggleExclusively)
{
    Open(Square);
    EXPECT_EQ(Editor.EditorTool, SelectTool);
    ChooseTool(LineTool);
    EXPECT_EQ(Editor.EditorTool, LineTool);
    // Choosing the tool in use switches it off, and a drag then draws nothing.
    ChooseTool(LineTool);
    EXPECT_EQ(Editor.EditorTool, NoTool);
    Drag({{300, 300}, {340, 340}});
    EXPECT_EQ(PatternPoints(), Square);
    ChooseTool(PanTool);
    EXPECT_EQ(Editor.EditorTool, PanTool);
}

TEST_F(EditorTest, ChoosingDrawUnselectsAndChoosingDeleteDeletesTheSelection)
{
    Open(Square, 0);
    const std::pair<int, int> band[] = {{PixelX(1) - 4, PixelY(1) - 4}, {PixelX(3) + 4, PixelY(1) + 4}};
    Drag({band[0], band[1]});
    ChooseTool(DrawTool);
    EXPECT_EQ(Editor.MultiSelection, 0);
    for (const PointNode& n : Captured.PointList)
        EXPECT_EQ(n.selected, 0);

    // Draw is the tool by now, so this switches to Select instead of switching it off.
    ChooseTool(SelectTool);
    Drag({band[0], band[1]});
    ChooseTool(DeleteTool);
    // Choosing Delete with a selection deletes it at once, without a press. Two nodes of the
    // stroke remain, so its marker stays.
    EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {3, 3}, {1, 3}, {Up, Up}, {5, 5}}));
    UndoEdit();
    EXPECT_EQ(PatternPoints().size(), Square.size());
}

TEST_F(EditorTest, DeleteKeyDeletesOnlyASelectionOfSeveralNodes)
{
    Open(Square, 0);
    Drag({{PixelX(3), PixelY(3)}, {PixelX(3), PixelY(3)}});  // one node clicked: no selection
    // Cleared so that the check below sees only what the key does, not the click before it.
    Editor.PatternChanged = 0;
    EditorDeleteKey();
    EXPECT_EQ(PatternPoints(), Square);
    EXPECT_EQ(Editor.PatternChanged, 0);

    Drag({{PixelX(1) - 4, PixelY(1) - 4}, {PixelX(3) + 4, PixelY(3) + 4}});
    Editor.PatternChanged = 0;
    EditorDeleteKey();
    // Both markers stay, one after the other, although the whole stroke between them is gone;
    // deleting a single lone node does take a marker along.
    EXPECT_EQ(PatternPoints(), (Points{{Up, Up}, {Up, Up}, {5, 5}}));
    EXPECT_EQ(Editor.PatternChanged, 1);
    UndoEdit();
    EXPECT_EQ(PatternPoints().size(), Square.size());
    // The undo brings back the selection as well as the nodes.
    EXPECT_EQ(Editor.MultiSelection, 1);
}

TEST_F(EditorTest, ToolChangeEndsAStrokeInProgress)
{
    Open(Square);
    ChooseTool(DrawTool);
    EditorMousePress(300, 300, false);
    ChooseTool(LineTool);
    // Taken after the change of tool. The later move and release add nothing, since the line tool
    // has had no press of its own.
    const std::size_t size = Captured.PointList.size();
    EditorMouseMove(340, 340);
    EditorMouseRelease(340, 340);
    EXPECT_EQ(Captured.PointList.size(), size);
}

TEST_F(EditorTest, ZoomStepsStopAtOneAndGoOnPastThirty)
{
    Open(Square);
    for (int i = 0; i < 20; ++i)
        ZoomOut();
    EXPECT_EQ(Style.ViewZoom, 1);
    for (int i = 0; i < 40; ++i)
        ZoomIn();
    // Each step changes the zoom by one: 20 steps out from 16 stop at 1, and 40 steps in lead to
    // 41.
    EXPECT_EQ(Style.ViewZoom, 41);
    ZoomTo(25);
    EXPECT_EQ(Style.ViewZoom, 25);
    // Fits one repaint for each of the 61 zoom calls, including the steps out that stay at 1.
    EXPECT_GT(window.repaints, 60);
}

// The top ruler's calls: labels, and the tick lengths seen.
struct TopRuler {
    std::set<int> labels;
    std::set<int> tickTops;  // y where a tick starts; the ruler's bottom is 16
};

// Sorts the recorded calls by position: a text at y = 0 is a label of the top ruler, and a move
// above y = 16 from x = 116 on starts one of its ticks. A tick runs down to 16, so a start at 11
// means a length of 5.
TopRuler ReadTopRuler(const std::vector<std::string>& calls)
{
    TopRuler ruler;
    for (const std::string& call : calls) {
        int x, y;
        char text[16];
        if (std::sscanf(call.c_str(), "text %d %d %15s", &x, &y, text) == 3 && y == 0)
            ruler.labels.insert(std::atoi(text));
        else if (std::sscanf(call.c_str(), "move %d %d", &x, &y) == 2 && y < 16 && x >= 116)
            ruler.tickTops.insert(y);
    }
    return ruler;
}

TEST_F(EditorTest, RulersLabelEvenInchesBelowZoom25AndAddQuarterTicksAbove)
{
    Open(Square);
    // 24 and 25 lie on either side of the change to odd labels, and 25 still has no quarter ticks.
    // They appear at 26, and at 51 the eighth ticks are there too.
    struct Case {
        int zoom;
        bool oddLabels;
        std::set<int> tickTops;
    };
    // Inch ticks are 16 long, half 8, quarter 5, eighth 4.
    for (const Case& c : {Case{24, false, {0, 8}}, Case{25, true, {0, 8}},
                          Case{26, true, {0, 8, 11}}, Case{51, true, {0, 8, 11, 12}}}) {
        ZoomTo(c.zoom);
        RecordingDC dc;
        DrawRulers(dc);
        const TopRuler ruler = ReadTopRuler(dc.calls);
        // An empty set would pass for a ruler without odd labels.
        ASSERT_FALSE(ruler.labels.empty());
        const bool odd = std::any_of(ruler.labels.begin(), ruler.labels.end(),
                                     [](int n) { return n % 2 != 0; });
        EXPECT_EQ(odd, c.oddLabels) << c.zoom;
        EXPECT_TRUE(ruler.labels.count(0)) << c.zoom;
        EXPECT_EQ(ruler.tickTops, c.tickTops) << c.zoom;
        EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "font Arial 6"), dc.calls.end());
    }
}

TEST_F(EditorTest, RulerLabelsSitWhereTheReadoutsShowTheirInch)
{
    Open(Square, 1);
    ZoomTo(30);
    // The new zoom is painted first, so that the rulers and the mapping back use the same
    // placement.
    PaintEditor(screen);
    RecordingDC dc;
    DrawRulers(dc);
    // Gives the pixel of the inch a label belongs to. The text sits 2 pixels to the right of it in
    // the top ruler and 1 pixel below it in the left one, which is taken off again; -1 means that
    // no such label was drawn.
    const auto label = [&](const std::string& suffix, bool top) {
        for (const std::string& call : dc.calls) {
            int x, y;
            char text[16];
            if (std::sscanf(call.c_str(), "text %d %d %15s", &x, &y, text) == 3 &&
                text == suffix && (top ? y == 0 : x == 100))
                return top ? x - 2 : y - 1;
        }
        return -1;
    };
    EXPECT_NEAR(ScreenToPattern(label("2", true), 300).x, 2, 1.0 / 30);
    EXPECT_NEAR(ScreenToPattern(300, label("2", false)).y, 2, 1.0 / 30);
}

TEST_F(EditorTest, MouseMarksFollowTheMouseInBothRulers)
{
    Open(Square);
    EditorMouseMove(333, 222);
    RecordingDC dc;
    DrawRulers(dc);
    const auto dotted = std::find(dc.calls.begin(), dc.calls.end(), "pen dotted 1 000000");
    ASSERT_NE(dotted, dc.calls.end());
    // Comparing up to the end of the calls also proves that the marks are drawn last, over the
    // ticks and labels.
    EXPECT_EQ(std::vector<std::string>(dotted + 1, dc.calls.end()),
              (std::vector<std::string>{"move 333 0", "line 333 16", "move 100 222", "line 116 222"}));
    EditorMouseLeave();
    dc.calls.clear();
    DrawRulers(dc);
    EXPECT_EQ(std::find(dc.calls.begin(), dc.calls.end(), "pen dotted 1 000000"), dc.calls.end());
}

// Over a large pattern a whole repaint for every mouse move would lag; when
// only the rulers' marks move, only the rulers are asked for.
TEST_F(EditorTest, AMoveRepaintsOnlyTheRulersUnlessTheDrawingChanges)
{
    // The top strip, and the left one starting below it, so that the corner is not asked for
    // twice.
    const std::vector<std::vector<int>> rulers = {{100, 0, 800, 16}, {100, 16, 116, 600}};
    struct Case {
        const char* what;
        int tool;
        std::pair<int, int> press;  // {0, 0}: the mouse is not pressed
        bool wholeRepaint;
    };
    const std::pair<int, int> none{0, 0};
    // The press at (-1, -1) stands for the node at (1, 1), whose pixel is known only after Open
    // has placed the pattern.
    const Case cases[] = {
        {"hovering", SelectTool, none, false},
        {"a press on the rulers, ignored", SelectTool, {105, 300}, false},
        {"a rubber band", SelectTool, {600, 500}, true},
        {"dragging a node", SelectTool, {-1, -1}, true},
        {"panning", PanTool, {400, 300}, true},
        {"a stroke", DrawTool, {400, 300}, true},
        {"a line", LineTool, {400, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(Square);
        // Open starts with the select tool, and choosing it again would switch it off.
        if (Editor.EditorTool != c.tool)
            ChooseTool(c.tool);
        const auto [x, y] = c.press.first < 0 ? std::pair{PixelX(1), PixelY(1)} : c.press;
        if (c.press != none)
            EditorMousePress(x, y, false);
        // Cleared after the press, so that only what the move asks for is counted.
        window.repaints = 0;
        window.parts.clear();
        // When hovering, this goes to (20, 20), over the tool strip, and the rulers are still
        // asked for.
        EditorMouseMove(x + 20, y + 20);
        EXPECT_EQ(window.repaints, c.wholeRepaint ? 1 : 0);
        EXPECT_EQ(window.parts, c.wholeRepaint ? std::vector<std::vector<int>>{} : rulers);
        if (c.press != none)
            EditorMouseRelease(x + 20, y + 20);
        EndPatternEditing();
    }
    Open(Square);
    EditorMouseMove(300, 300);
    window.parts.clear();
    EditorMouseLeave();
    EXPECT_EQ(window.parts, rulers) << "leaving takes the marks away";
}

TEST_F(EditorTest, PaintDrawsBoxesBlueForSelectedNodesAndTheRubberBand)
{
    Open({{Up, Up}, {1, 1}, {2, 1}}, 0);
    EditorMousePress(600, 400, false);
    EditorMouseMove(650, 450);
    // Set by hand after the band has started, so exactly one node is selected and one blue pen is
    // expected.
    Captured.PointList.back().selected = 1;
    RecordingDC dc;
    PaintEditor(dc);
    // The clip leaves out the tool strip, 100 wide, and the rulers, 16 thick, so the pattern can't
    // be drawn over them.
    EXPECT_EQ(dc.calls.front(), "clip 116 16 800 600");
    EXPECT_EQ(std::count(dc.calls.begin(), dc.calls.end(), "pen solid 2 0000ff"), 1);
    const int x = PixelX(2), y = PixelY(1);
    const auto line = std::find(dc.calls.begin(), dc.calls.end(),
                                "line " + std::to_string(x) + " " + std::to_string(y));
    ASSERT_NE(line, dc.calls.end());
    // The line to the node comes first and the blue pen right after it, so the colour belongs to
    // the node's box and not to the line.
    EXPECT_EQ(*(line + 1), "pen solid 2 0000ff");
    const std::vector<std::string> band = {"pen dotted 1 000000", "move 600 400", "line 650 400",
                                           "line 650 450", "line 600 450", "line 600 400"};
    EXPECT_NE(std::search(dc.calls.begin(), dc.calls.end(), band.begin(), band.end()), dc.calls.end());
}

// The print job's progress dialog lets the window repaint between pages.
TEST_F(EditorTest, ARepaintWhileAPrintJobDraftsLeavesTheJobsStateAlone)
{
    Open(Square);
    // Stands in for a print job halfway through a page, with values that a screen paint would
    // replace by its own.
    Draft.PrinterMode = 1;
    Draft.UnitsPerInch = Draft.ScalePercent = 100;
    Draft.BoundsMinX = -250;
    Draft.ViewOffsetX = 30;
    RecordingDC dc;
    PaintEditor(dc);
    EXPECT_EQ(Draft.PrinterMode, 1);
    EXPECT_EQ(Draft.UnitsPerInch, 100);
    EXPECT_EQ(Draft.ScalePercent, 100);
    EXPECT_EQ(Draft.BoundsMinX, -250);
    EXPECT_EQ(Draft.ViewOffsetX, 30);
    // The area beside the tool strip is only filled white; the pattern is left out until a later
    // repaint.
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"fill 100 0 800 600 ffffff"}));
}

TEST_F(EditorTest, PrinterDrawingHasAThickPenAndNoBoxes)
{
    SetPattern({{Up, Up}, {1, 1}, {2, 1}, {Up, Up}, {3, 3}});
    Style.PatternIsFront = 1;
    RecordingDC dc;
    Draft.CanvasDC = &dc;
    Draft.PrinterMode = 1;
    Draft.UnitsPerInch = 100;
    DrawPointList(1);
    // At 100 units per inch, (1, 1) becomes 100 100. The lone node at (3, 3) leaves only a move,
    // so nothing shows where it stands.
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"pen solid 2 000000", "move 100 100",
                                                  "line 200 100", "move 300 300"}));
}

class EditorQuestionsTest : public EditorTest {
protected:
    // Sets the flag by hand, so the points still equal Square and a test can tell whether they
    // were left alone.
    void Changed()
    {
        Open(Square);
        Editor.PatternChanged = 1;
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const MessageRequest& m : dialogs.shown)
            titles.push_back(m.title);
        return titles;
    }
};

TEST_F(EditorQuestionsTest, CloseAsksOnlyWhenChangedAndCancelKeepsTheWindow)
{
    Open(Square);
    EXPECT_TRUE(ConfirmCloseEditor());
    EXPECT_TRUE(dialogs.shown.empty());

    Editor.PatternChanged = 1;
    // Answers are used in order: Cancel for the first attempt to close and No for the second.
    dialogs.answers = {MsgAnswer::Cancel, MsgAnswer::No};
    EXPECT_FALSE(ConfirmCloseEditor());
    EXPECT_EQ(dialogs.shown.back().text,
              "This pattern has been changed. Do you want to save if before closing this window?");
    EXPECT_EQ(dialogs.shown.back().buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(ConfirmCloseEditor());
}

TEST_F(EditorQuestionsTest, CloseKeepsTheWindowWhenTheWantedSaveDidNotHappen)
{
    Changed();
    dialogs.answers = {MsgAnswer::Yes};
    // A default result acts as a cancelled file dialog, so the save that was wanted does not take
    // place.
    dialogs.fileAnswers = {FileDialogResult{}};
    EXPECT_FALSE(ConfirmCloseEditor());
    // The flag stays set, so the next attempt to close asks again.
    EXPECT_EQ(Editor.PatternChanged, 1);
}

TEST_F(EditorQuestionsTest, NewDrawingNeedsTwoYes)
{
    Changed();
    // No to saving, Yes to the first delete question and No to the second, which alone is enough
    // to keep the pattern.
    dialogs.answers = {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::No};
    EXPECT_EQ(StartNewDrawing(), 0);
    EXPECT_EQ(PatternPoints(), Square);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Pattern changed", "Delete all?", "Delete all?"}));

    dialogs.answers = {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Yes};
    // Gives the new drawing an undo list to clear; otherwise the check for an empty one would
    // prove little.
    TakeUndoSnapshot();
    EXPECT_EQ(StartNewDrawing(), 1);
    EXPECT_TRUE(Captured.PointList.empty());
    EXPECT_TRUE(Editor.UndoList.empty());
    EXPECT_EQ(Captured.PointCount, 0);
    EXPECT_EQ(Editor.PatternChanged, 0);
}

TEST_F(EditorQuestionsTest, NewDrawingOfAnUnchangedPatternAsksOnlyTheDeleteQuestions)
{
    Open(Square);
    dialogs.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    EXPECT_EQ(StartNewDrawing(), 1);
    EXPECT_EQ(dialogs.shown.front().text, "Delete this entire pattern?");
    EXPECT_EQ(dialogs.shown.back().text, "Erase everything? Are you sure?");
}

TEST_F(EditorQuestionsTest, OpeningStopsWhenTheWantedSaveWasCancelled)
{
    Changed();
    dialogs.answers = {MsgAnswer::Yes};
    dialogs.fileAnswers = {FileDialogResult{}};
    EXPECT_EQ(OpenPatternFile(), 0);
    // The only file dialog shown is the one for saving; the one for opening is never reached, so
    // the pattern stays.
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_TRUE(dialogs.fileDialogs.front().save);
    EXPECT_EQ(PatternPoints(), Square);
}

}  // namespace

namespace {

class EditorPrintTest : public EditorTest {
protected:
    RecordingPrinterBackend printer;
};

TEST_F(EditorPrintTest, PrintsTheNodesWithoutBoxesAndKeepsTheScreenView)
{
    Open({{Up, Up}, {1, 1}, {2, 1}});
    // A title longer than the page line takes. Further down, the scale must follow directly after
    // the letters, so the extension has to be cut off.
    std::snprintf(RecordFiles.PointFileTitle, sizeof RecordFiles.PointFileTitle, "%s",
                  (std::string(50, 'n') + ".ptn").c_str());
    // A copy taken before printing. The job drafts through the same global, and the screen's
    // mapping depends on getting these values back.
    const DraftContext onScreen = Draft;
    EXPECT_EQ(PrintPattern(nullptr, 100), 1);
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs.front().pages.size(), 1u);
    const std::vector<std::string>& page = printer.jobs.front().pages.front();
    const auto pen = std::find(page.begin(), page.end(), "pen solid 2 000000");
    ASSERT_NE(pen, page.end());
    // The two joined nodes make one line. Boxes around them would add more after the pattern's
    // pen.
    EXPECT_EQ(std::count_if(pen, page.end(), [](const std::string& c) { return c.rfind("line", 0) == 0; }), 1);
    const bool titled = std::any_of(page.begin(), page.end(), [](const std::string& c) {
        return c.find(std::string(40, 'n') + "  -  Scale: 100%") != std::string::npos;
    });
    EXPECT_TRUE(titled);
    EXPECT_EQ(Draft.BoundsMinX, onScreen.BoundsMinX);
    EXPECT_EQ(Draft.BoundsMaxX, onScreen.BoundsMaxX);
    EXPECT_EQ(Draft.BoundsMinY, onScreen.BoundsMinY);
    EXPECT_EQ(Draft.ViewOffsetX, onScreen.ViewOffsetX);
    EXPECT_EQ(Draft.UnitsPerInch, onScreen.UnitsPerInch);
    EXPECT_EQ(Draft.PrinterMode, 0);
}

TEST_F(EditorPrintTest, AScaleOutOfRangeIsRefused)
{
    Open(Square);
    // 0 and MaxPrintScale + 1 are the nearest values outside the range at either end. Each is
    // refused with a message before any job is started.
    for (int scale : {0, -5, MaxPrintScale + 1}) {
        EXPECT_EQ(PrintPattern(nullptr, scale), 0);
        EXPECT_EQ(dialogs.shown.back().text, "Please enter a scale from 1 to 1000.");
    }
    EXPECT_TRUE(printer.jobs.empty());
}

}  // namespace
