#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/JeansPockets.h"
#include "draft/Pants.h"
#include "draft/PleatedPants.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"
#include "support/CapturedStrokes.h"
#include "support/PantsRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

const double SA = 0.625;

// The point p turned by `degrees` counterclockwise about `pivot`.
Point2D Turned(Point2D p, Point2D pivot, double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    const double dx = p.x - pivot.x, dy = p.y - pivot.y;
    return {pivot.x + dx * std::cos(a) - dy * std::sin(a),
            pivot.y + dx * std::sin(a) + dy * std::cos(a)};
}

// The first hundredth of a degree that turns a point `height` above its
// pivot at least `distance` sideways.
double FirstAngle(double height, double distance)
{
    return std::ceil(std::asin(distance / height) * 180 / std::numbers::pi * 100) / 100;
}

// The vertical marks of a piece: strokes of two points on one x.
std::vector<Stroke> VerticalTicks(const std::vector<Stroke>& strokes, double length)
{
    std::vector<Stroke> ticks;
    for (const Stroke& k : strokes)
        if (k.size() == 2 && std::fabs(k[0].x - k[1].x) < 1e-12 &&
            std::fabs(std::fabs(k[1].y - k[0].y) - length) < 1e-12)
            ticks.push_back(k);
    std::sort(ticks.begin(), ticks.end(), [](const Stroke& a, const Stroke& b) { return a[0].x > b[0].x; });
    return ticks;
}

bool HasPoint(const std::vector<Stroke>& strokes, Point2D p) { return HasPath(strokes, {p}); }

bool SameStrokes(const std::vector<Stroke>& a, const std::vector<Stroke>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Stroke& s, const Stroke& t) {
        return std::equal(s.begin(), s.end(), t.begin(), t.end(),
                          [](Point2D p, Point2D q) { return p.x == q.x && p.y == q.y; });
    });
}

// The pants record; seam allowance 0.625.
class PleatedPants : public testing::Test {
protected:
    void SetUp() override
    {
        SetPantsRecord();
        Draft.StatusLine = &status;
    }

    static std::vector<Stroke> Pleated(int style, int shaping, int closure = 1, int waistband = 0,
                                       int pocket = 0, int cuff = 0, int pieces = 0)
    {
        return CaptureStrokes([=] {
            return DraftPleatedPantsFront(style, shaping, closure, waistband, pocket, cuff, 100,
                                          pieces);
        });
    }
    static std::vector<Stroke> FlairFront(int style, int pocket = 0, int pieces = 0)
    {
        return CaptureStrokes(
            [=] { return DraftFlairPantsFront(style, 3, 3, 3, pocket, 0, 100, pieces); });
    }
    static std::vector<Stroke> FlairBack(int style, int closure = 3, int pocket = 0)
    {
        return CaptureStrokes(
            [=] { return DraftFlairPantsBack(510, style, closure, 3, 0, pocket, 100); });
    }

    StringSink status;
    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(PleatedPants, GatheredFrontNamedPoints)
{
    // c = (2 - 10) / 2 - 0.25 = -4.25, the slash; its foot (c, hem = -38)
    // stays put. The side part turns by the first hundredth that moves
    // (c, 0) 3.5 toward the side.
    const Point2D foot{-4.25, -38};
    const double a = FirstAngle(38, 3.5);
    const Point2D Wp = Turned({-7.5, 0}, foot, a);      // W' of (WS.x - 0.25, 0)
    const Point2D OHp = Turned({-7, -38}, foot, a);     // OH'
    const Point2D hipEnd = Turned({-9.875, -9}, foot, a);  // the side curve's end, spread
    int result = 0;
    const std::vector<Stroke> s = CaptureStrokes(
        [] { return DraftPleatedPantsFront(0, 2, 1, 0, 0, 0, 100, 0); }, &result);
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(Draft.PieceTitle, "Basic pant front   Gather");
    const struct {
        const char* what;
        Stroke path;
    } paths[] = {
        {"crease", {{-4.25, -0.75}, {-4.25, -37}}},
        {"center front to CS", {{0, -0.25}, {0, -5.25}}},
        {"center-front notch", {{SA - 0.5, -5.25}, {SA + 0.5, -5.25}}},
        {"inseam from X to IH", {{2, -10.5}, {0, -38}}},
        {"hem in two lines", {OHp, {-4.25, -38}, {0, -38}}},
        {"lower side", {hipEnd, OHp}},
        {"waist end", {{-4.25, -0.25}, {0, -0.25}}},
        {"center-front copy", {{SA, -0.25 + SA}, {SA, -5.25}}},
        {"hem allowance", {{SA, -39}, {-4.25, -39}, {OHp.x - SA - 0.125, OHp.y - 1}, {OHp.x - SA, -38}}},
        {"lower side copy", {{hipEnd.x - SA, hipEnd.y}, {OHp.x - SA, -38}}},
    };
    for (const auto& p : paths)
        EXPECT_TRUE(HasPath(s, p.path)) << p.what;
    // The side starts at W', the waist curve too.
    int fromWp = 0;
    for (const Stroke& k : s)
        fromWp += k.size() >= 2 && Near(k.front(), Wp);
    EXPECT_EQ(fromWp, 2);
    // One half-inch gather mark across the waist's seam-allowance line, 1
    // inch inside W'; the copy starts level with W' plus SA.
    const std::vector<Stroke> ticks = VerticalTicks(s, 0.5);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0][0].x, Wp.x + 1, 1e-9);
    EXPECT_LT(std::min(ticks[0][0].y, ticks[0][1].y), Wp.y + SA);
    EXPECT_GT(std::max(ticks[0][0].y, ticks[0][1].y), Wp.y + SA - 0.1);
    EXPECT_TRUE(status.text.empty()) << status.text;

    // With the placket the gathers stop 2 inches from the center front.
    EXPECT_EQ(VerticalTicks(Pleated(0, 2, 2), 0.5).front()[0].x, -2);
}

TEST_F(PleatedPants, SpreadAtTheWaistAndNoneAtTheFootOfTheSlash)
{
    // Gathers: (c, 0) goes at least 3.5 toward the side, the foot not at all.
    const double a = FirstAngle(38, 3.5);
    const Point2D top = Turned({-4.25, 0}, {-4.25, -38}, a);
    EXPECT_GE(-4.25 - top.x, 3.5);
    EXPECT_LT(-4.25 - top.x, 3.51);

    // Pleats: two of 2 inches each, between the edges of each slash, marked
    // by 1-inch ticks across the waist level.
    const std::vector<Stroke> ticks = VerticalTicks(Pleated(1, 1), 1.0);
    EXPECT_STREQ(Draft.PieceTitle, "Straight Leg pant front   Pleat");
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks[0][0].x, -2.75);
    const double a1 = FirstAngle(38, 2);
    const Point2D P1 = Turned({-4.75, 0}, {-2.75, -38}, a1);
    EXPECT_NEAR(ticks[1][0].x, Turned({-2.75, 0}, {-2.75, -38}, a1).x, 1e-9);
    EXPECT_NEAR(ticks[2][0].x, P1.x, 1e-9);
    for (int pleat : {0, 2}) {
        const double width = ticks[pleat][0].x - ticks[pleat + 1][0].x;
        EXPECT_GE(width, 2.0) << pleat;
        EXPECT_LT(width, 2.01) << pleat;
    }
    // The slashes' feet stay on the hem; OH = (-7.5, -38), level with them,
    // turns down a little but hardly out.
    bool bentHem = false;
    for (const Stroke& k : Pleated(1, 1))
        for (std::size_t i = 0; i + 2 < k.size(); ++i)
            bentHem |= Near(k[i + 1], {-4.25, -38}) && Near(k[i + 2], {0.5, -38}) &&
                       std::fabs(k[i].x + 7.5) < 0.05 && k[i].y < -38.1;
    EXPECT_TRUE(bentHem);
}

TEST_F(PleatedPants, ShortsAreTheTopOfTheSpreadLeg)
{
    // The side part turns about the foot of the slash on the leg's hem line
    // (c, -38), c = (3 - 10) / 2 - 0.25; the shorts hem breaks where the
    // slash crosses it.
    const double a = FirstAngle(38, 3.5);
    const Point2D outer = Turned({-10.125, -16}, {-3.75, -38}, a);
    const std::vector<Stroke> s = Pleated(5, 2);
    EXPECT_STREQ(Draft.PieceTitle, "Woven shorts front   Gather");
    // e = 3: inseam to (2.75, -16), the hem back through the slash.
    EXPECT_TRUE(HasPath(s, {{3, -10.5}, {2.75, -16}, {-3.75, -16}, outer}));
    EXPECT_TRUE(HasPath(s, {{-3.75, -0.75}, {-3.75, -15}}));
    EXPECT_TRUE(HasPath(s, {{2.75 + SA, -17}, {-3.75, -17}, {outer.x - SA - 0.125, outer.y - 1},
                            {outer.x - SA, -16}}));

    // A leg too short to spread says so and draws nothing.
    Record().OutseamLength = 4;
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    EXPECT_EQ(DraftPleatedPantsFront(5, 2, 1, 0, 0, 0, 100, 0), 0);
    StartDrawingPass();
    EXPECT_EQ(DraftPleatedPantsFront(5, 1, 1, 0, 0, 0, 100, 0), 0);
    EXPECT_EQ(status.text, "These pants are too short to take pleats or gathers.");
    EXPECT_TRUE(std::none_of(dc.calls.begin(), dc.calls.end(),
                             [](const std::string& c) { return c.starts_with("line"); }));
}

TEST_F(PleatedPants, PocketOpeningPiecesFlyAndCuffOnTheSpreadFront)
{
    const Point2D foot{-4.25, -38};
    const double a = FirstAngle(38, 3.5);
    const Point2D start = Turned({-6, 0}, foot, a);  // 1.5 inside W' on the turned waist
    const std::vector<Stroke> s = Pleated(0, 2, 2, 0, 1, 1, 1);
    EXPECT_NEAR(Dist(start, Turned({-7.5, 0}, foot, a)), 1.5, 1e-12);
    EXPECT_TRUE(HasPath(s, {start, {0, -0.25}}));  // a straight waist from the opening
    bool opening = false;
    for (const Stroke& k : s)
        opening |= k.size() > 2 && Near(k.front(), start) &&
                   HasPath({k}, {Turned({-10, -8}, foot, a), Turned({-7, -38}, foot, a)});
    EXPECT_TRUE(opening);
    // The gathers start 1 inch inside the waist's outer end, the opening's
    // start, and stop 2 inches from the placket's center front.
    const std::vector<Stroke> marks = VerticalTicks(s, 0.5);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[1][0].x, start.x + 1, 1e-9);
    EXPECT_EQ(marks[0][0].x, -2);
    // The fly extension; with the pocket pieces no fly facing. The pocket
    // facing hangs below the front as on the unpleated front, from the
    // side's start (WS.x - 0.25, hem - 4).
    EXPECT_TRUE(HasPath(s, {{0, -0.25}, {2.5, -0.25}, {2.5, -7.25}}));
    EXPECT_FALSE(HasPath(s, {{0, -42.25}, {0, -47.25}}));
    EXPECT_TRUE(HasPath(s, {{-7.5, -42}, {-2.5, -42}, {-2.5, -51.5}}));
    // The cuff folds along the bent hem and replaces the hem allowance.
    EXPECT_TRUE(HasPath(s, {Turned({-7, -38}, foot, a), {-4.25, -38}, {0, -38}}));
    EXPECT_FALSE(HasPoint(s, {-4.25, -39}));
    EXPECT_TRUE(HasPath(s, {{SA, -38}, {SA + 0.125, -40.5}}));
    EXPECT_TRUE(status.text.empty()) << status.text;
}

TEST_F(PleatedPants, OtherShapingsAndElasticFrontsAreThePantsFront)
{
    const struct {
        int shaping, waistband;
    } cases[] = {{0, 0}, {3, 3}, {2, 3}, {1, 2}};
    for (const auto& c : cases) {
        const std::vector<Stroke> pleated = Pleated(5, c.shaping, 3, c.waistband);
        const std::string title = Draft.PieceTitle;
        const std::vector<Stroke> front = CaptureStrokes(
            [&] { return DraftPantsFront(5, c.shaping, 3, c.waistband, 0, 0, 100, 0); });
        EXPECT_EQ(title, Draft.PieceTitle) << c.shaping << " " << c.waistband;
        EXPECT_TRUE(SameStrokes(pleated, front)) << c.shaping << " " << c.waistband;
    }
}

TEST_F(PleatedPants, FlairFrontNamedPoints)
{
    // e = 2, c = -4.25, h = 4.5; m = HP.x = -10, so the side runs at -14.
    const std::vector<Stroke> s = FlairFront(3);
    EXPECT_STREQ(Draft.PieceTitle, "Flair pant front");
    const struct {
        const char* what;
        Stroke path;
    } paths[] = {
        {"crease", {{-4.25, -0.75}, {-4.25, -37}}},
        {"center front from the casing top", {{0, 2.75}, {0, -5.25}}},
        {"center-front notch", {{SA - 0.5, -5.25}, {SA + 0.5, -5.25}}},
        {"1-inch crotch line", {{2, -10.5}, {3, -10.5}}},
        {"hem and flare corner", {{0, -38}, {-8.25, -38}, {-15, -37}}},
        {"top edge and side", {{0, 2.75}, {-14, 2.75}, {-14, -8}}},
        {"casing tick, center", {{SA - 0.25, 2.75 + SA - 1.625}, {SA + 0.25, 2.75 + SA - 1.625}}},
        {"casing tick, side", {{-14 - SA - 0.25, 2.75 + SA - 1.625}, {-14 - SA + 0.25, 2.75 + SA - 1.625}}},
        {"side tick", {{-14 - SA - 0.5, -1.75}, {-14 - SA + 0.5, -1.75}}},
        {"side tick", {{-14 - SA - 0.5, -7.75}, {-14 - SA + 0.5, -7.75}}},
        {"center-front copy", {{SA, 2.75 + SA}, {SA, -5.25}}},
        {"crotch line copy", {{2 + SA, -10.5 + SA}, {3 + SA, -10.5 + SA}}},
        {"hem allowance", {{SA, -39}, {-8.25, -39}, {-15 - SA, -38}}},
        {"top and side copy", {{SA, 2.75 + SA}, {-14 - SA, 2.75 + SA}, {-14 - SA, -8}}},
    };
    for (const auto& p : paths)
        EXPECT_TRUE(HasPath(s, p.path)) << p.what;
    // The inseam curve runs from (3, CL) to (c + h - 0.25, hem); the side
    // curve from (-14, -8) to the flare corner.
    bool inseam = false, side = false;
    for (const Stroke& k : s) {
        inseam |= HasPath({k}, {{3, -10.5}}) && HasPath({k}, {{0, -38}}) && k.size() > 10;
        side |= HasPath({k}, {{-14, -8}}) && Near(k.back(), {-15, -37}) && k.size() > 10;
    }
    EXPECT_TRUE(inseam);
    EXPECT_TRUE(side);
    EXPECT_TRUE(status.text.empty()) << status.text;
}

TEST_F(PleatedPants, FlairBackNamedPoints)
{
    // e = H/8 = 5, c = (5 - 10) / 2 - 0.25 = -2.75, the inseam ends at
    // (c + 4.25, hem).
    const std::vector<Stroke> s = FlairBack(3, 0);
    EXPECT_STREQ(Draft.PieceTitle, "Flair pant Back");
    const struct {
        const char* what;
        Stroke path;
    } paths[] = {
        {"center back rising from B0", {{-0.75, 2.75}, {-0.75, 0}, {0.05, -6.25}}},
        {"double notch", {{SA - 0.5, -6.25}, {SA + 0.5, -6.25}}},
        {"double notch", {{SA - 0.5, -6.75}, {SA + 0.5, -6.75}}},
        {"crease", {{-2.75, -0.5}, {-2.75, -37}}},
        {"hem and flare corner", {{1.5, -38}, {-6.75, -38}, {-15, -37}}},
        {"top edge and side", {{-0.75, 2.75}, {-14, 2.75}, {-14, -8}}},
        {"side tick", {{-14 - SA - 0.5, -7.75}, {-14 - SA + 0.5, -7.75}}},
        {"center-back copy", {{-0.75 + SA, 2.75 + SA}, {-0.75 + SA, SA}, {0.05 + SA, -6.25}}},
        {"hem allowance", {{1.5 + SA, -39}, {-6.75, -39}, {-15 - SA, -38}}},
    };
    for (const auto& p : paths)
        EXPECT_TRUE(HasPath(s, p.path)) << p.what;
    EXPECT_TRUE(HasPoint(s, {5.05, -10.5}));  // the crotch curve's end, where the inseam starts
    // A placket back has no notch.
    EXPECT_FALSE(HasPath(FlairBack(3, 2), {{SA - 0.5, -6.25}, {SA + 0.5, -6.25}}));
}

TEST_F(PleatedPants, GauchoIsTwentyFiveInchesLongWhateverTheOutseam)
{
    for (float outseam : {30.0f, 40.0f, 50.0f}) {
        Record().OutseamLength = outseam;
        const std::vector<Stroke> f = FlairFront(7);
        EXPECT_STREQ(Draft.PieceTitle, "Gaucho pant front");
        EXPECT_TRUE(HasPath(f, {{1, -25}, {-8.25, -25}, {-15, -24}})) << outseam;
        EXPECT_TRUE(HasPath(f, {{SA + 1, -26}, {-8.25, -26}})) << outseam;
        const std::vector<Stroke> b = FlairBack(7);
        EXPECT_STREQ(Draft.PieceTitle, "Gaucho Back");
        EXPECT_TRUE(HasPath(b, {{3, -25}, {-6.75, -25}, {-15, -24}})) << outseam;  // e - 2
    }
}

TEST_F(PleatedPants, APocketTakesTheCasingOffTheFlairFrontButNotTheBack)
{
    const std::vector<Stroke> f = FlairFront(3, 1, 1);
    EXPECT_FALSE(HasPoint(f, {0, 2.75}));
    EXPECT_TRUE(HasPath(f, {{0, 0}, {0, -5.25}}));
    EXPECT_TRUE(HasPath(f, {{0, 0}, {-12.5, 0}}));  // to m - 2.5, where the opening starts
    bool opening = false;
    for (const Stroke& k : f)
        opening |= k.size() > 2 && Near(k.front(), {0, 0}) && HasPath({k}, {{-14, -8}});
    EXPECT_TRUE(opening);
    EXPECT_FALSE(HasPath(f, {{-14 - SA - 0.5, -1.75}, {-14 - SA + 0.5, -1.75}}));
    // The pieces: the inside piece on the opening's copy lowered by hem - 18,
    // the facing by hem - 4, 7.5 inches toward the center from the side's
    // copy at the hip.
    const Point2D end{-14 - SA, -8 - 42};
    EXPECT_TRUE(HasPath(
        f, {{end.x, SA - 42}, {end.x - 0.125, end.y - 3.5}, {end.x + 5, end.y - 3.5}}));
    EXPECT_TRUE(HasPath(f, {{end.x + 7.5, SA - 42}, {-14 - SA, SA - 42}}));
    const Point2D insideEnd{-14 - SA, -8 - 56};
    EXPECT_TRUE(HasPath(f, {insideEnd, {insideEnd.x + 0.25, insideEnd.y - 3.5}}));

    const std::vector<Stroke> b = FlairBack(3, 3, 1);
    EXPECT_TRUE(HasPath(b, {{-0.75, 2.75}, {-14, 2.75}, {-14, -8}}));
    EXPECT_FALSE(HasPath(b, {{-14 - SA - 0.5, -1.75}, {-14 - SA + 0.5, -1.75}}));
}

TEST_F(PleatedPants, IncompleteMeasurementsStopEveryNewRoutine)
{
    Record().HipCircumference = 0;
    const std::function<int()> routines[] = {
        [] { return DraftPleatedPantsFront(0, 1, 1, 0, 0, 0, 100, 0); },
        [] { return DraftFlairPantsFront(3, 3, 3, 3, 0, 0, 100, 0); },
        [] { return DraftFlairPantsBack(510, 7, 3, 3, 0, 0, 100); },
    };
    for (const auto& draft : routines) {
        status.text.clear();
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 1);
        EXPECT_EQ(draft(), 0);
        EXPECT_TRUE(dc.calls.empty());
        EXPECT_EQ(status.text, "Pants measurements are incomplete.");
    }
    EXPECT_EQ(dialogs.beeps, 3);
}

TEST_F(PleatedPants, ACrotchThatMakesNoEllipseStopsTheDrawing)
{
    Record().CrotchDepth = -1;
    for (const auto& draft : {std::function<int()>{[] {
                                  return DraftPleatedPantsFront(0, 2, 1, 0, 0, 0, 100, 0);
                              }},
                              std::function<int()>{[] {
                                  return DraftFlairPantsBack(510, 3, 3, 3, 0, 0, 100);
                              }}}) {
        int result = 0;
        const std::vector<Stroke> s = CaptureStrokes(draft, &result);
        EXPECT_EQ(result, 1);
        for (const Stroke& k : s)
            for (const Point2D& p : k)
                EXPECT_TRUE(p.y > -10 || k.front().x == k.back().x) << p.y;  // the crease only
    }
    EXPECT_EQ(dialogs.beeps, 4);
}

TEST_F(PleatedPants, JeansPocketPieces)
{
    const std::vector<Stroke> back = CaptureStrokes([] { return DraftJeansPockets(2, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Jean Back Pocket.");
    // w 7.75, h 6.625: the band, the pointed outline and its copy 5/8 inside,
    // whose point lies 5/8 above the outline's.
    EXPECT_TRUE(HasPath(back, {{0, 0}, {7.75, 0}, {7.75, 1}, {0, 1}, {0, 0}}));
    EXPECT_TRUE(HasPath(back, {{7.75, 1}, {7, 6.625}, {3.875, 7.625}, {0.75, 6.625}, {0, 1}}));
    EXPECT_TRUE(HasPath(
        back, {{7.125, 1}, {6.375, 6}, {3.875, 7}, {1.375, 6}, {0.625, 1}}));
    EXPECT_TRUE(HasPath(back, {{2, 3}, {2, 5}}));

    const std::vector<Stroke> front = CaptureStrokes([] { return DraftJeansPockets(1, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Jeans Front Little Pocket.");
    EXPECT_TRUE(HasPath(front, {{5.25, 1}, {5.25, 5.625}, {0, 5.625}, {0, 1}}));
    EXPECT_TRUE(HasPath(front, {{4.625, 1}, {4.625, 5}, {0.625, 5}, {0.625, 1}}));

    // The inside piece: three curves from (7, 0.5), (3, 10.5) and (7, 0.5)
    // meeting at (3, 10.5) and (7.5, 8), the notches and the grain line.
    const std::vector<Stroke> inside = CaptureStrokes([] { return DraftJeansPockets(0, 100); });
    EXPECT_STREQ(Draft.PieceTitle, "Inside Pocket Piece");
    int curves = 0;
    for (const Stroke& k : inside)
        curves += k.size() == 12 && ((Near(k.front(), {7, 0.5}) && Near(k.back(), {3, 10.5})) ||
                                     (Near(k.front(), {3, 10.5}) && Near(k.back(), {7.5, 8})) ||
                                     (Near(k.front(), {7, 0.5}) && Near(k.back(), {7.5, 8})));
    EXPECT_EQ(curves, 3);
    EXPECT_TRUE(HasPath(inside, {{6.5, 1}, {7.5, 1}}));
    EXPECT_TRUE(HasPath(inside, {{7, 7}, {8, 7}}));
    EXPECT_TRUE(HasPath(inside, {{5, 2}, {5, 8}}));
    EXPECT_TRUE(status.text.empty());
}

TEST_F(PleatedPants, JeansPocketsAreTheSameForEveryPersonAndScale)
{
    const auto drawn = [](int scale) {
        RecordingDC dc;
        StartBoundsPass(&dc, scale, 1);
        DraftJeansPockets(2, scale);
        StartDrawingPass();
        DraftJeansPockets(2, scale);
        return dc.calls;
    };
    const std::vector<std::string> full = drawn(100);
    Record() = MeasurementRecord{};  // no measurement at all
    EXPECT_EQ(drawn(100), full);
    const std::vector<Stroke> captured = CaptureStrokes([] { return DraftJeansPockets(2, 100); });
    Draft.UnitsPerInch = 50;
    EXPECT_TRUE(SameStrokes(CaptureStrokes([] { return DraftJeansPockets(2, 50); }), captured));
    EXPECT_NE(drawn(50), full);  // only the drawn size changes
}

TEST_F(PleatedPants, RegisteredForTheCommandLine)
{
    const std::vector<std::string> front{"style", "waistShaping", "closure", "waistband",
                                         "pocket", "cuff",         "pocketPieces"};
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } routines[] = {
        {"DraftPleatedPantsFront", front},
        {"DraftFlairPantsFront", front},
        {"DraftFlairPantsBack", {"pieceCode", "style", "closure", "waistband", "cuff", "pocket"}},
        {"DraftJeansPockets", {"kind"}},
    };
    for (const auto& r : routines) {
        const DraftingRoutine* routine = FindDraftingRoutine(r.name);
        ASSERT_NE(routine, nullptr) << r.name;
        EXPECT_EQ(std::vector<std::string>(routine->arguments.begin(), routine->arguments.end()),
                  r.arguments)
            << r.name;
        EXPECT_EQ(routine->defaults.size(), r.arguments.size()) << r.name;
    }
    // The gaucho back through the adapter: its inseam ends at (e - 2, -25).
    const DraftingRoutine* back = FindDraftingRoutine("DraftFlairPantsBack");
    EXPECT_TRUE(HasPoint(CaptureStrokes([back] { return back->run({510, 7, 3, 3, 0, 0}, 100); }),
                         {3, -25}));
}

TEST_F(PleatedPants, MeasurementsThatMakeNoPieceStopOrMarkThePassFaulty)
{
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        Record().HipCircumference = bad;
        status.text.clear();
        NullDC dc;
        StartBoundsPass(&dc, 100, 1);
        const int pleated = DraftPleatedPantsFront(0, 2, 2, 0, 1, 1, 100, 1);
        // Either the spread says it cannot be made, or the pass is faulty.
        EXPECT_TRUE(pleated == 0 ? status.text ==
                                       "These pants are too short to take pleats or gathers."
                                 : Draft.PassFaulty == 1)
            << bad;
        Draft.PassFaulty = 0;
        EXPECT_EQ(DraftFlairPantsFront(3, 3, 3, 3, 1, 0, 100, 1), 1);
        EXPECT_EQ(DraftFlairPantsBack(510, 7, 3, 3, 0, 0, 100), 1);
        EXPECT_EQ(Draft.PassFaulty, 1) << bad;
    }
}
