/*
 * Shows a list of names in a modal dialog and gives back the index of the one picked. The view
 * procedure fills the list on Init and stores the pick in a RecordChoice that lives on the
 * caller's stack; the number the modal view ends with tells a pick from a cancel.
 */
#include "measure/windows/SelectRecordDialog.h"

#include "platform/qt/QtDialogs.h"

#include <QString>

namespace {

// The old version wrote names in the Windows character set; Latin-1 shows
// them well enough, and plain ASCII names unchanged.
std::string ShownName(const std::string& name)
{
    // Latin-1 gives each byte one character, and the result is UTF-8: the single byte E9 comes out
    // as the two bytes C3 A9.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toStdString();
}

void ListNames(View view, const std::vector<std::string>& names)
{
    vwClearList(view, RecordListControl);
    for (const std::string& name : names)
        vwAddListItem(view, RecordListControl, ShownName(name));
    vwSetListSelection(view, RecordListControl, 0);
}

int TakeSelection(View view, RecordChoice& choice)
{
    const int selected = vwGetListSelection(view, RecordListControl);
    if (selected < 0) {
        MessageBeep();
        return 1;
    }
    // The row number serves as the index into names, so rows must keep the order in which
    // ListNames added them.
    choice.chosen = selected;
    vwEndModalView(view, 1);
    return 1;
}

}  // namespace

int fnSELECTRECORDWndProc(View view, const ViewMessage& message, RecordChoice& choice)
{
    switch (message.kind) {
    case ViewMsg::Init:
        CentreWindow(vwGetViewWindow(view));
        ListNames(view, *choice.names);
        return 1;
    case ViewMsg::Command:
        if ((message.control == IdOk && message.notify == Notify::Clicked) ||
            (message.control == RecordListControl && message.notify == Notify::DoubleClicked))
            return TakeSelection(view, choice);
        break;
    default:
        break;
    }
    return DefViewProc(view, message);
}

int SelectRecordDialog(WindowHandle owner, const std::vector<std::string>& names)
{
    RecordChoice choice;
    choice.names = &names;
    const View view = vwCreateView(SelectRecordTemplate, owner, [&choice](View v, const ViewMessage& m) {
        return fnSELECTRECORDWndProc(v, m, choice);
    });
    // Only TakeSelection ends the view with 1; any other result means no choice was made.
    return vwShowModalView(view) == 1 ? choice.chosen : -1;
}
