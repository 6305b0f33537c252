/*
 * Connects the find and replace dialogs to the searches in the memo. A command or a dialog's
 * button leads to `Find` or `Replace`, which read the text and options from the dialog at that
 * moment and report a text that was not found. Each dialog is made once and then kept, so later
 * searches use what it still holds.
 */
#include "editor/find/editor_search.h"

#include "editor/find/memo_search.h"
#include "editor/find/search_dialog.h"
#include "platform/desktop.h"

namespace editor {
namespace {

void reportNotFound(const QString& text)
{
    platform::showInformation("Cannot find \"" + text + "\".");
}

} // namespace

EditorSearch::EditorSearch(Memo& memo, QWidget* window)
    : QObject(window), m_memo(memo), m_window(window)
{
}

void EditorSearch::Buscar1Click()
{
    FindDialog1().present();
    offerFindNext();
}

void EditorSearch::FindNext1Click()
{
    // Also works before the find dialog was ever shown, since `FindDialog1` makes it on demand.
    Find(FindDialog1());
}

void EditorSearch::Buscaryreemplazar1Click()
{
    ReplaceDialog1().present();
}

void EditorSearch::offerFindNext()
{
    // Set before the signal, so that a slot asking `offersFindNext` already gets true. The signal
    // goes out on every call, not only the first.
    m_offersFindNext = true;
    emit findNextOffered();
}

SearchDialog& EditorSearch::FindDialog1()
{
    if (!m_findDialog) {
        m_findDialog = new SearchDialog(SearchDialog::Kind::Find, m_window);
        // Connected only on creation; connecting on each call would run several searches for one
        // press.
        connect(m_findDialog, &SearchDialog::findPressed, this, &EditorSearch::FindNext1Click);
    }
    return *m_findDialog;
}

SearchDialog& EditorSearch::ReplaceDialog1()
{
    if (!m_replaceDialog) {
        // The lambdas copy this local pointer, so each press reads this same dialog.
        auto* dialog = m_replaceDialog = new SearchDialog(SearchDialog::Kind::Replace, m_window);
        connect(dialog, &SearchDialog::findPressed, this, [this, dialog] { Find(*dialog); });
        connect(dialog, &SearchDialog::replacePressed, this,
                [this, dialog] { Replace(*dialog, false); });
        connect(dialog, &SearchDialog::replaceAllPressed, this,
                [this, dialog] { Replace(*dialog, true); });
    }
    return *m_replaceDialog;
}

void EditorSearch::Find(const SearchDialog& dialog)
{
    if (!SearchEditor(m_memo, dialog.findText(), dialog.options()))
        reportNotFound(dialog.findText());
}

void EditorSearch::Replace(const SearchDialog& dialog, bool all)
{
    // Replacing all shows no message from here, even when nothing matched.
    if (all)
        replaceAll(m_memo, dialog.findText(), dialog.replaceText(), dialog.options());
    else if (replaceAndFind(m_memo, dialog.findText(), dialog.replaceText(), dialog.options()) ==
             ReplaceOutcome::notFound)
        reportNotFound(dialog.findText());
}

} // namespace editor
