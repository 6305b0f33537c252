#pragma once

#include "engine/model/font_runs.h"

namespace engine {

class TAttributeList;

/// The fonts of the open elements, on at most 25 levels. A push at the full stack does
/// nothing; those that may do nothing otherwise give whether they added a level.
class FontStack {
public:
    explicit FontStack(QRgb color);

    TMyFont& base() { return m_fonts.front(); }
    const TMyFont& top() const { return m_fonts.back(); }
    bool isFull() const;
    bool isAtBase() const { return m_fonts.size() == 1; }

    /// The base font stays.
    void pop();
    void pushFixedPitch();
    void pushItalic();
    void pushLink(QRgb color);
    void pushHeadingFont(int level);
    /// FONT or, with `isBaseFont`, BASEFONT; pushes only when an attribute is understood.
    bool ApplyFontTag(const TAttributeList& attributes, bool isBaseFont, bool insidePre);
    /// One step up or down the table of sizes, for a font whose size is in it.
    bool ApplyBigSmall(bool bigger);

private:
    bool push(TMyFont font);

    std::vector<TMyFont> m_fonts;
    /// What a relative SIZE counts from.
    int BaseFontSize = 3;
};

} // namespace engine
