#pragma once

#include "editor/tags/dialogs/tag_dialog.h"

class QRadioButton;
class QSpinBox;

// The dialogs for headings, paragraphs, lists and other blocks of text.
namespace editor {

/// Asks for the alignment of a heading or a paragraph.
class Tparrafo : public TagDialog {
public:
    explicit Tparrafo(QWidget* owner);

    /// "LEFT", "CENTER", "RIGHT" or empty.
    QString alignment() const;

private:
    QRadioButton* _left;
    QRadioButton* _center;
    QRadioButton* _right;
};

/// Asks for the width of preformatted text.
class Tpreform : public TagDialog {
public:
    explicit Tpreform(QWidget* owner);

    QLineEdit* const EWidth;

private:
    bool confirm() override;
};

/// Builds a BR tag without its brackets.
class Tlbreak : public TagDialog {
public:
    explicit Tlbreak(QWidget* owner);

private:
    bool confirm() override;

    QRadioButton* RLeft;
    QRadioButton* RRight;
};

/// Builds a BASEFONT tag without its brackets. Its mode is "3".
class TBaseFont : public TagDialog {
public:
    explicit TBaseFont(QWidget* owner);

private:
    void prepare() override;
    bool confirm() override;

    QSpinBox* Fuente;
};

/// Asks for the starting number of an ordered list.
class Tlistas : public TagDialog {
public:
    explicit Tlistas(QWidget* owner);

    QLineEdit* const Estart;

private:
    bool confirm() override;
};

} // namespace editor
