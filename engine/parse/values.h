#pragma once

#include <optional>
#include <string_view>

class QColor;
class QString;

// Reading the texts that a page gives as values: words, numbers, colours and links.
namespace engine {

/// Folds the letters a to z only.
constexpr char upperCase(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                : character;
}

bool equalsIgnoringCase(std::string_view first, std::string_view second);

/// `text` without the blanks and control characters at its ends.
std::string_view TrimControlChars(std::string_view text);

/// A decimal number with an optional sign; 0 for anything else and for what no `int` holds.
int wholeNumber(std::string_view text);

/// One of the sixteen colour names, or hexadecimal RRGGBB with or without a "#".
std::optional<QColor> ParseColor(std::string_view text);

/// A link as a file name: ".html" becomes ".htm", and a URL a lower-case path with backslashes.
QString LinkToDosPath(const QString& link);

} // namespace engine
