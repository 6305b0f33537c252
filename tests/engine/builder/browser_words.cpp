/*
 * Turns a page into the words a browser would show and compares such a list with the words the
 * engine laid out. A Reader goes through the bytes from left to right, gathering letters and
 * digits into a pending word that is moved to the list when something parts it. Alignment pairs
 * equal words of two lists by index, rising in both, and keeps references to the lists, so they
 * must outlive it. compareWords walks those pairs and hands the stretches between them to
 * judgeStretch, which reports shown words without a partner as joined or lost.
 */
#include "tests/engine/builder/browser_words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

// The ranges are spelled out so that the locale has no say. Bytes above 127 fall outside them
// whether char is signed or not, so an accented letter parts words.
bool isWordByte(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9');
}

bool isLetter(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

char lower(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
}

/// Elements whose content a browser does not show as text.
constexpr std::array hiddenContent{"script", "style", "title", "textarea", "select", "noscript"};

/// Elements that a browser lays out apart from the text around them.
constexpr std::array separateElements{
    "address", "article", "aside",  "audio",    "blockquote", "body",   "br",     "button",
    "canvas",  "caption", "center", "dd",       "details",    "dialog", "dir",    "div",
    "dl",      "dt",      "embed",  "fieldset", "figcaption", "figure", "footer", "form",
    "frame",   "h1",      "h2",     "h3",       "h4",         "h5",     "h6",     "head",
    "header",  "hgroup",  "hr",     "html",     "iframe",     "img",    "input",  "legend",
    "li",      "listing", "main",   "menu",     "nav",        "object", "ol",     "optgroup",
    "option",  "p",       "pre",    "section",  "summary",    "svg",    "table",  "tbody",
    "td",      "tfoot",   "th",     "thead",    "tr",         "ul",     "video",  "xmp"};

template <std::size_t count>
bool isOneOf(std::string_view name, const std::array<const char*, count>& names)
{
    // Comparing a C string with a string_view compares the text, not the pointers. The names in
    // both lists are lower case, so the name passed in must be too.
    return std::ranges::find(names, name) != names.end();
}

class Reader {
public:
    // The page is viewed, not copied, so its bytes must stay in place while the reader is in use.
    explicit Reader(std::string_view html) : m_html(html) {}

    // Every branch moves the position on by at least one byte, which is what ends the loop. The
    // words are moved out at the end, so a reader serves for one call.
    Words read()
    {
        while (m_position < m_html.size()) {
            const char byte = m_html[m_position];
            if (byte == '<')
                readMarkup();
            else if (byte == '&')
                readReference();
            else
                add(byte), ++m_position;
        }
        // A word that reaches the end of the page has no byte after it to part it, so it is stored
        // here.
        endWord();
        return std::move(m_words);
    }

private:
    bool startsWith(std::string_view text) const
    {
        return m_html.substr(m_position).starts_with(text);
    }

    void add(char byte)
    {
        if (isWordByte(byte))
            m_word += byte;
        else
            endWord();
    }

    void endWord()
    {
        // The test keeps two separators in a row from storing an empty word. The exchange leaves
        // the pending word empty for the next one.
        if (!m_word.empty())
            m_words.push_back(std::exchange(m_word, {}));
    }

    /// Past the first `end` from here, or to the end of the page.
    void skipPast(std::string_view end)
    {
        const std::size_t found = m_html.find(end, m_position);
        m_position = found == m_html.npos ? m_html.size() : found + end.size();
    }

    void readMarkup()
    {
        // This test has to come before the one for other declarations, which a comment would also
        // pass. There, a ">" inside the comment would end it too early.
        if (startsWith("<!--")) {
            // Steps over the "<!" alone, so that the hyphens of the opening can also belong to the
            // closing "-->". A comment whose opening is followed at once by ">" is thereby
            // complete, and the text after it is kept.
            m_position += 2;
            skipPast("-->");
            return;
        }
        if (startsWith("<!") || startsWith("<?")) {
            skipPast(">");
            return;
        }
        const bool isEnd = startsWith("</");
        std::size_t nameStart = m_position + (isEnd ? 2 : 1);
        // In "a < b" a blank follows, so the sign is text and parts words like other punctuation.
        // Just that one byte is consumed; a slash after it is read as text on the next turn.
        if (nameStart >= m_html.size() || !isLetter(m_html[nameStart])) {
            // Not a tag: the "<" is text.
            add('<');
            ++m_position;
            return;
        }
        // The name is gathered in lower case to match the lists. A hyphen counts as part of it, so
        // that "br-x" is not taken for "br".
        std::string name;
        for (m_position = nameStart; m_position < m_html.size() &&
                                     (isWordByte(m_html[m_position]) || m_html[m_position] == '-');
             ++m_position)
            name += lower(m_html[m_position]);
        skipAttributes();
        // Start and end tags both part words here. Tags in neither list leave the pending word
        // open: a "b" element around the middle letter of "abc" still gives the one word "abc".
        if (isOneOf(name, separateElements) || isOneOf(name, hiddenContent))
            endWord();
        // A stray end tag must not hide anything, or the rest of the page would be searched for a
        // second one and lost.
        if (!isEnd && isOneOf(name, hiddenContent))
            skipContentOf(name);
    }

    void skipAttributes()
    {
        // Holds the quote that is open, or 0. While it is set, a ">" belongs to the value, and the
        // other kind of quote does too. A quote that stays open runs to the end of the page.
        char quote = 0;
        for (; m_position < m_html.size(); ++m_position) {
            const char byte = m_html[m_position];
            if (quote)
                quote = byte == quote ? 0 : quote;
            else if (byte == '"' || byte == '\'')
                quote = byte;
            else if (byte == '>')
                break;
        }
        // Steps past the ">"; the bound keeps the position at the end of the page when none was
        // found.
        m_position = std::min(m_position + 1, m_html.size());
    }

    /// Up to and past the element's end tag, whatever its letter case.
    void skipContentOf(const std::string& name)
    {
        // The name is already lower case, so lowering the page's bytes is enough to ignore case.
        // Tags inside the content are not interpreted, and without an end tag the rest of the page
        // is hidden.
        const std::string end = "</" + name;
        for (; m_position < m_html.size(); ++m_position) {
            std::size_t index = 0;
            while (index < end.size() && m_position + index < m_html.size() &&
                   lower(m_html[m_position + index]) == end[index])
                ++index;
            if (index == end.size()) {
                // The match stops right after the name, so what is left of the end tag, up to its
                // ">", is still to be skipped.
                skipAttributes();
                return;
            }
        }
    }

    /// A reference that stands for a letter or digit joins the word; any other parts words.
    void readReference()
    {
        std::size_t end = m_position + 1;
        const bool numeric = end < m_html.size() && m_html[end] == '#';
        const bool hex = numeric && end + 1 < m_html.size() && lower(m_html[end + 1]) == 'x';
        // Each bool adds one byte to step over: "&#x41;" has its digits from offset 3, "&#65;"
        // from 2, and a named reference from 1.
        end += numeric + hex;
        const std::size_t digits = end;
        while (end < m_html.size() && isWordByte(m_html[end]) && end - digits < 32)
            ++end;
        // "AT&T" followed by a blank ends up here, for no semicolon follows the name. The "&"
        // parts it into "AT" and "T". A run cut off at 32 bytes is text as well, unless a
        // semicolon comes right there.
        if (end == digits || end >= m_html.size() || m_html[end] != ';') {
            // Not a reference: the "&" is text.
            add('&');
            ++m_position;
            return;
        }
        // A named reference keeps this blank, so "caf&eacute;s" gives "caf" and "s".
        std::uint32_t code = ' ';
        if (numeric) {
            code = 0;
            for (std::size_t index = digits; index < end; ++index) {
                const char digit = lower(m_html[index]);
                // The bytes were checked to be letters or digits, so whatever sorts above '9' is a
                // letter by now. One that is no digit of the base stops the number: "&#65a;" still
                // reads as 65.
                const int value = digit <= '9' ? digit - '0' : digit - 'a' + 10;
                if (value < 0 || value >= (hex ? 16 : 10))
                    break;
                // The cap is one past the last Unicode code point. It keeps a long number from
                // wrapping round to the code of a letter, since the cap times 16 plus 15 still
                // fits in 32 bits.
                code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + value, 0x110000);
            }
        }
        // "&#65;" adds "A" to the pending word, while "&#233;" is beyond ASCII and becomes a
        // blank, just as a raw byte above 127 parts words.
        add(code < 128 ? char(code) : ' ');
        m_position = end + 1;
    }

    std::string_view m_html;
    std::size_t m_position = 0;
    std::string m_word;
    Words m_words;
};

/// Pairs of equal words in order, found around the words that occur once in both, as a patient
/// reader would line two texts up.
class Alignment {
public:
    Alignment(const Words& first, const Words& second) : m_first(first), m_second(second)
    {
        align(0, int(first.size()), 0, int(second.size()));
    }

    std::vector<std::pair<int, int>> pairs;

private:
    // Ranges are half open. Pairs are appended in rising order of both indexes, which compareWords
    // relies on: equal words at the start first, then the middle, then equal words at the end.
    void align(int firstStart, int firstEnd, int secondStart, int secondEnd)
    {
        while (firstStart < firstEnd && secondStart < secondEnd &&
               m_first[firstStart] == m_second[secondStart])
            pairs.emplace_back(firstStart++, secondStart++);
        int suffix = 0;
        // The starts have already moved past the common beginning, so no word is paired twice. For
        // "a a" against "a", the beginning takes the one pair and the suffix stays 0.
        while (firstEnd - suffix > firstStart && secondEnd - suffix > secondStart &&
               m_first[firstEnd - suffix - 1] == m_second[secondEnd - suffix - 1])
            ++suffix;
        firstEnd -= suffix;
        secondEnd -= suffix;

        if (firstStart < firstEnd && secondStart < secondEnd) {
            const auto anchors = uniqueAnchors(firstStart, firstEnd, secondStart, secondEnd);
            if (!anchors.empty()) {
                int first = firstStart;
                int second = secondStart;
                for (const auto& [firstAnchor, secondAnchor] : anchors) {
                    // A word that repeats in the whole range may occur once between two anchors,
                    // so each gap is aligned afresh. The anchors themselves are left out, so the
                    // ranges shrink and the recursion ends.
                    align(first, firstAnchor, second, secondAnchor);
                    pairs.emplace_back(firstAnchor, secondAnchor);
                    first = firstAnchor + 1;
                    second = secondAnchor + 1;
                }
                align(first, firstEnd, second, secondEnd);
            } else {
                alignClosely(firstStart, firstEnd, secondStart, secondEnd);
            }
        }
        // Held back until now to keep the pairs in order. Both ends were lowered by the suffix, so
        // they point at its first word.
        for (int index = 0; index < suffix; ++index)
            pairs.emplace_back(firstEnd + index, secondEnd + index);
    }

    /// The words found once in each range, in the longest run that keeps their order in both.
    std::vector<std::pair<int, int>> uniqueAnchors(int firstStart, int firstEnd, int secondStart,
                                                   int secondEnd) const
    {
        struct Seen {
            int firstCount = 0;
            int firstIndex = 0;
            int secondCount = 0;
            int secondIndex = 0;
        };
        // The keys are views of the strings in the first list, so no word is copied. An index
        // holds the last place seen and means something where the count is 1.
        std::unordered_map<std::string_view, Seen> seen;
        for (int index = firstStart; index < firstEnd; ++index) {
            Seen& each = seen[m_first[index]];
            ++each.firstCount;
            each.firstIndex = index;
        }
        for (int index = secondStart; index < secondEnd; ++index) {
            const auto found = seen.find(m_second[index]);
            if (found != seen.end()) {
                ++found->second.secondCount;
                found->second.secondIndex = index;
            }
        }
        std::vector<std::pair<int, int>> candidates;
        for (const auto& [word, each] : seen) {
            if (each.firstCount == 1 && each.secondCount == 1)
                candidates.emplace_back(each.firstIndex, each.secondIndex);
        }
        // The map yields its words in no set order. Sorting by first index makes the result
        // repeatable and leaves the second indexes as the sequence to search.
        std::ranges::sort(candidates);

        // The longest increasing run of second indexes.
        std::vector<int> tails;
        // Each entry of tails is the candidate that ends a run of that length with the smallest
        // second index; before links a candidate to its predecessor, with -1 for none. For second
        // indexes 2, 0, 1, tails goes from {0} to {1} to {1, 2}, and the run has the second
        // indexes 0 and 1.
        std::vector<int> before(candidates.size(), -1);
        for (int index = 0; index < int(candidates.size()); ++index) {
            const auto place = std::ranges::lower_bound(
                tails, candidates[index].second, {}, [&](int at) { return candidates[at].second; });
            if (place != tails.begin())
                before[index] = *(place - 1);
            if (place == tails.end())
                tails.push_back(index);
            else
                *place = index;
        }
        std::vector<std::pair<int, int>> run;
        // The links lead from the last member of the run to the first, hence the reversal.
        for (int index = tails.empty() ? -1 : tails.back(); index >= 0; index = before[index])
            run.push_back(candidates[index]);
        std::ranges::reverse(run);
        return run;
    }

    /// The longest common sequence of two short ranges. In long ones, each word of the first
    /// is looked for a little way ahead in the second, which holds words of its own here and
    /// there.
    void alignClosely(int firstStart, int firstEnd, int secondStart, int secondEnd)
    {
        const int rows = firstEnd - firstStart;
        const int columns = secondEnd - secondStart;
        // Widened before multiplying, because the product of two large ranges can overflow an int.
        // The bound keeps the table at about 16 MB.
        if (std::int64_t{rows} * columns > 4'000'000) {
            constexpr int lookAhead = 16;
            // A word not found in the window is passed over and the second position stays put.
            // From position 10, the places 10 to 25 are searched.
            for (int first = firstStart, second = secondStart; first < firstEnd; ++first) {
                for (int ahead = second; ahead < std::min(secondEnd, second + lookAhead); ++ahead) {
                    if (m_first[first] == m_second[ahead]) {
                        pairs.emplace_back(first, ahead);
                        second = ahead + 1;
                        break;
                    }
                }
            }
            return;
        }
        // The extra row and column stay 0 and stand for an empty rest, so the last words need no
        // special case.
        std::vector<std::uint32_t> lengths(std::size_t(rows + 1) * (columns + 1));
        const auto at = [&](int row, int column) -> std::uint32_t& {
            return lengths[std::size_t(row) * (columns + 1) + column];
        };
        // Filled from the end, so that each cell holds the longest match of what follows. The walk
        // below can then go forward and add its pairs in rising order.
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = columns - 1; column >= 0; --column)
                at(row, column) = m_first[firstStart + row] == m_second[secondStart + column]
                                      ? at(row + 1, column + 1) + 1
                                      : std::max(at(row + 1, column), at(row, column + 1));
        }
        for (int row = 0, column = 0; row < rows && column < columns;) {
            if (m_first[firstStart + row] == m_second[secondStart + column])
                pairs.emplace_back(firstStart + row++, secondStart + column++);
            else if (at(row + 1, column) >= at(row, column + 1))
                ++row;
            else
                ++column;
        }
    }

    const Words& m_first;
    const Words& m_second;
};

/// The words that a browser shows before `index`, to find a place by.
std::string placeOf(const Words& shown, int index)
{
    // With five words and index 4, this gathers the words at 1, 2 and 3, each after a blank. The
    // first blank is dropped below. At index 0 there is nothing to drop, and the bound keeps
    // substr within the empty string.
    std::string place;
    for (int before = std::max(0, index - 3); before < index; ++before)
        place += ' ' + shown[before];
    return " after \"" + place.substr(std::min<std::size_t>(1, place.size())) + '"';
}

/// Sorts the shown words of one stretch that found no partner into joined and lost.
void judgeStretch(const Words& shown, int shownStart, int shownEnd, const Words& laidOut,
                  int laidStart, int laidEnd, WordComparison& result)
{
    std::vector<bool> accounted(std::size_t(shownEnd - shownStart));
    // Each laid out word is tried against successive shown words from every start. With "foo" and
    // "bar" shown and "foobar" laid out, both fit in turn and "foo+bar" is reported.
    for (int laid = laidStart; laid < laidEnd; ++laid) {
        const std::string& word = laidOut[laid];
        for (int start = shownStart; start < shownEnd; ++start) {
            std::string joined;
            int end = start;
            while (end < shownEnd && joined.size() < word.size() &&
                   word.compare(joined.size(), shown[end].size(), shown[end]) == 0)
                joined += shown[end++];
            // A single equal word is no join. It is treated as moved further down.
            if (joined == word && end - start > 1) {
                std::string named;
                for (int index = start; index < end; ++index) {
                    // Marked so that the parts of a join are not listed as lost as well.
                    accounted[index - shownStart] = true;
                    named += (named.empty() ? "" : "+") + shown[index];
                }
                result.joined.push_back(named + placeOf(shown, start));
                break;
            }
        }
    }
    for (int index = shownStart; index < shownEnd; ++index) {
        // A word laid out elsewhere in the stretch has only moved.
        const bool moved = std::find(laidOut.begin() + laidStart, laidOut.begin() + laidEnd,
                                     shown[index]) != laidOut.begin() + laidEnd;
        if (!accounted[index - shownStart] && !moved)
            result.lost.push_back(shown[index] + placeOf(shown, index));
    }
}

} // namespace

Words browserWords(std::string_view html)
{
    return Reader(html).read();
}

// Shown "a b c" against laid out "a c" pairs the "a" and the "c", leaving "b" in a stretch with
// nothing laid out: it is lost, after "a". Extra laid out words add nothing to the result.
WordComparison compareWords(const Words& shown, const Words& laidOut)
{
    WordComparison result;
    result.shown = int(shown.size());
    const Alignment alignment(shown, laidOut);
    int shownNext = 0;
    int laidNext = 0;
    for (const auto& [shownIndex, laidIndex] : alignment.pairs) {
        judgeStretch(shown, shownNext, shownIndex, laidOut, laidNext, laidIndex, result);
        shownNext = shownIndex + 1;
        laidNext = laidIndex + 1;
    }
    // What follows the last pair, or both whole lists when nothing was paired.
    judgeStretch(shown, shownNext, int(shown.size()), laidOut, laidNext, int(laidOut.size()),
                 result);
    return result;
}

} // namespace engine
