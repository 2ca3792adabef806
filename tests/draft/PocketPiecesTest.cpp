#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/PocketPieces.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"
#include "support/CapturedStrokes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<Stroke> PieceStrokes(int code)
{
    return CaptureStrokes([=] { return DraftPocketPiece(code); });
}

struct Box {
    float minX, minY, maxX, maxY;
};

Box Measured(int code, int printerMode)
{
    NullDC dc;
    StartBoundsPass(&dc, 100, printerMode);
    Draft.ScalePercent = 100;
    EXPECT_EQ(DraftPocketPiece(code), 1);
    return {Draft.BoundsMinX, Draft.BoundsMinY, Draft.BoundsMaxX, Draft.BoundsMaxY};
}

}  // namespace

TEST(PocketPieces, TitlesAndUnknownCodes)
{
    const struct {
        int code;
        const char* title;
    } cases[] = {{505, "Chest Pocket."},
                 {506, "Lower Patch Pocket."},
                 {507, "Lower Welt Pocket."},
                 {510, "Button Placket"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Measured(c.code, 0);
        EXPECT_STREQ(Draft.PieceTitle, c.title);
    }
    // Any other code keeps the title it finds and draws nothing.
    for (int code : {0, 504, 508, 509, 511, -505}) {
        SCOPED_TRACE(code);
        SetPieceTitle("before");
        const Box box = Measured(code, 0);
        EXPECT_STREQ(Draft.PieceTitle, "before");
        EXPECT_EQ(box.maxX - box.minX, 0);
        EXPECT_EQ(box.maxY - box.minY, 0);
    }
}

// The patch pocket grows with FrontWaist; both 13.5 and 18 take the middle
// size. The box is the cutting line: width W, height H below a fold of F.
TEST(PocketPieces, PocketSizesFollowTheFrontWaist)
{
    const struct {
        int code;
        float frontWaist;
        float width, height;  // device units at full size
    } cases[] = {
        {506, 13.4f, 675, 812},  // 6.75 by 6.625 + 1.5
        {506, 13.5f, 725, 862},  // 7.25 by 7.125 + 1.5
        {506, 18.0f, 725, 862},
        {506, 18.1f, 775, 912},  // 7.75 by 7.625 + 1.5
        {506, 0.0f, 675, 812},   // not measured: the smallest
        {505, 13.4f, 525, 525},  // the chest pocket never changes: 5.25 by 4.625 + 0.625
        {505, 30.0f, 525, 525},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.frontWaist);
        Record().FrontWaist = c.frontWaist;
        const Box box = Measured(c.code, 0);
        EXPECT_EQ(box.minX, 0);
        EXPECT_EQ(box.minY, 0);
        EXPECT_EQ(box.maxX, c.width);
        EXPECT_EQ(box.maxY, c.height);
    }
}

// The named points of each piece, as polylines drawn one point after the
// other (captured, y downward).
TEST(PocketPieces, OutlinesRunThroughTheirPoints)
{
    const struct {
        const char* what;
        int code;
        Stroke path;
    } cases[] = {
        {"chest pocket fold", 505, {{0, 0}, {5.25, 0}, {5.25, 0.625}, {0, 0.625}}},
        {"chest pocket right side", 505, {{5.25, 0}, {5.25, 3.25}}},
        {"chest pocket left side", 505, {{0, 3.25}, {0, 0}}},
        {"chest pocket stitching, right", 505, {{4.625, 0.625}, {4.625, 3.25}}},
        {"chest pocket stitching, left", 505, {{0.625, 3.25}, {0.625, 0.625}}},
        {"chest pocket grain arrow", 505, {{2, 3}, {2, 5}}},
        {"chest pocket barb", 505, {{1.75, 4.75}, {2, 5}}},
        {"patch pocket fold", 506, {{0, 0}, {7.25, 0}, {7.25, 1.5}, {0, 1.5}}},
        {"patch pocket right side", 506, {{7.25, 0}, {7.25, 6.625}}},
        {"patch pocket stitching, right", 506, {{6.625, 1.5}, {6.625, 6.625}}},
        {"patch pocket stitching, left", 506, {{0.625, 6.625}, {0.625, 1.5}}},
        {"welt cutting line",
         507,
         {{0, 0}, {6.75, 0}, {7, 1.75}, {6.75, 3.5}, {0, 3.5}, {0.25, 1.75}, {0, 0}}},
        {"welt fold", 507, {{0.25, 1.75}, {7, 1.75}}},
        {"welt stitching",
         507,
         {{0.625, 0.625}, {6.25, 0.625}, {6.5, 1.75}, {6.25, 2.875}, {0.625, 2.875}, {0.875, 1.75},
          {0.625, 0.625}}},
        {"placket outline", 510, {{0, 0}, {0, 7.375}, {4, 7.375}, {4, 0}}},
        {"placket centre", 510, {{2, 0.375}, {2, 7.375}}},
        {"placket hem stitching", 510, {{0.375, 7}, {3.625, 7}}},
        {"second buttonhole", 510, {{1.25, 3.5}, {1.25, 4.25}}},
        {"its lower bar", 510, {{1.125, 4.25}, {1.375, 4.25}}},
        {"interfacing", 510, {{5, 7.375}, {7, 7.375}}},
        {"interfacing centre", 510, {{7, 7.375}, {7, 0.375}}},
    };
    Record().FrontWaist = 15;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(HasPath(PieceStrokes(c.code), c.path));
    }
}

// Each rounded corner runs from the side into the bottom, tangent to both.
TEST(PocketPieces, CornersJoinTheSidesAndTheBottom)
{
    Record().FrontWaist = 12;  // 6.75 by 6.625 + 1.5
    const double bottom = 6.625 + 1.5, corner = 6.625 - 2 + 1.5;
    for (const double o : {0.0, 0.625}) {
        SCOPED_TRACE(o);
        const std::vector<Stroke> strokes = PieceStrokes(506);
        const Stroke* right = nullptr;
        const Stroke* left = nullptr;
        for (const Stroke& s : strokes) {
            if (s.size() < 50)
                continue;
            if (Near(s.front(), {6.75 - o, corner}))
                right = &s;
            if (Near(s.front(), {o, corner}))
                left = &s;
        }
        ASSERT_TRUE(right && left);
        // The right corner goes on along the bottom to x = 2.
        EXPECT_TRUE(Near((*right)[49], {4.75, bottom - o}));
        EXPECT_TRUE(Near(right->back(), {2, bottom - o}));
        EXPECT_TRUE(Near(left->back(), {2, bottom - o}));
        EXPECT_EQ(left->size(), 50u);
        // The curve of the three control points: x = W - o - t^2 (2 - o).
        const double t = 25.0 / 49;
        EXPECT_NEAR((*right)[0].x - (*right)[25].x, t * t * (2 - o), 1e-12);
    }
}

TEST(PocketPieces, PlacketInterfacingFollowsTheTopCurveToTheCentre)
{
    const std::vector<Stroke> strokes = PieceStrokes(510);
    const Stroke* top = nullptr;
    for (const Stroke& s : strokes)
        if (Near(s.front(), {5, 0}) && s.size() > 2)
            top = &s;
    ASSERT_TRUE(top);
    // (5, 0), then the 150-point curve up to its 76th point, the first past
    // x = 2: at t = 75/149, x = 4t.
    ASSERT_EQ(top->size(), 1u + 76u);
    EXPECT_NEAR(top->back().x, 5 + 4.0 * 75 / 149, 1e-12);
    EXPECT_NEAR(top->back().y, 1.5 * 75 / 149 * 74 / 149, 1e-12);
    EXPECT_LT((*top)[75].x, 7);
}

TEST(PocketPieces, WeltLabelsStandAboveItAndThePrinterAddsAHalfInchMargin)
{
    const Box screen = Measured(507, 0);
    EXPECT_EQ(screen.minY, -475);  // "Interfacing: Cut 1" 4.75 above the top
    EXPECT_EQ(screen.maxY, 350);
    EXPECT_EQ(screen.minX, 0);
    EXPECT_EQ(screen.maxX, 700);
    const Box printer = Measured(507, 1);
    EXPECT_EQ(printer.minX, -50);
    EXPECT_EQ(printer.maxX, 700);
}

TEST(PocketPieces, CuttingLinesThickStitchingLinesThin)
{
    const struct {
        int code;
        std::vector<std::string> expected;  // the first calls after each pen
    } cases[] = {
        {505, {"pen solid 2 000000", "move 200 300", "pen solid 1 000000", "move 462 62"}},
        // Placed below its labels.
        {507, {"pen solid 2 000000", "move 0 475", "pen solid 1 000000", "move 62 537"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 0);
        DraftPocketPiece(c.code);
        StartDrawingPass();
        DraftPocketPiece(c.code);
        std::vector<std::string> seen;
        std::string pen;
        for (std::size_t i = 0; i + 1 < dc.calls.size(); ++i)
            if (dc.calls[i].rfind("pen ", 0) == 0 && dc.calls[i] != pen) {
                pen = dc.calls[i];
                seen.push_back(pen);
                seen.push_back(dc.calls[i + 1]);
            }
        ASSERT_GE(seen.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), c.expected);
    }
}
