/*
 * Drafts the blouse, shirt and tunic fronts from known measurements and compares the recorded
 * strokes with points worked out independently from the construction. A test sets the shared style
 * and measurement state, runs a routine through Capture, then looks up points or paths in the
 * strokes and reads back the title, status text and dart values the routine left behind. Fronts
 * have center front at x = 0, the side at negative x and y pointing up; backs use positive x and y
 * pointing down, so comparisons flip both signs. Later tests cover refusals, missing seam
 * allowance and side seam lengths against the backs.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftKit.h"
#include "draft/BlouseFronts.h"
#include "draft/Bodices.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFile.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "support/CapturedStrokes.h"
#include "support/RoundBodiceRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Routine = std::function<int()>;

// An expected point with a label, so that a failed lookup names the construction point and not
// just its coordinates.
struct Named {
    const char* name;
    Point2D p;
};

// The point at distance d from the first argument towards the second, so the order of the points
// matters. A distance beyond the second point extends the line, which the princess shirts rely on
// to lengthen the shoulder by 0.5.
Point2D Toward(Point2D from, Point2D to, double d) { return kit::PointToward(from, to, d); }

// The round record with a hip, so that every front drafts.
class BlouseFronts : public RoundBodiceTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the hip is set on the record it has prepared.
        RoundBodiceTest::SetUp();
        Record().HipCircumference = 40;
    }
    // Runs a routine that must succeed and returns its strokes. A result other than 1 is recorded
    // as a failure along with the status text, but the test goes on, so callers still have to
    // check stroke pointers before using them. Calls that are meant to be refused are made
    // directly instead.
    std::vector<Stroke> Capture(const Routine& routine)
    {
        int result = 0;
        std::vector<Stroke> s = CaptureStrokes(routine, &result);
        EXPECT_EQ(result, 1) << status.text;
        return s;
    }
    void ExpectDrawn(const std::vector<Stroke>& strokes, std::initializer_list<Named> points)
    {
        for (const Named& n : points)
            EXPECT_TRUE(Drawn(strokes, n.p)) << n.name << " (" << n.p.x << ", " << n.p.y << ")";
    }
};

// Kept as a float constant widened to double, so the expected points carry the same rounding as
// the float field; a plain 5.2 would differ from it in about the seventh decimal place.
const double Sl = 5.2f;  // the shoulder length as the record holds it

// ---------------------------------------------------------------------------
// Semi-fitted blouse

TEST_F(BlouseFronts, SemiFittedWaistDartFollowsTheConstruction)
{
    const std::vector<Stroke> s = Capture([] { return DraftSemiFittedFront(650, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Semi-Fitted Waist Dart");
    // Ls from the semi-fitted back: (9.875, 10.5) to (8.625, 17).
    const double Ls = std::sqrt(1.25 * 1.25 + 6.5 * 6.5);
    // S lies 17.25 from the waist point W (0, -17) and 8 to the side: sqrt(17.25^2 - 8^2) =
    // 15.283, which puts it at y = -1.717.
    const Point2D S{-8, -17 + std::sqrt(17.25 * 17.25 - 64)};
    // N is where the shoulder, shortened by 0.125 to 5.075, meets the level y = 0: sqrt(5.075^2 -
    // 1.717^2) = 4.776, so N.x = -3.224.
    const Point2D N{-8 + std::sqrt((Sl - 0.125) * (Sl - 0.125) - S.y * S.y), 0};
    const Point2D U{-9.625, -7.5};  // still 0.55 inside B (-10.175, -10)
    // The waist side moves to -FW/2 - 2.875 and keeps the side Ls long.
    const Point2D WS{-9.875, -7.5 - std::sqrt(Ls * Ls - 0.25 * 0.25)};
    // The facing's shoulder end, 2.5 along the shoulder from N. The facing is the front mirrored
    // in x = 0.5, hence the 1 - x in its expected points below.
    const Point2D Fsh = Toward(N, S, 2.5);
    ExpectDrawn(s, {{"W", {0, -17}},
                    {"CN", {0, -2.5}},
                    {"S", S},
                    {"N", N},
                    {"U", U},
                    {"WS", WS},
                    {"D1", {-3.75, -17}},
                    {"dart point", {-4.5, -11.25}},
                    {"armhole end", {-7.5, -4}},
                    {"waist tick", {-0.25, -17}},
                    {"hem flare", {WS.x - 0.75, WS.y - 4.75}},
                    {"hem corner", {WS.x + 1.25, WS.y - 5}},
                    {"hem at center front", {0, WS.y - 5}},
                    {"facing N", {1 - N.x, 0}},
                    {"facing shoulder end", {1 - Fsh.x, Fsh.y}},
                    {"facing center front", {1, -5}},
                    {"fold mark", {-2, -7.5}},
                    {"fold mark end", {-2, -14.5}}});
    const Stroke* side = StrokeStartingAt(s, WS);
    ASSERT_NE(side, nullptr);
    // Moving the waist side must not change the seam: WS is only 0.25 further out than U, so it
    // lies sqrt(43.8125 - 0.0625) = 6.614 below it, at y = -14.114.
    EXPECT_NEAR(Dist(WS, U), Ls, 1e-9);
    // The dart's second leg: half the intake from D1, released to the hem.
    const Point2D BP{-4.5, -10}, D1{-3.75, -17};
    // The waist side before it is moved: Ls = 6.619 from U along the line through B, about
    // (-11.047, -13.965). The dart intake is measured from this point and not from WS.
    const Point2D WS0 = Toward(U, {-10.175, -10}, Ls);
    // The width from WS0 to W is 11.457; what exceeds half the front waist, 14 / 2 = 7, is halved,
    // giving E2 = 2.228.
    const double E2 = (Dist(WS0, {0, -17}) - 7) / 2;
    // First a point E2 from D1 towards WS0, then the same direction from BP at the length of the
    // first leg, so that both legs measure 7.04 from BP and can be sewn together.
    const Point2D D2 = Toward(BP, Toward(D1, WS0, E2), Dist(BP, D1));
    // Only half of E2 is taken from D1 in the drawn dart, so the second leg stands at x = -3.75 -
    // 1.114 = -4.864, at the height of D2. The next check finds the same x again on the hem.
    EXPECT_TRUE(Drawn(s, {D1.x - E2 / 2, D2.y}));
    EXPECT_TRUE(Drawn(s, {D1.x - E2 / 2, WS.y - 5}));
}

TEST_F(BlouseFronts, SemiFittedNecklinesAndTheirFacings)
{
    struct Case {
        int option;
        Point2D neckEnd;
        double facingBottom;
    };
    // Jewel: the facing 2.5 deep at center front; V and sweetheart reach
    // 7 and 9.5 below the neck level.
    for (const Case& c : {Case{1, {0, -2.5}, -5}, Case{6, {0, -7}, -9.5}, Case{11, {0, -7}, -9.5}}) {
        // This front reads its neckline from the shared style, so the option has to be set before
        // the draft runs.
        Style.StyleOptionIndex = c.option;
        const std::vector<Stroke> s = Capture([] { return DraftSemiFittedFront(650, 100); });
        EXPECT_TRUE(Drawn(s, c.neckEnd)) << c.option;
        EXPECT_TRUE(Drawn(s, {1, c.neckEnd.y})) << c.option;  // mirrored in x = 0.5
        EXPECT_TRUE(Drawn(s, {1, c.facingBottom})) << c.option;
        if (c.option == 11) {
            EXPECT_TRUE(Drawn(s, {-3, -5})) << "the sweetheart's two curves meet at (-3, N.y - 5)";
        }
    }
}

TEST_F(BlouseFronts, SemiFittedMembersMoveHalfTheDart)
{
    // The shoulder dart: legs equally far from the apex, P1 1.8 from S, the
    // point T 0.625 above the apex as far from both legs.
    const std::vector<Stroke> shoulder = Capture([] { return DraftSemiFittedShoulderDartFront(652, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Semi-Fitted Shoulder Dart");
    const Point2D S{-8, -17 + std::sqrt(17.25 * 17.25 - 64)};
    const Point2D N{-8 + std::sqrt((Sl - 0.125) * (Sl - 0.125) - S.y * S.y), 0};
    // The shoulder and underarm darts turn about x = -4, whereas the waist dart above measures its
    // legs from x = -4.5.
    const Point2D BP{-4, -10};
    const Point2D P1 = Toward(S, N, 1.8);
    // The dart is recognized by two neighboring points: P1, and just before it a point at y = -10
    // + 0.625 = -9.375. Starting at index 2 guarantees that P2 exists before them.
    const Stroke* dart = nullptr;
    for (const Stroke& st : shoulder)
        for (std::size_t i = 2; i < st.size(); ++i)
            if (Near(st[i], P1) && std::fabs(st[i - 1].y - (BP.y + 0.625)) < 1e-9)
                dart = &st;
    ASSERT_NE(dart, nullptr) << "P2 -> T -> P1";
    // The routine leaves the distance of the dart leg in the shared bodice state. The comparison
    // is exact, so the expected value has to be a float literal as well.
    EXPECT_EQ(Bodice.DartLegDistance, 1.8f);
    bool found = false;
    for (std::size_t i = 2; i < dart->size(); ++i)
        if (Near((*dart)[i], P1)) {
            const Point2D T = (*dart)[i - 1], P2 = (*dart)[i - 2];
            EXPECT_NEAR(Dist(P2, BP), Dist(P1, BP), 1e-9);
            // T only has to be equally far from both legs to about a hundredth, while the legs
            // themselves must match to 1e-9. Tightening this bound would demand more of T than the
            // test means to fix.
            EXPECT_LT(std::fabs(Dist(P2, T) - Dist(P1, T)), 0.011);
            EXPECT_LT(T.x, BP.x);
            found = true;
        }
    EXPECT_TRUE(found);

    // The underarm dart: P1 1.875 below U on the side, T 1.5 from the apex.
    const std::vector<Stroke> side = Capture([] { return DraftSemiFittedUnderarmDartFront(651, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Semi-Fitted Underarm Dart");
    EXPECT_EQ(Bodice.DartLegDistance, 1.5f);
    const Point2D U{-9.625, -7.5};
    // The same unmoved waist side as in the waist dart test. The upper dart leg is placed on the
    // line from U to this point, not on the line to the moved WS.
    const Point2D WS0 = Toward(U, {-10.175, -10}, std::sqrt(1.25 * 1.25 + 6.5 * 6.5));
    const Point2D P1s = Toward(U, WS0, 1.875);
    // The five points run upward from the waist side to U. Requiring the count and the last two
    // points picks out the seam with the dart in it, which the fixed indexes below depend on.
    const Stroke* seam = nullptr;
    for (const Stroke& st : side)
        if (st.size() == 5 && Near(st[3], P1s) && Near(st[4], U))
            seam = &st;
    ASSERT_NE(seam, nullptr) << "WS -> P2 -> T -> P1 -> U";
    EXPECT_NEAR((*seam)[0].x, -9.875, 1e-9);
    EXPECT_NEAR(Dist((*seam)[1], BP), Dist(P1s, BP), 1e-9);
    // T lies inside the dart, 1.5 from the apex. The seam length checked next leaves out the two
    // segments through T, because they vanish when the dart is sewn: 4.744 + 1.875 = 6.619.
    EXPECT_NEAR(Dist((*seam)[2], BP), 1.5, 1e-9);
    // Sewn, the side is as long as the back's.
    EXPECT_NEAR(Dist((*seam)[0], (*seam)[1]) + 1.875, std::sqrt(1.25 * 1.25 + 6.5 * 6.5), 1e-9);
}

TEST_F(BlouseFronts, SemiFittedTitlesAndPrincessSeam)
{
    // A different title is put in place first, so the title check below can only pass if the draft
    // sets its own.
    SetPieceTitle("before");
    std::vector<Stroke> tucks = Capture([] { return DraftSemiFittedFront(653, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Semi-Fitted Waist Tucks");
    EXPECT_FALSE(Drawn(tucks, {-4.5, -11.25})) << "no dart point";
    EXPECT_TRUE(Drawn(tucks, {-3.75, -17})) << "the tuck lines start at D1";

    const std::vector<Stroke> princess = Capture([] { return DraftSemiFittedFront(654, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Semi-Fitted Princess Line");
    // The princess seam runs from the armhole (Pa, the first point above
    // S.y - 5) to the dart point.
    const Stroke* seam = nullptr;
    // Other strokes may touch the dart point too, so the seam must also begin beyond x = -7, out
    // at the armhole.
    for (const Stroke& s : princess)
        if (s.size() > 2 && Near(s.back(), {-4.5, -11.25}) && s.front().x < -7)
            seam = &s;
    ASSERT_NE(seam, nullptr);
    const double Sy = -17 + std::sqrt(17.25 * 17.25 - 64);
    // S.y is -1.717 here, so the seam has to begin above -6.717.
    EXPECT_GT(seam->front().y, Sy - 5);
}

// ---------------------------------------------------------------------------
// Loose blouse with tucks

TEST_F(BlouseFronts, LooseBlouseShoulderTuckFollowsTheConstruction)
{
    const std::vector<Stroke> s = Capture([] { return DraftLooseBlouseFront(723, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Front loose blouse - shoulder tuck");
    // This front takes 17 as the distance from W and 8.25 as the distance to the side, so S.y =
    // -17 + 14.864 = -2.136.
    const Point2D S{-8.25, -17 + std::sqrt(289 - 8.25 * 8.25)};
    // The x is found where the full shoulder length reaches y = 0; only then is N lowered by 0.5.
    // The distance from N to S is therefore not exactly Sl.
    const Point2D N{-8.25 + std::sqrt(Sl * Sl - S.y * S.y), -0.5};
    const Point2D U{-9 - 1.125, -17 + 7.75 - 1};
    const Point2D BP{-4, -10};
    const Point2D P1 = Toward(N, S, 1.5);
    ExpectDrawn(s, {{"CN", {0, -2}},
                    {"hem at center front", {0, -24}},
                    {"hem at the side", {U.x, -24}},
                    {"U", U},
                    {"N", N},
                    {"P1", P1},
                    {"fold of P1", Toward(P1, BP, 2)},
                    {"fold mark", {-2, -5}},
                    {"fold mark end", {-2, -12}}});
    // The tuck: P2 is P1 turned about BP until it lies just over 2.5 away.
    const Stroke* shoulder = nullptr;
    // The tuck stroke has six points and ends in P1 and N. Its first four are the turned shoulder
    // tip, P2 and the two fold points, which is the order the indexes below use.
    for (const Stroke& st : s)
        if (st.size() == 6 && Near(st[4], P1) && Near(st[5], N))
            shoulder = &st;
    ASSERT_NE(shoulder, nullptr) << "S' -> P2 -> folds -> P1 -> N";
    const Point2D P2 = (*shoulder)[1];
    EXPECT_GT(Dist(P2, P1), 2.5);
    // The narrow range from 2.5 to 2.52 accepts a tuck that is opened until it passes 2.5, not one
    // that hits the width exactly. The turn about BP itself is checked to 1e-9.
    EXPECT_LT(Dist(P2, P1), 2.52);
    EXPECT_NEAR(Dist(P2, BP), Dist(P1, BP), 1e-9);
    EXPECT_TRUE(Near((*shoulder)[2], Toward(P2, BP, 2)));
    // The tip turns with the tuck, the side stays straight.
    EXPECT_NEAR(Dist((*shoulder)[0], BP), Dist(S, BP), 1e-9);
}

TEST_F(BlouseFronts, LooseBlouseNeckTucksAndTheVNeckline)
{
    // One neck tuck: the rotated neckline ends at P2, the tuck edge P1 lies
    // within 2 of CN on the neckline.
    const std::vector<Stroke> one = Capture([] { return DraftLooseBlouseFront(724, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Front loose blouse - neck tuck");
    const Stroke* front = StrokeStartingAt(one, {0, -2});
    ASSERT_NE(front, nullptr);
    bool edge = false;
    // The tuck edge depends on the shape of the neckline curve, so it is not compared with a fixed
    // point: some stroke has to end at CN and begin no more than 2 away from it.
    for (const Stroke& st : one)
        if (st.size() > 1 && Near(st.back(), {0, -2}) && Dist(st.front(), {0, -2}) <= 2)
            edge = true;
    EXPECT_TRUE(edge);

    Capture([] { return DraftLooseBlouseFront(726, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Front loose blouse - 2 neck tucks");

    // The V neckline goes with the shoulder tucks only.
    Style.StyleOptionIndex = 9;
    const std::vector<Stroke> v = Capture([] { return DraftLooseBlouseFront(725, 100); });
    EXPECT_TRUE(Drawn(v, {0, -7.5})) << "CN 7 below N";
    Style.StyleOptionIndex = 10;
    // Called directly, because Capture would count the refusal as a failure. Option 10 asks for
    // the V neckline again, but code 726 makes neck tucks.
    EXPECT_EQ(DraftLooseBlouseFront(726, 100), 0);
    EXPECT_EQ(status.text, "The V neckline is made with shoulder tucks only.");
}

// ---------------------------------------------------------------------------
// Loose dress shirt

TEST_F(BlouseFronts, LooseShirtFollowsTheConstruction)
{
    const std::vector<Stroke> s = Capture([] { return DraftLooseShirtFront(716, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Loose fitted dress shirt - 1 tuck");
    EXPECT_EQ(Bodice.CenterFrontExtension, 1.0f);
    // r = ((12 + 14)/4 + 2)/4 = 2.125; the back's side (10.75, 10.25) to
    // (10.625, 17) gives Ls.
    const double Ls = std::sqrt(0.125 * 0.125 + 6.75 * 6.75);
    // The shirt's waist is (12 + 14) / 4 + 2 = 8.5 with r = 2.125 added for the tuck, so the side
    // lies at 10.625.
    const Point2D WS{-10.625, -17};
    // U is 1.125 further in than WS and is raised until the side measures Ls: sqrt(45.578 - 1.266)
    // = 6.657, so U.y = -10.343.
    const Point2D U{-9.5, -17 + std::sqrt(Ls * Ls - 1.125 * 1.125)};
    // The hip side is 1.5 further out than the waist side and exactly 6 from it, so it drops
    // sqrt(36 - 2.25) = 5.809 to y = -22.809.
    const Point2D H{-12.125, -17 - std::sqrt(36 - 1.5 * 1.5)};
    const Point2D S{-8.25, -17 + std::sqrt(289 - 8.25 * 8.25)};
    // This shoulder is 0.5 longer than the record's. The facing below is mirrored in x = 1, the
    // edge of the extension, so its N has x = 2 - N.x.
    const Point2D N{-8.25 + std::sqrt((Sl + 0.5) * (Sl + 0.5) - S.y * S.y), 0};
    ExpectDrawn(s, {{"WS", WS},
                    {"U", U},
                    {"H", H},
                    {"N", N},
                    {"S", S},
                    {"CN", {0, -2.5}},
                    {"extension", {1, -23}},
                    {"shirt tail", {-1, -25}},
                    {"tuck waist", {-4, -17}},
                    {"tuck other edge", {-6.125, -17}},
                    {"facing N", {2 - N.x, 0}},
                    {"facing hem", {10.625, H.y}},
                    {"facing center front", {2, -2.5}},
                    {"top button", {0.25, -2.75}},
                    {"bottom button", {0.25, -21.75}}});
    EXPECT_TRUE(HasPath(s, {H, WS, U}));
    // One tuck dips the hem 0.375 at its center line.
    const double m = (H.y + 25) / (H.x + 1);
    // The tuck's center, halfway between its edges at -4 and -6.125, is x = -5.0625. The straight
    // hem from (-1, -25) to H stands at y = -24.2 there, and the dip takes it to -24.575.
    const double c = -4 - 2.125 / 2;
    EXPECT_TRUE(Drawn(s, {c, H.y - (H.x - c) * m - 0.375}));

    const std::vector<Stroke> two = Capture([] { return DraftLooseShirtFront(717, 100); });
    EXPECT_TRUE(HasPath(two, {{-1, -25}, H, WS, U})) << "one straight hem with two tucks";
}

// ---------------------------------------------------------------------------
// Fitted pullover

TEST_F(BlouseFronts, PulloverFollowsTheConstruction)
{
    Style.StyleOptionIndex = 4;  // placket and chest pocket
    const std::vector<Stroke> s = Capture([] { return DraftFittedPulloverFront(713, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Front fitted pullover");
    const Point2D S{-8.75, -17 + std::sqrt(17.25 * 17.25 - 8.75 * 8.75)};
    // The pullover's shoulder is 1.25 longer than the record's, 6.45 in all, which brings N to x =
    // -2.663.
    const Point2D N{-8.75 + std::sqrt((Sl + 1.25) * (Sl + 1.25) - S.y * S.y), 0};
    const Point2D U{-9.875, -10.25};
    ExpectDrawn(s, {{"S", S},
                    {"N", N},
                    {"U", U},
                    {"CN", {0, -2.5}},
                    {"armhole end", {-7.875, -6}},
                    {"hem at center front", {0, -23}},
                    {"hem at the side", {-9.875, -23}},
                    {"side at the hem", {-10.25, -23}},
                    {"placket", {1, -10}},
                    {"placket corner", {2, -10}},
                    {"placket mark", {1.25, -8.5}},
                    {"opening end", {-0.5, -8.5}},
                    {"pocket", {-6.5, -8}},
                    {"pocket corner", {-2.5, -12}}});

    // Style 23 makes the pullover sleeveless, which brings U in by 0.25 and up by 1.75. Option 1
    // has neither placket nor pocket, so their points must be gone.
    Style.CurrentStyleIndex = 23;
    Style.StyleOptionIndex = 1;
    const std::vector<Stroke> plain = Capture([] { return DraftFittedPulloverFront(713, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Sleeveless front fitted pullover");
    EXPECT_FALSE(Drawn(plain, {2, -10}));
    EXPECT_FALSE(Drawn(plain, {-6.5, -8}));
    EXPECT_TRUE(Drawn(plain, {-9.625, -8.5})) << "sleeveless U";
}

// ---------------------------------------------------------------------------
// Tunics

TEST_F(BlouseFronts, TunicFollowsTheConstruction)
{
    const std::vector<Stroke> s = Capture([] { return DraftTunicFront(720, 5, 100); });  // patch pockets
    EXPECT_STREQ(Draft.PieceTitle, "Long Tunic");
    const Point2D S{-8.75, -17 + std::sqrt(17.25 * 17.25 - 8.75 * 8.75)};
    // N0 is the shoulder's end before the neckline widens it: with a length of 6.2 it lies at x =
    // -2.929. The neckline then moves N along the shoulder towards S, which also lowers it a
    // little.
    const Point2D N0{-8.75 + std::sqrt((Sl + 1) * (Sl + 1) - S.y * S.y), 0};
    const Point2D N = Toward(N0, S, 0.5);
    const Point2D F = Toward(N, S, 2.5);
    const Point2D U{-10, -11.25};
    ExpectDrawn(s, {{"N", N},
                    {"CN", {0, -2.75}},
                    {"U", U},
                    {"armhole end", {-8, -6}},
                    {"hem", {0, -29}},
                    {"hem at the side", {-10, -29}},
                    {"slit mark", {-9.75, -25}},
                    {"facing shoulder", {1 - F.x, F.y}},
                    {"facing center front", {1, -5.25}},
                    {"patch pocket", {-2.5, -20}},
                    {"patch pocket corner", {-8.5, -26.5}}});

    // The semi-fitted tunic raises its underarm and shapes its side.
    const std::vector<Stroke> fitted = Capture([] { return DraftTunicFront(721, 1, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Semi-fitted Tunic");
    // Compared with the loose tunic's U at (-10, -11.25), the underarm is 1.5 higher and 0.375
    // further out, while the hem level stays at -29.
    EXPECT_TRUE(Drawn(fitted, {-10.375, -9.75}));
    EXPECT_TRUE(Drawn(fitted, {-10.375 + 3, -29}));
}

TEST_F(BlouseFronts, TunicNecklinesAndPockets)
{
    // One tunic option fixes both neckline and pocket. A pocket x of -1e9 means that the option
    // has none, and the pocket lookup is then skipped.
    struct Case {
        int option;
        double cnY;
        double moved;  // N along the shoulder
        Point2D pocket;
    };
    const Point2D S{-8.75, -17 + std::sqrt(17.25 * 17.25 - 8.75 * 8.75)};
    const Point2D N0{-8.75 + std::sqrt((Sl + 1) * (Sl + 1) - S.y * S.y), 0};
    // The chest pocket's top lies 8 below N, which the neckline moved.
    const double chest = Toward(N0, S, 0.5).y - 8;
    for (const Case& c : {Case{3, -2.75, 0.5, {-6.5, chest}},  // jewel, chest pocket
                          Case{12, -2.75, 4, {-8.5, -20}},     // boat, welt pockets
                          Case{13, -3.25, 4, {-1e9, 0}},       // square, none
                          Case{19, -4.5, 3, {-2.5, -20}}}) {   // drop round, patch
        const std::vector<Stroke> s = Capture([&] { return DraftTunicFront(720, c.option, 100); });
        const Point2D N = Toward(N0, S, c.moved);
        EXPECT_TRUE(Drawn(s, N)) << c.option;
        EXPECT_TRUE(Drawn(s, {0, c.cnY})) << c.option;
        if (c.pocket.x > -1e8) {
            EXPECT_TRUE(Drawn(s, c.pocket)) << c.option;
        }
        if (c.option == 13) {
            EXPECT_TRUE(Drawn(s, {N.x + 0.5, c.cnY})) << "the square's corner";
        }
    }
    // The pocket sizes change at FrontWaist 13.5 and 18; both take the middle.
    for (const float waist : {13.5f, 18.0f}) {
        // Both limits belong to the middle range, so the patch pocket must keep the corners it has
        // with the usual waist of 14: 6 wide and 6.5 deep.
        Record().FrontWaist = waist;
        const std::vector<Stroke> s = Capture([] { return DraftTunicFront(720, 5, 100); });
        EXPECT_TRUE(Drawn(s, {-2.5, -20})) << waist;
        EXPECT_TRUE(Drawn(s, {-8.5, -26.5})) << waist;
    }
}

TEST_F(BlouseFronts, AShortShoulderKeepsAStrapBesideAWideNeckline)
{
    // Sleeveless, the tunic's shoulder (6.2 long) loses 1.5 at the tip; the
    // boat neckline's 4 would leave 0.7, so it keeps 1.5, and the facing
    // ends at the tip.
    Style.CurrentStyleIndex = 9;
    const std::vector<Stroke> s = Capture([] { return DraftTunicFront(720, 9, 100); });
    const Point2D S0{-8.75, -17 + std::sqrt(17.25 * 17.25 - 8.75 * 8.75)};
    const Point2D N0{-8.75 + std::sqrt((Sl + 1) * (Sl + 1) - S0.y * S0.y), 0};
    // S0 and N0 are the ends of the shoulder before it is shortened. Both new ends are measured
    // from the tip side, first 1.5 in for the missing sleeve, then 1.5 more for the strap.
    const Point2D S = Toward(S0, N0, 1.5);
    const Point2D N = Toward(S, N0, 1.5);
    EXPECT_TRUE(HasPath(s, {S, N}));
    EXPECT_TRUE(HasPath(s, {{1 - S.x, S.y}, {1 - N.x, N.y}})) << "the facing's shoulder";
}

TEST_F(BlouseFronts, AHipTooFarOutForTheShirtTailStopsTheShirt)
{
    // The hip side lies 6 from the waist side: not with a hip 11.5 further out.
    Record().HipCircumference = 80;
    // The drop from waist side to hip side is the root of 36 - 11.5^2, which is negative here, so
    // no such point exists and the draft has to stop with a beep instead of drawing.
    EXPECT_EQ(DraftLooseShirtFront(716, 100), 0);
    EXPECT_EQ(status.text, "Measurement Error.");
    EXPECT_GT(dialogs.beeps, 0);
}

// ---------------------------------------------------------------------------
// Princess dress shirt

TEST_F(BlouseFronts, ArmholePrincessShirtFollowsTheConstruction)
{
    const std::vector<Stroke> s = Capture([] { return DraftPrincessShirtFront(17, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Front AH Princess Dress Shirt");
    EXPECT_EQ(Bodice.CenterFrontExtension, 1.0f);
    EXPECT_EQ(Bodice.DartLegDistance, 0.0f);
    const Point2D N{-8 + std::sqrt(Sl * Sl - 4), 0};
    const Point2D S0{-8, -2};
    // The shoulder is lengthened past S0 by 0.5 along its own line, from 5.2 to 5.7, while N stays
    // where it is.
    const Point2D S = Toward(N, S0, Dist(N, S0) + 0.5);
    const Point2D K{-9.75, -17};
    // The back's side runs 1 across and 6.25 down, so its squared length is 40.0625. Us is 0.25
    // further out than K, and 40.0625 - 0.0625 leaves 40 for the height.
    const Point2D Us{-10, -17 + std::sqrt(40.0)};  // Ls^2 = 1 + 6.25^2
    const Point2D Hs{-11, -22.75};
    // The side panel is drawn 2 further out than it is constructed, so that it lies clear of the
    // center panel. Expected points are written in construction coordinates and moved here.
    auto side = [](Point2D p) { return Point2D{p.x - 2, p.y}; };
    ExpectDrawn(s, {{"N", N},
                    {"S", S},
                    {"P (the armhole's end)", {-6.5, -4}},
                    {"CN", {0, -2}},
                    {"W", {0, -17}},
                    {"D1", {-3.25, -17}},
                    {"apex", {-4, -10.625}},
                    {"center hem", {-3.875, -23}},
                    {"extension", {1, -24}},
                    {"side Us", side(Us)},
                    {"side Q1", side(Toward(K, Us, 1))},
                    {"side Hs", side(Hs)},
                    {"side D2s", side({-4.75, -17})},
                    {"side hem", side({-4.125, -23})},
                    {"side hem corner", side({-9, -23})},
                    {"side apex", side({-4, -10.625})},
                    {"facing N", {1 - N.x, 0}},
                    {"facing hem", {3.5, -24}}});
}

TEST_F(BlouseFronts, ShoulderPrincessShirtMeetsAtT)
{
    const std::vector<Stroke> s = Capture([] { return DraftPrincessShirtFront(12, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Front SH Princess Dress Shirt");
    EXPECT_EQ(Bodice.DartLegDistance, 1.8f);
    const Point2D N{-8 + std::sqrt(Sl * Sl - 4), 0};
    const Point2D S = Toward(N, {-8, -2}, Dist(N, {-8, -2}) + 0.5);
    // The seam starts on the shoulder, 3 from N. Closing the dart brings P2 onto P, and both
    // panels meet at T.
    const Point2D P = Toward(N, S, 3);
    const Point2D BP{-4, -10};
    // Center panel P -> T, side panel P2 -> T (drawn 2 to the side).
    const Stroke* centre = nullptr;
    for (const Stroke& st : s)
        if (st.size() == 2 && Near(st.back(), P) && std::fabs(st.front().y - (BP.y + 2)) < 1e-9)
            centre = &st;
    ASSERT_NE(centre, nullptr) << "T -> P, T 2 above the apex";
    const Point2D T = centre->front();
    bool sidePanel = false;
    for (const Stroke& st : s)
        if (st.size() == 2 && Near(st.back(), {T.x - 2, T.y})) {
            // Undoes the side panel's shift of 2, so that P2 can be measured against the same BP
            // and T as the center panel.
            const Point2D P2{st.front().x + 2, st.front().y};
            EXPECT_NEAR(Dist(P2, BP), Dist(P, BP), 1e-9);
            EXPECT_LT(std::fabs(Dist(P2, T) - Dist(P, T)), 0.011);
            sidePanel = true;
        }
    EXPECT_TRUE(sidePanel);

    // The V neck: 7.5 below N, mirrored in x = 1 for the facing.
    Style.StyleOptionIndex = 7;
    const std::vector<Stroke> v = Capture([] { return DraftPrincessShirtFront(12, 100); });
    EXPECT_TRUE(Drawn(v, {1, -7.5}));
    EXPECT_TRUE(Drawn(v, {2 - N.x, 0}));
}

// ---------------------------------------------------------------------------
// Checks and messages shared by every front

struct FrontCall {
    const char* name;
    int (*run)();
    bool needsHip;
    bool hipResetsStyle;
};

const FrontCall Fronts[] = {
    {"650", [] { return DraftSemiFittedFront(650, 100); }, true, true},
    {"651", [] { return DraftSemiFittedUnderarmDartFront(651, 100); }, true, true},
    {"652", [] { return DraftSemiFittedShoulderDartFront(652, 100); }, true, true},
    {"723", [] { return DraftLooseBlouseFront(723, 100); }, false, false},
    {"716", [] { return DraftLooseShirtFront(716, 100); }, true, true},
    {"713", [] { return DraftFittedPulloverFront(713, 100); }, true, false},
    {"720", [] { return DraftTunicFront(720, 1, 100); }, false, false},
    {"17", [] { return DraftPrincessShirtFront(17, 100); }, true, true},
};

TEST_F(BlouseFronts, ChecksStopWithTheirMessages)
{
    for (const FrontCall& f : Fronts) {
        // Each case starts from a fresh fixture, so the value spoiled by the case before cannot
        // cause the refusal that is being checked.
        SetUp();
        Style.CurrentStyleIndex = 5;
        Record().FrontWaist = 0;
        EXPECT_EQ(f.run(), 0) << f.name;
        EXPECT_EQ(status.text, "Front measurements incomplete.") << f.name;
        EXPECT_EQ(Style.CurrentStyleIndex, 0) << f.name;

        SetUp();
        Style.CurrentStyleIndex = 5;
        Record().BackWaist = 0;
        EXPECT_EQ(f.run(), 0) << f.name;
        EXPECT_EQ(status.text, "Back measurements incomplete.") << f.name;

        SetUp();
        Style.CurrentStyleIndex = 5;
        Record().HipCircumference = 0;
        // The loose blouse and the tunic do not need the hip and must still draft with a zero
        // there; the others must refuse.
        EXPECT_EQ(f.run(), f.needsHip ? 0 : 1) << f.name;
        if (f.needsHip) {
            EXPECT_EQ(status.text, "Please enter a hip circumference measurement.") << f.name;
            EXPECT_EQ(Style.CurrentStyleIndex, f.hipResetsStyle ? 0 : 5) << f.name;
        }

        SetUp();
        // S is found as the root of the slope squared less half the back width squared. With 7
        // against 8 that is 49 - 64, so the shoulder tip cannot be placed.
        Record().FrontShoulderSlope = 7;  // below half of any back width used
        // Beeps are counted from here, so that an earlier one cannot satisfy the check.
        const int beeps = dialogs.beeps;
        EXPECT_EQ(f.run(), 0) << f.name;
        EXPECT_EQ(status.text, "Measurement Error.") << f.name;
        EXPECT_GT(dialogs.beeps, beeps) << f.name;
    }
    // A routine accepts only its own codes. 651 is a valid front, but the underarm dart routine
    // drafts it; 713 is the pullover and not a tunic.
    EXPECT_EQ(DraftSemiFittedFront(651, 100), 0);
    EXPECT_EQ(status.text, "There is no blouse front of this style.");
    EXPECT_EQ(DraftTunicFront(713, 1, 100), 0);
    EXPECT_EQ(DraftPrincessShirtFront(1, 100), 0);
}

TEST_F(BlouseFronts, WithoutSeamAllowanceNoMarkLinesAreDrawn)
{
    for (const FrontCall& f : Fronts) {
        SetUp();
        Draft.SeamAllowance = 0;
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 1);
        // The bounds pass has to run before the drawing pass; both use the same recording context.
        // Only the second result is checked.
        f.run();
        StartDrawingPass();
        EXPECT_EQ(f.run(), 1) << f.name;
        int marks = 0;
        bool markPen = false;
        // Line calls do not carry their pen, so the last pen selected is followed through the
        // recording: after a dotted pen, each line counts as a mark until another pen call changes
        // it.
        for (const std::string& call : dc.calls) {
            if (call.rfind("pen", 0) == 0)
                markPen = call.find("dotted") != std::string::npos;
            else if (markPen && call.rfind("line", 0) == 0)
                ++marks;
        }
        EXPECT_EQ(marks, 0) << f.name;
        // The missing allowance is reported in the status but does not stop the draft: the run
        // above still returned 1.
        EXPECT_EQ(status.text, "Error drawing armhole seam allowance.") << f.name;
    }
}

// ---------------------------------------------------------------------------
// Side seams against the backs, for the standard sizes

bool LoadSize(const std::string& name)
{
    // The record is cleared before reading, so that nothing from the previous size stays in fields
    // the file might not set.
    Measurements.Reset();
    const std::string path = std::string(QUILLMARK_SOURCE_DIR) + "/data/sizes/" + name + ".std";
    return ReadMeasurementFile(path.c_str(), Measurements.Record) == MeasurementReadResult::Ok;
}

// Adds up the segments between the points with indexes from and to. The loop reads s[i + 1], so to
// may be at most size() - 1; from equal to to gives 0.
double PolylineLength(const Stroke& s, std::size_t from, std::size_t to)
{
    double length = 0;
    for (std::size_t i = from; i < to; ++i)
        length += Dist(s[i], s[i + 1]);
    return length;
}

// The stroke that starts at p and has n points.
const Stroke* StrokeOf(const std::vector<Stroke>& strokes, const Point2D& p, std::size_t n)
{
    // The point count tells apart strokes that share a start. The result points into the caller's
    // vector, which therefore has to be kept in a named variable while the stroke is in use.
    for (const Stroke& s : strokes)
        if (s.size() == n && Dist(s.front(), p) < 1e-7)
            return &s;
    return nullptr;
}

// The part of segment a-b above the waist line y = waist (backs, y downward).
double AboveWaist(const Point2D& a, const Point2D& b, double waist)
{
    if (b.y <= waist)
        return Dist(a, b);
    // The segment is cut in proportion to its height. From y = 10.5 to 17.25 with the waist at 17,
    // 6.5 / 6.75 = 0.963 of its length counts. The start a must itself lie above the waist.
    return Dist(a, b) * (waist - a.y) / (b.y - a.y);
}

// Each front's side seam against the back's: as the construction gives the
// back's side length, and as the garment back draws it.
TEST_F(BlouseFronts, SideSeamsAreAsLongAsTheBacks)
{
    for (const char* size : {"woman6", "woman12", "woman20", "man40"}) {
        ASSERT_TRUE(LoadSize(size)) << size;
        const MeasurementRecord& r = Record();
        const double bfl = r.BackFullLength, cbwl = r.CenterBackWaistLength;
        const double bfbw = r.BackFullBodyWidth, bw = r.BackWaist, fw = r.FrontWaist;
        const double fbw = r.FrontBodyWidth, hip = r.HipCircumference;
        const double backUnderarm = (2 * bfl - cbwl) / 2;  // the back block's mid level
        const std::string at = std::string(" for ") + size;
        auto back = [&](int code) { return Capture([code] { return DraftBackBodice(code, 100); }); };

        // Semi-fitted: the back's side (901) from its underarm to the waist
        // line; the drawn back runs on 1/4 below it to its waist point.
        const Point2D semiU{bfbw / 2 + 0.875, backUnderarm + 1.25};
        const double semi = Dist(semiU, {bw / 2 + 2.625, bfl});
        const std::vector<Stroke> semiBack = back(901);
        const Stroke* semiSide = StrokeOf(semiBack, semiU, 2);
        ASSERT_NE(semiSide, nullptr) << at;
        const double semiDrawn = AboveWaist((*semiSide)[0], (*semiSide)[1], bfl);
        for (const auto& [code, run] : std::vector<std::pair<int, Routine>>{
                 {650, [] { return DraftSemiFittedFront(650, 100); }},
                 {652, [] { return DraftSemiFittedShoulderDartFront(652, 100); }},
                 {651, [] { return DraftSemiFittedUnderarmDartFront(651, 100); }}}) {
            const std::vector<Stroke> s = Capture(run);
            const Stroke* side = nullptr;
            // The side is found by its moved waist point at -fw / 2 - 2.875 and by running upward
            // from there, since the height of that point depends on the size.
            for (const Stroke& st : s)
                if (st.size() >= 2 && std::fabs(st[0].x - (-fw / 2 - 2.875)) < 1e-9 && st[1].y > st[0].y)
                    side = &st;
            ASSERT_NE(side, nullptr) << code << at;
            // With the underarm dart the seam is WS, P2, T, P1, U. Only the first and last
            // segments remain when the dart is closed, so the two through T are not counted.
            const double sewn = code == 651 ? Dist((*side)[0], (*side)[1]) + Dist((*side)[3], (*side)[4])
                                            : Dist((*side)[0], (*side)[1]);
            EXPECT_NEAR(sewn, semi, 0.125) << code << at;
            EXPECT_NEAR(sewn, semiDrawn, 0.125) << code << at;
        }

        // Loose blouse (931) and loose tunic (930): straight sides from the
        // back's underarm level to 7 and 12 below the waist.
        const std::vector<Stroke> blouse = Capture([] { return DraftLooseBlouseFront(723, 100); });
        const Stroke* cf = StrokeStartingAt(blouse, {0, -static_cast<double>(r.FrontFullLength) + r.CenterFrontWaistLength});
        ASSERT_NE(cf, nullptr) << at;
        const std::vector<Stroke> blouseBack = back(931);
        const Stroke* blouseSide = StrokeOf(blouseBack, {(fbw + bfbw) / 4 + 1.125, backUnderarm + 1}, 3);
        ASSERT_NE(blouseSide, nullptr) << at;
        // The stroke runs from CN down center front and along the hem, so points 2 and 3 are the
        // side from hem to underarm. In the round record that is 24 - 10.25 = 13.75 on the front
        // and on the back.
        EXPECT_NEAR(Dist((*cf)[2], (*cf)[3]), bfl + 7 - (backUnderarm + 1), 0.125) << at;
        EXPECT_NEAR(Dist((*cf)[2], (*cf)[3]), Dist((*blouseSide)[0], (*blouseSide)[1]), 0.125) << at;
        // Style 9 is sleeveless and moves the underarm in by 0.375 and up by 2.625, so a longer
        // side has to match. Style 7 keeps the underarm of a tunic with sleeves.
        for (const int style : {7, 9}) {
            Style.CurrentStyleIndex = style;
            const std::vector<Stroke> tunic = Capture([] { return DraftTunicFront(720, 1, 100); });
            const Stroke* t = nullptr;
            for (const Stroke& st : tunic)
                if (st.size() == 4 && Near(st[1], {0, -(bfl + 12)}))
                    t = &st;
            ASSERT_NE(t, nullptr) << at;
            const bool sleeveless = style == 9;
            const Point2D U{(fbw + bfbw) / 4 + 1 - (sleeveless ? 0.375 : 0), backUnderarm + (sleeveless ? 2 - 2.625 : 2)};
            const std::vector<Stroke> tunicBack = back(930);
            const Stroke* tunicSide = StrokeOf(tunicBack, U, 3);
            ASSERT_NE(tunicSide, nullptr) << style << at;
            EXPECT_NEAR(Dist((*t)[2], (*t)[3]), bfl + 12 - U.y, 0.125) << style << at;
            EXPECT_NEAR(Dist((*t)[2], (*t)[3]), Dist((*tunicSide)[0], (*tunicSide)[1]), 0.125) << style << at;
        }
        // Clears the sleeveless style before the next drafts; the pullover front, for one, chooses
        // its underarm by this index.
        Style.CurrentStyleIndex = 0;

        // Loose shirt: underarm to waist as the back's (905) construction, and
        // as it draws it down to the waist line.
        const double waist = (bw + fw) / 4 + 2;
        const Point2D shirtU{bfbw / 2 + 1.75, backUnderarm + 1};
        const double shirtBack = Dist(shirtU, {waist + waist / 4, bfl});
        const std::vector<Stroke> shirtBackStrokes = back(905);
        const Stroke* shirtBackSide = StrokeOf(shirtBackStrokes, shirtU, 6);
        ASSERT_NE(shirtBackSide, nullptr) << at;
        const double shirtDrawn = AboveWaist((*shirtBackSide)[0], (*shirtBackSide)[1], bfl);
        const std::vector<Stroke> shirt = Capture([] { return DraftLooseShirtFront(716, 100); });
        bool shirtSide = false;
        // The waist side is an inner point of a longer outline, so all strokes are searched for
        // it. The point after it is the underarm, which makes that segment the side seam.
        for (const Stroke& st : shirt)
            for (std::size_t i = 0; i + 1 < st.size(); ++i)
                if (Near(st[i], {-waist - waist / 4, -static_cast<double>(r.FrontFullLength)})) {
                    EXPECT_NEAR(Dist(st[i], st[i + 1]), shirtBack, 0.125) << at;
                    EXPECT_NEAR(Dist(st[i], st[i + 1]), shirtDrawn, 0.125) << at;
                    shirtSide = true;
                }
        EXPECT_TRUE(shirtSide) << at;

        // Fitted pullover: its side curve against the back's (902).
        const std::vector<Stroke> pullover = Capture([] { return DraftFittedPulloverFront(713, 100); });
        const Point2D U{-(fbw + bfbw) / 4 - 0.875, -(backUnderarm + 1)};
        const Stroke* curve = StrokeStartingAt(pullover, U, 1);
        ASSERT_NE(curve, nullptr) << at;
        // The stroke goes on for one segment after the side curve, so the sum stops one point
        // short of its end.
        const double frontCurve = PolylineLength(*curve, 0, curve->size() - 2);
        kit::PointSeq constructed;
        // The back's side curve with y pointing down: it leaves the underarm straight down, is
        // drawn 3 inward at the waist and ends 6 below it at the hip width. The curve's length has
        // no simple formula, so points on it are summed.
        ASSERT_TRUE(kit::BezierPoints({{-U.x, -U.y},
                                       {-U.x, -U.y + 4},
                                       {-U.x - 3, bfl},
                                       {hip / 4 + 0.2, bfl + 4},
                                       {hip / 4 + 0.2, bfl + 6}},
                                      12, constructed));
        EXPECT_NEAR(frontCurve, PolylineLength(constructed, 0, constructed.size() - 1), 0.125) << at;
        const std::vector<Stroke> pulloverBack = back(902);
        const Stroke* pulloverSide = StrokeOf(pulloverBack, {-U.x, -U.y}, 13);
        ASSERT_NE(pulloverSide, nullptr) << at;
        EXPECT_NEAR(frontCurve, PolylineLength(*pulloverSide, 0, pulloverSide->size() - 1), 0.125) << at;

        // Princess shirt: the side panel against the princess back (903).
        const std::vector<Stroke> princess = Capture([] { return DraftPrincessShirtFront(17, 100); });
        const double e = bfbw / 2 - bw / 2;
        // A third of the difference between half the back width and half the waist is taken in at
        // the side, then 1 is added. For the round record: 9 - 3 / 3 + 1 = 9.
        const Point2D backWaist{bfbw / 2 - e / 3 + 1, bfl};
        const Point2D Hc{hip / 4 + 0.375, bfl + 5.75};
        const double upper = Dist({bfbw / 2 + 1, backUnderarm + 1.5}, backWaist);
        const double lower = Dist(backWaist, Hc);
        // The 1 is part of the hip's construction, the 2 is the shift of the side panel. The
        // search for the upper side below adds the same two numbers.
        const Point2D Hs{-hip / 4 - 1 - 2, -static_cast<double>(r.FrontFullLength) - 5.75};
        const Stroke* top = nullptr;
        for (const Stroke& st : princess)
            if (st.size() == 2 && std::fabs(st[0].x - (-fbw / 2 - 1 - 2)) < 1e-9)
                top = &st;
        const Stroke* hipSide = StrokeStartingAt(princess, Hs);
        ASSERT_NE(top, nullptr) << at;
        ASSERT_NE(hipSide, nullptr) << at;
        // Each piece ends 1 short of the waist corner K, which the curve rounds.
        EXPECT_NEAR(Dist((*top)[0], (*top)[1]) + 1, upper, 0.125) << at;
        // The two sides are constructed separately and need not be equal, only close. In the round
        // record the front's lower side is 5.884 and the back's 5.912, well within 0.125.
        EXPECT_NEAR(Dist((*hipSide)[0], (*hipSide)[1]) + 1, lower, 0.125) << at;
        // The drawn back: its hem stroke from center back runs through Hc,
        // the straight piece to the waist curve, the curve and the piece up
        // to the underarm.
        const std::vector<Stroke> princessBack = back(903);
        const Stroke* hem = nullptr;
        for (const Stroke& st : princessBack)
            if (st.size() > 5 && Near(st.front(), {0, bfl}))
                hem = &st;
        ASSERT_NE(hem, nullptr) << at;
        // Confirms that the hip corner is point 3 before the indexes are used: the segment from 3
        // to 4 is the lower side, the last segment the upper one. No 1 is added here, because the
        // back's drawn pieces also stop at the waist curve.
        ASSERT_TRUE(Near((*hem)[3], Hc)) << at;
        EXPECT_NEAR(Dist((*top)[0], (*top)[1]), Dist((*hem)[hem->size() - 2], hem->back()), 0.125) << at;
        EXPECT_NEAR(Dist((*hipSide)[0], (*hipSide)[1]), Dist((*hem)[3], (*hem)[4]), 0.125) << at;
    }
}

}  // namespace
