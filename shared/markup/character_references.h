#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The character references that pages may hold, as the engine reads them.
namespace shared {

/// A reference with more digits or letters is text.
inline constexpr std::size_t maxReferenceDigits = 3;
inline constexpr std::size_t maxEntityLetters = 6;

/// The character of an entity name, matched with its letter case.
std::optional<char> findEntity(std::string_view name);

/// The character of the reference "&name;" or, when `numeric`, "&#digits;", however long the name
/// or the digits; none for one that the engine leaves as text. A numeric reference to a code that
/// cannot be shown gives the character 1.
std::optional<char> findReference(std::string_view name, bool numeric);

} // namespace shared
