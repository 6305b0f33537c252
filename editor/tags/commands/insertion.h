#pragma once

#include <QString>

// The ways in which tag commands change a page. Each is one undo step.
namespace editor {

class Memo;

/// Wraps the selection in `open` and `close`, with the caret behind; with no selection the caret
/// ends between them.
void tagDoble(Memo& memo, const QString& open, const QString& close);

/// Wraps the selection in the start and end tags of an element.
void tagA(Memo& memo, const QString& element);

/// Puts `text` in front of the selection, which stays in the page unselected.
void insertBeforeSelection(Memo& memo, const QString& text);

/// Puts a tag, given without its brackets, in front of the selection.
void tagB(Memo& memo, const QString& tag);

/// Inserts the rest of a tag: as it is at the caret, or trimmed and closed before a selection.
void tagt(Memo& memo, const QString& text);

/// Puts a tag, given without its brackets, at the caret or in front of every selected line. Gives
/// the number of these lines.
qsizetype tagSelectedLines(Memo& memo, const QString& tag);

/// Puts a tag, given without its brackets, and perhaps a line end before the selection; the caret
/// ends behind the selected text.
void tagSimpleRet(Memo& memo, const QString& tag, bool lineBreak);

/// Puts `open` and `close` on lines of their own around the selection, with the caret in front;
/// with no selection the caret ends on an empty line between them.
void wrapInLines(Memo& memo, const QString& open, const QString& close);

/// Wraps the selection in `open` and `close`; the caret always ends in front of `close`.
void wrapAndStayInside(Memo& memo, const QString& open, const QString& close);

} // namespace editor
