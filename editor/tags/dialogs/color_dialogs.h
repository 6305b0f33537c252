#pragma once

#include "editor/tags/dialogs/tag_dialog.h"
#include "editor/tags/markup/body_tags.h"

#include <vector>

class QCheckBox;

namespace editor {

class ColorRow;

/// Builds one colour as six hexadecimal digits.
class TFColor : public TagDialog {
public:
    explicit TFColor(QWidget* owner);

    void setColor(const QColor& color);

private:
    bool confirm() override;

    ColorRow* m_color;
};

/// Edits a page's background, sound and colours; OK writes them back to `body`. Mode "M" leaves
/// out the margins, the fixed background and the colours of visited and active links, which then
/// go back as they came.
class TBody : public TagDialog {
public:
    TBody(BodyValues& body, QWidget* owner);

private:
    struct Color {
        ColorRow* row;
        QWidget* sample;
    };

    QLayout* makeColors();
    void prepare() override;
    bool confirm() override;

    BodyValues& m_body;
    QLineEdit* EForm;
    QCheckBox* CFix;
    QLineEdit* EBGS;
    QCheckBox* loop;
    QLineEdit* ELM;
    QLineEdit* ETM;
    std::vector<Color> m_colors;
};

} // namespace editor
