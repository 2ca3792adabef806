#include "canvas/Canvas.h"

#include "canvas/DraftContext.h"
#include "platform/FixedNumber.h"

#include <cstring>
#include <string>

DraftContext Draft;
CapturedPoints Captured;

void SetStatusText(const char* text)
{
    if (Draft.StatusLine)
        Draft.StatusLine->SetText(text);
}

void SetPieceTitle(const char* title)
{
    std::strncpy(Draft.PieceTitle, title, sizeof Draft.PieceTitle - 1);
    Draft.PieceTitle[sizeof Draft.PieceTitle - 1] = '\0';
}

void AddCapturedPoint(double x, double y)
{
    Captured.PointList.push_back(PointNode{Captured.PointCount, x, y, 0});
    ++Captured.PointCount;
}

void EmptyPointList()
{
    Captured.PointList.clear();
    Captured.PointCount = 0;
}

namespace {

struct DevicePoint {
    int x, y;
};

// Truncates toward zero into *unit; false when the value has no 32-bit device
// unit (NaN, infinity, out of range), and the operation that met it is
// skipped. The bounds are the first values whose truncation leaves the range;
// NaN fails both comparisons.
inline bool ToDevice(double value, int* unit)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return false;
    *unit = static_cast<int>(value);
    return true;
}

inline bool Convert(double x, double y, bool up, DevicePoint* device)
{
    // The scale becomes a double before anything else: -UnitsPerInch has no
    // int for the most negative one.
    const double units = Draft.UnitsPerInch;
    return ToDevice(units * x, &device->x) && ToDevice(up ? -(units * y) : units * y, &device->y);
}

// The box only ever grows to device points, so its corner is a whole unit
// below 2^31 and double holds these sums exactly.
inline bool Place(DevicePoint d, DevicePoint* placed)
{
    double X, Y;
    if (Draft.PrinterMode) {
        X = static_cast<double>(d.x) - Draft.BoundsMinX - Draft.PageOffsetX;
        Y = static_cast<double>(Draft.PageOffsetY) - d.y + Draft.BoundsMinY;
    } else {
        X = static_cast<double>(d.x) - Draft.BoundsMinX + Draft.ViewOffsetX;
        Y = static_cast<double>(d.y) - Draft.BoundsMinY + Draft.ViewOffsetY;
    }
    return ToDevice(X, &placed->x) && ToDevice(Y, &placed->y);
}

inline void Widen(DevicePoint d)
{
    const float x = static_cast<float>(d.x), y = static_cast<float>(d.y);
    if (x < Draft.BoundsMinX) Draft.BoundsMinX = x;
    if (x > Draft.BoundsMaxX) Draft.BoundsMaxX = x;
    if (y < Draft.BoundsMinY) Draft.BoundsMinY = y;
    if (y > Draft.BoundsMaxY) Draft.BoundsMaxY = y;
}

void WriteSegment(double x1, double y1, double x2, double y2)
{
    // The data file is a text file with CR LF line ends, one value a line.
    std::string lines;
    for (double value : {x1, y1, x2, y2}) {
        AppendFixed(lines, value);
        lines += "\r\n";
    }
    std::fwrite(lines.data(), 1, lines.size(), Draft.DxfFile);
}

enum class Op { Move, LineTo, Segment };

// Converts the point, and places it unless in the bounds pass; false (and the
// pass marked faulty) when it has no device value.
inline bool Prepare(double x, double y, bool up, DevicePoint* device, DevicePoint* placed)
{
    if (Convert(x, y, up, device) && (Draft.BoundsPass || Place(*device, placed)))
        return true;
    Draft.PassFaulty = 1;
    return false;
}

// The DXF segment and the captured points of a stroke of the drawing pass.
void RecordAndCapture(Op op, bool up, double x1, double y1, double x2, double y2)
{
    if (Draft.DxfRecording && Draft.DxfFile) {
        const double sign = up ? 1.0 : -1.0;
        switch (op) {
        case Op::Move: break;
        case Op::LineTo: WriteSegment(Draft.DxfPenX, sign * Draft.DxfPenY, x1, sign * y1); break;
        case Op::Segment: WriteSegment(x1, sign * y1, x2, sign * y2); break;
        }
    }
    // The chain goes on from where the device pen is: a segment leaves it at
    // its end, so a line-to after a segment starts there in the data too.
    if (Draft.DxfRecording) {
        Draft.DxfPenX = op == Op::Segment ? x2 : x1;
        Draft.DxfPenY = op == Op::Segment ? y2 : y1;
    }

    if (Draft.CaptureMode) {
        if (op != Op::LineTo) AddCapturedPoint(PenUpMarker, PenUpMarker);
        AddCapturedPoint(x1, y1);
        if (op == Op::Segment) AddCapturedPoint(x2, y2);
    }
}

// Each operation is its own instance, so that the choices below fold away
// on the way of every curve point.
template <Op op, bool up>
void Stroke(double x1, double y1, double x2 = 0, double y2 = 0)
{
    constexpr int n = op == Op::Segment ? 2 : 1;
    // Every point is converted first, so that an operation is either done
    // whole or skipped whole.
    DevicePoint device[2], placed[2];
    if (Draft.BoundsPass) {
        // Nothing is drawn, recorded or captured: the box only grows.
        if (!Convert(x1, y1, up, &device[0]) || (n == 2 && !Convert(x2, y2, up, &device[1]))) {
            Draft.PassFaulty = 1;
            return;
        }
        for (int i = 0; i < n; ++i)
            Widen(device[i]);
        return;
    }
    if (!Prepare(x1, y1, up, &device[0], &placed[0]) ||
        (n == 2 && !Prepare(x2, y2, up, &device[1], &placed[1])))
        return;
    if (Draft.DxfRecording || Draft.CaptureMode)
        RecordAndCapture(op, up, x1, y1, x2, y2);
    if (!Draft.CanvasDC)
        return;
    if (op == Op::LineTo)
        Draft.CanvasDC->LineTo(placed[0].x, placed[0].y);
    else
        Draft.CanvasDC->MoveTo(placed[0].x, placed[0].y);
    if (op == Op::Segment)
        Draft.CanvasDC->LineTo(placed[1].x, placed[1].y);
}

void Label(double x, double y, const char* text, bool up)
{
    DevicePoint device, placed;
    if (!Prepare(x, y, up, &device, &placed))
        return;
    if (Draft.BoundsPass) {
        Widen(device);
        return;
    }
    if (!Draft.CanvasDC)
        return;
    Draft.CanvasDC->SelectFont(vwCreateFont("Arial", Draft.PrinterMode ? 10 : 6, 0));
    Draft.CanvasDC->TextOut(placed.x, placed.y, text);
    Draft.CanvasDC->SelectSystemFont();
}

// The corners map one coordinate each (x to x, y to y), so the two given
// ones place all four.
template <bool up>
void Frame(double x1, double y1, double x2, double y2)
{
    if (Draft.BoundsPass || Draft.DxfRecording || Draft.CaptureMode) {
        Stroke<Op::Move, up>(x1, y1);
        Stroke<Op::LineTo, up>(x2, y1);
        Stroke<Op::LineTo, up>(x2, y2);
        Stroke<Op::LineTo, up>(x1, y2);
        Stroke<Op::LineTo, up>(x1, y1);
        return;
    }
    DevicePoint device[2], placed[2];
    if (!Prepare(x1, y1, up, &device[0], &placed[0]) || !Prepare(x2, y2, up, &device[1], &placed[1]))
        return;
    if (Draft.CanvasDC)
        Draft.CanvasDC->Frame(placed[0].x, placed[0].y, placed[1].x, placed[1].y);
}

void LineThrough(const XYNode* node, std::size_t from, std::size_t to, void (*lineTo)(double, double))
{
    for (std::size_t i = 0; node && i <= to; ++i, node = node->next)
        if (i >= from)
            lineTo(node->x, node->y);
}

}  // namespace

void CanvasMoveTo(double x, double y) { Stroke<Op::Move, false>(x, y); }
void CanvasLineTo(double x, double y) { Stroke<Op::LineTo, false>(x, y); }
void CanvasLine(double x1, double y1, double x2, double y2) { Stroke<Op::Segment, false>(x1, y1, x2, y2); }
void CanvasText(double x, double y, const char* text) { Label(x, y, text, false); }

void CanvasMoveToUp(double x, double y) { Stroke<Op::Move, true>(x, y); }
void CanvasLineToUp(double x, double y) { Stroke<Op::LineTo, true>(x, y); }
void CanvasLineUp(double x1, double y1, double x2, double y2) { Stroke<Op::Segment, true>(x1, y1, x2, y2); }
void CanvasTextUp(double x, double y, const char* text) { Label(x, y, text, true); }

void CanvasFrame(double x1, double y1, double x2, double y2) { Frame<false>(x1, y1, x2, y2); }
void CanvasFrameUp(double x1, double y1, double x2, double y2) { Frame<true>(x1, y1, x2, y2); }

void CanvasLineThrough(const XYNode* first, std::size_t from, std::size_t to)
{
    LineThrough(first, from, to, CanvasLineTo);
}
void CanvasLineThroughUp(const XYNode* first, std::size_t from, std::size_t to)
{
    LineThrough(first, from, to, CanvasLineToUp);
}
