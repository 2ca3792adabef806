// The knit tops: T-shirts, the tank top and the turtleneck, front and back,
// in five standard sizes. Every dimension comes from the size table, not
// from the person's measurements.
#pragma once

// One size of the knit tops, inches: the body (x from the center line, y
// down from the shoulder level) and the sleeve drafted to go with it.
struct KnitSize {
    const char* name;
    struct Body {
        double length;        // L, the hem at the center
        double shoulderTipX;  // D
        double neckPointX;    // E
        double underarmY;     // F
        double sideX;         // F and the side seam
        double bandPiece, waistband, neckBand;  // lengths of the small pieces
    } body;
    struct Sleeve {
        double capTop, biceps, halfBiceps, wristLeft, wristRight;
    } sleeve;
};

constexpr int KnitSizeCount = 5;
// Extra small to extra large.
extern const KnitSize KnitSizes[KnitSizeCount];
constexpr int PreviewKnitSize = 2;        // medium, what the preview shows
constexpr int FirstKnitSizeButton = 600;  // TShirtSize of extra small

// The front (front 1) or back (front 0) of a knit top: code 37 tank top, 34
// turtleneck, 26 ... 33 T-shirt (the code picks the hem and, by its parity,
// the front's neck finish); the variant is the shirt view's option number
// (T-shirt 1 ... 12, tank top 1 ... 8, turtleneck 1 ... 6). A size index
// outside 0 ... 4 draws Large. The front carries the small pieces beside it.
// Returns 1 when drawn, 0 with a message for a code or variant no view sends.
int DraftKnitTop(int code, int variant, int scale, int size, int front);
