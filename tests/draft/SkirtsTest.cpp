/*
 * Drafts skirt fronts and backs from one set of body measurements and compares the captured
 * strokes with coordinates worked out by hand. In those coordinates x runs along the length,
 * negative toward the hem on the front and positive on the back, and y runs from the center line
 * to the side. Each test starts from the measurements the fixture writes into the shared record,
 * changes the few it is about, and then drafts. Where the pen calls or the return value of each
 * pass matter, the tests run the bounds pass and the drawing pass themselves, in that order,
 * calling the same routine in both.
 */
#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Skirts.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "support/CapturedStrokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// With a v from Unit, k is a distance in inches along that line, which is how dart legs are placed
// on a sloping waist.
Point2D Plus(Point2D a, double k, Point2D v) { return {a.x + k * v.x, a.y + k * v.y}; }
// The two points must differ: equal points give a zero length and a direction that is not a
// number.
Point2D Unit(Point2D from, Point2D to)
{
    const double l = std::hypot(to.x - from.x, to.y - from.y);
    return {(to.x - from.x) / l, (to.y - from.y) / l};
}

// Skirt length 24, hip 36 (H = 9), bottom 44 (B = 11), front waist 14, back
// waist 13, center front to bust apex 3.75 (first dart at 3 inches).
class Skirt : public testing::Test {
protected:
    // The lengths are equal so that the hem falls at x = -24 on the front and 24 on the back.
    // WidthAcrossChest and CenterFrontWaistLength enter only the expected slant of the high-waist
    // pieces.
    void SetUp() override
    {
        MeasurementRecord& r = Record();
        r.CenterFrontSkirtLength = 24;
        r.CenterBackSkirtLength = 24;
        r.FrontWaist = 14;
        r.BackWaist = 13;
        r.HipCircumference = 36;
        r.BottomCircumference = 44;
        r.CenterFrontToBustApex = 3.75f;
        r.WidthAcrossChest = 13;
        r.CenterFrontWaistLength = 14;
    }

    // A non-null result receives the routine's return value, which is 1 even when a piece ends
    // with an error message and 0 when nothing is drafted.
    std::vector<Stroke> Front(int code, int* result = nullptr)
    {
        return CaptureStrokes([code] { return DraftSkirtFront(code, 100); }, result);
    }
    std::vector<Stroke> Back(int code, int* result = nullptr)
    {
        return CaptureStrokes([code] { return DraftSkirtBack(code, 100); }, result);
    }

    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(Skirt, EachCodeSetsItsTitleAndOtherCodesKeepTheCallersTitle)
{
    const struct {
        int code;
        bool front;
        const char* title;
    } cases[] = {
        {401, true, "Straight skirt front"},  {402, true, "Aline skirt front"},
        {403, true, "Highwaist skirt front"}, {411, false, "Straight skirt back"},
        {412, false, "Aline skirt back"},     {413, false, "Highwaist skirt back"},
    };
    for (const auto& c : cases) {
        // Resetting the title before each case shows that the routine set it, and that it was not
        // left over from the case before.
        SetPieceTitle("caller");
        NullDC dc;
        StartBoundsPass(&dc, 100, 0);
        EXPECT_EQ(c.front ? DraftSkirtFront(c.code, 100) : DraftSkirtBack(c.code, 100), 1);
        EXPECT_STREQ(Draft.PieceTitle, c.title) << c.code;
    }
    // The interactive window previews the front with the back's code.
    SetPieceTitle("Interactive");
    // Code 411 given to the front routine must draw the same straight front as 401, but leave the
    // title alone.
    const std::vector<Stroke> preview = Front(411);
    EXPECT_STREQ(Draft.PieceTitle, "Interactive");
    EXPECT_EQ(preview.size(), Front(401).size());
    EXPECT_TRUE(HasPath(preview, {{0, 0}, {-24, 0}, {-24, 9}}));
    EXPECT_EQ(Draft.ScalePercent, 100);
}

TEST_F(Skirt, StraightFrontNamedPoints)
{
    const std::vector<Stroke> s = Front(401);
    EXPECT_TRUE(HasPath(s, {{0, 0}, {-24, 0}, {-24, 9}}));        // center front and hem
    // S is half the waist plus two darts of 0.75, less 0.1875: 7 + 1.5 - 0.1875 = 8.3125. The bend
    // K lies at half of H less 0.25: 4.5 - 0.25 = 4.25.
    EXPECT_TRUE(HasPath(s, {{0.5, 8.3125}, {0, 4.25}, {0, 0}}));  // S, K, waist
    EXPECT_TRUE(HasPath(s, {{0, 3}, {-3.5, 3.375}, {0, 3.75}}));  // dart 1
    EXPECT_TRUE(HasPath(s, {{-1, 1}, {-23, 1}}));                 // construction
    EXPECT_TRUE(HasPath(s, {{-1, 8.3125}, {-189.5 / 8.125 + 1, 8.3125}}));
    EXPECT_TRUE(HasPath(s, {{-8, 9}, {-8, 0}}));  // hip line
    // The side seam starts at S and ends on the hem side point at hip width.
    bool side = false;
    for (const Stroke& k : s)
        if (!k.empty() && Near(k.front(), {0.5, 8.3125}) && Near(k.back(), {-24, 9})) {
            side = true;
            // The curve may reach the hip width of 9 but must not bulge beyond it.
            for (const Point2D& p : k)
                EXPECT_LE(p.y, 9.0);
        }
    EXPECT_TRUE(side);

    // The second dart starts 1.25 beyond the first, past the bend K: on the
    // sloping side part, 0.75 from K, and is 0.75 wide along it.
    const Point2D K{0, 4.25}, S{0.5, 8.3125};
    const Point2D v = Unit(K, S);
    // The first dart ends at 3.75, so 0.5 of the 1.25 gap is used up on reaching K at 4.25 and
    // 0.75 is left to measure along v.
    const Point2D leg1 = Plus(K, 0.75, v), leg2 = Plus(K, 1.5, v);
    bool found = false;
    for (const Stroke& k : s)
        if (k.size() == 2 && Near(k[0], leg1)) {
            const Point2D apex = k[1];
            // Only the apex's x is exact. Its y comes from a stepwise search, so the test reads it
            // from the stroke and checks a range.
            EXPECT_NEAR(apex.x, leg1.x - 3.5, 1e-12);
            EXPECT_TRUE(HasPath(s, {leg2, apex}));
            // The apex lies where a point near it is about as far from both legs.
            EXPECT_GE(apex.y, leg1.y + 0.75 / 2);
            EXPECT_LT(apex.y, leg1.y + 4.01);
            found = true;
        }
    // Without this check a missing dart would pass, because the expectations inside the loop would
    // never run.
    EXPECT_TRUE(found);
}

TEST_F(Skirt, ALineFlaresToTheFootOfThePerpendicularFromTheHemMidpoint)
{
    // PQ from (-8, 9) to (-24, 11) has slope -1/8; the perpendicular through
    // M = (-24, 5.5) meets it at x = -189.5 / 8.125.
    const Point2D A{-189.5 / 8.125, -0.125 * (-189.5 / 8.125) + 8};
    // A is about (-23.32, 10.92), slightly short of the hem line at -24, so the hem has to curve
    // from there to the center.
    const std::vector<Stroke> s = Front(402);
    bool hem = false;
    for (const Stroke& k : s)
        if (k.size() == 6 && Near(k.front(), A)) {  // 20 ellipse points: a quarter of 5 steps
            EXPECT_NEAR(k.back().x, -24, 1e-9);
            EXPECT_NEAR(k.back().y, 0, 1e-9);
            hem = true;
        }
    EXPECT_TRUE(hem);
    EXPECT_TRUE(HasPath(s, {{-8, 9}, {A.x, 9}}));
    // The side ends with a straight line to A.
    bool side = false;
    for (const Stroke& k : s)
        side |= k.size() > 2 && Near(k.front(), {0.5, 8.3125}) && Near(k.back(), A);
    EXPECT_TRUE(side);
}

TEST_F(Skirt, BackNamedPointsAndTheDartStraddlingTheBend)
{
    const std::vector<Stroke> s = Back(411);
    // 5.5 is half of B = 11, the midpoint of the flared hem width.
    EXPECT_TRUE(HasPath(s, {{0.25, 0}, {24, 0}, {24, 5.5}}));
    EXPECT_TRUE(HasPath(s, {{24, 0}, {24, 9}}));
    EXPECT_TRUE(HasPath(s, {{0.125, 4.25}, {0.25, 0}}));  // K to Z
    EXPECT_TRUE(HasPath(s, {{23, 1}, {1, 1}}));
    EXPECT_TRUE(HasPath(s, {{8, 9}, {8, 0}}));

    // S follows the front's rule with the back waist: 6.5 + 1.5 - 0.1875 = 7.8125.
    const Point2D Z{0.25, 0}, K{0.125, 4.25}, S{-0.5, 8 - 0.1875};
    const Point2D u = Unit(Z, K), v = Unit(K, S);
    // Distances on the back are measured along the slanting line from Z to K, not straight along
    // y.
    const Point2D a = Plus(Z, 3, u), b = Plus(Z, 3.75, u);
    EXPECT_TRUE(HasPath(s, {a, {a.x + 4.0, a.y + 0.375}, b}));
    // 1.25 further along u would pass K, so the whole gap runs along v.
    const Point2D leg1 = Plus(b, 1.25, v), leg2 = Plus(leg1, 0.75, v);
    bool found = false;
    for (const Stroke& k : s)
        if (k.size() == 2 && Near(k[0], leg1)) {
            EXPECT_NEAR(k[1].x, leg1.x + 3.5, 1e-12);
            EXPECT_TRUE(HasPath(s, {leg2, k[1]}));
            EXPECT_GE(k[1].y, leg1.y + 0.375);
            EXPECT_LT(k[1].y, leg1.y + 4.01);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(Skirt, TheDartGapGrowsWithTheWaistAboveItsThreshold)
{
    // Hip 40: the bend lies at 4.75, and a first dart at 1 inch leaves the
    // second dart on the straight part of the waist.
    Record().HipCircumference = 40;
    // The first dart starts 0.75 before the bust apex, here at 1 inch. With the wider gap the
    // second runs from 3.25 to 4, still short of the bend at 4.75.
    Record().CenterFrontToBustApex = 1.75f;
    const struct {
        float front, back;
        double gap;
    } cases[] = {{14, 13, 1.25}, {15, 14, 1.5}};
    for (const auto& c : cases) {
        Record().FrontWaist = c.front;
        Record().BackWaist = c.back;
        const double e = 1 + 0.75 + c.gap;
        EXPECT_TRUE(HasPath(Front(401), {{0, e}, {-3.5, e + 0.375}})) << c.front;
        EXPECT_TRUE(HasPath(Front(401), {{0, e + 0.75}, {-3.5, e + 0.375}})) << c.front;

        const Point2D Z{0.25, 0};
        const Point2D u = Unit(Z, {0.125, 4.75});
        const Point2D leg1 = Plus(Plus(Z, 1.75, u), c.gap, u);
        // On the straight part the apex is exact, half a dart width beyond the first leg, so no
        // range is needed.
        const Point2D apex{leg1.x + 3.5, leg1.y + 0.375};
        EXPECT_TRUE(HasPath(Back(411), {leg1, apex})) << c.back;
        EXPECT_TRUE(HasPath(Back(411), {Plus(leg1, 0.75, u), apex})) << c.back;
    }
}

TEST_F(Skirt, HighWaistExtendsAboveTheWaistWithOneDart)
{
    const std::vector<Stroke> f = Front(403);
    // The dart's legs run straight on from the waist to the top edge, 2.5 above it.
    EXPECT_TRUE(HasPath(f, {{2.5, 3}, {0, 3}, {-3.5, 3.375}, {0, 3.75}, {2.5, 3.75}}));
    // W = 7 + 0.875; m = (6.5 - 7.875) / (0.67 * 14).
    const double W = 7.875, m = (6.5 - W) / (0.67 * 14), t = std::atan2(1, m);
    // Since W is wider than 6.5, m is negative and t is more than a right angle. Its cosine is
    // then negative, so T lies further out than W, at about (2.48, 8.17): the side widens as it
    // rises.
    const Point2D S{0.5, W - 0.1875}, T{0.5 + 2 * std::sin(t), W - 2 * std::cos(t)};
    EXPECT_NEAR(std::hypot(T.x - 0.5, T.y - W), 2, 1e-12);  // 2 from the waist width, above S
    EXPECT_TRUE(HasPath(f, {S, T}));
    EXPECT_TRUE(HasPath(f, {{0, 0}, {2.5, 0}, {2.5, 4.25}, T}));
    EXPECT_FALSE(HasPath(f, {S, {0, 4.25}}));  // no waist line of its own

    const double Wb = 6.5 + 0.875, mb = (6.5 - Wb) / (0.67 * 14), tb = std::atan2(1, mb);
    const Point2D Sb{-0.5, Wb - 0.1875}, Tb{-0.5 - 2 * std::sin(tb), Wb - 2 * std::cos(tb)};
    const std::vector<Stroke> b = Back(413);
    // The top edge is 2.5 above Z, at 0.25 - 2.5 = -2.25.
    EXPECT_TRUE(HasPath(b, {{-2.25, 3}, {0.5, 3}, {4.5, 3.375}, {0.5, 3.75}, {-2.25, 3.75}}));
    EXPECT_TRUE(HasPath(b, {Sb, Tb}));
    EXPECT_TRUE(HasPath(b, {{0.25, 0}, {-2.25, 0}, {-2.25, 4.25}, Tb}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Skirt, FirstDartWidthIsHeldWithinItsRange)
{
    const struct {
        float set;
        // Widths are held between 0 and 1.5. At 0 both legs fall on y = 3 and the dart becomes a
        // single line.
        double straight;  // width the straight front draws
    } cases[] = {{1.0f, 1.0}, {-1.0f, 0.0}, {2.0f, 1.5}};
    for (const auto& c : cases) {
        Style.FirstDartWidth = c.set;
        EXPECT_TRUE(HasPath(Front(401), {{0, 3}, {-3.5, 3 + c.straight / 2}, {0, 3 + c.straight}}))
            << c.set;
    }
    EXPECT_TRUE(dialogs.shown.empty());

    Style.FirstDartWidth = 1.0f;
    // The high waist has a lower limit: the same 1.0 that the straight front accepted is cut to
    // 0.75 and reported.
    EXPECT_TRUE(HasPath(Front(403), {{0, 3}, {-3.5, 3.375}, {0, 3.75}}));
    ASSERT_EQ(dialogs.shown.size(), 2u);  // once in each pass
    EXPECT_EQ(dialogs.shown[0].text,
              "Total width of both darts cannot be more than .75 inches. "
              "1st Dart Width readjusted to .75 inches.");
    EXPECT_EQ(dialogs.shown[0].title, "QUILLMARK");
}

TEST_F(Skirt, AHemAsWideAsTheHipDraftsTheALineWithAStraightHem)
{
    // With B equal to H the side line has no slope, so its perpendicular never meets it at a
    // single foot and there is no flare to curve the hem to.
    Record().BottomCircumference = 36;
    const std::vector<Stroke> f = Front(402);
    EXPECT_TRUE(HasPath(f, {{0, 0}, {-24, 0}, {-24, 9}}));
    const std::vector<Stroke> b = Back(412);
    EXPECT_TRUE(HasPath(b, {{0.25, 0}, {24, 0}, {24, 4.5}, {24, 9}}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Skirt, AHemNarrowerThanTheHipCannotFlareAndSaysSo)
{
    Record().BottomCircumference = 32;
    int result = 0;
    Front(402, &result);
    // The routine reports the failure in a dialog only; its return value is still 1.
    EXPECT_EQ(result, 1);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown[0].text, "Error generating ellipse");
}

TEST_F(Skirt, NothingIsDrawnWithoutMeasurementsOrWithTheHemOnTheHipLine)
{
    // True only if both passes return 0 and not even a pen was selected.
    const auto nothing = [](const std::function<int()>& draft) {
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 0);
        const int first = draft();
        StartDrawingPass();
        const int second = draft();
        return first == 0 && second == 0 && dc.calls.empty();
    };
    // The hip line lies 8 below the waist, so a length of 8 leaves nothing between hip and hem.
    Record().CenterFrontSkirtLength = 8;
    Record().CenterBackSkirtLength = 8;
    EXPECT_TRUE(nothing([] { return DraftSkirtFront(402, 100); }));
    EXPECT_TRUE(nothing([] { return DraftSkirtBack(411, 100); }));
    Record().CenterFrontSkirtLength = 24;
    Record().CenterBackSkirtLength = 24;
    Record().HipCircumference = 0;
    EXPECT_TRUE(nothing([] { return DraftSkirtFront(401, 100); }));
    EXPECT_TRUE(nothing([] { return DraftSkirtBack(411, 100); }));
    // The hip is restored so that the missing waist length alone stops the high-waist pieces.
    Record().HipCircumference = 36;
    Record().CenterFrontWaistLength = 0;  // the high waist slants by it
    EXPECT_TRUE(nothing([] { return DraftSkirtFront(403, 100); }));
    EXPECT_TRUE(nothing([] { return DraftSkirtBack(413, 100); }));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Skirt, OutlineIsThickAndConstructionThin)
{
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    DraftSkirtBack(412, 100);
    StartDrawingPass();
    DraftSkirtBack(412, 100);
    ASSERT_FALSE(dc.calls.empty());
    EXPECT_EQ(dc.calls.front(), "pen solid 2 000000");
    int thin = 0;
    for (const std::string& c : dc.calls)
        thin += c == "pen solid 1 000000";
    // The count covers both passes together, so the change to the thin pen happens once in all.
    EXPECT_EQ(thin, 1);
}

TEST_F(Skirt, MeasurementsThatMakeNoPieceMarkThePassFaultyAndEnd)
{
    // 1e15 leaves the dart search no room for its 0.01 steps.
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e15f}) {
        // Near 1e15 neighboring doubles are 0.125 apart, so adding 0.01 changes nothing and a
        // search waiting for progress would never finish. The routines must still return, with the
        // pass marked faulty.
        Record().CenterFrontToBustApex = bad;
        for (int code : {401, 411}) {
            NullDC dc;
            StartBoundsPass(&dc, 100, 1);
            EXPECT_EQ(code == 401 ? DraftSkirtFront(code, 100) : DraftSkirtBack(code, 100), 1);
            EXPECT_EQ(Draft.PassFaulty, 1) << bad << " " << code;
        }
    }
}
