// The sleeve family: the basic sloper sleeve and every garment sleeve built
// from it (reshaped caps, short, cap, gathered, bishop and men's shirt
// sleeves) or from the knit-top size table.
#pragma once

#include "geometry/Geometry.h"

// The construction points of a sleeve cap: the biceps line from L to R, the
// cap top T, the cap spline points C1, C2, C4, C5 and the middle control
// point Q of the back of the cap.
struct SleeveCap {
    Point2D R, L, T, C1, C2, C4, C5, Q;
};

// The basic sleeve's cap from the overarm and underarm lengths and the
// biceps circumference, with the wrist at y = 0 and the centre line x = 0.
SleeveCap BasicSleeveCap(double overarm, double underarm, double biceps);

// The basic sleeve from the five sleeve measurements. Returns 1 when the
// whole sleeve was drawn, 0 when a measurement is missing or a curve failed.
int DraftBasicSleeve(int scale);

// The garment sleeve of a style code (602-619, 623-626, 630, and the shirt
// view's 25, 34 and 36). Reads Style.CurrentStyleIndex, Style.StyleOptionIndex
// and, on the printer, Style.TShirtSize. Returns 1 when the sleeve was drawn,
// 0 when a check or a curve failed.
int DraftGarmentSleeve(int code, int scale);
