#pragma once

#include "editor/tags/dialogs/tag_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;

// The dialogs for links of all kinds, anchors and pictures.
namespace editor {

/// Builds the A start tag of a hypertext link. Mode "b" asks for the address only.
class TLink : public TagDialog {
public:
    explicit TLink(QWidget* owner);

private:
    void prepare() override;
    bool confirm() override;

    QLineEdit* EHREF;
    QLineEdit* EName;
    QLineEdit* ETitle;
    QComboBox* CRelO;
    QComboBox* CRelR;
    QLineEdit* EShape;
    QString m_chosenFile;
};

/// Asks for one name or text, which may not be empty.
class TFName : public TagDialog {
public:
    /// How the caller writes the text, which decides what it may hold.
    enum class Use { QuotedName, Comment };

    explicit TFName(QWidget* owner);

    QLineEdit* const EName;
    QLabel* const Lname;
    Use use = Use::QuotedName;

private:
    bool confirm() override;
};

/// Builds an IMG tag without its brackets.
class TimagenN : public TagDialog {
public:
    explicit TimagenN(QWidget* owner);

private:
    bool confirm() override;

    QLineEdit* EImage;
    QLineEdit* EText;
    QComboBox* Calignment;
    QCheckBox* _border;
    QCheckBox* CMap;
};

/// Asks for the text of a pop-up note.
class TpopUpF : public TagDialog {
public:
    explicit TpopUpF(QWidget* owner);

    QString note() const;

private:
    bool confirm() override;

    QPlainTextEdit* Memo1;
};

/// Asks for the place and size of a video.
class TaviFORM : public TagDialog {
public:
    explicit TaviFORM(QWidget* owner);

    /// After OK: left, top, width and height as typed, each followed by a comma.
    QString AviPlacement;
    /// The video's file name, which the caller puts after the placement.
    QString videoFile;

private:
    bool confirm() override;

    QLineEdit* _left;
    QLineEdit* _top;
    QLineEdit* _width;
    QLineEdit* _height;
};

} // namespace editor
