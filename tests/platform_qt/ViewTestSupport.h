// Helpers for every window test: a procedure that records its messages, a
// resource directory of the test's own, access to a view's widgets, keys,
// mouse clicks and drags, and scripted choices in popup menus.
#pragma once

#include "platform/qt/QtDialogs.h"
#include "platform/qt/Views.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Keeps every message; `react` may handle one (nonzero) before DefViewProc.
struct Recorder {
    std::vector<ViewMessage> messages;
    std::function<int(View, const ViewMessage&)> react;

    ViewProc Proc()
    {
        return [this](View view, const ViewMessage& message) {
            messages.push_back(message);
            if (react) {
                if (const int handled = react(view, message))
                    return handled;
            }
            return DefViewProc(view, message);
        };
    }

    int Count(ViewMsg kind) const
    {
        int n = 0;
        for (const ViewMessage& m : messages)
            n += m.kind == kind;
        return n;
    }

    std::vector<std::pair<int, Notify>> Commands() const
    {
        std::vector<std::pair<int, Notify>> commands;
        for (const ViewMessage& m : messages) {
            if (m.kind == ViewMsg::Command)
                commands.emplace_back(m.control, m.notify);
        }
        return commands;
    }
};

// A view that is destroyed with the test unless it was shown modally.
struct OwnedView {
    View view;
    explicit OwnedView(View v) : view(v) {}
    ~OwnedView() { vwDestroyView(view); }
    OwnedView(const OwnedView&) = delete;
    OwnedView& operator=(const OwnedView&) = delete;
    operator View() const { return view; }
};

template <typename W = QWidget>
W* FieldWidget(View view, int id)
{
    return qobject_cast<W*>(WidgetOf(vwGetFieldWindow(view, id)));
}

inline QWidget* ViewWidget(View view) { return WidgetOf(vwGetViewWindow(view)); }

// Points QUILLMARK_RESOURCES at a fresh directory for its lifetime.
class TempResources {
public:
    TempResources()
        : previous_(qgetenv("QUILLMARK_RESOURCES")),
          hadPrevious_(qEnvironmentVariableIsSet("QUILLMARK_RESOURCES"))
    {
        qputenv("QUILLMARK_RESOURCES", dir_.path().toUtf8());
    }
    ~TempResources()
    {
        if (hadPrevious_)
            qputenv("QUILLMARK_RESOURCES", previous_);
        else
            qunsetenv("QUILLMARK_RESOURCES");
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    std::string Path(const std::string& relative) const
    {
        return (dir_.path() + "/" + QString::fromStdString(relative)).toStdString();
    }

    void Write(const std::string& relative, const QByteArray& content) const
    {
        const QString path = QString::fromStdString(Path(relative));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    // Copies a layout of the source tree's resources into this directory.
    void CopyLayout(int id) const
    {
        QFile source(QString(QUILLMARK_SOURCE_DIR "/resources/layouts/%1.ui").arg(id));
        if (source.open(QIODevice::ReadOnly))
            Write("layouts/" + std::to_string(id) + ".ui", source.readAll());
    }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

// Pixels of the widget, as it shows now, that are not white.
inline int NonWhitePixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != qRgb(255, 255, 255);
    return ink;
}
inline int NonWhitePixels(QWidget* widget) { return NonWhitePixels(widget->grab().toImage()); }

// Runs `action` once the next event loop (a modal view's, a dialog's) runs.
inline void WhenLoopRuns(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

// A key pressed on `target`, as the keyboard sends it to the focused widget.
inline void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// The same to whatever has the keyboard focus in the view (the window
// itself when nothing has).
inline void PressKey(View view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {})
{
    QWidget* window = ViewWidget(view);
    QWidget* focus = window->focusWidget();
    SendKey(focus ? focus : window, key, modifiers, text);
}

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

inline void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendMouse(target, QEvent::MouseButtonPress, at, button, button, modifiers);
    SendMouse(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// Presses at `from`, moves to `to` in `steps` equal moves, releases there.
inline void Drag(QWidget* target, QPoint from, QPoint to, int steps = 4,
                 Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendMouse(target, QEvent::MouseButtonPress, from, button, button, modifiers);
    for (int i = 1; i <= steps; ++i)
        SendMouse(target, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button, modifiers);
    SendMouse(target, QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
}

// Answers popup menus in order as the user would, with the item of the next
// queued id (0: closes the menu without a choice). Every menu that shows is
// recorded as the ids of its items; one that shows with nothing queued is
// closed and fails the test.
class ScriptedPopups : public QObject {
public:
    std::deque<int> choices;
    std::vector<std::vector<int>> shown;

    ScriptedPopups() { qApp->installEventFilter(this); }
    ~ScriptedPopups() override { qApp->removeEventFilter(this); }
    ScriptedPopups(const ScriptedPopups&) = delete;
    ScriptedPopups& operator=(const ScriptedPopups&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::Show || menu->parentWidget() == nullptr ||
            qobject_cast<QMenu*>(menu->parentWidget()))
            return false;
        std::vector<int> ids;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                ids.push_back(action->data().toInt());
        }
        shown.push_back(ids);
        int choice = 0;
        if (choices.empty())
            ADD_FAILURE() << "a popup menu showed with no choice queued";
        else {
            choice = choices.front();
            choices.pop_front();
        }
        QTimer::singleShot(0, menu, [menu, choice] {
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions())
                chosen = choice != 0 && action->data().toInt() == choice ? action : chosen;
            if (choice != 0 && !chosen)
                ADD_FAILURE() << "the popup menu has no item " << choice;
            menu->setActiveAction(chosen);
            SendKey(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
        });
        return false;
    }
};
