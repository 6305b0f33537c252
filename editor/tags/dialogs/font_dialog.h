#pragma once

#include "editor/tags/dialogs/tag_dialog.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace editor {

/// Builds a FONT start tag with bold, italic and underline tags around it.
class TFontsMor : public TagDialog {
public:
    explicit TFontsMor(QWidget* owner);

    QString FontTagOpen;
    /// Preset by the caller; OK appends the end tags of the styles.
    QString FontTagClose;

private:
    QWidget* makeNameGroup();
    QWidget* makeStyleGroup();
    QWidget* makeSizeGroup();
    QLayout* makeColorChoice();
    /// Shows the chosen family and styles in the sample.
    void fuenteEstilo();
    QColor sampleColor() const;
    void setSampleColor(const QColor& color);
    bool confirm() override;

    QListWidget* LstFamilies;
    QCheckBox* CNormal;
    QCheckBox* CBold;
    QCheckBox* CItalic;
    QCheckBox* CUnderline;
    QListWidget* LSize;
    QCheckBox* plus;
    QCheckBox* minus;
    /// The sample.
    QLabel* Fuente;
    bool FontColorChanged = false;
};

} // namespace editor
