#pragma once

// The pants waistband: a rectangle as long as both waists plus 3 inches and
// `width` + 2.25 wide, seam allowance included. Always returns 1.
int DraftWaistband(float width, int scale);
