/*
 * Menu commands that rewrite a memo's text through its public methods, so that line ends, size
 * limit and undo steps are handled there. Commands that need several edits hold a `SingleChange`.
 */
#include "editor/text/text_commands.h"

#include "editor/file_chooser.h"
#include "editor/text/memo.h"
#include "editor/window/page_file.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QRegularExpression>

namespace editor {
namespace {

/// How long a page may get by the insertion of a file.
constexpr qsizetype insertionLimit = 32000;

QString withoutEmptyLines(const QString& text)
{
    // A line is empty when its CR LF opens the text or follows another: "a" with three line ends
    // keeps one. Lines of blanks stay.
    static const QRegularExpression emptyLines("(?:\\A|(?<=\r\n))(?:\r\n)+");
    return QString(text).remove(emptyLines);
}

} // namespace

void changeCase(Memo& memo, LetterCase letterCase)
{
    const Memo::SingleChange change(memo);
    const qsizetype start = memo.selectionStart();
    const QString text = memo.selectedText();
    memo.replaceSelection(letterCase == LetterCase::Upper ? platform::ansiUpper(text)
                                                          : platform::ansiLower(text));
    // Uses the old length, so the conversion must keep the number of characters.
    memo.select(start, text.size());
}

void Deleteparagraphs1Click(Memo& memo)
{
    const QString text = memo.text();
    // Stripping the part before the selection in the same way gives the caret's new place.
    memo.replaceText(withoutEmptyLines(text),
                     withoutEmptyLines(text.first(memo.selectionStart())).size());
}

void Textfile1Click(Memo& memo)
{
    const QString path = OPENDia("Text documents (*.htm;*.txt)|*.htm;*.txt");
    if (path == cancelled)
        return;
    // One position is one byte, so the sum is in bytes; exactly 32000 still passes.
    if (memo.length() + platform::openForReading(path)->size() > insertionLimit) {
        platform::showInformation(pageTooLong);
        return;
    }
    memo.insertAt(memo.selectionStart(), platform::decodeText(platform::readFile(path)));
}

void writeHTML(Memo& memo)
{
    const Memo::SingleChange change(memo);
    memo.addLine(u"<HTML>\r\n<HEAD>\r\n<TITLE>Put your title here</TITLE>\r\n</HEAD>\r\n<BODY>");
    // `addLine` left the caret behind the body tag's line end; the next call moves it away.
    const qsizetype body = memo.selectionStart();
    memo.addLine(u"\r\n</BODY>\r\n</HTML>");
    memo.setCaret(body);
}

} // namespace editor
