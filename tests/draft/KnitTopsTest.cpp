/*
 * Drafts knit tops at 100 percent into lists of strokes and checks them against coordinates worked
 * by hand. Capture passes a code, a variant, a size number and a front flag to DraftKnitTop, and
 * the tests search the returned strokes for expected paths. The shared Draft object carries the
 * rest: its status line and seam allowance are set before a capture, its title or bounds read
 * after it. Further tests compare drafts with one another: front with back, band with opening,
 * loaded record with cleared one. The center fold lies at x = 0 and y grows from neck to hem.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/KnitTops.h"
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

class KnitTops : public testing::Test {
protected:
    StringSink status;
    ScriptedDialogs dialogs;

    // GoogleTest builds a new fixture for each test, so the shared pointer must be aimed at this
    // fixture's sink again.
    void SetUp() override { Draft.StatusLine = &status; }

    std::vector<Stroke> Capture(int code, int variant, int size, int front)
    {
        int result = 0;
        auto strokes = CaptureStrokes(
            [&] { return DraftKnitTop(code, variant, 100, size, front); }, &result);
        // A fatal ASSERT cannot be used in a function that returns a value. After a failed draft
        // the strokes are still returned, so callers must guard before they index or dereference.
        EXPECT_EQ(result, 1) << code << "/" << variant << ": " << status.text;
        return strokes;
    }
};

// Matches the two end points and ignores what lies between, so a curve can be found without
// knowing its sampled points. Direction counts: a stroke drawn from end to start is not found. The
// result points into the caller's vector, and is null when nothing matches.
const Stroke* StrokeStartingAt(const std::vector<Stroke>& strokes, Point2D start, Point2D end)
{
    for (const Stroke& s : strokes)
        if (s.size() >= 2 && Near(s.front(), start) && Near(s.back(), end))
            return &s;
    return nullptr;
}

// The length of everything drawn along the vertical x = x below y0: a side
// seam, with the hem band when it has one.
double LengthAlong(const std::vector<Stroke>& strokes, double x, double y0)
{
    // The x values are compared exactly, so a segment even slightly off the vertical adds nothing.
    // In a medium top a side from 11.375 to 29 gives 17.625 and a hem band from 29 to 31 adds 2. A
    // segment drawn twice counts twice.
    double length = 0;
    for (const Stroke& s : strokes)
        for (std::size_t i = 1; i < s.size(); ++i)
            if (s[i - 1].x == x && s[i].x == x && std::min(s[i - 1].y, s[i].y) >= y0)
                length += std::fabs(s[i].y - s[i - 1].y);
    return length;
}

// Starts at (x1, y1), goes along x first and repeats that corner to close, so an expected
// rectangle has five points in this order.
Stroke Rectangle(double x1, double y1, double x2, double y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

// Medium: L 29, D (10, 1.75), E (3.75, 0), F (10.5, 11.375). The tank top's
// strap: E -> D is (6.25, 1.75) long sqrt(42.125), so E' = E + 1.75 u and
// D' = E' + 1.75 u with u = (6.25, 1.75) / sqrt(42.125); its side moves in
// to 10 and its underarm up to 9.375.
const double U = 1.75 / std::sqrt(42.125);
// U is the share of E to D that 1.75 covers, about 0.27, so the strap runs from about (5.44, 0.47)
// to (7.12, 0.94).
const Point2D TankE{3.75 + 6.25 * U, 1.75 * U};
const Point2D TankD{3.75 + 12.5 * U, 3.5 * U};

// One draft and the paths it must contain. Strokes that are not listed do not fail the case.
struct DrawnCase {
    const char* what;
    int code, variant, size, front;
    const char* title;
    std::vector<Stroke> paths;
};

TEST_F(KnitTops, DrawTheirNamedPointsFromTheSizeTable)
{
    // The numbers follow from the size. For Medium the crew band starts at 10 + 3 = 13 and is 15.5
    // long, with its marks halfway at 7.75. The cropped turtleneck ends at 29 - 6 = 23, its
    // waistband starts 2 below that and its neck band 9 below.
    const DrawnCase cases[] = {
        {"T-shirt front", 26, 1, 2, 1, "Medium T-Shirt Front",
         {{{3.75, 0}, {10, 1.75}},                            // E - D
          {{10.5, 11.375}, {10.5, 29}},                       // F down the side
          {{0, 3}, {0, 29}},                                  // K - A
          {{0, 29}, {10.5, 29}},                              // the straight hem
          {{0, 19}, {1, 19}, {1, 24}, {0, 24}}}},             // the fold bracket
        {"T-shirt back", 26, 1, 2, 0, "Medium T-Shirt Back", {{{0, 1}, {0, 29}}}},
        {"shirttail", 28, 1, 2, 1, "Medium T-Shirt Front",
         {{{10.5, 11.375}, {10.5, 28}}, {{0, 29}, {0, 31.5}}}},
        {"side vent", 30, 1, 2, 0, "Medium T-Shirt Back", {{{10, 24}, {11, 24}}}},
        {"banded hem front", 32, 1, 2, 1, "Medium T-Shirt Front",
         {{{10.5, 29}, {10.5, 31}, {0, 31}, {0, 29}}}},
        {"banded hem back", 33, 1, 2, 0, "Medium T-Shirt Back",
         {{{10.5, 29}, {10.5, 31}, {0, 31}, {0, 29}}}},
        {"crew neck band", 27, 1, 2, 1, "Medium T-Shirt Front",
         {Rectangle(13, 0, 15.5, 15.5), {{12.75, 7.75}, {13.25, 7.75}},
          {{15.25, 7.75}, {15.75, 7.75}}}},
        {"V-neck", 26, 11, 2, 1, "Medium T-Shirt Front",
         {{{3.75, 0}, {0, 9}},
          {{0, 9}, {0, 29}},
          {{13, 0}, {14, 0.5}, {15, 0}, {15, 25}, {14, 24.5}, {13, 25}, {13, 0}}}},
        {"tank top", 37, 1, 2, 1, "Medium Tank Top Front",
         {{TankE, TankD}, {{10, 9.375}, {10, 29}}, {{0, 7}, {0, 29}}}},
        {"tank back", 37, 2, 2, 0, "Medium Tank Top Back", {{{0, 5}, {0, 29}}}},
        {"cropped turtleneck", 34, 3, 2, 1, "Medium TurtleNeck Front",
         {{{0, 3}, {0, 23}},
          {{0, 23}, {10.5, 23}},
          Rectangle(0, 25, 17.5, 31),    // waistband 35 on the fold
          Rectangle(0, 32, 15, 38)}},    // neck band 15
        {"turtleneck", 34, 1, 0, 1, "Extra Small TurtleNeck Front",
         {{{0, 27}, {9.5, 27}}, Rectangle(0, 36, 13, 42)}},
        {"extra large", 29, 1, 4, 1, "Extra Large T-Shirt Front",
         {{{4.25, 0}, {12, 1.75}}, {{13, 12.375}, {13, 30}}, Rectangle(15, 0, 17.5, 16.5)}},
        {"unknown size draws Large", 26, 1, 9, 1, "Large T-Shirt Front",
         {{{4, 0}, {11, 1.75}}, {{12, 12.875}, {12, 30}}}},
    };
    for (const DrawnCase& c : cases) {
        const std::vector<Stroke> s = Capture(c.code, c.variant, c.size, c.front);
        // The title belongs to the latest draft, so it is read after Capture and before the next
        // case.
        EXPECT_STREQ(Draft.PieceTitle, c.title) << c.what;
        for (std::size_t i = 0; i < c.paths.size(); ++i)
            EXPECT_TRUE(HasPath(s, c.paths[i])) << c.what << ", path " << i;
    }
}

TEST_F(KnitTops, CurvesRunBetweenTheirPoints)
{
    const std::vector<Stroke> front = Capture(26, 1, 2, 1);
    const Stroke* armhole = StrokeStartingAt(front, {10, 1.75}, {10.5, 11.375});
    ASSERT_NE(armhole, nullptr);
    // Fifty points make 49 equal steps of the parameter, which is why point 20 below lies at t =
    // 20/49. The assertion also protects that index.
    ASSERT_EQ(armhole->size(), 50u);
    // The quadratic from D through the control point (8, 9) to F.
    const double t = 20.0 / 49;
    // With t about 0.408 the weights of D, the control point and F are about 0.350, 0.483 and
    // 0.167, which gives roughly (9.12, 6.86).
    EXPECT_POINT((*armhole)[20], (1 - t) * (1 - t) * 10 + 2 * t * (1 - t) * 8 + t * t * 10.5,
                 (1 - t) * (1 - t) * 1.75 + 2 * t * (1 - t) * 9 + t * t * 11.375);
    EXPECT_NE(StrokeStartingAt(front, {3.75, 0}, {0, 3}), nullptr);  // the neckline E to K
    const std::vector<Stroke> tank = Capture(37, 1, 2, 1);
    EXPECT_NE(StrokeStartingAt(tank, TankD, {10, 9.375}), nullptr);
    EXPECT_NE(StrokeStartingAt(tank, TankE, {0, 7}), nullptr);
}

struct FrontMarks {
    int code, variant;
    bool pocket, placket, scoop;
};

TEST_F(KnitTops, TheVariantChoosesTheFrontsMarks)
{
    const Stroke pocket = Rectangle(2.5, 8, 6.5, 12);
    // A variant number has no fixed meaning across codes: 9 adds the placket under 26 and no mark
    // under 27, while 8 adds pocket and scoop under 26 but just the pocket under 27.
    const FrontMarks cases[] = {
        {26, 1, false, false, false}, {26, 2, true, false, false},  {26, 3, false, false, true},
        {26, 4, true, false, true},   {26, 5, false, true, false},  {26, 6, true, true, false},
        {26, 8, true, false, true},   {26, 9, false, true, false},  {26, 10, true, true, true},
        {27, 8, true, false, false},  {27, 9, false, false, false}, {27, 10, true, false, false},
        {27, 11, false, true, false}, {27, 12, true, true, false},  {33, 5, false, true, false},
        {37, 1, false, false, false}, {37, 2, true, false, false},  {37, 8, true, false, false},
        // The turtleneck has no pocket: its even variants carry the zipper.
        {34, 4, false, false, false},
    };
    for (const FrontMarks& c : cases) {
        const std::vector<Stroke> s = Capture(c.code, c.variant, 2, 1);
        const std::string what = std::to_string(c.code) + "/" + std::to_string(c.variant);
        // The placket and the scoop hang from K, the front neck point, which the tank top has at 7
        // instead of 3. With K at 3 the placket ends at 8.625 and the scoop runs from (0, 6) to
        // (3, 2). The pocket does not move with K.
        const double Ky = c.code == 37 ? 7 : 3;
        // Comparing with the flag tests both ways: a mark that should be absent fails the case as
        // surely as a missing one.
        EXPECT_EQ(HasPath(s, pocket), c.pocket) << what;
        EXPECT_EQ(HasPath(s, {{0, Ky}, {0.375, Ky}, {0.375, Ky + 5.625}, {0, Ky + 5.625}}),
                  c.placket)
            << what;
        EXPECT_EQ(HasPath(s, {{0, Ky + 3}, {3, Ky - 1}}), c.scoop) << what;
    }
    // The back has none of them.
    const std::vector<Stroke> back = Capture(26, 10, 2, 0);
    // Variant 10 of code 26 puts all three marks on the front. The back's neck point is at y = 1,
    // so the placket and scoop are looked for from that level.
    EXPECT_FALSE(HasPath(back, pocket));
    EXPECT_FALSE(HasPath(back, {{0, 1}, {0.375, 1}}));
    EXPECT_FALSE(HasPath(back, {{0, 4}, {3, 0}}));
}

TEST_F(KnitTops, FrontAndBackSeamsMatchInEverySize)
{
    const int styles[][2] = {{26, 1}, {28, 1}, {30, 1}, {32, 1}, {34, 3}, {37, 1}, {37, 8}};
    for (int size = 0; size < KnitSizeCount; ++size)
        for (const auto& style : styles) {
            const std::vector<Stroke> front = Capture(style[0], style[1], size, 1);
            const std::vector<Stroke> back = Capture(style[0], style[1], size, 0);
            const std::string what = std::to_string(style[0]) + " size " + std::to_string(size);
            // The first stroke is the shoulder, the second the side seam.
            ASSERT_GE(front.size(), 2u);
            ASSERT_GE(back.size(), 2u);
            EXPECT_NEAR(StrokeLength(front[0]), StrokeLength(back[0]), 1e-9) << what;
            // The front's underarm point is used for both pieces, so a back whose side lies on
            // another vertical measures 0 and fails.
            const Point2D F = front[1].front();
            // LengthAlong returns 0 when it finds nothing, and two zeros would agree. This bound
            // rules that out.
            EXPECT_GT(LengthAlong(front, F.x, F.y), 10) << what;
            EXPECT_NEAR(LengthAlong(front, F.x, F.y), LengthAlong(back, F.x, F.y), 1e-9) << what;
        }
}

// A knit band is stretched onto the opening it finishes: shorter than the
// opening, by no more than 30 percent.
void ExpectStretchedOnto(double band, double opening, const std::string& what)
{
    // Both limits are strict. The medium waistband of 35 goes onto 4 * 10.5 = 42, inside the range
    // from 29.4 to 42.
    EXPECT_LT(band, opening) << what;
    EXPECT_GT(band, 0.7 * opening) << what;
}

TEST_F(KnitTops, BandsFitTheOpeningsTheyFinish)
{
    for (int size = 0; size < KnitSizeCount; ++size) {
        const KnitSize::Body& k = KnitSizes[size].body;
        const std::string what = KnitSizes[size].name;
        const Point2D E{k.neckPointX, 0};
        const std::vector<Stroke> front = Capture(27, 1, size, 1);
        const std::vector<Stroke> back = Capture(27, 1, size, 0);
        const Stroke* frontNeck = StrokeStartingAt(front, E, {0, 3});
        const Stroke* backNeck = StrokeStartingAt(back, E, {0, 1});
        ASSERT_TRUE(frontNeck && backNeck) << what;
        // Front and back are cut on the fold: each neckline is half the opening.
        const double round = 2 * (StrokeLength(*frontNeck) + StrokeLength(*backNeck));
        // The V front runs straight from E to (0, 9), so a distance replaces the curve length:
        // 9.75 for Medium. The back neckline is the crew neck's.
        const double vNeck = 2 * (Dist(E, {0, 9}) + StrokeLength(*backNeck));
        ExpectStretchedOnto(k.bandPiece, round, what + " crew neck band");
        // The V-neck band is 25 long in every size, so this one number has to suit the smallest
        // and the largest opening.
        ExpectStretchedOnto(25, vNeck, what + " V-neck band");
        ExpectStretchedOnto(k.neckBand, round, what + " turtleneck band");
        ExpectStretchedOnto(k.waistband, 4 * k.sideX, what + " waistband");
        // The pieces drawn beside the front are these lengths.
        const double x = k.shoulderTipX + 3, L = k.length - 6;
        EXPECT_TRUE(HasPath(front, Rectangle(x, 0, x + 2.5, k.bandPiece))) << what;
        const std::vector<Stroke> v = Capture(26, 11, size, 1);
        EXPECT_TRUE(HasPath(v, {{x + 2, 0}, {x + 2, 25}})) << what;
        const std::vector<Stroke> t = Capture(34, 3, size, 1);
        EXPECT_TRUE(HasPath(t, Rectangle(0, L + 9, k.neckBand, L + 15))) << what;
        // The waistband is drawn on the fold, so the rectangle shows half its length, 17.5 for
        // Medium. Variant 3 is cropped, hence L = length - 6.
        EXPECT_TRUE(HasPath(t, Rectangle(0, L + 2, k.waistband / 2, L + 8))) << what;
    }
}

TEST_F(KnitTops, NoMeasurementChangesAKnitTop)
{
    ASSERT_EQ(ReadMeasurementFile(QUILLMARK_SOURCE_DIR "/data/sizes/man46.std", Record()),
              MeasurementReadResult::Ok);
    const std::vector<Stroke> measured = Capture(29, 6, 1, 1);
    ClearMeasurementRecord();
    const std::vector<Stroke> cleared = Capture(29, 6, 1, 1);
    // The loop below looks for measured strokes among the cleared ones, not the reverse, so equal
    // counts are needed to notice extra strokes.
    ASSERT_EQ(measured.size(), cleared.size());
    for (std::size_t i = 0; i < measured.size(); ++i)
        EXPECT_TRUE(HasPath(cleared, measured[i])) << "stroke " << i;
    EXPECT_EQ(status.writes, 0);
}

TEST_F(KnitTops, AllowancesFollowTheSeamAllowanceAndVanishWithIt)
{
    Draft.SeamAllowance = 0.5f;
    std::vector<Stroke> s = Capture(26, 1, 2, 1);
    EXPECT_TRUE(HasPath(s, {{0, 29.5}, {11, 29.5}}));        // hem
    // The side's allowance line starts at 11.375 - 0.5, above the underarm, and ends at the hem's
    // allowance line.
    EXPECT_TRUE(HasPath(s, {{11, 10.875}, {11, 29.5}}));     // side
    const Point2D u{6.25 / std::sqrt(42.125), 1.75 / std::sqrt(42.125)};
    // u points along the shoulder from E to D, and (u.y, -u.x) is its normal toward the outside.
    // The line lies 0.5 out, starts 0.375 before E and ends 0.5 past D: about (3.52, -0.58) to
    // (10.62, 1.40).
    const Point2D neckEnd{3.75 + 0.5 * u.y - 0.375 * u.x, -0.5 * u.x - 0.375 * u.y};
    const Point2D tipEnd{10 + 0.5 * (u.y + u.x), 1.75 + 0.5 * (u.y - u.x)};
    EXPECT_TRUE(HasPath(s, {neckEnd, tipEnd}));               // shoulder
    // The neckline's half-inch line follows it on the neck's side.
    const auto neck = std::find_if(s.begin(), s.end(), [](const Stroke& k) {
        return Near(k.front(), {3.75, 0}) && Near(k.back(), {0, 3});
    });
    ASSERT_NE(neck, s.end());
    // Relies on drawing order: the allowance line must be the stroke right after the neckline.
    const Stroke& line = *(neck + 1);
    EXPECT_EQ(line.size(), 49u);
    for (const Point2D& p : line) {
        double nearest = 1e9;
        for (const Point2D& q : *neck)
            nearest = std::min(nearest, Dist(p, q));
        // The distance is taken to the neckline's sampled points, not to the segments between
        // them, so it can differ a little from 0.5.
        EXPECT_NEAR(nearest, 0.5, 0.05);
        // Above the neckline where it runs below p.
        for (std::size_t i = 1; i < neck->size(); ++i) {
            const Point2D a = (*neck)[i - 1], b = (*neck)[i];
            // The neckline runs toward smaller x. The half-open range gives a shared point to one
            // segment and keeps the divisor below from being zero. Points beyond the neckline's x
            // range skip this check.
            if (b.x <= p.x && p.x < a.x) {
                EXPECT_LT(p.y, a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x));
            }
        }
    }
    // Taken before s is assigned again, which makes neck and line unusable.
    const std::size_t before = s.size();

    Draft.SeamAllowance = 0;
    s = Capture(26, 1, 2, 1);
    // Neckline line, shoulder, armhole, side and hem are gone.
    EXPECT_EQ(s.size(), before - 5);
    EXPECT_FALSE(HasPath(s, {{0, 29.5}, {11, 29.5}}));
}

TEST_F(KnitTops, StylesNoViewSendsAreRefusedWithAMessage)
{
    // Covers codes next to accepted ones and variants just outside a range: 37 accepts 8 in the
    // tests above and refuses 9 and 0 here.
    const int refused[][2] = {{25, 1}, {35, 1}, {38, 1}, {26, 0}, {26, 13}, {34, 7}, {37, 9}, {37, 0}};
    for (const auto& r : refused) {
        RecordingDC dc;
        // Without clearing, the message from the previous style would satisfy the check for this
        // one.
        status.text.clear();
        StartBoundsPass(&dc, 100, 0);
        EXPECT_EQ(DraftKnitTop(r[0], r[1], 100, 2, 1), 0) << r[0] << "/" << r[1];
        EXPECT_EQ(status.text, "There is no knit top of this style.");
        // Equal bounds show that the style was refused before anything was measured for drawing.
        EXPECT_EQ(Draft.BoundsMaxX - Draft.BoundsMinX, 0);
    }
}

}  // namespace
