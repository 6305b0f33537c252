/*
 * Checks that the engine, laying out real HTML manuals, loses no word a browser would show and
 * runs no two together. The bytes of a page go two ways: browserWords takes the expected words
 * from the HTML, while layOutPage parses, lays out and paints the same file and laidOutWords reads
 * the words back from the recorded characters. compareWords then sets the two lists against each
 * other in order. Two small tests pin down browserWords and compareWords first, since the verdict
 * on the manuals rests on them.
 */
#include "platform/files.h"
#include "tests/engine/builder/browser_words.h"
#include "tests/engine/document_fixture.h"

#include <QDirIterator>

namespace engine {
namespace {

/// HTML manuals that Debian packages install, written by nobody in this project: the folder, and
/// the fewest pages it holds.
struct Manual {
    const char* name;
    const char* folder;
    int pages;
};

const Manual manuals[] = {
    {"Python", "/usr/share/doc/python3/html", 500},
    {"Sqlite", "/usr/share/doc/sqlite3", 700},
    {"Xfig", "/usr/share/doc/xfig/html", 100},
    {"DebianReference", "/usr/share/debian-reference", 10},
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the folder instead of
// dumping the bytes of the struct.
void PrintTo(const Manual& manual, std::ostream* out)
{
    *out << manual.folder;
}

/// Every page of a manual, in a stable order.
QStringList pagesOf(const Manual& manual)
{
    QStringList pages;
    QDirIterator found(manual.folder, {"*.html"}, QDir::Files,
                       QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (found.hasNext())
        pages << found.next();
    // QDirIterator promises no order, so the sort is what makes it stable.
    pages.sort();
    return pages;
}

/// Words are apart where the engine leaves room between their letters, or puts them on
/// different lines.
Words laidOutWords(const RecordingCanvas& canvas)
{
    constexpr int sameLine = 12;
    Words words;
    std::string word;
    const RecordingCanvas::Character* previous = nullptr;
    for (const RecordingCanvas::Character& each : canvas.characters) {
        // The canvas records no blanks, so a space shows only as a gap: with letters 10 wide, "a
        // b" has a at 0 and b at 20 instead of 10. Baselines less than 12 apart count as one line,
        // which keeps a slightly raised or lowered letter in its word.
        const bool continues = previous && each.x == previous->x + previous->width &&
                               std::abs(each.baseline - previous->baseline) < sameLine;
        // The cast is needed because isalnum is undefined for negative values; bytes from 128 up
        // end a word in any locale.
        const bool letter = std::isalnum(static_cast<unsigned char>(each.byte)) &&
                            static_cast<unsigned char>(each.byte) < 128;
        if ((!continues || !letter) && !word.empty())
            words.push_back(std::exchange(word, {}));
        if (letter)
            word += each.byte;
        // Punctuation becomes the previous character too, so a letter right after it continues the
        // line but starts a new word, the old one having been pushed already.
        previous = &each;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

class RealPages : public DocumentTest, public testing::WithParamInterface<Manual> {
protected:
    Words layOutPage(const QString& file)
    {
        document.SectionListReset();
        document.SetDocumentDefaults({.Background = colors::white});
        info = {};
        ParseHtmlFile(document, info, file);
        // Every picture gets the same 16 by 16 size, whatever its source; only the room it takes
        // matters here, so its pixels stay unset.
        document.fetchPictures({.OnGetImage = [](const QString&, QImage& bitmap, QColor&) {
            bitmap = QImage(16, 16, QImage::Format_RGB32);
        }});
        document.layOut(2000);
        return laidOutWords(paint());
    }
};

TEST(BrowserWords, ShowWhatABrowserShows)
{
    const std::pair<const char*, Words> cases[] = {
        {"<title>t</title><style>s</style>a<script>x</b>y</script> b<!-- c --> <b>d</b>e",
         {"a", "b", "de"}},
        {"a<div>b</div>c<span>d</span>e<br>f<img src=x>g</p>h", {"a", "b", "cde", "f", "g", "h"}},
        {"a&amp;b&#65;&#x42;c&mdash;d&nosuch e 1 < 2", {"a", "bABc", "d", "nosuch", "e", "1", "2"}},
        {"<a title='x>y' href=z>w</a><select><option>o</select><SCRIPT>v</SCRIPT >u", {"w", "u"}},
    };
    for (const auto& [html, words] : cases)
        EXPECT_EQ(browserWords(html), words) << html;
}

TEST(BrowserWords, AreComparedInOrder)
{
    // The expected words come first, the laid out ones second. "1" and "6" are extra and go
    // unreported; "twothree" counts as two joined words; "four" does turn up, but only after
    // "six", so it is lost.
    const WordComparison comparison =
        compareWords({"one", "two", "three", "four", "five", "six"},
                     {"1", "one", "twothree", "five", "6", "six", "four"});
    EXPECT_EQ(comparison.joined, Words{"two+three after \"one\""});
    EXPECT_EQ(comparison.lost, Words{"four after \"one two three\""});
    EXPECT_EQ(compareWords({"a", "b", "c"}, {"a", "c", "x"}).lost, Words{"b after \"a\""});
}

/// Words shown as a list for a message, at most twenty.
std::string listed(const Words& words)
{
    return std::to_string(words.size()) + ": " +
           testing::PrintToString(
               Words(words.begin(), words.begin() + std::min<std::size_t>(words.size(), 20)));
}

/// Lays out every page of a manual and fails for each page where a word is lost or joined to
/// another.
TEST_P(RealPages, LoseNoWordAndJoinNone)
{
    const QStringList pages = pagesOf(GetParam());
    // A manual that is absent or too small fails here, since a loop over no pages would pass
    // without testing anything.
    ASSERT_GE(pages.size(), GetParam().pages) << GetParam().folder << " is not installed";
    int words = 0;
    int lost = 0;
    int joined = 0;
    for (const QString& page : pages) {
        const QByteArray html = platform::readFile(page);
        const WordComparison comparison =
            compareWords(browserWords({html.data(), std::size_t(html.size())}), layOutPage(page));
        words += comparison.shown;
        lost += int(comparison.lost.size());
        joined += int(comparison.joined.size());
        EXPECT_TRUE(comparison.lost.empty() && comparison.joined.empty())
            << page.toStdString() << "\n  lost " << listed(comparison.lost) << "\n  joined "
            << listed(comparison.joined);
    }
    std::cout << GetParam().folder << ": " << pages.size() << " pages, " << words
              << " words shown, " << lost << " lost, " << joined << " joined\n";
}

INSTANTIATE_TEST_SUITE_P(Manuals, RealPages, testing::ValuesIn(manuals),
                         [](const testing::TestParamInfo<Manual>& manual) {
                             // GoogleTest allows only letters, digits and underscores in this
                             // name, so the folder could not serve.
                             return std::string(manual.param.name);
                         });

} // namespace
} // namespace engine
