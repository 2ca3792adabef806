#pragma once

// The skirt sloper, front and back, each in three styles: 401/411 straight,
// 402/412 A-line, 403/413 high-waist (front codes / back codes). Any other
// code draws the straight style and leaves PieceTitle as it is. Both return
// 1 when the piece was drawn and 0, drawing nothing, when the skirt
// measurements are incomplete or the hem lies on the hip line.
int DraftSkirtFront(int styleCode, int scale);
int DraftSkirtBack(int styleCode, int scale);
