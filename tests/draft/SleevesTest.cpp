#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Sleeves.h"
#include "draft/StyleState.h"
#include "measure/MeasurementRecord.h"
#include "platform/RecordingDC.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

struct XY {
    double x, y;
};
using Stroke = std::vector<XY>;

// The worked example: OL 23, UL 17, B 12, E 10, W 7.
class Sleeves : public testing::Test {
protected:
    StringSink status;
    ScriptedDialogs dialogs;

    void SetUp() override
    {
        Record().OverarmLength = 23;
        Record().UnderarmLength = 17;
        Record().BicepsCircumference = 12;
        Record().ElbowCircumference = 10;
        Record().WristCircumference = 7;
        Draft.StatusLine = &status;
    }

    // Both passes in capture mode; the captured points split into strokes.
    template <typename Draw>
    static std::vector<Stroke> Capture(Draw draw, int printer = 0, int* result = nullptr)
    {
        Draft.CaptureMode = 1;
        StartBoundsPass(nullptr, 100, printer);
        draw();
        StartDrawingPass();
        const int r = draw();
        if (result)
            *result = r;
        std::vector<Stroke> strokes;
        for (const PointNode& n : Captured.PointList) {
            if (IsPenUp(n))
                strokes.emplace_back();
            else
                strokes.back().push_back({n.x, n.y});
        }
        return strokes;
    }

    static std::vector<Stroke> Garment(int code, int printer = 0, int* result = nullptr)
    {
        return Capture([code] { return DraftGarmentSleeve(code, 100); }, printer, result);
    }

    static Calls Recorded(int code, int printer = 0)
    {
        RecordingDC dc;
        StartBoundsPass(&dc, 20, printer);
        DraftGarmentSleeve(code, 20);
        StartDrawingPass();
        DraftGarmentSleeve(code, 20);
        return dc.calls;
    }
};

void ExpectPoint(const Point2D& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

void ExpectPoint(const XY& p, double x, double y, double tolerance = 1e-12)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

double Length(const XY& a, const XY& b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool Has(const Calls& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace

TEST_F(Sleeves, BasicCapOfTheWorkedExample)
{
    const SleeveCap c = BasicSleeveCap(23, 17, 12);
    ExpectPoint(c.R, 6, 17);
    ExpectPoint(c.L, -6, 17);
    ExpectPoint(c.T, 0, 23);
    ExpectPoint(c.C1, 3.625, 19);
    ExpectPoint(c.C2, 2.75, 21);
    ExpectPoint(c.C4, -3, 21);
    ExpectPoint(c.C5, -3.5625, 20);
    ExpectPoint(c.Q, -4.45, 17);
}

TEST_F(Sleeves, BasicSleeveDrawsEveryPartWithTheCaptureCounts)
{
    int result = 0;
    const auto s = Capture([] { return DraftBasicSleeve(100); }, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(Draft.PieceTitle, "Basic sleeve");
    // R moved to twice, then the cap (10 spline points, 5 more of the back
    // Bezier), two moves, the arc, the +x seam, the wrist, three inner lines.
    std::vector<std::size_t> sizes;
    for (const Stroke& stroke : s)
        sizes.push_back(stroke.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 15, 1, 1, 12, 7, 7, 2, 2, 2}));
    ExpectPoint(s[1][0], 6, 17);
    ExpectPoint(s[1][9], -3.5625, 20, 1e-9);  // the spline ends at C5
    // The back Bezier C5, Q, L at t = 0.2: 0.64 C5 + 0.32 Q + 0.04 L.
    ExpectPoint(s[1][10], 0.64 * -3.5625 + 0.32 * -4.45 + 0.04 * -6, 0.64 * 20 + 0.36 * 17, 1e-9);
    ExpectPoint(s[1][14], -6, 17, 1e-9);
    ExpectPoint(s[3][0], -7.0 / 3, 0);            // W0
    ExpectPoint(s[4][0], -6, 17, 1e-9);           // the arc from L ...
    ExpectPoint(s[4][11], -7.0 / 3, -0.5, 1e-7);  // ... to WL
    ExpectPoint(s[5][6], 14.0 / 3, 0, 1e-9);      // +x seam to WR
    ExpectPoint(s[6][0], -7.0 / 3, -0.5, 1e-9);   // the wrist from WL
    ExpectPoint(s[7][0], 0, 22);                  // grain line
    ExpectPoint(s[7][1], 0, 1);
    ExpectPoint(s[9][0], 5, 9);  // elbow line
    ExpectPoint(s[9][1], -5, 9);
}

TEST_F(Sleeves, BasicSleeveArcBowsOutward)
{
    const auto s = Capture([] { return DraftBasicSleeve(100); });
    const Stroke& arc = s[4];  // the move to L, then the arc from L
    // Every arc point lies on the -x side of the chord from L to WL.
    const XY L = arc.front(), WL = arc.back();
    for (std::size_t i = 2; i + 1 < arc.size(); ++i) {
        const double cross = (WL.x - L.x) * (arc[i].y - L.y) - (WL.y - L.y) * (arc[i].x - L.x);
        EXPECT_LT(cross, 0) << "arc point " << i;
    }
}

TEST_F(Sleeves, MissingMeasurementsDrawNothing)
{
    Record().ElbowCircumference = 0;
    RecordingDC dc;
    StartBoundsPass(&dc, 20, 0);
    StartDrawingPass();
    EXPECT_EQ(DraftBasicSleeve(20), 0);
    EXPECT_EQ(DraftGarmentSleeve(605, 20), 0);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(status.text, "Sleeve measurements incomplete.");
    EXPECT_EQ(dialogs.beeps, 2);
}

TEST_F(Sleeves, FlatCapStillDraws)
{
    Record().OverarmLength = 17;
    int result = 0;
    const auto s = Capture([] { return DraftBasicSleeve(100); }, 0, &result);
    EXPECT_EQ(result, 1);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(s[1][i].y, 17, 1e-9);
}

TEST_F(Sleeves, ACurveThatCannotBeBuiltStopsTheSleeve)
{
    // L, the elbow point of the -x seam and WL on one vertical line: no arc.
    Record().BicepsCircumference = 4;
    Record().ElbowCircumference = 4.75f;
    Record().WristCircumference = 6;
    int result = 1;
    const auto s = Capture([] { return DraftBasicSleeve(100); }, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(status.text, "Measurement  error..");
    EXPECT_GE(dialogs.beeps, 1);
    EXPECT_EQ(s.size(), 4u);  // the cap and the moves before the arc stay
}

// T.y from the cap-top mark, the biceps line and half biceps from R.
TEST_F(Sleeves, EachCodeReshapesTheCap)
{
    struct Case {
        int code, styleIndex;
        double top, biceps, half;
    };
    const Case cases[] = {
        {602, 0, 23, 17, 6},       {603, 0, 24.25, 17, 8.375}, {604, 0, 23, 17, 6},
        {605, 0, 22.5, 16, 6},     {606, 0, 22.5, 16, 6},      {607, 0, 22.5, 16, 6},
        {608, 9, 21.5, 15.5, 7.5}, {609, 10, 21.5, 18.5, 7.5}, {610, 0, 22.5, 17, 7},
        {611, 0, 22.5, 17, 7},     {612, 0, 22.5, 15, 7.5},    {613, 0, 22.5, 15, 7.5},
        {614, 0, 22.5, 15, 7.5},   {615, 0, 22.5, 16, 7},      {616, 0, 22.5, 16, 7},
        {617, 0, 22.5, 16, 7},     {618, 0, 22, 17, 7},        {619, 0, 22, 17, 7},
        {623, 0, 23.5, 17, 7.75},  {624, 0, 23.5, 17, 7.75},   {625, 0, 20.5, 17, 10.5},
        {626, 0, 20.5, 17, 10.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Style.CurrentStyleIndex = c.styleIndex;
        int result = 0;
        const auto s = Garment(c.code, 0, &result);
        EXPECT_EQ(result, 1);
        const double markX = c.code == 625 || c.code == 626 ? 0.75 : 0.25;
        ExpectPoint(s[0][0], markX, c.top + 0.25);
        ExpectPoint(s[0][1], markX, c.top - 0.25);
        ExpectPoint(s[1][0], c.half, c.biceps);
    }
}

TEST_F(Sleeves, TitlesFollowTheCode)
{
    struct Case {
        int code, option;
        const char* title;
    };
    const Case cases[] = {
        {602, 0, "Gathered sleeve"},
        {603, 0, "Gath. short sleeve"},
        {604, 0, "Bishop sleeve"},
        {612, 0, "Loose dress shirt - long sleeve with cuff"},
        {25, 6, "Men's fitted dress shirt - long sleeve"},
        {25, 7, "Men's fitted dress shirt short sleeve"},
        {36, 4, "Men's Loose dress shirt - long sleeve"},
        {36, 5, "Men's loose dress shirt short sleeve"},
        {34, 0, "Turtle Neck sleeve"},
        {630, 0, "T-Shirt sleeve"},
    };
    for (const Case& c : cases) {
        SetPieceTitle("Front bodice");
        Style.StyleOptionIndex = c.option;
        EXPECT_EQ(Garment(c.code).empty(), false);
        EXPECT_STREQ(Draft.PieceTitle, c.title) << c.code;
    }
}

TEST_F(Sleeves, AnUnknownCodeIsReported)
{
    int result = 1;
    EXPECT_TRUE(Garment(620, 0, &result).empty());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(status.text, "No sleeve for this style.");
}

TEST_F(Sleeves, KnitTopSizeIsMediumInThePreviewAndTheChosenOneInPrint)
{
    ClearMeasurementRecord();  // knit tops need no measurements
    Style.TShirtSize = 600;
    int result = 0;
    auto s = Garment(630, 0, &result);
    EXPECT_EQ(result, 1);
    ASSERT_EQ(s[0].size(), 4u);  // L, WL, WR, R
    ExpectPoint(s[0][0], -10.5, 6.75);
    ExpectPoint(s[0][1], -8.5, 0);
    ExpectPoint(s[0][2], 9.0, 0);
    ExpectPoint(s[0][3], 10.5, 6.75);

    s = Garment(630, 1);
    ExpectPoint(s[0][0], -9.5, 6.25);
    ExpectPoint(s[0][2], 7.5, 0);
    EXPECT_EQ(Style.TShirtSize, 600);

    Style.TShirtSize = 604;
    s = Garment(34, 1);  // the turtleneck: longer and narrower
    ExpectPoint(s[0][0], -11.5, 16.25);
    ExpectPoint(s[0][1], -7.5, 0);
    ExpectPoint(s[0][2], 7.5, 0);
    EXPECT_EQ(Style.TShirtSize, 604);

    Style.TShirtSize = 605;
    EXPECT_TRUE(Garment(630, 1, &result).empty());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(status.text, "Choose a T-shirt size from Extra Small to Extra Large.");
}

TEST_F(Sleeves, KnitTopHemsByStyle)
{
    Draft.SeamAllowance = 0;
    // Plain hem: the turned hem below the wrist corners, no band.
    auto s = Garment(630);
    ExpectPoint(s[2][1], -8.875, -1);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[3].size(), 8u);  // the cap Bezier, as captured
    // Banded hem: the band rectangle 2|WL.x| + 3.5 wide, no turned hem.
    Style.StyleOptionIndex = 7;
    Style.CurrentStyleIndex = 33;
    s = Garment(630);
    ExpectPoint(s[2][0], -10.25, -3);
    ExpectPoint(s[2][1], 10.25, -3);
    ExpectPoint(s[2][2], 10.25, -5.5);
    // An even garment code keeps the plain hem.
    Style.CurrentStyleIndex = 32;
    s = Garment(630);
    ExpectPoint(s[2][1], -8.875, -1);
}

TEST_F(Sleeves, WithoutSeamAllowanceNoDottedLineButAllMarks)
{
    Draft.SeamAllowance = 0;
    for (int code : {602, 603, 604, 605, 606, 607, 612, 619, 623, 625, 630}) {
        SCOPED_TRACE(code);
        const Calls calls = Recorded(code);
        EXPECT_FALSE(Has(calls, "pen dotted 1 000000"));
        EXPECT_FALSE(Has(calls, "pen dotted 1 505050"));
    }
    // The standard long sleeve in capture: mark, cap with the front notch,
    // back of the cap, back notch, seams and grain line.
    const auto s = Garment(605);
    std::vector<std::size_t> sizes;
    for (const Stroke& stroke : s)
        sizes.push_back(stroke.size());
    ASSERT_EQ(sizes.size(), 8u);
    EXPECT_EQ(sizes[0], 2u);  // cap-top mark
    EXPECT_EQ(sizes[2], 2u);  // front notch tick
    EXPECT_EQ(sizes[1] + sizes[3],
              20u + 1 + 7);   // 20 spline points, the move back, 7 Bezier points
    EXPECT_EQ(sizes[4], 2u);  // back notch, two ticks
    EXPECT_EQ(sizes[5], 2u);
    EXPECT_EQ(sizes[6], 4u);  // R, wrist corners, L
    EXPECT_EQ(sizes[7], 2u);  // grain line
}

TEST_F(Sleeves, SeamAllowanceRunsOutsideTheLongSleeve)
{
    Draft.SeamAllowance = 0.625f;
    const Calls calls = Recorded(605);
    EXPECT_TRUE(Has(calls, "pen dotted 1 000000"));
    EXPECT_TRUE(Has(calls, "pen dotted 1 505050"));
    const auto s = Garment(605);
    // The side allowance with its flared hem: from R.x + SA on the biceps
    // line down to 1.25 below the wrist, 0.5 further out.
    const double a = (7 + 1.5) / 2, sa = 0.625;
    bool found = false;
    for (const Stroke& stroke : s)
        if (stroke.size() == 6 && std::abs(stroke[0].x - (6 + sa)) < 1e-9) {
            found = true;
            ExpectPoint(stroke[0], 6 + sa, 16);
            ExpectPoint(stroke[1], a + sa, 0);
            ExpectPoint(stroke[2], a + sa + 0.5, -1.25);
            ExpectPoint(stroke[3], -a - sa - 0.5, -1.25);
            ExpectPoint(stroke[5], -6 - sa, 16);
        }
    EXPECT_TRUE(found);

    // The corner at R: from the side allowance's top to the crossing of the
    // side line with the cap's allowance line (its second and third points),
    // then to the cap line's second point.
    const Stroke* capLine = nullptr;
    for (const Stroke& stroke : s)
        if (stroke.size() == 18)
            capLine = &stroke;
    ASSERT_NE(capLine, nullptr);
    const XY c1 = (*capLine)[1], c2 = (*capLine)[2];
    found = false;
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i].size() == 2 && std::abs(s[i][0].x - (6 + sa)) < 1e-9 &&
            std::abs(s[i][0].y - 16) < 1e-9) {
            found = true;
            const XY crossing = s[i][1];
            EXPECT_NEAR((6 - a) * crossing.y - 16 * (crossing.x - a - sa), 0, 1e-9);
            EXPECT_NEAR((c2.x - c1.x) * (crossing.y - c1.y) - (c2.y - c1.y) * (crossing.x - c1.x),
                        0, 1e-9);
            ExpectPoint(s[i + 1][0], crossing.x, crossing.y);
            ExpectPoint(s[i + 1][1], c1.x, c1.y);
        }
    EXPECT_TRUE(found);
}

// Every offset point of the cap's allowance lies SA from the middle of its
// segment, on the outer side (the right of the cap drawn from R over T).
TEST_F(Sleeves, CapAllowanceIsOutsideAllAlongTheCap)
{
    const double sa = 0.625;
    const auto s = Garment(605);
    Stroke cap = s[1];  // R up to the front notch ...
    cap.insert(cap.end(), s[3].begin() + 1, s[3].begin() + 1 + (20 - s[1].size()));  // ... to C5
    ASSERT_EQ(cap.size(), 20u);
    // OffsetCurveQuadrant along the cap without its last point: the offset
    // points of segments 0 ... 17.
    const Stroke* line = nullptr;
    for (const Stroke& stroke : s)
        if (stroke.size() == 18)
            line = &stroke;
    ASSERT_NE(line, nullptr);
    for (std::size_t k = 0; k < line->size(); ++k) {
        const XY a = cap[k], b = cap[k + 1], q = (*line)[k];
        const XY mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        EXPECT_NEAR(Length(mid, q), sa, 1e-9) << "segment " << k;
        EXPECT_LT((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x), 0) << "segment " << k;
    }
}

// The notches against the length measured along the drawn cap.
TEST_F(Sleeves, NotchesSitAtTheirDistancesAlongTheCap)
{
    Draft.SeamAllowance = 0;
    for (int code : {605, 625}) {
        SCOPED_TRACE(code);
        const double frontDistance = code == 625 ? 6.5 : 5.0,
                     backDistance = code == 625 ? 4.75 : 3.75;
        const auto s = Garment(code);
        const Stroke& capToNotch = s[1];
        const Stroke& tick = s[2];
        double length = 0;
        for (std::size_t i = 1; i < capToNotch.size(); ++i)
            length += Length(capToNotch[i - 1], capToNotch[i]);
        const XY last = capToNotch.back();  // the move back lands on the point before the notch
        const XY notch = s[3][1];
        length += Length(last, notch);
        EXPECT_GE(length, frontDistance);
        EXPECT_LT(length - Length(last, notch), frontDistance);
        EXPECT_NEAR((tick[0].x + tick[1].x) / 2, notch.x, 1e-9);
        EXPECT_NEAR(tick[0].y, notch.y - (length - frontDistance),
                    1e-4);  // lowered by the overshoot

        // Back notch: the lower end of the first tick is 0.25 right of and
        // below the point where the length from L reaches the distance.
        // The back of the cap is the last 8 points of the stroke; its first
        // segment is not counted.
        const Stroke& cap = s[3];
        const std::size_t bezier = cap.size() - 8;
        const XY backTick = s[4][1];
        double back = 0;
        std::size_t j = cap.size() - 1;
        for (; j >= bezier + 2; --j) {
            back += Length(cap[j - 1], cap[j]);
            if (back >= backDistance)
                break;
        }
        if (j >= bezier + 2) {
            EXPECT_NEAR(backTick.x, cap[j].x + 0.25, 1e-9);
            EXPECT_NEAR(backTick.y, cap[j].y - (back - backDistance) - 0.25, 1e-4);
        } else {  // too short: at the second point, raised by the shortfall
            EXPECT_NEAR(backTick.x, cap[bezier + 1].x + 0.25, 1e-9);
            EXPECT_NEAR(backTick.y, cap[bezier + 1].y + (backDistance - back) - 0.25, 1e-4);
        }
    }
}

TEST_F(Sleeves, DegenerateShortSeamIsLeftOut)
{
    // R.x = B/2 = 4.25 = (W + 1.5)/2: the seam line would be vertical.
    Record().BicepsCircumference = 8.5f;
    Draft.SeamAllowance = 0;
    int result = 0;
    const auto s = Garment(606, 0, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(status.text, "Measurement  error..");
    EXPECT_EQ(dialogs.beeps, 0);
    // Mark, cap, front notch, cap and back, the two back-notch ticks and the
    // grain line: no seam.
    EXPECT_EQ(s.size(), 7u);
}

TEST_F(Sleeves, ShortSeamsRunDownEvenWhenTheWristIsWider)
{
    Draft.SeamAllowance = 0;
    for (float biceps : {12.0f, 7.5f}) {  // R.x 6 and 3.75 against the wrist corner at 4.25
        SCOPED_TRACE(biceps);
        Record().BicepsCircumference = biceps;
        const auto s = Garment(606);
        const Stroke& outline = s[6];  // R, the seam ends, L
        ASSERT_EQ(outline.size(), 4u);
        const XY R = outline[0], end = outline[1];
        // On the line from R to the wrist corner, below R, at the seam length.
        const double a = 4.25, length = std::sqrt(25 + (2 * a - R.x) * (2 * a - R.x));
        EXPECT_LT(end.y, R.y);
        EXPECT_NEAR((a - R.x) * (end.y - R.y) + R.y * (end.x - R.x), 0, 1e-9);
        EXPECT_NEAR(Length(R, end), length, 1e-9);
        EXPECT_NEAR(outline[2].x, -end.x, 1e-9);  // the -x seam mirrors it
        EXPECT_NEAR(outline[2].y, end.y, 1e-9);
    }
}

TEST_F(Sleeves, BishopSpreadsTheHem)
{
    Draft.SeamAllowance = 0;
    int result = 0;
    const auto s = Garment(604, 0, &result);
    EXPECT_EQ(result, 1);
    // The hem is the longest stroke starting left of L: it runs from the
    // turned back corner to the turned front corner, wider than the sleeve.
    const Stroke* hem = nullptr;
    for (const Stroke& stroke : s)
        if (stroke.size() == 10 && stroke.front().y < 3)
            hem = &stroke;
    ASSERT_NE(hem, nullptr);
    EXPECT_LT(hem->front().x, -6 - 1.5);
    EXPECT_GT(hem->back().x, 6);
    for (std::size_t i = 1; i < hem->size(); ++i)
        EXPECT_GT((*hem)[i].x, (*hem)[i - 1].x);  // the hem never doubles back
}

TEST_F(Sleeves, CuffLabelsOnlyOnThePrinter)
{
    auto labels = [](const Calls& calls) {
        std::vector<std::string> texts;
        for (const std::string& call : calls)
            if (call.rfind("text ", 0) == 0)
                texts.push_back(call.substr(call.find(' ', call.find(' ', 5) + 1) + 1));
        return texts;
    };
    EXPECT_EQ(labels(Recorded(615, 1)),
              (std::vector<std::string>{"Cuff cut 4", "Interfacing cut 2", "X"}));
    EXPECT_TRUE(labels(Recorded(615, 0)).empty());
}
