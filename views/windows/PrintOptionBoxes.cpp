/*
 * Fills the print dialogs' output list and its two tile boxes, keeps the boxes enabled only while
 * tiled pages are chosen, and reads all three back as PrintOptions.
 */
#include "views/windows/PrintOptionBoxes.h"

namespace {

// In the drop-down's order.
const CopyShopPaper Outputs[] = {CopyShopPaper::None, CopyShopPaper::A0, CopyShopPaper::Roll36};
// Must match Outputs entry for entry: a name's place in the list is the index into Outputs.
const char* const OutputNames[] = {"Tiled pages", "One A0 page", "One 36-inch roll"};

CopyShopPaper ChosenOutput(View view)
{
    const int chosen = vwGetListSelection(view, OutputList);
    // Index 2 gives the roll; 0, a negative or a too large index gives tiled pages.
    return chosen > 0 && chosen < int(std::size(Outputs)) ? Outputs[chosen] : CopyShopPaper::None;
}

void EnableTileBoxes(View view)
{
    const bool tiles = ChosenOutput(view) == CopyShopPaper::None;
    vwEnableField(view, PageMapBox, tiles);
    vwEnableField(view, SkipBlankBox, tiles);
}

}  // namespace

void ShowPrintOptions(View view)
{
    const PrintOptions defaults;
    vwClearList(view, OutputList);
    for (const char* name : OutputNames)
        vwAddListItem(view, OutputList, name);
    vwSetListSelection(view, OutputList, 0);
    vwCheckField(view, PageMapBox, defaults.pageMap);
    vwCheckField(view, SkipBlankBox, defaults.skipBlank);
    EnableTileBoxes(view);
}

bool PrintOutputChosen(View view, const ViewMessage& message)
{
    if (message.kind != ViewMsg::Command || message.control != OutputList ||
        message.notify != Notify::SelectionChanged)
        return false;
    EnableTileBoxes(view);
    return true;
}

PrintOptions PrintOptionsFromBoxes(View view)
{
    PrintOptions options;
    options.copyShop = ChosenOutput(view);
    // Read even while the box is disabled, so a single-sheet output still carries its last
    // setting.
    options.pageMap = vwIsFieldChecked(view, PageMapBox);
    options.skipBlank = vwIsFieldChecked(view, SkipBlankBox);
    return options;
}
