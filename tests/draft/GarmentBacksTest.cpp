/*
 * Draws the garment back pieces and compares the captured strokes with points worked out by hand
 * from a round set of measurements. The fixture supplies the measurements, and its Back helper
 * runs one draft by code and hands the strokes to the tests, which look for points, paths or
 * counts of tick marks in them. Drafts also depend on the global Style, Draft and Record() state,
 * so a test sets these before a call. The title and status text are read before another draft can
 * replace them.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftKit.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "support/CapturedStrokes.h"
#include "support/RoundBodiceRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Named {
    const char* name;
    Point2D p;
};

// Two-point horizontal strokes 0.5 long: notches, ticks and marks.
int Ticks(const std::vector<Stroke>& strokes)
{
    // Counts strokes, not distinct places, so two notches at the same spot count twice.
    int n = 0;
    for (const Stroke& s : strokes)
        if (s.size() == 2 && std::fabs(s[0].y - s[1].y) < 1e-9 && std::fabs(Dist(s[0], s[1]) - 0.5) < 1e-9)
            ++n;
    return n;
}

// The round record with a hip: back block CBW (0, 17), CBN (0, 1.5),
// U (9, 10.25), B (7, 5.375); the shoulder length as the record holds it.
class GarmentBacks : public RoundBodiceTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first so that its setup cannot undo the hip set here. A hip of 40
        // gives the quarter hip of 10 that several expected side and hem points start from.
        RoundBodiceTest::SetUp();
        Record().HipCircumference = 40;
    }
    std::vector<Stroke> Back(int code)
    {
        int result = 0;
        std::vector<Stroke> s = CaptureStrokes([code] { return DraftBackBodice(code, 100); }, &result);
        // A failed draft is reported with its code and status text but does not stop the test, so
        // callers still receive whatever strokes were captured.
        EXPECT_EQ(result, 1) << code << ": " << status.text;
        return s;
    }
    void ExpectDrawn(const std::vector<Stroke>& s, std::initializer_list<Named> points)
    {
        for (const Named& n : points)
            EXPECT_TRUE(Drawn(s, n.p)) << n.name << " (" << n.p.x << ", " << n.p.y << ")";
    }
};

// The f suffix matters: the expected points then start from 5.2 rounded to float, not from the
// slightly different double.
const double Sl = 5.2f;

// The shoulder tip (x, 17 - leg) of a slope 17 + ease and the neck point a
// shoulder length + j from it.
Point2D Tip(double x, double ease) { return {x, 17 - std::sqrt((17 + ease) * (17 + ease) - x * x)}; }
// Puts the neck point on y = 0 by Pythagoras, with the shoulder as hypotenuse and S.y as the drop.
// For Tip(8, 0.25), S.y is about 1.717; with j = -0.125 the shoulder is 5.075, its run about
// 4.776, and N.x about 3.224.
Point2D Neck(const Point2D& S, double j) { return {S.x - std::sqrt((Sl + j) * (Sl + j) - S.y * S.y), 0}; }

TEST_F(GarmentBacks, SemiFittedBackFollowsTheConstruction)
{
    const std::vector<Stroke> s = Back(901);
    EXPECT_STREQ(Draft.PieceTitle, "Semi-Fitted back");
    const Point2D S = Tip(8, 0.25), N = Neck(S, -0.125);
    // F lies on the shoulder line, 2.5 from the neck. The facing points below mirror x to -x - 1,
    // so center back at x = 0 lands on the extension edge at x = -1.
    const Point2D F = kit::PointToward(N, S, 2.5);
    // WS = (BW/2 + 2.625, waist + 0.25).
    ExpectDrawn(s, {{"S", S},
                    {"N", N},
                    {"CBN", {0, 1.5}},
                    {"CBW", {0, 17}},
                    {"U", {9.875, 10.5}},
                    {"WS", {8.625, 17.25}},
                    {"hem at center back", {0, 22}},
                    {"hem", {7.25, 22}},
                    {"hem corner", {9.25, 21.75}},
                    {"extension top", {-1, 1.5}},
                    {"extension bottom", {-1, 22}},
                    {"facing shoulder", {-N.x - 1, 0}},
                    {"facing F", {-F.x - 1, F.y}},
                    {"facing at center back, 6.5 deep", {-1, 8}},
                    {"facing neck at center back", {-1, 1.5}},
                    {"facing neck seam at center back", {-1, 1.5 - 0.375}}});
    // The seam allowance beyond the side: (U.x + d, U.y - d) to (WS.x + d, WS.y).
    ExpectDrawn(s, {{"underarm allowance", {10.5, 9.875}}, {"waist allowance", {9.25, 17.25}}});
}

TEST_F(GarmentBacks, EachGarmentPlacesItsUnderarmSideAndHem)
{
    // The (12 + 14) / 4 = 6.5 here returns in the waist of 905, where the side is 6.5 + 2 + 1.875
    // = 10.375. The same 1.875 moves its hem corner to 10 - 0.75 + 1.875 = 11.125 and its pleat to
    // 5.375.
    const double r = ((12.0 + 14) / 4 + 1) / 4;  // 1.875
    struct Case {
        int code;
        std::vector<Named> points;
    };
    // For 902 the neck point is solved at y = 0 first and then lowered by 0.25, so its x comes
    // from the unlowered shoulder.
    const Case cases[] = {
        {902, {{"U", {(18 + 18) / 4.0 + 0.875, 10.25}}, {"side at the hem", {10.2, 23}}, {"hem", {9.875, 23}},
               {"CBW", {0, 23}}, {"N 0.25 down", {Neck(Tip(8.75, 0.75), 1.25).x, 0.25}}, {"CBN", {0, 1.75}}}},
        {903, {{"U 1 further out", {10, 10.75}}, {"hem", {0, 23}}, {"hem end", {8.375, 23}}, {"Hc", {10.375, 22.75}},
               {"dart top", {3.5, 11.25}}, {"dart point", {3.375, 24}}}},
        {905, {{"U", {10.75, 10.25}}, {"side at the waist", {6.5 + 2 + r, 17.25}},
               {"side above the hem", {10 + 1.375 + r - 1, 22.5}}, {"hem corner", {10 - 0.75 + r, 23}},
               {"hem at center back", {0, 23}}, {"pleat", {2.5 + 1 + r, 17.25}}}},
        {930, {{"U", {10, 11.25}}, {"side at the hem", {10, 29}}, {"CBW", {0, 29}}, {"slit", {9.75, 25}},
               {"center-back mark", {-0.25, 6}}}},
        {931, {{"U", {10.125, 10.25}}, {"side at the hem", {10.125, 24}}, {"CBW", {0, 24}}}},
        {932, {{"side end", {10, 28.625}}, {"hem", {7, 29}}, {"CBW", {0, 29}}}},
    };
    for (const Case& c : cases) {
        // Fixes the neckline option before each draft, since the tunic 930 changes its neck with
        // it.
        Style.StyleOptionIndex = 1;
        const std::vector<Stroke> s = Back(c.code);
        for (const Named& n : c.points)
            EXPECT_TRUE(Drawn(s, n.p)) << c.code << " " << n.name << " (" << n.p.x << ", " << n.p.y << ")";
    }
}

TEST_F(GarmentBacks, SleevelessStylesTakeTheirTitleAndLoseTheNotch)
{
    struct Case {
        int code, sleeved, sleeveless;
        const char* title;
    };
    const Case cases[] = {
        {902, 21, 23, "Sleeveless  Back Fitted Pullover"},
        {903, 13, 16, "Sleeveless back Armhole Princess Dress Shirt"},
        {904, 13, 16, "Sleeveless back Shoulder Princess Dress Shirt"},
        {905, 17, 20, "Sleeveless back Loose Dress Shirt"},
        {930, 7, 9, "Sleeveless Back Tunic"},
        {932, 10, 12, "Sleeveless Back Tunic"},
    };
    for (const Case& c : cases) {
        Style.CurrentStyleIndex = c.sleeved;
        // Taking the difference of two counts cancels the other short horizontal marks that both
        // versions draw, leaving just the two strokes of the notch.
        const int sleevedTicks = Ticks(Back(c.code));
        EXPECT_STRNE(Draft.PieceTitle, c.title) << c.code;
        Style.CurrentStyleIndex = c.sleeveless;
        const int sleevelessTicks = Ticks(Back(c.code));
        EXPECT_STREQ(Draft.PieceTitle, c.title) << c.code;
        EXPECT_EQ(sleevedTicks - sleevelessTicks, 2) << c.code;  // the double notch
    }
    // The sleeveless pullover's shoulder ends 1.375 nearer the neck.
    Style.CurrentStyleIndex = 23;
    // The distance is measured from the tip S toward the neck point already lowered to y = 0.25,
    // not toward N itself.
    const Point2D S = Tip(8.75, 0.75), N = Neck(S, 1.25);
    EXPECT_TRUE(Drawn(Back(902), kit::PointToward(S, {N.x, 0.25}, 1.375)));
}

TEST_F(GarmentBacks, TunicNecklinesMoveTheNeckPointAndLowerTheBack)
{
    const Point2D S = Tip(8.75, 0.75);  // (15.5 + 2)/2
    const Point2D N = Neck(S, 1);
    struct Case {
        int option;
        double move, cbn, facing;
    };
    // For option 1 the neck point slides 0.5 along the shoulder from N, about (2.75, 0), and
    // center back drops from 1.5 to 2. The facing's 2.5 is counted from the moved point, so F is 3
    // from N. With no extension here, the facing mirrors x to -x.
    const Case cases[] = {{1, 0.5, 2, 2.5}, {8, 0.5, 2, 2.5}, {9, 2.5, 4.5, 3}, {13, 1.75, 4.5, 3}, {20, 2.5, 4, 3}};
    for (const Case& c : cases) {
        Style.StyleOptionIndex = c.option;
        const std::vector<Stroke> s = Back(930);
        const Point2D moved = kit::PointToward(N, S, c.move);
        const Point2D F = kit::PointToward(moved, S, c.facing);
        EXPECT_TRUE(HasPath(s, {{0, 29}, {0, c.cbn}})) << c.option;
        EXPECT_TRUE(HasPath(s, {moved, S})) << c.option;
        EXPECT_TRUE(HasPath(s, {{-moved.x, moved.y}, {-F.x, F.y}})) << c.option;  // the facing's shoulder
    }
}

TEST_F(GarmentBacks, ThePrincessDressShirtsDrawOneBack)
{
    const std::vector<Stroke> armhole = Back(903);
    EXPECT_STREQ(Draft.PieceTitle, "Back Armhole Princess Dress Shirt");
    const std::vector<Stroke> shoulder = Back(904);
    EXPECT_STREQ(Draft.PieceTitle, "Back Shoulder Princess Dress Shirt");
    // Fatal on purpose: the loop indexes both drafts with the same i, and the inner size check
    // protects k likewise.
    ASSERT_EQ(armhole.size(), shoulder.size());
    for (std::size_t i = 0; i < armhole.size(); ++i) {
        ASSERT_EQ(armhole[i].size(), shoulder[i].size()) << i;
        for (std::size_t k = 0; k < armhole[i].size(); ++k)
            EXPECT_TRUE(Near(armhole[i][k], shoulder[i][k])) << i << " " << k;
    }
}

TEST_F(GarmentBacks, WithoutSeamAllowancesTheOutlineStaysAndTheAllowancesGo)
{
    const double r = ((12.0 + 14) / 4 + 1) / 4;
    const std::vector<Stroke> with = Back(905);
    Draft.SeamAllowance = 0;
    // Back still expects a result of 1 here, so a zero allowance leaves the error text in the
    // status while the draft itself succeeds.
    const std::vector<Stroke> without = Back(905);
    EXPECT_EQ(status.text, "Error drawing armhole seam allowance.");
    // The hem corner belongs to the outline: where it is whatever the setting.
    EXPECT_TRUE(Drawn(with, {10 - 0.75 + r, 23}));
    EXPECT_TRUE(Drawn(without, {10 - 0.75 + r, 23}));
    // The side allowance's corner (U.x + d, U.y - d).
    EXPECT_TRUE(Drawn(with, {10.75 + 0.625, 10.25 - 0.625}));
    // With d = 0.625 this corner is (11.375, 9.625).
    EXPECT_FALSE(Drawn(without, {10.75 + 0.625, 10.25 - 0.625}));
    EXPECT_LT(without.size(), with.size());
}

TEST_F(GarmentBacks, ChecksStopBeforeDrawing)
{
    Record().HipCircumference = 0;
    for (int code : {901, 902, 903, 904, 905, 930, 931, 932}) {
        // Cleared on each pass so that a message left by the previous code cannot satisfy the
        // check. The result likewise starts at 1, so the 0 must come from the draft.
        status.text.clear();
        int result = 1;
        const std::vector<Stroke> s = CaptureStrokes([code] { return DraftBackBodice(code, 100); }, &result);
        EXPECT_EQ(result, 0) << code;
        EXPECT_TRUE(s.empty()) << code;
        EXPECT_EQ(status.text, "Please enter a hip circumference measurement.") << code;
    }
    // A missing measurement is reported by status text alone, whereas the shoulder slope failure
    // below also beeps once.
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(Back(101).empty(), false);  // the sloper needs no hip

    // The widest garment shoulder, (15.5 + 2)/2, against a slope just short of it.
    Record().HipCircumference = 40;
    // Half the shoulder width is 8.75, so 8.7 fails by 0.05. Adding the 0.75 ease would give 9.45
    // and pass, so the check has to use the bare measurement.
    Record().BackShoulderSlope = 8.7f;
    status.text.clear();
    EXPECT_EQ(DraftBackBodice(930, 100), 0);
    EXPECT_EQ(status.text, "The shoulder slope must be more than 1/2 the width across shoulders.");
    EXPECT_EQ(dialogs.beeps, 1);
}

}  // namespace
