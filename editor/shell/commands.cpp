/*
 * Turns the command tables into actions and switches them on and off as the situation changes.
 * fillMenu builds the menus recursively, fillToolBar adds the buttons, and enlist files each
 * action under its command, with a rule if offer is to control it. The menus come first, because
 * the buttons look up the menu items that they trigger.
 */
#include "editor/shell/commands.h"

#include "editor/shell/command_tables.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QToolBar>

namespace editor {
namespace {

constexpr QSize toolIconSize(24, 24);

QIcon iconNamed(const char* name)
{
    return name ? QIcon(QString(":/editor/icons/%1.svg").arg(name)) : QIcon();
}

} // namespace

Commands::Commands(QMainWindow& window)
{
    fillMenu(*window.menuBar(), Command::MenuBar);
    fillToolBar(window);
    offer(NeedsNothing);
}

// Throws std::out_of_range for a command that is in no table, and for Separator.
QAction& Commands::action(Command command) const
{
    return *m_actions.at(command);
}

QMenu& Commands::menu(Command command) const
{
    return *action(command).menu();
}

void Commands::offer(Needs available)
{
    for (const auto& [action, needs, hiddenWithoutEditor] : m_rules) {
        if (hiddenWithoutEditor)
            action->setVisible(available.testFlag(NeedsEditor));
        action->setEnabled((available & needs) == needs);
    }
}

void Commands::fillMenu(QWidget& container, Command menu)
{
    // Rows with needs in these two menus vanish while no editor is active; elsewhere they are just
    // disabled.
    const bool merged = menu == Command::MenuBar || menu == Command::FileMenu;
    for (const MenuItem& item : menuTable().at(menu)) {
        QAction* action = nullptr;
        if (menuTable().contains(item.command)) {
            auto* submenu = new QMenu(&container);
            fillMenu(*submenu, item.command);
            action = submenu->menuAction();
        } else {
            action = new QAction(&container);
        }
        container.addAction(action);
        // Separators share one command, so they skip enlist, where each would overwrite the last.
        if (item.command == Command::Separator) {
            action->setSeparator(true);
            continue;
        }
        action->setText(item.caption);
        action->setStatusTip(item.hint);
        action->setShortcut(QKeySequence(item.shortcut));
        action->setIcon(iconNamed(item.icon));
        enlist(item.command, action, item.needs, merged);
    }
}

void Commands::fillToolBar(QMainWindow& window)
{
    QToolBar* bar = window.addToolBar(QString());
    bar->setObjectName("Barra1");
    bar->setMovable(false);
    bar->setIconSize(toolIconSize);
    window.setContextMenuPolicy(Qt::NoContextMenu); // Qt's own menu would offer to hide the bar.
    for (const ToolButton& button : toolBarTable()) {
        if (button.command == Command::Separator) {
            bar->addSeparator();
            continue;
        }
        QAction* action = bar->addAction(iconNamed(button.icon), button.hint);
        action->setStatusTip(button.hint);
        // The link runs one way, so a handler connected to the menu item alone serves both.
        if (button.sameAs) {
            QObject::connect(action, &QAction::triggered, m_actions.at(*button.sameAs),
                             &QAction::trigger);
        }
        enlist(button.command, action, button.needs, false);
    }
}

void Commands::enlist(Command command, QAction* action, Needs needs, bool hiddenWithoutEditor)
{
    action->setObjectName(QMetaEnum::fromType<Command>().valueToKey(static_cast<int>(command)));
    m_actions[command] = action;
    // NeedsOwner wins over other needs given with it: no rule is made, and offer leaves the action
    // alone. An action without needs has no rule either and stays enabled.
    if (needs.testFlag(NeedsOwner))
        action->setEnabled(false);
    else if (needs != NeedsNothing)
        m_rules.push_back({action, needs, hiddenWithoutEditor});
}

} // namespace editor
