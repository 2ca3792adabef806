/*
 * Checks the small helpers the drafting routines share, both by the values they hand back and by
 * their effects outside: beeps and messages, which ScriptedDialogs records, and the title kept in
 * the global Draft.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(RightTriangleLeg, GivesTheOtherLegOrBeepsAndKeepsTheLeg)
{
    ScriptedDialogs dialogs;
    double out = 0;
    // The arguments are a leg and the hypotenuse: sqrt(25 - 9) = 4, and equal lengths leave 0.
    EXPECT_TRUE(RightTriangleLeg(3, 5, out));
    EXPECT_EQ(out, 4);
    EXPECT_TRUE(RightTriangleLeg(5, 5, out));
    EXPECT_EQ(out, 0);
    EXPECT_EQ(dialogs.beeps, 0);
    // A leg longer than the hypotenuse has no answer, so the out value becomes the leg itself.
    EXPECT_FALSE(RightTriangleLeg(5, 3, out));
    EXPECT_EQ(out, 5);
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST(PerpendicularPoint, StepsBackwardAlongTheDirection)
{
    struct Case {
        double m, d, x0, y0, x, y;
    } cases[] = {
        {0, 1, 2, 2, 1, 2},
        {1, std::sqrt(2.0), 2, 2, 1, 1},
        {-1, std::sqrt(2.0), 0, 0, -1, 1},
        {0, -1, 2, 2, 3, 2},  // a negative distance steps forward
    };
    for (const Case& c : cases) {
        double x, y;
        // Slope m and distance d give a step of d / sqrt(1 + m * m) in x, taken away from x0, and
        // m times that in y. Slope -1 and distance sqrt(2) from (0, 0) give (-1, 1).
        PerpendicularPoint(c.m, c.d, c.x0, c.y0, x, y);
        EXPECT_NEAR(x, c.x, 1e-12) << c.m << " " << c.d;
        EXPECT_NEAR(y, c.y, 1e-12) << c.m << " " << c.d;
    }
}

TEST(DraftingPens, DashWidthFollowsTheScale)
{
    // The two scales on either side of the step in the dash width.
    const DraftingPens small = CreateDraftingPens(25), large = CreateDraftingPens(26);
    EXPECT_EQ(small.DashPen.width, 1);
    EXPECT_EQ(large.DashPen.width, 2);
    EXPECT_EQ(large.ThickPen, (Pen{PenStyle::Solid, 2, {0, 0, 0}}));
    EXPECT_EQ(large.ThinPen, (Pen{PenStyle::Solid, 1, {0, 0, 0}}));
    EXPECT_EQ(large.MarkPen, (Pen{PenStyle::Dotted, 1, {0x50, 0x50, 0x50}}));
    EXPECT_EQ(large.DashPen.style, PenStyle::Dashed);
}

TEST(ShowMessage, IsOwnedByTheMainWindowAndTitledQuillmark)
{
    ScriptedDialogs dialogs;
    int mainWindow = 0;
    // The address of a local serves as a handle that is not null and can be recognised; the test
    // only compares it.
    Platform.MainWindow = reinterpret_cast<WindowHandle>(&mainWindow);
    ShowMessage4("Total width of both darts", "cannot be more than",
                 ".75 inches. 1st Dart Width", "readjusted to .75 inches.");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Total width of both darts cannot be more than .75 inches. "
                                     "1st Dart Width readjusted to .75 inches.");
    EXPECT_EQ(dialogs.shown[0].title, "QUILLMARK");
    EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(dialogs.shown[0].owner, Platform.MainWindow);
}

TEST(PieceTitle, IsCutToItsBuffer)
{
    const std::string longTitle(200, 'x');
    SetPieceTitle(longTitle.c_str());
    // The cut title must still end in a null character, since the conversion to a string reads up
    // to it.
    EXPECT_EQ(std::string(Draft.PieceTitle), longTitle.substr(0, 79));
}
