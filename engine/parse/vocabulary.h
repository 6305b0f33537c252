#pragma once

#include "engine/parse/html_symbol.h"

#include <optional>
#include <string_view>

// The names that the engine knows. Tag and attribute names are looked up in upper case, entity
// names as written.
namespace engine {

/// A reference with more digits or letters is text.
inline constexpr std::size_t maxReferenceDigits = 3;
inline constexpr std::size_t maxEntityLetters = 6;

struct TagSymbols {
    HtmlSymbol start = HtmlSymbol::UnknownTag;
    HtmlSymbol end = HtmlSymbol::UnknownTag;
    bool carriesAttributes = false;
};

TagSymbols findTag(std::string_view name);
HtmlSymbol findAttributeKind(std::string_view name);
std::optional<char> findEntity(std::string_view name);

/// The character of the reference "&name;" or, when `numeric`, "&#digits;", however long the name
/// or the digits; none for one that the engine leaves as text.
std::optional<char> findReference(std::string_view name, bool numeric);

} // namespace engine
