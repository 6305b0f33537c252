/*
 * Checks how header text becomes a publication's options and page list, and how its pages are then
 * looked up, named and restored. The text is split at its bars, so a key and its value are
 * neighbours in one list, and the entries behind [PAGES] are the pages. Most checks need no files;
 * the last test loads scrambled pages from a sandbox into a view.
 */
#include "viewer/publication.h"

#include "engine/view/page_view.h"
#include "platform/file_names.h"
#include "shared/formats/hte_cipher.h"
#include "tests/support/sandbox.h"

#include <QDir>

namespace viewer {
namespace {

using namespace std::chrono_literals;

// The publication comes in by value: the caller's copy stays as it was, and the result shows which
// of its settings survive a second header.
Publication parsed(const QString& text, Publication publication = {})
{
    publication.ajustarSet(text.split(u'|'));
    return publication;
}

using Options = std::array<bool, 7>;

// The order here is the order of the literals in the tests: goto, find, font, VGA, scrolling,
// print, open.
Options optionsOf(const Publication& publication)
{
    return {publication.ShowGotoPage,  publication.ShowFindButton,    publication.ShowFontButton,
            publication.VgaMode,       publication.HorzScrollAllowed, publication.ShowPrintButton,
            publication.ShowOpenButton};
}

TEST(PublicationOptions, KeysInAnyOrderAndCaseSetEveryOption)
{
    // Every option here is the opposite of its default, so a key that went unread would show. An
    // empty value switches [OPEN] on, and "yes" does the same for [HSCROLL].
    const QString header[] = {
        "[NAME]|Roses|[INTERVAL]|10|[GOTO]|ON|[FIND]|OFF|[FONT]|Off|[VGA]|on|[HSCROLL]|yes|"
        "[PRINT]|oFF|[OPEN]||[GROUP]|Garden|[ICON]|Roses|[EXE]|roses.exe|[PATH]|c:\\roses|",
        "[open]||[path]|c:\\roses|[Print]|oFF|[hscroll]|yes|[vga]|on|[font]|Off|[find]|OFF|"
        "[goto]|ON|[interval]|10|[name]|Roses|"};
    for (const QString& keys : header) {
        const Publication publication = parsed(keys + "[Pages]|Intro.HTE|b.hte");
        EXPECT_EQ(optionsOf(publication), (Options{true, false, false, true, true, false, true}));
        EXPECT_EQ(publication.title, "Roses");
        EXPECT_EQ(publication.splashInterval(), 10s);
        EXPECT_EQ(publication.PageList, QStringList({"Intro.HTE", "b.hte"}));
        EXPECT_TRUE(publication.ScrambledPages);
    }
}

TEST(PublicationOptions, WithoutKeysTheDefaultsHold)
{
    const Publication publication = parsed("[PAGES]|intro.htm|b.hte");
    EXPECT_EQ(optionsOf(publication), (Options{false, true, true, false, false, true, false}));
    EXPECT_EQ(publication.title, "Talvery QXViewer");
    EXPECT_EQ(publication.splashInterval(), 4s);
    // An .hte page further down the list does not make the publication scrambled when the first
    // page is .htm.
    EXPECT_FALSE(publication.ScrambledPages);
}

TEST(PublicationOptions, AnotherPublicationKeepsWhatItDoesNotSetButVgaAndScrolling)
{
    const Publication first = parsed("[GOTO]|on|[FIND]|off|[VGA]|on|[HSCROLL]|on|[PAGES]|a|b");
    const Publication second = parsed("[NAME]|Other|[PAGES]|c|d", first);
    // Goto stays on and find stays off from the first header, while VGA and scrolling fall back to
    // off.
    EXPECT_EQ(optionsOf(second), (Options{true, false, true, false, false, true, false}));
}

TEST(PublicationOptions, TheSplashWaitsForWholeSecondsOnly)
{
    // Negative numbers count as 0, and text that is no whole number leaves the default of 4
    // seconds. 4000000 s would be 4000000000 ms, above the 2147483647 of a signed 32-bit integer,
    // so the wait is cut to 2147483 s.
    const std::pair<const char*, std::chrono::milliseconds> cases[] = {
        {"10", 10s},
        {" 7 ", 7s},
        {"0", 0s},
        {"-3", 0s},
        {"seven", 4s},
        {"", 4s},
        {"2.5", 4s},
        {"100000", 100000s},
        // As long as a timer can wait: some 24 days.
        {"4000000", 2147483s}};
    for (const auto& [value, interval] : cases)
        EXPECT_EQ(parsed(QString("[INTERVAL]|%1|[PAGES]|a|b").arg(value)).splashInterval(),
                  interval)
            << value;
}

TEST(PublicationOptions, AHeaderWithoutAPagesLineLeavesNoPage)
{
    // Without the [PAGES] key, a file name such as a.htm is not taken for a page.
    for (const char* text : {"", "[NAME]|Roses", "[NAME]|Roses|[PAGES]", "[NAME]|Roses|a.htm"})
        EXPECT_TRUE(parsed(text).PageList.isEmpty()) << text;
}

TEST(PublicationOptions, AKeyOnTheLastLineChangesNothing)
{
    const Publication before = parsed("[NAME]|Roses|[INTERVAL]|9|[PAGES]|a|b");
    // A key at the end has no value behind it, so the name and interval read earlier must survive.
    const Publication after = parsed("[INTERVAL]", parsed("[NAME]", before));
    EXPECT_EQ(after.title, "Roses");
    EXPECT_EQ(after.splashInterval(), 9s);
}

TEST(PublicationPages, APageIsFoundByItsFileNameInAnyCase)
{
    const Publication publication = parsed("[PAGES]|intro.htm| Two.HTM |three.htm");
    // Folders are cut off at either kind of slash, and the blanks around " Two.HTM " in the header
    // do not count.
    const std::pair<const char*, int> cases[] = {{"INTRO.HTM", 0},
                                                 {"pages/two.htm", 1},
                                                 {"c:\\book\\Three.htm", 2},
                                                 {"four.htm", Publication::notListed},
                                                 {"", Publication::notListed}};
    for (const auto& [name, index] : cases)
        EXPECT_EQ(publication.PageIndexOfFile(name), index) << name;
}

TEST(PublicationPages, AScrambledPublicationStoresEveryPageUnderItsOwnExtension)
{
    const Publication scrambled = parsed("[PAGES]|a.hte|b.hte");
    // The extension is replaced, or added where there is none; a plain publication keeps the name
    // as given.
    EXPECT_EQ(scrambled.storedName("b.htm"), "b.hte");
    EXPECT_EQ(scrambled.storedName("notes"), "notes.hte");
    EXPECT_EQ(parsed("[PAGES]|a.htm|b.htm").storedName("b.htm"), "b.htm");
}

class ScrambledPage : public support::Sandbox {};

TEST_F(ScrambledPage, IsShownFromMemoryAndNeverWrittenOut)
{
    const QByteArray page = "<title>Roses</title>\r\nRed \xFF and \x01 white\nroses\r\n";
    write("a.hte", shared::HteCipher::scramble(page));
    const Publication publication = parsed("[PAGES]|a.hte|b.hte");
    engine::TPageView view;
    publication.DeCompress("a.hte", view);
    EXPECT_EQ(view.PageTitle(), "Roses");
    // No file name in the view and no second file in the folder show that the restored text went
    // straight into the view.
    EXPECT_EQ(view.LoadedFileName(), "");
    EXPECT_EQ(QDir(path()).entryList(QDir::Files), QStringList{"a.hte"});

    // An empty file is a valid page. The view is reused, so the empty title also shows that
    // "Roses" was replaced; only a missing file throws.
    write("empty.hte", "");
    publication.DeCompress("empty.hte", view);
    EXPECT_EQ(view.PageTitle(), "");
    EXPECT_THROW(publication.DeCompress("missing.hte", view), std::exception);
}

} // namespace
} // namespace viewer
