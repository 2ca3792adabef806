/*
 * Turns each drawing call into one line of text and appends it to calls, so the list holds the
 * drawing in the order it was made. Nothing is filtered or merged: selecting the same pen twice
 * gives two lines.
 */
#include "platform/RecordingDC.h"

#include <cstdio>

Font vwCreateFont(const char* face, int size, int /*reserved*/)
{
    return Font{face ? face : "", size};
}

static const char* StyleName(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dotted: return "dotted";
    case PenStyle::Dashed: return "dashed";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

// The buffer holds 159 characters and the terminator; snprintf cuts a longer result, such as a
// font line with a very long face name.
template <typename... Args>
static std::string Printf(const char* format, Args... args)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

void RecordingDC::SelectPen(const Pen& pen)
{
    calls.push_back(Printf("pen %s %d %02x%02x%02x", StyleName(pen.style), pen.width,
                           pen.colour.r, pen.colour.g, pen.colour.b));
}

void RecordingDC::SelectFont(const Font& font)
{
    calls.push_back(Printf("font %s %d", font.face.c_str(), font.size));
}

void RecordingDC::SelectSystemFont() { calls.push_back("font system"); }

void RecordingDC::MoveTo(int x, int y) { calls.push_back(Printf("move %d %d", x, y)); }

void RecordingDC::LineTo(int x, int y) { calls.push_back(Printf("line %d %d", x, y)); }

void RecordingDC::TextOut(int x, int y, std::string_view text)
{
    // The text is appended outside Printf, so its length is not bound by that buffer and a percent
    // sign in it stays plain text.
    calls.push_back(Printf("text %d %d ", x, y) + std::string(text));
}

void RecordingDC::FillRect(int left, int top, int right, int bottom, Rgb colour)
{
    calls.push_back(Printf("fill %d %d %d %d %02x%02x%02x", left, top, right, bottom, colour.r,
                           colour.g, colour.b));
}

void RecordingDC::SetClipRect(int left, int top, int right, int bottom)
{
    calls.push_back(Printf("clip %d %d %d %d", left, top, right, bottom));
}

void RecordingDC::ClearClip() { calls.push_back("clip none"); }
