/*
 * Tests replaceAll directly on a memo, then the find and replace dialogs in a running editor,
 * worked by keys and buttons. The dialog tests are sequences: each step starts from the selection
 * and text that the step before left.
 */
#include "editor/find/memo_search.h"
#include "editor/find/search_dialog.h"
#include "tests/editor/editor_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ReplaceAll, EndsInBothDirectionsAndNeverEntersAReplacement)
{
    constexpr shared::SearchOptions up{.down = false};
    // The selection takes part: with the last "a" of "a a" selected, an upward run replaces it as
    // well. It does so even where the case differs, as the selected "A" goes in the `matchCase`
    // row while the second "A" stays. Places on the far side of the start are left alone, and
    // replacements that contain the text, such as "<a>", are not searched again.
    const struct {
        const char* page;
        qsizetype start, length;
        const char *text, *replacement;
        shared::SearchOptions options;
        const char* expected;
    } cases[] = {
        {"aaa", 0, 0, "a", "b", {}, "bbb"},
        {"a\r\nA a", 1, 0, "a", "aa", {}, "a\r\naa aa"},
        {"a\r\nA a", 4, 0, "a", "aa", up, "aa\r\naa a"},
        {"a a", 2, 1, "a", "<a>", up, "<a> <a>"},
        {"A A a", 0, 1, "a", "", {.matchCase = true}, " A "},
        {"cat concat cat", 0, 0, "cat", "Ω", {.wholeWord = true}, "&#937; concat &#937;"},
        {"&#937;&#937;", 0, 6, "Ω", "O", {}, "OO"},
    };
    for (const auto& c : cases) {
        Memo memo;
        memo.setText(QString(c.page));
        memo.select(c.start, c.length);
        replaceAll(memo, c.text, c.replacement, c.options);
        EXPECT_EQ(memo.text(), c.expected) << c.page;
    }
}

class FindAndReplace : public EditorFixture {
protected:
    SearchDialog& open(const char* keys, const QString& name, const QString& text)
    {
        press(keys);
        // The dialog is looked up by object name after the keys have had their effect, so a
        // shortcut that opens nothing leaves a null pointer here.
        auto* dialog = main->findChild<SearchDialog*>(name);
        dialog->findChild<QLineEdit*>("findText")->setText(text);
        return *dialog;
    }

    static void click(SearchDialog& dialog, const QString& name)
    {
        dialog.findChild<QAbstractButton*>(name)->click();
    }
};

TEST_F(FindAndReplace, FindNextGoesOnWithTheDialogsTextAndOptions)
{
    openPage("a.htm", "cat\r\nconcat\r\nCat");
    SearchDialog& dialog = open("Ctrl+F", "FindDialog1", "cat");
    click(dialog, "wholeWord");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(memo().selectedText(), "cat");
    dialog.reject();
    press("F3");
    // "concat" is passed over because its "cat" does not stand alone, and "Cat" counts because
    // case is not matched.
    EXPECT_EQ(memo().selectedText(), "Cat");
    press("F3");
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Cannot find \"cat\"."));
    // The dialog is closed by now, yet its options still steer F3.
    click(dialog, "up");
    press("F3");
    EXPECT_EQ(memo().selectionStart(), 0);
}

TEST_F(FindAndReplace, ReplaceWorksOneByOneAndReplaceAllIsOneSilentUndoStep)
{
    openPage("a.htm", "cat cat cat");
    SearchDialog& dialog = open("Ctrl+H", "ReplaceDialog1", "cat");
    dialog.findChild<QLineEdit*>("replaceText")->setText("dog");
    QTest::keyClick(&dialog, Qt::Key_Return);
    // Return only finds; the button replaces the found text and moves on to the next, at 4.
    EXPECT_EQ(memo().text(), "cat cat cat");
    click(dialog, "replace");
    EXPECT_EQ(memo().selectionStart(), 4);
    click(dialog, "replaceAll");
    EXPECT_EQ(memo().text(), "dog dog dog");
    EXPECT_THAT(desktop.messages, IsEmpty());
    click(dialog, "replace");
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Cannot find \"cat\"."));
    run(Command::Undo);
    // One undo brings back both words that "replaceAll" changed, but not the one replaced singly
    // before.
    EXPECT_EQ(memo().text(), "dog cat cat");
}

} // namespace
} // namespace editor
