// The drawing surface every piece is drawn on: preview control, printer page,
// image or SVG file. Drafting code sees only this interface; platform/qt
// implements it on QPainter, and RecordingDC records calls for tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class PenStyle { Solid, Dotted, Dashed };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;  // device units
    Rgb colour{};
    friend bool operator==(const Pen&, const Pen&) = default;
};

// A font as the screen manager hands it out: a face and a size in points.
struct Font {
    std::string face;
    int size = 10;
    friend bool operator==(const Font&, const Font&) = default;
};

// Fonts are plain values here, so "deleting" one is letting it go out of scope.
Font vwCreateFont(const char* face, int size, int reserved);

class DeviceContext {
public:
    virtual ~DeviceContext() = default;
    virtual void SelectPen(const Pen& pen) = 0;
    virtual void SelectFont(const Font& font) = 0;
    virtual void SelectSystemFont() = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // The outline through the corners (x1, y1), (x2, y1), (x2, y2), (x1, y2)
    // and back to (x1, y1), where the pen stays: the same four line-tos, which
    // a device may draw faster as one mark.
    virtual void Frame(int x1, int y1, int x2, int y2)
    {
        MoveTo(x1, y1);
        LineTo(x2, y1);
        LineTo(x2, y2);
        LineTo(x1, y2);
        LineTo(x1, y1);
    }
    // (x, y) is the top-left corner of the text.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual void FillRect(int left, int top, int right, int bottom, Rgb colour) = 0;
    virtual void SetClipRect(int left, int top, int right, int bottom) = 0;
    virtual void ClearClip() = 0;
    // False when nothing drawn in the rectangle would be seen (a repaint of
    // another part of a window), so that its drawing may be skipped.
    virtual bool Shows(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) const { return true; }
};

// Draws nothing; for passes whose output is not wanted (benchmarks, capture).
class NullDC : public DeviceContext {
public:
    void SelectPen(const Pen&) override {}
    void SelectFont(const Font&) override {}
    void SelectSystemFont() override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void FillRect(int, int, int, int, Rgb) override {}
    void SetClipRect(int, int, int, int) override {}
    void ClearClip() override {}
};
