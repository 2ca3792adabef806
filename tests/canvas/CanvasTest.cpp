/*
 * Drives the canvas drawing functions and checks the places a stroke can end up in: the bounds
 * box, the device, the DXF data and the captured point list. A run has two passes: after
 * StartBoundsPass strokes only grow the box, and after StartDrawingPass the same strokes are put
 * out, placed by that box and by the view or page offsets. Scale, mode, offsets and box live in
 * the global Draft and the points in the global Captured, so a test that loops over cases has to
 * begin each one from a known state. RecordingDC turns device calls into strings such as "move 14
 * -14", which are compared whole.
 */
#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftPass.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The DXF data file as a string: a temporary file read back whole.
class DxfCapture {
public:
    // Recording is on from construction. tmpfile opens in binary mode, so the "\r\n" line ends
    // come back exactly as written.
    DxfCapture() : file_(std::tmpfile())
    {
        Draft.DxfFile = file_;
        Draft.DxfRecording = 1;
    }
    // Draft lets go of the file before it is closed, so no later stroke can write to a closed
    // stream.
    ~DxfCapture()
    {
        Draft.DxfFile = nullptr;
        std::fclose(file_);
    }
    // Reading runs to the end of the file, so the position is back at the end and strokes drawn
    // after a call are appended.
    std::string Text()
    {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        for (int c; (c = std::getc(file_)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::FILE* file_;
};

// Leaves out each node's index and selected flag, so that a captured list can be compared with
// plain coordinate pairs.
std::vector<std::pair<double, double>> CapturedXY()
{
    std::vector<std::pair<double, double>> points;
    for (const PointNode& n : Captured.PointList)
        points.emplace_back(n.x, n.y);
    return points;
}

// Nothing is drawn between the two passes, so the box stays at the origin and shifts nothing.
// Device values are then simply inches times unitsPerInch.
void DrawOnScreen(RecordingDC& dc, int unitsPerInch)
{
    StartBoundsPass(&dc, unitsPerInch, 0);
    StartDrawingPass();
}

}  // namespace

TEST(CanvasBoundsPass, GrowsTheBoxFromTheOriginAndDrawsNothing)
{
    RecordingDC dc;
    DxfCapture dxf;
    // Capture and DXF recording are both switched on, so the empty results below are the work of
    // the bounds pass and not of a sink that was off.
    Draft.CaptureMode = 1;
    StartBoundsPass(&dc, 100, 1);
    CanvasMoveTo(1, 2);
    CanvasLineTo(3.5, 4);
    CanvasLineUp(2, 1, 2, 0.5);
    CanvasText(6, 7, "label");
    // A pen selection must not reach the device in this pass either.
    CanvasSelectPen(CreateDraftingPens(100).ThickPen);

    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(dxf.Text(), "");
    EXPECT_TRUE(Captured.PointList.empty());
    EXPECT_EQ(Draft.BoundsMinX, 0);  // the piece lies at positive x, the box holds the origin
    EXPECT_EQ(Draft.BoundsMaxX, 600);
    EXPECT_EQ(Draft.BoundsMinY, -100);  // the Up segment reaches y = +1 inch, device -100
    EXPECT_EQ(Draft.BoundsMaxY, 700);   // the text's anchor counts
}

TEST(CanvasDeviceConversion, TruncatesTowardZero)
{
    RecordingDC dc;
    DrawOnScreen(dc, 15);
    // 0.99 * 15 is 14.85, which becomes 14, and -14.85 becomes -14 where rounding down would give
    // -15. The Up variant negates y first, so -0.99 arrives as +14.
    CanvasMoveTo(0.99, -0.99);
    CanvasMoveToUp(0.99, -0.99);
    EXPECT_EQ(dc.calls, (Calls{"move 14 -14", "move 14 14"}));
}

TEST(CanvasDeviceConversion, HasADeviceValueForEveryScale)
{
    // The routines set the scale themselves, so any int can reach the
    // conversion; -UnitsPerInch has no int for the most negative one.
    for (int units : {INT_MIN, INT_MIN + 1, -1, INT_MAX}) {
        // The pass is set up by hand because StartBoundsPass refuses most of these scales.
        Draft.Reset();
        Draft.BoundsPass = 1;
        Draft.UnitsPerInch = units;
        // The tiny coordinate keeps the product small even at the largest scales: INT_MIN * 1e-9
        // is about -2.15 and truncates to -2, so the box reaches -2 in x and, y being negated, +2
        // in y.
        CanvasMoveToUp(1e-9, 1e-9);
        const double expected = std::trunc(static_cast<double>(units) * 1e-9);
        EXPECT_EQ(Draft.BoundsMinX, std::min(0.0, expected)) << units;
        EXPECT_EQ(Draft.BoundsMaxY, std::max(0.0, -expected)) << units;
        EXPECT_EQ(Draft.PassFaulty, 0) << units;
    }
}

TEST(CanvasBoundsPass, RefusesAScaleThatCannotBeDrawnAndChangesNothing)
{
    ScriptedDialogs dialogs;
    RecordingDC dc;
    // Just below, far below, just above and far above the accepted range. Printer mode and a
    // device are passed along, so a refused call that stored either of them would show in the
    // checks.
    for (int scale : {0, -5, INT_MIN, 1001, INT_MAX}) {
        Draft.Reset();
        EXPECT_FALSE(StartBoundsPass(&dc, scale, 1)) << scale;
        // 100 is the scale that Reset leaves behind.
        EXPECT_EQ(Draft.UnitsPerInch, 100) << scale;
        EXPECT_EQ(Draft.BoundsPass, 0) << scale;
        EXPECT_EQ(Draft.PrinterMode, 0) << scale;
        EXPECT_EQ(Draft.CanvasDC, nullptr) << scale;
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, "The scale " + std::to_string(scale) +
                                                 " cannot be drawn.  Please choose a scale from 1 to 1000.");
        EXPECT_EQ(dialogs.shown.back().title, "Quillmark");
    }
    EXPECT_EQ(dialogs.shown.size(), 5u);
    // Both ends of the range are accepted and add no message, so the count stays at the five from
    // the refusals.
    for (int scale : {1, 1000}) {
        EXPECT_TRUE(StartBoundsPass(&dc, scale, 1)) << scale;
        EXPECT_EQ(Draft.UnitsPerInch, scale);
        EXPECT_EQ(Draft.BoundsPass, 1);
    }
    EXPECT_EQ(dialogs.shown.size(), 5u);
    EXPECT_TRUE(dc.calls.empty());
}

TEST(CanvasPlacement, ScreenShiftsByTheBoxAndTheViewOffset)
{
    RecordingDC dc;
    StartBoundsPass(&dc, 10, 0);
    CanvasLine(-1, -2, 3, 4);  // box -10..30 by -20..40
    CentreInClient(100, 71);
    EXPECT_EQ(Draft.ViewOffsetX, 30);  // (100 - 10 - 30) / 2
    EXPECT_EQ(Draft.ViewOffsetY, 5);   // trunc((71 - 20 - 40) / 2)
    // On the screen a point has the box's minimum taken off and the view offset added: x is -10 +
    // 10 + 30 = 30 and y is -20 + 20 + 5 = 5 at the start, 30 + 10 + 30 = 70 and 40 + 20 + 5 = 65
    // at the end.
    StartDrawingPass();
    CanvasLine(-1, -2, 3, 4);
    EXPECT_EQ(dc.calls, (Calls{"move 30 5", "line 70 65"}));
}

TEST(CanvasPlacement, CentringLeavesAnAxisThatDoesNotFit)
{
    // A bounds pass needs no device, only the strokes.
    StartBoundsPass(nullptr, 10, 0);
    CanvasLine(0, 0, 20, 5);  // 200 by 50
    // Arbitrary starting offsets, to show which axis is rewritten: the 200 wide box exactly fills
    // the client and keeps 7, while the 50 high one has a unit to spare and is centred.
    Draft.ViewOffsetX = 7;
    Draft.ViewOffsetY = 9;
    CentreInClient(200, 51);
    EXPECT_EQ(Draft.ViewOffsetX, 7);  // not strictly wider
    EXPECT_EQ(Draft.ViewOffsetY, 0);  // trunc(0.5)
}

TEST(CanvasPlacement, PrinterPutsTheTopOfTheBoxAtTheTopOfThePageRow)
{
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    CanvasLine(0, 0, 0, 1);
    StartDrawingPass();
    Draft.PageOffsetY = 1000;  // first row of pages 10 inches high
    // With the box's minimum at 0, printer y is the page offset less the device y, so 0 goes to
    // 1000 and one inch to 1000 - 100 = 900.
    CanvasLine(0, 0, 0, 1);
    Draft.PageOffsetX = 50;
    // The page offset in x is subtracted: 100 - 50 = 50. The Up variant turns y = -1 into +100,
    // which lands at 900 again.
    CanvasLineUp(1, -1, 1, 0);
    EXPECT_EQ(dc.calls, (Calls{"move 0 1000", "line 0 900", "move 50 900", "line 50 1000"}));
}

TEST(CanvasDxf, LinesAreWrittenInInchesWithYUpward)
{
    DxfCapture dxf;
    StartBoundsPass(nullptr, 100, 1);
    StartDrawingPass();
    CanvasMoveTo(1, 2);
    CanvasLineTo(3, 4);
    CanvasMoveToUp(1, 2);
    CanvasLineToUp(3, 4);
    CanvasLine(0.5, 0.25, 1, 0);
    CanvasLineUp(0.5, 0.25, 1, 0);
    CanvasText(9, 9, "no data");
    // Each segment is four numbers, start then end, in inches whatever the scale. The plain
    // functions count y downward, so their y is negated, which also gives the "-0.000000"; the Up
    // functions write y unchanged. A move alone and a text write nothing.
    EXPECT_EQ(dxf.Text(),
              "1.000000\r\n-2.000000\r\n3.000000\r\n-4.000000\r\n"
              "1.000000\r\n2.000000\r\n3.000000\r\n4.000000\r\n"
              "0.500000\r\n-0.250000\r\n1.000000\r\n-0.000000\r\n"
              "0.500000\r\n0.250000\r\n1.000000\r\n0.000000\r\n");
}

TEST(CanvasDxf, ALineToGoesOnFromWhereTheDevicePenIs)
{
    // After a segment the device pen is at its end; the data's chain must
    // start there too, or a DXF export gains a line the screen never drew.
    RecordingDC dc;
    DxfCapture dxf;
    DrawOnScreen(dc, 100);
    // This move is overtaken by the start of the next segment. Had the data's chain stayed at (5,
    // 5), the line to (2, 0) would have been written from there and not from (1, 0).
    CanvasMoveToUp(5, 5);
    CanvasLineUp(0.5, 0.25, 1, 0);
    CanvasLineToUp(2, 0);
    CanvasLine(3, 1, 4, 1);
    // The same for the downward functions: the line starts at (4, 1), the end of the segment
    // before it.
    CanvasLineTo(4, 2);
    EXPECT_EQ(dc.calls, (Calls{"move 500 -500", "move 50 -25", "line 100 0", "line 200 0",
                               "move 300 100", "line 400 100", "line 400 200"}));
    EXPECT_EQ(dxf.Text(),
              "0.500000\r\n0.250000\r\n1.000000\r\n0.000000\r\n"
              "1.000000\r\n0.000000\r\n2.000000\r\n0.000000\r\n"
              "3.000000\r\n-1.000000\r\n4.000000\r\n-1.000000\r\n"
              "4.000000\r\n-1.000000\r\n4.000000\r\n-2.000000\r\n");
}

TEST(CanvasCurves, LineThroughDrawsAPositionRangeOfTheList)
{
    XYPolygon curve;
    // Node i lies at (10 * i, 1 + i), so each recorded call shows which node it came from.
    for (int i = 0; i < 5; ++i)
        tg_build_xy_polygon(&curve, XYNode{i, 10.0 * i, 1.0 + i});
    struct Case {
        bool up;
        std::size_t from, to;
        Calls calls;
    };
    // Both positions are included and count from 0. The range gives line-tos without a move, so a
    // caller has to put the pen in place first; a range that starts past the end or runs backward
    // draws nothing.
    const Case cases[] = {
        {false, 1, 3, {"line 10 2", "line 20 3", "line 30 4"}},
        {true, 0, 0, {"line 0 -1"}},
        {true, 3, 9, {"line 30 -4", "line 40 -5"}},  // the list ends first
        {false, 5, 7, {}},
        {false, 3, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "..." << c.to << (c.up ? " up" : ""));
        RecordingDC dc;
        DrawOnScreen(dc, 1);
        (c.up ? CanvasLineThroughUp : CanvasLineThrough)(curve.head, c.from, c.to);
        EXPECT_EQ(dc.calls, c.calls);
    }
}

TEST(CanvasCapture, RecordsStrokesWithPenUpMarkers)
{
    Draft.CaptureMode = 1;
    StartBoundsPass(nullptr, 100, 0);
    CanvasLine(9, 9, 9, 9);  // a bounds pass captures nothing ...
    StartDrawingPass();      // ... and the drawing pass starts from an empty list
    CanvasMoveTo(1, 2);
    CanvasLineTo(3, 4);
    CanvasLineToUp(5, 6);
    CanvasLineUp(7, 8, 9, 10);
    CanvasTextUp(1, 1, "x");
    using P = std::pair<double, double>;
    // Every move puts a (-999, -999) marker ahead of its point, and a separate segment counts as a
    // move. Coordinates are kept as they were passed, with no negated y for the Up functions, and
    // the text leaves no point.
    EXPECT_EQ(CapturedXY(), (std::vector<P>{{-999, -999}, {1, 2}, {3, 4}, {5, 6},
                                            {-999, -999}, {7, 8}, {9, 10}}));
    // The two markers are counted as points. Indices start at 0, so the last of the seven is 6.
    EXPECT_EQ(Captured.PointCount, 7);
    EXPECT_EQ(Captured.PointList.back().index, 6);
    EXPECT_EQ(Captured.PointList.back().selected, 0);
}

TEST(CanvasText, UsesASmallerFontOnScreenAndRestoresTheSystemFont)
{
    for (int printer : {0, 1}) {
        RecordingDC dc;
        StartBoundsPass(&dc, 100, printer);
        StartDrawingPass();
        // The page offset counts on the printer alone. There y = 2 upward is device -200 and is
        // placed at 300 + 200 = 500; the screen keeps -200.
        Draft.PageOffsetY = 300;
        CanvasTextUp(1, 2, "Grain");
        const std::string font = printer ? "font Arial 10" : "font Arial 6";
        const std::string text = printer ? "text 100 500 Grain" : "text 100 -200 Grain";
        EXPECT_EQ(dc.calls, (Calls{font, text, "font system"}));
    }
}

TEST(CanvasFaults, CoordinatesWithoutADeviceValueSkipTheOperation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {nan, inf, -inf, 1e30, 2.2e7}) {  // 2.2e7 inches at 100 is past 2^31
        for (int boundsPass : {1, 0}) {
            Draft.Reset();
            Captured.Reset();
            RecordingDC dc;
            DxfCapture dxf;
            Draft.CaptureMode = 1;
            StartBoundsPass(&dc, 100, 1);
            if (!boundsPass)
                StartDrawingPass();
            // One good move first, so that what remains afterwards shows the bad operations left
            // nothing of their own behind.
            CanvasMoveTo(1, 1);
            CanvasLineTo(bad, 1);
            // One bad coordinate drops the whole segment, including its valid start point.
            CanvasLine(1, 1, 2, bad);
            CanvasTextUp(bad, bad, "x");
            EXPECT_EQ(Draft.PassFaulty, 1) << bad;
            if (boundsPass) {
                // 100 comes from the good move. The dropped segment's end at x = 2 would have made
                // it 200.
                EXPECT_EQ(Draft.BoundsMaxX, 100) << bad;
            } else {
                // Neither half of the dropped segment was sent: there is no second move to (1, 1).
                EXPECT_EQ(dc.calls, (Calls{"move 100 -100"})) << bad;
                EXPECT_EQ(dxf.Text(), "") << bad;
                // The pen-up marker and the point of the good move.
                EXPECT_EQ(Captured.PointList.size(), 2u) << bad;
            }
        }
    }
}

TEST(CanvasFaults, PlacementBeyond32BitsIsSkippedToo)
{
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 0);
    CanvasMoveTo(-2.1e7, 0);  // device -2.1e9: representable
    StartDrawingPass();
    CanvasMoveTo(2.1e7, 0);  // but 2.1e9 - (-2.1e9) is not
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(Draft.PassFaulty, 1);
}

TEST(CanvasFaults, TheUserIsToldOncePerFaultyRun)
{
    ScriptedDialogs dialogs;
    StartBoundsPass(nullptr, 100, 0);
    EXPECT_FALSE(ReportFaultyPass());
    CanvasMoveTo(std::nan(""), 0);
    // A second fault in the same run must not lead to a second message; the first report covers
    // both.
    CanvasMoveTo(std::nan(""), 0);
    EXPECT_TRUE(ReportFaultyPass());
    EXPECT_FALSE(ReportFaultyPass());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, MeasurementErrorText);
    EXPECT_EQ(dialogs.shown[0].title, "Measurement error");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Stop);
    EXPECT_EQ(dialogs.shown[0].owner, nullptr);
    EXPECT_EQ(dialogs.beeps, 1);
    StartBoundsPass(nullptr, 100, 0);
    EXPECT_EQ(Draft.PassFaulty, 0);  // a new run starts clean
}

namespace {

// Keeps frames as frames, to tell them from the lines they stand for.
struct FrameRecordingDC : RecordingDC {
    // Adds to the same list as the inherited move and line strings, so one comparison covers both
    // kinds of call.
    void Frame(int x1, int y1, int x2, int y2) override
    {
        calls.push_back("frame " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                        std::to_string(x2) + " " + std::to_string(y2));
    }
};

}  // namespace

// A frame is a move and four line-tos in every pass; only a pass that just
// draws hands it to the device whole, at the corners the lines would have.
TEST(CanvasFrame, IsTheFiveStrokesAndReachesTheDeviceWholeOnlyWhenDrawing)
{
    // Bounds stops before the drawing pass, Screen and Printer only draw, and Dxf and Capture add
    // one recording each to the drawing.
    enum Mode { Bounds, Screen, Printer, Dxf, Capture };
    for (const Mode mode : {Bounds, Screen, Printer, Dxf, Capture})
        for (const bool up : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << (up ? " up" : ""));
            struct Outcome {
                Calls calls;
                std::string dxf;
                std::vector<std::pair<double, double>> captured;
                float box[4];
            };
            // Draws the same rectangle from a fresh state, either by the frame function or stroke
            // by stroke, and returns everything the strokes left behind.
            const auto run = [&](RecordingDC& dc, bool asFrame) {
                Draft.Reset();
                EmptyPointList();
                DxfCapture dxf;
                // Has to come after the DxfCapture is made, since its constructor switches
                // recording on for every mode.
                Draft.DxfRecording = mode == Dxf;
                Draft.CaptureMode = mode == Capture;
                StartBoundsPass(&dc, 16, mode == Printer);
                if (mode != Bounds) {
                    CanvasMoveTo(-2, 3);  // a box for the placement to shift by
                    CanvasLineTo(9, -4);
                    StartDrawingPass();
                }
                // At 16 units per inch no corner falls on a whole device unit: 1.23 gives 19.68
                // and 1.43 gives 22.88. The frame therefore has to truncate its corners just as
                // the lines do.
                const double x1 = 1.23, y1 = -0.77, x2 = 1.43, y2 = -0.57;
                if (asFrame) {
                    (up ? CanvasFrameUp : CanvasFrame)(x1, y1, x2, y2);
                } else {
                    const auto move = up ? CanvasMoveToUp : CanvasMoveTo;
                    const auto line = up ? CanvasLineToUp : CanvasLineTo;
                    move(x1, y1);
                    line(x2, y1);
                    line(x2, y2);
                    line(x1, y2);
                    line(x1, y1);
                }
                return Outcome{dc.calls, dxf.Text(), CapturedXY(),
                               {Draft.BoundsMinX, Draft.BoundsMinY, Draft.BoundsMaxX, Draft.BoundsMaxY}};
            };
            RecordingDC linesDC;
            FrameRecordingDC frameDC;
            const Outcome lines = run(linesDC, false), frame = run(frameDC, true);
            EXPECT_EQ(frame.dxf, lines.dxf);
            EXPECT_EQ(frame.captured, lines.captured);
            EXPECT_TRUE(std::equal(frame.box, frame.box + 4, lines.box));
            if (mode == Screen || mode == Printer) {
                ASSERT_EQ(lines.calls.size(), 5u);
                int x1, y1, x2, y2;
                // The expected frame is read from the line run, not worked out again: the move
                // gives the first corner and the second line-to the opposite one.
                ASSERT_EQ(std::sscanf(lines.calls[0].c_str(), "move %d %d", &x1, &y1), 2);
                ASSERT_EQ(std::sscanf(lines.calls[2].c_str(), "line %d %d", &x2, &y2), 2);
                EXPECT_EQ(frame.calls, (Calls{"frame " + std::to_string(x1) + " " + std::to_string(y1) +
                                              " " + std::to_string(x2) + " " + std::to_string(y2)}));
            } else {
                // Nothing was drawn in the bounds pass. With DXF or capture on, the frame has to
                // reach the device as its separate strokes, as it does in the data.
                EXPECT_EQ(frame.calls, lines.calls);
            }
            EXPECT_EQ(frame.dxf.empty(), mode != Dxf);
            // One pen-up marker, the move and the four line-tos.
            EXPECT_EQ(frame.captured.size(), mode == Capture ? 6u : 0u);
        }
}
