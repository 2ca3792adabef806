#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Necklines.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"
#include "support/CapturedStrokes.h"
#include "support/RoundBodiceRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

Point2D Toward(const Point2D& from, const Point2D& to, double d)
{
    return {from.x + d * (to.x - from.x) / Dist(from, to), from.y + d * (to.y - from.y) / Dist(from, to)};
}

const double Shoulder = 5.2f;
const Point2D FrontN{-8 + std::sqrt(Shoulder * Shoulder - 4), 0};

class Necklines : public RoundBodiceTest {
protected:
    std::vector<Stroke> Capture(int (*routine)(int, int), int code)
    {
        Draft.CaptureMode = 1;
        StartBoundsPass(nullptr, 100, 1);
        routine(code, 100);
        StartDrawingPass();
        EXPECT_EQ(routine(code, 100), 1) << code << ": " << status.text;
        return Strokes();
    }
};

TEST_F(Necklines, FrontVariantIsASleevelessTopCutFromTheBlock)
{
    const std::vector<Stroke> s = Capture(DraftFrontNecklineVariant, 3);
    EXPECT_STREQ(Draft.PieceTitle, "V-neck Front");
    EXPECT_EQ(Draft.ScalePercent, 100);
    ASSERT_EQ(s.size(), 7u);
    // The shoulder keeps 2 inches in its middle: N 2 toward S, S toward N.
    const Point2D S{-8, -2};
    const Point2D N2 = Toward(S, FrontN, Dist(S, FrontN) - 2);
    const Point2D S2 = Toward(S, N2, Dist(S, N2) - 2);
    // V-neck: one line from N down to CN at the block's underarm level,
    // 0.5 above the lowered underarm.
    ASSERT_EQ(s[0].size(), 5u);
    EXPECT_POINT(s[0][0], N2.x, N2.y);
    EXPECT_POINT(s[0][1], 0, -7.5);
    EXPECT_POINT(s[0][2], 0, -8 - 15);     // W, 15 below the lowered underarm
    EXPECT_POINT(s[0][3], -8.75 - 0.5, -23);  // side hem point
    EXPECT_POINT(s[0][4], -8.75, -8);      // U, 0.25 in and 0.5 down
    // The armhole ellipse keeps the block's shoulder tip: it runs from U to
    // (Sb.x + 0.5, AC.y), where the line from the new S joins it.
    const Stroke& armhole = s[1];
    EXPECT_EQ(armhole.size(), 1 + 10 + 1u);  // 40 in capture: 41 points, 31 ... 40, then the first
    EXPECT_POINT(armhole.front(), -8.75, -8);
    EXPECT_POINT(armhole.back(), -7.5, -4);
    EXPECT_POINT(s[2][0], S2.x, S2.y);
    EXPECT_POINT(s[2][1], -7.5, -4);
    EXPECT_POINT(s[3][0], S2.x, S2.y);
    EXPECT_POINT(s[3][1], N2.x, N2.y);
    EXPECT_NEAR(Dist(s[3][0], s[3][1]), 2, 1e-9);
    EXPECT_POINT(s[4][0], -9.25, -23);  // the hem once more
    EXPECT_POINT(s[4][1], 0, -23);
    EXPECT_POINT(s[5][0], -1, -8.5);  // 1 inside center front
    EXPECT_POINT(s[5][1], -1, -22);
    // At the across-chest width, from the shoulder above it to the hem.
    EXPECT_POINT(s[6][0], -6.5, S2.y + (N2.y - S2.y) * (-6.5 - S2.x) / (N2.x - S2.x));
    EXPECT_POINT(s[6][1], -6.5, -23);
}

// Whether p lies on the segment from a to b.
bool OnSegment(Point2D p, Point2D a, Point2D b)
{
    const double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / Dist(a, b);
    const double across = ((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / Dist(a, b);
    return std::fabs(across) < 1e-9 && along > -1e-9 && along < Dist(a, b) + 1e-9;
}

TEST_F(Necklines, TheAcrossChestLineStartsOnTheOutlineAboveIt)
{
    // The block's armhole ends at x = -7.5 and the narrowed shoulder runs
    // from x = -6.89 to -5.05; the underarm is at -8.75.
    const struct {
        float chest;
        std::size_t stroke;  // the one it starts on: armhole, line up to S, shoulder
    } cases[] = {{16, 1}, {14.4f, 2}, {13, 3}};
    for (const auto& c : cases) {
        Record().WidthAcrossChest = c.chest;
        for (int code : {3, 4, 5}) {
            const std::vector<Stroke> s = Capture(DraftFrontNecklineVariant, code);
            ASSERT_EQ(s.size(), 7u);
            const Point2D start = s[6][0];
            EXPECT_DOUBLE_EQ(start.x, -c.chest / 2) << code;
            std::size_t on = 0;
            for (std::size_t k = 1; k <= 3; ++k)
                for (std::size_t i = 1; i < s[k].size(); ++i)
                    if (OnSegment(start, s[k][i - 1], s[k][i]))
                        on = k;
            EXPECT_EQ(on, c.stroke) << c.chest << " code " << code;
            EXPECT_POINT(s[2][1], s[1].back().x, s[1].back().y);  // the armhole is closed
        }
    }
}

TEST_F(Necklines, FrontNecklinesByCode)
{
    {
        const std::vector<Stroke> s = Capture(DraftFrontNecklineVariant, 4);
        EXPECT_STREQ(Draft.PieceTitle, "Round Neckline Front");
        EXPECT_EQ(s[0].size(), 1 + 13 + 4u);  // 12 asked: 13 spline points
        EXPECT_POINT(s[0][14], 0, -7.5);
    }
    {
        const std::vector<Stroke> s = Capture(DraftFrontNecklineVariant, 5);
        EXPECT_STREQ(Draft.PieceTitle, "Asymmetrical Neckline Front");
        EXPECT_POINT(s[0][1], -2.5, -7.5);
        EXPECT_POINT(s[0][2], 0, -7.5);
    }
    // On screen the round neckline has 49 points (50 asked) and the
    // armhole quarter 50 (200 asked: 201, from 151).
    Draft.CaptureMode = 0;
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    DraftFrontNecklineVariant(4, 100);
    StartDrawingPass();
    DraftFrontNecklineVariant(4, 100);
    const std::vector<int> lines = LinesAfterEachMove(dc.calls);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], 49 + 4);
    EXPECT_EQ(lines[1], 50 + 1);
}

TEST_F(Necklines, FrontVariantDoesNotHoldTheShoulderTip)
{
    Record().FrontShoulderSlope = 21;  // the tip at -17 + sqrt(441 - 64)
    const std::vector<Stroke> s = Capture(DraftFrontNecklineVariant, 3);
    const Point2D S{-8, -17 + std::sqrt(377.0)};
    const Point2D N{-8 + std::sqrt(Shoulder * Shoulder - S.y * S.y), 0};
    const Point2D strip = s[3][0];
    EXPECT_NEAR(Dist(strip, S), Dist(S, N) - 4, 1e-9);  // the new S
    const double cross = (strip.x - S.x) * (N.y - S.y) - (strip.y - S.y) * (N.x - S.x);
    EXPECT_NEAR(cross, 0, 1e-9);
    EXPECT_GT(strip.y, 1.5);
}

TEST_F(Necklines, FrontVariantChecks)
{
    struct Case {
        void (*change)(MeasurementRecord&);
        const char* message;
        int beeps;
    };
    const Case cases[] = {
        {[](MeasurementRecord& r) { r.FrontWaist = 0; }, "Front measurements incomplete.", 0},
        {[](MeasurementRecord& r) { r.WidthAcrossChest = 0; }, "Front measurements incomplete.", 0},
        {[](MeasurementRecord& r) { r.Neck = 0; }, "Back measurements incomplete.", 0},
        {[](MeasurementRecord& r) { r.FrontShoulderSlope = 7.99f; },
         "The shoulder slope must be more than 1/2 the width across shoulders.", 1},
        {[](MeasurementRecord& r) { r.FrontWidthAcrossShoulders = -60; },
         "Measurement Error. Check shoulder length.", 2},
    };
    for (const Case& c : cases) {
        SetRoundRecord();
        c.change(Record());
        dialogs.beeps = 0;
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 1);
        StartDrawingPass();
        EXPECT_EQ(DraftFrontNecklineVariant(3, 100), 0) << c.message;
        EXPECT_EQ(status.text, c.message);
        EXPECT_EQ(dialogs.beeps, c.beeps) << c.message;
        EXPECT_TRUE(dc.calls.empty());
    }
    status.text.clear();
    EXPECT_EQ(DraftFrontNecklineVariant(6, 100), 0);
    EXPECT_EQ(status.text, "There is no neckline of this style.");
}

TEST_F(Necklines, BackVariantScoopsTheNeckAndKeepsATwoInchShoulder)
{
    const std::vector<Stroke> s = Capture(DraftBackNecklineVariant, 103);
    EXPECT_STREQ(Draft.PieceTitle, "V-Neck Back");
    ASSERT_EQ(s.size(), 8u);
    const Point2D N{2, 0}, S{8, 2};
    const Point2D N2 = Toward(N, S, 2), S2 = Toward(N, S, 4);
    const double hem = 10.25 + 0.5 + 15;
    EXPECT_POINT(s[0][0], 0, hem);
    EXPECT_POINT(s[0][1], 0, 3);
    // The scoop: a quarter ellipse of half-axes N'.x and 3, joined to N'.
    const Stroke& neck = s[1];
    ASSERT_EQ(neck.size(), 1 + 10u);
    EXPECT_POINT(neck[0], N2.x, N2.y);
    EXPECT_NEAR(neck[1].x, N2.x * 9 / 10, 1e-9);  // one step of N'.x / 10 in
    EXPECT_POINT(neck.back(), 0, 3);
    for (std::size_t i = 1; i < neck.size(); ++i) {
        const Point2D& p = neck[i];
        EXPECT_NEAR((p.x / N2.x) * (p.x / N2.x) + (p.y / 3) * (p.y / 3), 1, 1e-9);
    }
    EXPECT_POINT(s[2][0], N2.x, N2.y);
    EXPECT_POINT(s[2][1], S2.x, S2.y);
    // Armhole from S' through the shoulder-blade level to U, 0.5 lower.
    const double Bx = S2.x - 0.25;
    EXPECT_EQ(s[3].size(), 12u);
    EXPECT_POINT(s[3].front(), S2.x, S2.y);
    EXPECT_POINT(s[3].back(), Bx, (5.375 + 10.75) / 2);
    EXPECT_POINT(s[4].back(), 9, 10.75);
    EXPECT_POINT(s[5][1], 9, hem);
    EXPECT_POINT(s[5][2], 0, hem);
    EXPECT_POINT(s[6][0], 1, 3);
    EXPECT_POINT(s[6][1], 1, hem - 1);
    EXPECT_POINT(s[7][0], Bx - 1, S2.y);
    EXPECT_POINT(s[7][1], Bx - 1, hem - 1);
    EXPECT_EQ(status.text, "");
}

TEST_F(Necklines, TheThreeBackCodesDrawTheSamePieceUnderTheirOwnTitles)
{
    std::vector<std::string> drawn[3];
    const char* titles[3] = {"V-Neck Back", "Round neckline Back", "Asym. neckline Back"};
    for (int i = 0; i < 3; ++i) {
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 1);
        DraftBackNecklineVariant(103 + i, 100);
        StartDrawingPass();
        EXPECT_EQ(DraftBackNecklineVariant(103 + i, 100), 1);
        EXPECT_STREQ(Draft.PieceTitle, titles[i]);
        drawn[i] = dc.calls;
    }
    EXPECT_FALSE(drawn[0].empty());
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_EQ(drawn[0], drawn[2]);
}

TEST_F(Necklines, BackVariantChecks)
{
    Record().BackShoulderSlope = 7.99f;  // below S.x = 8: said, then drafted on
    const std::vector<Stroke> s = Capture(DraftBackNecklineVariant, 104);
    EXPECT_EQ(status.text,
              "Measurement error! The shoulder slope must be more than 1/2 the width across shoulders.");
    EXPECT_EQ(s.size(), 8u);

    for (auto change : {+[](MeasurementRecord& r) { r.Neck = 0; },
                        +[](MeasurementRecord& r) { r.WidthAcrossShoulderBlades = 0; }}) {
        SetRoundRecord();
        change(Record());
        status.text.clear();
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 1);
        StartDrawingPass();
        EXPECT_EQ(DraftBackNecklineVariant(103, 100), 0);
        EXPECT_EQ(status.text, "Back Bodice measurements are incomplete.");
        EXPECT_TRUE(dc.calls.empty());
    }
    status.text.clear();
    EXPECT_EQ(DraftBackNecklineVariant(106, 100), 0);
    EXPECT_EQ(status.text, "There is no neckline of this style.");
}

}  // namespace
