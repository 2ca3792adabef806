#include "canvas/DraftContext.h"
#include "canvas/DraftPass.h"
#include "draft/Bodices.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementFile.h"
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

// With the round record the front side runs along slope 5, L = sqrt(7^2 + 1^2);
// the back's excess is 3: L1 (2.5, 17), L2 (4.5, 17), T (3.5, 10.75), WS (8, 17.25).

const double RoundL = std::sqrt(50.0);
const double RoundShoulder = 5.2f;
const double RoundNx = -8 + std::sqrt(RoundShoulder * RoundShoulder - 4);  // 4.8 but for the float

bool LoadSize(const std::string& name)
{
    Measurements.Reset();
    const std::string path = std::string(QUILLMARK_SOURCE_DIR) + "/data/sizes/" + name + ".std";
    return ReadMeasurementFile(path.c_str(), Measurements.Record) == MeasurementReadResult::Ok;
}

class Bodices : public RoundBodiceTest {
protected:
    // Bounds pass and capture pass of one routine; its result of the second.
    int Capture(int (*routine)(int, int), int code)
    {
        Draft.CaptureMode = 1;
        StartBoundsPass(nullptr, 100, 1);
        routine(code, 100);
        StartDrawingPass();
        return routine(code, 100);
    }
    std::vector<Stroke> CaptureFront(int code)
    {
        EXPECT_EQ(Capture(DraftFrontBodice, code), 1) << "code " << code << ": " << status.text;
        return Strokes();
    }
    std::vector<Stroke> CaptureBack(int code)
    {
        EXPECT_EQ(Capture(DraftBackBodice, code), 1) << "code " << code << ": " << status.text;
        return Strokes();
    }
};

// ---------------------------------------------------------------------------
// Front block

TEST_F(Bodices, FrontBlockPointsFollowTheConstruction)
{
    const std::vector<Stroke> s = CaptureFront(1);
    EXPECT_STREQ(Draft.PieceTitle, "Basic Bodice Front");
    ASSERT_EQ(s.size(), 5u);  // neckline, armhole, center front to side, shoulder, grain

    const Stroke& neck = s[0];
    const double Nx = RoundNx;
    EXPECT_POINT(neck.front(), Nx, 0);  // N
    EXPECT_POINT(neck.back(), 0, -2);   // CN
    // The spline starts at (N + 4*(0.88 N.x, CN.y/3) + (0.68 N.x, 0.67 CN.y)) / 6.
    EXPECT_POINT(neck[1], (Nx + 4 * 0.88 * Nx + 0.68 * Nx) / 6, (0 + 4 * -2.0 / 3 - 1.34) / 6);

    const Stroke& armhole = s[1];
    EXPECT_POINT(armhole[0], -9.25, -7.5);  // the stub 0.25 outside U
    EXPECT_POINT(armhole[1], -9, -7.5);     // U
    EXPECT_POINT(armhole[armhole.size() - 2], -7.5, -4);  // outer point (S.x + 0.5, AC.y)
    EXPECT_POINT(armhole.back(), -8, -2);  // S

    const Stroke& body = s[2];
    ASSERT_EQ(body.size(), 7u);
    EXPECT_POINT(body[0], 0, -2);        // CN
    EXPECT_POINT(body[1], 0, -17);       // W
    EXPECT_POINT(body[2], -3.25, -17.25);  // D1
    EXPECT_POINT(body[3], -4, -10.625);  // dart point under BP (-4, -10)
    const Point2D D2 = body[4], WS = body[5];
    const Point2D U{-9, -7.5};
    EXPECT_NEAR(Dist(WS, U), RoundL, 1e-9);
    EXPECT_NEAR((WS.y - U.y) / (WS.x - U.x), 5, 1e-9);  // along U-B
    EXPECT_LT(WS.x, U.x);
    EXPECT_NEAR(Dist({-4, -10}, D2), Dist({-4, -10}, {-3.25, -17.25}), 1e-9);  // equal legs
    EXPECT_POINT(body[6], -9.375, -7.5);  // the side ends 0.375 outside U

    EXPECT_POINT(s[3][0], -8, -2);
    EXPECT_POINT(s[3][1], Nx, 0);
    EXPECT_POINT(s[4][0], -6, -3);    // grain (AC.x + 0.5, S.y - 1)
    EXPECT_POINT(s[4][1], -6, WS.y);  // down to the waist side
}

TEST_F(Bodices, TheWaistDartTakesWhatTheWaistDoesNotNeed)
{
    const std::vector<Stroke> s = CaptureFront(1);
    const Stroke& body = s[2];
    const Point2D D1 = body[2], D2 = body[4], WS = body[5];
    // E = |WS - W| - FrontWaist / 2 is the provisional second leg's distance
    // from D1 along D1-WS; D2 lies on the line from BP through that point.
    const double E = Dist(WS, {0, -17}) - 7;
    const Point2D provisional{D1.x + E * (WS.x - D1.x) / Dist(WS, D1),
                              D1.y + E * (WS.y - D1.y) / Dist(WS, D1)};
    const Point2D BP{-4, -10};
    const double cross = (provisional.x - BP.x) * (D2.y - BP.y) - (provisional.y - BP.y) * (D2.x - BP.x);
    EXPECT_NEAR(cross, 0, 1e-9);
    EXPECT_LT(D2.x, provisional.x);  // beyond it, toward the side
}

TEST_F(Bodices, CurvesAreSampledToTheirCountsOnScreenAndInCapture)
{
    const std::vector<Stroke> captured = CaptureFront(1);
    // 12 neckline points asked: raised to 15, 4 spans of 3 steps, 13 points.
    EXPECT_EQ(captured[0].size(), 1 + 13 + 1u);
    // 40 armhole points: 41 returned, the quarter from 31 to 40.
    EXPECT_EQ(captured[1].size(), 2 + 10 + 1u);

    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    Draft.CaptureMode = 0;
    DraftFrontBodice(1, 100);
    StartDrawingPass();
    DraftFrontBodice(1, 100);
    const std::vector<int> lines = LinesAfterEachMove(dc.calls);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], 101 + 1);  // 100 asked: 4 spans of 25 steps
    EXPECT_EQ(lines[1], 1 + 38 + 1);  // 150 asked: 153 returned, 115 ... 152
}

TEST_F(Bodices, TheCollarFrontOnlyLowersAndWidensTheNeck)
{
    const std::vector<Stroke> block = CaptureFront(1);
    const std::vector<Stroke> collar = CaptureFront(2);
    EXPECT_STREQ(Draft.PieceTitle, "Basic Front for Collars");
    const double Nx = block[0].front().x - 0.125;
    EXPECT_POINT(collar[0].front(), Nx, 0);
    EXPECT_POINT(collar[0].back(), 0, -2.25);
    // The neckline's control points scale with N.x and CN.y.
    EXPECT_NEAR(collar[0][1].x, (Nx + 4 * 0.88 * Nx + 0.68 * Nx) / 6, 1e-9);
    EXPECT_NEAR(collar[0][1].y, (4 * -2.25 / 3 + 0.67 * -2.25) / 6, 1e-9);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(collar[i].size(), block[i].size());
    for (std::size_t j = 1; j < block[2].size(); ++j)
        EXPECT_POINT(collar[2][j], block[2][j].x, block[2][j].y);
}

TEST_F(Bodices, ShoulderTipAtTheWaistWhenHalfTheWidthEqualsTheSlope)
{
    Record().FrontShoulderSlope = 8;  // = 16 / 2
    const std::vector<Stroke> s = CaptureFront(1);
    EXPECT_POINT(s[3][0], -8, -17);
}

TEST_F(Bodices, AShoulderTipAboveTheNeckPointIsHeldAtOneAndAHalf)
{
    Record().FrontShoulderSlope = 25;  // 8-sqrt(561)-25: the tip at 6.69
    Record().ShoulderLength = 2.5f;    // 1.5-2-2.5 from the held tip
    const std::vector<Stroke> s = CaptureFront(1);
    EXPECT_POINT(s[3][0], -8, 1.5);
    EXPECT_POINT(s[3][1], -6, 0);
}

TEST_F(Bodices, LegDistanceAndExtensionAreSetPerCode)
{
    struct Case {
        int code;
        float leg;
    };
    for (const Case c : {Case{1, 1.5f}, {2, 1.5f}, {6, 1.25f}, {7, 1.5f}, {8, 1.8f}, {9, 1.5f},
                         {10, 1.5f}, {11, 1.25f}, {12, 1.8f}, {13, 1.5f}, {14, 9.0f}, {15, 1.5f},
                         {16, 9.0f}, {17, 1.5f}, {18, 1.5f}}) {
        Bodice.DartLegDistance = 9.0f;
        Bodice.CenterFrontExtension = 1.0f;
        StartBoundsPass(nullptr, 100, 1);
        EXPECT_EQ(DraftFrontBodice(c.code, 100), 1) << c.code;
        EXPECT_EQ(Bodice.DartLegDistance, c.leg) << c.code;
        EXPECT_EQ(Bodice.CenterFrontExtension, 0.0f) << c.code;
    }
}

// The underarm point each code draws where it leaves it unrotated, and the
// drawn side seam: the per-code moves of U (0.25 out, 0.5 down) and WS
// (0.125 out) show in both.
TEST_F(Bodices, PerCodeAdjustmentsMoveUnderarmAndWaistSide)
{
    const Point2D U{-9, -7.5};
    const Point2D WS{U.x - RoundL / std::sqrt(26.0), U.y - 5 * RoundL / std::sqrt(26.0)};
    const double moved = Dist({WS.x - 0.125, WS.y}, {U.x - 0.25, U.y});
    struct Case {
        int code;
        std::size_t first, second;  // side seam ends in the stroke from CN
        double length;
    };
    for (const Case c : {Case{6, 2, 3, RoundL}, {11, 5, 6, RoundL}, {7, 2, 3, moved},
                         {8, 2, 3, moved}, {12, 5, 6, moved}, {13, 5, 6, moved},
                         {17, 3, 4, moved}}) {
        const std::vector<Stroke> s = CaptureFront(c.code);
        const Stroke* body = StrokeStartingAt(s, {0, -2});
        ASSERT_NE(body, nullptr) << c.code;
        EXPECT_NEAR(Dist((*body)[c.first], (*body)[c.second]), c.length, 1e-9) << c.code;
    }
    // Codes whose side seam runs up to the unrotated U.
    for (int code : {9, 10}) {
        const std::vector<Stroke> s = CaptureFront(code);
        const Stroke* body = StrokeStartingAt(s, {0, -2});
        ASSERT_NE(body, nullptr);
        const std::size_t w = code == 9 ? 2 : 5;  // the rotated waist side
        EXPECT_POINT((*body)[w + 4], U.x - 0.25, U.y);
        // P1 is 1.5 below U on the line to the moved waist side.
        const Point2D P1 = (*body)[w + 3];
        EXPECT_NEAR(Dist(P1, {U.x - 0.25, U.y}), 1.5, 1e-6);
        EXPECT_NEAR((P1.y - U.y) / (P1.x - (U.x - 0.25)),
                    (WS.y - U.y) / ((WS.x - 0.125) - (U.x - 0.25)), 1e-9);
    }
    const std::vector<Stroke> shell = CaptureFront(14);
    EXPECT_POINT(shell[1][0], U.x, U.y - 0.5);  // 0.25 out and back in, 0.5 lower
}

// ---------------------------------------------------------------------------
// Moved darts

struct DartCase {
    int code;
    std::size_t p2;  // index of P2 in the stroke from CN; T and P1 follow
    double legTolerance;
};

TEST_F(Bodices, MovedDartsHaveEqualLegsAndPointAtTheApex)
{
    const Point2D BP{-4, -10};
    // The neck and shoulder tips stop within 0.01 of equal; the armhole tip
    // is set straight above the apex.
    for (const DartCase c : {DartCase{9, 3, 1e-9}, {10, 6, 1e-9}, {6, 0, 0.011}, {11, 0, 0.011},
                             {8, 0, 0.011}, {12, 0, 0.011}}) {
        const std::vector<Stroke> s = CaptureFront(c.code);
        const Stroke* body = StrokeStartingAt(s, {0, -2});
        ASSERT_NE(body, nullptr);
        std::size_t p2 = c.p2;
        if (p2 == 0) {
            // The dart is the one corner that points back toward the apex.
            for (std::size_t i = 1; i + 2 < body->size(); ++i)
                if (Dist((*body)[i + 1], BP) < 4 && Dist((*body)[i], BP) > 4)
                    p2 = i;
        }
        const Point2D P2 = (*body)[p2], T = (*body)[p2 + 1], P1 = (*body)[p2 + 2];
        EXPECT_NEAR(Dist(T, P1), Dist(T, P2), c.legTolerance) << c.code;
        EXPECT_NEAR(Dist(BP, P1), Dist(BP, P2), 1e-9) << c.code;  // P2 is P1 turned about BP
        EXPECT_LT(Dist(T, BP), 2.5) << c.code;
    }
    for (int code : {7, 13}) {
        const std::vector<Stroke> s = CaptureFront(code);
        const Stroke* body = StrokeStartingAt(s, {0, -2});
        ASSERT_NE(body, nullptr);
        bool found = false;
        for (const Point2D& p : *body)
            found = found || (p.x == BP.x && p.y > BP.y && p.y < BP.y + 3);
        EXPECT_TRUE(found) << code;
    }
}

TEST_F(Bodices, FirstLegsLieOnTheSeamTheCodeNames)
{
    // Shoulder: 1.8 from S toward N.
    {
        const std::vector<Stroke> s = CaptureFront(8);
        const Stroke* body = StrokeStartingAt(s, {0, -2});
        ASSERT_NE(body, nullptr);
        const Point2D S{-8, -2}, N{RoundNx, 0};
        bool found = false;
        for (const Point2D& p : *body)
            found = found || (std::fabs(Dist(p, S) - 1.8f) < 1e-6 &&
                              std::fabs(Dist(p, S) + Dist(p, N) - Dist(S, N)) < 1e-9);
        EXPECT_TRUE(found);
    }
    // Neck: the first neckline point within 1.25 of CN starts the unrotated
    // neckline, which runs on to CN.
    {
        const std::vector<Stroke> s = CaptureFront(6);
        const Stroke* body = StrokeStartingAt(s, {0, -2});
        ASSERT_NE(body, nullptr);
        std::size_t i = body->size() - 2;
        while (i > 0 && Dist((*body)[i - 1], {0, -2}) <= 1.25)
            --i;
        EXPECT_LE(Dist((*body)[i], {0, -2}), 1.25);
        EXPECT_GT(Dist((*body)[i], {0, -2}), 1.0);
    }
}

TEST_F(Bodices, SplitDartsKeepHalfAtTheWaist)
{
    for (int code : {10, 11, 12, 13, 18}) {
        const std::vector<Stroke> s = CaptureFront(code);
        // D1 -> dart point -> turned D2, drawn as the waist or the fish-eye.
        const Point2D D1{-3.25, -17.25};
        const Stroke* dart = nullptr;
        for (const Stroke& stroke : s)
            for (std::size_t i = 0; i + 2 < stroke.size(); ++i)
                if (Dist(stroke[i], D1) < 1e-9 && Dist(stroke[i + 1], {-4, -10.625}) < 1e-9)
                    dart = &stroke, i = stroke.size();
        ASSERT_NE(dart, nullptr) << code;
        const Stroke& d = *dart;
        std::size_t i = 0;
        while (Dist(d[i], D1) > 1e-9)
            ++i;
        const Point2D D2 = d[i + 2];
        EXPECT_NEAR(Dist({-4, -10}, D2), Dist({-4, -10}, D1), 1e-9) << code;
        // About half the block's dart opening remains.
        const std::vector<Stroke> block = CaptureFront(1);
        const double whole = D1.x - block[2][4].x;
        EXPECT_NEAR(D1.x - D2.x, whole / 2, 0.02) << code;
    }
}

TEST_F(Bodices, MovedDartOutlinesAreClosed)
{
    for (int code : {6, 7, 8, 9, 10, 11, 12, 13, 15}) {
        const std::vector<Stroke> s = CaptureFront(code);
        const Stroke* body = StrokeStartingAt(s, {0, -2});
        ASSERT_NE(body, nullptr) << code;
        EXPECT_POINT(body->back(), 0, -2);
        for (std::size_t i = 1; i < body->size(); ++i)
            EXPECT_LT(Dist((*body)[i - 1], (*body)[i]), 16) << code;
    }
}

// ---------------------------------------------------------------------------
// Styled fronts

TEST_F(Bodices, ShellFrontKeepsATwoInchShoulderAndReachesFifteenBelowTheUnderarm)
{
    const std::vector<Stroke> s = CaptureFront(14);
    EXPECT_STREQ(Draft.PieceTitle, "Shell blouse front");
    const Stroke& neck = s[0];
    const Stroke& shoulder = s[3];
    EXPECT_NEAR(Dist(shoulder[0], shoulder[1]), 2, 1e-9);
    EXPECT_POINT(neck.front(), shoulder[1].x, shoulder[1].y);
    EXPECT_POINT(neck.back(), 0, -7.5 + 2);  // the block's underarm level + 2
    // N moved 2 toward S, then S toward N: the strip sits in the middle.
    const Point2D S{-8, -2}, N{RoundNx, 0};
    EXPECT_NEAR(Dist(N, shoulder[1]), 2, 1e-9);
    EXPECT_NEAR(Dist(S, shoulder[0]), Dist(S, N) - 4, 1e-9);
    const Stroke& body = s[2];
    EXPECT_POINT(body[1], 0, -8 - 15);
    EXPECT_POINT(body[2], -9.5, -23);
    EXPECT_POINT(body[3], -9, -8);
    EXPECT_POINT(s[4][1], -6, -22);  // grain to 1 above the hem
    // Neckline, armhole, body and shoulder close: each end meets another.
    for (std::size_t i = 0; i < 4; ++i)
        for (const Point2D end : {s[i].front(), s[i].back()}) {
            int met = 0;
            for (std::size_t k = 0; k < 4; ++k)
                met += (k != i && (Dist(end, s[k].front()) < 1e-9 || Dist(end, s[k].back()) < 1e-9));
            EXPECT_EQ(met, 1) << "stroke " << i << " at " << end.x << ", " << end.y;
        }
}

TEST_F(Bodices, KimonoFrontIsOneClosedOutlineWithARoundedUnderarm)
{
    const std::vector<Stroke> s = CaptureFront(16);
    EXPECT_STREQ(Draft.PieceTitle, "Kimono front");
    ASSERT_EQ(s.size(), 3u);  // neckline, body, grain
    const Stroke& body = s[1];
    EXPECT_POINT(s[0].front(), body.back().x, body.back().y);  // meets at N
    EXPECT_POINT(s[0].back(), body.front().x, body.front().y);  // and at CN
    // The underarm quarter ellipse runs from (K'.x, K'.y - 0.5) round to Q:
    // it leaves the side seam top straight up and reaches Q level.
    const Point2D sideTop = body[3];
    std::size_t q = 3 + 5;  // 6 points in capture
    const Point2D Q = body[q];
    EXPECT_NEAR(body[4].x, sideTop.x, 0.05);
    EXPECT_NEAR(body[q - 1].y, Q.y, 0.05);
    for (std::size_t i = 4; i <= q; ++i) {
        const double rx = (body[i].x - Q.x) / (sideTop.x - Q.x);
        const double ry = (body[i].y - sideTop.y) / (Q.y - sideTop.y);
        EXPECT_NEAR(rx * rx + ry * ry, 1, 1e-9);
    }
    // The side seam starts 0.5 below K', which is 0.625 out along the
    // shoulder line from K; Q is 0.5 further.
    const Point2D N{RoundNx, 0};
    const Point2D S{-8, -1.75};
    const Point2D u{(S.x - N.x) / Dist(N, S), (S.y - N.y) / Dist(N, S)};
    EXPECT_NEAR(Q.x - sideTop.x, 0.5 * u.x, 1e-9);
    EXPECT_NEAR(Q.y - (sideTop.y + 0.5), 0.5 * u.y, 1e-8);
    // The sleeve end is square to the shoulder line.
    const Point2D P1 = body[q + 1], T = body[q + 2];
    EXPECT_NEAR((T.x - P1.x) * u.x + (T.y - P1.y) * u.y, 0, 1e-7);
    EXPECT_NEAR(Dist(P1, Q), 2.5 - 1.125, 1e-9);
}

TEST_F(Bodices, HipLengthFrontWritesTheHipSideLengthEvenInABoundsPass)
{
    StartBoundsPass(nullptr, 100, 1);
    EXPECT_EQ(DraftFrontBodice(18, 100), 1);
    const float bounds = Bodice.FrontHipSideLength;
    EXPECT_GT(bounds, 5.0f);

    const std::vector<Stroke> s = CaptureFront(18);
    EXPECT_STREQ(Draft.PieceTitle, "hip length front");
    const Point2D hipLevel{0, -24};
    const Stroke* hem = nullptr;
    const Stroke* hip = nullptr;
    for (const Stroke& stroke : s) {
        if (Dist(stroke.back(), hipLevel) < 1e-9 && stroke.size() > 3)
            hem = &stroke;
        if (stroke.size() == 6)
            hip = &stroke;
    }
    ASSERT_NE(hem, nullptr);
    ASSERT_NE(hip, nullptr);
    EXPECT_EQ(hem->size(), 1 + 13 + 1u);
    const Point2D WSr = hip->front(), P = hip->back();
    EXPECT_POINT(hem->front(), P.x, P.y);
    EXPECT_FLOAT_EQ(Bodice.FrontHipSideLength, static_cast<float>(Dist(WSr, P)));
    EXPECT_EQ(Bodice.FrontHipSideLength, bounds);
    // The hem meets the side at a right angle: P is the foot from M.
    const Point2D H{WSr.x - 1.5, -24}, M{H.x / 2, -24};
    EXPECT_NEAR((M.x - P.x) * (H.x - WSr.x) + (M.y - P.y) * (H.y - WSr.y), 0, 1e-9);
}

TEST_F(Bodices, PrincessSeamsEndOnTheWaistAtD1)
{
    const std::vector<Stroke> s = CaptureFront(17);
    int seams = 0;
    for (const Stroke& stroke : s)
        if (stroke.size() == 1 + 13 + 1) {
            ++seams;
            EXPECT_POINT(stroke.back(), -3.25, -17.25);
        }
    EXPECT_EQ(seams, 2);
    const Stroke* body = StrokeStartingAt(s, {0, -2});
    ASSERT_NE(body, nullptr);
    EXPECT_POINT((*body)[2], -3.25, -17.25);
}

// ---------------------------------------------------------------------------
// Checks and failures

struct CheckCase {
    const char* what;
    void (*change)(MeasurementRecord&);
    const char* message;
    int beeps;
};

// Each change to the round record stops the piece with its message and beeps
// before anything is drawn.
void ExpectEachCheckStops(const std::vector<CheckCase>& cases, int (*draft)(int, int), int code,
                          StringSink& status, ScriptedDialogs& dialogs)
{
    for (const CheckCase& c : cases) {
        SetRoundRecord();
        c.change(Record());
        status.text.clear();
        dialogs.beeps = 0;
        RecordingDC dc;
        StartBoundsPass(&dc, 100, 1);
        StartDrawingPass();
        EXPECT_EQ(draft(code, 100), 0) << c.what;
        EXPECT_EQ(status.text, c.message) << c.what;
        EXPECT_EQ(dialogs.beeps, c.beeps) << c.what;
        EXPECT_TRUE(dc.calls.empty()) << c.what;
    }
}

TEST_F(Bodices, FrontChecksStopWithTheirMessagesInOrder)
{
    const std::vector<CheckCase> cases = {
        {"front", [](MeasurementRecord& r) { r.FrontWaist = 0; },
         "Front Bodice measurements are incomplete.", 0},
        {"widths", [](MeasurementRecord& r) { r.FrontFullBodyWidth = r.FrontBodyWidth; },
         "Full body width MUST be larger than body width.", 0},
        {"front before back", [](MeasurementRecord& r) { r.FrontWaist = 0; r.Neck = 0; },
         "Front Bodice measurements are incomplete.", 0},
        {"back", [](MeasurementRecord& r) { r.Neck = 0; },
         "Back Bodice measurements are incomplete.", 0},
        {"apex", [](MeasurementRecord& r) { r.ShoulderToBustApex = 0; },
         "Front Bodice measurements are incomplete.", 0},
        {"slope", [](MeasurementRecord& r) { r.FrontShoulderSlope = 7.99f; },
         "Measurement Error.", 1},
        // A negative width passes the slope test but makes no triangle.
        {"leg", [](MeasurementRecord& r) { r.FrontWidthAcrossShoulders = -60; },
         "Measurement Error. Check shoulder length.", 2},
    };
    ExpectEachCheckStops(cases, DraftFrontBodice, 1, status, dialogs);
}

TEST_F(Bodices, ArmholeEllipseFailureShowsAStopBox)
{
    Record().FrontWidthAcrossShoulders = 19;  // S.x + 0.5 = U.x: no armhole width
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    StartDrawingPass();
    EXPECT_EQ(DraftFrontBodice(1, 100), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Ellipse error in front bodice.");
    EXPECT_EQ(dialogs.shown[0].title, "QUILLMARK");
    EXPECT_EQ(dialogs.shown[0].icon, MsgIcon::Stop);
    EXPECT_TRUE(dc.calls.empty());
}

TEST_F(Bodices, ADartThatNoTurnBelowNinetyDegreesClosesStopsWithAMessage)
{
    // A waist wider than the block leaves no dart: the legs cross, and
    // turning D2 never brings it onto D1.
    Record().FrontWaist = 40;
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    StartDrawingPass();
    for (int code : {6, 7, 8, 9, 17}) {
        status.text.clear();
        EXPECT_EQ(DraftFrontBodice(code, 100), 0) << code;
        EXPECT_EQ(status.text,
                  "Measurement Error.  The waist dart cannot be moved for these measurements.");
    }
    EXPECT_TRUE(dc.calls.empty());
}

TEST_F(Bodices, UnknownCodesAreRefusedAndNecklineCodesGoToTheirRoutine)
{
    for (int code : {0, 19, 101}) {
        status.text.clear();
        EXPECT_EQ(DraftFrontBodice(code, 100), 0);
        EXPECT_EQ(status.text, "There is no bodice of this style.");
    }
    for (int code : {100, 111, 1}) {
        status.text.clear();
        EXPECT_EQ(DraftBackBodice(code, 100), 0);
        EXPECT_EQ(status.text, "There is no bodice of this style.");
    }
    StartBoundsPass(nullptr, 100, 1);
    EXPECT_EQ(DraftFrontBodice(4, 100), 1);
    EXPECT_STREQ(Draft.PieceTitle, "Round Neckline Front");
    EXPECT_EQ(DraftBackBodice(105, 100), 1);
    EXPECT_STREQ(Draft.PieceTitle, "Asym. neckline Back");
}

// ---------------------------------------------------------------------------
// Back

TEST_F(Bodices, BackBlockPointsFollowTheConstruction)
{
    Draft.SeamAllowance = 0.625f;
    const std::vector<Stroke> s = CaptureBack(101);
    EXPECT_STREQ(Draft.PieceTitle, "Basic back bodice");
    EXPECT_EQ(Draft.UnitsPerInch, 100);
    EXPECT_POINT(s[0][0], 0, 17);   // CBW
    EXPECT_POINT(s[0][1], 0, 1.5);  // CBN
    EXPECT_POINT(s[1][0], 2, 0);    // N
    EXPECT_POINT(s[1][1], 8, 2);    // S
    const Stroke& neck = s[2];
    EXPECT_POINT(neck.front(), 2, 0);
    EXPECT_POINT(neck.back(), 0, 1.5);
    EXPECT_EQ(neck.size(), 1 + 10u);  // 40 points in capture: the quarter 1 ... 10
    // The neckline's seam allowance lies toward the neck hole.
    const Stroke& allowance = s[3];
    EXPECT_EQ(allowance.size(), 10u);  // the segments from N to CBN
    for (const Point2D& p : allowance)
        EXPECT_LT((p.x / 2) * (p.x / 2) + (p.y / 1.5) * (p.y / 1.5), 1);
    const Stroke* upper = StrokeStartingAt(s, {8, 2});
    ASSERT_NE(upper, nullptr);
    EXPECT_POINT(upper->back(), 7, (5.375 + 10.25) / 2);
    const Stroke* side = StrokeStartingAt(s, {9, 10.25});
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(side->size(), 5u);
    EXPECT_POINT((*side)[1], 9.375, 10.25);
    EXPECT_POINT((*side)[2], 8, 17.25);  // WS
    EXPECT_POINT((*side)[3], 4.5, 17);   // L2
    EXPECT_POINT((*side)[4], 2.5, 17);   // L1
    const Stroke* dart = StrokeStartingAt(s, {4.5, 17});
    ASSERT_NE(dart, nullptr);
    EXPECT_POINT((*dart)[1], 3.5, 10.75);  // T
    EXPECT_POINT((*dart)[3], 0, 17);
    EXPECT_NEAR(Dist({9, 10.25}, {8, 17.25}), RoundL, 1e-12);
    EXPECT_EQ(status.text, "");
}

TEST_F(Bodices, FrontAndBackSideSeamsAreBuiltEquallyLong)
{
    // The front side seam of code 6 is the block's U-WS turned about the
    // apex; the hip-length back draws the block's U-WS without the 0.375 step.
    const std::vector<Stroke> front = CaptureFront(6);
    const Stroke* body = StrokeStartingAt(front, {0, -2});
    ASSERT_NE(body, nullptr);
    const double frontSide = Dist((*body)[2], (*body)[3]);
    const std::vector<Stroke> back = CaptureBack(110);
    const Stroke* side = StrokeStartingAt(back, {9, 10.25});
    ASSERT_NE(side, nullptr);
    const double backSide = Dist((*side)[0], (*side)[1]);
    EXPECT_NEAR(frontSide, RoundL, 1e-9);
    EXPECT_NEAR(backSide, RoundL, 1e-9);
    // The blocks both step 0.375 out at the underarm.
    const std::vector<Stroke> frontBlock = CaptureFront(1);
    const std::vector<Stroke> backBlock = CaptureBack(101);
    const Point2D U{-9, -7.5};
    EXPECT_NEAR(Dist(frontBlock[2][5], U), RoundL, 1e-9);
    EXPECT_POINT(frontBlock[2][6], U.x - 0.375, U.y);
    EXPECT_POINT((*StrokeStartingAt(backBlock, {9, 10.25}))[1], 9.375, 10.25);
}

TEST_F(Bodices, StandardSizesDrawEveryCodeWithoutAMessage)
{
    for (const char* size : {"woman6", "woman12", "woman20", "man40"}) {
        ASSERT_TRUE(LoadSize(size));
        for (int code : {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
            status.text.clear();
            EXPECT_EQ(Capture(DraftFrontBodice, code), 1) << size << " " << code;
            EXPECT_EQ(status.text, "") << size << " " << code;
        }
        for (int code : {101, 102, 106, 107, 108, 109, 110}) {
            status.text.clear();
            EXPECT_EQ(Capture(DraftBackBodice, code), 1) << size << " " << code;
            EXPECT_EQ(status.text, "") << size << " " << code;
        }
        EXPECT_EQ(Draft.PassFaulty, 0);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(Bodices, WithoutSeamAllowanceTheBackSaysSoAndStillDraws)
{
    Draft.SeamAllowance = 0;
    for (int code : {101, 102, 107, 108, 109, 110}) {
        status.text.clear();
        const std::vector<Stroke> s = CaptureBack(code);
        EXPECT_EQ(status.text, "Error drawing armhole seam allowance.") << code;
        EXPECT_GT(s.size(), 4u);
    }
    status.text.clear();
    CaptureBack(106);  // the shell has no neckline allowance
    EXPECT_EQ(status.text, "");
}

TEST_F(Bodices, BackChecksStopWithTheirMessagesInOrder)
{
    const std::vector<CheckCase> cases = {
        {"back before front", [](MeasurementRecord& r) { r.Neck = 0; r.FrontWaist = 0; },
         "Back Bodice measurements are incomplete.", 0},
        {"front", [](MeasurementRecord& r) { r.FrontWaist = 0; },
         "Front Bodice measurements are incomplete.", 0},
        {"blades", [](MeasurementRecord& r) { r.WidthAcrossShoulderBlades = 0; },
         "Back Bodice measurements are incomplete.", 0},
        {"slope", [](MeasurementRecord& r) { r.BackShoulderSlope = 7.99f; },
         "The shoulder slope must be more than 1/2 the width across shoulders.", 1},
    };
    ExpectEachCheckStops(cases, DraftBackBodice, 101, status, dialogs);
    // Equal is accepted: the shoulder tip sits at the waist level.
    SetRoundRecord();
    Record().BackShoulderSlope = 8;
    const std::vector<Stroke> s = CaptureBack(101);
    EXPECT_POINT(s[1][1], 8, 17);
}

TEST_F(Bodices, BackNotchIsADoubleMarkAThreeQuarterFourInchesUpTheArmhole)
{
    for (const char* size : {"woman6", "woman20"}) {
        ASSERT_TRUE(LoadSize(size));
        const std::vector<Stroke> s = CaptureBack(101);
        std::vector<const Stroke*> notch;
        for (const Stroke& stroke : s)
            if (stroke.size() == 2 && stroke[0].y == stroke[1].y &&
                std::fabs(stroke[1].x - stroke[0].x - 0.5) < 1e-9)
                notch.push_back(&stroke);
        ASSERT_EQ(notch.size(), 2u) << size;
        EXPECT_NEAR(notch[0]->front().y - notch[1]->front().y, 0.375, 1e-9);
        // Walking the drawn armhole up from U reaches 3.75 at the lower mark.
        const Stroke* upper = StrokeStartingAt(s, s[1][1]);
        ASSERT_NE(upper, nullptr);
        Stroke armhole = *upper;
        for (const Stroke& stroke : s)
            if (Dist(stroke.front(), upper->back()) < 1e-12 && &stroke != upper)
                armhole.insert(armhole.end(), stroke.begin() + 1, stroke.end());
        double walked = 0;
        std::size_t i = armhole.size() - 1;
        while (walked < 3.75) {
            walked += Dist(armhole[i], armhole[i - 1]);
            --i;
        }
        const Point2D mark = armhole[i + 1];
        EXPECT_NEAR(notch[0]->front().x + 0.25, mark.x, 1e-9) << size;
        EXPECT_NEAR(notch[0]->front().y, mark.y - (walked - 3.75), 1e-9) << size;
    }
}

TEST_F(Bodices, BackSloperStylesChangeTheBlockAsDrafted)
{
    const double Ls = RoundL;
    {
        const std::vector<Stroke> s = CaptureBack(102);
        EXPECT_POINT(s[0][1], 0, 1.75);
        EXPECT_POINT(s[1][0], 2.125, 0);
    }
    {
        const std::vector<Stroke> s = CaptureBack(106);
        EXPECT_POINT(s[0][0], 0, 10.75 + 15);
        EXPECT_POINT(s[0][1], 0, 3);
        EXPECT_NEAR(Dist(s[1][0], s[1][1]), 2, 1e-9);
        EXPECT_NEAR(Dist(s[1][0], {2, 0}), 2, 1e-9);  // from N + 2u to N + 4u
        const Stroke* side = StrokeStartingAt(s, {9, 10.75});
        ASSERT_NE(side, nullptr);
        EXPECT_POINT((*side)[1], 9.5, 25.75);
        EXPECT_POINT((*side)[2], 0, 25.75);
    }
    {
        const std::vector<Stroke> s = CaptureBack(107);
        EXPECT_POINT(s[0][0], 0, 10.75 + Ls);
        const Stroke* side = StrokeStartingAt(s, {9, 10.75});
        ASSERT_NE(side, nullptr);
        EXPECT_POINT((*side)[1], 9.5, 10.75 + Ls);
    }
    {
        // Kimono: the cut-on sleeve ends square to the raised shoulder line,
        // and the underarm is rounded into the side seam.
        const std::vector<Stroke> s = CaptureBack(108);
        EXPECT_POINT(s[0][0], 0, 17.25 + 7);
        const Stroke* found = StrokeStartingAt(s, s[1][1]);
        ASSERT_NE(found, nullptr);
        const Stroke& body = *found;
        ASSERT_EQ(body.size(), 1 + 1 + 6 + 2u);  // S, K, underarm, hem corner, CBW
        const Point2D N{2, 0}, S0{8, 1.75};
        const Point2D u{(S0.x - N.x) / Dist(N, S0), (S0.y - N.y) / Dist(N, S0)};
        const Point2D U{9.25, 11.75};
        const Point2D K{U.x + 2 * u.x, U.y + 2 * u.y};
        EXPECT_POINT(body[1], K.x, K.y);
        EXPECT_NEAR((body[0].x - K.x) * u.x + (body[0].y - K.y) * u.y, 0, 1e-9);
        EXPECT_POINT(body[2], U.x + 0.5 * u.x, U.y + 0.5 * u.y);  // B
        const Point2D sideTop = body[2 + 5];
        EXPECT_POINT(sideTop, U.x, U.y + 0.5 * u.y + 0.5);
        EXPECT_POINT(body[2 + 6], 9.5 + 0.25, 24.25);
        EXPECT_POINT(body.back(), 0, 24.25);
    }
    {
        // Princess: the side panel turns about (dart x, U.y) until L2 has
        // passed L1, by the first tenth of a degree down from 25.
        const std::vector<Stroke> s = CaptureBack(109);
        const Point2D pivot{3.5, 10.25};
        const Point2D L2{4.5, 17};
        double closing = 0;
        for (int i = 0; i < 250 && closing == 0; ++i) {
            const double a = (25.0 - i / 10.0) * GeoPi / 180;
            if (std::cos(a) * (L2.x - pivot.x) - std::sin(a) * (L2.y - pivot.y) + pivot.x > 2.5)
                closing = a;
        }
        std::vector<const Stroke*> seams;
        for (const Stroke& stroke : s)
            if (stroke.size() == 1 + 13 + 1) {
                seams.push_back(&stroke);
                EXPECT_POINT(stroke.back(), 2.5, 17);
            }
        ASSERT_EQ(seams.size(), 2u);
        // P1 on the armhole 3 below S, and P1' that the turn took it to.
        const Point2D P1 = seams[0]->front(), P1r = seams[1]->front();
        EXPECT_GT(P1.y - 2, 3);
        EXPECT_NEAR(Dist(P1, pivot), Dist(P1r, pivot), 1e-9);
        EXPECT_NEAR(std::atan2(P1r.y - pivot.y, P1r.x - pivot.x) -
                        std::atan2(P1.y - pivot.y, P1.x - pivot.x),
                    closing, 1e-6);
        // The centre panel's armhole comes down from S to P1, where its seam starts.
        int reaching = 0;
        for (const Stroke& stroke : s)
            reaching += stroke.size() > 1 && Near(stroke.back(), P1);
        EXPECT_EQ(reaching, 1);
    }
}

TEST_F(Bodices, HipLengthBackMatchesTheCurrentFrontAndDrawsOnlyItself)
{
    // A length left from another person's front is not used.
    Bodice.FrontHipSideLength = 25;
    RecordingDC dc;
    StartBoundsPass(&dc, 100, 1);
    EXPECT_EQ(DraftBackBodice(110, 100), 1);
    const float fromBack = Bodice.FrontHipSideLength;
    EXPECT_STREQ(Draft.PieceTitle, "Hip length back");
    EXPECT_GE(Draft.BoundsMinX, -100);  // nothing of the front in the box
    StartBoundsPass(&dc, 100, 1);
    DraftFrontBodice(18, 100);
    EXPECT_EQ(fromBack, Bodice.FrontHipSideLength);

    const std::vector<Stroke> s = CaptureBack(110);
    const Stroke* side = StrokeStartingAt(s, {9, 10.25});
    ASSERT_NE(side, nullptr);
    const Point2D WS = (*side)[1];
    // The side hip curve ends at H, as far from WS as the front's hip side.
    const Point2D H = side->back();
    EXPECT_NEAR(H.x, WS.x + 1.5, 1e-12);
    EXPECT_LT(Dist(WS, H) - fromBack, 0.01);
    EXPECT_GT(Dist(WS, H) - fromBack, -0.02);
}

}  // namespace

namespace {

// The searches keep to the piece, whatever the record.
TEST_F(Bodices, DartPointAndHipSearchesEndOnAnyRecord)
{
    // An apex beyond the center front: the dart point scan would start
    // outside the piece (and from 1e14 on, a 0.01 step no longer moves it).
    for (float apex : {-1e6f, -1e14f, -1e30f})
        for (int code : {6, 8, 11, 12}) {
            SetRoundRecord();
            Record().CenterFrontToBustApex = apex;
            status.text.clear();
            StartBoundsPass(nullptr, 100, 1);
            EXPECT_EQ(DraftFrontBodice(code, 100), 0) << code << " " << apex;
            EXPECT_EQ(status.text, "Measurement Error.") << code << " " << apex;
        }
    // A back so long that a 0.01 step does not move the hip point: the
    // search ends after its 500 steps, and the canvas finds the piece
    // beyond any device.
    SetRoundRecord();
    Record().BackFullLength = 1e15f;
    StartBoundsPass(nullptr, 100, 1);
    EXPECT_EQ(DraftBackBodice(110, 100), 1);
    EXPECT_EQ(Draft.PassFaulty, 1);
}

// Every bodice measurement in turn made absurd: each code either draws or
// stops with a message it tells the user, and nothing hangs.
TEST_F(Bodices, AbsurdMeasurementsDrawOrSaySoForEveryCode)
{
    // The record's slots that the bodices read.
    const std::size_t slots[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 20, 21};
    struct Routine {
        int (*draft)(int, int);
        std::vector<int> codes;
    };
    const Routine routines[] = {
        {DraftFrontBodice, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {DraftBackBodice, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110}},
    };
    for (std::size_t slot : slots)
        for (float value : {-3.0f, 0.5f, 60.0f}) {
            for (const Routine& routine : routines)
                for (int code : routine.codes) {
                    SetRoundRecord();
                    SetSlot(Record(), slot, value);
                    status.text.clear();
                    dialogs.shown.clear();
                    RecordingDC dc;
                    StartBoundsPass(&dc, 100, 1);
                    const int bounds = routine.draft(code, 100);
                    StartDrawingPass();
                    const int drawn = routine.draft(code, 100);
                    EXPECT_EQ(bounds, drawn) << code;
                    if (!drawn) {
                        EXPECT_TRUE(!status.text.empty() || !dialogs.shown.empty())
                            << "code " << code << " slot " << slot << " value " << value;
                    }
                }
        }
}

}  // namespace
