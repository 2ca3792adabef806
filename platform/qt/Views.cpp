#include "platform/qt/Views.h"

#include "platform/qt/FieldText.h"
#include "platform/qt/Layout.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/ViewControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <optional>
#include <vector>

namespace {

class ViewWindow;
class ClientArea;

struct Control {
    ControlSpec def;
    QWidget* widget = nullptr;
    std::optional<FieldVar> var;
};

}  // namespace

struct ViewTag {
    LayoutSpec layout;
    ViewProc proc;
    KeyHook keyHook;
    ViewWindow* window = nullptr;
    ClientArea* client = nullptr;
    std::vector<Control> controls;
    std::map<const QObject*, std::size_t> controlOf;  // widget -> index in controls
    std::map<std::string, QButtonGroup*> radioGroups;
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

namespace {

std::vector<View> ModalViews;  // innermost last
std::function<void(View)> HelpHandler;
const char* const CheckedProperty = "quillmarkChecked";

ViewMessage Message(ViewMsg kind)
{
    ViewMessage message;
    message.kind = kind;
    return message;
}

ViewMessage CommandMessage(int id, Notify notify)
{
    ViewMessage message = Message(ViewMsg::Command);
    message.control = id;
    message.notify = notify;
    return message;
}

struct DepthGuard {
    explicit DepthGuard(View v) : view(v) { ++view->depth; }
    ~DepthGuard() { --view->depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    View view;
};

int Dispatch(View view, const ViewMessage& message)
{
    DepthGuard guard(view);
    return view->proc ? view->proc(view, message) : DefViewProc(view, message);
}

void EndModal(View view, int result)
{
    if (!view->modal || view->ended)
        return;
    view->ended = true;
    view->result = result;
    if (view->loop)
        view->loop->quit();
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

int Deliver(View view, const ViewMessage& message)
{
    return Guarded(view, [&] { return Dispatch(view, message); });
}

int ButtonBits(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0) |
           (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

void SetModifiers(ViewMessage& message, Qt::KeyboardModifiers modifiers)
{
    message.shift = modifiers & Qt::ShiftModifier;
    message.ctrl = modifiers & Qt::ControlModifier;
}

// Offers a key press to the key hook, then to the procedure; Escape that
// neither wants closes a modal view. True when the key was consumed.
bool HandleKey(View view, const QKeyEvent& event)
{
    ViewMessage message = Message(ViewMsg::KeyDown);
    message.key = event.key();
    message.keypad = event.modifiers() & Qt::KeypadModifier;
    SetModifiers(message, event.modifiers());
    return Guarded(view, [&] {
        if (view->keyHook && view->keyHook(view, message))
            return 1;
        if (view->destroying)
            return 1;
        if (Dispatch(view, message))
            return 1;
        if (event.key() == Qt::Key_Escape && view->modal) {
            Dispatch(view, Message(ViewMsg::Close));
            return 1;
        }
        return 0;
    }) != 0;
}

class ViewWindow : public QMainWindow {
public:
    ViewWindow(View view, QWidget* owner)
        : QMainWindow(owner, owner ? Qt::Window : Qt::WindowFlags()), view_(view)
    {
    }

    ~ViewWindow() override
    {
        // Controls go first, while the view they report to still exists.
        view_->destroying = true;
        delete takeCentralWidget();
        delete view_;
    }

    View Tag() const { return view_; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!view_->destroying)
            Deliver(view_, Message(ViewMsg::Close));
        if (view_->destroying)
            event->accept();
        else
            event->ignore();
    }

    // Keys reach the window itself when no control has the focus, and after
    // a control ignored them; the controls' filter has seen those already.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!view_->controlOf.count(focusWidget()) && HandleKey(view_, *event))
            return;
        QMainWindow::keyPressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto found = view_->controlOf.find(watched);
        if (found == view_->controlOf.end())
            return false;
        const Control& control = view_->controls[found->second];
        if (event->type() == QEvent::KeyPress)
            return HandleKey(view_, *static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(control.widget))
            Deliver(view_, CommandMessage(control.def.id, Notify::GotFocus));
        return false;
    }

private:
    View view_;
};

class ClientArea : public QWidget {
public:
    ClientArea(View view, QSize size) : view_(view), size_(size)
    {
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        ViewMessage message = Message(ViewMsg::Paint);
        message.painter = &painter;
        message.width = width();
        message.height = height();
        Deliver(view_, message);
    }

    void mousePressEvent(QMouseEvent* event) override { Mouse(ViewMsg::MouseDown, *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Mouse(ViewMsg::MouseUp, *event); }
    void mouseMoveEvent(QMouseEvent* event) override { Mouse(ViewMsg::MouseMove, *event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Mouse(ViewMsg::MouseDoubleClick, *event); }

    void resizeEvent(QResizeEvent*) override
    {
        if (!view_->initialised)
            return;
        ViewMessage message = Message(ViewMsg::Size);
        message.width = width();
        message.height = height();
        Deliver(view_, message);
    }

private:
    void Mouse(ViewMsg kind, const QMouseEvent& event)
    {
        ViewMessage message = Message(kind);
        const QPoint at = event.position().toPoint();
        message.x = at.x();
        message.y = at.y();
        message.button = ButtonBits(event.button());
        message.buttons = ButtonBits(event.buttons());
        SetModifiers(message, event.modifiers());
        Deliver(view_, message);
    }

    View view_;
    QSize size_;
};

class CanvasControl : public QWidget {
public:
    CanvasControl(View view, int id, QWidget* parent) : QWidget(parent), view_(view), id_(id) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        ViewMessage message = Message(ViewMsg::Paint);
        message.control = id_;
        message.painter = &painter;
        message.width = width();
        message.height = height();
        Deliver(view_, message);
    }

private:
    View view_;
    int id_;
};

Control* FindControl(View view, int id)
{
    if (!view || id == -1)
        return nullptr;
    for (Control& control : view->controls) {
        if (control.def.id == id)
            return &control;
    }
    return nullptr;
}

bool IsButton(ControlKind kind)
{
    return kind == ControlKind::Button || kind == ControlKind::Toggle ||
           kind == ControlKind::Check || kind == ControlKind::Radio;
}

QWidget* MakeWidget(View view, const ControlSpec& def, QWidget* parent)
{
    const int id = def.id;
    auto command = [view, id](Notify notify) { Deliver(view, CommandMessage(id, notify)); };
    switch (def.kind) {
    case ControlKind::Real:
    case ControlKind::Integer:
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [command] { command(Notify::Changed); });
        return edit;
    }
    case ControlKind::Static:
    case ControlKind::Text3D: {
        auto* label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        if (def.kind == ControlKind::Text3D)
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return label;
    }
    case ControlKind::Ticker: return new TickerControl(parent);
    case ControlKind::Picture: return new PictureControl(parent);
    case ControlKind::Button:
    case ControlKind::Toggle:
    case ControlKind::Check:
    case ControlKind::Radio: {
        QAbstractButton* button = nullptr;
        if (def.kind == ControlKind::Check) {
            button = new QCheckBox(parent);
        } else if (def.kind == ControlKind::Radio) {
            button = new QRadioButton(parent);
            button->setAutoExclusive(false);  // the group decides, not the parent widget
            QButtonGroup*& group = view->radioGroups[def.group];
            if (!group)
                group = new QButtonGroup(parent);
            group->addButton(button);
        } else {
            button = new QPushButton(parent);
            button->setCheckable(def.kind == ControlKind::Toggle);
        }
        QObject::connect(button, &QAbstractButton::clicked, button, [command] { command(Notify::Clicked); });
        return button;
    }
    case ControlKind::Frame: return new QGroupBox(parent);
    case ControlKind::Dropdown: {
        auto* box = new QComboBox(parent);
        QObject::connect(box, &QComboBox::activated, box, [command] { command(Notify::SelectionChanged); });
        return box;
    }
    case ControlKind::List: {
        auto* list = new QListWidget(parent);
        QObject::connect(list, &QListWidget::currentRowChanged, list,
                         [command] { command(Notify::SelectionChanged); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [list, command](QListWidgetItem* item) {
                             list->setCurrentItem(item);
                             command(Notify::DoubleClicked);
                         });
        return list;
    }
    case ControlKind::Canvas: return new CanvasControl(view, id, parent);
    }
    return nullptr;
}

bool PassesMouse(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Static:
    case ControlKind::Text3D:
    case ControlKind::Ticker:
    case ControlKind::Picture:
    case ControlKind::Frame:
    case ControlKind::Canvas: return true;
    default: return false;
    }
}

std::optional<std::string> BitmapFile(const std::string& text)
{
    const std::string prefix = "@BITMAP(";
    if (text.size() <= prefix.size() + 1 || text.compare(0, prefix.size(), prefix) != 0 ||
        text.back() != ')')
        return std::nullopt;
    return text.substr(prefix.size(), text.size() - prefix.size() - 1);
}

// A missing or unreadable file gives a null pixmap: the control stays empty.
QPixmap LoadPicture(const std::string& file)
{
    const bool absolute = QDir::isAbsolutePath(QString::fromStdString(file));
    const QString path = QString::fromStdString(ResourcePath(absolute ? file : "bitmaps/" + file));
    QPixmap picture(path);
    if (!picture.isNull() || !QFileInfo(path).suffix().isEmpty())
        return picture;
    for (const char* suffix : {".png", ".bmp"}) {
        if (picture.load(path + suffix))
            return picture;
    }
    return {};
}

bool SetText(Control& control, const std::string& text)
{
    const QString qtext = QString::fromStdString(text);
    const std::optional<std::string> bitmap = BitmapFile(text);
    switch (control.def.kind) {
    case ControlKind::Real:
    case ControlKind::Integer:
    case ControlKind::Edit: static_cast<QLineEdit*>(control.widget)->setText(qtext); return true;
    case ControlKind::Static:
    case ControlKind::Text3D: static_cast<QLabel*>(control.widget)->setText(qtext); return true;
    case ControlKind::Ticker: static_cast<TickerControl*>(control.widget)->SetText(qtext); return true;
    case ControlKind::Frame: static_cast<QGroupBox*>(control.widget)->setTitle(qtext); return true;
    case ControlKind::Picture:
        static_cast<PictureControl*>(control.widget)
            ->SetPicture(bitmap ? LoadPicture(*bitmap) : QPixmap(), qtext);
        return true;
    case ControlKind::Button:
    case ControlKind::Toggle:
    case ControlKind::Check:
    case ControlKind::Radio: {
        auto* button = static_cast<QAbstractButton*>(control.widget);
        if (bitmap) {
            button->setText(QString());
            button->setIcon(QIcon(LoadPicture(*bitmap)));
            button->setIconSize(button->size().shrunkBy(QMargins(4, 4, 4, 4)));
        } else {
            button->setIcon(QIcon());
            button->setText(qtext);
        }
        return true;
    }
    case ControlKind::Dropdown:
    case ControlKind::List:
    case ControlKind::Canvas: return false;
    }
    return false;
}

std::string GetText(const Control& control)
{
    QString text;
    switch (control.def.kind) {
    case ControlKind::Real:
    case ControlKind::Integer:
    case ControlKind::Edit: text = static_cast<QLineEdit*>(control.widget)->text(); break;
    case ControlKind::Static:
    case ControlKind::Text3D: text = static_cast<QLabel*>(control.widget)->text(); break;
    case ControlKind::Ticker: text = static_cast<TickerControl*>(control.widget)->Text(); break;
    case ControlKind::Frame: text = static_cast<QGroupBox*>(control.widget)->title(); break;
    case ControlKind::Picture: text = static_cast<PictureControl*>(control.widget)->Source(); break;
    case ControlKind::Button:
    case ControlKind::Toggle:
    case ControlKind::Check:
    case ControlKind::Radio: text = static_cast<QAbstractButton*>(control.widget)->text(); break;
    case ControlKind::Dropdown: text = static_cast<QComboBox*>(control.widget)->currentText(); break;
    case ControlKind::List: {
        const QListWidgetItem* item = static_cast<QListWidget*>(control.widget)->currentItem();
        text = item ? item->text() : QString();
        break;
    }
    case ControlKind::Canvas: break;
    }
    return text.toStdString();
}

bool Bindable(ControlKind kind, FieldVar::Type type)
{
    switch (kind) {
    case ControlKind::Real:
    case ControlKind::Integer: return type == FieldVar::Type::Float || type == FieldVar::Type::Int;
    case ControlKind::Check:
    case ControlKind::Toggle:
    case ControlKind::Radio: return type == FieldVar::Type::Int;
    case ControlKind::Edit: return type == FieldVar::Type::Text;
    default: return false;
    }
}

float LoadFloat(const FieldVar& var)
{
    float value = 0;
    std::memcpy(&value, var.address, sizeof value);
    return value;
}

int LoadInt(const FieldVar& var)
{
    int value = 0;
    std::memcpy(&value, var.address, sizeof value);
    return value;
}

void StoreFloat(const FieldVar& var, float value) { std::memcpy(var.address, &value, sizeof value); }
void StoreInt(const FieldVar& var, int value) { std::memcpy(var.address, &value, sizeof value); }

// Values the variable cannot hold become 0, like text that is no number.
void StoreReal(const FieldVar& var, double value)
{
    if (var.type == FieldVar::Type::Float) {
        StoreFloat(var, std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0.0f);
    } else {
        const double whole = std::trunc(value);
        StoreInt(var, whole >= INT_MIN && whole <= INT_MAX ? static_cast<int>(whole) : 0);
    }
}

void StoreInteger(const FieldVar& var, long long value)
{
    if (var.type == FieldVar::Type::Float)
        StoreFloat(var, static_cast<float>(value));
    else
        StoreInt(var, value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0);
}

long long WholePart(float value)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(static_cast<double>(value));
    return whole >= -9.0e18 && whole <= 9.0e18 ? static_cast<long long>(whole) : 0;
}

QButtonGroup* GroupOf(const Control& control)
{
    return static_cast<QAbstractButton*>(control.widget)->group();
}

void SetChecked(const Control& control, bool checked)
{
    auto* button = static_cast<QAbstractButton*>(control.widget);
    QButtonGroup* group = button->group();
    // An exclusive group would refuse to uncheck its checked button.
    if (group && !checked)
        group->setExclusive(false);
    button->setChecked(checked);
    if (group && !checked)
        group->setExclusive(true);
}

void ScreenToVar(View view, const Control& control)
{
    const FieldVar& var = *control.var;
    switch (control.def.kind) {
    case ControlKind::Real:
        StoreReal(var, ParseReal(GetText(control)));
        break;
    case ControlKind::Integer:
        StoreInteger(var, ParseInteger(GetText(control)));
        break;
    case ControlKind::Edit: {
        const QByteArray text = static_cast<QLineEdit*>(control.widget)->text().toUtf8();
        std::size_t length = std::min(static_cast<std::size_t>(text.size()), var.capacity - 1);
        while (length > 0 && length < static_cast<std::size_t>(text.size()) &&
               (static_cast<unsigned char>(text[static_cast<qsizetype>(length)]) & 0xC0) == 0x80)
            --length;  // never cut a character in two
        std::memcpy(var.address, text.constData(), length);
        static_cast<char*>(var.address)[length] = '\0';
        break;
    }
    case ControlKind::Check:
    case ControlKind::Toggle:
        StoreInt(var, static_cast<QAbstractButton*>(control.widget)->isChecked() ? 1 : 0);
        break;
    case ControlKind::Radio:
        // Nothing checked leaves the variable as it was.
        if (QAbstractButton* checked = GroupOf(control)->checkedButton())
            StoreInt(var, view->controls[view->controlOf.at(checked)].def.value);
        break;
    default: break;
    }
}

void VarToScreen(View view, Control& control)
{
    const FieldVar& var = *control.var;
    const bool isFloat = var.type == FieldVar::Type::Float;
    switch (control.def.kind) {
    case ControlKind::Real:
        SetText(control, FormatReal(isFloat ? static_cast<double>(LoadFloat(var)) : LoadInt(var), control.def.decimals));
        break;
    case ControlKind::Integer:
        SetText(control, FormatInteger(isFloat ? WholePart(LoadFloat(var)) : LoadInt(var)));
        break;
    case ControlKind::Edit: {
        const char* text = static_cast<const char*>(var.address);
        SetText(control, std::string(text, strnlen(text, var.capacity)));
        break;
    }
    case ControlKind::Check:
    case ControlKind::Toggle: SetChecked(control, LoadInt(var) != 0); break;
    case ControlKind::Radio: {
        const int value = LoadInt(var);
        for (QAbstractButton* button : GroupOf(control)->buttons()) {
            const Control& member = view->controls[view->controlOf.at(button)];
            SetChecked(member, member.def.value == value);
        }
        break;
    }
    default: break;
    }
}

void Relayout(View view)
{
    QLayout* layout = view->window->layout();
    layout->invalidate();
    layout->activate();
}

// Fixed views take the size of their client area plus the menu bar; a
// resizable view starts at that size.
void FitWindow(View view)
{
    Relayout(view);
    if (view->layout.resizable && !view->window->isVisible())
        view->window->resize(view->window->sizeHint());
}

template <typename Menu>
void AddMenuEntries(View view, Menu* menu, const std::vector<MenuEntry>& entries, bool menuBar)
{
    for (const MenuEntry& entry : entries) {
        const QString text = QString::fromStdString(entry.text);
        switch (entry.type) {
        case MenuEntry::Type::Separator: menu->addSeparator(); break;
        case MenuEntry::Type::Popup: AddMenuEntries(view, menu->addMenu(text), entry.entries, menuBar); break;
        case MenuEntry::Type::Item: {
            QAction* action = menu->addAction(text);
            action->setData(entry.id);
            if (!menuBar)
                break;
            view->menuItems.emplace(entry.id, action);
            QObject::connect(action, &QAction::triggered, action, [view, action, id = entry.id] {
                // Check marks follow the program, not the click.
                action->setChecked(action->property(CheckedProperty).toBool());
                Deliver(view, CommandMessage(id, Notify::Menu));
            });
            break;
        }
        }
    }
}

QAction* FindMenuItem(View view, int id)
{
    if (!view)
        return nullptr;
    const auto found = view->menuItems.find(id);
    return found == view->menuItems.end() ? nullptr : found->second;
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

void RunModal(View view)
{
    ViewWindow* window = view->window;
    window->setWindowFlag(Qt::Dialog);
    window->setWindowModality(Qt::ApplicationModal);
    vwUpdateScreen(view);
    Dispatch(view, Message(ViewMsg::Init));
    view->initialised = true;
    if (view->ended)
        return;
    window->show();
    QEventLoop loop;
    view->loop = &loop;
    loop.exec();
    view->loop = nullptr;
}

}  // namespace

View vwCreateView(int templateId, WindowHandle owner, ViewProc proc)
{
    std::string error;
    std::optional<LayoutSpec> layout = LoadLayout(templateId, error);
    if (!layout) {
        qWarning("%s", error.c_str());
        return nullptr;
    }
    auto* view = new ViewTag;
    view->layout = std::move(*layout);
    view->proc = std::move(proc);
    view->window = new ViewWindow(view, WidgetOf(owner));
    view->window->setWindowTitle(QString::fromStdString(view->layout.caption));
    const QSize size(view->layout.width, view->layout.height);
    view->client = new ClientArea(view, size);
    view->window->setCentralWidget(view->client);
    if (!view->layout.resizable) {
        view->client->setFixedSize(size);
        view->window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    for (const ControlSpec& def : view->layout.controls) {
        QWidget* widget = MakeWidget(view, def, view->client);
        widget->setGeometry(def.x, def.y, def.w, def.h);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, PassesMouse(def.kind));
        widget->installEventFilter(view->window);
        view->controlOf.emplace(widget, view->controls.size());
        view->controls.push_back({def, widget, std::nullopt});
        SetText(view->controls.back(), def.text);
    }
    for (std::size_t i = 0; i < view->controls.size(); ++i) {
        const Control& control = view->controls[i];
        if (control.def.kind == ControlKind::Frame)
            control.widget->lower();  // frames sit behind the controls they enclose
        auto* label = qobject_cast<QLabel*>(control.widget);
        if (!label || control.def.text.find('&') == std::string::npos)
            continue;
        // A label's mnemonic moves the focus to the next control that takes it.
        for (std::size_t next = i + 1; next < view->controls.size(); ++next) {
            if (view->controls[next].widget->focusPolicy() != Qt::NoFocus) {
                label->setBuddy(view->controls[next].widget);
                break;
            }
        }
    }
    FitWindow(view);
    return view;
}

int vwShowModalView(View view)
{
    if (!view || view->shown) {
        ShowUnableToDisplay();
        return -1;
    }
    view->shown = true;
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

bool vwShowView(View view)
{
    if (!view || view->shown)
        return false;
    view->shown = true;
    vwUpdateScreen(view);
    Dispatch(view, Message(ViewMsg::Init));
    view->initialised = true;
    if (view->destroying)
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
    if (!view || view->destroying)
        return;
    if (view->modal) {
        EndModal(view, 0);  // vwShowModalView frees it
        return;
    }
    view->destroying = true;
    ViewWindow* window = view->window;
    window->close();  // lets the application end when this was its last window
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
    auto* viewWindow = dynamic_cast<ViewWindow*>(widget->window());
    return viewWindow && !viewWindow->Tag()->destroying ? viewWindow->Tag() : nullptr;
}

WindowHandle vwGetViewWindow(View view) { return view ? HandleOf(view->window) : nullptr; }

WindowHandle vwGetFieldWindow(View view, int id)
{
    Control* control = FindControl(view, id);
    return control ? HandleOf(control->widget) : nullptr;
}

int DefViewProc(View view, const ViewMessage& message)
{
    if (!view)
        return 0;
    switch (message.kind) {
    case ViewMsg::Command:
        if (message.notify != Notify::Clicked && message.notify != Notify::Menu)
            return 0;
        if (message.control == IdOk && view->modal) {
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

void vwSetHelpHandler(std::function<void(View)> handler) { HelpHandler = std::move(handler); }

bool vwSetFieldVar(View view, int id, FieldVar var)
{
    Control* control = FindControl(view, id);
    if (!control || !var.address || !Bindable(control->def.kind, var.type))
        return false;
    if (var.type == FieldVar::Type::Text) {
        if (var.capacity == 0)
            return false;
        const std::size_t longest = std::min<std::size_t>(var.capacity - 1, 32767);
        static_cast<QLineEdit*>(control->widget)->setMaxLength(static_cast<int>(longest));
    }
    control->var = var;
    return true;
}

bool vwSetFieldString(View view, int id, const std::string& text)
{
    Control* control = FindControl(view, id);
    return control && SetText(*control, text);
}

std::string vwGetFieldString(View view, int id)
{
    const Control* control = FindControl(view, id);
    return control ? GetText(*control) : std::string();
}

void vwUpdateApp(View view)
{
    if (!view)
        return;
    for (const Control& control : view->controls) {
        if (control.var)
            ScreenToVar(view, control);
    }
}

void vwUpdateScreen(View view)
{
    if (!view)
        return;
    for (Control& control : view->controls) {
        if (control.var)
            VarToScreen(view, control);
    }
}

bool vwDoScrToApp(View view, int id)
{
    const Control* control = FindControl(view, id);
    if (!control || !control->var)
        return false;
    ScreenToVar(view, *control);
    return true;
}

int vwGetCurrField(View view)
{
    if (!view)
        return 0;
    const auto found = view->controlOf.find(view->window->focusWidget());
    return found == view->controlOf.end() ? 0 : view->controls[found->second].def.id;
}

void vwSetSpecialKey(View view, KeyHook hook)
{
    if (view)
        view->keyHook = std::move(hook);
}

bool vwEnableField(View view, int id, bool enable)
{
    Control* control = FindControl(view, id);
    if (control)
        control->widget->setEnabled(enable);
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
    if (!control || !IsButton(control->def.kind) || control->def.kind == ControlKind::Button)
        return false;
    SetChecked(*control, checked);
    return true;
}

bool vwIsFieldChecked(View view, int id)
{
    const Control* control = FindControl(view, id);
    return control && IsButton(control->def.kind) &&
           static_cast<QAbstractButton*>(control->widget)->isChecked();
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
    if (!control)
        return false;
    QSignalBlocker quiet(control->widget);
    if (auto* box = qobject_cast<QComboBox*>(control->widget))
        box->clear();
    else if (auto* list = qobject_cast<QListWidget*>(control->widget))
        list->clear();
    else
        return false;
    return true;
}

bool vwAddListItem(View view, int id, const std::string& text)
{
    Control* control = FindControl(view, id);
    if (!control)
        return false;
    QSignalBlocker quiet(control->widget);
    if (auto* box = qobject_cast<QComboBox*>(control->widget)) {
        box->addItem(QString::fromStdString(text));
        box->setCurrentIndex(-1);  // adding chooses nothing
    } else if (auto* list = qobject_cast<QListWidget*>(control->widget)) {
        list->addItem(QString::fromStdString(text));
    } else {
        return false;
    }
    return true;
}

bool vwSetListSelection(View view, int id, int index)
{
    Control* control = FindControl(view, id);
    if (!control)
        return false;
    QSignalBlocker quiet(control->widget);
    if (auto* box = qobject_cast<QComboBox*>(control->widget)) {
        if (index < -1 || index >= box->count())
            return false;
        box->setCurrentIndex(index);
    } else if (auto* list = qobject_cast<QListWidget*>(control->widget)) {
        if (index < -1 || index >= list->count())
            return false;
        list->setCurrentRow(index);
        if (index == -1)
            list->clearSelection();
    } else {
        return false;
    }
    return true;
}

int vwGetListSelection(View view, int id)
{
    const Control* control = FindControl(view, id);
    if (!control)
        return -1;
    if (auto* box = qobject_cast<QComboBox*>(control->widget))
        return box->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(control->widget))
        return list->currentRow();
    return -1;
}

void vwSetCaption(View view, const std::string& caption)
{
    if (view)
        view->window->setWindowTitle(QString::fromStdString(caption));
}

std::string vwGetCaption(View view) { return view ? view->window->windowTitle().toStdString() : std::string(); }

void vwRepaint(View view, bool now)
{
    if (!view)
        return;
    if (now)
        view->client->repaint();
    else
        view->client->update();
}

bool vwSetViewMenu(View view, const std::string& name)
{
    if (!view)
        return false;
    std::string error;
    const std::optional<MenuSpec> menu = LoadMenu(name, error);
    if (!menu) {
        qWarning("%s", error.c_str());
        return false;
    }
    auto* bar = new QMenuBar;
    view->menuItems.clear();
    AddMenuEntries(view, bar, menu->entries, true);
    view->window->setMenuBar(bar);
    FitWindow(view);
    return true;
}

bool vwEnableMenuItem(View view, int id, bool enable)
{
    QAction* action = FindMenuItem(view, id);
    if (action)
        action->setEnabled(enable);
    return action;
}

bool vwCheckMenuItem(View view, int id, bool checked)
{
    QAction* action = FindMenuItem(view, id);
    if (!action)
        return false;
    action->setCheckable(true);
    action->setChecked(checked);
    action->setProperty(CheckedProperty, checked);
    return true;
}

bool vwSetMenuItemText(View view, int id, const std::string& text)
{
    QAction* action = FindMenuItem(view, id);
    if (action)
        action->setText(QString::fromStdString(text));
    return action;
}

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
    const std::optional<MenuSpec> def = LoadMenu(name, error);
    if (!def) {
        qWarning("%s", error.c_str());
        return 0;
    }
    QMenu menu(view->window);
    AddMenuEntries(view, &menu, def->entries, false);
    const QAction* chosen = menu.exec(view->client->mapToGlobal(QPoint(x, y)));
    const int id = chosen ? chosen->data().toInt() : 0;
    if (id != 0)
        Dispatch(view, CommandMessage(id, Notify::Menu));
    return id;
}

bool vwSetViewIcon(View view, const std::string& name)
{
    if (!view)
        return false;
    for (const char* suffix : {".png", ".svg", ".ico", ".bmp"}) {
        const QString path = QString::fromStdString(ResourcePath("icons/" + name + suffix));
        if (!QFileInfo::exists(path))
            continue;
        const QIcon icon(path);
        if (!icon.pixmap(32, 32).isNull()) {
            view->window->setWindowIcon(icon);
            return true;
        }
    }
    return false;
}

void vwSizeToolBars(View view)
{
    if (view)
        Relayout(view);
}

void CentreWindow(WindowHandle window)
{
    QWidget* widget = WidgetOf(window);
    if (!widget)
        return;
    widget = widget->window();
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = widget->frameGeometry().size();
    widget->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

void EnableWindow(WindowHandle window, bool enable)
{
    if (QWidget* widget = WidgetOf(window))
        widget->setEnabled(enable);
}

void FocusWindow(WindowHandle window)
{
    if (QWidget* widget = WidgetOf(window)) {
        widget->window()->raise();
        widget->window()->activateWindow();
    }
}
