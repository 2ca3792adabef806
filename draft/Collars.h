// Collars and small neck pieces, drawn flat with y downward near the origin.
// Most are fitted to the neckline of the bodice they belong to, which is
// measured first from the bodice's neck construction.
#pragma once

// Draws collar `collar` for the bodice of style code `bodice`:
//   950 bias collar, 951 band collar (loose blouse, 931);
//   952 knit one-piece convertible collar, 511 teardrop back facing (fitted
//   pullover, 902);
//   953 notched or open, 954 drop woven and 955 woven one-piece convertible
//   collars (loose dress shirt, 905);
//   956 bias binding (bodice 0);
//   for the men's shirts (25, 36) the collar argument is the shirt's style
//   variant, which chooses the fitted convertible collar with its band (101)
//   or the round collar (102); for the knit tops (26 ... 33) it is the size
//   index 0 ... 4, and the collar is 101 for a neckline of that size.
// Returns 1 when drawn, 0 when a check stopped it (its message is out).
int DraftCollar(int bodice, int collar, int scale);

// The whole back neckline of a bodice, center back to center back; 0 when
// its construction degenerates (B unchanged, the message in the status line).
int BackNecklineLength(int bodice, double& B);
// The whole front neckline of a bodice; 0 when its shoulder does not fit
// its slope or length or the curve has no length (F unchanged, the message in
// the status line).
int FrontNecklineLength(int bodice, double& F);
