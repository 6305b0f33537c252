/*
 * Keeps a page's text in a QPlainTextEdit document whose form differs from the saved one: a line
 * end is one separator, and control characters are held as pictures. Text is converted on its way
 * in and out, and positions are converted to match. Keys, input methods, pastes and the public
 * methods make their edits inside a `SingleChange`. When the outermost one closes, the document is
 * compared with the last announced text, and the edit is then either signalled or rolled back.
 */
#include "editor/text/memo.h"

#include "editor/text/command_keys.h"
#include "platform/text.h"

#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace editor {
namespace {

constexpr int tabWidth = 8;

/// Carries a selection's exact bytes; plain text cannot tell a lone CR from part of a line end.
constexpr auto pageBytesType = "application/x-scribant-page";

/// Qt's document would take a lone CR for a line end and shows no control character, so these are
/// held as their pictures. No page can hold the pictures themselves: the code page lacks them.
constexpr char16_t firstControlPicture = 0x2400;
constexpr char16_t controlCount = 0x20;

// The trip through the code page comes first, so that a character it lacks is already a reference
// when positions are counted. A CR that is left after the replacement is a lone one and becomes
// 0x2400 + 0x0D = 0x240D.
QString toDocument(QStringView text)
{
    QString held = platform::decodeText(platform::encodeText(text)).replace("\r\n", "\n");
    for (QChar& character : held) {
        if (character.unicode() < controlCount && character != u'\t' && character != u'\n')
            character = QChar(firstControlPicture + character.unicode());
    }
    return held;
}

QString fromDocument(QString held)
{
    for (QChar& character : held) {
        const int control = character.unicode() - firstControlPicture;
        if (control >= 0 && control < controlCount)
            character = QChar(control);
    }
    return held.replace(QChar::ParagraphSeparator, "\r\n");
}

// The modifiers must be exactly Ctrl: Ctrl+Shift+Z is not matched.
bool isControlLetter(const QKeyEvent& event)
{
    return event.modifiers() == Qt::ControlModifier && event.key() >= Qt::Key_A &&
           event.key() <= Qt::Key_Z;
}

// Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+A are control letters as well, so `keyPressEvent` must test for
// these first.
bool isClipboardKey(const QKeyEvent& event)
{
    return event.matches(QKeySequence::Copy) || event.matches(QKeySequence::Cut) ||
           event.matches(QKeySequence::Paste) || event.matches(QKeySequence::SelectAll);
}

} // namespace

Memo::SingleChange::SingleChange(Memo& memo) : m_memo(memo)
{
    m_memo.beginChange();
}

Memo::SingleChange::~SingleChange()
{
    // The count must drop before the call, which does nothing while a change is open. With nested
    // changes, the inner ones therefore announce nothing.
    --m_memo.m_openChanges;
    m_memo.announceChange();
}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent)
{
    // Undo steps are taken from `changed` by the owner of the memo, so Qt keeps no second history.
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Catches edits made outside a `SingleChange`; inside one, the call returns at once.
    connect(this, &QPlainTextEdit::textChanged, this, &Memo::announceChange);
}

QString Memo::text() const
{
    // `toPlainText()` would turn no-break spaces into plain ones and so lose a byte value.
    return fromDocument(document()->toRawText());
}

QByteArray Memo::bytes() const
{
    return platform::encodeText(text());
}

qsizetype Memo::length() const
{
    // Qt counts a separator after the last block too, hence the 1. For "a", CR LF, "b" the count
    // is 4, and position 3 in block 1 gives 4 bytes.
    return textPosition(document()->characterCount() - 1);
}

void Memo::setText(QStringView text)
{
    // Must be declared before `change`: destructors run in reverse, so the announcement still sees
    // `m_loading` set and skips the size limit.
    const QScopedValueRollback loading(m_loading, true);
    const SingleChange change(*this);
    setPlainText(toDocument(text));
}

void Memo::replaceText(QStringView text, qsizetype caret)
{
    const SingleChange change(*this);
    const int topLine = verticalScrollBar()->value();
    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    whole.insertText(toDocument(text));
    // Restored before the caret is set, so that the view moves from the old place and no further
    // than needed.
    verticalScrollBar()->setValue(topLine);
    setCaret(caret);
}

QStringList Memo::lines() const
{
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines << fromDocument(block.text());
    // A document has at least one block, so `back()` finds an entry. The text "a" CR LF has the
    // blocks "a" and "", which gives one line; an empty text gives none.
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

qsizetype Memo::lineStart(qsizetype index) const
{
    if (index >= blockCount())
        return length();
    return textPosition(document()->findBlockByNumber(std::max<int>(index, 0)).position());
}

void Memo::insertLine(qsizetype index, QStringView line)
{
    // A block's length includes its separator, so more than 1 means that the last line holds text
    // and needs a line end first. Adding "b" to "a" inserts CR LF, "b", CR LF.
    const bool followsOpenLine = index >= blockCount() && document()->lastBlock().length() > 1;
    insertAt(lineStart(index), (followsOpenLine ? "\r\n" : "") + line.toString() + "\r\n");
}

void Memo::addLine(QStringView line)
{
    insertLine(blockCount(), line);
}

qsizetype Memo::selectionStart() const
{
    return textPosition(textCursor().selectionStart());
}

qsizetype Memo::selectionLength() const
{
    // Both ends are converted before subtracting, so that a selected line end counts two.
    return textPosition(textCursor().selectionEnd()) - selectionStart();
}

QString Memo::selectedText() const
{
    return fromDocument(textCursor().selectedText());
}

void Memo::select(qsizetype start, qsizetype length)
{
    QTextCursor cursor(document());
    cursor.setPosition(documentPosition(start));
    cursor.setPosition(documentPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void Memo::setCaret(qsizetype position)
{
    select(position, 0);
}

void Memo::replaceSelection(QStringView text)
{
    const SingleChange change(*this);
    // `textCursor()` returns a copy. The insertion moves it behind the new text, and handing it
    // back puts the visible caret there.
    QTextCursor cursor = textCursor();
    cursor.insertText(toDocument(text));
    setTextCursor(cursor);
}

void Memo::insertAt(qsizetype position, QStringView text)
{
    setCaret(position);
    replaceSelection(text);
}

bool Memo::event(QEvent* event)
{
    // Qt's text control claims Ctrl+Z, Ctrl+K, Ctrl+E and more for itself; the menus come first.
    if (event->type() == QEvent::ShortcutOverride &&
        isControlLetter(*static_cast<QKeyEvent*>(event))) {
        // An ignored override leaves the key to the shortcuts. If none takes it, it comes back as
        // a key press.
        event->ignore();
        return false;
    }
    return QPlainTextEdit::event(event);
}

void Memo::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setTabStopDistance(tabWidth * QFontMetricsF(font()).horizontalAdvance(u'x'));
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    // Opened before the key acts, to note the selection a refusal goes back to. Shift+Enter is
    // handled here because Qt would insert U+2028, which starts no new block. Characters outside
    // the code page go through `replaceSelection` to become references.
    const SingleChange change(*this);
    if (isClipboardKey(*event))
        QPlainTextEdit::keyPressEvent(event);
    else if (isControlLetter(*event) || typesCommandKey(*event))
        event->ignore(); // Qt would delete a whole line for Ctrl+U, and type the letter of Alt+E.
    else if (event->matches(QKeySequence::InsertLineSeparator))
        replaceSelection(u"\r\n");
    else if (!platform::fitsCodePage(event->text()))
        replaceSelection(event->text());
    else
        QPlainTextEdit::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    const SingleChange change(*this);
    // The replacement range must be passed on, as it would otherwise be reset to 0.
    event->setCommitString(toDocument(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

QMimeData* Memo::createMimeDataFromSelection() const
{
    QString selection = selectedText();
    auto* data = new QMimeData;
    // The exact bytes must be taken first, because `replace` below alters `selection` itself.
    data->setData(pageBytesType, platform::encodeText(selection));
    data->setText(selection.replace("\r\n", "\n"));
    return data;
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    // The exact bytes win over the plain text, in which a lone CR and a line end look alike.
    if (source->hasFormat(pageBytesType))
        replaceSelection(platform::decodeText(source->data(pageBytesType)));
    else if (source->hasText())
        replaceSelection(source->text());
}

qsizetype Memo::textPosition(int documentPosition) const
{
    // The block number is the number of line ends before the position, and each is one character
    // longer in `text()`. In "ab", CR LF, "cd", document position 4 gives 4 + 1 = 5.
    return documentPosition + document()->findBlock(documentPosition).blockNumber();
}

int Memo::documentPosition(qsizetype textPosition) const
{
    // The first place of the document that is not before the position.
    int low = 0;
    // Bisection works because `textPosition` grows with its argument. In "ab", CR LF, "cd",
    // position 3 lies inside the line end; document positions 2 and 3 give 2 and 4, so the answer
    // is 3. Positions outside the text end at 0 or at the last place.
    int high = document()->characterCount() - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (this->textPosition(middle) < textPosition)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void Memo::beginChange()
{
    // Inner changes must not overwrite the selection that the outermost one noted.
    if (m_openChanges++ > 0)
        return;
    m_lastEditRefused = false;
    const QTextCursor cursor = textCursor();
    m_anchorBefore = cursor.anchor();
    m_caretBefore = cursor.position();
}

void Memo::announceChange()
{
    if (m_openChanges > 0)
        return;
    // Also ends the call that `restoreAnnouncedText` causes through `textChanged`, as the text is
    // then the announced one again.
    QString current = document()->toRawText();
    if (current == m_announcedText)
        return;
    const qsizetype currentLength = length();
    // With a limit of 100 and a loaded text of 120, cutting to 110 passes, though still too long,
    // but typing on to 111 is refused.
    if (currentLength > m_sizeLimit && currentLength > m_announcedLength && !m_loading) {
        restoreAnnouncedText();
        m_lastEditRefused = true;
        emit refused(currentLength);
        return;
    }
    m_lastEditRefused = false;
    // Stored before the signal, so that a slot which edits the memo is compared with the new
    // state.
    m_announcedText = std::move(current);
    m_announcedLength = currentLength;
    emit changed();
}

void Memo::restoreAnnouncedText()
{
    const int topLine = verticalScrollBar()->value();
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(m_announcedText);
    const int end = document()->characterCount() - 1;
    cursor.setPosition(std::min(m_anchorBefore, end));
    cursor.setPosition(std::min(m_caretBefore, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(topLine);
}

} // namespace editor
