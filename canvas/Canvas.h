// The eight drawing operations of every drafting routine, in inches. Plain
// operations take y growing downward, the Up ones y growing upward.
#pragma once

void CanvasMoveTo(double x, double y);
void CanvasLineTo(double x, double y);
void CanvasLine(double x1, double y1, double x2, double y2);
void CanvasText(double x, double y, const char* text);

void CanvasMoveToUp(double x, double y);
void CanvasLineToUp(double x, double y);
void CanvasLineUp(double x1, double y1, double x2, double y2);
void CanvasTextUp(double x, double y, const char* text);
