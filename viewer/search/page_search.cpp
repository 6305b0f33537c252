#include "viewer/search/page_search.h"

#include "platform/desktop.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/formats/hte_cipher.h"
#include "viewer/publication.h"

#include <QFile>

#include <algorithm>

namespace viewer {
namespace {

using EntityTable = std::array<QByteArray, 256>;

/// In a publication "Ñ" and "ñ" count as letters.
constexpr shared::WordSeparators wordSeparators = shared::wordSeparatorsExcept("\xD1\xF1");

constexpr std::pair<int, const char*> namedEntities[] = {
    {34, "&quot;"}, {38, "&amp;"}, {60, "&lt;"},    {139, "&lt;"},
    {62, "&gt;"},   {155, "&gt;"}, {222, "&THORN;"}};
/// The first and last codes of the characters that are written by number.
constexpr std::pair<int, int> numberedEntities[] = {{160, 191}, {208, 208}, {247, 247}};

/// The spelling of each character in a page; code 0 has none.
EntityTable cargaBeta()
{
    EntityTable table;
    for (int code = 1; code < std::ssize(table); ++code)
        table[code] = QByteArray(1, static_cast<char>(code));
    for (const auto& [code, entity] : namedEntities)
        table[code] = entity;
    for (const auto& [first, last] : numberedEntities) {
        for (int code = first; code <= last; ++code)
            table[code] = "&#" + QByteArray::number(code) + ';';
    }
    return table;
}

bool FindTextInBuffer(QByteArrayView buffer, QByteArrayView word, shared::SearchOptions options)
{
    return shared::SearchTextBuffer(buffer, 0, 0, word, options, wordSeparators).has_value();
}

/// Restores a part and searches it while it is still in the cache, one pass over the page.
bool findInScrambledPage(QByteArray& page, QByteArrayView word, shared::SearchOptions options)
{
    constexpr qsizetype partSize = 4096;
    const shared::ForwardSearch search(word, options, wordSeparators);
    shared::PageRestorer restorer(page.data(), page.size());
    qsizetype from = 0;
    while (!restorer.done()) {
        restorer.restoreMore(partSize);
        const QByteArrayView restored(page.data(), restorer.restored());
        // Until the whole text is there, a match needs the byte after it to be restored too.
        const qsizetype to = restored.size() - word.size() + (restorer.done() ? 1 : 0);
        if (search.find(restored, from, to))
            return true;
        from = std::max(from, to);
    }
    return false;
}

} // namespace

QByteArray convierteCarExtendidos(const QString& word)
{
    static const EntityTable SearchEntityTable = cargaBeta();
    QByteArray spelled;
    for (const char32_t character : word.toUcs4()) {
        const auto code = platform::encodeChar(character);
        spelled += code ? SearchEntityTable[*code]
                        : platform::encodeText(QString::fromUcs4(&character, 1));
    }
    return spelled;
}

bool SearchPageFile(QByteArrayView word, const QString& name, bool scrambled,
                    shared::SearchOptions options, QByteArray& page)
{
    // Only a beep tells of a page that cannot be read, so the file is read without the checks
    // that would explain why.
    QFile file(platform::resolvePath(name));
    bool read = file.open(QIODevice::ReadOnly);
    if (read) {
        page.resize(file.size());
        read = file.read(page.data(), page.size()) == page.size();
    }
    if (!read) {
        platform::beep();
        return false;
    }
    return scrambled ? findInScrambledPage(page, word, options)
                     : FindTextInBuffer(page, word, options);
}

std::optional<int> findPage(const Publication& publication, int first, int last,
                            QByteArrayView word, shared::SearchOptions options)
{
    last = std::min(last, publication.LastPageIndex());
    QByteArray page;
    for (int index = std::max(first, 0); index <= last; ++index) {
        QString name = publication.PageList[index];
        if (!platform::isAbsoluteName(name))
            name.prepend(publication.PublicationFolder);
        if (SearchPageFile(word, name, publication.ScrambledPages, options, page))
            return index;
    }
    return std::nullopt;
}

} // namespace viewer
