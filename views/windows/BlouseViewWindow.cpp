#include "views/windows/BlouseViewWindow.h"

#include "draft/StyleState.h"
#include "views/StyleNames.h"
#include "views/windows/GarmentPrintWindow.h"

using namespace blouse_view;

namespace {

// The frames of the option buttons; a frame none of whose buttons the
// garment offers is hidden with them.
struct OptionFrame {
    int id, first, last;
};
constexpr OptionFrame OptionFrames[] = {
    {240, FirstSleeve, LastSleeve}, {241, FirstStyling, LastStyling}, {242, FirstNeckline, LastNeckline},
    {243, Zipper, NoClosure},       {244, ChestPocket, NoPocket},
};

// The view's own buttons: garments, pieces, and the options.
struct ButtonRange {
    int first, last;
};
constexpr ButtonRange ViewButtons[] = {
    {FirstGroup, LastGroup}, {FrontButton, CollarButton}, {FirstSleeve, LastStyling}};

bool IsViewButton(int id)
{
    for (const ButtonRange& range : ViewButtons)
        if (id >= range.first && id <= range.last)
            return true;
    return false;
}

// Puts every button as the choices have it: shown, labelled, enabled,
// checked.
void ShowChoices(View view, const BlouseView& choices)
{
    for (const ButtonRange& range : ViewButtons)
        for (int id = range.first; id <= range.last; ++id) {
            const bool shown = choices.Shown(id);
            vwShowField(view, id, shown);
            if (!shown)
                continue;
            vwSetFieldString(view, id, choices.Label(id));
            vwEnableField(view, id, choices.Enabled(id));
            vwCheckField(view, id, choices.Checked(id));
        }
    for (const OptionFrame& frame : OptionFrames) {
        bool any = false;
        for (int id = frame.first; id <= frame.last; ++id)
            any = any || choices.Shown(id);
        vwShowField(view, frame.id, any);
    }
    // A piece the garment lacks leaves nothing to draw into the editor.
    vwEnableField(view, DrawControl, static_cast<bool>(choices.Drawing()));
}

// The style of the choices, with its title in the caption and its picture.
void ChooseStyle(View view, BlouseWindow& window)
{
    window.choices.SelectStyle(&window.caption);
    ShowStylePicture(view);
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
    BlouseView& choices = window.choices;
    switch (message.kind) {
    case ViewMsg::Init:
        choices = BlouseView();
        ShowChoices(view, choices);
        ChooseStyle(view, window);
        OpenStyleView(view);
        return 1;
    case ViewMsg::Paint:
        // Chosen afresh: a print or a failed check elsewhere may have
        // changed the shared style.
        ChooseStyle(view, window);
        PaintStylePreview(view, message, window.preview, choices.Drawing(), true);
        return 1;
    case ViewMsg::User:
        if (MeasurementFaultPosted(message))
            return 1;
        break;
    case ViewMsg::Command:
        if (message.notify != Notify::Clicked)
            break;
        if (ZoomButtonPressed(view, message, ZoomControlB))
            return 1;
        if (IsViewButton(message.control)) {
            choices.Click(message.control);
            ShowChoices(view, choices);
            ChooseStyle(view, window);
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
