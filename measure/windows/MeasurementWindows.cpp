/*
 * Runs the modal windows in which measurements are typed in or adjusted beside a drawn preview. An
 * entry window works on a copy of its values, bound to its fields, and hands them to
 * AcceptEntryValues only on OK. The interactive window applies changes as they are made: fields go
 * to the row values, then to the record, then back to the screen and into a repaint of the
 * preview. Its cancel paths therefore call ResetInteractive before closing. The window state lives
 * on the stack of the opening function for as long as the modal call runs.
 */
#include "measure/windows/MeasurementWindows.h"

#include "canvas/DraftContext.h"
#include "draft/Bodices.h"
#include "draft/Pants.h"
#include "draft/Skirts.h"
#include "draft/Sleeves.h"
#include "draft/StyleState.h"
#include "views/StyleNames.h"
#include "views/ViewZoom.h"

#include <QtCore/qnamespace.h>  // the key codes of KeyDown

namespace {

// Entry labels have the id of their field + 1000.
constexpr int LabelOffset = 1000;
constexpr int PreviewFault = 1;  // the interactive window's own message
constexpr int InteractiveZoom = 7;

// Shared procedure of the entry windows; what differs between them comes from state.window. The
// window needs at least one field, because the first supplies the opening picture text and takes
// the focus. Messages not handled here, Cancel among them, go on to DefViewProc.
int EntryWndProc(View view, const ViewMessage& message, EntryWindowState& state)
{
    const EntryWindow& window = *state.window;
    switch (message.kind) {
    case ViewMsg::Init:
        CentreWindow(vwGetViewWindow(view));
        vwSetCaption(view, EntryCaption());
        for (const EntryField& field : window.fields)
            vwSetFieldString(view, field.id + LabelOffset, EntryLabel(field));
        vwSetFieldString(view, EntryHintControl, EntryHint());
        vwSetFieldString(view, EntryPictureControl, EntryPictureText(window.fields.front()));
        vwSetFocusField(view, window.fields.front().id);
        return 1;
    case ViewMsg::Command:
        if (message.notify == Notify::GotFocus) {
            if (const EntryField* field = FindEntryField(window, message.control))
                vwSetFieldString(view, EntryPictureControl, EntryPictureText(*field));
            return 1;
        }
        if (message.control == IdOk && message.notify == Notify::Clicked) {
            // The fields have to be brought into state.shown before AcceptEntryValues reads it;
            // the other way round, the last typing would be missed.
            vwUpdateApp(view);
            AcceptEntryValues(window, state.shown);
            vwEndModalView(view, 1);
            return 1;
        }
        break;
    default:
        break;
    }
    return DefViewProc(view, message);
}

// The lambda and the field bindings refer to the local state, which works because vwShowModalView
// is called before this function returns. A window may have no more fields than MaxEntryFields,
// the size of shown.
int RunEntryWindow(const EntryWindow& window, int (*proc)(View, const ViewMessage&, EntryWindowState&))
{
    EntryWindowState state;
    state.window = &window;
    LoadEntryValues(window, state.shown);
    const View view = vwCreateView(window.templateId, Platform.MainWindow,
                                   [&state, proc](View v, const ViewMessage& m) { return proc(v, m, state); });
    // Only the binding depends on a view. The modal call below is made either way, and its result
    // is what the caller gets.
    if (view) {
        for (std::size_t i = 0; i < window.fields.size(); ++i)
            vwSetFieldVar(view, window.fields[i].id, FieldVar::Float(&state.shown[i]));
    }
    const int result = vwShowModalView(view);
    // Only OK ends with 1, so the main window is repainted just when the values have been
    // accepted.
    if (result == 1 && Platform.MainWindow)
        vwRepaint(vwGetView(Platform.MainWindow));
    return result;
}

// The group's labels and which rows show.
void ShowGroupRows(View view, int group)
{
    const std::span<const InteractiveRow> rows = GroupRows(group);
    // Walks all the row controls, not just the group's rows, so that rows left over from a longer
    // group are hidden. rows[i] is read only while i is inside the group.
    for (std::size_t i = 0; i < InteractiveRowCount; ++i) {
        const bool shown = i < rows.size();
        if (shown)
            vwSetFieldString(view, InteractiveRowLabels[i], rows[i].label);
        vwShowField(view, InteractiveRowLabels[i], shown);
        vwShowField(view, InteractiveRowFields[i], shown);
    }
}

void Redraw(View view) { vwRepaintField(view, InteractivePreviewControl); }

// The rows onto the record, the front bodice's rules, the screen and the
// preview after them.
void Update(View view, InteractiveWindowState& state)
{
    // The order matters: typed text goes into the row values, UpdateInteractive works on those,
    // and the screen is refreshed afterwards because the values may have been adjusted. The
    // preview is redrawn last, from the updated record.
    vwUpdateApp(view);
    state.values.UpdateInteractive(vwGetViewWindow(view));
    vwUpdateScreen(view);
    Redraw(view);
}

// M+, M- and the arrow keys: the field's text changed by a step, then
// taken as Update takes it.
void ChangeField(View view, InteractiveWindowState& state, int field, MeasurementChange change)
{
    // Starts from the text in the field rather than the bound value, so typing that Update has not
    // yet taken is stepped too.
    const std::string text = vwGetFieldString(view, field);
    vwSetFieldString(view, field, ChangedFieldText(text, change, state.values.MeasurementStep()));
    Update(view, state);
}

// group is also the id of the control that selects it, which is why the same number goes to
// vwCheckField. The values change before the screen and the labels, so all three show the same
// group.
void SelectGroup(View view, InteractiveWindowState& state, int group)
{
    state.values.SelectGroup(group);
    vwUpdateScreen(view);
    ShowGroupRows(view, group);
    vwCheckField(view, group, true);
    Redraw(view);
    vwSetFocusField(view, InteractiveRowFields[0]);
}

PieceDrawing ShownPiece(const InteractiveWindowState& state)
{
    const int group = state.values.InteractiveGroup();
    // The group is captured by value, so the drawing keeps to the group that was selected when it
    // was made and holds no reference to the window state.
    return [group] { DrawInteractivePiece(group); };
}

// Draw: the shown piece into the pattern editor.
void DrawIntoEditor(View view, InteractiveWindowState& state)
{
    const ViewRect area = vwGetFieldRect(view, InteractivePreviewControl);
    // Capture returns true on a fault. The point list is emptied then, so that a half-drafted
    // piece is not left in it, and the editor is not opened.
    if (state.preview.Capture(area.Width(), area.Height(), Style.ViewZoom, ShownPiece(state))) {
        EmptyPointList();
        PiecePreview::ReportFault();
        return;
    }
    if (Captured.PointList.empty()) {
        MessageBeep();  // the status line says what is missing
        return;
    }
    // Only the back bodice opens the editor as a back; each other group passes 0.
    const int back = state.values.InteractiveGroup() == BackBodiceGroup ? 1 : 0;
    Views.OpenPatternEditor(view, back);
    Redraw(view);
}

// Returns 1 for a command it has dealt with and 0 to let the window procedure pass it on to
// DefViewProc.
int InteractiveCommand(View view, const ViewMessage& message, InteractiveWindowState& state)
{
    const int id = message.control;
    if (message.notify == Notify::GotFocus) {
        // Remembers the last row that had the focus, because a click on M+ or M- can move the
        // focus to the button. Other controls leave CurrentField alone.
        if (InteractiveRowOf(id) >= 0)
            state.values.CurrentField = id;
        return 1;
    }
    if (message.notify != Notify::Clicked)
        return 0;
    // Group buttons are recognised by their id having rows, so a new group needs rows from
    // GroupRows but no case below.
    if (!GroupRows(id).empty()) {
        SelectGroup(view, state, id);
        return 1;
    }
    switch (id) {
    case UpdateButton:
        Update(view, state);
        return 1;
    case MorePlusButton:
    case MoreMinusButton:
        if (InteractiveRowOf(state.values.CurrentField) >= 0) {
            ChangeField(view, state, state.values.CurrentField,
                        id == MorePlusButton ? MeasurementChange::Up : MeasurementChange::Down);
            // Gives the focus back to the stepped row, so the user can go on typing there.
            vwSetFocusField(view, state.values.CurrentField);
        }
        return 1;
    case ZoomOutButton:
    case ZoomInButton:
        id == ZoomInButton ? ZoomPreviewIn() : ZoomPreviewOut();
        Redraw(view);
        return 1;
    case DrawButton:
        if (Views.OpenPatternEditor)
            DrawIntoEditor(view, state);
        return 1;
    case ResetButton:
        state.values.ResetInteractive();
        vwUpdateScreen(view);
        Redraw(view);
        return 1;
    // Update has already carried changes into the record, so keeping them needs no reset, while
    // IdCancel calls ResetInteractive before it closes.
    case IdOk:
        vwEndModalView(view, 1);
        return 1;
    case IdCancel:
        state.values.ResetInteractive();
        vwEndModalView(view, 0);
        return 1;
    default:
        return 0;
    }
}

}  // namespace

// This procedure and the three after it only forward to EntryWndProc; OpenMeasurementWindow pairs
// each with its template.
int fnFRTJKTMEASWndProc(View view, const ViewMessage& message, EntryWindowState& state)
{
    return EntryWndProc(view, message, state);
}

int fnJKTBKMEASWndProc(View view, const ViewMessage& message, EntryWindowState& state)
{
    return EntryWndProc(view, message, state);
}

int fnSLEEVEMEASWndProc(View view, const ViewMessage& message, EntryWindowState& state)
{
    return EntryWndProc(view, message, state);
}

int fnSKTPNTSMEASWndProc(View view, const ViewMessage& message, EntryWindowState& state)
{
    return EntryWndProc(view, message, state);
}

int OpenMeasurementWindow(int command)
{
    // A command without an entry window gives 0, the same result as Cancel, so the caller has
    // nothing to refresh.
    const EntryWindow* window = FindEntryWindow(command);
    if (!window)
        return 0;
    switch (window->templateId) {
    case 600: return RunEntryWindow(*window, fnFRTJKTMEASWndProc);
    case 700: return RunEntryWindow(*window, fnJKTBKMEASWndProc);
    case 800: return RunEntryWindow(*window, fnSLEEVEMEASWndProc);
    default: return RunEntryWindow(*window, fnSKTPNTSMEASWndProc);
    }
}

// The painted preview and the Draw button both reach this through ShownPiece, so the editor
// receives the same piece that the window shows.
int DrawInteractivePiece(int group)
{
    const int scale = Draft.UnitsPerInch;
    switch (group) {
    case FrontBodiceGroup: return DraftFrontBodice(1, scale);
    case BackBodiceGroup: return DraftBackBodice(101, scale);
    case SleeveGroup: return DraftBasicSleeve(scale);
    case PantGroup: return DraftPantsFront(0, 0, 0, 0, 0, 0, scale, 0);
    case SkirtGroup: return DraftSkirtFront(411, scale);
    default: return 0;
    }
}

bool SpecialKey(View view, const ViewMessage& message, InteractiveWindowState& state)
{
    const int field = vwGetCurrField(view);
    if (message.kind != ViewMsg::KeyDown || InteractiveRowOf(field) < 0)
        return false;
    // Plus and minus count only from the keypad, so those on the main keys still reach the field
    // as typed characters. The arrows need no such test.
    if (message.key == Qt::Key_Up || (message.keypad && message.key == Qt::Key_Plus))
        ChangeField(view, state, field, MeasurementChange::Up);
    else if (message.key == Qt::Key_Down || (message.keypad && message.key == Qt::Key_Minus))
        ChangeField(view, state, field, MeasurementChange::Less);
    else
        return false;
    // True tells the caller that the key was used; the false returns leave it to normal handling.
    return true;
}

int fnINTERACTIVEMEASWndProc(View view, const ViewMessage& message, InteractiveWindowState& state)
{
    switch (message.kind) {
    case ViewMsg::Init:
        CentreWindow(vwGetViewWindow(view));
        // Without an editor callback the Draw button is hidden, and the command tests the callback
        // again before using it.
        vwShowField(view, DrawButton, Views.OpenPatternEditor != nullptr);
        vwSetFocusField(view, InteractiveRowFields[0]);
        return 1;
    case ViewMsg::Command:
        if (InteractiveCommand(view, message, state))
            return 1;
        break;
    case ViewMsg::Paint:
        if (message.control == InteractivePreviewControl) {
            // Emptied before the piece is drafted, so messages from an earlier paint do not stay
            // beside a new drawing.
            vwSetFieldString(view, InteractiveStatusControl, "");  // what the piece says now
            if (state.preview.Paint(*message.dc, message.width, message.height, Style.ViewZoom,
                                    ShownPiece(state))) {
                // The fault is posted rather than reported here, so that its message appears after
                // painting has finished; it returns as a User message with this code.
                ViewMessage fault;
                fault.code = PreviewFault;
                vwPostMessage(view, fault);
            }
            return 1;
        }
        break;
    case ViewMsg::User:
        if (message.code == PreviewFault) {
            PiecePreview::ReportFault();
            return 1;
        }
        break;
    case ViewMsg::Close:
        // Closing the window counts as Cancel: the same reset and the same result 0.
        state.values.ResetInteractive();
        vwEndModalView(view, 0);
        return 1;
    default:
        break;
    }
    return DefViewProc(view, message);
}

int OpenInteractiveMeasurements()
{
    // Each opening starts at the same zoom, whatever an earlier use of the shared Style.ViewZoom
    // left behind.
    Style.ViewZoom = InteractiveZoom;
    InteractiveWindowState state;
    const View view = vwCreateView(InteractiveTemplate, Platform.MainWindow, [&state](View v, const ViewMessage& m) {
        return fnINTERACTIVEMEASWndProc(v, m, state);
    });
    if (view) {
        // The preview already holds a pointer to state.status, so the sink is assigned in place.
        // For the same reason the state has to stay where it is while the window is open.
        state.status = FieldSink(view, InteractiveStatusControl);
        for (std::size_t i = 0; i < InteractiveRowCount; ++i)
            vwSetFieldVar(view, InteractiveRowFields[i], FieldVar::Float(&state.values.RowValues[i]));
        vwSetSpecialKey(view, [&state](View v, const ViewMessage& m) { return SpecialKey(v, m, state); });
    }
    return vwShowModalView(view);
}
