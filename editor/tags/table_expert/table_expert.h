#pragma once

#include "editor/tags/dialogs/tag_dialog.h"

class QSpinBox;
class QStackedWidget;

namespace engine {
class TPageView;
}

namespace editor {

class TableFields;
class TRowGrid;

/// The Table Expert: lays a table out in a grid and builds its whole text. It keeps its contents
/// from one use to the next.
class TTablaExpNet : public TagDialog {
public:
    explicit TTablaExpNet(QWidget* owner);

    /// The text of the table as it stands.
    QString procesaTabla();

private:
    QLayout* makeToolRow();
    void connectCounts();
    /// Switches between the grid and the rendered table.
    void display2Click();
    void clearGridClick();
    void prepare() override;
    bool confirm() override;

    TableFields* m_fields;
    QSpinBox* SCol;
    QSpinBox* Srow;
    QSpinBox* SHCol;
    QSpinBox* Shrow;
    TRowGrid* Grid1;
    engine::TPageView* Viewer;
    QStackedWidget* m_gridOrViewer;
};

} // namespace editor
