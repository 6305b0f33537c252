#include "editor/tags/commands/document_setup.h"

#include "editor/tags/commands/insertion.h"
#include "editor/tags/markup/attributes.h"
#include "editor/tags/markup/body_tags.h"
#include "editor/text/memo.h"
#include "platform/desktop.h"
#include "platform/text.h"

namespace editor {
namespace {

constexpr QLatin1String headStart("<HEAD>");
constexpr QLatin1String headEndMarker("/HEAD");

enum class Outcome { found, notTag, notHead };

/// The line of the old element, of "<HEAD>", or the one that a new head goes in front of.
struct HeadPlace {
    Outcome outcome;
    qsizetype line;
};

void reportOldTag()
{
    platform::showInformation("The old tag was not erased and it is over the actual tag.");
}

qsizetype firstLineWith(const QStringList& lines, const QString& start)
{
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (lines[line].startsWith(start))
            return line;
    }
    return -1;
}

HeadPlace findHeadPlace(const QStringList& lines, const QString& element)
{
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (lines[line].startsWith('<' + element))
            return {Outcome::found, line};
        if (lines[line].contains(headEndMarker))
            break;
    }
    if (const qsizetype head = firstLineWith(lines, headStart); head >= 0)
        return {Outcome::notTag, head};
    return {Outcome::notHead, std::max<qsizetype>(firstLineWith(lines, "<BODY>"), 0)};
}

void tagHeaderSub(Memo& memo, const HeadPlace& place, const QString& element)
{
    const Memo::SingleChange change(memo);
    if (place.outcome == Outcome::notHead) {
        memo.insertLine(place.line, QString(headStart));
        memo.insertLine(place.line + 1, u"</HEAD>");
    } else if (place.outcome == Outcome::notTag &&
               memo.lines()[place.line].contains(headEndMarker)) {
        // A head that ends on its own first line has to make room.
        memo.insertAt(memo.lineStart(place.line) + headStart.size(), QString(lineEnd));
    }
    memo.insertLine(place.line + 1, {});
    memo.setCaret(memo.lineStart(place.line + 1));
    tagA(memo, element);
}

/// Puts `tag` on a line below the last tag that begins with `start`, or without one at the caret.
/// The caret keeps its place in the text. Tells whether there was such a tag.
bool insertBelowLast(Memo& memo, const QString& start, const QString& tag)
{
    const QString page = memo.text();
    const qsizetype oldTag = page.lastIndexOf(start, -1, Qt::CaseInsensitive);
    if (oldTag < 0) {
        insertBeforeSelection(memo, tag + lineEnd);
        return false;
    }
    const qsizetype oldTagEnd = std::max(oldTag, page.indexOf(u'>', oldTag));
    const qsizetype line = page.first(oldTagEnd).count(lineEnd) + 1;
    const qsizetype caret = memo.selectionStart();
    const bool caretMoves = caret >= memo.lineStart(line);
    memo.insertLine(line, tag);
    memo.setCaret(caretMoves ? caret + memo.length() - page.size() : caret);
    return true;
}

} // namespace

void tagHeader(Memo& memo, const QString& element)
{
    const QString name = platform::asciiUpper(element);
    const HeadPlace place = findHeadPlace(memo.lines(), name);
    tagHeaderSub(memo, place, name);
    if (place.outcome == Outcome::found && !memo.lastEditRefused())
        reportOldTag();
}

void actualizaBody(Memo& memo, const BodyValues& body)
{
    bool hadOldTag = false;
    {
        const Memo::SingleChange change(memo);
        hadOldTag = insertBelowLast(memo, "<BODY", bodyTag(body));
        if (!body.BodySound.isEmpty())
            hadOldTag |= insertBelowLast(memo, "<BGSOUND", '<' + soundTag(body.BodySound) + '>');
    }
    // A page too full for the new tag says so by itself, and there is no tag to speak of.
    if (hadOldTag && !memo.lastEditRefused())
        reportOldTag();
}

} // namespace editor
