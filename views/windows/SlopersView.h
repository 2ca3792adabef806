// The slopers view (template 1911): a button for every basic piece with its
// picture, the chosen piece's preview, zoom, Print at the typed scale with
// the print options beside it, and Draw into the pattern editor.
#pragma once

#include "platform/qt/Views.h"
#include "views/windows/StyleView.h"

constexpr int SlopersTemplate = 1911;
constexpr int PrintScaleControl = 108;

struct SlopersWindow {
    explicit SlopersWindow(View view) : preview(view) {}
    StylePreview preview;
    int printScale = 100;  // percent; 100 is full size
};

// Shows the view modally over `owner` and returns when it closes: 0, or -1
// when it could not be shown (the user has been told).
int ShowSlopersView(WindowHandle owner);

int fnSLOPERSWndProc(View view, const ViewMessage& message, SlopersWindow& window);
