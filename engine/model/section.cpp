/*
 * Builds a text block: characters go into one buffer, while runs, images and form controls record
 * positions in it. An image or control also puts a marker of one character in the buffer, so that
 * everything shares one numbering. `TextLength` is the position of whatever comes next and must
 * keep up with the buffer.
 */
#include "engine/model/section.h"

#include "engine/forms/form_control.h"
#include "engine/parse/attributes.h"

namespace engine {
namespace {

/// Once a block holds more characters than this, it takes no more.
constexpr int maxTextLength = 20'000;

/// Takes the place of a byte that would pass for a marker.
constexpr char unprintable = 1;

void setFont(TFontObj& run, const TextFormat& format, Script script)
{
    run.RunFont = format.font;
    run.RunFont.style = format.font.style | format.StyleOverlay;
    run.ScriptMode = script;
    // Scales a fresh copy of the format's size, so repeated changes do not add up: 12 gives 9.
    // This has to come before the run is measured.
    if (script != Script::Normal)
        run.RunFont.BaseSize = MulDiv(run.RunFont.BaseSize, 3, 4);
    run.MeasureFont(format.document);
}

} // namespace

QSize InlineControl::size() const
{
    return control ? control->size() : QSize(0, 0);
}

bool InlineControl::sitsOnBaseline() const
{
    return control && control->AlignFlag();
}

TSection::TSection(int level, const TextFormat& format, Justify justify)
    : ListLevel(level), justification(justify)
{
    TFontObj& run = Fonts.emplace_back();
    run.LinkTarget = format.LinkText;
    setFont(run, format, Script::Normal);
}

bool TSection::isFull() const
{
    // Callers test this before they add, so the text that crosses the limit still goes in whole.
    return TextLength > maxTextLength;
}

bool TSection::holdsOnlyFloats() const
{
    // Each image has one marker, so equal counts mean that there is no other text. An empty block
    // passes too, and so loses a blank at its start.
    return std::ssize(Images) == TextLength && std::ranges::all_of(Images, &TImageObj::floats);
}

void TSection::append(char character)
{
    TextBuffer += character;
    ++TextLength;
}

void TSection::appendVerbatim(std::string_view text)
{
    if (isFull())
        return;
    TextBuffer += text;
    TextLength = static_cast<int>(TextBuffer.size());
}

void TSection::AppendText(std::string_view text)
{
    if (text.starts_with(' ') && (TextBuffer.ends_with(' ') || holdsOnlyFloats()))
        text.remove_prefix(1);
    appendVerbatim(text);
}

/// Only preformatted text brings control characters along.
void TPreFormated::AppendText(std::string_view text)
{
    // Only the new bytes may be replaced, since earlier markers belong to images and controls.
    const int start = TextLength;
    appendVerbatim(text);
    std::replace_if(TextBuffer.begin() + start, TextBuffer.end(), isMarker, unprintable);
}

void TSection::ChangeFont(const TextFormat& format, Script script)
{
    // A run that has no text yet is reused. Two runs at one position would upset `forEachPiece`,
    // which moves on by at most one run per piece.
    if (Fonts.back().Position != TextLength)
        Fonts.push_back({.Position = TextLength, .LinkTarget = Fonts.back().LinkTarget});
    setFont(Fonts.back(), format, script);
}

void TSection::ChangeLink(const TextFormat& format, Script script)
{
    ChangeFont(format, script);
    Fonts.back().LinkTarget = format.LinkText;
}

void TSection::AddImage(const TAttributeList& attributes)
{
    if (isFull())
        return;
    // The position is taken before the marker is appended, so it is the marker's own index.
    Images.emplace_back(TextLength, attributes);
    append(imageMarker);
}

void TSection::AddFormControl(TFormControlObj& control)
{
    if (isFull() || control.isHidden())
        return;
    FormControls.push_back({TextLength, &control});
    append(controlMarker);
}

void TSection::SetClearMode(const TAttributeList& attributes)
{
    // An unknown value counts as `All`; without the attribute the mode stays as it is.
    if (const TAttribute* clear = attributes.FindAttribute(HtmlSymbol::Clear))
        ClearMode = clear->is("left")    ? Clear::Left
                    : clear->is("right") ? Clear::Right
                                         : Clear::All;
}

Justify TSection::CloseBlock()
{
    if (TextLength == 0)
        append(' ');
    return justification;
}

void TSection::RefreshFonts(const TSectionList& document)
{
    for (TFontObj& run : Fonts)
        run.RefreshRun(document);
}

void TSection::visitSections(QPoint corner, const SectionVisitor& visit)
{
    visit(*this, corner);
}

} // namespace engine
