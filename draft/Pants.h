#pragma once

// Pants styles, as the pants view numbers them (flair and gaucho have
// routines of their own).
constexpr int PantsBasic = 0;
constexpr int PantsStraightLeg = 1;
constexpr int PantsHiphugger = 2;
constexpr int PantsFlair = 3;
constexpr int PantsFleece = 4;
constexpr int PantsWovenShorts = 5;
constexpr int PantsKnitShorts = 6;
constexpr int PantsGaucho = 7;
constexpr int PantsStretch = 8;
constexpr int PantsCapri = 9;
constexpr int PantsJeans = 10;
constexpr int PantsHiphuggerFacing = 11;

// Waist shaping 0 darts, 3 none (forced for waistband 2 and 3); closure 2 the
// fly front; waistband 0 basic, 1 back elastic, 2 front elastic, 3 all
// elastic, 4 none; pocket and cuff flags; scale in device units per inch;
// pocketPieces also draws the pocket facing and the inside pocket piece below
// the front (instead of the fly facing). Shorts read Style.PantsVent. An
// unknown style drafts the basic front. Returns 0 when the pants
// measurements are incomplete, else 1 (also after a curve error).
int DraftPantsFront(int style, int waistShaping, int closure, int waistband, int pocket, int cuff,
                    int scale, int pocketPieces);

// pieceCode is the view's code for the back (510) and changes nothing;
// closure 0 back zipper, 1 side zipper, 2 placket; waistband as for the
// front (jeans always take 0); pocket only takes the side notches off an
// elastic back. Returns as DraftPantsFront.
int DraftPantsBack(int pieceCode, int style, int closure, int waistband, int cuff, int pocket,
                   int scale);
