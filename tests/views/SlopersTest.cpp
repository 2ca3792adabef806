/*
 * Checks the sloper pieces without a window: which drafting routine and code each button stands
 * for, and how the chosen piece is previewed and printed. ExpectedPieces holds a table written
 * independently of the program's own, and Preview runs a draw function through a bounds pass and a
 * drawing pass on a recording device, so that two runs can be compared call by call. The choice,
 * the zoom and the scale live in the global Style and Draft, so a test sets those it depends on
 * before it draws. The fixture loads woman12.std and catches status texts and dialogs. The zoom
 * limits are tested at the end without it.
 */
#include "RecordingPrinter.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Bodices.h"
#include "draft/Necklines.h"
#include "draft/Skirts.h"
#include "draft/Sleeves.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"
#include "views/Slopers.h"
#include "views/ViewZoom.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Drops the code, so that the one routine that takes only a scale fits the (code, scale) signature
// that add() expects.
int BasicSleeveRoutine(int, int scale) { return DraftBasicSleeve(scale); }

struct ExpectedPiece {
    int id;
    std::function<int(int scale)> routine;  // the routine and code the button must run
    int front;
};

// The slopers' buttons: what each drafts and which way its points run.
std::vector<ExpectedPiece> ExpectedPieces()
{
    std::vector<ExpectedPiece> pieces;
    auto add = [&](int id, int (*routine)(int, int), int code, int front) {
        // Captured by copy, because the stored function outlives this call and its parameters.
        pieces.push_back({id, [=](int scale) { return routine(code, scale); }, front});
    };
    add(801, DraftFrontBodice, 1, 1);
    add(802, DraftFrontBodice, 2, 1);
    // The code is the id less 800, so 803 sends 3; the backs follow the same rule, and 903 sends
    // 103.
    for (int id = 803; id <= 805; ++id)
        add(id, DraftFrontNecklineVariant, id - 800, 1);
    for (int id = 806; id <= 816; ++id)
        add(id, DraftFrontBodice, id - 800, 1);
    // These two break the rule: 832 sends 17 and 833 sends 18.
    add(832, DraftFrontBodice, 17, 1);
    add(833, DraftFrontBodice, 18, 1);
    add(901, DraftBackBodice, 101, 0);
    add(902, DraftBackBodice, 102, 0);
    for (int id = 903; id <= 905; ++id)
        add(id, DraftBackNecklineVariant, id - 800, 0);
    for (int id = 906; id <= 910; ++id)
        add(id, DraftBackBodice, id - 800, 0);
    add(601, BasicSleeveRoutine, 0, 1);
    // The garment sleeves and the skirts take the button's id itself as their code.
    for (int id = 602; id <= 604; ++id)
        add(id, DraftGarmentSleeve, id, 1);
    for (int id = 401; id <= 403; ++id)
        add(id, DraftSkirtFront, id, 1);
    for (int id = 411; id <= 413; ++id)
        add(id, DraftSkirtBack, id, 0);
    return pieces;
}

// Both passes of a preview on a recording device: what the piece drew.
std::vector<std::string> Preview(const std::function<int()>& draw, int& result)
{
    RecordingDC dc;
    // The first draw gathers the extent that CentreInClient needs to place the piece, so its
    // result is ignored and only the second draw's is reported.
    StartBoundsPass(&dc, Draft.UnitsPerInch, 0);
    draw();
    CentreInClient(400, 600);
    StartDrawingPass();
    result = draw();
    return dc.calls;
}

class Slopers : public testing::Test {
protected:
    StringSink status;
    ScriptedDialogs dialogs;

    void SetUp() override
    {
        SetRecordFile(QUILLMARK_SOURCE_DIR "/data/sizes/woman12.std");
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1);
        // Set again for each test, since the sink is a member of that test's own fixture object.
        Draft.StatusLine = &status;
    }
};

}  // namespace

TEST_F(Slopers, EveryButtonDraftsItsRoutineWithItsCode)
{
    const std::vector<ExpectedPiece> expected = ExpectedPieces();
    // With equal sizes and each expected id found below, the program's table can hold no extra
    // piece: both have 38.
    ASSERT_EQ(SloperPieces().size(), expected.size());
    Style.ViewZoom = 12;
    for (const ExpectedPiece& e : expected) {
        SCOPED_TRACE(e.id);
        ASSERT_NE(FindSloperPiece(e.id), nullptr);
        ChooseSloperPiece(e.id);
        int viaView = 0, direct = 0;
        const std::vector<std::string> drawn = Preview(DrawSloperPiece, viaView);
        EXPECT_EQ(Draft.UnitsPerInch, 12);
        EXPECT_EQ(viaView, 1);
        EXPECT_EQ(status.text, "") << status.text;
        EXPECT_GT(drawn.size(), 20u);
        // Preview starts its passes at Draft.UnitsPerInch, which the run through the view has just
        // set to 12, so the direct run has to come second to get the same placing.
        EXPECT_EQ(drawn, Preview([&] { return e.routine(12); }, direct));
        EXPECT_EQ(SloperPatternIsFront(e.id), e.front);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Slopers, BackVNecklineButtonSendsStyleCode103)
{
    const SloperPiece* piece = FindSloperPiece(903);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->draft, &DraftBackNecklineVariant);
    EXPECT_EQ(piece->code, 103);
    EXPECT_EQ(piece->front, 0);
}

TEST_F(Slopers, ButtonsAreDistinctAndOthersDraftNothing)
{
    std::set<int> ids;
    std::set<std::string> pictures;
    for (const SloperPiece& piece : SloperPieces()) {
        ids.insert(piece.id);
        pictures.insert(piece.picture);
    }
    EXPECT_EQ(ids.size(), SloperPieces().size());
    EXPECT_EQ(pictures.size(), SloperPieces().size());

    // Mostly the neighbours of the valid ranges, such as 800 and 817 around 801 to 816, or 600 and
    // 605 around 601 to 604.
    for (int id : {0, 800, 817, 911, 600, 605, 404, 410, 501}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(FindSloperPiece(id), nullptr);
        ChooseSloperPiece(id);
        // Starts at -1 so that the 0 below must come from the draw.
        int result = -1;
        EXPECT_TRUE(Preview(DrawSloperPiece, result).empty());
        EXPECT_EQ(result, 0);
        // An unknown id gives 0, the same answer as a back, so this call cannot tell whether an id
        // exists.
        EXPECT_EQ(SloperPatternIsFront(id), 0);
    }
}

TEST_F(Slopers, OpeningChoosesTheBasicBodiceAndClosingForgetsIt)
{
    SetRecordName("Ann's block");
    OpenSlopersView();
    EXPECT_EQ(Style.CurrentStyleIndex, 801);
    EXPECT_EQ(SlopersCaption(), "Select Styles -- Measurements of Ann's block");
    ChooseSloperPiece(412);
    EXPECT_EQ(Style.CurrentStyleIndex, 412);
    CloseSlopersView();
    EXPECT_EQ(Style.CurrentStyleIndex, 0);
}

TEST_F(Slopers, PrintingKeepsThePrintScale)
{
    ChooseSloperPiece(801);
    Style.ViewZoom = 12;
    // In printer mode the draw must leave the scale alone; on the screen it would replace the 100
    // with the zoom of 12.
    Draft.PrinterMode = 1;
    Draft.UnitsPerInch = 100;
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    EXPECT_EQ(DrawSloperPiece(), 1);
    EXPECT_EQ(Draft.UnitsPerInch, 100);
}

TEST_F(Slopers, PrintAsksAndPrintsTheShownPieceAtTheScale)
{
    RecordingPrinterBackend printer;
    RecordedProgress::Install();
    ChooseSloperPiece(903);
    Style.ViewZoom = 12;
    EXPECT_EQ(SloperPrintQuestion(75), "Print currently showing pattern at scale: 75%");

    dialogs.answers = {MsgAnswer::No};
    EXPECT_EQ(PrintSloperPiece(nullptr, 100), 0);
    EXPECT_TRUE(printer.jobs.empty());

    // A stale abort flag must not stop the new job, which has to run to its end.
    Printing.UserAbort = 1;  // left from a cancelled job
    dialogs.answers = {MsgAnswer::Yes};
    EXPECT_EQ(PrintSloperPiece(nullptr, 50), 1);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Print currently showing pattern at scale: 50%");
    EXPECT_EQ(dialogs.shown[1].title, "Print sloper");
    EXPECT_EQ(dialogs.shown[1].buttons, MsgButtons::YesNo);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_TRUE(printer.jobs[0].ended);
    EXPECT_FALSE(printer.jobs[0].pages.empty());
    EXPECT_EQ(Draft.PrinterMode, 0);
    EXPECT_EQ(Style.ViewZoom, 12);
    EXPECT_EQ(Style.CurrentStyleIndex, 903);
}

TEST_F(Slopers, PrintScaleBelowOnePercentIsRefused)
{
    RecordingPrinterBackend printer;
    ChooseSloperPiece(801);
    // The single Ok box is the refusal; the question would have had YesNo buttons.
    for (int scale : {0, -100}) {
        dialogs.shown.clear();
        EXPECT_EQ(PrintSloperPiece(nullptr, scale), 0);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::Ok);
    }
    EXPECT_TRUE(printer.jobs.empty());
}

TEST(ViewZoom, ButtonsStepByOneWithinTheLimits)
{
    const struct {
        int from;
        void (*press)();
        int to;
    } cases[] = {
        {10, ZoomPreviewIn, 11}, {10, ZoomPreviewOut, 9}, {29, ZoomPreviewIn, 30},
        {30, ZoomPreviewIn, 30}, {2, ZoomPreviewOut, 1}, {1, ZoomPreviewOut, 1},
    };
    for (const auto& c : cases) {
        Style.ViewZoom = c.from;
        c.press();
        EXPECT_EQ(Style.ViewZoom, c.to) << "from " << c.from;
    }
}
