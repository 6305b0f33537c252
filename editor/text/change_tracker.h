#pragma once

#include <QString>

namespace editor {

class Memo;

/// Knows whether a memo's text is saved, and keeps its one undo step.
class ChangeTracker {
public:
    explicit ChangeTracker(Memo& memo);

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    bool canUndo() const { return m_canUndo; }

    /// Takes the present text as saved, with nothing to undo.
    void reset();
    /// Records the present text as a step.
    void record();
    /// Goes back to the text before the last step; a second undo comes forward again.
    void undo();

private:
    Memo& m_memo;
    bool m_modified = false;
    bool m_canUndo = false;
    bool m_undoing = false;
    qsizetype m_caret = 0;
    QString m_snapshotBefore;
    QString m_snapshotAfter;
};

} // namespace editor
