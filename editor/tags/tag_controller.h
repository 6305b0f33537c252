#pragma once

#include "editor/tags/commands/numbered_commands.h"

#include <QObject>

#include <memory>

class QMenu;

namespace editor {

class Tedicion;
class TMain;
class Tmetacaracteres;
struct TagMenuItem;

/// Gives the main window its tag menus and keys, the palette, the special-characters window, the
/// Table Expert and the about box. It belongs to that window.
class TagController : public QObject {
public:
    explicit TagController(TMain& mainWindow);

private:
    void addItems(QMenu& menu, const std::vector<TagMenuItem>& items);
    void addCommand(QMenu& menu, const TagMenuItem& item);
    /// Ctrl+Enter and Ctrl+1 to Ctrl+6.
    void Memo1KeyUp(Tedicion& editor, QKeyCombination stroke);
    void openPalette();
    TagContext contextFor(Tedicion& editor, Qt::KeyboardModifiers shiftState = {}) const;

    TMain& m_main;
    TTablaExpNet* TablaExpNet;
    Tmetacaracteres* metacaracteres;
    CommandLists m_commandLists;
    /// The height that all palettes roll down to.
    std::shared_ptr<int> m_paletteHeight = std::make_shared<int>();
};

} // namespace editor
