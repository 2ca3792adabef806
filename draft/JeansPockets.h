#pragma once

// The fixed pocket pieces of the pants, the same for every person: kind 1 the
// jeans front little pocket, 2 the jeans back pocket, any other the inside
// pocket piece. Drawn y downward in inches; returns 1.
int DraftJeansPockets(int kind, int scale);
