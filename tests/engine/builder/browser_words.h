#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A word is a run of ASCII letters and digits; every other byte, a tag that starts a block or a
/// picture, and the blanks part words.
using Words = std::vector<std::string>;

/// The words of a page as a browser shows them: without the head's title, scripts, styles,
/// comments, the content of form controls and what scripting hides, and with character references
/// decoded.
Words browserWords(std::string_view html);

/// How the words that the engine laid out differ from those a browser shows, in order. Words that
/// only the engine shows, such as list numbers and references it leaves as they are, count for
/// nothing.
struct WordComparison {
    int shown = 0;
    /// Shown by a browser and not laid out, each followed by the words before it.
    Words lost;
    /// Laid out as one word where a browser shows several, joined by "+" and followed by the
    /// words before them.
    Words joined;
};

WordComparison compareWords(const Words& shown, const Words& laidOut);

} // namespace engine
