// The preview of the style views: what it draws, where, and what it reports.
#include "canvas/Canvas.h"
#include "canvas/DraftContext.h"
#include "draft/Waistband.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "views/Preview.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Paints a piece through PiecePreview into a RecordingDC and compares the recorded calls with
// lists of text. The fixture gives a test its own sink and preview, and its SetUp fixes both
// waists so that the waistband has a known size. Waistband() builds the expected outline shifted
// by the centring, and Framed() puts the control's fill and clip around it. Draft, Captured and
// Record() are globals that outlive a paint, so tests also check what a call leaves in them.
class Preview : public testing::Test {
protected:
    void SetUp() override
    {
        Record().BackWaist = 14.0f;
        Record().FrontWaist = 12.0f;
    }

    StringSink status;
    PiecePreview preview{&status};
    // At 10 pixels per inch the waistband measures 47 by 300 pixels from
    // (10, 10): 1 + 1.5 + 2.25 inches by 1 + 14 + 12 + 3.
    const PieceDrawing waistband = [] { DraftWaistband(1.5f, 10); };
};

Calls Waistband(int dx, int dy)
{
    auto at = [&](int x, int y) { return std::to_string(x + dx) + " " + std::to_string(y + dy); };
    return {"pen solid 2 000000", "move " + at(10, 10), "line " + at(47, 10), "line " + at(47, 300),
            "line " + at(10, 300), "line " + at(10, 10)};
}

Calls Framed(int width, int height, const Calls& drawn)
{
    const std::string size = std::to_string(width) + " " + std::to_string(height);
    Calls calls{"fill 0 0 " + size + " ffffff", "clip 0 0 " + size};
    calls.insert(calls.end(), drawn.begin(), drawn.end());
    calls.push_back("clip none");
    return calls;
}

}  // namespace

TEST_F(Preview, MeasuresThePieceCentresItAndDrawsItOnce)
{
    RecordingDC dc;
    // The offset is half the free space, rounded down: (100 - 47) / 2 = 26 across and (400 - 300)
    // / 2 = 50 down. The outline itself starts at 10, so its first corner lands on (36, 60).
    EXPECT_FALSE(preview.Paint(dc, 100, 400, 10, waistband));
    // Only the drawing pass draws; the bounds pass measured 0 ... 47 by 0 ... 300.
    EXPECT_EQ(dc.calls, Framed(100, 400, Waistband(26, 50)));
    EXPECT_EQ(Draft.UnitsPerInch, 10);
    EXPECT_EQ(Draft.BoundsPass, 0);
    EXPECT_EQ(Draft.CanvasDC, nullptr) << "the control's device is gone after the paint";

    // Wider than the control but not as high: centred only upright, whatever
    // the piece before was offset by.
    dc.calls.clear();
    // 40 pixels are fewer than the piece's 47, so the offset across is 0, neither negative nor the
    // 26 of the paint before; down it is (500 - 300) / 2 = 100.
    preview.Paint(dc, 40, 500, 10, waistband);
    EXPECT_EQ(dc.calls, Framed(40, 500, Waistband(0, 100)));
}

TEST_F(Preview, NothingChosenOrAPrintRunningLeavesTheControlWhite)
{
    RecordingDC dc;
    EXPECT_FALSE(preview.Paint(dc, 90, 60, 10, {}));
    EXPECT_EQ(dc.calls, Calls{"fill 0 0 90 60 ffffff"});

    Draft.PrinterMode = 1;
    // Differs from the 10 handed to Paint, so a paint that set its own scale during the print
    // would show below.
    Draft.UnitsPerInch = 100;
    int drafted = 0;
    dc.calls.clear();
    preview.Paint(dc, 90, 60, 10, [&] { ++drafted; });
    EXPECT_EQ(dc.calls, Calls{"fill 0 0 90 60 ffffff"});
    EXPECT_EQ(drafted, 0);
    EXPECT_EQ(Draft.UnitsPerInch, 100) << "the print job's state is left alone";
}

TEST_F(Preview, DraftingMessagesGoToTheStatusControl)
{
    StringSink elsewhere;
    // A sink other than the preview's own, so that the check at the end tells putting the old one
    // back from merely clearing it.
    Draft.StatusLine = &elsewhere;
    RecordingDC dc;
    preview.Paint(dc, 100, 100, 10, [] { SetStatusText("Front measurements incomplete."); });
    EXPECT_EQ(status.text, "Front measurements incomplete.");
    EXPECT_EQ(elsewhere.writes, 0);
    EXPECT_EQ(Draft.StatusLine, &elsewhere) << "the status control is the StatusLine only while drafting";
}

TEST_F(Preview, AFaultIsReportedOnceUntilAPaintGoesWell)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    bool broken = true;
    // `broken` is captured by reference, so one and the same drawing can turn good and bad again
    // between paints; the NaN coordinate is what makes it faulty.
    const PieceDrawing piece = [&] {
        DraftWaistband(1.5f, 10);
        if (broken)
            CanvasLine(0, 0, nan, 1);
    };
    RecordingDC dc;
    // Paint's result means "tell the user now", not "this paint was faulty": a repeated fault
    // gives false until a good paint in between arms it again.
    EXPECT_TRUE(preview.Paint(dc, 100, 400, 10, piece)) << "the first faulty paint";
    EXPECT_FALSE(preview.Paint(dc, 100, 400, 10, piece)) << "already told";
    EXPECT_FALSE(preview.Paint(dc, 100, 400, 10, piece));
    broken = false;
    EXPECT_FALSE(preview.Paint(dc, 100, 400, 10, piece));
    broken = true;
    EXPECT_TRUE(preview.Paint(dc, 100, 400, 10, piece)) << "a new fault after a good paint";
    EXPECT_EQ(Draft.PassFaulty, 0);

    ScriptedDialogs dialogs;
    dialogs.answers.push_back(MsgAnswer::Ok);
    PiecePreview::ReportFault();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Measurement error");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Stop);
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(Preview, CaptureRunsThePassesIntoThePointListWithoutARepaint)
{
    // 99 cannot come from this piece: at 16 pixels per inch it is 4.75 * 16 = 76 wide, and centred
    // in 100 it would end at 88.
    Captured.PointList.push_back({0, 99, 99, 0});  // what an earlier capture left
    EXPECT_FALSE(preview.Capture(100, 400, 16, [] { DraftWaistband(1.5f, 16); }));
    EXPECT_EQ(Draft.CaptureMode, 0);
    EXPECT_EQ(Draft.UnitsPerInch, 16);
    // Must hold first, as the loop below would pass on an empty list without checking a point.
    ASSERT_FALSE(Captured.PointList.empty());
    for (const PointNode& node : Captured.PointList)
        EXPECT_NE(node.x, 99.0) << "the list holds only this piece";
    EXPECT_FALSE(preview.Capture(100, 400, 16, {}));
}
