/*
 * Opens the shirt view modally and handles its messages by handing the shared GarmentViewProc the
 * shirt's own parts: its button test and the routine that shows the choices, which uses the Frames
 * table.
 */
#include "views/windows/ShirtViewWindow.h"

#include "views/StyleNames.h"
#include "views/windows/GarmentView.h"

#include <algorithm>

namespace {

constexpr OptionFrame Frames[] = {
    {1701, shirt_view::FirstSleeve, shirt_view::SecondSleeve},
    {1702, shirt_view::Convertible, shirt_view::VNeck},
    {1703, shirt_view::FirstStyling, shirt_view::LastStyling},
    {1704, shirt_view::CenterTucks, shirt_view::Darts},
};

bool IsShirtButton(int id) { return std::ranges::find(ShirtViewButtons(), id) != ShirtViewButtons().end(); }

void ShowChoices(View view, const ShirtView& shirt)
{
    ShowChoiceButtons(view, shirt, ShirtViewButtons(), Frames);
}

}  // namespace

int ShowShirtView(WindowHandle owner)
{
    // Asked before the view is made, so a refusal creates no window.
    if (!GarmentViewMayOpen())
        return -1;
    return ShowModalStyleView(ShirtTemplate, owner, fnSHIRTPATWndProc);
}

int fnSHIRTPATWndProc(View view, const ViewMessage& message, ShirtWindow& window)
{
    return GarmentViewProc(view, message, window, ZoomControlA, IsShirtButton, ShowChoices);
}
