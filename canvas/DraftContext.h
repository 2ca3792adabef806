// The process-wide drafting state: the caller of a drafting routine sets the
// device, the scale and the mode flags, the routine draws through the canvas.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/TextSink.h"

#include <cstdio>
#include <list>

struct DraftContext {
    DeviceContext* CanvasDC = nullptr;
    int UnitsPerInch = 100;
    int ScalePercent = 100;
    int BoundsPass = 0;
    int PrinterMode = 0;
    int DxfRecording = 0;
    int CaptureMode = 0;
    float BoundsMinX = 0, BoundsMinY = 0, BoundsMaxX = 0, BoundsMaxY = 0;
    int ViewOffsetX = 0, ViewOffsetY = 0;
    int PageOffsetX = 0, PageOffsetY = 0;
    std::FILE* DxfFile = nullptr;
    double DxfPenX = 0, DxfPenY = 0;
    char PieceTitle[80] = {};
    float SeamAllowance = 0.625f;
    TextSink* StatusLine = nullptr;
    // The pen the running routine selected last, so that a helper drawing
    // with a pen of its own can give it back.
    Pen SelectedPen{};
    // Set when an operation met a coordinate that has no device value (NaN,
    // infinity, beyond 32 bits) and was skipped; the caller tells the user.
    int PassFaulty = 0;

    void Reset() { *this = DraftContext{}; }
};
extern DraftContext Draft;

// Writes a drafting message into the status line of the open view.
void SetStatusText(const char* text);
// Copies a piece title into PieceTitle, cut to fit.
void SetPieceTitle(const char* title);

// The captured point list that the editor and the point file work on.
struct PointNode {
    int index = 0;
    double x = 0, y = 0;
    int selected = 0;
};

constexpr double PenUpMarker = -999.0;

inline bool IsPenUp(const PointNode& node) { return node.x == PenUpMarker; }

struct CapturedPoints {
    std::list<PointNode> PointList;
    int PointCount = 0;

    void Reset() { *this = CapturedPoints{}; }
};
extern CapturedPoints Captured;

void AddCapturedPoint(double x, double y);
void EmptyPointList();
