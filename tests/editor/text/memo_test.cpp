/*
 * Checks the text control on its own: bytes that survive loading and the clipboard, positions that
 * count a line end as two, whole-line edits, characters outside the page's encoding, change
 * signals and the size limit. The tests call its methods or send it events directly, without an
 * editor window.
 */
#include "editor/text/memo.h"

#include "platform/text.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace editor {
namespace {

TEST(Memo, KeepsEveryByteAlsoThroughTheClipboard)
{
    QByteArray page = "lone\rcr, then one before a line end\r\r\n";
    // A line feed goes in as CR LF, because the memo turns a lone one into that pair and the bytes
    // would not come back the same.
    for (int byte = 0; byte < 256; ++byte)
        page += byte == '\n' ? QByteArray("\r\n") : QByteArray(1, static_cast<char>(byte));
    Memo memo;
    memo.setText(platform::decodeText(page));
    EXPECT_EQ(memo.bytes(), page);
    EXPECT_EQ(memo.length(), page.size());

    memo.selectAll();
    memo.cut();
    EXPECT_EQ(memo.length(), 0);
    memo.paste();
    EXPECT_EQ(memo.bytes(), page);
}

TEST(Memo, CountsALineEndAsTwoPositions)
{
    Memo memo;
    memo.setText(u"ab\ncd\r\n\r\nef");
    // The lone line feed has become two positions, so "d" is at 5. "d", two line ends and "e" make
    // 1 + 4 + 1 = 6.
    memo.select(5, 6);
    EXPECT_EQ(memo.selectedText(), "d\r\n\r\ne");
    EXPECT_EQ(memo.selectionStart(), 5);
    EXPECT_EQ(memo.selectionLength(), 6);
    // Positions outside the text are brought to its ends, 0 and 12, and 3, between CR and LF,
    // moves on to 4.
    for (const auto& [wanted, reached] : {std::pair{-4, 0}, {2, 2}, {3, 4}, {99, 12}}) {
        memo.setCaret(wanted);
        EXPECT_EQ(memo.selectionStart(), reached);
    }
}

TEST(Memo, InsertsWholeLines)
{
    Memo memo;
    memo.addLine(u"b");
    memo.replaceSelection(u"c");
    // "c" has no line end yet; addLine finishes that line before it adds "d".
    memo.addLine(u"d");
    memo.insertLine(0, u"a");
    EXPECT_EQ(memo.text(), "a\r\nb\r\nc\r\nd\r\n");
    EXPECT_EQ(memo.selectionStart(), memo.lineStart(1));

    // A lone CR is no line end of the memo, so its lines count as its line starts do.
    memo.setText(u"a\rb\r\n</HEAD>\r\n");
    // The last line end starts no further, empty line. The second line begins at 5: three
    // characters and CR LF.
    EXPECT_EQ(memo.lines(), (QStringList{"a\rb", "</HEAD>"}));
    EXPECT_EQ(memo.lineStart(1), 5);
    memo.setText(u"");
    EXPECT_EQ(memo.lines(), QStringList());
}

TEST(Memo, TurnsForeignCharactersIntoReferencesHoweverTheyArrive)
{
    Memo memo;
    // Built by hand, since the character belongs to no key code.
    QKeyEvent key(QEvent::KeyPress, 0, {}, "Ω");
    QApplication::sendEvent(&memo, &key);
    QInputMethodEvent composed;
    composed.setCommitString("é字");
    QApplication::sendEvent(&memo, &composed);
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    // The euro sign is in Windows-1252 and stays. The emoji is a surrogate pair but must become
    // one reference.
    QApplication::clipboard()->setText("€😀␍");
    memo.paste();
    EXPECT_EQ(memo.text(), "&#937;é&#23383;\r\n€&#128512;&#9229;");
}

TEST(Memo, AnnouncesJoinedEditsOnce)
{
    Memo memo;
    const QSignalSpy changes(&memo, &Memo::changed);
    {
        // Holds the signal back until the end of the block, so the two insertions announce
        // themselves once.
        const Memo::SingleChange change(memo);
        memo.insertAt(0, u"b");
        memo.insertAt(0, u"a");
    }
    EXPECT_EQ(changes.count(), 1);
    memo.selectAll();
    // Selecting, a new font and Ctrl+U leave the text alone and must not count as changes.
    memo.setFont(QFont("Liberation Serif", 20));
    QTest::keyClick(&memo, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(changes.count(), 1);
    QTest::keyClick(&memo, 'x');
    EXPECT_EQ(changes.count(), 2);
}

TEST(Memo, UndoesWholeAnEditThatPassesItsLimit)
{
    Memo memo;
    memo.setSizeLimit(10);
    memo.setText(u"0123456789ab");
    const QSignalSpy changes(&memo, &Memo::changed);
    const QSignalSpy refusals(&memo, &Memo::refused);

    memo.select(0, 1);
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.text(), "123456789ab") << "a loaded text may be longer, but only shrink";
    memo.select(1, 2);
    {
        const Memo::SingleChange change(memo);
        // 11 + 1 + 2 = 14 bytes pass the limit of 10, so the first insertion is undone too and the
        // selection comes back.
        memo.insertAt(0, u"x");
        memo.insertAt(memo.length(), u"\n");
    }
    EXPECT_EQ(memo.text(), "123456789ab");
    EXPECT_EQ(memo.selectionStart(), 1);
    EXPECT_EQ(memo.selectionLength(), 2);
    memo.setCaret(1);
    QTest::keyClick(&memo, 'y');
    EXPECT_EQ(memo.text(), "123456789ab");
    ASSERT_EQ(refusals.count(), 2);
    EXPECT_EQ(refusals.front().front().value<qsizetype>(), 14) << "a line end takes two bytes";

    memo.select(1, 2);
    QTest::keyClicks(&memo, "z");
    memo.select(0, 2);
    memo.replaceSelection(u"-");
    memo.insertAt(0, u"+");
    // Exactly 10 characters, which the limit still allows. The four changes are the deletion and
    // the last three edits; refused ones send no changed signal.
    EXPECT_EQ(memo.text(), "+-456789ab");
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(refusals.count(), 2);
}

} // namespace
} // namespace editor
