#pragma once

#include <QString>

class QColor;

// The pieces that tags are put together from. Each attribute begins with its blank.
namespace editor {

inline constexpr QLatin1String lineEnd("\r\n");

/// ` NAME=value` with the value trimmed; nothing for an empty value.
QString attribute(const char* name, const QString& value);

/// The same with the value in double quotes, written with `quotedValue`.
QString quotedAttribute(const char* name, const QString& value);

/// A value as it may stand between double quotes, so that the engine reads back exactly `value`:
/// the quote and the angle brackets, which would end the value or the tag or start a comment, an
/// "&" that would start a reference and a tab, which would read as a blank, are written as
/// references. Nothing else changes.
QString quotedValue(QStringView value);

/// The value that the engine reads from the text between the quotes, but for a reference to a
/// character that the code page lacks: this gives the character, which `quotedValue` writes as
/// that reference again.
QString readQuotedValue(QStringView written);

/// Why the engine would not read `value`, written with `quotedValue`, back as it was typed: a
/// line end, or a written form longer than the engine reads. Empty when it would.
QString quotedValueFault(QStringView value);

/// Why the engine would not read `value`, trimmed and written without quotes, as one value.
QString unquotedValueFault(QStringView value);

inline constexpr QLatin1String commentOpening("<!-- ");
inline constexpr QLatin1String commentClosing(" -->");

/// Why `text`, trimmed between `commentOpening` and `commentClosing`, would not be read as one
/// comment that ends where the text does.
QString commentFault(QStringView text);

/// ` NAME` when it is set.
QString flagAttribute(const char* name, bool set);

/// ` NAME=#digits`; nothing without digits.
QString colorAttribute(const char* name, const QString& digits);

/// ` WIDTH=value`, in pixels or as a percentage.
QString widthAttribute(const QString& value, bool percentage);

/// Six upper-case hexadecimal digits, red first; none for an invalid colour.
QString colorDigits(const QColor& color);

/// The colour of exactly six hexadecimal digits; invalid for any other text.
QColor colorFromDigits(const QString& digits);

/// Why a page cannot name a file `name`, as the page would hold it: a character that the code page
/// lacks, which a page could only write as a reference that no file name matches. Empty when it
/// can.
QString fileNameFault(const QString& name);

/// A file as pages name it: trimmed and without its folder. Throws `platform::Error` with the
/// `fileNameFault`.
QString bareFileName(const QString& path);

} // namespace editor
