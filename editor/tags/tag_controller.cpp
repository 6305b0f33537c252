/*
 * Joins the main window's menus, keys and tool windows to the tag commands. The constructor does
 * all the wiring; after that, menu items, Ctrl+Enter and palette clicks each build a fresh
 * TagContext with contextFor() for the editor they act on. The palette and the character window
 * look up the active editor at the moment of use and do nothing if there is none.
 */
#include "editor/tags/tag_controller.h"

#include "editor/shell/main_window.h"
#include "editor/tags/characters/character_window.h"
#include "editor/tags/commands/block_commands.h"
#include "editor/tags/commands/insertion.h"
#include "editor/tags/dialogs/about_box.h"
#include "editor/tags/key_strokes.h"
#include "editor/tags/palette/tags_palette.h"
#include "editor/tags/table_expert/table_expert.h"
#include "editor/tags/tag_menus.h"
#include "editor/text/memo.h"
#include "editor/window/editor_window.h"

#include <QMenu>

namespace editor {

TagController::TagController(TMain& mainWindow)
    : QObject(&mainWindow), m_main(mainWindow), TablaExpNet(new TTablaExpNet(&mainWindow)),
      metacaracteres(new Tmetacaracteres(mainWindow))
{
    for (const auto& [menu, items] : tagMenus())
        addItems(m_main.menu(menu), items);

    m_main.bind(Command::StyleTags1, [this] { openPalette(); });
    m_main.bind(Command::Characterset1, [this] { metacaracteres->present(); });
    m_main.bind(Command::About, [this] { Tpresenta(&m_main).exec(); });

    metacaracteres->OnInsert = [this](const QString& syntax) {
        if (Tedicion* editor = m_main.ActiveEditor())
            insertBeforeSelection(editor->Memo1(), syntax);
    };
    // Each editor gets its handler as it is created, so a key stroke acts on the editor it was
    // typed in, active or not.
    connect(&m_main, &TMain::editorCreated, this, [this](Tedicion& editor) {
        onKeyStroke(&editor.Memo1(),
                    [this, &editor](QKeyCombination stroke) { Memo1KeyUp(editor, stroke); });
    });
}

void TagController::addItems(QMenu& menu, const std::vector<TagMenuItem>& items)
{
    for (const TagMenuItem& item : items) {
        if (item.command) {
            addCommand(menu, item);
        } else if (item.caption) {
            QMenu* submenu = menu.addMenu(item.caption);
            submenu->menuAction()->setStatusTip(item.hint);
            addItems(*submenu, item.items);
        } else {
            menu.addSeparator();
        }
    }
}

void TagController::addCommand(QMenu& menu, const TagMenuItem& item)
{
    QAction* action = menu.addAction(item.caption);
    action->setStatusTip(item.hint);
    action->setShortcut(QKeySequence(item.shortcut));
    // The command is copied, since the item belongs to the lists from tagMenus(), which are gone
    // once the constructor's loop ends.
    m_main.bindToEditor(
        *action, [this, command = item.command](Tedicion& editor) { command(contextFor(editor)); });
    // The button triggers the menu item, so both run the same command with the same binding.
    if (item.button) {
        const QAction& button = m_main.action(*item.button);
        action->setIcon(button.icon());
        connect(&button, &QAction::triggered, action, &QAction::trigger);
    }
}

void TagController::Memo1KeyUp(Tedicion& editor, QKeyCombination stroke)
{
    const Qt::KeyboardModifiers modifiers = stroke.keyboardModifiers();
    const Qt::Key key = stroke.key();
    // Enter on the number pad carries KeypadModifier, so that flag is masked out; the digits need
    // Ctrl alone, and Ctrl+3 gives 3 for H3.
    if (isEnterKey(key) && (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier)
        tagParr(contextFor(editor));
    else if (key >= Qt::Key_1 && key <= Qt::Key_6 && modifiers == Qt::ControlModifier)
        tagA(editor.Memo1(), QString("H%1").arg(key - Qt::Key_0));
}

void TagController::openPalette()
{
    auto* estilos = new Testilos(m_main, m_paletteHeight);
    estilos->OnItemClick = [this](const QString& text, Qt::KeyboardModifiers shiftState) {
        if (Tedicion* editor = m_main.ActiveEditor())
            comandos(contextFor(*editor, shiftState), m_commandLists, text);
    };
    estilos->cargarOut(m_commandLists);
    estilos->show();
    // Showing the palette can take the keyboard focus; this gives it back to the main window.
    m_main.activateWindow();
}

TagContext TagController::contextFor(Tedicion& editor, Qt::KeyboardModifiers shiftState) const
{
    return {editor.Memo1(), &m_main, m_main.status(), *TablaExpNet, shiftState};
}

} // namespace editor
