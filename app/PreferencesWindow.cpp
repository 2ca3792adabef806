/*
 * Shows the stored preferences in a modal window and hands the edited values to AcceptPreferences
 * on OK. One PreferencesChoice carries them all the way: it is filled before the view exists,
 * bound to the fields and shared with the handler.
 */
#include "app/PreferencesWindow.h"

#include <string>

int ShowPreferences(WindowHandle owner)
{
    PreferencesChoice choice = OpenPreferences();
    View view = vwCreateView(PreferencesTemplate, owner, [&choice](View v, const ViewMessage& m) {
        return fnPREFSWndProc(v, m, choice);
    });
    if (!view) {
        MessageBox(nullptr, "Unable to display view", "System Error", MsgButtons::Ok, MsgIcon::Stop);
        return -1;
    }
    // The fields keep pointers to the local choice, which stays valid because the modal call ends
    // before this function returns.
    vwSetFieldVar(view, SeamAllowanceControl, FieldVar::Float(&choice.seamAllowance));
    vwSetFieldVar(view, InchesControl, FieldVar::Int(&choice.unitsCode));
    return vwShowModalView(view);
}

int fnPREFSWndProc(View view, const ViewMessage& message, PreferencesChoice& choice)
{
    switch (message.kind) {
    case ViewMsg::Init:
        for (const std::string& entry : PreferencesZoomEntries())
            vwAddListItem(view, ZoomListControl, entry);
        vwSetListSelection(view, ZoomListControl, choice.zoomEntry);
        CentreWindow(vwGetViewWindow(view));
        return 1;
    case ViewMsg::Command:
        if (message.control != IdOk || message.notify != Notify::Clicked)
            break;
        // Brings the bound variables up to date before they are accepted; the zoom list is not
        // bound and is read separately.
        vwUpdateApp(view);
        choice.zoomEntry = vwGetListSelection(view, ZoomListControl);
        // A seam allowance that cannot be stored keeps the window open.
        if (AcceptPreferences(choice))
            vwEndModalView(view, 1);
        return 1;
    default: break;
    }
    return DefViewProc(view, message);
}
