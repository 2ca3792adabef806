// The men's dress shirt bodies, fitted (code 25) and loose (code 36), from
// the person's front and back bodice measurements. Style.StyleOptionIndex
// (the shirt view's option number) chooses the round or convertible collar
// and, on the front, the pocket.
#pragma once

// The back: the yoke, and the lower back 2 inches below it in the back
// styling of Style.BackStyling (960 center tucks, 961 side tucks, 962
// inverted pleat, 963 darts). Returns 1 when drawn, 0 when a check stopped
// it (its message in the status line).
int DraftMensShirtBack(int code, int scale);

// The front with its button extension, facing strip, button marks and
// pocket position; the fitted shirt with a waist dart and a shirttail hem.
// Returns 1 when drawn, 0 when a check stopped it.
int DraftMensShirtFront(int code, int scale);
