// What the parts of the screen manager share: a view's record, its
// controls, and the adapter that knows how each kind of control behaves.
// Not for window code, which sees only Views.h.
#pragma once

#include "platform/qt/Views.h"

#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QEventLoop;
class QObject;
class QWidget;

class ControlAdapter;

struct Control {
    int id = 0;
    const ControlAdapter* adapter = nullptr;
    QWidget* widget = nullptr;
    int value = 0;     // radio: what a bound variable holds while it is checked (default: id)
    int decimals = 3;  // real: digits after the point
    std::optional<FieldVar> var;
};

struct ViewTag {
    int templateId = 0;
    ViewProc proc;
    KeyHook keyHook;
    QWidget* window = nullptr;  // a dialog or a main window
    QDialog* dialog = nullptr;  // the same window when it is a dialog
    QWidget* client = nullptr;  // the dialog, or the main window's central widget
    std::vector<Control> controls;
    std::map<const QObject*, std::size_t> controlOf;  // widget -> index in controls
    std::map<int, QAction*> menuItems;
    bool shown = false;
    bool initialised = false;  // Init has been delivered
    bool modal = false;        // inside vwShowModalView
    bool ended = false;
    bool destroying = false;   // no more messages
    int result = 0;
    int depth = 0;             // messages being delivered right now
    QEventLoop* loop = nullptr;
    std::exception_ptr failure;
};

// How one kind of control is made, talks to the program and holds values.
// Each kind is one adapter (ControlKinds.cpp); a new kind is added there.
class ControlAdapter {
public:
    virtual ~ControlAdapter() = default;
    // The value of the layout's `kind` property that selects this adapter,
    // or empty when the widget class alone does.
    virtual const char* KindName() const { return ""; }
    // Whether it serves this widget (of a class the layout created).
    virtual bool Serves(const QWidget* widget) const = 0;
    // Connects the widget's signals to Command messages of `id`.
    virtual void Connect(Control&, std::function<void(Notify)>) const {}
    virtual bool SetText(Control&, const std::string&) const { return false; }
    virtual std::string GetText(const Control&) const { return {}; }
    virtual bool Binds(FieldVar::Type) const { return false; }
    virtual void ScreenToVar(const Control&) const {}
    virtual void VarToScreen(Control&) const {}
    // Check boxes, toggles, radio buttons.
    virtual bool SetChecked(Control&, bool) const { return false; }
    virtual bool IsChecked(const Control&) const { return false; }
    // Drop-downs and lists.
    virtual bool ClearList(Control&) const { return false; }
    virtual bool AddListItem(Control&, const QString&) const { return false; }
    virtual bool SetListSelection(Control&, int) const { return false; }
    virtual int ListSelection(const Control&) const { return -1; }
    // Fields that report getting the focus.
    virtual bool ReportsFocus() const { return false; }
};

// The adapter for a widget whose layout gave `kind` (may be empty); null
// when no kind of control fits.
const ControlAdapter* AdapterFor(const QWidget* widget, const QString& kind);

// The view's controls, the messages they send, and the windows around them.
int Deliver(View view, const ViewMessage& message);
int Dispatch(View view, const ViewMessage& message);
ViewMessage CommandMessage(int id, Notify notify);
void EndModal(View view, int result);

// Builds the view's window and controls from layouts/<templateId>.ui; null
// with `error` set when the file is missing or malformed.
View LoadView(int templateId, QWidget* owner, std::string& error);
// Sizes a window that is not yet shown as its layout asks, at the current
// font and screen, and places its controls.
void FitToLayout(View view);
// The view of a window the layer made, null for any other widget.
View ViewOfWindow(QWidget* window);
// Screen copy and Init; false when the view was ended or destroyed meanwhile.
bool Initialise(View view);
// Screen copy, Init, the modal run; frees the view. Rethrows what escaped.
int ShowModal(View view);

void AddMenuBar(View view, const struct MenuSpec& menu);
// Runs the menu as a popup at a global position; the chosen item id, 0: none.
int RunPopupMenu(View view, const struct MenuSpec& menu, int globalX, int globalY);
