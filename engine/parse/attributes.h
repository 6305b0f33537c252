#pragma once

#include "engine/parse/html_symbol.h"

#include <string>
#include <string_view>
#include <vector>

class QString;

namespace engine {

struct TAttribute {
    HtmlSymbol Kind = HtmlSymbol::unknown;
    /// The value as a whole number, a closing "%" aside; 0 when it is none. A bare BORDER gives 1.
    int Number = 0;
    /// The value as written, in Windows-1252.
    std::string Text{};

    /// Whether the value is `word`, in any letter case.
    bool is(std::string_view word) const;
    QString decodedText() const;
};

/// The attributes of one tag in the order in which they were written.
class TAttributeList {
public:
    TAttributeList() = default;
    TAttributeList(std::initializer_list<TAttribute> attributes) : m_items(attributes) {}

    /// The first attribute of that kind, or null.
    const TAttribute* FindAttribute(HtmlSymbol kind) const
    {
        for (const TAttribute& attribute : m_items) {
            if (attribute.Kind == kind)
                return &attribute;
        }
        return nullptr;
    }

    void add(TAttribute attribute) { m_items.push_back(std::move(attribute)); }
    void ClearAndFree() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<TAttribute> m_items;
};

} // namespace engine
