// Front and back of a knit top are sewn together at the shoulders and the
// sides, and its bands are sewn onto the openings they finish. Every knit top
// the shirt view offers is drafted in every size, without seam allowance, and
// its seams and openings measured along the drawn lines.
//
// With KNIT_SEAM_TABLE set to a file name, the measurements are written there
// as two markdown tables: the seams, and the bands against their openings.

#include "sizes/RoutineCases.h"

#include "canvas/DraftContext.h"
#include "draft/Bodices.h"
#include "draft/Collars.h"
#include "draft/KnitTops.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "platform/ScriptedDialogs.h"
#include "platform/TextSink.h"
#include "support/CollarEdges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Drawn {
    Strokes strokes;
    int result = 0;
    std::string status;
};

Drawn DrawKnitTop(int code, int variant, int size, int front)
{
    Style.Reset();
    ::Draft.SeamAllowance = 0;
    ScriptedDialogs dialogs;
    StringSink status;
    ::Draft.StatusLine = &status;
    Drawn d;
    d.strokes = DrawStrokes([&] { return DraftKnitTop(code, variant, 100, size, front); }, &d.result);
    d.status = status.text;
    ::Draft.StatusLine = nullptr;
    return d;
}

// The drawn stroke from a to b, or null.
const DrawnStroke* Between(const Strokes& strokes, Point2D a, Point2D b)
{
    for (const DrawnStroke& s : strokes)
        if (s.points.size() >= 2 && NearPoint(s.points.front(), a) && NearPoint(s.points.back(), b))
            return &s;
    return nullptr;
}

double LengthBetween(const Strokes& strokes, Point2D a, Point2D b)
{
    const DrawnStroke* s = Between(strokes, a, b);
    return s ? PolylineLength(s->points) : -1;
}

// Everything drawn down the vertical x = x below y0: the side seam, with the
// hem band cut on in one with it.
double DownAlong(const Strokes& strokes, double x, double y0)
{
    double length = 0;
    for (const DrawnStroke& s : strokes)
        for (std::size_t i = 1; i < s.points.size(); ++i) {
            const Point2D a = s.points[i - 1], b = s.points[i];
            if (std::fabs(a.x - x) < DrawnTolerance && std::fabs(b.x - x) < DrawnTolerance &&
                std::min(a.y, b.y) >= y0 - DrawnTolerance)
                length += std::fabs(b.y - a.y);
        }
    return length;
}

// The first segment of the stroke starting at p.
double FirstSegmentFrom(const Strokes& strokes, Point2D p)
{
    const DrawnStroke* s = From(strokes, p);
    return s ? PolylineLength(s->points, 0, 1) : -1;
}

struct KnitGarment {
    const char* name;
    int code, variant;
};

// One garment of each construction: the T-shirt codes come in pairs that
// share a hem, the pair's odd code carrying the crew neck band.
const KnitGarment Garments[] = {
    {"T-shirt straight hem", 26, 1},  {"T-shirt straight hem, crew band", 27, 1},
    {"T-shirt shirttail", 28, 1},     {"T-shirt shirttail, crew band", 29, 1},
    {"T-shirt side vent", 30, 1},     {"T-shirt side vent, crew band", 31, 1},
    {"T-shirt banded hem", 32, 1},    {"T-shirt banded hem, crew band", 33, 1},
    {"T-shirt V-neck", 26, 11},       {"Turtleneck", 34, 1},
    {"Turtleneck banded hem", 34, 2}, {"Turtleneck cropped", 34, 3},
    {"Tank top straight hem", 37, 1}, {"Tank top shirttail", 37, 3},
    {"Tank top side vent", 37, 5},    {"Tank top banded hem", 37, 7},
};

// The knit top's own points (the tank top's strap moves its neck point and
// shoulder tip; its side comes in by 1/2 and its underarm up by 2).
struct Frame {
    Point2D E, D, F;
    double L;
};

Frame FrameOf(const KnitGarment& g, const KnitSize::Body& k)
{
    Frame f{{k.neckPointX, 0}, {k.shoulderTipX, 1.75}, {k.sideX, k.underarmY}, k.length};
    if (g.code == 37) {
        const double length = std::hypot(f.D.x - f.E.x, f.D.y - f.E.y);
        const Point2D u{(f.D.x - f.E.x) / length, (f.D.y - f.E.y) / length};
        f.E = {f.E.x + 1.75 * u.x, f.E.y + 1.75 * u.y};
        f.D = {f.E.x + 1.75 * u.x, f.E.y + 1.75 * u.y};
        f.F = {k.sideX - 0.5, k.underarmY - 2};
    }
    if (g.code == 34 && g.variant == 3)
        f.L -= 6;
    return f;
}

std::string Fixed(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

struct BandRow {
    std::string size, piece;
    double band, opening;
};

TEST(KnitTopSeams, MatchFrontToBackAndBandsToOpeningsInEverySize)
{
    std::ostringstream seams, bands;
    seams << "| Size | Garment | Front shoulder | Back shoulder | Difference | "
             "Front side | Back side | "
             "Difference |\n|---|---|---:|---:|---:|---:|---:|---:|\n";
    // The knit collar's routine checks for a complete record, though the size
    // alone sets its neckline.
    const std::string record = SizesDirectory() + "/woman12.std";
    SetRecordFile(record.c_str());
    ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1) << record;
    bands << "| Size | Piece | Piece length | Opening | Difference "
             "|\n|---|---|---:|---:|---:|\n";
    for (int size = 0; size < KnitSizeCount; ++size) {
        const KnitSize::Body& k = KnitSizes[size].body;
        const std::string name = KnitSizes[size].name;
        std::vector<BandRow> rows;
        for (const KnitGarment& g : Garments) {
            const std::string what = name + " " + g.name;
            const Frame f = FrameOf(g, k);
            const Drawn front = DrawKnitTop(g.code, g.variant, size, 1);
            const Drawn back = DrawKnitTop(g.code, g.variant, size, 0);
            ASSERT_EQ(front.result, 1) << what;
            ASSERT_EQ(back.result, 1) << what;
            EXPECT_EQ(front.status + back.status, "") << what;

            const double frontShoulder = LengthBetween(front.strokes, f.E, f.D);
            const double backShoulder = LengthBetween(back.strokes, f.E, f.D);
            const double frontSide = DownAlong(front.strokes, f.F.x, f.F.y);
            const double backSide = DownAlong(back.strokes, f.F.x, f.F.y);
            EXPECT_GT(frontShoulder, 0) << what;
            EXPECT_GT(frontSide, 10) << what;
            EXPECT_NEAR(frontShoulder, backShoulder, 1.0 / 8) << what;
            EXPECT_NEAR(frontSide, backSide, 1.0 / 8) << what;
            seams << "| " << name << " | " << g.name << " (" << g.code << "/" << g.variant << ") | "
                  << Fixed(frontShoulder) << " | " << Fixed(backShoulder) << " | "
                  << Fixed(frontShoulder - backShoulder) << " | " << Fixed(frontSide) << " | "
                  << Fixed(backSide) << " | " << Fixed(frontSide - backSide) << " |\n";

            // The openings, whole: front and back are each cut on the fold.
            const double frontNeck = g.code == 26 && g.variant == 11
                                         ? LengthBetween(front.strokes, f.E, {0, 9})
                                         : LengthBetween(front.strokes, f.E, {0, g.code == 37 ? 7.0 : 3.0});
            const double backNeck = LengthBetween(back.strokes, f.E, {0, g.code == 37 ? 5.0 : 1.0});
            ASSERT_GT(frontNeck, 0) << what;
            ASSERT_GT(backNeck, 0) << what;
            const double neckline = 2 * (frontNeck + backNeck);
            const double x = k.shoulderTipX + 3;  // the small pieces beside the front
            // The band pieces' long edges, sewn to the opening.
            const DrawnStroke* piece = From(front.strokes, {x, 0});
            if (g.code >= 26 && g.code <= 33 && g.code % 2 == 1) {
                // The same band and neckline for each hem: one row for all.
                const double band = piece ? PolylineLength(piece->points, 1, 2) : -1;
                if (g.code == 27)
                    rows.push_back({name, "Crew neck band (27, 29, 31, 33)", band, neckline});
                else
                    EXPECT_NEAR(band, k.bandPiece, DrawnTolerance) << what;
            } else if (g.code == 26 && g.variant == 11) {
                rows.push_back({name, "V-neck band (26/11)", piece ? PolylineLength(piece->points, 2, 3) : -1,
                                neckline});
            } else if (g.code == 34) {
                const double L = f.L;
                if (g.variant == 1)
                    rows.push_back({name, "Turtleneck neck band", FirstSegmentFrom(front.strokes, {0, L + 9}),
                                    neckline});
                if (g.variant == 3) {
                    const double hem = 2 * (LengthBetween(front.strokes, {0, L}, {f.F.x, L}) +
                                            LengthBetween(back.strokes, {0, L}, {f.F.x, L}));
                    rows.push_back({name, "Cropped turtleneck waistband (on the fold)",
                                    2 * FirstSegmentFrom(front.strokes, {0, L + 2}), hem});
                }
            } else if (g.code == 37 && g.variant == 1) {
                const double armhole =
                    LengthBetween(front.strokes, f.D, f.F) + LengthBetween(back.strokes, f.D, f.F);
                rows.push_back({name, "Tank top armhole (no band piece drawn)", 0, armhole});
                rows.push_back({name, "Tank top neckline (no band piece drawn)", 0, neckline});
            }
            if (g.code == 27 && g.variant == 1) {
                // The collar the shirt view offers with every T-shirt: the
                // men's fitted collar for this size's neckline.
                ScriptedDialogs dialogs;
                StringSink status;
                ::Draft.StatusLine = &status;
                Style.Reset();
                int drawn = 0;
                const Strokes collar = DrawStrokes([&] { return DraftCollar(g.code, size, 100); }, &drawn);
                ::Draft.StatusLine = nullptr;
                ASSERT_EQ(drawn, 1) << what << ": " << status.text;
                rows.push_back({name, "Men's fitted collar: collar",
                                MensCollarEdge(collar, Bodice.BackNeckline, Bodice.Neckline), neckline});
                rows.push_back({name, "Men's fitted collar: band",
                                MensBandEdge(collar, Bodice.BackNeckline, Bodice.Neckline), neckline});
            }
        }
        for (const BandRow& r : rows) {
            EXPECT_GE(r.band, 0) << r.size << " " << r.piece << ": not found";
            bands << "| " << r.size << " | " << r.piece << " | " << (r.band > 0 ? Fixed(r.band) : "none")
                  << " | " << Fixed(r.opening) << " | " << (r.band > 0 ? Fixed(r.band - r.opening) : "")
                  << " |\n";
        }
    }
    if (const char* out = std::getenv("KNIT_SEAM_TABLE")) {
        std::ofstream file(out);
        file << seams.str() << "\n" << bands.str();
        EXPECT_TRUE(file.good()) << out;
    }
}

}  // namespace
