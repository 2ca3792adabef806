// A view's window: made from its layout, delivering what Qt reports to the
// window procedure as messages.
#include "platform/qt/Resources.h"
#include "platform/qt/ViewControls.h"
#include "platform/qt/ViewInternals.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QUiLoader>

#include <algorithm>

namespace {

std::vector<View> ModalViews;  // innermost last

struct DepthGuard {
    explicit DepthGuard(View v) : view(v) { ++view->depth; }
    ~DepthGuard() { --view->depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    View view;
};

ViewMessage Message(ViewMsg kind)
{
    ViewMessage message;
    message.kind = kind;
    return message;
}

// Runs program code for a message that Qt delivers. Exceptions must not
// travel through Qt's event handling: one that escapes ends the innermost
// modal view, whose vwShowModalView rethrows it.
template <typename Deliver>
int Guarded(View view, Deliver deliver)
{
    if (view->destroying)
        return 0;
    try {
        DepthGuard guard(view);
        return deliver();
    } catch (...) {
        if (ModalViews.empty())
            throw;
        View inner = ModalViews.back();
        if (!inner->failure)
            inner->failure = std::current_exception();
        EndModal(inner, -1);
        return 1;
    }
}

// Offers a key press to the key hook, then to the procedure. True when the
// key was consumed; else it goes on to the control, then the window (where
// a dialog turns Enter into its default button and Escape into Close).
bool HandleKey(View view, const QKeyEvent& event)
{
    ViewMessage message = Message(ViewMsg::KeyDown);
    message.key = event.key();
    message.keypad = event.modifiers() & Qt::KeypadModifier;
    message.shift = event.modifiers() & Qt::ShiftModifier;
    message.ctrl = event.modifiers() & Qt::ControlModifier;
    return Guarded(view, [&] {
        if (view->keyHook && view->keyHook(view, message))
            return 1;
        if (view->destroying)
            return 1;
        return Dispatch(view, message);
    }) != 0;
}

// What dialogs and main windows of a view share.
template <typename Base>
class ViewWindow : public Base {
public:
    ViewWindow(View view, QWidget* owner, Qt::WindowFlags flags) : Base(owner, flags), view_(view) {}

    ~ViewWindow() override
    {
        // Controls go first, while the view they report to still exists.
        view_->destroying = true;
        qDeleteAll(this->template findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        delete view_;
    }

    View Tag() const { return view_; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!view_->destroying && !view_->ended)
            Deliver(view_, Message(ViewMsg::Close));
        event->setAccepted(view_->destroying || view_->ended);
    }

    // Keys reach the window itself when no control has the focus, and after
    // a control ignored them; the controls' filter has seen those already.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (view_->controlOf.count(this->focusWidget()) || !HandleKey(view_, *event))
            Base::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        Base::resizeEvent(event);
        if (!view_->initialised)
            return;
        ViewMessage message = Message(ViewMsg::Size);
        message.width = view_->client->width();
        message.height = view_->client->height();
        Deliver(view_, message);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto found = view_->controlOf.find(watched);
        if (found == view_->controlOf.end())
            return false;
        const Control& control = view_->controls[found->second];
        // A key a control ignored travels up through the group boxes around
        // it, which take no focus; it counts once, where it was pressed.
        if (event->type() == QEvent::KeyPress && control.widget->focusPolicy() != Qt::NoFocus)
            return HandleKey(view_, *static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn && control.adapter->ReportsFocus())
            Deliver(view_, CommandMessage(control.id, Notify::GotFocus));
        return false;
    }

    View view_;
};

class ViewDialog : public ViewWindow<QDialog> {
public:
    using ViewWindow::ViewWindow;

    // Escape and the close box; the procedure decides (DefViewProc ends the
    // dialog with 0).
    void reject() override
    {
        if (!view_->destroying && !view_->ended)
            Deliver(view_, Message(ViewMsg::Close));
    }
};

using ViewMainWindow = ViewWindow<QMainWindow>;

// Makes the layer's own classes where the layout names them.
class ViewLoader : public QUiLoader {
public:
    ViewLoader(View view, QWidget* owner) : view_(view), owner_(owner)
    {
        clearPluginPaths();  // the forms use stock widgets and ours, never Designer plugins
    }

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* widget = nullptr;
        if (!parent && className == "QDialog") {
            auto* dialog = new ViewDialog(view_, owner_, Qt::Dialog);
            view_->dialog = dialog;
            widget = dialog;
        } else if (!parent && className == "QMainWindow") {
            widget = new ViewMainWindow(view_, owner_, owner_ ? Qt::Window : Qt::WindowFlags());
        } else if (!parent) {
            return nullptr;  // a layout's top widget is a dialog or a main window
        } else if (className == "CanvasControl") {
            widget = new CanvasControl(parent);
        } else if (className == "PictureControl") {
            widget = new PictureControl(parent);
        } else if (className == "TickerControl") {
            widget = new TickerControl(parent);
        } else {
            return QUiLoader::createWidget(className, parent, name);
        }
        widget->setObjectName(name);
        return widget;
    }

private:
    View view_;
    QWidget* owner_;
};

// Finds the controls (widgets with an `id`) in layout order and hooks them up.
bool AddControls(View view, std::string& error)
{
    for (QWidget* widget : view->window->findChildren<QWidget*>()) {
        const QVariant id = widget->property("id");
        if (!id.isValid())
            continue;
        bool isNumber = false;
        Control control;
        control.id = id.toInt(&isNumber);
        control.widget = widget;
        const QString name = widget->objectName();
        const QString kind = widget->property("kind").toString();
        control.adapter = AdapterFor(widget, kind);
        if (!isNumber || control.id <= 0) {
            error = "'" + name.toStdString() + "': the id must be a positive whole number";
            return false;
        }
        if (!control.adapter) {
            error = "'" + name.toStdString() + "': a " + widget->metaObject()->className() +
                    (kind.isEmpty() ? std::string() : " of kind '" + kind.toStdString() + "'") +
                    " is no control";
            return false;
        }
        const auto* radio = qobject_cast<QRadioButton*>(widget);
        if (radio && !radio->group()) {
            error = "'" + name.toStdString() + "': a radio button needs a button group";
            return false;
        }
        control.value = widget->property("value").isValid() ? widget->property("value").toInt() : control.id;
        widget->setProperty("value", control.value);
        control.decimals = widget->property("decimals").isValid() ? widget->property("decimals").toInt() : 3;
        if (control.decimals < 0 || control.decimals > 9) {
            error = "'" + name.toStdString() + "': decimals must be 0 ... 9";
            return false;
        }
        view->controlOf.emplace(widget, view->controls.size());
        view->controls.push_back(control);
    }
    for (Control& control : view->controls) {
        const int id = control.id;
        control.adapter->Connect(control, [view, id](Notify notify) { Deliver(view, CommandMessage(id, notify)); });
        control.widget->installEventFilter(view->window);
        if (auto* canvas = dynamic_cast<CanvasControl*>(control.widget)) {
            canvas->SetHandler([view, id](ViewMessage& message) {
                message.control = id;
                Deliver(view, message);
            });
        }
    }
    return true;
}

}  // namespace

int Dispatch(View view, const ViewMessage& message)
{
    DepthGuard guard(view);
    return view->proc ? view->proc(view, message) : DefViewProc(view, message);
}

int Deliver(View view, const ViewMessage& message)
{
    return Guarded(view, [&] { return Dispatch(view, message); });
}

ViewMessage CommandMessage(int id, Notify notify)
{
    ViewMessage message = Message(ViewMsg::Command);
    message.control = id;
    message.notify = notify;
    return message;
}

void EndModal(View view, int result)
{
    if (!view->modal || view->ended)
        return;
    view->ended = true;
    view->result = result;
    if (view->dialog)
        view->dialog->done(result);
    if (view->loop)
        view->loop->quit();
}

View LoadView(int templateId, QWidget* owner, std::string& error)
{
    const QString path = QString::fromStdString(ResourcePath("layouts/" + std::to_string(templateId) + ".ui"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path.toStdString() + ": cannot be read";
        return nullptr;
    }
    auto* view = new ViewTag;
    view->templateId = templateId;
    ViewLoader loader(view, owner);
    QWidget* window = loader.load(&file);
    if (!window) {
        error = path.toStdString() + ": " +
                (loader.errorString().isEmpty() ? std::string("the top widget must be a QDialog or a QMainWindow")
                                                : loader.errorString().toStdString());
        delete view;
        return nullptr;
    }
    view->window = window;
    auto* main = qobject_cast<QMainWindow*>(window);
    view->client = main ? main->centralWidget() : window;
    if (!view->client || !view->client->layout()) {
        error = path.toStdString() + (view->client ? ": the window has no layout" : ": the main window has no central widget");
        delete window;  // frees the view too
        return nullptr;
    }
    if (!AddControls(view, error)) {
        error = path.toStdString() + ": " + error;
        delete window;
        return nullptr;
    }
    // Qt makes the first push button of a dialog without a default button
    // the default, so that Enter would press some style or Help. Such a
    // window has nothing for Enter to do; Space presses the focused button.
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    if (view->dialog && std::none_of(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isDefault(); })) {
        for (QPushButton* button : buttons)
            button->setAutoDefault(false);
    }
    FitToLayout(view);
    return view;
}

void FitToLayout(View view)
{
    // Not adjustSize: it would cap a large layout at a part of the screen.
    view->window->resize(view->window->sizeHint().expandedTo(view->window->minimumSizeHint()));
    // Hidden windows lay out lazily; the program may ask for rectangles first.
    for (QLayout* layout : view->window->findChildren<QLayout*>())
        layout->activate();
}

View ViewOfWindow(QWidget* window)
{
    if (auto* dialog = dynamic_cast<ViewDialog*>(window))
        return dialog->Tag();
    if (auto* main = dynamic_cast<ViewMainWindow*>(window))
        return main->Tag();
    return nullptr;
}

bool Initialise(View view)
{
    view->shown = true;
    vwUpdateScreen(view);
    Dispatch(view, Message(ViewMsg::Init));
    view->initialised = true;
    return !view->destroying && !view->ended;
}

namespace {

// A dialog runs through exec, a main window (the editor) in a loop of its
// own with the rest of the program blocked.
void RunModal(View view)
{
    if (!Initialise(view))
        return;
    if (view->dialog) {
        view->dialog->exec();
        return;
    }
    view->window->setWindowModality(Qt::ApplicationModal);
    view->window->show();
    QEventLoop loop;
    view->loop = &loop;
    loop.exec();
    view->loop = nullptr;
}

}  // namespace

int ShowModal(View view)
{
    view->modal = true;
    ModalViews.push_back(view);
    int result = -1;
    std::exception_ptr failure;
    try {
        RunModal(view);
        result = view->result;
        failure = view->failure;
    } catch (...) {
        failure = std::current_exception();
    }
    ModalViews.erase(std::find(ModalViews.begin(), ModalViews.end(), view));
    view->window->hide();
    delete view->window;
    if (failure)
        std::rethrow_exception(failure);
    return result;
}
