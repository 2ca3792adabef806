// The zoom buttons every style view shares: the preview zoom, in pixels per
// inch, moves by one within 1 ... 30.
#pragma once

constexpr int SmallestViewZoom = 1;
constexpr int LargestViewZoom = 30;

// "+": one more pixel per inch, unless already at the largest zoom.
void ZoomPreviewIn();
// "-": one less, unless already at the smallest.
void ZoomPreviewOut();
