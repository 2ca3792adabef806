// A collar is sewn to the neckline of its bodice, so its neck edge must be as
// long as that neckline: the back and front necklines the collar routine
// measures for the bodice. Every collar is drafted for every standard size,
// its neck edge measured along the drawn seam line (the whole edge: pieces cut
// on the fold or cut twice count twice) and compared with B + F.
//
// With COLLAR_NECK_TABLE set to a file name, the worst difference of each
// collar over the sizes is written there as a markdown table.

#include "sizes/RoutineCases.h"

#include "canvas/DraftContext.h"
#include "draft/BlouseFronts.h"
#include "draft/Bodices.h"
#include "draft/Collars.h"
#include "draft/MensShirts.h"
#include "draft/StyleState.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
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

// The neck edge of a drawn collar, whole; a negative value when the edge
// was not found where the construction puts it.
using NeckEdge = double (*)(const Strokes&, double B, double N);

double FirstSegment(const DrawnStroke* s) { return s ? PolylineLength(s->points, 0, 1) : -1; }

// The segment of some stroke that ends at b coming down x = x: the length of
// the drawn vertical edge that ends there.
double VerticalInto(const Strokes& strokes, double x, Point2D b)
{
    for (const DrawnStroke& s : strokes)
        for (std::size_t i = 1; i < s.points.size(); ++i)
            if (NearPoint(s.points[i], b) && std::fabs(s.points[i - 1].x - x) < DrawnTolerance)
                return PolylineLength(s.points, i - 1, i);
    return -1;
}

struct CollarCase {
    const char* name;
    int bodice, collar, variant;  // variant: the shirt view's option index
    NeckEdge edge;
    // The difference the construction builds in on purpose, whole neckline;
    // NAN when the neck edge does not follow the neckline at all.
    double designed;
    bool backOnly = false;  // the piece finishes the back neckline alone
};

// From the front end P4 up the fold side to P0, cut on the fold.
double WovenEdge(const Strokes& s, double, double) { return 2 * VerticalInto(s, 1, {1, 0.25}); }

// The round collar's neck edge, from the fold at P0 to the start of its
// rounded front end.
double RoundCollarEdge(const Strokes& s, double, double)
{
    const DrawnStroke* seam = From(s, {2, 1});
    return seam ? 2 * PolylineLength(seam->points) : -1;
}

const CollarCase Cases[] = {
    {"Bias collar (loose blouse)", 931, 950, 11,
     [](const Strokes& s, double, double) {
         return 2 * FirstSegment(From(s, {1.25, 0.25}));
     },
     NAN},
    {"Band collar (loose blouse)", 931, 951, 15,
     [](const Strokes& s, double, double) {
         return FirstSegment(From(s, {0, 0}));
     },
     0},
    {"Knit one-piece convertible collar (fitted pullover)", 902, 952, 1,
     [](const Strokes& s, double, double) {
         return 2 * FirstSegment(From(s, {3, 2}));
     },
     0.5},
    {"Notched or open convertible collar (loose dress shirt)", 905, 953, 5,
     [](const Strokes& s, double B, double) {
         const DrawnStroke* straight = From(s, {1, 0});
         const DrawnStroke* curve = From(s, {4.5, B / 2});
         if (!straight || !curve)
             return -1.0;
         return 2 * (PolylineLength(straight->points, 1, 2) + PolylineLength(curve->points));
     },
     NAN},
    {"Drop woven one-piece convertible collar (loose dress shirt)", 905, 954, 3, WovenEdge, NAN},
    {"Woven one-piece convertible collar (loose dress shirt)", 905, 955, 1, WovenEdge, NAN},
    {"Teardrop back facing (fitted pullover)", 902, 511, 5,
     [](const Strokes& s, double, double) {
         const DrawnStroke* top = From(s, {1, 1});
         return top ? 2 * LengthToX(top->points, 3 - DrawnTolerance) : -1;
     },
     NAN, true},
    {"Bias binding (main window)", 0, 956, 0,
     [](const Strokes& s, double, double) {
         return FirstSegment(From(s, {0, 0}));
     },
     NAN},
    {"Men's fitted conv collar: collar (fitted shirt)", 25, 101, 1, MensCollarEdge, 0},
    {"Men's fitted conv collar: collar (loose shirt)", 36, 101, 1, MensCollarEdge, 0},
    {"Men's fitted conv collar: collar, solid line (fitted shirt)", 25, 101, 1, MensCollarInnerEdge, NAN},
    {"Men's fitted conv collar: collar, solid line (loose shirt)", 36, 101, 1, MensCollarInnerEdge, NAN},
    {"Men's fitted conv collar: band (fitted shirt)", 25, 101, 1, MensBandEdge, 0},
    {"Men's fitted conv collar: band (loose shirt)", 36, 101, 1, MensBandEdge, 0},
    {"Men's round collar (fitted shirt)", 25, 102, 5, RoundCollarEdge, NAN},
    {"Men's round collar (loose shirt)", 36, 102, 3, RoundCollarEdge, NAN},
};

struct Measured {
    double edge = -1, B = 0, F = 0;
    int drawn = 0;
    std::string status;
    double Neckline(const CollarCase& c) const { return c.backOnly ? B : B + F; }
};

Measured Measure(const CollarCase& c)
{
    Style.Reset();
    ::Draft.SeamAllowance = 0;
    Style.StyleOptionIndex = c.variant;
    ScriptedDialogs dialogs;
    StringSink status;
    ::Draft.StatusLine = &status;
    Measured m;
    const int collarArgument = c.bodice == 25 || c.bodice == 36 ? c.variant : c.collar;
    const Strokes strokes = DrawStrokes([&] { return DraftCollar(c.bodice, collarArgument, 100); }, &m.drawn);
    // The necklines as the collar routine measures them for this bodice; the
    // front also for the collars that do not use it.
    BackNecklineLength(c.bodice, m.B);
    FrontNecklineLength(c.bodice, m.F);
    m.edge = c.edge(strokes, m.B, Bodice.Neckline);
    m.status = status.text;
    ::Draft.StatusLine = nullptr;
    return m;
}

// The necklines of the bodice pieces themselves, whole, as drawn for the
// collar's garment; negative when the bodice has no pieces here (the bias
// binding's) or its neckline was not found.
struct DrawnNeckline {
    double back = -1, front = -1;
};

Strokes DrawPiece(const std::function<int()>& draft)
{
    ::Draft.SeamAllowance = 0;
    ScriptedDialogs dialogs;
    StringSink status;
    ::Draft.StatusLine = &status;
    Strokes strokes = DrawStrokes(draft);
    ::Draft.StatusLine = nullptr;
    return strokes;
}

// The back neckline runs from the neck point down to the center back (half
// the neckline), or on across to the other neck point (all of it).
double BackNeckline(const Strokes& strokes)
{
    for (const DrawnStroke& s : strokes) {
        const Point2D a = s.points.front(), b = s.points.back();
        if (s.points.size() < 20 || a.x < 0.5)
            continue;
        if (std::fabs(b.x) < 0.01 && b.y > a.y)
            return 2 * PolylineLength(s.points);
        if (std::fabs(a.x + b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01)
            return PolylineLength(s.points);
    }
    return -1;
}

// The front neckline runs from the neck point (x negative) down to the
// center front; the first such curve drawn.
double FrontNeckline(const Strokes& strokes)
{
    for (const DrawnStroke& s : strokes) {
        const Point2D a = s.points.front(), b = s.points.back();
        if (s.points.size() >= 20 && a.x < -0.5 && std::fabs(b.x) <= 0.15 && b.y > a.y)
            return 2 * PolylineLength(s.points);
    }
    return -1;
}

DrawnNeckline DrawnNecklineOf(const CollarCase& c)
{
    Style.Reset();
    Style.StyleOptionIndex = c.variant;
    std::function<int()> back, front;
    switch (c.bodice) {
    case 931:
    case 902:
    case 905:
        // The garment backs take the scale as device units an inch.
        back = [&] { return DraftBackBodice(c.bodice, MaxUnitsPerInch); };
        if (c.bodice == 931)
            front = [] { return DraftLooseBlouseFront(723, 100); };
        else if (c.bodice == 902)
            front = [] { return DraftFittedPulloverFront(713, 100); };
        else
            front = [] { return DraftLooseShirtFront(716, 100); };
        break;
    case 25:
    case 36:
        back = [&] { return DraftMensShirtBack(c.bodice, 100); };
        front = [&] { return DraftMensShirtFront(c.bodice, 100); };
        break;
    default:
        return {};
    }
    DrawnNeckline d;
    d.back = BackNeckline(DrawPiece(back));
    d.front = FrontNeckline(DrawPiece(front));
    return d;
}

std::string Fixed(double v, int digits = 3)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

void LoadSize(const std::string& size)
{
    const std::string path = SizesDirectory() + "/" + size + ".std";
    SetRecordFile(path.c_str());
    ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1) << path;
}

// The collars whose construction fits the neck edge to the neckline fit it
// within 1/16 inch, apart from the ease they are built with; the others are
// drawn for every size, and their neck edge found where the construction
// puts it.
TEST(CollarNeckEdges, FitTheirNecklinesInEveryStandardSize)
{
    struct Worst {
        double difference = 0;
        std::string size;
        double edge = 0, neckline = 0;
    };
    std::vector<Worst> worst(std::size(Cases)), worstDrawn(std::size(Cases));
    // Whether a difference is the new worst of its column.
    auto update = [&](Worst& w, double difference, const std::string& size, double edge, double neckline) {
        if (w.size.empty() || std::fabs(difference) > std::fabs(w.difference))
            w = {difference, size, edge, neckline};
    };
    for (const std::string& size : StandardSizes()) {
        LoadSize(size);
        for (std::size_t i = 0; i < std::size(Cases); ++i) {
            const CollarCase& c = Cases[i];
            const Measured m = Measure(c);
            const std::string what = size + " " + c.name;
            ASSERT_EQ(m.drawn, 1) << what << ": " << m.status;
            EXPECT_EQ(m.status, "") << what;
            ASSERT_GT(m.edge, 0) << what << ": neck edge not found";
            const double difference = m.edge - m.Neckline(c);
            if (!std::isnan(c.designed)) {
                EXPECT_NEAR(difference, c.designed, 1.0 / 16) << what;
            }
            update(worst[i], difference, size, m.edge, m.Neckline(c));
            const DrawnNeckline d = DrawnNecklineOf(c);
            if (c.bodice != 0) {
                EXPECT_GT(d.back, 0) << what << ": back neckline not found";
                EXPECT_GT(d.front, 0) << what << ": front neckline not found";
                const double drawn = c.backOnly ? d.back : d.back + d.front;
                update(worstDrawn[i], m.edge - drawn, size, m.edge, drawn);
            }
        }
    }
    // Against B + F, and against the pieces' drawn necklines.
    std::ostringstream table;
    table << "| Collar | Bodice | Neck edge | B + F | Worst difference | Size | Neck edge | Drawn neckline | "
             "Worst difference | Size |\n|---|---:|---:|---:|---:|---|---:|---:|---:|---|\n";
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        const Worst& w = worst[i];
        const Worst& d = worstDrawn[i];
        const char* back = Cases[i].backOnly ? " (back)" : "";
        table << "| " << Cases[i].name << " | " << Cases[i].bodice << " | " << Fixed(w.edge) << " | "
              << Fixed(w.neckline) << back << " | " << Fixed(w.difference) << " | " << w.size << " | ";
        if (d.size.empty())
            table << " | | | |\n";
        else
            table << Fixed(d.edge) << " | " << Fixed(d.neckline) << back << " | " << Fixed(d.difference)
                  << " | " << d.size << " |\n";
    }
    if (const char* out = std::getenv("COLLAR_NECK_TABLE")) {
        std::ofstream file(out);
        file << table.str();
        EXPECT_TRUE(file.good()) << out;
    }
}

}  // namespace

namespace {

// The round collar is drawn with the seam-line pen alone; the sewer cuts it
// with an allowance added, which needs its outline closed: every stroke ends
// where another one does.
TEST(CollarNeckEdges, TheRoundCollarsOutlineIsClosedInEveryStandardSize)
{
    for (const std::string& size : StandardSizes()) {
        LoadSize(size);
        for (const CollarCase& c : Cases) {
            if (c.collar != 102)
                continue;
            Style.Reset();
            Style.StyleOptionIndex = c.variant;
            int drawn = 0;
            const Strokes strokes =
                DrawStrokes([&] { return DraftCollar(c.bodice, c.variant, 100); }, &drawn);
            ASSERT_EQ(drawn, 1) << size;
            ASSERT_EQ(strokes.size(), 5u) << size << " " << c.name;
            for (std::size_t i = 0; i < strokes.size(); ++i)
                for (const Point2D end : {strokes[i].points.front(), strokes[i].points.back()}) {
                    int met = 0;
                    for (std::size_t j = 0; j < strokes.size(); ++j)
                        if (j != i && (NearPoint(end, strokes[j].points.front()) ||
                                       NearPoint(end, strokes[j].points.back())))
                            ++met;
                    EXPECT_EQ(met, 1)
                        << size << " " << c.name << ", stroke " << i << " at " << end.x << ", " << end.y;
                }
        }
    }
}

}  // namespace
