/*
 * Turns view messages into calls on the editor model and carries the model's repaint and name
 * requests back to the view. OpenPatternEditor starts the model, then creates and shows the modal
 * view; from then on fnFREEDRAWWndProc receives its messages and hands commands, mouse and keys to
 * one helper each. The tool, layout and drag state live in the global Editor, so the layout must
 * be current before the model paints or measures. The print and DXF name dialogs are modal views
 * too, writing into variables of the function that opened them.
 */
#include "editor/windows/PatternEditorWindow.h"

#include "canvas/DraftContext.h"
#include "editor/DxfExport.h"
#include "editor/PatternEditor.h"
#include "views/windows/PrintOptionBoxes.h"


namespace {

struct ToolButton {
    int id;
    int tool;
    const char* icon;
};

// Ties each strip button to its tool and icon; setting the icons, checking the buttons and
// handling clicks all loop over this table, so a new tool button needs a row here.
constexpr ToolButton ToolButtons[] = {
    {SelectButton, SelectTool, "@BITMAP(editor-select)"},
    {DrawButton, DrawTool, "@BITMAP(editor-draw)"},
    {LineButton, LineTool, "@BITMAP(editor-line)"},
    {DeleteButton, DeleteTool, "@BITMAP(editor-delete)"},
    {PanButton, PanTool, "@BITMAP(editor-pan)"},
};

constexpr int CloseButton = IdCancel;
constexpr int DeleteKey = 0x01000007;  // Qt::Key_Delete

// What the model asks of the window it edits in.
class EditorWindowView : public EditorWindow {
public:
    // Null until vwCreateView has returned: the model gets this object's address before that, in
    // StartPatternEditing.
    View view = nullptr;

    void Repaint() override { vwRepaintField(view, DrawingArea); }
    void RepaintPart(int left, int top, int right, int bottom) override
    {
        vwRepaintFieldRect(view, DrawingArea, ViewRect{left, top, right, bottom});
    }
    bool AskDxfName(std::string& name) override { return AskDxfFileName(vwGetViewWindow(view), name); }
};

// The drawing area is the whole canvas: the rulers lie inside it, the tool
// strip outside, so no press in the strip reaches the model.
void TakeLayout(View view, int width, int height)
{
    // The strip width is 0 because the coordinates are the canvas's own. The ruler thickness
    // follows the screen: 96 dots per inch give 96 / 6 = 16 pixels.
    Editor.Layout = EditorLayout{0, RulerThicknessForDpi(vwGetScreenDpi(view)), width, height};
}

// Reads the checked tool back from the model instead of trusting the click, so the strip shows
// what ChooseTool decided. With NoTool no button is checked.
void ShowTools(View view)
{
    for (const ToolButton& b : ToolButtons)
        vwCheckField(view, b.id, Editor.EditorTool == b.tool);
}

void ShowReadouts(View view, int x, int y)
{
    vwSetFieldString(view, ReadoutXControl, ReadoutX(x, y));
    vwSetFieldString(view, ReadoutYControl, ReadoutY(x, y));
}

void Print(View view)
{
    int scale = 0;
    PrintOptions options;
    const WindowHandle window = vwGetViewWindow(view);
    if (AskPrintScale(window, scale, options))
        PrintPattern(window, scale, options);
}

// Shared by the Close button and the window's own close message. When the answer is no, nothing
// ends and the caller still reports the message as handled, so DefViewProc doesn't get it.
void CloseIfConfirmed(View view)
{
    if (ConfirmCloseEditor())
        vwEndModalView(view, 1);
}

int Command(View view, const ViewMessage& m)
{
    if (m.notify != Notify::Clicked && m.notify != Notify::Menu)
        return 0;
    for (const ToolButton& b : ToolButtons)
        if (m.control == b.id) {
            ChooseTool(b.tool);
            ShowTools(view);
            return 1;
        }
    // The zoom is coded in the item number: 3025 gives ZoomTo(25). ZoomItemBase itself is left
    // out, as it would mean zoom 0.
    if (m.control > ZoomItemBase && m.control <= ZoomItemBase + 100) {
        ZoomTo(m.control - ZoomItemBase);
        return 1;
    }
    switch (m.control) {
    case ZoomOutButton: ZoomOut(); return 1;
    case ZoomInButton: ZoomIn(); return 1;
    case UndoButton: UndoEdit(); return 1;
    case FileMenuButton: {
        const ViewRect under = vwGetFieldRect(view, FileMenuButton);
        vwTrackPopupMenu(view, "EditorFile", under.left, under.bottom);
        return 1;
    }
    case NewDrawingItem: StartNewDrawing(); return 1;
    case OpenPatternItem: OpenPatternFile(); return 1;
    case SavePatternItem: SavePattern(); return 1;
    case SavePatternAsItem: SavePatternAs(); return 1;
    case ExportDxfItem: ExportDxf(); return 1;
    case PrintButton: Print(view); return 1;
    case CloseButton: CloseIfConfirmed(view); return 1;
    default: return 0;
    }
}

int Mouse(View view, const ViewMessage& m)
{
    switch (m.kind) {
    case ViewMsg::MouseDown:
        if (m.button == LeftButton)
            EditorMousePress(m.x, m.y, m.shift);
        return 1;
    case ViewMsg::MouseMove:
        // The move goes to the model first, so the read-outs are worked out from the state it
        // leaves behind.
        EditorMouseMove(m.x, m.y);
        ShowReadouts(view, m.x, m.y);
        return 1;
    case ViewMsg::MouseUp:
        if (m.button == LeftButton) {
            EditorMouseRelease(m.x, m.y);
        } else if (m.button == RightButton) {
            // The mouse position counts from the canvas's corner, so the canvas's place in the
            // window is added for the menu: a click at 30 in a canvas starting at 80 opens it at
            // 110.
            const ViewRect canvas = vwGetFieldRect(view, DrawingArea);
            vwTrackPopupMenu(view, "EditorZoom", canvas.left + m.x, canvas.top + m.y);
        }
        return 1;
    case ViewMsg::MouseDoubleClick:
        if (m.button == LeftButton)
            EditorDoubleClick();
        return 1;
    case ViewMsg::MouseLeave: EditorMouseLeave(); return 1;
    default: return 0;
    }
}

// Keys the editor's buttons have besides the mouse.
int Key(const ViewMessage& m)
{
    if (m.ctrl && m.key == 'Z') {
        UndoEdit();
        return 1;
    }
    // Plus and minus count only without Ctrl; other keys are reported as not handled.
    if (m.ctrl || (m.key != '+' && m.key != '-'))
        return 0;
    m.key == '+' ? ZoomIn() : ZoomOut();
    return 1;
}

// The print and DXF name dialogs: centred, their one field focused.
int OneFieldDialog(View view, const ViewMessage& m, int field)
{
    if (m.kind == ViewMsg::Init) {
        CentreWindow(vwGetViewWindow(view));
        vwSetFocusField(view, field);
        return 1;
    }
    return DefViewProc(view, m);
}

}  // namespace

int fnFREEDRAWWndProc(View view, const ViewMessage& m)
{
    switch (m.kind) {
    case ViewMsg::Init: {
        for (const ToolButton& b : ToolButtons)
            vwSetFieldString(view, b.id, b.icon);
        ShowTools(view);
        vwSetViewMenu(view, "Editor");
        ViewRect canvas = vwGetFieldRect(view, DrawingArea);
        // The layout is taken twice. The wanted size includes room for the rulers, so their
        // thickness must be known first; growing the field then changes its size, which is
        // measured again.
        TakeLayout(view, canvas.Width(), canvas.Height());
        // A long piece (pants) is seen whole at the capture zoom when the
        // screen has the room.
        const EditorSize wanted = DrawingSizeForPattern();
        vwGrowFieldTo(view, DrawingArea, wanted.width, wanted.height);
        canvas = vwGetFieldRect(view, DrawingArea);
        TakeLayout(view, canvas.Width(), canvas.Height());
        CentreWindow(vwGetViewWindow(view));
        vwSetFocusField(view, DrawingArea);
        return 1;
    }
    case ViewMsg::Paint:
        if (m.control != DrawingArea)
            return 0;
        // Uses the size that came with the paint message, so the model draws for the surface it is
        // given.
        TakeLayout(view, m.width, m.height);
        PaintEditor(*m.dc);
        Draft.CanvasDC = nullptr;  // the canvas's device lives only as long as its paint
        return 1;
    case ViewMsg::Size: {
        const ViewRect canvas = vwGetFieldRect(view, DrawingArea);
        TakeLayout(view, canvas.Width(), canvas.Height());
        return 1;
    }
    case ViewMsg::Command:
        if (Command(view, m))
            return 1;
        break;
    case ViewMsg::KeyDown:
        // Returns directly, so a key the editor doesn't use never reaches DefViewProc, unlike an
        // unhandled command or mouse message.
        return Key(m);
    case ViewMsg::Close: CloseIfConfirmed(view); return 1;
    case ViewMsg::User:
        if (m.code == DeleteSelectionCode) {
            EditorDeleteKey();
            return 1;
        }
        break;
    default:
        if (Mouse(view, m))
            return 1;
        break;
    }
    return DefViewProc(view, m);
}

bool ReadKeys(View view, const ViewMessage& m)
{
    if (m.kind == ViewMsg::KeyDown && m.key == DeleteKey) {
        ViewMessage deletion;
        deletion.kind = ViewMsg::User;
        deletion.code = DeleteSelectionCode;
        // Posted as a message, so the deletion runs through fnFREEDRAWWndProc like other input.
        vwPostMessage(view, deletion);
    }
    return false;
}

void OpenPatternEditor(ViewTag* owner, int frontFlag)
{
    EditorWindowView window;
    // The flag is turned round: 0 means a front here, while the model takes 1 for a front. This
    // must come before the view is created, because the view's Init reads the model's tool and
    // pattern size.
    StartPatternEditing(frontFlag == 0 ? 1 : 0, &window);
    // The points go and the view's zoom comes back however the window ends.
    struct Ending {
        // Declared after `window`, so it is destroyed first and the model ends while the window
        // object it points to still exists.
        ~Ending() { EndPatternEditing(); }
    } ending;
    window.view = vwCreateView(PatternEditorTemplate, vwGetViewWindow(owner), fnFREEDRAWWndProc);
    vwSetSpecialKey(window.view, ReadKeys);
    vwShowModalView(window.view);  // says "Unable to display view" when it cannot
}

int fnPRINTPOINTLISTWndProc(View view, const ViewMessage& m, PrintOptions& options)
{
    // Init is not finished here: it goes on to OneFieldDialog, which centres the dialog and sets
    // the focus.
    if (m.kind == ViewMsg::Init)
        ShowPrintOptions(view);
    if (PrintOutputChosen(view, m))
        return 1;
    // The boxes are read before the click is passed on to the default handling, and a cancelled
    // dialog leaves `options` as they were.
    if (m.kind == ViewMsg::Command && m.control == IdOk && m.notify == Notify::Clicked)
        options = PrintOptionsFromBoxes(view);
    return OneFieldDialog(view, m, PrintScaleField);
}

bool AskPrintScale(WindowHandle owner, int& scale, PrintOptions& options)
{
    // Set before the field is bound to it, so the dialog starts at 100. The bound variable and the
    // captured reference stay valid because the modal call returns before this function does.
    scale = 100;
    const View view = vwCreateView(PrintPointListTemplate, owner, [&options](View v, const ViewMessage& m) {
        return fnPRINTPOINTLISTWndProc(v, m, options);
    });
    vwSetFieldVar(view, PrintScaleField, FieldVar::Int(&scale));
    return vwShowModalView(view) == 1;
}

int fnDXFNameWndProc(View view, const ViewMessage& m) { return OneFieldDialog(view, m, DxfNameField); }

bool AskDxfFileName(WindowHandle owner, std::string& name)
{
    // One byte more than the longest name, for the terminating zero. The caller's string is
    // assigned only after OK, so cancelling leaves it alone.
    char typed[DxfNameLength + 1] = {};
    const View view = vwCreateView(DxfNameTemplate, owner, fnDXFNameWndProc);
    vwSetFieldVar(view, DxfNameField, FieldVar::Text(typed, sizeof typed));
    if (vwShowModalView(view) != 1)
        return false;
    name = typed;
    return true;
}
