// What the two garment views (blouse and top, shirt) do alike: their buttons
// choose, the caption and the picture show the chosen style, the preview its
// chosen piece, Print hands the choices to the garment print dialog and Draw
// captures the piece for the pattern editor.
#pragma once

#include "views/windows/GarmentPrintWindow.h"
#include "views/windows/StyleView.h"

// `Window` holds the view's `choices` (its model), `preview` and `caption`;
// `showChoices` puts every button as the choices have them; `isButton`
// tells the view's own buttons; `plusZoom` is the zoom button labelled "+".
template <class Window>
int GarmentViewProc(View view, const ViewMessage& message, Window& window, int plusZoom,
                    bool (*isButton)(int), void (*showChoices)(View, const decltype(Window::choices)&))
{
    auto& choices = window.choices;
    // At every paint too: a print or a failed check elsewhere may have
    // changed the shared style.
    const auto showStyle = [&] {
        choices.SelectStyle(&window.caption);
        ShowStylePicture(view);
    };
    switch (message.kind) {
    case ViewMsg::Init:
        showChoices(view, choices);
        showStyle();
        OpenStyleView(view);
        return 1;
    case ViewMsg::Paint:
        showStyle();
        // The status line keeps a message only while its piece is shown.
        PaintStylePreview(view, message, window.preview, choices.Drawing(), true);
        return 1;
    case ViewMsg::User:
        if (MeasurementFaultPosted(message))
            return 1;
        break;
    case ViewMsg::Command:
        if (message.notify != Notify::Clicked)
            break;
        if (ZoomButtonPressed(view, message, plusZoom))
            return 1;
        if (isButton(message.control)) {
            choices.Click(message.control);
            showChoices(view, choices);
            // At once, not at the paint: Draw and Print may come first.
            showStyle();
            vwRepaint(view);
            return 1;
        }
        if (message.control == PrintControl) {
            OpenStylePrintDialog(view, [&](WindowHandle owner) {
                OpenGarmentPrintDialog(owner, choices.PrintRequest());
            });
            return 1;
        }
        if (message.control == DrawControl) {
            CapturePieceForEditor(view, window.preview, choices.Drawing(), choices.PatternIsFront());
            return 1;
        }
        break;
    default: break;
    }
    return DefViewProc(view, message);
}
