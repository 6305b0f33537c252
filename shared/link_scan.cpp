#include "shared/link_scan.h"

#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/links.h"
#include "shared/markup/markup_reader.h"

#include <algorithm>
#include <array>
#include <optional>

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
    std::string_view name;
    std::string_view attribute;
    LinkedFile (*fileOf)(const QString& value);
};

constexpr std::array fileTags{
    FileTag{"BODY", "BACKGROUND", embeddedFile},
    FileTag{"IMG", "SRC", embeddedFile},
    FileTag{"A", "HREF", linkTarget},
    FileTag{"BGSOUND", "SRC", backgroundSound},
};

/// Reads the rest of the tag as the engine does, and gives the value of its first attribute
/// `wanted`.
QString takeAttribute(MarkupReader& reader, std::string_view wanted)
{
    std::optional<std::string> found;
    for (ScannedAttribute attribute; reader.scanAttribute(attribute); attribute = {}) {
        if (!found && attribute.name == wanted)
            found = std::move(attribute.text);
    }
    reader.skipRestOfTag();
    return platform::decodeText(found.value_or(std::string()));
}

} // namespace

std::vector<LinkedFile> findLinkedFiles(QByteArrayView page)
{
    constexpr std::size_t longestName = 7;
    std::vector<LinkedFile> files;
    std::string_view text(page.data(), static_cast<std::size_t>(page.size()));
    text = text.substr(0, text.find(MarkupReader::endOfInput));
    const std::size_t firstBracket = text.find('<');
    if (firstBracket == std::string_view::npos)
        return files;

    // Every "<" is looked at, those in comments too, but the names and values are read as the
    // engine reads them, so that the files are those that the pages show.
    MarkupReader reader(text.substr(firstBracket + 1));
    do {
        std::array<char, longestName + 1> buffer{};
        const std::string_view name(buffer.data(), reader.scanName(buffer));
        const auto* tag = std::ranges::find(fileTags, name, &FileTag::name);
        if (tag == fileTags.end())
            continue;
        LinkedFile file = tag->fileOf(takeAttribute(reader, tag->attribute));
        if (!file.name.isEmpty())
            files.push_back(std::move(file));
    } while (reader.skipToNextBracket());
    return files;
}

} // namespace shared
