/*
 * Answers questions about a text block: what lies at a point, where an index lies, where a text
 * occurs and what a selection copies. Indexes from outside count through the document, and
 * `StartIndex` turns them into positions in the block's buffer. All but the search rely on the
 * results of layout.
 */
#include "engine/model/clip_buffer.h"
#include "engine/model/section.h"
#include "engine/parse/values.h"

namespace engine {

const LineRec* TSection::lineAtY(int y) const
{
    // Finds the first line whose bottom is greater than `y`: with bottoms 20 and 40, a `y` of 20
    // gives the second line. A point above the first line still gives that line, and one below the
    // last gives null.
    const auto line = std::ranges::upper_bound(Lines, y, {}, &LineRec::bottom);
    return line != Lines.end() ? &*line : nullptr;
}

/// The position of the first character of the line that does not end within `width`.
int TSection::FitCharsPlain(const LineRec& line, int width) const
{
    int position = line.Start;
    forEachPiece(line.Start, line.end(), [&](const Piece& piece) {
        for (const char character : piece.text) {
            // With characters 8 wide, a width of 20 leaves 12, 4 and then -4, so the third
            // character is the result. A floating image uses up no width.
            width -= piece.isText() ? piece.run.measured->advance(character) : piece.width();
            if (width < 0)
                return false;
            ++position;
        }
        return true;
    });
    return position;
}

QString TSection::LinkAtPoint(QPoint point) const
{
    const auto image = std::ranges::find_if(
        Images, [point](const TImageObj& each) { return each.hitArea().contains(point); });
    // Images are tried before the text because a floating one can lie outside its line's text. An
    // image without a link falls through to the text.
    if (image != Images.end()) {
        const QString& link = Fonts.RunAt(image->TextPos)->LinkTarget;
        const QPoint offset = point - image->hitArea().topLeft();
        if (!link.isEmpty() && image->IsMapImage)
            return link + QStringLiteral("?%1,%2").arg(offset.x()).arg(offset.y());
        if (!link.isEmpty())
            return link;
    }

    const LineRec* line = lineAtY(point.y());
    if (!line || point.x() < line->LineLeft)
        return {};
    const int position = FitCharsPlain(*line, point.x() - line->LineLeft);
    return position < line->end() ? Fonts.RunAt(position)->LinkTarget : QString();
}

std::optional<Caret> TSection::IndexAtPoint(QPoint point) const
{
    const LineRec* line = lineAtY(point.y());
    if (!line || point.x() < line->LineLeft)
        return {};
    int position = FitCharsPlain(*line, point.x() - line->LineLeft);
    int x = line->LineLeft + MeasureText(line->Start, position);
    if (position < line->end()) {
        // Beyond the character's middle the caret goes after it: for a character at 16 that is 8
        // wide, 21 goes after and 20 stays before.
        if (const int width = MeasureText(position, position + 1); x + width / 2 < point.x()) {
            ++position;
            x += width;
        }
    }
    return Caret{StartIndex + position, {x, line->top + line->SpaceBefore}, line->TextHeight};
}

std::optional<QPoint> TSection::PointOfIndex(int index) const
{
    const int position = index - StartIndex;
    // An index at which one line ends belongs to the next line, and the end of the text belongs to
    // none.
    const auto line = std::ranges::upper_bound(Lines, position, {}, &LineRec::end);
    if (line == Lines.end())
        return {};
    return QPoint(line->LineLeft + MeasureText(line->Start, position), line->top);
}

std::optional<int> TSection::SearchText(int from, std::string_view text, bool matchCase) const
{
    // Also keeps the start of the search below from passing the buffer's end.
    if (from >= StartIndex + TextLength)
        return {};
    const auto same = [matchCase](char first, char second) {
        return matchCase ? first == second : upperCase(first) == upperCase(second);
    };
    const auto match = std::search(TextBuffer.begin() + std::max(0, from - StartIndex),
                                   TextBuffer.end(), text.begin(), text.end(), same);
    if (match == TextBuffer.end())
        return {};
    return StartIndex + static_cast<int>(match - TextBuffer.begin());
}

void TSection::AppendSelectionText(const Selection& selection, ClipBuffer& clipText) const
{
    constexpr std::size_t blanksPerIndent = 3;
    for (const LineRec& line : Lines) {
        const int from = std::max(line.Start, selection.SelStart - StartIndex);
        const int to = std::min(line.end(), selection.SelEnd - StartIndex);
        if (from >= to)
            continue;
        // A line gets its indent only when it is copied from its start. The division drops part of
        // an indent, so two and a half give six blanks.
        if (from == line.Start && line.LineLeft > 0)
            clipText.AddText(std::string(line.LineLeft / listIndent * blanksPerIndent, ' '));
        clipText.AddLine(std::string_view(TextBuffer).substr(from, to - from));
    }
}

} // namespace engine
