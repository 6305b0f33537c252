/*
 * Keeps the fonts of the open elements as a stack in which each level holds both its finished font
 * and the change that made it. Pushing applies a change to the top font; closing removes one level
 * from anywhere in the current scope and replays the changes above it. A change can therefore run
 * many times, and on another font than at first, so it must depend only on its captured values and
 * the font it is given. `m_floor` keeps end tags from reaching past the scope.
 */
#include "engine/builder/font_stack.h"

#include "engine/parse/attributes.h"
#include "engine/parse/values.h"
#include "platform/text.h"

#include <QColor>

#include <array>

namespace engine {
namespace {

// Includes the base level, which leaves room for 24 elements.
constexpr std::size_t maxLevels = 25;
constexpr std::size_t maxFaceLength = 50;
constexpr int fixedPitchSize = 10;

/// Points for the HTML sizes 1 to 7.
constexpr std::array normalSizes{8, 10, 12, 14, 18, 24, 36};
// Points for the same sizes in preformatted text: size 3 gives 10 here and 12 above.
constexpr std::array preformattedSizes{7, 8, 10, 12, 15, 20, 30};
/// Points for a heading without a level and for the levels 1 to 6.
constexpr std::array headingSizes{12, 24, 18, 15, 12, 10, 8};

std::optional<int> htmlSize(const TAttribute& size, int baseSize)
{
    // A lone sign is not relative. With a base of 3, "+2" gives 5, while "+5" gives 8, which is
    // off the table and is ignored rather than cut to 7.
    const bool relative = size.Text.size() > 1 && (size.Text[0] == '+' || size.Text[0] == '-');
    // Added in 64 bits, so that a huge number in the page cannot overflow.
    const std::int64_t number = std::int64_t{size.Number} + (relative ? baseSize : 0);
    if (number < 1 || number > std::ssize(normalSizes))
        return {};
    return static_cast<int>(number);
}

} // namespace

FontStack::FontStack(QRgb color)
{
    m_levels.reserve(maxLevels);
    // The page itself opens the base level.
    m_levels.push_back({HtmlSymbol::Html, {}, {.color = color}});
}

bool FontStack::isFull() const
{
    return m_levels.size() == maxLevels;
}

void FontStack::setBaseColor(QRgb color)
{
    // The base level has no change to call, so the replay starts above it.
    m_levels.front().font.color = color;
    rebuildFrom(1);
}

bool FontStack::push(HtmlSymbol opener, Change change, int headingLevel)
{
    if (isFull())
        return false;
    TMyFont font = top();
    change(font);
    m_levels.push_back({opener, std::move(change), std::move(font), headingLevel});
    return true;
}

void FontStack::rebuildFrom(std::size_t first)
{
    // `first` must be at least 1, because each level starts from the font below it.
    for (std::size_t index = first; index < m_levels.size(); ++index) {
        m_levels[index].font = m_levels[index - 1].font;
        m_levels[index].change(m_levels[index].font);
    }
}

std::optional<std::size_t> FontStack::innermost(HtmlSymbol opener) const
{
    // Compares before it counts down, so the search runs from the top level to `m_floor` itself.
    for (std::size_t index = m_levels.size(); index-- > m_floor;) {
        if (m_levels[index].opener == opener)
            return index;
    }
    return {};
}

bool FontStack::close(HtmlSymbol opener)
{
    const std::optional<std::size_t> open = innermost(opener);
    if (!open)
        return false;
    m_levels.erase(m_levels.begin() + std::ptrdiff_t(*open));
    // The level above has moved down to this index. When FONT is closed around a still open italic
    // element, the italic is applied anew to the font beneath FONT. If the top level was closed,
    // nothing is left to replay.
    rebuildFrom(*open);
    return true;
}

std::optional<int> FontStack::openHeading() const
{
    const std::optional<std::size_t> open = innermost(HtmlSymbol::H);
    // A heading without a level gives 0, which differs from nothing.
    return open ? std::optional(m_levels[*open].headingLevel) : std::nullopt;
}

std::size_t FontStack::enterScope()
{
    // The caller keeps the old floor and hands it back, so scopes must be left in the reverse
    // order of entering.
    return std::exchange(m_floor, m_levels.size());
}

void FontStack::leaveScope(std::size_t outer)
{
    // Only ever shrinks, as `close` removes nothing below the floor; the second argument is not
    // used.
    m_levels.resize(m_floor, m_levels.front());
    m_floor = outer;
}

void FontStack::pushFixedPitch(HtmlSymbol opener)
{
    push(opener, [](TMyFont& font) {
        // Colour and style carry over, while the face and everything else go back to their
        // defaults.
        font = {.BaseSize = fixedPitchSize,
                .color = font.color,
                .style = font.style,
                .UsePreFont = true};
    });
}

void FontStack::pushItalic(HtmlSymbol opener)
{
    push(opener, [](TMyFont& font) { font.style.italic = true; });
}

void FontStack::pushLink(QRgb color)
{
    push(HtmlSymbol::A, [color](TMyFont& font) {
        font.style.underline = true;
        font.color = color;
    });
}

void FontStack::pushHeadingFont(int level)
{
    push(
        HtmlSymbol::H,
        [level](TMyFont& font) {
            // Throws for a level outside 0 to 6. Level 2 gives 18 points. Levels from 1 up replace
            // the whole style, so an outer italic ends here, while level 0 keeps it.
            font.BaseSize = headingSizes.at(level);
            if (level > 0)
                font.style = {.bold = true};
        },
        level);
}

bool FontStack::ApplyFontTag(const TAttributeList& attributes, bool isBaseFont, bool insidePre)
{
    std::optional<int> points;
    std::optional<QRgb> color;
    std::optional<QString> face;
    for (const TAttribute& attribute : attributes) {
        if (attribute.Kind == HtmlSymbol::Size) {
            if (const std::optional<int> size = htmlSize(attribute, BaseFontSize)) {
                points = (insidePre ? preformattedSizes : normalSizes)[*size - 1];
                // Later relative sizes count from this, and closing the element does not take it
                // back.
                BaseFontSize = isBaseFont ? *size : BaseFontSize;
            }
        } else if (attribute.Kind == HtmlSymbol::Color && !isBaseFont) {
            if (const std::optional<QColor> parsed = ParseColor(attribute.Text))
                color = parsed->rgb();
        } else if (attribute.Kind == HtmlSymbol::Face && !isBaseFont && !attribute.Text.empty()) {
            // Cut before decoding, so the limit applies to the text as written in the page.
            face = platform::decodeText(attribute.Text.substr(0, maxFaceLength));
        }
    }
    if (!points && !color && !face)
        return false;
    return push(HtmlSymbol::Font, [points, color, face](TMyFont& font) {
        font.BaseSize = points.value_or(font.BaseSize);
        font.color = color.value_or(font.color);
        font.face = face.value_or(font.face);
    });
}

bool FontStack::ApplyBigSmall(bool bigger)
{
    const auto step = [bigger](TMyFont& font) {
        // From 12, one step gives 14 up or 10 down. A size at the end of the table, or one not in
        // it such as 15, stays as it is.
        const auto size = std::ranges::find(normalSizes, font.BaseSize);
        if (size != normalSizes.end() &&
            *size != (bigger ? normalSizes.back() : normalSizes.front()))
            font.BaseSize = size[bigger ? 1 : -1];
    };
    // Tried on a copy first, so that a step without effect takes up no level. The step itself is
    // stored, not its result: BIG inside an 18 point FONT gives 24, and 14 once that FONT is
    // closed over a 12 point font.
    TMyFont font = top();
    step(font);
    return font.BaseSize != top().BaseSize &&
           push(bigger ? HtmlSymbol::Big : HtmlSymbol::Small, step);
}

} // namespace engine
