/*
 * Works out where ink falls on a page and finds a free spot for the scale check. PieceTrace stands
 * in for a device and records strokes and text boxes, which are then tested against a page's box.
 * PlaceScaleCheck searches the page for a corner using such segments and boxes, and DrawScaleCheck
 * draws at that corner. Both build on the same text height, gap and side, so the area tested is
 * the area drawn.
 */
#include "views/PageLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Arial's letters are narrower than this share of the size on average, and
// a line is less than 1.2 sizes high; one point is 100/72 logical units.
constexpr double WidthPerPoint = 0.6 * 100.0 / 72.0;
constexpr double HeightPerPoint = 1.2 * 100.0 / 72.0;

constexpr int ScaleCheckPoints = 8;
constexpr int ScaleCheckGap = 6;    // between the square and its text
constexpr int Clearance = 15;       // kept free around the scale check
constexpr int EdgeRoom = 60;        // clear of the tape marks at the edges
constexpr int SearchStep = 25;

// 8 points x 1.2 x 100 / 72 is 13.33, rounded up to 14 units.
int ScaleCheckTextHeight() { return static_cast<int>(std::ceil(ScaleCheckPoints * HeightPerPoint)); }

// Liang-Barsky: clips the parameter range of the segment to the box.
bool Clip(double p, double q, double& t0, double& t1)
{
    // The segment runs parallel to this edge, so the sign of q alone tells whether it lies on the
    // inner side, and the division by zero is avoided.
    if (p == 0)
        return q >= 0;
    const double t = q / p;
    // A negative p enters the box and raises t0, a positive p leaves it and lowers t1. The segment
    // misses once the two would cross.
    if (p < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
    } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
    }
    return true;
}

}  // namespace

bool SegmentMeetsBox(const Segment& s, const Box& box)
{
    // Widened before subtracting, so that far apart coordinates cannot overflow an int.
    const double dx = static_cast<double>(s.x2) - s.x1, dy = static_cast<double>(s.y2) - s.y1;
    double t0 = 0, t1 = 1;
    // The four calls narrow one shared range. A line from (0, 0) to (100, 0) against left 50 and
    // right 80 leaves 0.5 to 0.8, so it meets the box if y = 0 lies between bottom and top. A
    // segment of no length is tested as a point.
    return Clip(-dx, s.x1 - static_cast<double>(box.left), t0, t1) &&
           Clip(dx, box.right - static_cast<double>(s.x1), t0, t1) &&
           Clip(-dy, s.y1 - static_cast<double>(box.bottom), t0, t1) &&
           Clip(dy, box.top - static_cast<double>(s.y1), t0, t1);
}

Box TextBox(int x, int y, std::string_view text, int points)
{
    const int width = static_cast<int>(std::ceil(static_cast<double>(text.size()) * points * WidthPerPoint));
    const int height = static_cast<int>(std::ceil(points * HeightPerPoint));
    // The y given to TextOut is the top of the text, so the box extends downward from it.
    return {x, y - height, x + width, y};
}

std::string PageLabel(int column, int row)
{
    std::string letters;
    // There is no zero digit, hence the c - 1: 26 gives Z, and 27 gives A with 1 carried, so AA. A
    // column below 1 yields the row number alone.
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(row);
}

void PieceTrace::LineTo(int x, int y)
{
    strokes.push_back({{x_, y_, x, y}, pen_});
    x_ = x, y_ = y;
}

void PieceTrace::TextOut(int x, int y, std::string_view text)
{
    texts.push_back(TextBox(x, y, text, points_));
}

bool PieceTrace::Draws(const Box& box) const
{
    return std::any_of(strokes.begin(), strokes.end(),
                       [&](const Stroke& s) { return SegmentMeetsBox(s.line, box); }) ||
           std::any_of(texts.begin(), texts.end(), [&](const Box& t) { return t.Meets(box); });
}

std::vector<Segment> PieceTrace::SegmentsIn(const Box& box, int dx, int dy) const
{
    std::vector<Segment> in;
    // Segments are chosen by the box but not cut to it, so the ends of a returned one may lie
    // outside.
    for (const Stroke& s : strokes)
        if (SegmentMeetsBox(s.line, box))
            in.push_back({s.line.x1 + dx, s.line.y1 + dy, s.line.x2 + dx, s.line.y2 + dy});
    return in;
}

// 5 cm is 500 / 2.54 = 196.85 units, rounded to 197.
int ScaleCheckSide(bool metric) { return metric ? static_cast<int>(std::lround(500.0 / 2.54)) : 200; }

std::string ScaleCheckText(bool metric)
{
    return metric ? "This square measures 5 cm" : "This square measures 2 in";
}

Box ScaleCheckBox(int x, int y, bool metric)
{
    const int side = ScaleCheckSide(metric);
    const Box text = TextBox(x, y + ScaleCheckTextHeight(), ScaleCheckText(metric), ScaleCheckPoints);
    return {x, y, std::max(x + side, text.right), y + ScaleCheckTextHeight() + ScaleCheckGap + side};
}

void PlaceScaleCheck(int width, int height, bool metric, std::span<const Segment> lines,
                     std::span<const Box> taken, int& x, int& y)
{
    const Box size = ScaleCheckBox(0, 0, metric);
    // On a page too small for the square the limit falls back to EdgeRoom, so one position is
    // still tried. With a height of 1100 and the 2 inch square, 220 high with its text, lastY is
    // 1100 - 60 - 220 = 820.
    const int lastX = std::max(EdgeRoom, width - EdgeRoom - size.right);
    const int lastY = std::max(EdgeRoom, height - EdgeRoom - size.top);
    int fewest = INT_MAX;
    x = y = EdgeRoom;
    for (int by = EdgeRoom; by <= lastY; by += SearchStep) {
        for (int bx = EdgeRoom; bx <= lastX; bx += SearchStep) {
            const Box area = ScaleCheckBox(bx, by, metric).Grown(Clearance);
            int met = 0;
            for (const Box& t : taken)
                met += t.Meets(area);
            for (const Segment& s : lines)
                met += SegmentMeetsBox(s, area);
            // The strict comparison keeps the earliest of equal places. Rows are tried from the
            // bottom and each from the left, so a lower place wins over one further left.
            if (met < fewest) {
                fewest = met;
                x = bx;
                y = by;
            }
            if (met == 0)
                return;
        }
    }
}

void DrawScaleCheck(DeviceContext& dc, int x, int y, bool metric)
{
    const int side = ScaleCheckSide(metric);
    // The text takes the lowest 14 units and the gap 6, so the square starts 20 above y.
    const int bottom = y + ScaleCheckTextHeight() + ScaleCheckGap;
    dc.SelectPen(Pen{PenStyle::Solid, 1, Rgb{}});
    dc.MoveTo(x, bottom);
    dc.LineTo(x + side, bottom);
    dc.LineTo(x + side, bottom + side);
    dc.LineTo(x, bottom + side);
    dc.LineTo(x, bottom);
    dc.SelectFont(vwCreateFont("Arial", ScaleCheckPoints, 0));
    dc.TextOut(x, y + ScaleCheckTextHeight(), ScaleCheckText(metric));
    dc.SelectSystemFont();
}
