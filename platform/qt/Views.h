// The screen manager every window of the program is built with: a view is a
// window made from a Qt Designer layout (layouts/<template id>.ui, see
// resources/layouts/README.md) whose controls are found by their ids. Its
// window procedure receives the view's messages; what it does not handle it
// passes to DefViewProc. Fields are bound to program variables and copied
// both ways on request.
//
// This header includes no Qt: window code draws through DeviceContext and
// can be written and tested without Qt's headers.
#pragma once

#include "platform/DeviceContext.h"
#include "platform/Dialogs.h"
#include "platform/TextSink.h"

#include <cstddef>
#include <functional>
#include <string>

struct ViewTag;
using View = ViewTag*;  // opaque; null means "no view"

// Control ids with a meaning of their own to DefViewProc.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdHelp = 1211;

enum class ViewMsg {
    Init,              // once, before the view is first shown
    Command,           // control, notify
    Paint,             // control (a canvas), dc, width, height, update
    MouseDown,         // control (a canvas), x, y, button, buttons, shift, ctrl
    MouseUp,
    MouseMove,
    MouseDoubleClick,
    MouseLeave,        // control (a canvas): the mouse left it
    KeyDown,           // key, keypad, shift, ctrl
    Size,              // width, height of the client area
    Close,             // close box, Escape in a dialog, or sent by the program
    User,              // code: the program's own message
};

enum class Notify {
    None,
    Clicked,           // buttons, toggles, check boxes, radio buttons
    GotFocus,          // real, integer and edit fields
    Changed,           // the user edited a field's text
    SelectionChanged,  // the user chose an entry of a drop-down or list
    DoubleClicked,     // the user double-clicked an entry of a list
    Menu,              // a menu item was chosen
};

constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr int MiddleButton = 4;

// Right and bottom are outside the rectangle.
struct ViewRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

struct ViewMessage {
    ViewMsg kind = ViewMsg::User;
    int control = 0;
    Notify notify = Notify::None;
    int x = 0, y = 0;    // mouse: the canvas's own coordinates (vwGetFieldRect places the canvas)
    int button = 0;      // the button that went down or up
    int buttons = 0;     // the buttons held
    bool shift = false, ctrl = false;
    int key = 0;         // a Qt::Key value
    bool keypad = false; // the key is on the numeric keypad
    int width = 0, height = 0;
    DeviceContext* dc = nullptr;  // Paint: the canvas, in its pixels; valid during the message
    ViewRect update;              // Paint: the part that needs drawing
    int code = 0;
};

// Returns nonzero when it handled the message, else DefViewProc's result.
// For KeyDown, zero lets the key go on to the focused control.
using ViewProc = std::function<int(View, const ViewMessage&)>;
// Sees every KeyDown of the view before the procedure; true: handled.
using KeyHook = std::function<bool(View, const ViewMessage&)>;

// A program variable a field is bound to. Addresses need no alignment: the
// value is copied with memcpy, so fields of packed records bind directly.
struct FieldVar {
    enum class Type { Float, Int, Text };
    Type type = Type::Int;
    void* address = nullptr;
    std::size_t capacity = 0;  // Text: bytes including the terminating NUL

    static FieldVar Float(void* address) { return {Type::Float, address, 0}; }
    static FieldVar Int(void* address) { return {Type::Int, address, 0}; }
    static FieldVar Text(char* buffer, std::size_t capacity) { return {Type::Text, buffer, capacity}; }
};

// Null when the layout is missing or malformed (the reason goes to the log).
// A layout whose top widget is a QDialog makes a dialog, a QMainWindow a
// main window; `owner` keeps the new window above it.
View vwCreateView(int templateId, WindowHandle owner, ViewProc proc);
// Copies the bound variables onto the screen, sends Init and runs the view
// modally until vwEndModalView; the view is destroyed when this returns. -1
// when it cannot be shown (after telling the user). An exception that
// escapes a procedure while the view runs ends it and is rethrown here, so a
// test's unscripted question fails the test.
int vwShowModalView(View view);
// Shows a modeless view (the main window): screen copy, Init, show.
bool vwShowView(View view);
// The first call counts; outside vwShowModalView it does nothing.
void vwEndModalView(View view, int result);
// Closes and frees a modeless or never shown view; during one of its own
// messages the freeing waits until that returns. A running modal view is
// ended with 0 instead. The handle is invalid afterwards.
void vwDestroyView(View view);
View vwGetView(WindowHandle window);  // also accepts any window inside a view
WindowHandle vwGetViewWindow(View view);
WindowHandle vwGetFieldWindow(View view, int id);  // the control's own window
int vwGetViewTemplate(View view);                  // 0 for no view
// Default handling: OK copies the fields into their variables and ends a
// modal view with 1; Cancel and Close end it with 0 (Close destroys a
// modeless view); Help calls the help handler. Returns nonzero when it acted.
int DefViewProc(View view, const ViewMessage& message);
// Delivers a message to the view's procedure now and returns its result.
int vwSendMessage(View view, const ViewMessage& message);
// Delivers the message once the current message and any paint have been
// handled; dropped when the view is destroyed first. For what must not
// happen inside a paint, such as a message box.
void vwPostMessage(View view, const ViewMessage& message);
// What Help does, e.g. open the help viewer at the view's topic.
void vwSetHelpHandler(std::function<void(View)> handler);

// Fields are found by id; when ids repeat, the first control in the layout
// wins. Operations on an id the view lacks, or a kind they do not fit, fail.
//
// Real and integer fields bind Float or Int variables, check boxes and
// toggles Int (0/1), radio buttons Int for their whole group (the value of
// the checked button), edit fields Text.
bool vwSetFieldVar(View view, int id, FieldVar var);
// Sets a control's text. "@BITMAP(file)" shows that picture in a picture
// control or on a button; a relative file is looked for under bitmaps/, as
// an SVG of the same name first, then a PNG, then the file itself.
bool vwSetFieldString(View view, int id, const std::string& text);
// A button's picture beside its text, found as "@BITMAP(file)" finds it.
bool vwSetFieldIcon(View view, int id, const std::string& file);
std::string vwGetFieldString(View view, int id);  // drop-down, list: the chosen entry
void vwUpdateApp(View view);     // every bound field, screen -> variable
void vwUpdateScreen(View view);  // every bound field, variable -> screen
bool vwDoScrToApp(View view, int id);
int vwGetCurrField(View view);   // id of the control with the focus, 0 for none
void vwSetSpecialKey(View view, KeyHook hook);
// The control's rectangle in the view's client area (the dialog, or the main
// window below its menu bar); empty for an id the view lacks.
ViewRect vwGetFieldRect(View view, int id);

bool vwEnableField(View view, int id, bool enable);
bool vwShowField(View view, int id, bool show);
bool vwCheckField(View view, int id, bool checked);  // check box, toggle, radio
bool vwIsFieldChecked(View view, int id);
bool vwSetFocusField(View view, int id);
bool vwClearList(View view, int id);                 // drop-down, list
bool vwAddListItem(View view, int id, const std::string& text);
bool vwSetListSelection(View view, int id, int index);  // -1: none
int vwGetListSelection(View view, int id);              // -1: none
void vwSetCaption(View view, const std::string& caption);
std::string vwGetCaption(View view);
// Schedules a repaint of the view's canvases; `now` paints before returning.
void vwRepaint(View view, bool now = false);
// The same for one canvas.
bool vwRepaintField(View view, int id, bool now = false);
// Schedules a repaint of a part of one canvas, in its own coordinates; the
// paint's device draws nothing outside the parts asked for.
bool vwRepaintFieldRect(View view, int id, const ViewRect& rect);

// The dots per inch of the screen the view is on, in the units of the
// view's own coordinates (96 when there is no screen).
int vwGetScreenDpi(View view);
// The smallest client area the user can shrink the view to; never smaller
// than its layout needs.
void vwSetMinimumSize(View view, int width, int height);
// Grows the window so that the control is at least `width` by `height`, as
// far as the screen's free area allows; a window never shrinks here.
bool vwGrowFieldTo(View view, int id, int width, int height);

// Menus come from menus/<name>.xml; their items send Command with Notify::Menu.
bool vwSetViewMenu(View view, const std::string& name);
bool vwEnableMenuItem(View view, int id, bool enable);
// A menu whose items are all hidden is hidden too.
bool vwShowMenuItem(View view, int id, bool show);
bool vwCheckMenuItem(View view, int id, bool checked);
bool vwSetMenuItemText(View view, int id, const std::string& text);
std::string vwGetMenuItemText(View view, int id);
// Shows a popup menu at client position (x, y) (a canvas's point plus the
// canvas's vwGetFieldRect corner); the chosen item's Command is
// delivered before it returns. Returns the chosen id, 0 when none.
int vwTrackPopupMenu(View view, const std::string& name, int x, int y);
// Icon from icons/<name>.svg, .png, .ico or .bmp.
bool vwSetViewIcon(View view, const std::string& name);
// Re-lays out the menu bar, tool bars and client area after a size change.
void vwSizeToolBars(View view);

// Moves a window so that it is centred on its screen: half the difference of
// screen and window size on each axis, rounded toward zero.
void CentreWindow(WindowHandle window);
void EnableWindow(WindowHandle window, bool enable);
// Raises the window and gives it the keyboard focus.
void FocusWindow(WindowHandle window);

// A view's status control as the StatusLine of drafting messages.
class FieldSink : public TextSink {
public:
    FieldSink(View view, int id) : view_(view), id_(id) {}
    void SetText(std::string_view text) override { vwSetFieldString(view_, id_, std::string(text)); }

private:
    View view_;
    int id_;
};
