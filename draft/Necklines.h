// The neckline variants of the slopers: sleeveless tops cut from the block
// with a 2-inch shoulder, a neckline scooped to the underarm level and a
// length of 15 inches below the lowered underarm.
#pragma once

// Codes 3 (V-neck), 4 (round) and 5 (asymmetrical), drawn y upward as the
// front block. Returns 1 when drawn, 0 when a check stopped it.
int DraftFrontNecklineVariant(int code, int scale);

// Codes 103, 104 and 105, one back scoop under three titles, drawn y downward
// as the back block. Returns 1 when drawn, 0 when a check stopped it.
int DraftBackNecklineVariant(int code, int scale);
