/*
 * Tests searching from the inside out: how a typed word is spelled in page bytes, how one stored
 * page is scanned, and how the search window moves the viewer from hit to hit. The window tests
 * call open first, which writes the pages, starts the viewer and brings up the window with Ctrl+F;
 * find then enters a word and presses Return. Results are read from the shown title, the
 * selection, the window's controls and the desktop's beeps and messages, whose beep count adds up
 * over a test.
 */
#include "viewer/search/page_search.h"

#include "engine/view/page_view.h"
#include "shared/formats/hte_cipher.h"
#include "tests/support/sandbox.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/search/search_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace viewer {
namespace {

TEST(SearchWord, IsSpelledAsPagesWriteItsCharacters)
{
    // The result is bytes, one for each character that is not spelled as an entity: é stays E9,
    // while U+00D0 becomes &#208;. Single angle quotes are spelled like the brackets < and >.
    const std::pair<QString, QByteArray> cases[] = {{"kilo", "kilo"},
                                                    {"a<b>", "a&lt;b&gt;"},
                                                    {"\"&\"", "&quot;&amp;&quot;"},
                                                    {"\u2039\u203A", "&lt;&gt;"},
                                                    {"\u00A0\u00BF", "&#160;&#191;"},
                                                    {"\u00D0\u00DE\u00F7", "&#208;&THORN;&#247;"},
                                                    {"\u00E9t\u00E9 \u00D1", "\xE9t\xE9 \xD1"}};
    for (const auto& [word, spelled] : cases)
        EXPECT_EQ(convierteCarExtendidos(word), spelled);
}

using PageFile = support::Sandbox;

TEST_F(PageFile, AScrambledPageIsSearchedWholeAcrossThePartsThatAreRestoredAtATime)
{
    QByteArray page;
    const auto holds = [&](const QByteArray& stored, QByteArrayView word, bool wholeWord) {
        write("p.hte", stored);
        return SearchPageFile(word, path("p.hte"), true, {.wholeWord = wholeWord}, page);
    };
    using shared::HteCipher;
    // The dots fill end - 6 bytes, so "needle" stops right before offset end. Moving end from 4090
    // to 4100 carries the word across byte 4096: at 4096 the "s" is the first byte behind it, at
    // 4099 the word itself lies on both sides.
    for (qsizetype end = 4090; end <= 4100; ++end) {
        const QByteArray text = QByteArray(end - 6, '.') + "needles and more";
        EXPECT_TRUE(holds(HteCipher::scramble(text), "NEEDLE", false)) << end;
        // A whole-word search has to see the "s" behind the word even when it falls into the next
        // part; otherwise "needle" would pass for a complete word.
        EXPECT_FALSE(holds(HteCipher::scramble(text), "needle", true)) << end;
        EXPECT_TRUE(holds(HteCipher::scramble(text), "needles", true)) << end;
        // Cut right behind the word, the page's end counts as a word boundary.
        EXPECT_TRUE(holds(HteCipher::scramble(text.first(end)), "needle", true)) << end;
    }
    // A byte 26 ends the page.
    EXPECT_TRUE(holds(HteCipher::scramble("needle") + "\x1A"
                                                      "s",
                      "needle", true));
    // The "s" behind byte 26 is not joined to the word before it, so "needles" is not there.
    EXPECT_FALSE(holds(HteCipher::scramble("needle") + "\x1A"
                                                       "s",
                       "needles", false));
}

class Search : public ViewerTest {
protected:
    // Looks a control up by both object name and type, at any depth in the search window.
    template <typename Control>
    Control& control(const char* name) const
    {
        auto* found = main.hallazgos->findChild<Control*>(name);
        EXPECT_TRUE(found) << name;
        return *found;
    }

    void open(const QByteArrayList& bodies, Pages pages = Pages::Plain)
    {
        writePublication(bodies, {}, pages);
        start();
        press(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(main.hallazgos->isVisible());
    }

    void find(const QString& word) const
    {
        // Setting the text replaces the previous word, so a test can search several times in one
        // window.
        auto& field = control<QLineEdit>("Efind");
        field.setText(word);
        QTest::keyClick(&field, Qt::Key_Return);
    }

    QString shownTitle() const { return window().viewer->PageTitle(); }
    // Counted in characters as shown, so an entity in the page's source counts as one.
    int selected() const { return window().viewer->SelectionLength(); }
};

TEST_F(Search, FindsTheWordOnALaterPageAndSelectsItThereThenFindsItAgain)
{
    open({"Nothing here", "Rigel", "One Betelgeuse, two betelgeuse, three BETELGEUSE",
          "Dim Betelgeuse", "Betelgeuse"});
    // The range ends at page 4, which keeps the hit on page 5 out of reach.
    control<QLineEdit>("p2").setText("4");
    find("Betelgeuse");
    EXPECT_EQ(shownTitle(), "Title 3");
    EXPECT_EQ(selected(), 10);
    EXPECT_EQ(bar().gotoPage->text(), "3");
    EXPECT_TRUE(control<QLabel>("numPag").isVisibleTo(main.hallazgos));
    EXPECT_EQ(control<QLabel>("numPag").text(), "Page Nº 3: Betelgeuse");

    auto& again = control<QPushButton>("FindAgainBtn");
    const qsizetype firstSelection = window().viewer->DocumentPosition();
    // Page 3 holds the word three times in different case: the search selected one, these two
    // clicks use up the others, and the next click moves on to page 4.
    again.click();
    again.click();
    EXPECT_EQ(shownTitle(), "Title 3");
    EXPECT_EQ(selected(), 10);
    EXPECT_EQ(window().viewer->DocumentPosition(), firstSelection);
    again.click();
    EXPECT_EQ(shownTitle(), "Title 4");
    EXPECT_EQ(selected(), 10);
    EXPECT_EQ(desktop.beeps, 0);
    // No hit is left within the range, so the page stays, and the button is disabled.
    again.click();
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_FALSE(again.isEnabled());
    EXPECT_EQ(shownTitle(), "Title 4");

    // Back leaves the hits for the page that was shown before them.
    main.hallazgos->close();
    window().navBtnClick();
    EXPECT_EQ(shownTitle(), "Title 3");
    // Page 2 was searched but not shown, and the hits on page 3 count as one visit, so two steps
    // back lead from page 4 to page 1.
    window().navBtnClick();
    EXPECT_EQ(shownTitle(), "Title 1");
}

TEST_F(Search, CaseSensitiveSearchPassesOverOtherCases)
{
    open({"Nothing here", "betelgeuse", "Betelgeuse"});
    // Without this check box, the lower-case word on page 2 would be the hit.
    control<QCheckBox>("MayMin").setChecked(true);
    find("Betelgeuse");
    EXPECT_EQ(shownTitle(), "Title 3");
}

TEST_F(Search, AWordThatPagesSpellWithEntitiesIsFoundAndSelectedAsTyped)
{
    open({"Nothing", "Salt &amp; pepper", "a &lt;b&gt; tag"});
    find("Salt & pepper");
    EXPECT_EQ(shownTitle(), "Title 2");
    // "Salt &amp; pepper" takes 17 bytes in the file but shows 13 characters, and the selection
    // must cover what is shown.
    EXPECT_EQ(selected(), 13);
    find("<b>");
    EXPECT_EQ(shownTitle(), "Title 3");
    EXPECT_EQ(selected(), 3);
}

TEST_F(Search, ScrambledPagesOfAnySizeAreSearchedWhole)
{
    // A comment makes the page long in bytes and leaves it short enough to show whole.
    open({"Nothing", "<!-- " + QByteArray("filler ").repeated(6000) + "-->needle",
          "\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF \xE9t\xE9"},
         Pages::Scrambled);
    // The filler alone is 6000 times 7, or 42000 bytes, so the word lies far behind the first part
    // that is restored.
    find("needle");
    EXPECT_EQ(shownTitle(), "Title 2");
    EXPECT_EQ(selected(), 6);
    // These are the eight highest byte values, which must come through scrambling and still match.
    find("\u00F8\u00F9\u00FA\u00FB\u00FC\u00FD\u00FE\u00FF");
    EXPECT_EQ(shownTitle(), "Title 3");
    // The page, not the word on it, is found in any case of an accented letter.
    find("\u00C9T\u00C9");
    EXPECT_EQ(shownTitle(), "Title 3");
}

TEST_F(Search, AWordInThePartOfATallPageThatIsNotShownIsPassedOver)
{
    // The file of page 2 does contain the word, but behind 3000 lines, where the view has cut the
    // page off. With nothing to select there, the search goes on to page 3.
    const QByteArray tall = QByteArray("line<br>").repeated(3000);
    open({"Nothing", tall + "needle", "A needle", tall + "pin"});
    find("needle");
    EXPECT_EQ(shownTitle(), "Title 3");
    EXPECT_EQ(selected(), 6);
    EXPECT_EQ(control<QLabel>("numPag").text(), "Page Nº 3: needle");
    EXPECT_EQ(desktop.beeps, 0);

    // This word stands only in the cut-off end of page 4, so the search ends without a hit and the
    // traces of the earlier one are cleared.
    find("pin");
    EXPECT_EQ(selected(), 0);
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_FALSE(control<QPushButton>("FindAgainBtn").isEnabled());
    EXPECT_FALSE(control<QLabel>("numPag").isVisibleTo(main.hallazgos));
    // Each accepts any number of messages; the check rules out other texts and does not count the
    // notices.
    EXPECT_THAT(desktop.takeMessages(),
                testing::Each(testing::Eq("HTML file too large, display may be truncated")));
}

TEST_F(Search, NothingIsSearchedForAShortWordOrAnEmptyRange)
{
    open({"Nothing", "ab", "Rigel"});
    find("a");
    EXPECT_EQ(desktop.takeMessages(), QStringList{"Type a word longer than 2 characters"});
    // Two characters are enough: "a" is refused with a message, "ab" is searched for.
    find("ab");
    EXPECT_EQ(shownTitle(), "Title 2");

    // From 3 to 2 covers no page, so "Rigel" on page 3 is not found, and the search ends with a
    // beep.
    control<QLineEdit>("p1").setText("3");
    control<QLineEdit>("p2").setText("2");
    find("Rigel");
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(shownTitle(), "Title 2");
    EXPECT_FALSE(control<QPushButton>("FindAgainBtn").isEnabled());

    control<QLineEdit>("p1").clear();
    find("Rigel");
    // Still the one beep from before: with the first field empty, this search gives no further
    // beep.
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(shownTitle(), "Title 2");
}

TEST_F(Search, TheRangeFieldsStayWithinThePublication)
{
    open({"a", "b", "c"});
    auto& from = control<QLineEdit>("p1");
    auto& to = control<QLineEdit>("p2");
    auto& all = control<QCheckBox>("pall");
    EXPECT_EQ(from.text(), "1");
    EXPECT_EQ(to.text(), "3");
    EXPECT_TRUE(all.isChecked());

    to.clear();
    // The 9 is above the page count and becomes 3, and the letter is not taken; below, 0 becomes
    // 1.
    QTest::keyClicks(&to, "9x");
    EXPECT_EQ(to.text(), "3");
    from.clear();
    QTest::keyClicks(&from, "0");
    EXPECT_EQ(from.text(), "1");
    // Taking out the 3 and typing 2 narrows the range to 1 to 2, which clears the box for all
    // pages; ticking it again restores the full range.
    QTest::keyClick(&to, Qt::Key_Backspace);
    QTest::keyClicks(&to, "2");
    EXPECT_FALSE(all.isChecked());
    all.click();
    EXPECT_EQ(to.text(), "3");
}

TEST_F(Search, AHitIsShownInTheStandardFontAndEscapeClosesTheWindow)
{
    open({"Nothing", "Rigel"});
    // 20 differs from the standard size of 13, so the check shows that the hit has reset it.
    window().viewer->SetDefFontSize(20);
    find("Rigel");
    EXPECT_EQ(window().viewer->DefFontSize(), 13);

    // The key goes to the word field, so Escape has to work while the user is typing there.
    QTest::keyClick(&control<QLineEdit>("Efind"), Qt::Key_Escape);
    EXPECT_FALSE(main.hallazgos->isVisible());
}

TEST_F(Search, APageThatCannotBeReadIsPassedOverWithABeep)
{
    open({"Nothing", "gone", "Rigel"});
    // The page is still listed but its file is gone: the beep here reports the unreadable page,
    // and the search goes on to page 3.
    QFile::remove(path("p2.htm"));
    find("Rigel");
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(shownTitle(), "Title 3");
}

} // namespace
} // namespace viewer
