#pragma once

#include "engine/parse/html_symbol.h"

#include <string_view>

// The tags and attributes that the engine knows, looked up in upper case. Its entities are
// `shared::findEntity`'s.
namespace engine {

struct TagSymbols {
    HtmlSymbol start = HtmlSymbol::UnknownTag;
    HtmlSymbol end = HtmlSymbol::UnknownTag;
    bool carriesAttributes = false;
};

TagSymbols findTag(std::string_view name);
HtmlSymbol findAttributeKind(std::string_view name);

} // namespace engine
