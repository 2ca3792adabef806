#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Pants.h"
#include "draft/Routines.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementFile.h"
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
#include <string>
#include <vector>

namespace {

bool HasPoint(const std::vector<Stroke>& strokes, Point2D p) { return HasPath(strokes, {p}); }

int PenCount(const RecordingDC& dc, const std::string& pen)
{
    return static_cast<int>(std::count(dc.calls.begin(), dc.calls.end(), pen));
}

const std::string MarkPen = "pen dotted 1 505050";

// The pants record; seam allowance 0.625.
class Pants : public testing::Test {
protected:
    void SetUp() override
    {
        SetPantsRecord();
        Draft.StatusLine = &status;
    }

    static std::vector<Stroke> Front(int style, int shaping, int closure, int waistband,
                                     int pocket = 0, int cuff = 0, int pieces = 0)
    {
        return CaptureStrokes([=] {
            return DraftPantsFront(style, shaping, closure, waistband, pocket, cuff, 100, pieces);
        });
    }
    static std::vector<Stroke> Back(int style, int closure, int waistband, int cuff = 0,
                                    int pocket = 0)
    {
        return CaptureStrokes(
            [=] { return DraftPantsBack(510, style, closure, waistband, cuff, pocket, 100); });
    }
    static RecordingDC Drawn(const std::function<int()>& draft)
    {
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 1);
        draft();
        StartDrawingPass();
        draft();
        return dc;
    }

    StringSink status;
    ScriptedDialogs dialogs;
};

}  // namespace

TEST_F(Pants, BasicFrontNamedPoints)
{
    const double SA = 0.625;
    int result = 0;
    const std::vector<Stroke> s =
        CaptureStrokes([] { return DraftPantsFront(0, 0, 1, 0, 0, 0, 100, 0); }, &result);
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(Draft.PieceTitle, "Basic pant front   Dart");
    EXPECT_EQ(Draft.UnitsPerInch, 100);
    // Crease: c = (2 - 10) / 2 - 0.25.
    EXPECT_TRUE(HasPath(s, {{-4.25, -0.75}, {-4.25, -37}}));
    // Center front W0 to CS = (0, CL / 2), CL = -10.5, and its notch.
    EXPECT_TRUE(HasPath(s, {{0, -0.25}, {0, -5.25}}));
    EXPECT_TRUE(HasPath(s, {{SA - 0.5, -5.25}, {SA + 0.5, -5.25}}));
    // The crotch curve ends on the crotch point X = (2, CL); the inseam runs
    // straight on to IH; the hem from OH.
    EXPECT_TRUE(HasPath(s, {{2, -10.5}, {0, -38}}));
    EXPECT_TRUE(HasPath(s, {{-7, -38}, {0, -38}}));
    // Side from WS = (-7 - 1.75, 0), down to OH; the waist back to W0.
    bool side = false, fromWaist = false;
    for (const Stroke& k : s) {
        side |= k.size() > 2 && Near(k.back(), {-7, -38});
        fromWaist |= k.size() >= 2 && Near(k.front(), {-8.75, 0});
    }
    EXPECT_TRUE(side);
    EXPECT_TRUE(fromWaist);
    // Notches across the side's seam-allowance line where it passes y = -1
    // and y = -7: half-inch ticks outside the side, beyond the waist point.
    for (double level : {-1.0, -7.0}) {
        int notches = 0;
        for (const Stroke& k : s)
            notches += k.size() == 2 && k[0].y == level && k[1].y == level &&
                       std::fabs(k[1].x - k[0].x - 0.5) < 1e-12 && k[1].x < -8.75 - SA + 0.25;
        EXPECT_EQ(notches, 1) << level;
    }
    EXPECT_TRUE(HasPath(s, {{-8.75, 0}, {0, -0.25}}));
    // Darts from the seam-allowance line above the waist.
    EXPECT_TRUE(HasPath(s, {{-3.75, SA}, {-3.375, -3.5}}));
    EXPECT_TRUE(HasPath(s, {{-3.0, SA}, {-3.375, -3.5}}));
    EXPECT_TRUE(HasPath(s, {{-5.75, SA}, {-5.375, -3.5}}));
    EXPECT_TRUE(HasPath(s, {{-5.0, SA}, {-5.375, -3.5}}));
    // Seam allowances: center front, inseam and hem allowance 1 inch below.
    EXPECT_TRUE(HasPath(s, {{SA, -0.25 + SA}, {SA, -5.25}}));
    EXPECT_TRUE(HasPath(s, {{2 + SA, -10.5 + SA}, {SA, -39}}));
    EXPECT_TRUE(HasPath(s, {{-7 - SA, -39}, {SA, -39}}));
    EXPECT_TRUE(HasPath(s, {{-8.75 - SA, SA}, {SA, -0.25 + SA}}));
    EXPECT_TRUE(status.text.empty());
}

TEST_F(Pants, FrontStyleDifferences)
{
    // X and the hem points from e, CL, the crease c, h and the hem line.
    const struct {
        int style, shaping, waistband;
        Point2D X, OH, IH;
        const char* title;
    } cases[] = {
        {0, 3, 0, {2, -10.5}, {-7, -38}, {0, -38}, "Basic pant front"},
        {1, 0, 0, {2, -10.5}, {-7.5, -38}, {0.5, -38}, "Straight Leg pant front   Dart"},
        {2, 0, 4, {2.5, -10}, {-6.75, -38}, {0.25, -38}, "Hiphugger front   Dart"},
        {4, 3, 3, {2, -10.5}, {-9, -35}, {2, -35}, "Fleece pant front"},
        {7, 3, 3, {2, -10.5}, {-7, -38}, {0, -38}, "Gaucho front"},
        {8, 3, 3, {2.4375, -10}, {-5.78125, -37}, {-1.28125, -37}, "Stretch pants front"},
        {9, 0, 0, {2.5, -10}, {-7, -38}, {0, -38}, "Capri pants front   Dart"},
        {10, 3, 0, {2, -10.5}, {-7.75, -38}, {0.25, -38}, "Jeans front"},
        {3, 0, 0, {2, -10.5}, {-7, -38}, {0, -38}, "Basic pant front   Dart"},  // flair has its own
                                                                                // routine
    };
    for (const auto& c : cases) {
        const std::vector<Stroke> s = Front(c.style, c.shaping, 1, c.waistband);
        EXPECT_STREQ(Draft.PieceTitle, c.title) << c.style;
        EXPECT_TRUE(HasPoint(s, c.X)) << c.style;
        EXPECT_TRUE(HasPath(s, {c.OH, c.IH})) << c.style;
    }
}

TEST_F(Pants, ShortsEndAtTheShortsLength)
{
    Record().OutseamLength = 50;  // shorts ignore it
    const std::vector<Stroke> s = Front(5, 0, 1, 0);
    EXPECT_STREQ(Draft.PieceTitle, "Woven shorts front   Dart");
    // e = 3: the inseam to (2.75, -16), the shorts hem to (-H/4 - 0.125, -16).
    EXPECT_TRUE(HasPath(s, {{3, -10.5}, {2.75, -16}, {-10.125, -16}}));
    EXPECT_TRUE(HasPath(s, {{-3.75, -0.75}, {-3.75, -15}}));  // crease c = (3 - 10) / 2 - 0.25
    EXPECT_TRUE(HasPath(s, {{-10, -8}, {-10.125, -16}}));     // the side from the hip
    EXPECT_TRUE(HasPath(s, {{-10.125 - 0.625, -17}, {2.75 + 0.625, -17}}));
    EXPECT_FALSE(HasPath(s, {{-10.03125 - 0.25, -10}, {-10.03125 + 0.25, -10}}));

    // The open vent: a notch across the side seam 6 inches above the hem.
    Style.PantsVent = 1;
    const std::vector<Stroke> v = Front(5, 0, 1, 0);
    EXPECT_STREQ(Draft.PieceTitle, "Woven shorts front   Dart   Vent");
    EXPECT_TRUE(HasPath(v, {{-10.03125 - 0.25, -10}, {-10.03125 + 0.25, -10}}));

    // All elastic: hip point and side waist 1.5 further out.
    const std::vector<Stroke> e = Front(6, 3, 3, 3);
    EXPECT_TRUE(HasPath(e, {{0, 2.75}, {-11.5, 2.75}, {-11.5, -8}}));
    EXPECT_TRUE(HasPath(e, {{-11.5, -8}, {-11.625, -16}}));
}

TEST_F(Pants, TheSecondDartMovesOutWithTheFrontWaist)
{
    for (auto [waist, d2] : {std::pair{12.0f, -5.0}, {14.0f, -5.0}, {18.0f, -6.0}}) {
        Record().FrontWaist = waist;
        const std::vector<Stroke> s = Front(0, 0, 1, 0);
        EXPECT_TRUE(HasPath(s, {{d2 - 0.75, 0.625}, {d2 - 0.375, -3.5}})) << waist;
        EXPECT_TRUE(HasPath(s, {{d2, 0.625}, {d2 - 0.375, -3.5}})) << waist;
    }
    // Hiphugger and capri have the first dart only; the hiphugger's legs
    // start 0.75 lower.
    const std::vector<Stroke> h = Front(2, 0, 1, 4);
    EXPECT_TRUE(HasPath(h, {{-3.75, 0.625 - 0.75}, {-3.375, -3.5}}));
    EXPECT_FALSE(HasPoint(h, {-5.375, -3.5}));
    EXPECT_FALSE(HasPoint(Front(9, 0, 1, 0), {-5.375, -3.5}));
}

TEST_F(Pants, ElasticWaistbandsTurnTheTopIntoACasing)
{
    const double SA = 0.625;
    for (int waistband : {2, 3}) {
        const std::vector<Stroke> s = Front(0, 0, 1, waistband);
        EXPECT_STREQ(Draft.PieceTitle, "Basic pant front");  // no darts
        EXPECT_FALSE(HasPoint(s, {-3.375, -3.5}));
        // WS without darts (-7.125, 0) is inside HP (-10, -8): the casing
        // runs out to the hip width and straight down.
        EXPECT_TRUE(HasPath(s, {{0, 2.75}, {0, -5.25}}));
        EXPECT_TRUE(HasPath(s, {{0, 2.75}, {-10, 2.75}, {-10, -8}}));
        EXPECT_TRUE(HasPath(s, {{-10 - SA - 0.5, -2}, {-10 - SA + 0.5, -2}}));
        EXPECT_TRUE(HasPath(s, {{-10 - SA - 0.5, -8}, {-10 - SA + 0.5, -8}}));
        EXPECT_TRUE(HasPath(s, {{SA - 0.25, 2.75 + SA - 1.625}, {SA + 0.25, 2.75 + SA - 1.625}}));
        EXPECT_TRUE(HasPath(s, {{SA, 2.75 + SA}, {-10 - SA, 2.75 + SA}}));
    }
    // Back elastic leaves the front its darts and gives the back the casing.
    EXPECT_TRUE(HasPoint(Front(0, 0, 1, 1), {-3.375, -3.5}));
    const std::vector<Stroke> b = Back(0, 1, 1);
    EXPECT_TRUE(HasPath(b, {{-0.75, 2.75}, {-10, 2.75}, {-10, -8}}));
    EXPECT_FALSE(HasPoint(b, {-3.375, -3.5}));
    EXPECT_TRUE(HasPoint(Back(0, 1, 2), {-3.375, -3.5}));
    // A pocket leaves no casing: a flat top to where the opening starts.
    const std::vector<Stroke> p = Front(0, 3, 3, 3, 1);
    EXPECT_TRUE(HasPath(p, {{0, 0}, {0, -5.25}}));
    EXPECT_TRUE(HasPath(p, {{0, 0}, {-8.5, 0}}));
    EXPECT_TRUE(HasPoint(p, {-10, -8}));
    // The stretch casing is 1.5 above the center-front waist.
    EXPECT_TRUE(HasPath(Front(8, 3, 3, 3), {{0, 1.25}, {0, -4.75}}));
}

TEST_F(Pants, WithoutSeamAllowanceOnlyTheOutlineAndItsNotchesAreDrawn)
{
    Draft.SeamAllowance = 0;
    const RecordingDC dc = Drawn([] { return DraftPantsFront(0, 0, 1, 0, 0, 0, 100, 0); });
    EXPECT_EQ(PenCount(dc, MarkPen), 0);
    const std::vector<Stroke> s = Front(0, 0, 1, 0);
    EXPECT_TRUE(HasPath(s, {{-0.5, -5.25}, {0.5, -5.25}}));  // the center-front notch
    EXPECT_FALSE(HasPath(s, {{-7, -39}, {0, -39}}));         // no hem allowance
    const RecordingDC back = Drawn([] { return DraftPantsBack(510, 0, 0, 0, 0, 0, 100); });
    EXPECT_EQ(PenCount(back, MarkPen), 0);

    Draft.SeamAllowance = 0.625f;
    EXPECT_GT(PenCount(Drawn([] { return DraftPantsFront(0, 0, 1, 0, 0, 0, 100, 0); }), MarkPen),
              0);
}

TEST_F(Pants, PlacketFrontHasTheFlyExtensionAndTheFlyFacingBelow)
{
    const double SA = 0.625;
    const std::vector<Stroke> s = Front(0, 0, 2, 0);
    EXPECT_TRUE(HasPath(s, {{0, -0.25}, {2.5, -0.25}, {2.5, -7.25}}));
    EXPECT_FALSE(HasPath(s, {{SA - 0.5, -5.25}, {SA + 0.5, -5.25}}));  // no notch
    EXPECT_FALSE(HasPath(s, {{SA, -0.25 + SA}, {SA, -5.25}}));         // no center-front copy
    EXPECT_TRUE(HasPath(s, {{SA, -0.25 + SA}, {2.75, -0.25 + SA}}));
    EXPECT_TRUE(HasPoint(s, {2 + SA, -10.5 + SA}));
    // The fly facing, every y lowered by hem - 4 = -42.
    EXPECT_TRUE(HasPath(s, {{0, -42.25}, {0, -47.25}}));
    EXPECT_TRUE(HasPath(s, {{0, -42.25}, {2.5, -42.25}, {2.5, -49.25}}));
    // The pocket pieces take its place.
    const std::vector<Stroke> p = Front(0, 0, 2, 0, 1, 0, 1);
    EXPECT_FALSE(HasPath(p, {{0, -42.25}, {0, -47.25}}));
}

TEST_F(Pants, PocketOpeningAndPocketPieces)
{
    const double SA = 0.625;
    // The opening starts 1.5 inside WS and ends on the hip point; the waist
    // starts with it.
    const std::vector<Stroke> s = Front(0, 0, 1, 0, 1);
    EXPECT_TRUE(HasPath(s, {{-7.25, 0}, {0, -0.25}}));
    bool opening = false;
    for (const Stroke& k : s)
        opening |=
            !k.empty() && Near(k.front(), {-7.25, 0}) && HasPath({k}, {{-10, -8}, {-7, -38}});
    EXPECT_TRUE(opening);

    RecordingDC dc = Drawn([] { return DraftPantsFront(0, 0, 1, 0, 1, 0, 100, 1); });
    int facingLabels = 0, insideLabels = 0;
    for (const std::string& c : dc.calls) {
        facingLabels += c.ends_with(" Pocket facing");
        insideLabels += c.ends_with(" Inside pocket piece for outside pocket");
    }
    EXPECT_EQ(facingLabels, 2);  // at full scale the label is written twice
    EXPECT_EQ(insideLabels, 1);
    const std::vector<Stroke> p = Front(0, 0, 1, 0, 1, 0, 1);
    // The facing: across at hem - 4, down at HP.x + 7.5 to hem - 13.5.
    EXPECT_TRUE(HasPath(p, {{-8.75, -42}, {-2.5, -42}, {-2.5, -51.5}}));
    EXPECT_TRUE(HasPoint(p, {-9.75, -53.5}));
    // The inside piece hangs from the opening's copy, lowered by hem - 18.
    const Point2D start{-7.25 - SA, SA - 56}, end{-10 - SA, -8 + SA - 56};
    EXPECT_TRUE(HasPath(p, {end, {end.x + 0.25, end.y - 3.5}, {end.x + 5, end.y - 3.5}}));
    EXPECT_TRUE(HasPath(p, {{end.x + 7.5, end.y - 1.5}, {end.x + 7.5, start.y}, start}));

    Draft.SeamAllowance = 0;
    dc = Drawn([] { return DraftPantsFront(0, 0, 1, 0, 1, 0, 100, 1); });
    for (const std::string& c : dc.calls)
        EXPECT_FALSE(c.ends_with(" Inside pocket piece for outside pocket"));
}

TEST_F(Pants, CuffTurnsUpBelowTheHem)
{
    const double SA = 0.625;
    RecordingDC dc = Drawn([] { return DraftPantsFront(0, 0, 1, 0, 0, 1, 100, 0); });
    EXPECT_NE(std::find_if(dc.calls.begin(), dc.calls.end(),
                           [](const std::string& c) { return c.ends_with(" F  O  L  D"); }),
              dc.calls.end());
    const std::vector<Stroke> s = Front(0, 0, 1, 0, 0, 1);
    EXPECT_TRUE(HasPath(s, {{SA, -38}, {SA + 0.125, -40.5}, {-7 - SA, -40.5}, {-7 - SA, -38}}));
    EXPECT_TRUE(HasPath(s, {{SA - 0.25, -35.5}, {SA + 0.25, -35.5}}));
    EXPECT_TRUE(HasPath(s, {{-7, -38}, {0, -38}}));  // the fold line closes the hem
    EXPECT_TRUE(HasPath(Front(1, 0, 1, 0, 0, 1), {{-7.5, -38}, {0.5, -38}}));  // out to IH
    EXPECT_FALSE(HasPath(s, {{-7 - SA, -39}, {SA, -39}}));                     // no hem allowance

    // The back keeps its hem line; woven shorts turn up at the shorts hem.
    const std::vector<Stroke> b = Back(5, 1, 0, 1);
    EXPECT_TRUE(HasPath(b, {{4 - 0.25 + SA, -16}, {4 + SA, -18.5}, {-10.125 - SA, -18.5}}));
    EXPECT_TRUE(HasPath(b, {{4.05 + SA, -10.5 + SA}, {3.75 + SA, -16}}));  // inseam copy
    EXPECT_TRUE(HasPath(b, {{-10 - SA, -8}, {-10.125 - SA, -16}}));        // side copy
    EXPECT_FALSE(HasPath(b, {{-10.125 - SA, -17}, {3.75 + SA, -17}}));
}

TEST_F(Pants, HiphuggerFrontFacingIsTheTopThreeInches)
{
    const std::vector<Stroke> s = Front(11, 0, 1, 4);
    EXPECT_STREQ(Draft.PieceTitle, "Hiphugger front facing");
    EXPECT_TRUE(HasPath(s, {{-0.5, -0.75}, {-0.25, -3}}));
    EXPECT_FALSE(HasPoint(s, {-3.375, -3.5}));  // no darts
    double lowest = 0;
    for (const Stroke& k : s)
        for (const Point2D& p : k)
            lowest = std::min(lowest, p.y);
    EXPECT_GT(lowest, -5);  // nothing of the leg
    // The side starts at WS = (-7 - 1, -0.25).
    EXPECT_TRUE(HasPoint(s, {-8, -0.25}));
}

TEST_F(Pants, BasicBackNamedPoints)
{
    const double SA = 0.625;
    const std::vector<Stroke> s = Back(0, 0, 0);
    EXPECT_STREQ(Draft.PieceTitle, "Basic pant Back");
    // B0 to CB = (0.05, CL / 2 - 1) with the double notch.
    EXPECT_TRUE(HasPath(s, {{-0.75, 0}, {0.05, -6.25}}));
    EXPECT_TRUE(HasPath(s, {{SA - 0.5, -6.25}, {SA + 0.5, -6.25}}));
    EXPECT_TRUE(HasPath(s, {{SA - 0.5, -6.75}, {SA + 0.5, -6.75}}));
    // e = H / 8: the crotch curve ends at (CB.x + 5, CL); c = -2.75, h = 4.
    EXPECT_TRUE(HasPath(s, {{5.05, -10.5}, {2, -38}}));
    EXPECT_TRUE(HasPath(s, {{-6, -38}, {2, -38}}));
    EXPECT_TRUE(HasPath(s, {{-2.75, -0.5}, {-2.75, -37}}));
    EXPECT_TRUE(HasPath(s, {{-9.375, -0.25}, {-0.75, 0}}));
    EXPECT_TRUE(HasPath(s, {{-10, -8}, {-6, -38}}));
    // Seam allowances.
    EXPECT_TRUE(HasPath(s, {{-0.75 + SA, SA}, {0.05 + SA, -6.25}}));
    EXPECT_TRUE(HasPath(s, {{-6 - SA, -39}, {2 + SA, -39}}));
    EXPECT_TRUE(HasPath(s, {{-9.375 - SA, -0.25 + SA}, {-0.75 + SA, SA}}));
    // The placket has no notch.
    EXPECT_FALSE(HasPath(Back(0, 2, 0), {{SA - 0.5, -6.25}, {SA + 0.5, -6.25}}));
}

TEST_F(Pants, BackDartsStayPutWhateverTheBackWaist)
{
    for (float waist : {12.0f, 14.0f, 20.0f}) {
        Record().BackWaist = waist;
        const std::vector<Stroke> s = Back(0, 0, 0);
        EXPECT_TRUE(HasPath(s, {{-5.75, 0.625}, {-5.375, -3.5}})) << waist;
        EXPECT_TRUE(HasPath(s, {{-5.0, 0.625}, {-5.375, -3.5}})) << waist;
        EXPECT_TRUE(HasPath(s, {{-3.75, 0.625}, {-3.375, -3.5}})) << waist;
    }
    EXPECT_FALSE(HasPoint(Back(9, 0, 0), {-5.375, -3.5}));   // capri: one dart
    EXPECT_FALSE(HasPoint(Back(2, 0, 4), {-5.375, -3.5}));   // hiphugger: one dart
    EXPECT_FALSE(HasPoint(Back(10, 2, 0), {-3.375, -3.5}));  // jeans: none
}

TEST_F(Pants, BackStyleDifferences)
{
    const struct {
        int style, waistband;
        Point2D CB, X, OH, IH;
        const char* title;
    } cases[] = {
        {1, 0, {0.05, -6.25}, {5.05, -10.5}, {-7, -38}, {3, -38}, "Straight Leg pant Back"},
        {2, 4, {0.05, -6.25}, {5.05, -10.5}, {-7, -38}, {3, -38}, "Hiphugger Back"},
        {4, 3, {0.05, -6.25}, {5.05, -10.5}, {-7.5, -35}, {3.5, -35}, "Fleece pant Back"},
        {7, 3, {0.05, -6.25}, {5.05, -10.5}, {-6, -38}, {2, -38}, "Gaucho Back"},
        // e = H/8 - 0.75, c = (4.25 - 10) / 2 - 0.5, h = 2.75, hem raised 1.
        {8, 3, {0.1, -6.35}, {4.35, -10.5}, {-5.375, -37}, {0.125, -37}, "Stretch pants Back"},
        // e = H/8 + 0.75, c = (5.75 - 10) / 2 - 0.5.
        {9, 0, {0.1, -6.35}, {5.85, -10.5}, {-5.875, -38}, {2.125, -38}, "Capri pants Back"},
    };
    for (const auto& c : cases) {
        const std::vector<Stroke> s = Back(c.style, 1, c.waistband);
        EXPECT_STREQ(Draft.PieceTitle, c.title) << c.style;
        EXPECT_TRUE(HasPoint(s, c.CB)) << c.style;
        EXPECT_TRUE(HasPoint(s, c.X)) << c.style;
        EXPECT_TRUE(HasPath(s, {c.OH, c.IH})) << c.style;
    }
    // Shorts: e = H/8 - 1, the inseam to (e - 0.25, -16) and across.
    const std::vector<Stroke> s = Back(6, 3, 3);
    EXPECT_STREQ(Draft.PieceTitle, "Knit shorts Back");
    EXPECT_TRUE(HasPath(s, {{3.75, -16}, {-11.625, -16}}));
    EXPECT_TRUE(HasPath(s, {{-3.25, -0.5}, {-3.25, -14}}));  // the crease ends 2 above the hem
}

TEST_F(Pants, JeansBackIsAYokeAndABodyTwoInchesApart)
{
    const std::vector<Stroke> s = Back(10, 2, 3);  // jeans always take the basic waistband
    EXPECT_STREQ(Draft.PieceTitle, "Jeans Back");
    const Point2D B0{-2.25, 0}, CB{0.1, -6.85};
    const double l = std::hypot(CB.x - B0.x, CB.y - B0.y);
    const double yx = B0.x + 2.25 * (CB.x - B0.x) / l;  // 2.25 along the center back
    EXPECT_TRUE(HasPath(s, {B0, {yx, -2.25}}));
    EXPECT_TRUE(HasPath(s, {{yx, -4.25}, {CB.x, CB.y - 2}}));
    EXPECT_TRUE(HasPath(s, {{-9.375, -1}, B0}));  // the yoke's waist
    // The body is lowered: hem at -40, crotch point at (CB.x + e, CL - 2).
    EXPECT_TRUE(HasPoint(s, {0.1 + 5.75, -12.5}));
    EXPECT_TRUE(HasPath(s, {{-6.875, -40}, {3.125, -40}}));
    // The yoke seam and the body's top edge run from the side to the center back.
    int seams = 0;
    for (const Stroke& k : s)
        seams += k.size() >= 2 && (Near(k.back(), {yx, -2.25}) || Near(k.back(), {yx, -4.25})) &&
                 k[k.size() - 2].x < -9;
    EXPECT_EQ(seams, 2);
    // The back-pocket placement lies on the body.
    EXPECT_TRUE(HasPath(
        s, {{-2, -5.5}, {-8.5, -5.5}, {-7.5, -11}, {-5.25, -11.5}, {-2.5, -11}, {-2, -5.5}}));
}

TEST_F(Pants, IncompleteMeasurementsStopBeforeDrawing)
{
    Record().CrotchDepth = 0;
    Style.CurrentStyleIndex = 501;
    StringSink caption;
    Style.MainWindowCaption = &caption;
    const RecordingDC front = Drawn([] { return DraftPantsFront(0, 0, 1, 0, 0, 0, 100, 0); });
    EXPECT_TRUE(front.calls.empty());
    EXPECT_EQ(DraftPantsFront(0, 0, 1, 0, 0, 0, 100, 0), 0);
    EXPECT_EQ(caption.text, "Pants measurements are incomplete.");
    EXPECT_EQ(Style.CurrentStyleIndex, 0);
    EXPECT_EQ(dialogs.beeps, 3);
    EXPECT_TRUE(status.text.empty());

    // Without a main window the message goes to the status line.
    Style.MainWindowCaption = nullptr;
    EXPECT_EQ(DraftPantsBack(510, 0, 0, 0, 0, 0, 100), 0);
    EXPECT_EQ(status.text, "Pants measurements are incomplete.");
}

TEST_F(Pants, ACrotchThatMakesNoEllipseStopsTheDrawing)
{
    Record().CrotchDepth = -1;  // present, but the crotch line lies above the waist
    int result = 0;
    const std::vector<Stroke> s =
        CaptureStrokes([] { return DraftPantsFront(0, 0, 1, 0, 0, 0, 100, 0); }, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_FALSE(HasPoint(s, {-3.375, -3.5}));  // nothing after the crotch
    EXPECT_TRUE(HasPath(s, {{0, -0.25}, {0, 0.25}}));
    EXPECT_EQ(DraftPantsBack(510, 0, 0, 0, 0, 0, 100), 1);
}

TEST_F(Pants, RegisteredForTheCommandLineInTheirOwnArgumentOrder)
{
    const DraftingRoutine* front = FindDraftingRoutine("DraftPantsFront");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(std::vector<std::string>(front->arguments.begin(), front->arguments.end()),
              (std::vector<std::string>{"style", "waistShaping", "closure", "waistband", "pocket",
                                        "cuff", "pocketPieces"}));
    const DraftingRoutine* back = FindDraftingRoutine("DraftPantsBack");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->arguments.size(), 6u);
    EXPECT_STREQ(back->arguments[4], "cuff");
    EXPECT_STREQ(back->arguments[5], "pocket");
    // Woven shorts through the adapter, cuffed back: the turn-up is there.
    const std::vector<Stroke> s = CaptureStrokes([back] {
        return back->run({510, 5, 1, 0, 1, 0}, 100);
    });
    EXPECT_TRUE(HasPoint(s, {3.75 + 0.625 + 0.25, -18.5}));

    EXPECT_TRUE(SetDraftingVariable("PantsVent", "1"));
    EXPECT_EQ(Style.PantsVent, 1);
    EXPECT_TRUE(SetDraftingVariable("FirstDartWidth", "0.5"));
    EXPECT_EQ(Style.FirstDartWidth, 0.5f);
    EXPECT_FALSE(SetDraftingVariable("FirstDartWidth", "half"));
    EXPECT_FALSE(SetDraftingVariable("FirstDartWidth", "inf"));
}

TEST_F(Pants, StandardSizesDraftEveryStyleWithoutACurveError)
{
    for (const char* size : {"woman6", "woman12", "woman20", "man40"}) {
        const std::string path = std::string(QUILLMARK_SOURCE_DIR) + "/data/sizes/" + size + ".std";
        ASSERT_EQ(ReadMeasurementFile(path.c_str(), Measurements.Record),
                  MeasurementReadResult::Ok);
        for (int style : {0, 1, 2, 4, 5, 6, 8, 9, 10, 11})
            for (int waistband : {0, 1, 3}) {
                NullDC dc;
                StartBoundsPass(&dc, 100, 1);
                EXPECT_EQ(DraftPantsFront(style, 0, 2, waistband, 1, 1, 100, 1), 1);
                EXPECT_EQ(DraftPantsBack(510, style, 0, waistband, 1, 0, 100), 1);
                EXPECT_EQ(Draft.PassFaulty, 0) << size << " " << style;
            }
    }
    EXPECT_TRUE(status.text.empty()) << status.text;
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(Pants, MeasurementsThatMakeNoPieceMarkThePassFaulty)
{
    for (float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        Record().HipCircumference = bad;
        NullDC dc;
        StartBoundsPass(&dc, 100, 1);
        EXPECT_EQ(DraftPantsFront(0, 0, 2, 0, 1, 1, 100, 1), 1);
        EXPECT_EQ(DraftPantsBack(510, 10, 2, 0, 1, 1, 100), 1);
        EXPECT_EQ(Draft.PassFaulty, 1) << bad;
    }
}
