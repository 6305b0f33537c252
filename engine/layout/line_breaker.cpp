/*
 * Breaks a block line by line: FitChars finds how far the room reaches, lineEnd moves the break to
 * the edge of a word, and FinishLine measures the line, places its objects and moves m_start and
 * m_y on. Floats that open a line are placed during fitting and narrow that same line; floats
 * after other content wait in m_deferred until the line's bottom is known. Both kinds go into the
 * caller's IndentManager, where they also narrow later lines, so lines have to be made from top to
 * bottom.
 */
#include "engine/layout/line_breaker.h"

#include "engine/layout/bands.h"

namespace engine {
namespace {

/// The width of a line that is not meant to wrap.
constexpr int unboundedWidth = 32'000;

bool endsWord(char character)
{
    return character == ' ' || isMarker(character);
}

/// How many characters of `text` fit in `room`, which shrinks by their width.
int FitInRun(std::string_view text, const platform::MeasuredFont& font, int& room)
{
    // No advance is negative, so when four characters fit together, each of them fits in turn;
    // and four look-ups that do not wait for each other take less time than a chain of four.
    int left = room;
    std::size_t count = 0;
    // With room for 25 and advances of 10, four at once are too many; the loop below then takes
    // two and leaves 5. It also handles the last one to three characters.
    for (; count + 4 <= text.size(); count += 4) {
        const int width = (font.advance(text[count]) + font.advance(text[count + 1])) +
                          (font.advance(text[count + 2]) + font.advance(text[count + 3]));
        if (width > left)
            break;
        left -= width;
    }
    for (; count < text.size(); ++count) {
        const int advance = font.advance(text[count]);
        if (advance > left)
            break;
        left -= advance;
    }
    room = left;
    return static_cast<int>(count);
}

} // namespace

LineBreaker::LineBreaker(TSection& section, IndentManager& bands)
    : m_section(section), m_bands(bands), m_text(section.TextBuffer), m_y(section.Top)
{
}

void LineBreaker::run()
{
    // Clearing calls out even when there is nothing to clear, as for the empty blocks that the
    // text between the rows of a table leaves.
    if (!m_section.Lines.empty())
        m_section.Lines.clear();
    // Read before the clear space moves m_y.
    m_section.FirstLineLeft = m_bands.LeftEdgeAt(m_y);
    m_y += ClearSpace();
    m_section.ExtentHeight = m_y - m_section.Top;
    // Ends because every round takes at least one character: FitChars returns no less than m_start
    // + 1, and lineEnd stays above m_start.
    while (m_start < m_section.TextLength)
        FinishLine(lineEnd(FitChars()));

    int bottom = m_y;
    // In a list the block also reaches below the floats placed inside it; elsewhere they may
    // overhang, which only ExtentHeight records.
    if (m_section.ListLevel > 0 && !m_text.empty())
        bottom = std::max(bottom, m_bands.LevelBandsBottom());
    m_section.BlockHeight = bottom - m_section.Top;
    m_section.ExtentHeight = std::max(m_section.ExtentHeight, m_section.BlockHeight);
}

int LineBreaker::ClearSpace() const
{
    const Clear mode = m_section.ClearMode;
    int y = m_y;
    if (mode == Clear::Left || mode == Clear::All)
        y = std::max(y, m_bands.ClearPosition(Side::Left));
    if (mode == Clear::Right || mode == Clear::All)
        y = std::max(y, m_bands.ClearPosition(Side::Right));
    return y - m_y;
}

int LineBreaker::FitChars()
{
    int room = m_section.isPreformatted() ? unboundedWidth
                                          : m_bands.RightEdgeAt(m_y) - m_bands.LeftEdgeAt(m_y);
    int end = m_start;
    // True while nothing but floats has come on this line; such a float still starts at the line's
    // top. placeObjects repeats this rule and has to agree with it.
    bool firstObject = true;
    m_section.forEachPiece(m_start, m_section.TextLength, [&](const Piece& piece) {
        if (piece.isText()) {
            const int count = FitInRun(piece.text, *piece.run.measured, room);
            end += count;
            firstObject = false;
            return count == std::ssize(piece.text);
        }
        if (!piece.image || !piece.image->floats()) {
            room -= piece.width();
            firstObject = false;
        } else if (firstObject) {
            room -= piece.image->BoxWidth + IndentManager::floatGap;
            // One that does not fit is left to the next line, unless this line would stay empty.
            if (room >= 0 || end == m_start)
                placeFloat(imageOf(piece));
        } else {
            m_deferred.push_back(&imageOf(piece));
        }
        end += room >= 0 ? 1 : 0;
        return room >= 0;
    });
    // One character is taken even when nothing fits. This also counts a first float that was
    // placed although it lacked room.
    return std::max(end, m_start + 1);
}

int LineBreaker::lineEnd(int firstUnfit) const
{
    const int length = m_section.TextLength;
    // Blanks at the break stay at the end of this line, so the next one does not begin with them.
    if (firstUnfit == length || m_text[firstUnfit - 1] == ' ')
        return skipBlanks(firstUnfit);
    if (isMarker(m_text[firstUnfit]))
        return firstUnfit;
    // In "one two" with position 6 unfit, the search meets the blank at 3 and breaks at 4. A
    // marker stops it as well, so the break does not fall back behind one that follows the line's
    // first character.
    for (int position = firstUnfit - 1; position > m_start; --position) {
        if (endsWord(m_text[position]))
            return position + 1;
    }
    // The first word is wider than the line and keeps it to itself.
    int wordEnd = firstUnfit;
    while (wordEnd < length && !endsWord(m_text[wordEnd]))
        ++wordEnd;
    return skipBlanks(wordEnd);
}

int LineBreaker::skipBlanks(int position) const
{
    while (position < m_section.TextLength && m_text[position] == ' ')
        ++position;
    return position;
}

void LineBreaker::FinishLine(int end)
{
    LineRec line{.Start = m_start, .CharCount = end - m_start, .top = m_y - m_section.Top};
    line.LineLeft = lineLeft(end);
    measureText(line);
    line.ExtentHeight = line.TextHeight;
    if (!m_section.Images.empty() || !m_section.FormControls.empty()) {
        // Room comes first, because placing reads the baseline and the text's bottom.
        makeRoomForObjects(line);
        placeObjects(line);
    }
    m_start = end;
    // Has to move below the line before the deferred floats are placed, since placeFloat uses m_y
    // as their top.
    m_y = limited(m_section.Top + line.bottom());

    for (TImageObj* image : m_deferred) {
        placeFloat(*image);
        line.ExtentHeight =
            std::max(line.ExtentHeight, line.bottom() - line.top + image->BoxHeight);
    }
    m_deferred.clear();
    m_section.ExtentHeight = std::max(m_section.ExtentHeight, line.top + line.ExtentHeight);
    line.reach = line.top + line.ExtentHeight;
    // A running maximum, so `reach` never falls from one line to the next, even where an earlier
    // float hangs lower.
    if (!m_section.Lines.empty())
        line.reach = std::max(line.reach, m_section.Lines.back().reach);
    m_section.Lines.push_back(line);
}

void LineBreaker::measureText(LineRec& line) const
{
    const TFontList& runs = m_section.Fonts;
    for (auto run = runs.RunAt(line.Start); run != runs.end() && run->Position < line.end();
         ++run) {
        // Among runs of equal height the first one's descent counts.
        if (run->measured->FontHeight > line.TextHeight) {
            line.TextHeight = run->measured->FontHeight;
            line.Descent = run->measured->Descent;
        }
    }
}

void LineBreaker::makeRoomForObjects(LineRec& line) const
{
    const int ascent = line.TextHeight - line.Descent;
    const auto reserve = [&line](int above, int below) {
        line.SpaceBefore = std::max(line.SpaceBefore, above);
        line.SpaceAfter = std::max(line.SpaceAfter, below);
    };
    m_section.forEachPiece(line.Start, line.end(), [&](const Piece& piece) {
        if (piece.control) {
            const int height = piece.control->size().height();
            reserve(height - (piece.control->sitsOnBaseline() ? ascent : line.TextHeight), 0);
        } else if (piece.image) {
            // With TextHeight 16 and Descent 4, an image 40 high takes 24 below the text for Top,
            // 13 on either side for Middle, and 28 above for Bottom, where it stands on the
            // baseline. Other alignments reserve nothing here.
            const int excess = piece.image->BoxHeight - line.TextHeight;
            if (piece.image->Align == ImageAlign::Top)
                reserve(0, excess);
            else if (piece.image->Align == ImageAlign::Middle)
                reserve(excess / 2 + 1, excess / 2 + 1);
            else if (piece.image->Align == ImageAlign::Bottom)
                reserve(piece.image->BoxHeight - ascent, 0);
        }
        return true;
    });
    line.ExtentHeight = line.bottom() - line.top;
}

int LineBreaker::lineLeft(int end) const
{
    const int left = m_bands.LeftEdgeAt(m_y);
    if (m_section.justification == Justify::Left)
        return left;
    // Trailing blanks would shift centred and right-aligned text to the left, so they are not
    // measured; one character is always kept.
    while (end > m_start + 1 && m_text[end - 1] == ' ')
        --end;
    // Edges at 0 and 400 with 100 of text give 300 when right-aligned and 150 when centred.
    const int rightAligned = m_bands.RightEdgeAt(m_y) - m_section.MeasureText(m_start, end);
    return limited(m_section.justification == Justify::Centre ? (left + rightAligned) / 2
                                                              : rightAligned);
}

void LineBreaker::placeObjects(LineRec& line)
{
    int x = line.LineLeft;
    bool firstObject = true;
    m_section.forEachPiece(line.Start, line.end(), [&](const Piece& piece) {
        const bool floats = piece.image && piece.image->floats();
        if (piece.image) {
            TImageObj& image = imageOf(piece);
            // A float that opens the line is level with the top of the text; one after other
            // content begins at the text's bottom.
            const int top = line.textBottom() - (floats && !firstObject ? 0 : line.TextHeight);
            image.alignInLine(top, line.baseline(), piece.run);
            if (floats)
                line.ExtentHeight = std::max(line.ExtentHeight, top - line.top + image.BoxHeight);
            else
                image.DrawnX = x;
        } else if (piece.control) {
            // The piece only points into FormControls; its index there leads to the element that
            // can be changed.
            InlineControl& slot =
                m_section.FormControls[piece.control - m_section.FormControls.data()];
            const int bottom = slot.sitsOnBaseline() ? line.baseline() : line.textBottom();
            slot.corner = QPoint(x, bottom - slot.size().height());
        }
        firstObject = firstObject && floats;
        x += piece.width();
        return true;
    });
}

void LineBreaker::placeFloat(TImageObj& image)
{
    const Side side = image.Align == ImageAlign::Left ? Side::Left : Side::Right;
    image.DrawnX = m_bands.PlaceFloat(m_y, side, {image.BoxWidth, image.BoxHeight});
}

TImageObj& LineBreaker::imageOf(const Piece& piece)
{
    return m_section.Images[piece.image - m_section.Images.data()];
}

} // namespace engine
