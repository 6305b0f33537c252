#include "tests/fuzz/targets.h"

#include "shared/formats/hte_cipher.h"
#include "viewer/search/page_search.h"

namespace fuzz {

/// The viewer's search of a scrambled page, which restores it in parts and searches each part as
/// it comes, finds what a search of the page restored whole finds. The input gives the word's
/// length, the options, how many line ends go in front of the page, so that a word can lie across
/// the border of two parts, and whether the page is stored as it comes or scrambled first; then
/// the word and the page.
void searchScrambledPage(const QByteArray& input)
{
    constexpr int longestWord = 40;
    constexpr int twoParts = 8192;
    QByteArrayView rest(input);
    const int wordLength = 1 + take(rest) % longestWord;
    const int choices = take(rest);
    const int lineEnds = takeTwo(rest) % twoParts;
    const QByteArrayView word = rest.first(std::min<qsizetype>(wordLength, rest.size()));
    // Line ends are neither scrambled nor restored.
    const QByteArray page = QByteArray(lineEnds, '\n') + rest.sliced(word.size()).toByteArray();
    const QByteArray stored = choices & 4 ? page : shared::HteCipher::scramble(page);
    const shared::SearchOptions options{.matchCase = (choices & 1) != 0,
                                        .wholeWord = (choices & 2) != 0};

    const QString scrambledFile = writtenFile("page.hte", stored);
    const QString restoredFile = writtenFile("page.htm", shared::HteCipher::restore(stored));
    QByteArray buffer;
    const bool inParts = viewer::SearchPageFile(word, scrambledFile, true, options, buffer);
    require(inParts == viewer::SearchPageFile(word, restoredFile, false, options, buffer),
            "a scrambled page is searched as the page restored whole");
}

} // namespace fuzz
