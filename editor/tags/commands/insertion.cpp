/*
 * Builds the tag commands' edits from a few Memo operations around the selection. The functions
 * that put text on both sides go through wrap, then move the caret if they want it elsewhere.
 * Where several edits belong together a SingleChange spans them, and these may nest, as when
 * wrapInLines calls wrap.
 */
#include "editor/tags/commands/insertion.h"

#include "editor/tags/markup/attributes.h"
#include "editor/text/memo.h"
#include "shared/utilities.h"

namespace editor {
namespace {

/// Leaves the caret behind `close` and gives the position in front of it.
qsizetype wrap(Memo& memo, const QString& open, const QString& close)
{
    const Memo::SingleChange change(memo);
    // The length is read first because the insertion drops the selection and leaves the caret
    // behind `open`. With "b" selected in "abc" and "<B>" as `open`, the caret moves to 4, `end`
    // is 5, and `close` goes in there.
    const qsizetype length = memo.selectionLength();
    insertBeforeSelection(memo, open);
    const qsizetype end = memo.selectionStart() + length;
    memo.insertAt(end, close);
    return end;
}

} // namespace

void tagDoble(Memo& memo, const QString& open, const QString& close)
{
    if (memo.selectionLength() == 0)
        wrapAndStayInside(memo, open, close);
    else
        wrap(memo, open, close);
}

void tagA(Memo& memo, const QString& element)
{
    tagDoble(memo, '<' + element + '>', "</" + element + '>');
}

void insertBeforeSelection(Memo& memo, const QString& text)
{
    memo.insertAt(memo.selectionStart(), text);
}

void tagB(Memo& memo, const QString& tag)
{
    insertBeforeSelection(memo, '<' + tag + '>');
}

void tagt(Memo& memo, const QString& text)
{
    const QString selected = memo.selectedText();
    memo.replaceSelection(selected.isEmpty() ? text : shared::TrimBlanks(text) + '>' + selected);
}

qsizetype tagSelectedLines(Memo& memo, const QString& tag)
{
    const QString selected = memo.selectedText();
    QStringList lines = selected.split(lineEnd);
    // A selection that ends with a line end splits into one extra, empty part, which gets no tag:
    // two full lines give three parts and a count of 2. An empty selection gives one empty part,
    // so the tag still goes in at the caret, but the result is 0.
    const qsizetype count = lines.size() - (selected.endsWith(lineEnd) ? 1 : 0);
    for (qsizetype line = 0; line < count; ++line)
        lines[line].prepend('<' + tag + '>');
    memo.replaceSelection(lines.join(lineEnd));
    return selected.isEmpty() ? 0 : count;
}

void tagSimpleRet(Memo& memo, const QString& tag, bool lineBreak)
{
    // The empty end text is there for wrap's caret, which ends behind the selected text.
    wrap(memo, '<' + tag + '>' + (lineBreak ? lineEnd : QString()), {});
}

void wrapInLines(Memo& memo, const QString& open, const QString& close)
{
    const Memo::SingleChange change(memo);
    // Both values are taken before wrap changes the selection. `start` stays valid because nothing
    // is inserted ahead of it.
    const qsizetype start = memo.selectionStart();
    const bool hadSelection = memo.selectionLength() > 0;
    const qsizetype inside = wrap(memo, open + lineEnd, lineEnd + close);
    memo.setCaret(hadSelection ? start : inside);
}

void wrapAndStayInside(Memo& memo, const QString& open, const QString& close)
{
    const Memo::SingleChange change(memo);
    memo.setCaret(wrap(memo, open, close));
}

} // namespace editor
