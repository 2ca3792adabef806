// The main window under test: started as the program starts it, in a
// scratch working folder, with the message boxes and file dialogs scripted
// and the modal windows it opens answered once they are up.
#pragma once

#include "app/MainWindow.h"
#include "app/Shell.h"
#include "views/StyleNames.h"
#include "platform/ScriptedDialogs.h"
#include "platform_qt/ViewTestSupport.h"
#include "support/ScratchFolder.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <deque>
#include <functional>
#include <string>

inline const std::string SizesFolder = QUILLMARK_SOURCE_DIR "/data/sizes";

// Runs the event loop until `done` or for at most `milliseconds`.
inline bool RunUntil(const std::function<bool()>& done, int milliseconds = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

inline void RunEventsFor(int milliseconds)
{
    RunUntil([] { return false; }, milliseconds);
}

// The modal view on top, or null.
inline View ModalView()
{
    QWidget* widget = QApplication::activeModalWidget();
    return widget ? vwGetView(HandleOf(widget)) : nullptr;
}

// Acts on the next modal view of `templateId` once it is up (the action
// runs inside that view's own loop).
inline void WhenViewShows(int templateId, std::function<void(View)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, templateId, act] {
        const View view = ModalView();
        if (!view || vwGetViewTemplate(view) != templateId)
            return;
        timer->stop();
        timer->deleteLater();
        act(view);
    });
    timer->start();
}

inline void ClickButton(View view, int id) { FieldWidget<QPushButton>(view, id)->click(); }

// The menu bar's item `id`, as the user finds it.
inline QAction* MenuItem(View view, int id)
{
    auto* main = qobject_cast<QMainWindow*>(ViewWidget(view));
    for (QAction* top : main->menuBar()->actions()) {
        if (!top->menu())
            continue;
        for (QAction* item : top->menu()->actions())
            if (!item->isSeparator() && item->data().toInt() == id)
                return item;
    }
    return nullptr;
}

class MainWindowTest : public testing::Test {
protected:
    ScratchFolder work{"work"};
    ScriptedDialogs dialogs;
    View main = nullptr;
    bool quit = false;
    int startupScreens = 0;

    void SetUp() override
    {
        Shell.StartDirectory = SizesFolder;
        Views.PictureFolder = QUILLMARK_SOURCE_DIR "/data/pictures";
    }
    void TearDown() override
    {
        if (!quit)
            vwDestroyView(main);
    }

    // Starts the main window as the program does with `file` on the command
    // line, and lets the start-up run.
    void Start(const std::string& file)
    {
        main = CreateMainWindow(file, [this] { quit = true; });
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(vwShowView(main));
        RunEventsFor(50);
    }

    // The next startup screens, in order: the button pressed on each.
    void OnStartupScreens(std::deque<int> ids)
    {
        if (ids.empty())
            return;
        WhenViewShows(StartupTemplate, [this, ids](View view) mutable {
            ++startupScreens;
            const int id = ids.front();
            ids.pop_front();
            ClickButton(view, id);
            OnStartupScreens(ids);
        });
    }

    void Choose(int menuItem)
    {
        QAction* item = MenuItem(main, menuItem);
        ASSERT_NE(item, nullptr) << menuItem;
        ASSERT_TRUE(item->isVisible() && item->isEnabled()) << menuItem;
        item->trigger();
    }
};
