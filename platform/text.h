#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Files hold Windows-1252 with CR LF line ends; widgets hold Unicode.
namespace platform {

/// Every byte has a character of its own: the five that the code page leaves open map to the
/// control characters of the same number.
QChar decodeByte(unsigned char byte);
std::optional<unsigned char> encodeChar(char32_t character);

QString decodeText(QByteArrayView bytes);

/// A character outside the code page becomes a decimal character reference.
QByteArray encodeText(QStringView text);

bool fitsCodePage(QStringView text);

/// Throws `Error` when `name`, bound for a file of ours, holds a character outside the code page.
void requireCodePage(const QString& name);

/// The upper-case form of each byte, accented letters included.
const std::array<unsigned char, 256>& upperCaseMap();

/// Case conversion within the code page: the length stays, other characters are left alone.
QString ansiUpper(QStringView text);
QString ansiLower(QStringView text);

/// Case conversion of the letters A to Z only.
QString asciiUpper(QStringView text);
QString asciiLower(QStringView text);

/// Splits at CR LF, at a lone LF and at a lone CR, as files that other tools wrote may end their
/// lines. A line end that closes the text starts no further line.
QStringList splitLines(QStringView text);

/// Ends every line with CR LF.
QString joinLines(const QStringList& lines);

/// A decimal whole number with an optional sign; throws `ConvertError` for anything else.
int toInteger(QStringView text);

} // namespace platform
