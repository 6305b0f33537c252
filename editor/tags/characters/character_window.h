#pragma once

#include "editor/tags/side_window.h"

#include <functional>

class QTableWidget;

namespace editor {

/// The special-characters window: a table of character entities to insert.
class Tmetacaracteres : public SideWindow {
public:
    explicit Tmetacaracteres(QMainWindow& mainWindow);

    /// An entry was clicked, or Enter pressed on it.
    std::function<void(const QString& syntax)> OnInsert;

    /// Shows the window or, when it is shown already, rolls it up or down.
    void present();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// Fills the grid.
    void cargarTabla();
    /// What the columns but the description take of the window's width.
    int otherColumnsWidth() const;
    void fitColumns();
    void insertCurrent();
    /// Makes the first row whose name begins with the key's character the current one.
    void jumpTo(int key);

    QTableWidget* tabla;
};

} // namespace editor
