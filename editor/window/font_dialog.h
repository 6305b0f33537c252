#pragma once

#include "editor/window/appearance.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace editor {

/// Chooses the font of the source text. Qt's own font dialog has no colour.
class FontDialog : public QDialog {
    Q_OBJECT

public:
    FontDialog(const EditorAppearance& start, QWidget* parent);

    EditorFont chosenFont() const;

private:
    QCheckBox* addStyleBox(const char* name, const QString& caption, bool checked);
    void layOut();
    void chooseColor();
    void showSample();

    QColor m_textColor;
    QColor m_backColor;
    QListWidget* m_names;
    QSpinBox* m_size;
    QPushButton* m_colorButton;
    QLabel* m_sample;
    QCheckBox* m_bold;
    QCheckBox* m_italic;
    QCheckBox* m_underline;
    QCheckBox* m_strikeOut;
};

} // namespace editor
