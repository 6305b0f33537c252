#pragma once

#include "engine/model/font_runs.h"
#include "engine/parse/html_symbol.h"

#include <functional>

namespace engine {

class TAttributeList;

/// The fonts of the open elements, on at most 25 levels. A push at the full stack does
/// nothing; those that may do nothing otherwise give whether they added a level.
///
/// Each level remembers the element that opened it and how that element changes the font around
/// it, so that an end tag ends only its own element: the levels opened inside it keep their own
/// changes on the font that is left.
class FontStack {
public:
    explicit FontStack(QRgb color);

    const TMyFont& base() const { return m_levels.front().font; }
    const TMyFont& top() const { return m_levels.back().font; }
    bool isFull() const;
    void setBaseColor(QRgb color);

    /// Ends the innermost element of `opener` that is open inside the current scope, and gives
    /// whether there was one. FONT stands for BASEFONT too.
    bool close(HtmlSymbol opener);
    /// The level of the innermost heading that is open inside the current scope.
    std::optional<int> openHeading() const;

    void pushFixedPitch(HtmlSymbol opener);
    void pushItalic(HtmlSymbol opener);
    void pushLink(QRgb color);
    void pushHeadingFont(int level);
    /// FONT or, with `isBaseFont`, BASEFONT; pushes only when an attribute is understood.
    bool ApplyFontTag(const TAttributeList& attributes, bool isBaseFont, bool insidePre);
    /// One step up or down the table of sizes, for a font whose size is in it.
    bool ApplyBigSmall(bool bigger);

    /// A scope, such as a table cell, ends every element opened inside it, and its end tags reach
    /// no element opened before it. Gives what `leaveScope` needs.
    std::size_t enterScope();
    void leaveScope(std::size_t outer);

private:
    using Change = std::function<void(TMyFont&)>;
    struct Level {
        HtmlSymbol opener;
        Change change;
        TMyFont font;
        /// For a heading.
        int headingLevel = 0;
    };

    bool push(HtmlSymbol opener, Change change, int headingLevel = 0);
    std::optional<std::size_t> innermost(HtmlSymbol opener) const;
    /// Applies the changes again from the level at `first` up.
    void rebuildFrom(std::size_t first);

    std::vector<Level> m_levels;
    /// The first level of the current scope.
    std::size_t m_floor = 1;
    /// What a relative SIZE counts from.
    int BaseFontSize = 3;
};

} // namespace engine
