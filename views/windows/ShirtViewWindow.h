// The shirt view (template 1910): the men's dress shirts and the knit tops
// with their options, the chosen style's picture and name, the preview of
// its front, back, sleeve or collar, zoom, Print and Draw.
#pragma once

#include "platform/qt/Views.h"
#include "views/ShirtView.h"
#include "views/windows/StyleView.h"

constexpr int ShirtTemplate = 1910;

struct ShirtWindow {
    explicit ShirtWindow(View view) : preview(view), caption(view) {}
    StylePreview preview;
    CaptionSink caption;
    ShirtView choices;
};

// Shows the view modally over `owner` once the measurements allow it and
// returns when it closes: 0; -1 when it did not open (the user has been
// told why).
int ShowShirtView(WindowHandle owner);

int fnSHIRTPATWndProc(View view, const ViewMessage& message, ShirtWindow& window);
