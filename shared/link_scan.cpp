#include "shared/link_scan.h"

#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/links.h"

#include <algorithm>
#include <array>

namespace shared {
namespace {

LinkedFile embeddedFile(const QString& value)
{
    return {value, !value.startsWith(u'#') && !platform::extensionPart(value).isEmpty()};
}

LinkedFile backgroundSound(const QString& value)
{
    return embeddedFile(backgroundSoundFile(value));
}

LinkedFile linkTarget(const QString& value)
{
    return {linkedFile(value)};
}

struct FileTag {
    QStringView name;
    QStringView attribute;
    LinkedFile (*fileOf)(const QString& value);
};

constexpr std::array fileTags{
    FileTag{u"BODY", u"BACKGROUND", embeddedFile},
    FileTag{u"IMG", u"SRC", embeddedFile},
    FileTag{u"A", u"HREF", linkTarget},
    FileTag{u"BGSOUND", u"SRC", backgroundSound},
};

bool isWhite(QChar character)
{
    return character <= u' ';
}

bool isBracket(QChar character)
{
    return character == u'<' || character == u'>';
}

bool sameName(QStringView first, QStringView second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

/// Walks a page from tag to tag, in one pass however broken the page is.
class TagReader {
public:
    explicit TagReader(QStringView text) : m_rest(text) {}

    /// Moves behind the next "<"; false when there is none.
    bool findTag()
    {
        takeUntil([](QChar character) { return character == u'<'; });
        return skip(u'<');
    }

    QStringView takeName()
    {
        return takeUntil([](QChar character) {
            return isWhite(character) || isBracket(character) || character == u'=';
        });
    }

    /// Reads the rest of the tag and gives the first value of its attribute `wanted`.
    QString takeAttribute(QStringView wanted)
    {
        QStringView found;
        while (skipWhite() && !isBracket(m_rest.front())) {
            const QStringView name = takeName();
            skipWhite();
            const QStringView value = skip(u'=') ? takeValue() : QStringView();
            if (found.isEmpty() && sameName(name, wanted))
                found = value;
        }
        // As on the shown page, a value that is broken over lines joins without a blank.
        return found.toString().remove(u'\r').remove(u'\n');
    }

private:
    QStringView take(qsizetype count)
    {
        const QStringView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    template <typename Predicate>
    QStringView takeUntil(Predicate stops)
    {
        return take(std::find_if(m_rest.begin(), m_rest.end(), stops) - m_rest.begin());
    }

    bool skip(QChar character) { return m_rest.startsWith(character) && !take(1).isEmpty(); }

    /// False at the end of the text.
    bool skipWhite()
    {
        takeUntil([](QChar character) { return !isWhite(character); });
        return !m_rest.isEmpty();
    }

    QStringView takeValue()
    {
        skipWhite();
        for (const QChar quote : {u'"', u'\''}) {
            if (skip(quote))
                return takeQuoted(quote);
        }
        return takeUntil(
            [](QChar character) { return isWhite(character) || isBracket(character); });
    }

    /// A quote that is still open where the next tag starts ends with its own tag.
    QStringView takeQuoted(QChar quote)
    {
        bool passedTagEnd = false;
        for (qsizetype i = 0; i < m_rest.size() && !(passedTagEnd && m_rest[i] == u'<'); ++i) {
            if (m_rest[i] == quote)
                return take(i + 1).chopped(1);
            passedTagEnd = passedTagEnd || m_rest[i] == u'>';
        }
        return takeUntil([](QChar character) { return character == u'>'; });
    }

    QStringView m_rest;
};

} // namespace

std::vector<LinkedFile> findLinkedFiles(QByteArrayView page)
{
    const QString text = platform::decodeText(page);
    std::vector<LinkedFile> files;
    for (TagReader reader(text); reader.findTag();) {
        const QStringView name = reader.takeName();
        const auto* tag = std::ranges::find_if(
            fileTags, [name](const FileTag& candidate) { return sameName(name, candidate.name); });
        if (tag == fileTags.end())
            continue;
        LinkedFile file = tag->fileOf(reader.takeAttribute(tag->attribute));
        if (!file.name.isEmpty())
            files.push_back(std::move(file));
    }
    return files;
}

} // namespace shared
