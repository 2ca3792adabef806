// Conventions and small helpers shared by every drafting routine.
#pragma once

#include "platform/DeviceContext.h"

struct DraftingPens {
    Pen ThinPen;   // inner lines
    Pen MarkPen;   // grey dotted marks
    Pen DashPen;   // fold and placement lines
    Pen ThickPen;  // outlines
};

// The four pens of a routine drafting at `scale` device units per inch.
DraftingPens CreateDraftingPens(int scale);
// Selects a pen on the canvas device; a bounds pass draws nothing, so it
// selects nothing either.
void CanvasSelectPen(const Pen& pen);

// Starts the geometry library with the program's default beep as its
// out-of-memory sound; called once at start-up.
void InitDraftingGeometry();

// Modal message box owned by the main window, titled "QUILLMARK".
void ShowMessage(const char* text);
void ShowMessage4(const char* a, const char* b, const char* c, const char* d);

// The other leg of a right triangle with leg a and hypotenuse c. When a > c
// there is none: beeps, writes a and returns false.
bool RightTriangleLeg(double a, double c, double& out);

// The point at distance d from (x0, y0) along (1, m), taken backwards.
void PerpendicularPoint(double m, double d, double x0, double y0, double& outX, double& outY);
