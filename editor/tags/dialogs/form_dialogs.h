#pragma once

#include "editor/tags/dialogs/tag_dialog.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

// The dialogs for forms and their controls.
namespace editor {

/// Builds the FORM start tag and a line end.
class TFormas1 : public TagDialog {
public:
    explicit TFormas1(QWidget* owner);

private:
    bool confirm() override;

    QLineEdit* EForm;
    QRadioButton* RPost;
    QRadioButton* RGet;
};

/// Builds an INPUT tag without its brackets.
class TFormas2 : public TagDialog {
public:
    explicit TFormas2(QWidget* owner);

private:
    /// Offers the fields that the chosen type has.
    void CinChange();
    bool confirm() override;

    QComboBox* Cin;
    QLineEdit* EName;
    QLineEdit* EValue;
    QLineEdit* ESize;
    QLineEdit* EMax;
};

/// Builds the SELECT start tag without its closing bracket.
class TFormas3 : public TagDialog {
public:
    explicit TFormas3(QWidget* owner);

private:
    bool confirm() override;

    QLineEdit* EName;
    QLineEdit* Enum;
    QCheckBox* EM;
};

/// Builds an OPTION tag without its brackets.
class TFormas4 : public TagDialog {
public:
    explicit TFormas4(QWidget* owner);

private:
    bool confirm() override;

    QLineEdit* EV;
    QCheckBox* Csel;
};

/// Builds the TEXTAREA start tag.
class TFormas5 : public TagDialog {
public:
    explicit TFormas5(QWidget* owner);

private:
    bool confirm() override;

    QLineEdit* EN;
    QLineEdit* Erows;
    QLineEdit* Ecols;
};

} // namespace editor
