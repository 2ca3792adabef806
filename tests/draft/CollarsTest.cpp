#include "canvas/DraftContext.h"
#include "draft/Bodices.h"
#include "draft/Collars.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"
#include "support/CapturedStrokes.h"
#include "support/RoundBodiceRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class Collars : public RoundBodiceTest {};

double Length(const Stroke& s, std::size_t from = 0, std::size_t to = SIZE_MAX)
{
    double length = 0;
    for (std::size_t i = from; i + 1 < s.size() && i < to; ++i)
        length += Dist(s[i], s[i + 1]);
    return length;
}

bool LoadSize(const std::string& name)
{
    Measurements.Reset();
    const std::string path = std::string(QUILLMARK_SOURCE_DIR) + "/data/sizes/" + name + ".std";
    return ReadMeasurementFile(path.c_str(), Measurements.Record) == MeasurementReadResult::Ok;
}

int Draw(int bodice, int collar, std::vector<Stroke>* strokes = nullptr)
{
    int result = 0;
    std::vector<Stroke> s = CaptureStrokes([=] { return DraftCollar(bodice, collar, 100); }, &result);
    if (strokes)
        *strokes = std::move(s);
    return result;
}

const double Sl = 5.2f;

// ---------------------------------------------------------------------------
// Necklines

TEST_F(Collars, BackNecklinesFollowTheirBodices)
{
    // Round record: CBN.y 1.5 and N.x = sqrt(2.5^2 - 1.5^2) = 2 for the block.
    struct Case {
        int bodice;
        double depth, width;
    };
    const double tip = 17 - std::sqrt(17.25 * 17.25 - 64);  // 931: S (8, tip)
    const Case cases[] = {
        {101, 1.5, 2},
        {102, 1.75, 2.125},
        {931, 1.5, 8 - std::sqrt((Sl + 0.25) * (Sl + 0.25) - tip * tip)},
        {25, 1.5 + 0.5, 7.75 - std::sqrt(Sl * Sl - std::pow(17 - std::sqrt(17 * 17 - 7.75 * 7.75), 2))},
    };
    for (const Case& c : cases) {
        double B = 0;
        ASSERT_EQ(BackNecklineLength(c.bodice, B), 1) << c.bodice;
        EXPECT_NEAR(B, 3.14 * std::sqrt((c.depth * c.depth + c.width * c.width) / 2), 1e-9) << c.bodice;
    }
}

TEST_F(Collars, TheFrontNecklineIsTheDrawnFrontsTwice)
{
    double F = 0;
    ASSERT_EQ(FrontNecklineLength(0, F), 1);
    const std::vector<Stroke> front = CaptureStrokes([] { return DraftFrontBodice(1, 100); });
    ASSERT_FALSE(front.empty());
    EXPECT_NEAR(F, 2 * Length(front[0]), 1.0 / 32);  // the neckline, captured to 15 points

    // A shoulder wider than its slope: no front, F kept.
    Record().FrontShoulderSlope = 7.9f;
    F = 1.5;
    EXPECT_EQ(FrontNecklineLength(0, F), 0);
    EXPECT_EQ(F, 1.5);
    EXPECT_EQ(status.text, "The shoulder slope must be more than 1/2 the width across shoulders.");
}

TEST_F(Collars, NecklinesPersistBetweenCalls)
{
    ASSERT_EQ(Draw(931, 951), 1);
    const double F = Bodice.FrontNeckline, B = Bodice.BackNeckline;
    EXPECT_FLOAT_EQ(Bodice.Neckline, static_cast<float>(B + F));
    // The bias collar measures only the back; the front stays the band's.
    Record().ShoulderLength = 5.5f;
    ASSERT_EQ(Draw(931, 950), 1);
    EXPECT_EQ(Bodice.FrontNeckline, F);
    EXPECT_NE(Bodice.BackNeckline, B);
    // The knit tops' sizes, whatever the measurements.
    ASSERT_EQ(Draw(26, 2), 1);
    EXPECT_EQ(Bodice.Neckline, 15.0f);
    EXPECT_STREQ(Draft.PieceTitle, "Men's fitted conv collar");
}

// ---------------------------------------------------------------------------
// Pieces

TEST_F(Collars, MensFittedCollarAndBandForAKnitNeckline)
{
    // Size 2: B = 7.5 and N = 15, so N/2 = 7.5.
    std::vector<Stroke> s;
    ASSERT_EQ(Draw(30, 2, &s), 1);
    const std::vector<Stroke> paths = {
        {{1, 0.625}, {1, 3.25}, {8.75, 3.25}},              // collar, cutting line
        {{8.75, 3.25}, {9.125, 3.25}, {8.5, 0.25}},         // its front end
        {{1, 4.25}, {1, 6.25}, {6.5, 6.25}},                // band seam
        {{1, 4.625}, {1, 5.875}, {6.5, 5.875}},             // band cutting line
        {{4.75, 5.5}, {4.75, 6}},                           // shoulder
        {{8.5, 4.5}, {8.5, 5}},                             // center front
        {{1, 1.25}, {2, 1.25}, {2, 2.75}, {1, 2.75}},       // fold bracket
    };
    for (const Stroke& path : paths)
        EXPECT_TRUE(HasPath(s, path)) << path.front().x << ", " << path.front().y;
    ASSERT_NE(StrokeStartingAt(s, {1, 4.25}, 1), nullptr);
    EXPECT_POINT(StrokeStartingAt(s, {1, 4.25}, 1)->back(), 9.75, 4.25);  // the band's top, to N/2 + 2.25
    const Stroke* end = StrokeStartingAt(s, {9.75, 4.25});
    ASSERT_NE(end, nullptr);
    EXPECT_POINT(end->back(), 10.5, 5.5);
}

TEST_F(Collars, SmallPiecesAndChecks)
{
    std::vector<Stroke> s;
    ASSERT_EQ(Draw(0, 956, &s), 1);
    EXPECT_STREQ(Draft.PieceTitle, "Bias binding");
    EXPECT_TRUE(HasPath(s, {{0, 0}, {11, 0}, {12.25, 2}, {1.25, 2}, {0, 0}}));
    ASSERT_EQ(Draw(902, 511, &s), 1);
    EXPECT_STREQ(Draft.PieceTitle, "Teardrop back facing");
    EXPECT_TRUE(HasPath(s, {{2.75, 1.25}, {2.75, 7.375}, {3, 7.375}}));
    EXPECT_TRUE(HasPath(s, {{1, 1}, {1, 5.75}}));

    // The bias binding uses no measurement but needs them all.
    Record().FrontFullLength = 0;
    EXPECT_EQ(Draw(0, 956, &s), 0);
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(status.text, "Front Bodice measurements are incomplete.");
    SetRoundRecord();
    EXPECT_EQ(Draw(931, 957), 0);
    EXPECT_EQ(status.text, "There is no collar of this style.");
}

TEST_F(Collars, ShirtVariantsChooseTheCollar)
{
    struct Case {
        int bodice, variant;
        const char* title;
    };
    const Case cases[] = {
        {25, 1, "Men's fitted conv collar"}, {25, 5, "Men's round collar"}, {25, 12, "Men's round collar"},
        {25, 7, "Men's fitted conv collar"}, {36, 3, "Men's round collar"}, {36, 8, "Men's round collar"},
        {36, 5, "Men's fitted conv collar"},
    };
    for (const Case& c : cases) {
        Style.StyleOptionIndex = c.variant;
        EXPECT_EQ(Draw(c.bodice, c.variant), 1) << c.bodice << " " << c.variant;
        EXPECT_STREQ(Draft.PieceTitle, c.title) << c.bodice << " " << c.variant;
    }
    // The round-collar variants lower and widen the neckline.
    double fitted = 0, round = 0;
    Style.StyleOptionIndex = 1;
    BackNecklineLength(25, fitted);
    Style.StyleOptionIndex = 5;
    BackNecklineLength(25, round);
    EXPECT_GT(round, fitted);
}

// ---------------------------------------------------------------------------
// Every standard size: each neck edge against the neckline it is sewn to

TEST_F(Collars, NeckEdgesFitTheirNecklinesForEveryStandardSize)
{
    const char* sizes[] = {"woman6",  "woman8",  "woman10", "woman12", "woman14", "woman16", "woman18",
                           "woman20", "man36",   "man38",   "man40",   "man42",   "man44",   "man46"};
    const double tolerance = 1.0 / 16;
    for (const char* size : sizes) {
        ASSERT_TRUE(LoadSize(size)) << size;
        std::vector<Stroke> s;
        // Band collar: its neck edge is the whole neckline, the shoulders
        // marked half the back from each end.
        ASSERT_EQ(Draw(931, 951, &s), 1) << size;
        double B = Bodice.BackNeckline, N = Bodice.Neckline;
        EXPECT_NEAR(N, Bodice.BackNeckline + Bodice.FrontNeckline, 1e-5) << size;
        EXPECT_TRUE(HasPath(s, {{0, 0}, {N, 0}})) << size;
        EXPECT_TRUE(HasPath(s, {{B / 2, 0}, {B / 2, 0.25}})) << size;
        EXPECT_TRUE(HasPath(s, {{N - B / 2, 0}, {N - B / 2, 0.25}})) << size;

        // Knit convertible collar, cut on the fold: half the neckline and 1/4
        // beyond center front.
        ASSERT_EQ(Draw(902, 952, &s), 1) << size;
        N = Bodice.Neckline;
        EXPECT_TRUE(HasPath(s, {{3, 2}, {3 + N / 2 + 0.25, 2}})) << size;

        // Woven convertible collars: fitted at the back only.
        for (int collar : {954, 955}) {
            ASSERT_EQ(Draw(905, collar, &s), 1) << size;
            B = Bodice.BackNeckline;
            // The neck edge, B/2 + 6.25 long: from the front end to the fold.
            EXPECT_TRUE(HasPath(s, {{1, B / 2 + 6.5}, {1, 0.25}})) << size << " " << collar;
        }

        // Men's fitted collar: its neck seam is half the shirt's neckline.
        for (const auto& [bodice, variant] : {std::pair{25, 1}, std::pair{36, 1}}) {
            Style.StyleOptionIndex = variant;
            ASSERT_EQ(Draw(bodice, variant, &s), 1) << size;
            const Stroke* seam = StrokeStartingAt(s, {1, 0.25}, 1);
            ASSERT_NE(seam, nullptr) << size;
            EXPECT_NEAR(2 * Length(*seam), Bodice.Neckline, tolerance) << size << " " << bodice;
        }
    }
}

}  // namespace
