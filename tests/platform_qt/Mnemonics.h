// Alt+letter presses a control only while no other control shown in the
// same window answers to that letter; with two, Qt merely moves the focus
// between them. These helpers list such clashes among the buttons, group
// boxes, labelled fields and menu titles a window shows, and among the items
// of each of its menus.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace mnemonics {

struct Owner {
    QString text;
    bool action;  // a push button, which Alt+letter should press, not merely focus
};
using Owners = std::map<QString, std::vector<Owner>>;  // Alt+key: what answers to it

inline void Add(Owners& owners, const QString& text, bool action = false)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        owners[key.toString()].push_back({text, action});
}

inline std::vector<std::string> Clashes(const Owners& owners, const QString& where, bool actionsOnly)
{
    std::vector<std::string> clashes;
    for (const auto& [key, found] : owners) {
        const bool action = std::any_of(found.begin(), found.end(), [](const Owner& o) { return o.action; });
        if (found.size() < 2 || (actionsOnly && !action))
            continue;
        QString line = where + " " + key + ":";
        for (const Owner& owner : found)
            line += " \"" + owner.text + "\"";
        clashes.push_back(line.toStdString());
    }
    return clashes;
}

}  // namespace mnemonics

// Controls a window shows, disabled ones included (the next choice may
// enable them): its buttons, group box titles, labels of fields, and the
// titles of its menu bar, which Alt+letter opens in the same window. With
// `actionsOnly`, only the clashes that take a letter from a push button.
inline std::vector<std::string> MnemonicClashes(QWidget* window, bool actionsOnly = false)
{
    mnemonics::Owners owners;
    const auto shown = [window](const QWidget* widget) { return widget->isVisibleTo(window); };
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (shown(button))
            mnemonics::Add(owners, button->text(), qobject_cast<const QPushButton*>(button) != nullptr);
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        if (shown(box))
            mnemonics::Add(owners, box->title());
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (shown(label) && label->buddy())
            mnemonics::Add(owners, label->text());
    std::vector<std::string> clashes;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (const QAction* title : bar->actions())
            if (title->isVisible())
                mnemonics::Add(owners, title->text());
        // Within an open menu the letter alone chooses an item.
        for (const QMenu* menu : bar->findChildren<QMenu*>()) {
            mnemonics::Owners items;
            for (const QAction* item : menu->actions())
                if (item->isVisible() && !item->isSeparator())
                    mnemonics::Add(items, item->text());
            for (std::string& clash : mnemonics::Clashes(items, "menu \"" + menu->title() + "\"", false))
                clashes.push_back(std::move(clash));
        }
    }
    for (std::string& clash : mnemonics::Clashes(owners, "window \"" + window->windowTitle() + "\"", actionsOnly))
        clashes.push_back(std::move(clash));
    return clashes;
}
