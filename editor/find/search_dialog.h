#pragma once

#include "shared/text_search.h"

#include <QDialog>

class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace editor {

/// The modeless find dialog or, with a field and two buttons more, the replace dialog.
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    enum class Kind { Find, Replace };

    SearchDialog(Kind kind, QWidget* parent);

    QString findText() const;
    QString replaceText() const;
    shared::SearchOptions options() const;

    /// Shows the dialog a quarter across and a third down the screen, ready for typing.
    void present();

signals:
    void findPressed();
    void replacePressed();
    void replaceAllPressed();

private:
    QLayout* createFields(Kind kind);
    QLayout* createOptions();
    QLayout* createButtons(Kind kind);
    void addButton(QBoxLayout& column, const char* name, const QString& caption,
                   void (SearchDialog::*pressed)());

    QLineEdit* m_findText;
    /// Null in the find dialog.
    QLineEdit* m_replaceText = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QRadioButton* m_down = nullptr;
};

} // namespace editor
