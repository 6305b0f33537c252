/*
 * Turns texts from a page into numbers, colours and file names. The functions share no state and
 * report unusable numbers and colours through their result, as 0 or an empty optional. Both number
 * and colour reading end in `readNumber`, which takes a text whole or not at all.
 */
#include "engine/parse/values.h"

#include "platform/text.h"

#include <QColor>

#include <algorithm>
#include <charconv>
#include <string>

namespace engine {
namespace {

// Longer colour texts are cut to this first, so whatever follows the tenth character has no
// effect.
constexpr std::size_t maxColorLength = 10;

constexpr std::pair<std::string_view, QRgb> namedColors[] = {
    {"BLACK", 0x000000},  {"MAROON", 0x800000},  {"GREEN", 0x008000}, {"OLIVE", 0x808000},
    {"NAVY", 0x000080},   {"PURPLE", 0x800080},  {"TEAL", 0x008080},  {"GRAY", 0x808080},
    {"SILVER", 0xC0C0C0}, {"RED", 0xFF0000},     {"LIME", 0x00FF00},  {"YELLOW", 0xFFFF00},
    {"BLUE", 0x0000FF},   {"FUCHSIA", 0xFF00FF}, {"AQUA", 0x00FFFF},  {"WHITE", 0xFFFFFF},
};

/// The number that makes up all of `text`.
template <typename Number>
std::optional<Number> readNumber(std::string_view text, int base)
{
    Number number = 0;
    const char* end = text.data() + text.size();
    // `from_chars` skips no blanks and takes no "0x". The check of `stop` refuses trailing text,
    // so "12px" gives nothing rather than 12.
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

bool removeFirst(QString& text, QStringView part)
{
    const qsizetype start = text.indexOf(part);
    if (start >= 0)
        text.remove(start, part.size());
    return start >= 0;
}

} // namespace

bool equalsIgnoringCase(std::string_view first, std::string_view second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](char a, char b) { return upperCase(a) == upperCase(b); });
}

std::string_view TrimControlChars(std::string_view text)
{
    const auto isControl = [](unsigned char character) { return character <= ' '; };
    while (!text.empty() && isControl(text.back()))
        text.remove_suffix(1);
    while (!text.empty() && isControl(text.front()))
        text.remove_prefix(1);
    return text;
}

int wholeNumber(std::string_view text)
{
    // `from_chars` accepts a minus but no plus, so "+5" must lose its sign. "+-5" keeps the plus
    // and thus fails to 0 instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return readNumber<int>(text, 10).value_or(0);
}

std::optional<QColor> ParseColor(std::string_view text)
{
    std::string digits(text.substr(0, maxColorLength));
    for (const auto& [name, rgb] : namedColors) {
        if (equalsIgnoringCase(digits, name))
            return QColor(rgb);
    }
    // Names are tried before this, as they are not hexadecimal. "#FF8000" becomes "FF8000" and is
    // read as 0xFF8000.
    if (const std::size_t hash = digits.find('#'); hash != std::string::npos)
        digits.erase(hash, 1);
    if (const std::optional<QRgb> rgb = readNumber<QRgb>(digits, 16))
        return QColor(*rgb);
    return std::nullopt;
}

QString LinkToDosPath(const QString& link)
{
    constexpr QStringView longExtension = u".html";
    QString path = link;
    // Only the "l" goes, and an anchor stays: in "Page.html#top" the match starts at 4, so index 8
    // is removed, giving "Page.htm#top".
    if (const qsizetype start = platform::asciiLower(link).indexOf(longExtension); start >= 0)
        path.remove(start + longExtension.size() - 1, 1);
    // A bare file name keeps its case.
    if (!path.contains(u'/'))
        return path;

    path = platform::asciiLower(path);
    if (!removeFirst(path, u"file:///"))
        removeFirst(path, u"file://");
    return path.replace(u'|', u':').replace(u'/', u'\\');
}

} // namespace engine
