#include "views/windows/ShirtViewWindow.h"

#include "views/StyleNames.h"
#include "views/windows/GarmentPrintWindow.h"

#include <algorithm>

namespace {

// The frames that some garments leave without a button: they go with their
// last button.
struct ButtonFrame {
    int id;
    int first, last;  // its buttons
};
constexpr ButtonFrame Frames[] = {
    {1701, shirt_view::FirstSleeve, shirt_view::SecondSleeve},
    {1702, shirt_view::Convertible, shirt_view::VNeck},
    {1703, shirt_view::FirstStyling, shirt_view::LastStyling},
    {1704, shirt_view::CenterTucks, shirt_view::Darts},
};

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
    for (const ButtonFrame& frame : Frames) {
        bool any = false;
        for (int id = frame.first; id <= frame.last; ++id)
            any = any || shirt.Shown(id);
        vwShowField(view, frame.id, any);
    }
}

// The style the choices make, for the routines, with its name in the
// caption and its picture.
void ShowStyle(View view, ShirtWindow& window)
{
    window.shirt.Select(&window.caption);
    ShowStylePicture(view);
}

}  // namespace

int ShowShirtView(WindowHandle owner)
{
    if (!GarmentViewMayOpen())
        return -1;
    return ShowModalStyleView(ShirtTemplate, owner, fnSHIRTPATWndProc);
}

int fnSHIRTPATWndProc(View view, const ViewMessage& message, ShirtWindow& window)
{
    ShirtView& shirt = window.shirt;
    switch (message.kind) {
    case ViewMsg::Init:
        ShowChoices(view, shirt);
        ShowStyle(view, window);
        OpenStyleView(view);
        return 1;
    case ViewMsg::Paint:
        ShowStyle(view, window);
        // A message stays only while its piece is shown.
        PaintStylePreview(view, message, window.preview, shirt.Drawing(), true);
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
            // At once, not at the paint: Draw and Print may come first.
            ShowStyle(view, window);
            vwRepaint(view);
            return 1;
        }
        if (message.control == PrintControl) {
            OpenStylePrintDialog(view, [&](WindowHandle owner) {
                OpenGarmentPrintDialog(owner, shirt.PrintRequest());
            });
            return 1;
        }
        if (message.control == DrawControl) {
            CapturePieceForEditor(view, window.preview, shirt.Drawing(), shirt.PatternIsFront());
            return 1;
        }
        break;
    default: break;
    }
    return DefViewProc(view, message);
}
