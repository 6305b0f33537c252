/*
 * Converts between Windows-1252 bytes and Unicode text, with helpers for case, lines and numbers.
 * decodeByte() and encodeChar() are inverses built on one table, and a byte's place in that table
 * gives its value. Encoding whole texts, testing them and changing case within the code page all
 * rest on encodeChar(), so a change to the table reaches all of these.
 */
#include "platform/text.h"

#include "platform/errors.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int firstSpecialByte = 0x80;

/// The bytes 0x80 to 0x9F; all others equal their Unicode numbers.
constexpr std::array<char16_t, 32> specialCharacters{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isSpecial(char32_t code)
{
    return code >= firstSpecialByte && code < firstSpecialByte + specialCharacters.size();
}

template <typename Convert>
QString mapCharacters(QStringView text, Convert convert)
{
    QString result = text.toString();
    for (QChar& character : result)
        character = convert(character);
    return result;
}

// Both forms must fit. U+00FF becomes U+0178, which has a byte, but U+00B5 stays because its
// capital U+039C has none. Without the test of the original, U+0131 would turn into a plain "I".
QChar withinCodePage(QChar original, QChar converted)
{
    return encodeChar(original.unicode()) && encodeChar(converted.unicode()) ? converted : original;
}

QChar upperInCodePage(QChar character)
{
    return withinCodePage(character, character.toUpper());
}

} // namespace

QChar decodeByte(unsigned char byte)
{
    // Byte 0x80 takes entry 0, U+20AC, while 0xE9 is simply U+00E9.
    return isSpecial(byte) ? specialCharacters[byte - firstSpecialByte] : char16_t{byte};
}

std::optional<unsigned char> encodeChar(char32_t character)
{
    // U+0080 to U+009F must go through the table: U+0081 is found there, but U+0080 is not and
    // gives nullopt.
    if (character <= 0xFF && !isSpecial(character))
        return character;
    const auto found = std::find(specialCharacters.begin(), specialCharacters.end(), character);
    if (found == specialCharacters.end())
        return std::nullopt;
    // U+2122 is entry 25, which gives 0x80 + 25 = 0x99.
    return firstSpecialByte + (found - specialCharacters.begin());
}

QString decodeText(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(), decodeByte);
    return text;
}

QByteArray encodeText(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // UCS-4 joins surrogate pairs, so U+1F600 becomes the single reference "&#128512;" instead of
    // two halves.
    for (const char32_t character : text.toUcs4()) {
        if (const auto byte = encodeChar(character))
            bytes += static_cast<char>(*byte);
        else
            bytes += "&#" + QByteArray::number(static_cast<uint>(character)) + ';';
    }
    return bytes;
}

bool fitsCodePage(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar character) { return encodeChar(character.unicode()).has_value(); });
}

void requireCodePage(const QString& name)
{
    if (!fitsCodePage(name))
        throw Error(QString("\"%1\" holds a character that Windows-1252 does not have.").arg(name));
}

const std::array<unsigned char, 256>& upperCaseMap()
{
    // Built once, on the first call; the reference stays valid afterwards. Byte 0xFF maps to 0x9F,
    // for example.
    static const auto map = [] {
        std::array<unsigned char, 256> upper{};
        for (int byte = 0; byte < 256; ++byte)
            upper[byte] = encodeChar(upperInCodePage(decodeByte(byte)).unicode()).value_or(byte);
        return upper;
    }();
    return map;
}

QString ansiUpper(QStringView text)
{
    return mapCharacters(text, upperInCodePage);
}

QString ansiLower(QStringView text)
{
    return mapCharacters(text, [](QChar c) { return withinCodePage(c, c.toLower()); });
}

QString asciiUpper(QStringView text)
{
    return mapCharacters(text, [](QChar c) { return c.unicode() < 0x80 ? c.toUpper() : c; });
}

QString asciiLower(QStringView text)
{
    return mapCharacters(text, [](QChar c) { return c.unicode() < 0x80 ? c.toLower() : c; });
}

QStringList splitLines(QStringView text)
{
    QStringList lines;
    while (!text.isEmpty()) {
        const auto end =
            std::ranges::find_if(text, [](QChar c) { return c == u'\r' || c == u'\n'; });
        lines << QStringView(text.begin(), end).toString();
        if (end == text.end())
            break;
        // The end is tested before the next character is read. "a\r\n\rb" gives "a", an empty line
        // and "b".
        const bool pair = *end == u'\r' && end + 1 != text.end() && end[1] == u'\n';
        text = QStringView(end + (pair ? 2 : 1), text.end());
    }
    return lines;
}

QString joinLines(const QStringList& lines)
{
    // No lines give an empty text, not a lone line end, so splitLines() gets back an empty list.
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

int toInteger(QStringView text)
{
    bool valid = false;
    // The flag is needed because a failed conversion returns 0, also for a number beyond int such
    // as 2147483648.
    const int value = text.toInt(&valid);
    if (!valid)
        throw ConvertError(QString("'%1' is not a valid integer value").arg(text));
    return value;
}

} // namespace platform
