// The drawing operations of every drafting routine, in inches, and the curve
// drawing built on them. Plain operations take y growing downward, the Up
// ones y growing upward.
#pragma once

#include "geometry/Geometry.h"

#include <cstddef>

void CanvasMoveTo(double x, double y);
void CanvasLineTo(double x, double y);
void CanvasLine(double x1, double y1, double x2, double y2);
void CanvasText(double x, double y, const char* text);

void CanvasMoveToUp(double x, double y);
void CanvasLineToUp(double x, double y);
void CanvasLineUp(double x1, double y1, double x2, double y2);
void CanvasTextUp(double x, double y, const char* text);

// The outline of the rectangle with the corners (x1, y1) and (x2, y2): a
// move to (x1, y1) and four line-tos around it, ending there, handed to the
// device as one frame when it is only drawn.
void CanvasFrame(double x1, double y1, double x2, double y2);
void CanvasFrameUp(double x1, double y1, double x2, double y2);

// Lines from the pen through the nodes at positions from ... to of the XY
// polygon that starts at first (counted from 0; the list may end sooner),
// straight from the list.
void CanvasLineThrough(const XYNode* first, std::size_t from, std::size_t to);
void CanvasLineThroughUp(const XYNode* first, std::size_t from, std::size_t to);
