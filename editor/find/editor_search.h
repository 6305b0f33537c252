#pragma once

#include <QObject>

namespace editor {

class Memo;
class SearchDialog;

/// The find and replace commands of one editor window.
class EditorSearch : public QObject {
    Q_OBJECT

public:
    EditorSearch(Memo& memo, QWidget* window);

    /// Shows the find dialog.
    void Buscar1Click();
    void FindNext1Click();
    /// Shows the replace dialog.
    void Buscaryreemplazar1Click();

    bool offersFindNext() const { return m_offersFindNext; }
    void offerFindNext();

signals:
    void findNextOffered();

private:
    /// The dialogs are made when first needed.
    SearchDialog& FindDialog1();
    SearchDialog& ReplaceDialog1();

    void Find(const SearchDialog& dialog);
    void Replace(const SearchDialog& dialog, bool all);

    Memo& m_memo;
    QWidget* m_window;
    SearchDialog* m_findDialog = nullptr;
    SearchDialog* m_replaceDialog = nullptr;
    bool m_offersFindNext = false;
};

} // namespace editor
