// The pants whose waist or leg takes fullness: pleated and gathered fronts,
// flair and gaucho fronts and backs. Same frame, arguments and returns as the
// pants front and back.
#pragma once

// Pleats (waist shaping 1) or gathers (2) spread into a basic, straight-leg
// or shorts front by slashing it and turning its side part out. Any other
// shaping, or an elastic front waist (waistband 2 or 3), drafts the front of
// DraftPantsFront.
int DraftPleatedPantsFront(int style, int waistShaping, int closure, int waistband, int pocket,
                           int cuff, int scale, int pocketPieces);

// Style 7 the gaucho, any other the flair front: the side 4 inches outside
// the hip, flaring to 5 at the hem, with an elastic casing unless there is a
// pocket. Closure, waistband and cuff change nothing.
int DraftFlairPantsFront(int style, int waistShaping, int closure, int waistband, int pocket,
                         int cuff, int scale, int pocketPieces);

// The back of the flair or the gaucho, always with a casing; pocket takes
// the side notches off it.
int DraftFlairPantsBack(int pieceCode, int style, int closure, int waistband, int cuff, int pocket,
                        int scale);
