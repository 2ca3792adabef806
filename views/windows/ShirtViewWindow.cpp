#include "views/windows/ShirtViewWindow.h"

#include "views/StyleNames.h"

#include <algorithm>
#include <memory>

namespace {

bool IsShirtButton(int id) { return std::ranges::find(ShirtViewButtons(), id) != ShirtViewButtons().end(); }

// Every button as the choices leave it: offered, clickable, checked and
// labelled for the chosen garment.
void ShowChoices(View view, const ShirtView& shirt)
{
    for (const int id : ShirtViewButtons()) {
        vwShowField(view, id, shirt.Shown(id));
        vwEnableField(view, id, shirt.Enabled(id));
        vwCheckField(view, id, shirt.Checked(id));
        vwSetFieldString(view, id, shirt.Label(id));
    }
}

}  // namespace

int ShowShirtView(WindowHandle owner)
{
    if (!GarmentViewMayOpen())
        return -1;
    std::unique_ptr<ShirtWindow> window;
    View view = CreateStyleView(ShirtTemplate, owner, window, fnSHIRTPATWndProc);
    if (!view)
        return -1;
    return vwShowModalView(view);
}

int fnSHIRTPATWndProc(View view, const ViewMessage& message, ShirtWindow& window)
{
    ShirtView& shirt = window.shirt;
    switch (message.kind) {
    case ViewMsg::Init:
        ShowChoices(view, shirt);
        OpenStyleView(view);
        return 1;
    case ViewMsg::Paint:
        shirt.Select(&window.caption);
        // A message stays only while its piece is shown.
        PaintStylePreview(view, message, window.preview, shirt.Drawing(), true);
        ShowStylePicture(view);
        return 1;
    case ViewMsg::User:
        if (MeasurementFaultPosted(message))
            return 1;
        break;
    case ViewMsg::Command:
        if (message.notify != Notify::Clicked)
            break;
        if (ZoomButtonPressed(view, message, ZoomControlA))
            return 1;
        if (IsShirtButton(message.control)) {
            shirt.Click(message.control);
            ShowChoices(view, shirt);
            vwRepaint(view);
            return 1;
        }
        if (message.control == DrawControl) {
            // The routines read the style of the choices, which a click
            // since the last paint may have changed.
            shirt.Select(&window.caption);
            CapturePieceForEditor(view, window.preview, shirt.Drawing(), shirt.PatternIsFront());
            return 1;
        }
        break;
    default: break;
    }
    return DefViewProc(view, message);
}
