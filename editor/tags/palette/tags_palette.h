#pragma once

#include "editor/tags/side_window.h"

#include <functional>

class QTreeWidget;

namespace editor {

struct CommandLists;

/// The tags palette: the tag commands as two trees. It frees itself when closed.
class Testilos : public SideWindow {
public:
    Testilos(QMainWindow& mainWindow, std::shared_ptr<int> savedHeight);

    /// An item was clicked, be it an entry or a group.
    std::function<void(const QString& text, Qt::KeyboardModifiers shiftState)> OnItemClick;

    /// Fills the trees, and `lists` with the captions and numbers of their entries.
    void cargarOut(CommandLists& lists);

private:
    QTreeWidget* makeOutline(const char* name, QMainWindow& mainWindow);

    QTreeWidget* Ou1;
    QTreeWidget* Ou2;
};

} // namespace editor
