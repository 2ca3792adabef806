// What a printed page carries besides the piece, and where: page labels,
// the scale check square and the room the piece leaves for it, and the trace
// of a piece that tells which pages it draws on. Everything is in the page's
// logical units (hundredths of an inch, y upward).
#pragma once

#include "platform/DeviceContext.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Box {
    int left = 0, bottom = 0, right = 0, top = 0;
    Box Grown(int by) const { return {left - by, bottom - by, right + by, top + by}; }
    bool Meets(const Box& other) const
    {
        return left <= other.right && other.left <= right && bottom <= other.top &&
               other.bottom <= top;
    }
};

struct Segment {
    int x1, y1, x2, y2;
};

// True when the segment has a point in the (closed) box.
bool SegmentMeetsBox(const Segment& s, const Box& box);

// Where a text drawn by TextOut at (x, y) in Arial of `points` lies, judged
// on the generous side (no font metrics without a device).
Box TextBox(int x, int y, std::string_view text, int points);

// A page's column letter (A ... Z, AA ...) and row number: "A1", "B3".
std::string PageLabel(int column, int row);

// The strokes and texts of one drawing pass, kept in device units.
class PieceTrace : public DeviceContext {
public:
    struct Stroke {
        Segment line;
        Pen pen;
    };
    std::vector<Stroke> strokes;
    std::vector<Box> texts;

    void SelectPen(const Pen& pen) override { pen_ = pen; }
    void SelectFont(const Font& font) override { points_ = font.size; }
    void SelectSystemFont() override { points_ = 10; }
    void MoveTo(int x, int y) override { x_ = x, y_ = y; }
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    void FillRect(int, int, int, int, Rgb) override {}
    void SetClipRect(int, int, int, int) override {}
    void ClearClip() override {}

    // True when a stroke or a text of the trace lies in `box`.
    bool Draws(const Box& box) const;
    // The segments in `box`, moved by (dx, dy).
    std::vector<Segment> SegmentsIn(const Box& box, int dx, int dy) const;

private:
    Pen pen_{};
    int points_ = 10;
    int x_ = 0, y_ = 0;
};

// The side of the scale check square: 2 inches, or 5 cm when metric.
int ScaleCheckSide(bool metric);
// "This square measures 2 in" / "... 5 cm".
std::string ScaleCheckText(bool metric);
// The whole footprint of the scale check with its bottom-left corner at
// (x, y): the square and its text below it.
Box ScaleCheckBox(int x, int y, bool metric);
// The bottom-left corner for the scale check on a page of width x height
// where `lines` are drawn and `taken` is covered: the first place from the
// bottom-left that keeps clear of both, else the one that meets the fewest.
void PlaceScaleCheck(int width, int height, bool metric, std::span<const Segment> lines,
                     std::span<const Box> taken, int& x, int& y);
// The square with its size written below it, its bottom-left corner at (x, y).
void DrawScaleCheck(DeviceContext& dc, int x, int y, bool metric);
