#pragma once

#include "editor/tags/dialogs/tag_dialog.h"
#include "editor/tags/markup/table_tags.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace editor {

class ColorSquare;

/// The fields for a table's measures and caption, which the Table Expert has too.
class TableFields : public QWidget {
public:
    TableFields();

    TableValues values() const;
    /// Whether the measures can be written; if not, says why.
    bool acceptsValues() const;
    /// The measures beside the caption, which a narrow screen may put one under the other.
    QBoxLayout* measuresAndCaption() const;

    QLineEdit* const ETW;
    QCheckBox* const CB;
    QLineEdit* const EBW;
    QLineEdit* const ECS;
    QLineEdit* const ECP;

private:
    QLineEdit* ECT;
    QRadioButton* RTop;
    QRadioButton* RBottom;
};

/// Builds the TABLE start tag and the caption, each with its line end.
class TTablaNet : public TagDialog {
public:
    explicit TTablaNet(QWidget* owner);

private:
    bool confirm() override;

    TableFields* m_fields;
};

/// Builds the attributes of a row or a cell.
class TTabla2N : public TagDialog {
public:
    explicit TTabla2N(QWidget* owner);

    /// Holds what only cells have: spans, width and colour.
    QWidget* const Panel1;

private:
    bool confirm() override;

    QComboBox* CalH;
    QComboBox* CalV;
    QLineEdit* ERS;
    QLineEdit* ECS;
    QLineEdit* ECW;
    QCheckBox* CPerc;
    ColorSquare* Shape1;
};

} // namespace editor
