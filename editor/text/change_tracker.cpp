/*
 * Keeps two whole copies of the memo's text, before and after the last change, and undoes by
 * swapping them.
 */
#include "editor/text/change_tracker.h"

#include "editor/text/memo.h"

#include <QScopedValueRollback>

#include <utility>

namespace editor {

ChangeTracker::ChangeTracker(Memo& memo) : m_memo(memo) {}

void ChangeTracker::reset()
{
    m_modified = false;
    m_canUndo = false;
    m_snapshotAfter = m_memo.text();
}

void ChangeTracker::record()
{
    if (m_undoing)
        return;
    m_modified = true;
    m_canUndo = true;
    m_snapshotBefore = std::exchange(m_snapshotAfter, m_memo.text());
    m_caret = m_memo.selectionStart();
}

void ChangeTracker::undo()
{
    if (!m_canUndo)
        return;
    // While this is set, record() ignores changes reported during replaceText(), which would
    // otherwise overwrite the snapshots just swapped.
    const QScopedValueRollback undoing(m_undoing, true);
    m_modified = true;
    std::swap(m_snapshotBefore, m_snapshotAfter);
    m_memo.replaceText(m_snapshotAfter, m_caret);
}

} // namespace editor
