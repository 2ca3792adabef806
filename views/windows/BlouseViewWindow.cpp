/*
 * Fits the blouse view into the garment view procedure shared with the shirt view. Messages go
 * through fnSELTOPPATWndProc to GarmentViewProc, which asks IsViewButton whether a click is a
 * choice and calls ShowChoices once the choices have taken it. Choices, preview and caption live
 * in the BlouseWindow passed in with each message.
 */
#include "views/windows/BlouseViewWindow.h"

#include "draft/StyleState.h"
#include "views/StyleNames.h"
#include "views/windows/GarmentView.h"

#include <vector>

using namespace blouse_view;

namespace {

constexpr OptionFrame OptionFrames[] = {
    {240, FirstSleeve, LastSleeve}, {241, FirstStyling, LastStyling}, {242, FirstNeckline, LastNeckline},
    {243, Zipper, NoClosure},       {244, ChestPocket, NoPocket},
};

// The view's own buttons: garments, pieces, and the options.
struct ButtonRange {
    int first, last;
};
// Both ends of a range are included; click routing and button refresh both work from this table.
constexpr ButtonRange ViewButtons[] = {
    {FirstGroup, LastGroup}, {FrontButton, CollarButton}, {FirstSleeve, LastStyling}};

bool IsViewButton(int id)
{
    for (const ButtonRange& range : ViewButtons)
        if (id >= range.first && id <= range.last)
            return true;
    return false;
}

// Flattened once, at the first call, and kept for the rest of the run.
const std::vector<int>& ViewButtonIds()
{
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const ButtonRange& range : ViewButtons)
            for (int id = range.first; id <= range.last; ++id)
                all.push_back(id);
        return all;
    }();
    return ids;
}

void ShowChoices(View view, const BlouseView& choices)
{
    ShowChoiceButtons(view, choices, ViewButtonIds(), OptionFrames);
    // A piece the garment lacks leaves nothing to draw into the editor.
    vwEnableField(view, DrawControl, static_cast<bool>(choices.Drawing()));
}

}  // namespace

int ShowBlouseView(WindowHandle owner)
{
    if (!GarmentViewMayOpen())
        return -1;
    return ShowModalStyleView(BlouseTemplate, owner, fnSELTOPPATWndProc);
}

int fnSELTOPPATWndProc(View view, const ViewMessage& message, BlouseWindow& window)
{
    return GarmentViewProc(view, message, window, ZoomControlB, IsViewButton, ShowChoices);
}
