/*
 * Each command is checked by writing the rows as a short string, in which a capital marks a
 * selected row, before and after the call.
 */
#include "editor/publication/article_list.h"

#include "tests/support/sandbox.h"

#include <QSignalSpy>

namespace editor {
namespace {

/// One letter for each article, a capital for a selected one.
QString state(const ArticleList& list)
{
    QString letters;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        letters += item->isSelected() ? item->text().toUpper() : item->text();
    }
    return letters;
}

void setState(ArticleList& list, const QString& letters)
{
    list.clear();
    // An item must belong to the list before it is selected, since `setSelected` does nothing on
    // an item without one.
    for (const QChar letter : letters)
        (new QListWidgetItem(letter.toLower(), &list))->setSelected(letter.isUpper());
}

TEST(ArticleList, CommandsActOnTheSelection)
{
    const auto addTwo = [](ArticleList& list) { list.add({"x", "a"}); };
    // New articles go in after the first selected row: in `aBCd` that is B, which gives `aBxaCd`.
    // Without a selection they go to the end.
    const struct {
        QString before;
        std::function<void(ArticleList&)> command;
        QString after;
    } cases[] = {
        {"abc", addTwo, "abcxa"},
        {"aBCd", addTwo, "aBxaCd"},
        {"AbcD", &ArticleList::UpButClick, "AbDc"},
        {"aBC", &ArticleList::UpButClick, "aCB"},
        {"Abc", &ArticleList::UpButClick, "Abc"},
        {"AbC", &ArticleList::DownButClick, "bAC"},
        {"abC", &ArticleList::DownButClick, "abC"},
        {"AbCd", &ArticleList::eraseBtClick, "bd"},
        {"ab", &ArticleList::eraseBtClick, "ab"},
    };
    for (const auto& [before, command, after] : cases) {
        ArticleList list;
        setState(list, before);
        // The spy starts after the list is filled, so it sees only the command's own signals. One
        // is expected exactly when the string changes.
        const QSignalSpy edits(&list, &ArticleList::edited);
        command(list);
        EXPECT_EQ(state(list), after);
        EXPECT_EQ(edits.isEmpty(), before == after) << before.toStdString();
    }
}

TEST(ArticleList, CutArticlesArePastedInTheirOldOrderAnyNumberOfTimes)
{
    ArticleList list;
    setState(list, "aBcDe");
    list.CutBtClick();
    list.pasteBtClick();
    // The cut left nothing selected, and a paste then changes nothing.
    EXPECT_EQ(state(list), "ace");

    setState(list, "AcE");
    // The cut articles outlive the refill and go in after the first selected row, A.
    list.pasteBtClick();
    list.pasteBtClick();
    EXPECT_EQ(state(list), "AbdbdcE");
}

} // namespace
} // namespace editor
