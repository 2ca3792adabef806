// The screen manager's operations on views and their controls.
#include "platform/qt/Views.h"

#include "platform/qt/Pictures.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/Resources.h"
#include "platform/qt/ViewControls.h"
#include "platform/qt/ViewInternals.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// One handler serves all views. It is empty until vwSetHelpHandler fills it, so DefViewProc tests
// it before calling.
std::function<void(View)> HelpHandler;

// Scans the controls in stored order and accepts a null view, which is why the field functions
// below need no null check of their own. The result points into view->controls, so do not keep it
// across anything that could change that container.
Control* FindControl(View view, int id)
{
    if (!view)
        return nullptr;
    for (Control& control : view->controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

void ShowUnableToDisplay()
{
    MessageRequest request;
    request.text = "Unable to display view";
    request.title = "System Error";
    request.icon = MsgIcon::Stop;
    request.systemModal = true;
    MessageBox(request);
}

}  // namespace

View vwCreateView(int templateId, WindowHandle owner, ViewProc proc)
{
    std::string error;
    View view = LoadView(templateId, WidgetOf(owner), error);
    if (!view) {
        // Passed through "%s" so that a percent sign in the error text is not read as a format
        // directive.
        qWarning("%s", error.c_str());
        return nullptr;
    }
    // Attached only after loading has succeeded, so this procedure sees nothing that happens while
    // the layout is being built.
    view->proc = std::move(proc);
    return view;
}

int vwShowModalView(View view)
{
    // A null view is accepted on purpose: the result of vwCreateView can be passed straight in,
    // and a layout that failed to load then ends in the message and -1.
    if (!view || view->shown) {
        ShowUnableToDisplay();
        return -1;
    }
    return ShowModal(view);
}

bool vwShowView(View view)
{
    // Initialise runs only for a view that exists and is not yet shown; if it fails, the window
    // stays hidden and the caller gets false.
    if (!view || view->shown || !Initialise(view))
        return false;
    view->window->show();
    return true;
}

void vwEndModalView(View view, int result)
{
    if (view)
        EndModal(view, result);
}

void vwDestroyView(View view)
{
    // The flag makes a second call harmless, including one made from inside the close() below.
    if (!view || view->destroying)
        return;
    if (view->modal) {
        EndModal(view, 0);  // vwShowModalView frees it
        return;
    }
    // Set before close(), because closing can send events that lead back here through
    // DefViewProc's Close case. From now on vwGetView no longer finds the view and vwPostMessage
    // drops what is sent to it.
    view->destroying = true;
    QWidget* window = view->window;
    window->close();  // lets the application end when this was its last window
    // A depth above zero means that one of the view's messages is still being handled further up
    // the stack. Deleting the window at once would pull it from under those callers, so deletion
    // is left to the event loop.
    if (view->depth > 0)
        window->deleteLater();
    else
        delete window;
}

View vwGetView(WindowHandle window)
{
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return nullptr;
    // Climbs to the top-level window first, so a control's handle finds its view too. A view that
    // is already being destroyed counts as none.
    const View view = ViewOfWindow(widget->window());
    return view && !view->destroying ? view : nullptr;
}

WindowHandle vwGetViewWindow(View view) { return view ? HandleOf(view->window) : nullptr; }

WindowHandle vwGetFieldWindow(View view, int id)
{
    Control* control = FindControl(view, id);
    return control ? HandleOf(control->widget) : nullptr;
}

int vwGetViewTemplate(View view) { return view ? view->templateId : 0; }

int DefViewProc(View view, const ViewMessage& message)
{
    if (!view)
        return 0;
    switch (message.kind) {
    case ViewMsg::Command:
        // Other notifications must not act: a Changed or GotFocus from a control that happens to
        // have id 1 would otherwise close the dialog.
        if (message.notify != Notify::Clicked && message.notify != Notify::Menu)
            return 0;
        if (message.control == IdOk && view->modal) {
            // The variables are filled before the view is ended, so the caller of vwShowModalView
            // finds them up to date when it gets 1. Cancel skips this step and leaves them as they
            // were.
            vwUpdateApp(view);
            EndModal(view, 1);
            return 1;
        }
        if (message.control == IdCancel && view->modal) {
            EndModal(view, 0);
            return 1;
        }
        if (message.control == IdHelp && HelpHandler) {
            HelpHandler(view);
            return 1;
        }
        // Also reached by OK and Cancel in a modeless view and by Help without a handler: all
        // count as not handled.
        return 0;
    case ViewMsg::Close:
        if (view->modal)
            EndModal(view, 0);
        else
            vwDestroyView(view);
        return 1;
    default: return 0;
    }
}

int vwSendMessage(View view, const ViewMessage& message) { return view ? Dispatch(view, message) : 0; }

// The message is copied into the queued call, but its dc is copied only as a pointer, which is
// valid just during the Paint it came with. Do not post a message whose dc will be used.
void vwPostMessage(View view, const ViewMessage& message)
{
    if (!view || view->destroying)
        return;
    // Queued on the window: a window destroyed first takes the message with it.
    QMetaObject::invokeMethod(
        view->window, [view, message] { Deliver(view, message); }, Qt::QueuedConnection);
}

void vwSetHelpHandler(std::function<void(View)> handler) { HelpHandler = std::move(handler); }

// Only records the binding and replaces an earlier one; no value moves until vwUpdateScreen,
// vwUpdateApp or vwDoScrToApp. The variable must outlive the binding, since just its address is
// kept.
bool vwSetFieldVar(View view, int id, FieldVar var)
{
    Control* control = FindControl(view, id);
    if (!control || !var.address || !control->adapter->Binds(var.type))
        return false;
    // The capacity includes the terminating NUL, so 0 leaves no room even for an empty text.
    if (var.type == FieldVar::Type::Text && var.capacity == 0)
        return false;
    control->var = var;
    return true;
}

bool vwSetFieldString(View view, int id, const std::string& text)
{
    Control* control = FindControl(view, id);
    return control && control->adapter->SetText(*control, text);
}

// The result says whether the id names a button, not whether the picture could be loaded.
bool vwSetFieldIcon(View view, int id, const std::string& file)
{
    Control* control = FindControl(view, id);
    auto* button = control ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
    if (button)
        button->setIcon(Picture::Load(file).Icon(button->iconSize()));
    return button;
}

// An empty result can mean an empty text or an id the view lacks.
std::string vwGetFieldString(View view, int id)
{
    const Control* control = FindControl(view, id);
    return control ? control->adapter->GetText(*control) : std::string();
}

void vwUpdateApp(View view)
{
    if (!view)
        return;
    // Controls are copied in stored order, so if two of them write to the same address, the later
    // one's value stays. Unbound controls are skipped.
    for (const Control& control : view->controls) {
        if (control.var)
            control.adapter->ScreenToVar(control);
    }
}

void vwUpdateScreen(View view)
{
    if (!view)
        return;
    for (Control& control : view->controls) {
        if (control.var)
            control.adapter->VarToScreen(control);
    }
}

bool vwDoScrToApp(View view, int id)
{
    const Control* control = FindControl(view, id);
    if (!control || !control->var)
        return false;
    control->adapter->ScreenToVar(*control);
    return true;
}

int vwGetCurrField(View view)
{
    if (!view)
        return 0;
    // For a window, focusWidget() names the child that has the focus or would get it on
    // activation, so this also answers while the window is inactive. controlOf maps the widget to
    // an index into view->controls; a focused widget that is not in the map gives 0.
    const auto found = view->controlOf.find(view->window->focusWidget());
    return found == view->controlOf.end() ? 0 : view->controls[found->second].id;
}

void vwSetSpecialKey(View view, KeyHook hook)
{
    if (view)
        view->keyHook = std::move(hook);
}

ViewRect vwGetFieldRect(View view, int id)
{
    const Control* control = FindControl(view, id);
    if (!control)
        return {};
    // mapTo needs view->client to be an ancestor of the control's widget.
    const QRect rect(control->widget->mapTo(view->client, QPoint(0, 0)), control->widget->size());
    // QRect::right() is the last column inside, while ViewRect ends one past it. A control at x 10
    // with width 100 has right() 109; 110 is returned, so Width() gives 100 again.
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

bool vwEnableField(View view, int id, bool enable)
{
    Control* control = FindControl(view, id);
    if (control)
        control->widget->setEnabled(enable);
    // The pointer becomes the result: true when the control exists, whether or not its state
    // changed.
    return control;
}

bool vwShowField(View view, int id, bool show)
{
    Control* control = FindControl(view, id);
    if (control)
        control->widget->setVisible(show);
    return control;
}

bool vwCheckField(View view, int id, bool checked)
{
    Control* control = FindControl(view, id);
    return control && control->adapter->SetChecked(*control, checked);
}

bool vwIsFieldChecked(View view, int id)
{
    const Control* control = FindControl(view, id);
    return control && control->adapter->IsChecked(*control);
}

bool vwSetFocusField(View view, int id)
{
    Control* control = FindControl(view, id);
    if (control)
        control->widget->setFocus(Qt::OtherFocusReason);
    return control;
}

bool vwClearList(View view, int id)
{
    Control* control = FindControl(view, id);
    return control && control->adapter->ClearList(*control);
}

bool vwAddListItem(View view, int id, const std::string& text)
{
    Control* control = FindControl(view, id);
    return control && control->adapter->AddListItem(*control, QString::fromStdString(text));
}

bool vwSetListSelection(View view, int id, int index)
{
    Control* control = FindControl(view, id);
    return control && control->adapter->SetListSelection(*control, index);
}

// -1 stands both for no selection and for an id the view lacks.
int vwGetListSelection(View view, int id)
{
    const Control* control = FindControl(view, id);
    return control ? control->adapter->ListSelection(*control) : -1;
}

void vwSetCaption(View view, const std::string& caption)
{
    if (view)
        view->window->setWindowTitle(QString::fromStdString(caption));
}

std::string vwGetCaption(View view) { return view ? view->window->windowTitle().toStdString() : std::string(); }

namespace {

// update() queues the paint and lets Qt merge several requests into one, while repaint() paints
// before it returns. Avoid `now` while handling a Paint, because repaint() inside a paint event
// can recurse without end.
void Repaint(QWidget* widget, bool now)
{
    if (now)
        widget->repaint();
    else
        widget->update();
}

}  // namespace

void vwRepaint(View view, bool now)
{
    if (!view)
        return;
    for (const Control& control : view->controls) {
        // Canvases are the controls drawn by the view's procedure; the others repaint themselves
        // when they change.
        if (dynamic_cast<CanvasControl*>(control.widget))
            Repaint(control.widget, now);
    }
}

bool vwRepaintField(View view, int id, bool now)
{
    Control* control = FindControl(view, id);
    if (!control || !dynamic_cast<CanvasControl*>(control->widget))
        return false;
    Repaint(control->widget, now);
    return true;
}

bool vwRepaintFieldRect(View view, int id, const ViewRect& rect)
{
    Control* control = FindControl(view, id);
    if (!control || !dynamic_cast<CanvasControl*>(control->widget))
        return false;
    // Right and bottom lie outside the ViewRect, so the width and height are passed on: {10, 20,
    // 30, 50} becomes 20 by 30 pixels at (10, 20).
    control->widget->update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
    return true;
}

int vwGetScreenDpi(View view)
{
    // A null view, or a window without a screen, is answered for the primary screen.
    const QScreen* screen = view && view->window->screen() ? view->window->screen() : QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

// In a dialog the larger value wins on each axis: asked for 300 by 200 where the layout needs 340
// by 150, the minimum becomes 340 by 200. In a main window the size asked for is used alone.
void vwSetMinimumSize(View view, int width, int height)
{
    if (!view)
        return;
    // A window's own minimum would stand in for the one its layout sets.
    const QSize least =
        QSize(width, height).expandedTo(view->dialog ? view->client->layout()->totalMinimumSize() : QSize(0, 0));
    view->client->setMinimumSize(least);
    // The window's layout must take in the new minimum first, or minimumSizeHint() below would
    // still give the old one.
    view->window->layout()->activate();
    view->window->resize(view->window->size().expandedTo(view->window->minimumSizeHint()));
}

bool vwGrowFieldTo(View view, int id, int width, int height)
{
    const Control* control = FindControl(view, id);
    if (!control)
        return false;
    // Settles pending layout changes, since the growth is measured from the control's current
    // size.
    if (QLayout* layout = view->window->layout())
        layout->activate();
    // The window grows by what the control lacks. A control of 200 by 100 asked to be 300 by 80
    // gives 100 by -20, and the negative part is raised to 0 below. The control reaches its size
    // only as far as the layout hands it the added space.
    const QSize grow = QSize(width, height) - control->widget->size();
    QSize size = view->window->size() + grow.expandedTo(QSize(0, 0));
    const QScreen* screen = view->window->screen() ? view->window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // Room for the window manager's frame, which the window learns only once shown.
        const QSize frame = view->window->frameGeometry().size() - view->window->size();
        const QSize room = screen->availableGeometry().size() - frame.expandedTo(QSize(16, 48));
        // The order matters: the size is first cut to the room on the screen, then raised to the
        // present size. A window 1000 wide with room for 900 therefore stays at 1000 instead of
        // shrinking.
        size = size.boundedTo(room).expandedTo(view->window->size());
    }
    view->window->resize(size);
    return true;
}

bool vwSetViewMenu(View view, const std::string& name)
{
    if (!view)
        return false;
    std::string error;
    const std::optional<MenuSpec> menu = LoadMenu(name, error);
    // A menu that fails to load leaves the view as it was.
    if (!menu) {
        qWarning("%s", error.c_str());
        return false;
    }
    AddMenuBar(view, *menu);
    return true;
}

namespace {

QAction* FindMenuItem(View view, int id)
{
    if (!view)
        return nullptr;
    const auto found = view->menuItems.find(id);
    return found == view->menuItems.end() ? nullptr : found->second;
}

}  // namespace

bool vwEnableMenuItem(View view, int id, bool enable)
{
    QAction* action = FindMenuItem(view, id);
    if (action)
        action->setEnabled(enable);
    return action;
}

bool vwShowMenuItem(View view, int id, bool show)
{
    QAction* action = FindMenuItem(view, id);
    if (!action)
        return false;
    action->setVisible(show);
    // A menu with nothing left to choose is hidden with its last item.
    for (QObject* holder : action->associatedObjects()) {
        // An action may sit in other widgets as well as in menus; only menus are adjusted.
        auto* menu = qobject_cast<QMenu*>(holder);
        if (!menu)
            continue;
        const QList<QAction*> items = menu->actions();
        // Separators do not count as choices, so a menu left with just a separator is hidden.
        // Showing one of its items again brings the menu back by the same test.
        menu->menuAction()->setVisible(std::any_of(items.begin(), items.end(), [](const QAction* a) {
            return a->isVisible() && !a->isSeparator();
        }));
    }
    return true;
}

bool vwCheckMenuItem(View view, int id, bool checked)
{
    QAction* action = FindMenuItem(view, id);
    if (!action)
        return false;
    // Must come first, because Qt ignores setChecked() on an action that is not checkable.
    action->setCheckable(true);
    action->setChecked(checked);
    // Qt toggles a checkable action by itself when the user chooses it; the property keeps the
    // state the program last set.
    action->setProperty("quillmarkChecked", checked);
    return true;
}

bool vwSetMenuItemText(View view, int id, const std::string& text)
{
    QAction* action = FindMenuItem(view, id);
    if (action)
        action->setText(QString::fromStdString(text));
    return action;
}

// The text comes back as stored, including an "&" that marks the mnemonic.
std::string vwGetMenuItemText(View view, int id)
{
    const QAction* action = FindMenuItem(view, id);
    return action ? action->text().toStdString() : std::string();
}

int vwTrackPopupMenu(View view, const std::string& name, int x, int y)
{
    if (!view)
        return 0;
    std::string error;
    const std::optional<MenuSpec> menu = LoadMenu(name, error);
    if (!menu) {
        qWarning("%s", error.c_str());
        return 0;
    }
    const QPoint at = view->client->mapToGlobal(QPoint(x, y));
    const int id = RunPopupMenu(view, *menu, at.x(), at.y());
    // 0 means that nothing was chosen, so no command is sent. After Dispatch just the id is used,
    // because the command's handler may have destroyed the view.
    if (id != 0)
        Dispatch(view, CommandMessage(id, Notify::Menu));
    return id;
}

bool vwSetViewIcon(View view, const std::string& name)
{
    if (!view)
        return false;
    for (const char* suffix : {".svg", ".png", ".ico", ".bmp"}) {
        const QString path = QString::fromStdString(ResourcePath("icons/" + name + suffix));
        if (!QFileInfo::exists(path))
            continue;
        const QIcon icon(path);
        // A QIcon made from an unreadable file need not be null, so a pixmap is rendered to prove
        // that the picture loads. If it does not, the next suffix is tried.
        if (!icon.pixmap(32, 32).isNull()) {
            view->window->setWindowIcon(icon);
            return true;
        }
    }
    return false;
}

void vwSizeToolBars(View view)
{
    if (!view)
        return;
    QLayout* layout = view->window->layout();
    // Without this, activate() would do nothing when the layout believes it is up to date.
    layout->invalidate();
    layout->activate();
}

namespace {

void MoveToCentre(QWidget* widget)
{
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = widget->frameGeometry().size();
    // On a 1920 by 1080 screen at (0, 0), a window of 801 by 600 goes to (559, 240), as 1119 / 2
    // drops the half. A window larger than the screen gets a negative offset and overhangs equally
    // on both sides. Adding area.x() and area.y() keeps it on its own screen when there are
    // several.
    widget->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

}  // namespace

// A hidden window is placed twice, now and from a zero timer that fires once the event loop runs.
// The timer has the widget as its context, so it is dropped if the widget is destroyed first.
void CentreWindow(WindowHandle window)
{
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return;
    widget = widget->window();
    // Texts set and fields hidden just before change the size the window
    // shows at: lay it out now so that it is centred at that size.
    if (QLayout* layout = widget->layout())
        layout->activate();
    MoveToCentre(widget);
    // A hidden window learns its final size (a main window's layout measures
    // its central widget again) and its frame only once it shows: centre it
    // again then.
    if (!widget->isVisible())
        QTimer::singleShot(0, widget, [widget] { MoveToCentre(widget); });
}

void EnableWindow(WindowHandle window, bool enable)
{
    if (QWidget* widget = WidgetOf(window))
        widget->setEnabled(enable);
}

void FocusWindow(WindowHandle window)
{
    // The handle just selects the top-level window; a control passed here does not receive the
    // focus itself.
    if (QWidget* widget = WidgetOf(window)) {
        widget->window()->raise();
        widget->window()->activateWindow();
    }
}
