#pragma once

// The pieces the garment print path adds to blouses and shirts, fixed shapes
// drawn y downward in inches from the piece's top-left corner, with their
// seam allowance built in: 505 the chest pocket, 506 the lower patch pocket
// (sized by FrontWaist), 507 the welt of the lower welt pocket, 510 the
// button placket with its interfacing. Any other code draws nothing. There is
// no scale argument: the pens follow Draft.ScalePercent, which the caller
// sets to the scale it drafts at. Returns 1.
int DraftPocketPiece(int code);
