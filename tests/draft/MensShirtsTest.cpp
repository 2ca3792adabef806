/*
 * Drafts men's dress shirt backs and fronts from a hand-worked measurement record and checks the
 * captured strokes. SetShirtRecord fills the shared record; Capture then puts the option and back
 * styling into the shared Style object and runs one of the two draft routines. Since routines read
 * these globals, a test changes the record or seam allowance before it captures. The back has y
 * growing toward the hem, while the front has negative x and y falling toward the hem. The lower
 * back is drawn 2 below its true place, apart from the yoke. The last tests load size files and
 * compare front seams with back seams.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/MensShirts.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"
#include "support/CapturedStrokes.h"
#include "support/RoundBodiceRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A record worked by hand (3-4-5 and 8-15-17 triangles):
//   back: W 18, CBN (0, 1), yA 9.5, yU0 10.5, yB 5.25, yM 7.875, H 30,
//   S0 (8, 3), N0 (4, 0); convertible fitted: S (9, 3.75) raised to
//   (9, 2.75), N (4, -0.5), U (10.5, 11.5);
//   front: Wf -18, CFN (0, -3), S (-8, -3), N (-4, 0); fitted: S carried
//   to (-8.4, -3.3), U (-10.5, -11.5), A (-7.65, -7).
void SetShirtRecord()
{
    // The round record comes first because it supplies the fields not set here. The assignments
    // after it must not be moved above it.
    SetRoundRecord();
    MeasurementRecord& r = Record();
    r.BackFullLength = 18;
    r.CenterBackWaistLength = 17;
    r.BackWidthAcrossShoulders = 16;
    r.BackShoulderSlope = 17;
    r.ShoulderLength = 5;
    // Half of this plus 1.5 is the underarm's x, 10.5.
    r.BackFullBodyWidth = 18;
    r.FrontFullLength = 18;
    r.CenterFrontWaistLength = 15;
    r.FrontWidthAcrossShoulders = 16;
    r.FrontShoulderSlope = 17;
    r.FrontBodyWidth = 18;
}

// The back's shoulder keeps its direction from N to the raised tip and takes
// the length of the front's: 5 + 0.5 fitted, 5 + 2.5 loose.
Point2D BackTip(Point2D raised, double length)
{
    // Must agree with the raised neck point of SetShirtRecord, since the expected tips are
    // measured from it.
    const Point2D N{4, -0.5};
    const double d = Dist(N, raised);
    return {N.x + length * (raised.x - N.x) / d, N.y + length * (raised.y - N.y) / d};
}
// The raised tip is about 5.96 from N, so it is pulled in to about (8.61, 2.50). The loose tip is
// about 7.21 away and is pushed out to about (10.24, 3.66).
const Point2D FittedS = BackTip({9, 2.75}, 5.5);
const Point2D LooseS = BackTip({10, 3.5}, 7.5);
const double FittedBx = FittedS.x - 0.75;

class MensShirts : public RoundBodiceTest {
protected:
    // The base fixture is set up first; the shirt's record then replaces the measurements it needs
    // changed.
    void SetUp() override
    {
        RoundBodiceTest::SetUp();
        SetShirtRecord();
    }

    // Styling runs from 960 to 963: center tucks, side tucks, inverted pleat, plain. The result
    // check does not stop the test, so a failed draft still returns its strokes.
    std::vector<Stroke> Capture(int (*routine)(int, int), int code, int option, int styling = 960)
    {
        Style.StyleOptionIndex = option;
        Style.BackStyling = styling;
        int result = 0;
        auto strokes = CaptureStrokes([&] { return routine(code, 100); }, &result);
        EXPECT_EQ(result, 1) << code << "/" << option << ": " << status.text;
        return strokes;
    }
};

// The side seam: the stroke that runs from the underarm down to the hem,
// both ends at the underarm's x.
const Stroke* SideSeam(const std::vector<Stroke>& strokes, double x)
{
    // More than 10 points tells the sampled seam from straight lines such as center front. Just
    // the ends are held to x, so the seam may curve between them.
    for (const Stroke& s : strokes)
        if (s.size() > 10 && std::fabs(s.front().x - x) < 1e-9 && std::fabs(s.back().x - x) < 1e-9)
            return &s;
    return nullptr;
}

struct DrawnCase {
    const char* what;
    int (*routine)(int, int);
    int code, option, styling;
    const char* title;
    std::vector<Stroke> paths;
};

TEST_F(MensShirts, DrawTheirNamedPoints)
{
    const auto Back = DraftMensShirtBack;
    const auto Front = DraftMensShirtFront;
    // The 2 by which the lower back is moved explains its numbers: the yoke ends at 4 and the
    // lower back starts at 6, and the hem at 30 shows at 32. The front shoulder is carried on by
    // 0.5 fitted or 2.5 loose: (-8, -3) becomes (-8.4, -3.3) or (-10, -4.5). The round collar's
    // neck point sits 1 along that shoulder, at (-4.8, -0.6).
    const DrawnCase cases[] = {
        {"fitted back", Back, 25, 1, 963, "Back Men's Fitted Dress Shirt",
         {{{0, 1}, {0, 4}},                                            // CBN down the yoke
          {{4, -0.5}, FittedS},                                        // N - S
          {{0, 6}, {0, 32}},                                           // center back, drawn low
          {{5.25, 14}, {5, 20}, {5.25, 26.5}, {5.5, 20}, {5.25, 14}},  // the dart at U.x / 2
          {{0, 15}, {1, 15}, {1, 20}, {0, 20}},                        // fold mark, not lowered
          {{0, 4.625}, {FittedBx, 4.625}},                             // yoke seam allowance
          {{0, 5.375}, {FittedBx, 5.375}}}},
        {"center tucks", Back, 25, 1, 960, "Back Men's Fitted Dress Shirt",
         {{{-1, 6}, {0, 32}}, {{-0.5, 6}, {-0.5, 6.25}}, {{0.5, 6}, {0.5, 6.25}}}},
        {"side tucks", Back, 25, 1, 961, "Back Men's Fitted Dress Shirt",
         {{{-1, 6}, {-1, 32}}, {{5, 6}, {5, 8}}, {{6, 6}, {6, 8}}, {{0, 32}, {-1, 32}}}},
        {"inverted pleat", Back, 25, 1, 962, "Back Men's Fitted Dress Shirt",
         {{{-1, 6}, {-1, 32}}, {{0, 6}, {0, 8}}, {{-1, 15}, {0, 15}, {0, 20}, {-1, 20}}}},
        {"loose back", Back, 36, 1, 960, "Back Men's Loose Dress Shirt",
         {{{10.5, 32}, {0, 32}}}},  // straight hem
        {"round collar back", Back, 25, 5, 963, "Back Men's Fitted Dress Shirt",
         {{{0, 1.75}, {0, 4}}}},
        {"fitted front", Front, 25, 1, 960, "Front Fitted Dress Shirt Conv. collar",
         {{{-7.65, -7}, {-8.4, -3.3}, {-4, 0}},                        // A - S - N
          {{0, -3}, {0, -30}},                                         // center front
          {{1, -3}, {1, -30}},                                         // fold line
          {{0, -3}, {1, -3}},
          {{-4, -14}, {-3.625, -18}, {-4, -23}, {-4.375, -18}, {-4, -14}},
          {{-2, -6}, {-2, -23}}}},
        {"round collar front", Front, 25, 6, 960, "Front Fitted Dress Shirt Round Collar",
         {{{-7.65, -6.75}, {-8.4, -3.3}, {-4.8, -0.6}},
          {{-7, -11.5}, {-2, -11.5}, {-2, -16.5}, {-7, -16.5}, {-7, -11.5}}}},  // pocket
        {"loose front", Front, 36, 1, 960, "Front Loose Dress Shirt Conv. collar",
         {{{-9.25, -7}, {-10, -4.5}, {-4, 0}}}},
    };
    for (const DrawnCase& c : cases) {
        const std::vector<Stroke> s = Capture(c.routine, c.code, c.option, c.styling);
        EXPECT_STREQ(Draft.PieceTitle, c.title) << c.what;
        for (std::size_t i = 0; i < c.paths.size(); ++i)
            EXPECT_TRUE(HasPath(s, c.paths[i])) << c.what << ", path " << i;
    }
}

TEST_F(MensShirts, LevelsAndCurvesEndWhereTheyShould)
{
    // Back: the lower armhole from (Bx, yM) to U and the side from U, drawn low.
    std::vector<Stroke> back = Capture(DraftMensShirtBack, 25, 1);
    EXPECT_NE(StrokeStartingAt(back, {FittedBx, 9.875}), nullptr);
    // The fitted underarm at 11.5 shows at 13.5. The loose one is an inch deeper, so it is sought
    // at 14.5.
    const Stroke* side = StrokeStartingAt(back, {10.5, 13.5});
    ASSERT_NE(side, nullptr);
    EXPECT_POINT(side->back(), 10.5, 28.5);  // H - 3.5, drawn low
    back = Capture(DraftMensShirtBack, 36, 1);
    side = StrokeStartingAt(back, {10.5, 14.5});
    ASSERT_NE(side, nullptr);
    // The loose shirt has a straight hem, so its side runs the full way to 30 + 2, without the
    // fitted side's rise of 3.5.
    EXPECT_POINT(side->back(), 10.5, 32);

    // Front: the side from U, the armhole from U up to A.
    std::vector<Stroke> front = Capture(DraftMensShirtFront, 25, 1);
    EXPECT_NE(StrokeStartingAt(front, {-10.5, -11.5}), nullptr);  // the armhole
    side = SideSeam(front, -10.5);
    ASSERT_NE(side, nullptr);
    EXPECT_POINT(side->front(), -10.5, -11.5);
    // The same rise of 3.5 as on the fitted back, from -30 to -26.5, so that the side seams can
    // match.
    EXPECT_POINT(side->back(), -10.5, -26.5);
    front = Capture(DraftMensShirtFront, 36, 1);
    side = SideSeam(front, -10.5);
    ASSERT_NE(side, nullptr);
    EXPECT_POINT(side->front(), -10.5, -12.5);
    EXPECT_POINT(side->back(), -10.5, -30);
}

TEST_F(MensShirts, ButtonsSpreadFromTheNeckToBelowTheWaist)
{
    const std::vector<Stroke> s = Capture(DraftMensShirtFront, 25, 1);
    // Five centers in equal steps: (23 - 3.5) / 4 = 4.875. Each button is a cross of two
    // diagonals, 0.5 wide and high.
    for (double c : {-3.5, -8.375, -13.25, -18.125, -23.0}) {
        EXPECT_TRUE(HasPath(s, {{-0.25, c + 0.25}, {0.25, c - 0.25}})) << c;
        EXPECT_TRUE(HasPath(s, {{-0.25, c - 0.25}, {0.25, c + 0.25}})) << c;
    }
}

TEST_F(MensShirts, TheOptionNumberChoosesCollarAndPocketByFit)
{
    struct Row {
        int code, option;
        bool round, pocket;
    };
    // The two fits number their options differently: 5 is a round collar under 25 and a
    // conventional one under 36, and 7 is the reverse.
    const Row rows[] = {{25, 5, true, false},  {36, 5, false, false}, {25, 7, false, false},
                        {36, 7, true, false},  {25, 12, true, true},  {25, 14, false, true},
                        {36, 4, true, true},   {36, 2, false, true},  {25, 1, false, false}};
    for (const Row& r : rows) {
        const std::vector<Stroke> front = Capture(DraftMensShirtFront, r.code, r.option);
        const std::string title = Draft.PieceTitle;
        EXPECT_EQ(title.find(" Round Collar") != std::string::npos, r.round) << title;
        EXPECT_EQ(title.find(" Conv. collar") != std::string::npos, !r.round) << title;
        // The pocket's top edge is level with the underarm, which is an inch lower in the loose
        // shirt.
        const double Uy = r.code == 25 ? -11.5 : -12.5;
        EXPECT_EQ(HasPath(front, {{-7, Uy}, {-2, Uy}, {-2, Uy - 5}}), r.pocket)
            << r.code << "/" << r.option;
        const std::vector<Stroke> back = Capture(DraftMensShirtBack, r.code, r.option);
        // Front and back must take the same collar from one option number. The round collar lowers
        // the center back neck from 1 to 1.75.
        EXPECT_EQ(HasPath(back, {{0, r.round ? 1.75 : 1.0}, {0, 4}}), true)
            << r.code << "/" << r.option;
    }
}

TEST_F(MensShirts, ChecksStopWithTheirMessages)
{
    struct Row {
        const char* what;
        int (*routine)(int, int);
        // Applied to a fresh record just before the draft. The lambdas capture nothing, which lets
        // them convert to plain function pointers.
        void (*change)();
        const char* message;
        bool beep;
        // The rows with incomplete measurements set the current style to 0; those with
        // measurements that do not fit together leave it alone.
        bool resetsStyle;
    };
    // Half of 34.02 is 17.01, just over the slope of 17, so the triangle has no third side. A
    // ShoulderLength of 2 cannot span the 3 between the tip and the neck line.
    const Row rows[] = {
        {"back width", DraftMensShirtBack, [] { Record().BackWidthAcrossShoulders = 34.02f; },
         "The shoulder slope must be more than 1/2 the width across shoulders.", true, false},
        {"front width", DraftMensShirtFront, [] { Record().FrontWidthAcrossShoulders = 34.02f; },
         "Measurement Error.", true, false},
        // The yoke seam takes the front shoulder's length: no front, no back.
        {"front width in back", DraftMensShirtBack,
         [] { Record().FrontWidthAcrossShoulders = 34.02f; }, "Measurement Error.", true, false},
        {"back missing", DraftMensShirtBack, [] { Record().Neck = 0; },
         "Back measurements incomplete.", true, true},
        {"front missing in back", DraftMensShirtBack, [] { Record().FrontWaist = 0; },
         "Front measurements incomplete.", true, true},
        {"front missing", DraftMensShirtFront, [] { Record().FrontWaist = 0; },
         "Front measurements incomplete.", false, true},
        {"back missing in front", DraftMensShirtFront, [] { Record().Neck = 0; },
         "Back measurements incomplete.", false, true},
        {"shoulder too short", DraftMensShirtBack, [] { Record().ShoulderLength = 2; },
         "Measurement Error.", true, false},
        {"front shoulder too short", DraftMensShirtFront, [] { Record().ShoulderLength = 2; },
         "Measurement Error.", true, false},
    };
    for (const Row& r : rows) {
        // Undoes the previous row's change, so that each row fails for its own reason.
        SetShirtRecord();
        r.change();
        // Set again for every row, because a routine may have cleared it in the one before.
        Style.CurrentStyleIndex = 25;
        dialogs.beeps = 0;
        status.text.clear();
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 0);
        EXPECT_EQ(r.routine(25, 100), 0) << r.what;
        EXPECT_EQ(status.text, r.message) << r.what;
        EXPECT_EQ(dialogs.beeps > 0, r.beep) << r.what;
        EXPECT_EQ(Style.CurrentStyleIndex, r.resetsStyle ? 0 : 25) << r.what;
        EXPECT_EQ(Draft.BoundsMaxX - Draft.BoundsMinX, 0) << r.what;
    }
    // Half the width equal to the slope passes.
    SetShirtRecord();
    // With 17 * 17 - 17 * 17 = 0 the tip drops to 18 below the neck line, so the shoulder needs 20
    // instead of 5 to reach up to it.
    Record().BackWidthAcrossShoulders = 34;
    Record().FrontWidthAcrossShoulders = 34;
    Record().ShoulderLength = 20;
    // Puts the underarm at 50 / 2 + 1.5 = 26.5, outside a tip that now lies at 17 or more.
    Record().BackFullBodyWidth = 50;
    Record().FrontBodyWidth = 50;
    Record().FrontFullBodyWidth = 60;
    status.text.clear();
    Capture(DraftMensShirtBack, 25, 1);
    Capture(DraftMensShirtFront, 25, 1);

    for (int code : {24, 26, 0}) {
        EXPECT_EQ(DraftMensShirtBack(code, 100), 0);
        EXPECT_EQ(status.text, "There is no dress shirt of this style.");
        EXPECT_EQ(DraftMensShirtFront(code, 100), 0);
    }
    // One past the last styling that the cases above draw.
    Style.BackStyling = 964;
    EXPECT_EQ(DraftMensShirtBack(25, 100), 0);
    EXPECT_EQ(status.text, "There is no back styling of this kind.");
}

TEST_F(MensShirts, TheFoldLineWordsArePrintedOnly)
{
    for (int printer : {0, 1}) {
        RecordingDC dc;
        StartBoundsPass(&dc, 100, printer);
        DraftMensShirtFront(25, 100);
        StartDrawingPass();
        DraftMensShirtFront(25, 100);
        const auto texts = std::count_if(dc.calls.begin(), dc.calls.end(), [](const std::string& c) {
            // rfind with position 0 can match nowhere but at the start, so this is a prefix test.
            // The count covers the calls of both passes.
            return c.rfind("text", 0) == 0;
        });
        EXPECT_EQ(texts, printer ? 10 : 0);
    }
}

TEST_F(MensShirts, WithoutSeamAllowanceTheBackStillMarksItsSeams)
{
    Draft.SeamAllowance = 0;
    const std::vector<Stroke> back = Capture(DraftMensShirtBack, 25, 1);
    // The message does not mean refusal: Capture has already checked that the routine returned 1.
    EXPECT_EQ(status.text, "Error drawing neck seam allowance.");
    // With an allowance of 0.625 the two edges have lines at 4.625 and 5.375. At 0 a single line
    // on the seam itself is expected.
    EXPECT_TRUE(HasPath(back, {{0, 4}, {FittedBx, 4}}));  // the yoke seam's mark line
    // The shoulder's mark line carries 3/8 on beyond the neck point.
    const double m = 3.25 / 5;  // N (4, -0.5) to S (9, 2.75)
    // Turns the slope m = 0.65 into a step along the shoulder: c is about 0.838, so the line ends
    // near (3.69, -0.70).
    const double c = 1 / std::sqrt(1 + m * m);
    EXPECT_TRUE(HasPath(back, {FittedS, {4 - 0.375 * c, -0.5 - 0.375 * m * c}}));

    status.text.clear();
    const std::vector<Stroke> front = Capture(DraftMensShirtFront, 25, 1);
    EXPECT_EQ(status.text, "Error drawing armhole seam allowance.");
    // Remembered so that the check at the end can show that a front with an allowance writes no
    // message at all.
    const int writes = status.writes;
    Draft.SeamAllowance = 0.625f;
    const std::vector<Stroke> allowed = Capture(DraftMensShirtFront, 25, 1);
    EXPECT_GT(allowed.size(), front.size());
    EXPECT_EQ(status.writes, writes);
}

TEST_F(MensShirts, CaptureAsksForFewPoints)
{
    const std::vector<Stroke> back = Capture(DraftMensShirtBack, 36, 1);
    const Stroke* lower = StrokeStartingAt(back, {LooseS.x - 0.75, 9.875});
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->size(), 12u);
    const Stroke* side = StrokeStartingAt(back, {10.5, 14.5});
    ASSERT_NE(side, nullptr);
    // The underarm is drawn first and the sampled points follow it, hence 13.
    EXPECT_EQ(side->size(), 1 + 12u);  // from U through all 12 points
    const std::vector<Stroke> front = Capture(DraftMensShirtFront, 25, 1);
    const Stroke* frontSide = SideSeam(front, -10.5);
    ASSERT_NE(frontSide, nullptr);
    EXPECT_EQ(frontSide->size(), 15u);
    // 40 armhole points asked: 41 returned, U and the quarter from 31 to 40.
    const Stroke* armhole = StrokeStartingAt(front, {-10.5, -11.5});
    ASSERT_NE(armhole, nullptr);
    // U itself and the ten points from 31 to 40.
    EXPECT_EQ(armhole->size(), 11u);
}

TEST_F(MensShirts, AShoulderTipBelowTheYokeLinePutsTheWholeArmholeOnTheLowerBack)
{
    Record().BackShoulderSlope = 8.5f;  // S0 (8, 18 - sqrt(8.25)), far down
    // The tip is now about 15.13 below the neck line, and the record's usual 5 could not reach it.
    Record().ShoulderLength = 16;
    const std::vector<Stroke> s = Capture(DraftMensShirtBack, 25, 1);
    // The neck point's x changes with this record, so the shoulder is recognized by the raised
    // neck level of -0.5 and by having two points.
    const Stroke* shoulder = nullptr;
    for (const Stroke& k : s)
        if (k.size() == 2 && k.front().y == -0.5)
            shoulder = &k;
    ASSERT_NE(shoulder, nullptr);
    const Point2D S = shoulder->back();
    // Confirms the premise: the yoke line is at y = 4 and the tip lies below it. Otherwise the
    // checks that follow would test the ordinary case.
    ASSERT_GT(S.y, 4);
    const Stroke* armhole = StrokeStartingAt(s, {S.x, S.y + 2});
    ASSERT_NE(armhole, nullptr);
    EXPECT_POINT(armhole->back(), S.x - 0.75, 7.875 + 2);  // to (Bx, yM), drawn low
    EXPECT_TRUE(HasPath(s, {{0, 1}, {0, 4}, {S.x - 0.75, 4}}));  // the yoke seam to Bx
}

bool LoadSize(const std::string& name)
{
    Measurements.Reset();
    const std::string path = std::string(QUILLMARK_SOURCE_DIR) + "/data/sizes/" + name + ".std";
    // Any result but Ok becomes false, and the caller's assertion then stops the test before it
    // drafts.
    return ReadMeasurementFile(path.c_str(), Measurements.Record) == MeasurementReadResult::Ok;
}

TEST_F(MensShirts, FrontAndBackSeamsMatch)
{
    for (const char* size : {"woman12", "man36", "man40", "man46"})
        for (int code : {25, 36})
            for (int option : {1, code == 25 ? 5 : 3}) {
                ASSERT_TRUE(LoadSize(size));
                const std::vector<Stroke> back = Capture(DraftMensShirtBack, code, option);
                const std::vector<Stroke> front = Capture(DraftMensShirtFront, code, option);
                const std::string what =
                    std::string(size) + " " + std::to_string(code) + "/" + std::to_string(option);
                const MeasurementRecord& r = Record();
                // The seams are found from the loaded record: half the body width plus 1.5 on each
                // piece, negative on the front.
                const Stroke* backSide = SideSeam(back, r.BackFullBodyWidth / 2.0 + 1.5);
                const Stroke* frontSide = SideSeam(front, -(r.FrontBodyWidth / 2.0 + 1.5));
                ASSERT_TRUE(backSide && frontSide) << what;
                // An eighth is allowed between the two sampled seams, in contrast to the tight
                // tolerance on their x.
                EXPECT_NEAR(StrokeLength(*backSide), StrokeLength(*frontSide), 0.125) << what;
                // The back's shoulder N - S starts at the raised neck point;
                // the front's is the end of the stroke A - S - N.
                const Stroke* backShoulder = nullptr;
                const Stroke* frontShoulder = nullptr;
                for (const Stroke& s : back)
                    if (s.size() == 2 && s.front().y == -0.5)
                        backShoulder = &s;
                // Starts at 1 because each stroke is compared with the one before it: A - S - N
                // begins where the armhole ended.
                for (std::size_t i = 1; i < front.size(); ++i)
                    if (front[i].size() == 3 && Near(front[i].front(), front[i - 1].back()))
                        frontShoulder = &front[i];
                ASSERT_TRUE(backShoulder && frontShoulder) << what;
                // The middle and last points are S and N. The first leg, A to S, belongs to the
                // armhole and is left out.
                EXPECT_NEAR(StrokeLength(*backShoulder), Dist((*frontShoulder)[1], (*frontShoulder)[2]),
                            0.125)
                    << what;
            }
}

}  // namespace
