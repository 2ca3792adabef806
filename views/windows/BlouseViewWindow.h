// The blouse and top view (template 1906): the seven garments with their
// sleeve, styling, neckline or collar, closure and pocket buttons, the
// style's picture and title, the chosen piece's preview, zoom, Print, which
// hands the choices to the garment print dialog, and Draw into the pattern
// editor.
#pragma once

#include "platform/qt/Views.h"
#include "views/BlouseView.h"
#include "views/windows/StyleView.h"

constexpr int BlouseTemplate = 1906;

struct BlouseWindow {
    explicit BlouseWindow(View view) : preview(view), caption(view) {}
    StylePreview preview;
    CaptionSink caption;  // the style names give the view the garment's title
    BlouseView choices;
};

// Shows the view modally over `owner` once "names.txt" is there and the
// front and back measurements are complete, and returns when it closes: 0,
// or -1 when it did not open (the user has been told).
int ShowBlouseView(WindowHandle owner);

int fnSELTOPPATWndProc(View view, const ViewMessage& message, BlouseWindow& window);
