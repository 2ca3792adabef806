// The front and back bodice family: the fitted blocks (slopers) and their
// styled derivatives. Fronts are drafted y upward with center front at x = 0
// and the side at negative x; backs y downward with center back at x = 0.
// y = 0 is the level of the neck point in both.
#pragma once

#include "canvas/DraftKit.h"
#include "geometry/Geometry.h"

// Shared by every front that moves or extends the block.
struct BodiceState {
    // How far from its landmark the first leg of a moved dart lies, inches.
    float DartLegDistance = 0;
    // Width of a button extension beyond center front, inches.
    float CenterFrontExtension = 0;
    // Waist side to hip side of the hip-length front, inches; the hip-length
    // back makes its side seam as long.
    float FrontHipSideLength = 0;
    // The necklines the last collar was fitted to, inches: the whole back
    // (center back to center back), the whole front, and their sum. They
    // persist between calls; a collar that does not need the front keeps
    // the last one computed.
    double BackNeckline = 0;
    double FrontNeckline = 0;
    float Neckline = 0;

    void Reset() { *this = BodiceState{}; }
};
extern BodiceState Bodice;

// The front block and its derivatives, style codes 1, 2 and 6 ... 18 (3, 4
// and 5 go to DraftFrontNecklineVariant). Returns 1 when the piece was drawn,
// 0 when a check stopped it (its message is in the status line or a box).
int DraftFrontBodice(int code, int scale);

// The back block and its sloper styles, codes 101, 102 and 106 ... 110 (103,
// 104 and 105 go to DraftBackNecklineVariant), and the backs of the blouse
// view's garments with their seam allowances, facings and marks: 901
// semi-fitted blouse, 902 fitted pullover, 903 and 904 princess dress shirts,
// 905 loose dress shirt, 930 loose and 932 semi-fitted tunic (neckline from
// StyleOptionIndex), 931 loose blouse. CurrentStyleIndex tells the sleeveless
// garments. Returns 1 when drawn, 0 when a check stopped it.
int DraftBackBodice(int code, int scale);

// --- Block constructions shared with the other front and back pieces -------

namespace bodice {

using namespace kit;

// The upper front block of the front pieces.
struct FrontBlock {
    Point2D W, CN, S, N, U, AC;
};
enum class FrontBlockFault {
    None,
    ShoulderWiderThanSlope,  // half the front width across shoulders above the slope
    ShoulderLeg,             // no right triangle of the shoulder slope
};
// W, CN, S, N, U and AC from the record; the shoulder tip is held at 1.5
// at most when `limitShoulderTip`.
FrontBlockFault BuildFrontBlock(bool limitShoulderTip, FrontBlock& block);
// The seven-point neckline B-spline from N to CN, asked for `count` points.
bool FrontNecklinePoints(const Point2D& N, const Point2D& CN, int count, PointSeq& out);
// The armhole ellipse centred at (U.x, AC.y) that reaches from U to the
// outer point (shoulderX + 0.5, AC.y), asked for `count` points.
bool FrontArmholeEllipse(const Point2D& U, double shoulderX, const Point2D& AC, int count,
                         PointSeq& out);
// First index of the quarter of a closed ellipse of n points that runs from
// just after its bottom to its right end.
std::size_t LastQuarterStart(std::size_t n);
// Keeps 2 inches of the shoulder S-N in its middle: N moves 2 toward S, then
// S moves toward the new N until 2 are left.
void NarrowFrontShoulder(Point2D& S, Point2D& N);

// The back block of the back pieces, from the shoulder tip's x.
struct BackBlock {
    Point2D CBW, CBN, S, N, U, B;
    Point2D LowerControl;  // lower armhole control point (B.x, U.y)
};
BackBlock BuildBackBlock(double shoulderX);

// The garment backs, codes 901 ... 905 and 930 ... 932.
bool IsGarmentBack(int code);
// A garment back's shoulder tip x.
double GarmentShoulderX(int code);
// A garment back's shoulder tip S, neck point N and center-back neck CBN, the
// tunics' (930, 932) with the neckline of the blouse view's option.
void GarmentBackNeck(int code, int option, Point2D& S, Point2D& N, Point2D& CBN);

}  // namespace bodice
