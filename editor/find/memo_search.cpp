#include "editor/find/memo_search.h"

#include "editor/text/memo.h"
#include "platform/text.h"

namespace editor {
namespace {

/// Leaves the caret on the side where the search goes on, so that it never enters the replacement.
/// False when the page had no room for the replacement.
bool replaceSelectedMatch(Memo& memo, const QString& text, const QString& replacement, bool down)
{
    const QString sought = platform::decodeText(platform::encodeText(text));
    if (text.isEmpty() || platform::ansiUpper(memo.selectedText()) != platform::ansiUpper(sought))
        return true;
    const qsizetype start = memo.selectionStart();
    memo.replaceSelection(replacement);
    if (memo.lastEditRefused())
        return false;
    if (!down)
        memo.setCaret(start);
    return true;
}

} // namespace

bool SearchEditor(Memo& memo, const QString& text, shared::SearchOptions options)
{
    const QByteArray sought = platform::encodeText(text);
    const auto match = shared::SearchTextBuffer(memo.bytes(), memo.selectionStart(),
                                                memo.selectionLength(), sought, options);
    if (match)
        memo.select(*match, sought.size());
    return match.has_value();
}

ReplaceOutcome replaceAndFind(Memo& memo, const QString& text, const QString& replacement,
                              shared::SearchOptions options)
{
    if (!replaceSelectedMatch(memo, text, replacement, options.down))
        return ReplaceOutcome::refused;
    return SearchEditor(memo, text, options) ? ReplaceOutcome::found : ReplaceOutcome::notFound;
}

void replaceAll(Memo& memo, const QString& text, const QString& replacement,
                shared::SearchOptions options)
{
    const Memo::SingleChange change(memo);
    if (replaceAndFind(memo, text, replacement, options) != ReplaceOutcome::found)
        return;

    // Thousands of edits take a moment in a copy and seconds in the widget.
    QByteArray page = memo.bytes();
    const QByteArray sought = platform::encodeText(text);
    const QByteArray substitute = platform::encodeText(replacement);
    qsizetype caret = 0;
    for (std::optional match = memo.selectionStart(); match;
         match = shared::SearchTextBuffer(page, caret, 0, sought, options)) {
        page.replace(*match, sought.size(), substitute);
        caret = options.down ? *match + substitute.size() : *match;
    }
    memo.replaceText(platform::decodeText(page), caret);
}

} // namespace editor
