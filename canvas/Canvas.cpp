#include "canvas/Canvas.h"

#include "canvas/DraftContext.h"
#include "platform/FixedNumber.h"

#include <cmath>
#include <cstring>
#include <optional>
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

// Truncates toward zero; a value with no 32-bit device unit (NaN, infinity,
// out of range) has none, and the operation that met it is skipped.
std::optional<int> ToDevice(long double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    long double t = std::trunc(value);
    if (t < -2147483648.0L || t > 2147483647.0L)
        return std::nullopt;
    return static_cast<int>(t);
}

struct DevicePoint {
    int x, y;
};

std::optional<DevicePoint> Convert(double x, double y, bool up)
{
    auto xd = ToDevice(static_cast<long double>(Draft.UnitsPerInch * x));
    auto yd = ToDevice(static_cast<long double>(up ? -Draft.UnitsPerInch * y
                                                   : Draft.UnitsPerInch * y));
    if (!xd || !yd)
        return std::nullopt;
    return DevicePoint{*xd, *yd};
}

std::optional<DevicePoint> Place(DevicePoint d)
{
    long double X, Y;
    if (Draft.PrinterMode) {
        X = static_cast<long double>(d.x) - Draft.BoundsMinX - Draft.PageOffsetX;
        Y = static_cast<long double>(Draft.PageOffsetY) - d.y + Draft.BoundsMinY;
    } else {
        X = static_cast<long double>(d.x) - Draft.BoundsMinX + Draft.ViewOffsetX;
        Y = static_cast<long double>(d.y) - Draft.BoundsMinY + Draft.ViewOffsetY;
    }
    auto px = ToDevice(X), py = ToDevice(Y);
    if (!px || !py)
        return std::nullopt;
    return DevicePoint{*px, *py};
}

void Widen(DevicePoint d)
{
    const float x = static_cast<float>(d.x), y = static_cast<float>(d.y);
    if (x < Draft.BoundsMinX) Draft.BoundsMinX = x;
    if (x > Draft.BoundsMaxX) Draft.BoundsMaxX = x;
    if (y < Draft.BoundsMinY) Draft.BoundsMinY = y;
    if (y > Draft.BoundsMaxY) Draft.BoundsMaxY = y;
}

bool Recording() { return Draft.DxfRecording && !Draft.BoundsPass && Draft.DxfFile; }
bool Capturing() { return Draft.CaptureMode && !Draft.BoundsPass; }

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

// Converts and places every point first, so that an operation is either done
// whole or skipped whole.
bool Prepare(const double (*xy)[2], std::size_t n, bool up, DevicePoint* device,
             DevicePoint* placed)
{
    for (std::size_t i = 0; i < n; ++i) {
        auto d = Convert(xy[i][0], xy[i][1], up);
        auto p = d && !Draft.BoundsPass ? Place(*d) : std::nullopt;
        if (!d || (!Draft.BoundsPass && !p)) {
            Draft.PassFaulty = 1;
            return false;
        }
        device[i] = *d;
        if (p) placed[i] = *p;
    }
    return true;
}

void Stroke(Op op, double x1, double y1, double x2, double y2, bool up)
{
    const double points[2][2] = {{x1, y1}, {x2, y2}};
    DevicePoint device[2]{}, placed[2]{};
    const std::size_t n = op == Op::Segment ? 2 : 1;
    if (!Prepare(points, n, up, device, placed))
        return;

    if (Recording()) {
        const double sign = up ? 1.0 : -1.0;
        switch (op) {
        case Op::Move: break;
        case Op::LineTo: WriteSegment(Draft.DxfPenX, sign * Draft.DxfPenY, x1, sign * y1); break;
        case Op::Segment: WriteSegment(x1, sign * y1, x2, sign * y2); break;
        }
    }
    // The chain goes on from where the device pen is: a segment leaves it at
    // its end, so a line-to after a segment starts there in the data too.
    if (Draft.DxfRecording && !Draft.BoundsPass) {
        Draft.DxfPenX = op == Op::Segment ? x2 : x1;
        Draft.DxfPenY = op == Op::Segment ? y2 : y1;
    }

    if (Capturing()) {
        if (op != Op::LineTo) AddCapturedPoint(PenUpMarker, PenUpMarker);
        AddCapturedPoint(x1, y1);
        if (op == Op::Segment) AddCapturedPoint(x2, y2);
    }

    if (Draft.BoundsPass) {
        for (std::size_t i = 0; i < n; ++i)
            Widen(device[i]);
        return;
    }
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
    const double point[1][2] = {{x, y}};
    DevicePoint device[1]{}, placed[1]{};
    if (!Prepare(point, 1, up, device, placed))
        return;
    if (Draft.BoundsPass) {
        Widen(device[0]);
        return;
    }
    if (!Draft.CanvasDC)
        return;
    Draft.CanvasDC->SelectFont(vwCreateFont("Arial", Draft.PrinterMode ? 10 : 6, 0));
    Draft.CanvasDC->TextOut(placed[0].x, placed[0].y, text);
    Draft.CanvasDC->SelectSystemFont();
}

}  // namespace

void CanvasMoveTo(double x, double y) { Stroke(Op::Move, x, y, 0, 0, false); }
void CanvasLineTo(double x, double y) { Stroke(Op::LineTo, x, y, 0, 0, false); }
void CanvasLine(double x1, double y1, double x2, double y2) { Stroke(Op::Segment, x1, y1, x2, y2, false); }
void CanvasText(double x, double y, const char* text) { Label(x, y, text, false); }

void CanvasMoveToUp(double x, double y) { Stroke(Op::Move, x, y, 0, 0, true); }
void CanvasLineToUp(double x, double y) { Stroke(Op::LineTo, x, y, 0, 0, true); }
void CanvasLineUp(double x1, double y1, double x2, double y2) { Stroke(Op::Segment, x1, y1, x2, y2, true); }
void CanvasTextUp(double x, double y, const char* text) { Label(x, y, text, true); }
