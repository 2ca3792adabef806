// The front and the back of a pair of pants are sewn to each other along the
// side seam and the inseam, so the two edges of each seam must have lengths
// a sewer can ease together. Each piece is drafted without seam allowance as
// the pants view drafts it, its outline recorded, and each seam measured
// along the drawn outline between the construction points that end it.
//
// With PANTS_SEAM_TABLE set to a file name, the test of woman12 writes its
// measurements there as a markdown table.

#include "sizes/RoutineCases.h"

#include "canvas/DraftContext.h"
#include "canvas/DraftHelpers.h"
#include "canvas/DraftPass.h"
#include "draft/Pants.h"
#include "draft/StyleState.h"
#include "geometry/Geometry.h"
#include "measure/MeasurementFiles.h"
#include "measure/MeasurementRecord.h"
#include "platform/ScriptedDialogs.h"
#include "support/PantsCombinations.h"
#include "views/PantsView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <queue>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace pants_view;

// Fine enough that the device's truncation moves a point by a thousandth of
// an inch at most.
constexpr int UnitsPerInch = MaxUnitsPerInch;
// Points of one stroke meet exactly; points that two strokes reach from
// separately computed values may truncate one unit apart.
constexpr int MergeUnits = 2;
// How far a construction point may lie from the outline node it names.
constexpr double FindTolerance = 0.01;

struct Segment {
    Point2D a, b;
};

// Keeps the lines drawn with the outline pen, in inches of the piece frame
// (y upward): crease, darts, notches and labels are drawn with other pens or
// touch the outline nowhere.
class OutlineDC : public NullDC {
public:
    std::vector<Segment> segments;

    void SelectPen(const Pen& pen) override
    {
        outline_ = pen == CreateDraftingPens(UnitsPerInch).ThickPen;
    }
    void MoveTo(int x, int y) override { pen_ = Inches(x, y); }
    void LineTo(int x, int y) override
    {
        const Point2D to = Inches(x, y);
        if (outline_)
            segments.push_back({pen_, to});
        pen_ = to;
    }

private:
    // Undoes the screen placement (view offsets 0) and the y-upward device
    // conversion.
    static Point2D Inches(int x, int y)
    {
        return {(x + static_cast<double>(::Draft.BoundsMinX)) / UnitsPerInch,
                -(y + static_cast<double>(::Draft.BoundsMinY)) / UnitsPerInch};
    }
    bool outline_ = false;
    Point2D pen_{std::numeric_limits<double>::quiet_NaN(), 0};
};

// The outline as a graph of its segment ends, merged where they lie within a
// device unit or two of each other.
class Outline {
public:
    explicit Outline(const std::vector<Segment>& segments)
    {
        for (const Segment& s : segments) {
            if (std::isnan(s.a.x))
                continue;
            const int a = Node(s.a), b = Node(s.b);
            const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
            edges_[a].push_back({b, length});
            edges_[b].push_back({a, length});
        }
    }

    bool Empty() const { return nodes_.empty(); }

    // The node nearest to p within the tolerance, or -1.
    int Nearest(Point2D p) const
    {
        int best = -1;
        double distance = FindTolerance;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            const double d = std::hypot(nodes_[i].x - p.x, nodes_[i].y - p.y);
            if (d <= distance) {
                distance = d;
                best = static_cast<int>(i);
            }
        }
        return best;
    }

    // The length of the shortest way along the outline from the node nearest
    // `from` to the node nearest `to`: along a piece's outline that is the
    // seam between two of its corners. NaN when either point is not on the
    // outline or no way joins them.
    double PathLength(Point2D from, Point2D to) const
    {
        const int start = Nearest(from), end = Nearest(to);
        if (start < 0 || end < 0)
            return std::numeric_limits<double>::quiet_NaN();
        std::vector<double> distance(nodes_.size(), std::numeric_limits<double>::infinity());
        using Entry = std::pair<double, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        distance[static_cast<std::size_t>(start)] = 0;
        open.push({0, start});
        while (!open.empty()) {
            const auto [d, n] = open.top();
            open.pop();
            if (n == end)
                return d;
            if (d > distance[static_cast<std::size_t>(n)])
                continue;
            const auto found = edges_.find(n);
            if (found == edges_.end())
                continue;
            for (const auto& [next, length] : found->second)
                if (d + length < distance[static_cast<std::size_t>(next)]) {
                    distance[static_cast<std::size_t>(next)] = d + length;
                    open.push({d + length, next});
                }
        }
        return std::numeric_limits<double>::quiet_NaN();
    }

private:
    static long long Key(long long cx, long long cy) { return cx * 4000003LL + cy; }

    int Node(Point2D p)
    {
        const long long x = std::llround(p.x * UnitsPerInch), y = std::llround(p.y * UnitsPerInch);
        const long long cx = x / MergeUnits, cy = y / MergeUnits;
        for (long long i = cx - 1; i <= cx + 1; ++i)
            for (long long j = cy - 1; j <= cy + 1; ++j) {
                const auto cell = grid_.find(Key(i, j));
                if (cell == grid_.end())
                    continue;
                for (int n : cell->second) {
                    const Point2D q = nodes_[static_cast<std::size_t>(n)];
                    if (std::llabs(std::llround(q.x * UnitsPerInch) - x) <= MergeUnits &&
                        std::llabs(std::llround(q.y * UnitsPerInch) - y) <= MergeUnits)
                        return n;
                }
            }
        nodes_.push_back(p);
        const int n = static_cast<int>(nodes_.size()) - 1;
        grid_[Key(cx, cy)].push_back(n);
        return n;
    }

    std::vector<Point2D> nodes_;
    std::unordered_map<long long, std::vector<int>> grid_;
    std::unordered_map<int, std::vector<std::pair<int, double>>> edges_;
};

// A seam edge on one piece: the stretches of outline it runs along, each
// from its upper end to its lower end (the jeans back's side seam has two,
// one on the yoke and one on the body below it).
struct SeamRun {
    Point2D from, to;
};
using SeamEdge = std::vector<SeamRun>;

struct PieceSeams {
    SeamEdge side, inseam;
};

// The pieces' construction points, as the pants routines compute them from
// the record. Names as in the routines: WS waist side, HP side hip point, CL
// crotch line, e crotch extension, c crease, h half hem width, OH and IH the
// outer and inner hem corners.
struct LegPoints {
    double H = 0, CL = 0, e = 0, c = 0, h = 0, hem = 0, SL = 0;
    Point2D WS, HP;
    bool shorts = false;

    Point2D OH() const { return {c - h + 0.75, hem}; }
    Point2D IH() const { return {c + h + 0.75, hem}; }
    Point2D ShortsOuter() const { return {HP.x - 0.125, -SL}; }
    Point2D ShortsInner() const { return {e - 0.25, -SL}; }
};

LegPoints StartLeg(int style)
{
    const MeasurementRecord& r = Record();
    LegPoints k;
    k.H = r.HipCircumference;
    k.SL = r.ShortsLength;
    k.HP = {-k.H / 4, -8};
    k.CL = -r.CrotchDepth - 0.5;
    k.hem = -r.OutseamLength + 2.0;
    k.shorts = style == PantsWovenShorts || style == PantsKnitShorts;
    return k;
}

bool ElasticFront(int waistband) { return waistband == 2 || waistband == 3; }

// The front of the darted, plain and elastic-waist styles.
PieceSeams PlainFrontSeams(const PantsChoices& p)
{
    const MeasurementRecord& r = Record();
    const double FW = r.FrontWaist, CD = r.CrotchDepth;
    const int s = p.style;
    const bool elastic = ElasticFront(p.waistband);
    const bool darts = p.waistShaping == 0 && !elastic;
    LegPoints k = StartLeg(s);
    const double H = k.H;
    Point2D W0{0, -0.25};
    k.WS = {darts ? -FW / 2 - 1.75 : -FW / 2 - 0.125, 0};
    k.e = 2.0;
    k.h = 3.5;
    double creaseOut = 0;
    switch (s) {
    case PantsStraightLeg: k.h = 4.0; break;
    case PantsHiphugger:
        k.WS = {-FW / 2 - 1.625, -0.25};
        k.CL = -CD;
        k.e = H / 16;
        break;
    case PantsFleece:
        k.h = 5.5;
        k.hem += 3;
        break;
    case PantsWovenShorts:
    case PantsKnitShorts:
        k.h = 4.0;
        k.e = 3.0;
        if (p.waistband == 3) {
            k.HP.x -= 1.5;
            k.WS.x -= 1.5;
        }
        break;
    case PantsStretch:
        k.h = 2.25;
        k.hem += 1;
        k.WS.x = -FW / 2 + 0.875;
        k.HP.x = -(H - 1) / 4 + 0.875;
        k.CL = -CD;
        k.e = (H - 1) / 16;
        creaseOut = 0.25;
        break;
    case PantsCapri:
        k.WS.x = -FW / 2 - 1.625;
        k.CL = -CD;
        k.e = H / 16;
        creaseOut = 0.25;
        break;
    case PantsJeans:
        k.h = 4.0;
        creaseOut = 0.25;
        break;
    default: break;
    }
    k.c = (k.e - H / 4) / 2 - 0.25 - creaseOut;
    // The side seam's top: the casing's side corner, the pocket opening's
    // waist end, or the waist side point.
    Point2D top = k.WS;
    if (elastic && !p.pocket)
        top = {std::min(k.HP.x, k.WS.x), s == PantsStretch ? W0.y + 1.5 : 2.75};
    else if (p.pocket)
        top = {elastic ? k.HP.x + 1.5 : k.WS.x + 1.5, k.WS.y};
    const Point2D X{k.e, k.CL};
    return {{{top, k.shorts ? k.ShortsOuter() : k.OH()}},
            {{X, k.shorts ? k.ShortsInner() : k.IH()}}};
}

// The first angle, from 1 degree up in steps of 1/100, that turns p about
// pivot at least `distance` toward -x, as the pleated front searches it.
double SpreadAngle(Point2D p, Point2D pivot, double distance)
{
    for (int step = 100; step < 9000; ++step) {
        Point2D q;
        rotatepnt2d(step / 100.0, pivot.x, pivot.y, p.x, p.y, &q);
        if (p.x - q.x >= distance)
            return step / 100.0;
    }
    return 0;
}

// The pleated or gathered front: its side part turned out about the foot of
// each slash on the hem line.
PieceSeams PleatedFrontSeams(const PantsChoices& p)
{
    const MeasurementRecord& r = Record();
    const double FW = r.FrontWaist;
    LegPoints k = StartLeg(p.style);
    k.WS = {-FW / 2 - 0.25, 0};
    k.e = k.shorts ? 3.0 : 2.0;
    k.h = p.style == PantsBasic ? 3.5 : 4.0;
    k.c = (k.e - k.H / 4) / 2 - 0.25;
    const double foot = k.hem;
    std::vector<std::pair<double, Point2D>> turns;
    if (p.waistShaping == 2) {
        turns.push_back({SpreadAngle({k.c, 0}, {k.c, foot}, 3.5), {k.c, foot}});
    } else {
        const double a1 = SpreadAngle({-2.75, 0}, {-2.75, foot}, 2);
        Point2D P1;
        rotatepnt2d(a1, -2.75, foot, -4.75, 0, &P1);
        turns.push_back({a1, {-2.75, foot}});
        turns.push_back({SpreadAngle(P1, {-4.75, foot}, 2), {-4.75, foot}});
    }
    const auto spread = [&](Point2D q) {
        for (const auto& [angle, pivot] : turns)
            rotatepnt2d(angle, pivot.x, pivot.y, q.x, q.y, &q);
        return q;
    };
    const Point2D W{k.WS.x - 0.25, 0};
    const Point2D top = spread(p.pocket ? Point2D{W.x + 1.5, 0} : W);
    const Point2D X{k.e, k.CL};
    return {{{top, spread(k.shorts ? k.ShortsOuter() : k.OH())}},
            {{X, k.shorts ? k.ShortsInner() : k.IH()}}};
}

// The flair and the gaucho, front and back: the side 4 inches outside the
// hip down to the flare corner 1 inch above the hem.
PieceSeams FlairSeams(const PantsChoices& p, bool front)
{
    const MeasurementRecord& r = Record();
    const bool gaucho = p.style == PantsGaucho;
    LegPoints k = StartLeg(p.style);
    k.WS = {front ? -r.FrontWaist / 2.0 : -r.BackWaist / 2.0, 0};
    k.e = front ? 2.0 : k.H / 8;
    k.h = 4.5;
    if (gaucho)
        k.hem = -25;
    k.c = (k.e - k.H / 4) / 2 - 0.25;
    const double m = std::min(k.HP.x, k.WS.x);
    const bool casing = !(front && p.pocket);
    const Point2D top = casing ? Point2D{m - 4, 2.75} : Point2D{m - 2.5, 0};
    const Point2D corner{k.HP.x - 5, k.hem + 1};
    // The front's crotch line runs on 1 inch past the crotch curve; the
    // inseam starts there.
    const Point2D crotch = front ? Point2D{k.e + 1, k.CL} : Point2D{0.05 + k.e, k.CL};
    const Point2D inseamEnd =
        gaucho ? Point2D{front ? 1.0 : k.e - 2, -25} : Point2D{k.c + k.h - 0.25, k.hem};
    return {{{top, corner}}, {{crotch, inseamEnd}}};
}

// The back of every style but flair and gaucho.
PieceSeams PlainBackSeams(const PantsChoices& p)
{
    const MeasurementRecord& r = Record();
    const double BW = r.BackWaist;
    const int s = p.style;
    const int waistband = s == PantsJeans ? 0 : p.waistband;
    const bool elastic = waistband == 1 || waistband == 3;
    LegPoints k = StartLeg(s);
    const double H = k.H;
    Point2D B0{-0.75, 0};
    k.WS = {-BW / 2 - 2.375, -0.25};
    Point2D CB{0.05, k.CL / 2 - 1};
    k.e = H / 8;
    k.h = 4.0;
    double creaseOut = 0, drop = 0;
    bool curvedInseam = false;
    switch (s) {
    case PantsStraightLeg: k.h = 5.0; break;
    case PantsHiphugger:
        k.h = 5.0;
        B0.y = -0.25;
        break;
    case PantsFleece:
        k.h = 5.5;
        k.hem += 3;
        break;
    case PantsWovenShorts:
    case PantsKnitShorts:
        k.h = 5.0;
        k.e = H / 8 - 1;
        if (waistband == 3) {
            k.HP.x -= 1.5;
            k.WS.x -= 1.5;
        }
        break;
    case PantsStretch:
        k.h = 2.75;
        B0 = {-1.75, 0};
        k.WS = {-BW / 2 + 0.875, -1};
        k.HP.x = -(H - 1) / 4 + 0.875;
        k.e = H / 8 - 0.75;
        creaseOut = 0.25;
        k.hem += 1;
        CB.x = 0.1;
        curvedInseam = true;
        break;
    case PantsCapri:
        B0 = {-1.75, 0};
        k.WS = {-BW / 2 - 2.375, -1};
        k.e = H / 8 + 0.75;
        creaseOut = 0.25;
        CB.x = 0.1;
        curvedInseam = true;
        break;
    case PantsJeans:
        k.h = 5.0;
        B0 = {-2.25, 0};
        k.WS = {-BW / 2 - 2.375, -1};
        k.e = H / 8 + 0.75;
        creaseOut = 0.25;
        CB.x = 0.1;
        drop = 2;
        curvedInseam = true;
        break;
    default: break;
    }
    k.c = (k.e - H / 4) / 2 - 0.25 - creaseOut;
    const Point2D OH = k.shorts ? k.ShortsOuter() : Point2D{k.OH().x, k.hem - drop};
    const Point2D IH = k.shorts ? k.ShortsInner() : Point2D{k.IH().x, k.hem - drop};
    // The crotch curve ends at CB.x + e; a curved inseam starts from (e, CL).
    const Point2D crotch{curvedInseam ? k.e : CB.x + k.e, k.CL - drop};

    SeamEdge side;
    if (elastic) {
        side = {{{std::min(k.HP.x, k.WS.x), B0.y + (s == PantsStretch ? 1.5 : 2.75)}, OH}};
    } else if (drop > 0) {
        // The yoke seam leaves the side at the first hip-curve point 1.25
        // below the waist side; the body's side starts there, lowered.
        Point2D hip[40];
        const Point2D controls[] = {k.WS, {k.HP.x, -4}, k.HP};
        beziercurve2d(controls, 3, 40, hip);
        const Point2D* q = std::find_if(std::begin(hip), std::end(hip),
                                        [&](Point2D pt) { return pt.y < k.WS.y - 1.25; });
        side = {{k.WS, *q}, {{q->x, q->y - drop}, OH}};
    } else {
        side = {{k.WS, OH}};
    }
    return {side, {{crotch, IH}}};
}

bool Flared(int style) { return style == PantsFlair || style == PantsGaucho; }

PieceSeams FrontSeams(const PantsChoices& p)
{
    if (Flared(p.style))
        return FlairSeams(p, true);
    if ((p.waistShaping == 1 || p.waistShaping == 2) && !ElasticFront(p.waistband))
        return PleatedFrontSeams(p);
    return PlainFrontSeams(p);
}

PieceSeams BackSeams(const PantsChoices& p)
{
    return Flared(p.style) ? FlairSeams(p, false) : PlainBackSeams(p);
}

// Drafts the piece as the pants view does, without seam allowance, and
// returns its outline; `problem` gets what went wrong.
Outline DraftOutline(const PantsChoices& p, PantsPiece piece, std::string& problem)
{
    ::Draft.Reset();
    Captured.Reset();
    Style.Reset();
    InitDraftingGeometry();
    ::Draft.SeamAllowance = 0;
    ScriptedDialogs dialogs;
    StringSink status;
    ::Draft.StatusLine = &status;
    OutlineDC dc;
    int drawn = 0;
    if (StartBoundsPass(&dc, UnitsPerInch, 0)) {
        DraftPantsPiece(p, piece, 1.0f);
        StartDrawingPass();
        drawn = DraftPantsPiece(p, piece, 1.0f);
    }
    if (drawn != 1)
        problem += " not drawn;";
    if (status.writes)
        problem += " status \"" + status.text + "\";";
    if (dialogs.beeps)
        problem += " beeped;";
    return Outline(dc.segments);
}

double EdgeLength(const Outline& outline, const SeamEdge& edge)
{
    double length = 0;
    for (const SeamRun& s : edge)
        length += outline.PathLength(s.from, s.to);
    return length;
}

struct SeamLengths {
    double frontSide = 0, backSide = 0, frontInseam = 0, backInseam = 0;
    std::string problem;  // empty when both pieces drafted and every seam was found
};

SeamLengths MeasureSeams(const PantsChoices& p)
{
    SeamLengths m;
    const Outline front = DraftOutline(p, PantsPiece::Front, m.problem);
    const Outline back = DraftOutline(p, PantsPiece::Back, m.problem);
    const PieceSeams f = FrontSeams(p), b = BackSeams(p);
    m.frontSide = EdgeLength(front, f.side);
    m.frontInseam = EdgeLength(front, f.inseam);
    m.backSide = EdgeLength(back, b.side);
    m.backInseam = EdgeLength(back, b.inseam);
    const struct {
        const char* name;
        double length;
    } seams[] = {{"front side", m.frontSide},
                 {"front inseam", m.frontInseam},
                 {"back side", m.backSide},
                 {"back inseam", m.backInseam}};
    for (const auto& s : seams)
        if (!(s.length > 0))
            m.problem += std::string(" ") + s.name + " not on the outline;";
    return m;
}

std::string Label(const PantsChoices& p)
{
    std::string text = PantsDescription(p);
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? "" : text.substr(first);
    std::string squeezed;
    for (char ch : text)
        if (!(ch == ' ' && !squeezed.empty() && squeezed.back() == ' '))
            squeezed += ch;
    return squeezed;
}

// The view's name of the style, as its print request carries it.
std::string StyleName(int style)
{
    static const int Buttons[] = {Basic,      StraightLeg, Hiphugger, Flair, Fleece, WovenShorts,
                                  KnitShorts, Gaucho,      Stretch,   Capri, Jeans};
    PantsView view(false);
    view.Click(Buttons[style]);
    return view.StyleName();
}

std::string Fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The styles with their default options, and the waist and leg choices of
// the view that change a seam (a cuff, a closure or a vent changes none).
// A pocketed front's side above the hip is the pocket opening; the edge sewn
// to the back there is its pocket facing's, which carries the hip curve of
// the front without the pocket: `facingSide` measures that front's side.
struct TableRow {
    std::vector<int> clicks;
    bool facingSide = false;
};

const TableRow TableRows[] = {
    {{Basic}}, {{Basic, Pleats}}, {{Basic, Gathers}}, {{Basic, BackElastic}},
    {{Basic, FrontElastic}}, {{Basic, AllElastic}}, {{Basic, PocketBox}},
    {{Basic, AllElastic, PocketBox}},
    {{StraightLeg}}, {{StraightLeg, Pleats}}, {{StraightLeg, Gathers}}, {{StraightLeg, AllElastic}},
    {{Hiphugger}},
    {{Flair}}, {{Flair, PocketBox}},
    {{Fleece}}, {{Fleece, PocketBox}},
    {{WovenShorts}}, {{WovenShorts, Pleats}}, {{WovenShorts, Gathers}}, {{WovenShorts, AllElastic}},
    {{WovenShorts, PocketBox}},
    {{KnitShorts}},
    {{Gaucho}}, {{Gaucho, PocketBox}},
    {{Stretch}}, {{Stretch, BackElastic}}, {{Stretch, FrontElastic}},
    {{Capri}}, {{Capri, PocketBox}},
    {{Jeans}}, {{Jeans}, true},
};

TEST(PantsSeamTable, Woman12FrontAgainstBack)
{
    const std::string path = SizesDirectory() + "/woman12.std";
    SetRecordFile(path.c_str());
    ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1) << path;
    std::ostringstream table;
    table << "| Style | Options | Front side | Back side | Difference | Front inseam | "
             "Back inseam | Difference |\n|---|---|---:|---:|---:|---:|---:|---:|\n";
    for (const TableRow& row : TableRows) {
        std::string missed;
        PantsView view(false);
        for (int control : row.clicks) {
            view.Click(control);
            if (!view.Checked(control))
                missed += " " + std::to_string(control);
        }
        const PantsChoices& p = view.Choices();
        std::string label = Label(p);
        EXPECT_EQ(missed, "") << "clicks the view refused";
        SeamLengths m = MeasureSeams(p);
        if (row.facingSide) {
            PantsChoices unpocketed = p;
            unpocketed.pocket = 0;
            const SeamLengths facing = MeasureSeams(unpocketed);
            m.frontSide = facing.frontSide;
            m.problem += facing.problem;
            label += " (front side along the pocket facing)";
        }
        EXPECT_EQ(m.problem, "") << view.StyleName() << " " << label;
        table << "| " << view.StyleName() << " | " << label << " | " << Fixed(m.frontSide) << " | "
              << Fixed(m.backSide) << " | " << Fixed(m.frontSide - m.backSide) << " | "
              << Fixed(m.frontInseam) << " | " << Fixed(m.backInseam) << " | "
              << Fixed(m.frontInseam - m.backInseam) << " |\n";
    }
    if (const char* out = std::getenv("PANTS_SEAM_TABLE")) {
        std::ofstream file(out);
        file << table.str();
        EXPECT_TRUE(file.good()) << out;
    }
}

class PantsSeams : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        const std::string path = SizesDirectory() + "/" + GetParam() + ".std";
        SetRecordFile(path.c_str());
        ASSERT_EQ(LoadMeasurements(LoadRecordPath), 1) << path;
    }
};

// Where the construction gives front and back the same ends, the two edges
// of a seam must be the same length within 1/4 inch, which a sewer eases in.
struct MatchRule {
    const char* what;
    bool side;  // else the inseam
    bool (*applies)(const PantsChoices&);
};

const MatchRule MatchRules[] = {
    // The same crotch line and hem on both pieces: only the legs' widths differ.
    {"inseam of a leg whose front and back share the crotch line", false,
     [](const PantsChoices& p) {
         return p.style != PantsHiphugger && p.style != PantsStretch && p.style != PantsCapri;
     }},
    // Both pieces rise 2.75 above the waist and fall straight to the hip.
    {"side seam with a casing on both pieces", true,
     [](const PantsChoices& p) {
         return p.waistband == 3 && !p.pocket && p.style != PantsStretch;
     }},
    {"side seam of the hiphugger, whose waist side points both lie 1/4 below the waist", true,
     [](const PantsChoices& p) { return p.style == PantsHiphugger; }},
};

// Every combination the view can send has both seams on both pieces where
// the construction puts their ends, and their lengths meet the rules above.
TEST_P(PantsSeams, MeetTheirPartners)
{
    for (const PantsChoices& p : EveryPantsChoice()) {
        const SeamLengths m = MeasureSeams(p);
        const std::string name = GetParam() + ": " + StyleName(p.style) + " " + Label(p);
        EXPECT_EQ(m.problem, "") << name;
        for (const MatchRule& rule : MatchRules) {
            if (!rule.applies(p))
                continue;
            const double front = rule.side ? m.frontSide : m.frontInseam;
            const double back = rule.side ? m.backSide : m.backInseam;
            EXPECT_LE(std::fabs(front - back), 0.25)
                << name << ", " << rule.what << ": front " << front << ", back " << back;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PantsSeams, testing::ValuesIn(StandardSizes()),
                         [](const testing::TestParamInfo<std::string>& s) { return s.param; });

}  // namespace
