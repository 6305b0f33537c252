#pragma once

#include <QMdiArea>

namespace editor {

class Tedicion;

/// The area that holds the editor windows, and their arrangement in it.
class Workspace : public QMdiArea {
public:
    explicit Workspace(QWidget* parent = nullptr);

    /// The open editor windows.
    QList<Tedicion*> editors(WindowOrder order = CreationOrder) const;
    /// Also while another window, such as a palette, has the keyboard. Null without editors.
    Tedicion* activeEditor() const;
    /// Restores `editor` if it is minimised and brings it to the front.
    void activate(Tedicion& editor);

    void cascade();
    /// Horizontal tiles lie one above the other.
    void tile(Qt::Orientation orientation);
    void cycle();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<Tedicion*> restoredEditors(WindowOrder order) const;
    /// The area less the row of minimised windows.
    QRect roomAboveIcons() const;
};

} // namespace editor
