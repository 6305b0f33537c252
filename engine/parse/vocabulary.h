#pragma once

#include "engine/parse/html_symbol.h"

#include <optional>
#include <string_view>

// The names that the engine knows. Tag and attribute names are looked up in upper case, entity
// names as written.
namespace engine {

struct TagSymbols {
    HtmlSymbol start = HtmlSymbol::UnknownTag;
    HtmlSymbol end = HtmlSymbol::UnknownTag;
    bool carriesAttributes = false;
};

TagSymbols findTag(std::string_view name);
HtmlSymbol findAttributeKind(std::string_view name);
std::optional<char> findEntity(std::string_view name);

} // namespace engine
