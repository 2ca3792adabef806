// Menu bars and popup menus of views, built from menus/<name>.xml.
#include "platform/qt/Resources.h"
#include "platform/qt/ViewInternals.h"

#include <QDialog>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// A template because QMenuBar and QMenu share these calls but no base class that declares them
// all. `menuBar` is handed down to submenus: when true, items are recorded in the view and send
// commands; when false, they only carry their id for RunPopupMenu to read.
template <typename Menu>
void AddEntries(View view, Menu* menu, const std::vector<MenuEntry>& entries, bool menuBar)
{
    for (const MenuEntry& entry : entries) {
        const QString text = QString::fromStdString(entry.text);
        switch (entry.type) {
        case MenuEntry::Type::Separator: menu->addSeparator(); break;
        case MenuEntry::Type::Popup: AddEntries(view, menu->addMenu(text), entry.entries, menuBar); break;
        case MenuEntry::Type::Item: {
            QAction* action = menu->addAction(text);
            action->setData(entry.id);
            if (!menuBar)
                break;
            // emplace keeps the first action of a repeated id, though each action still sends its
            // command.
            view->menuItems.emplace(entry.id, action);
            // The id is captured by value because the entry may be gone by the time of a click.
            QObject::connect(action, &QAction::triggered, action, [view, action, id = entry.id] {
                // Check marks follow the program, not the click.
                action->setChecked(action->property("quillmarkChecked").toBool());
                Deliver(view, CommandMessage(id, Notify::Menu));
            });
            break;
        }
        }
    }
}

}  // namespace

void AddMenuBar(View view, const MenuSpec& menu)
{
    auto* bar = new QMenuBar;
    // Entries of an earlier bar must go first, or emplace would keep their actions.
    view->menuItems.clear();
    AddEntries(view, bar, menu.entries, true);
    if (auto* main = qobject_cast<QMainWindow*>(view->window)) {
        main->setMenuBar(bar);
    } else {
        bar->setParent(view->window);
        // LoadView refuses a window without a layout, so a dialog has one here.
        view->window->layout()->setMenuBar(bar);
    }
    // LoadView sized the window without the bar; a visible window keeps its size.
    if (!view->window->isVisible())
        FitToLayout(view);
}

int RunPopupMenu(View view, const MenuSpec& items, int globalX, int globalY)
{
    QMenu menu(view->window);
    AddEntries(view, &menu, items.entries, false);
    // Blocks until the menu closes; null means it was dismissed. The actions belong to the local
    // menu, so the id is read before returning.
    const QAction* chosen = menu.exec(QPoint(globalX, globalY));
    return chosen ? chosen->data().toInt() : 0;
}
