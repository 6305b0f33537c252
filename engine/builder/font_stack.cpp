#include "engine/builder/font_stack.h"

#include "engine/parse/attributes.h"
#include "engine/parse/values.h"
#include "platform/text.h"

#include <QColor>

#include <array>

namespace engine {
namespace {

constexpr std::size_t maxLevels = 25;
constexpr std::size_t maxFaceLength = 50;
constexpr int fixedPitchSize = 10;

/// Points for the HTML sizes 1 to 7.
constexpr std::array normalSizes{8, 10, 12, 14, 18, 24, 36};
constexpr std::array preformattedSizes{7, 8, 10, 12, 15, 20, 30};
/// Points for a heading without a level and for the levels 1 to 6.
constexpr std::array headingSizes{12, 24, 18, 15, 12, 10, 8};

std::optional<int> htmlSize(const TAttribute& size, int baseSize)
{
    const bool relative = size.Text.size() > 1 && (size.Text[0] == '+' || size.Text[0] == '-');
    const std::int64_t number = std::int64_t{size.Number} + (relative ? baseSize : 0);
    if (number < 1 || number > std::ssize(normalSizes))
        return {};
    return static_cast<int>(number);
}

} // namespace

FontStack::FontStack(QRgb color)
{
    m_fonts.reserve(maxLevels);
    m_fonts.push_back({.color = color});
}

bool FontStack::isFull() const
{
    return m_fonts.size() == maxLevels;
}

bool FontStack::push(TMyFont font)
{
    if (isFull())
        return false;
    m_fonts.push_back(std::move(font));
    return true;
}

void FontStack::pop()
{
    if (!isAtBase())
        m_fonts.pop_back();
}

void FontStack::pushFixedPitch()
{
    push({.BaseSize = fixedPitchSize,
          .color = top().color,
          .style = top().style,
          .UsePreFont = true});
}

void FontStack::pushItalic()
{
    TMyFont font = top();
    font.style.italic = true;
    push(std::move(font));
}

void FontStack::pushLink(QRgb color)
{
    TMyFont font = top();
    font.style.underline = true;
    font.color = color;
    push(std::move(font));
}

void FontStack::pushHeadingFont(int level)
{
    TMyFont font = top();
    font.BaseSize = headingSizes.at(level);
    if (level > 0)
        font.style = {.bold = true};
    push(std::move(font));
}

bool FontStack::ApplyFontTag(const TAttributeList& attributes, bool isBaseFont, bool insidePre)
{
    TMyFont font = top();
    bool taken = false;
    for (const TAttribute& attribute : attributes) {
        if (attribute.Kind == HtmlSymbol::Size) {
            if (const std::optional<int> size = htmlSize(attribute, BaseFontSize)) {
                font.BaseSize = (insidePre ? preformattedSizes : normalSizes)[*size - 1];
                BaseFontSize = isBaseFont ? *size : BaseFontSize;
                taken = true;
            }
        } else if (attribute.Kind == HtmlSymbol::Color && !isBaseFont) {
            if (const std::optional<QColor> color = ParseColor(attribute.Text)) {
                font.color = color->rgb();
                taken = true;
            }
        } else if (attribute.Kind == HtmlSymbol::Face && !isBaseFont && !attribute.Text.empty()) {
            font.face = platform::decodeText(attribute.Text.substr(0, maxFaceLength));
            taken = true;
        }
    }
    return taken && push(std::move(font));
}

bool FontStack::ApplyBigSmall(bool bigger)
{
    TMyFont font = top();
    const auto size = std::ranges::find(normalSizes, font.BaseSize);
    if (size == normalSizes.end() || *size == (bigger ? normalSizes.back() : normalSizes.front()))
        return false;
    font.BaseSize = size[bigger ? 1 : -1];
    return push(std::move(font));
}

} // namespace engine
