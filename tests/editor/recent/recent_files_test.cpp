/*
 * Checks how the list of recent pages is filled, stored and shown, mostly through menu commands
 * and the buttons of its window. Paths gathered in one run reach the next through recent.ini in
 * the program folder, so a test either exits and starts again or puts something under that name
 * before the window starts.
 */
#include "editor/recent/recent_files_window.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/editor/editor_fixture.h"

#include <QListWidget>
#include <QPushButton>

namespace editor {
namespace {

using testing::ElementsAre;

class RecentFiles : public EditorFixture {
protected:
    TrecFiles& window() const { return *main->findChild<TrecFiles*>(); }
    QListWidget& list() const { return *window().findChild<QListWidget*>(); }
    QPushButton& button(const QString& name) const
    {
        return *window().findChild<QPushButton*>(name);
    }
    static QString file() { return platform::programFolder() + "recent.ini"; }
};

TEST_F(RecentFiles, ListsEachPathOnceNewestFirstAndInLowerCase)
{
    RecentList recent;
    write("ÑA.HTM", "");
    for (const char* name : {"ÑA.HTM", "C:Page.HTM", "ÑA.HTM"})
        recent.add(name);
    // The Ñ page was added first and last, so it is listed once, in front of the page added
    // between. Lower-casing leaves the Ñ itself as it is.
    EXPECT_THAT(recent.paths(), ElementsAre(path().toLower() + "Ña.htm", "c:page.htm"));
}

TEST_F(RecentFiles, LastsToTheNextRunAndReachesTheFileThatWasChosen)
{
    openPage("page.htm", "lower");
    openPage("Page.htm", "upper");
    openPage("Ω.htm", "");
    desktop.willChoose(write("declined.htm", ""));
    run(Command::SaveAs);
    run(Command::Exit);

    start();
    run(Command::RecentFiles);
    ASSERT_EQ(list().count(), 3);
    EXPECT_TRUE(list().item(0)->text().endsWith("/declined.htm"));
    // No row has been picked yet, so the click opens nothing, although declined.htm exists.
    button("OpenBtn").click();
    EXPECT_EQ(main->ActiveEditor(), nullptr);

    // Rows 1 and 2 differ only in case, yet each opens its own text; Ω.htm is not among the three.
    list().setCurrentRow(1);
    button("OpenBtn").click();
    EXPECT_EQ(memo().text(), "upper");
    EXPECT_TRUE(window().isVisible());

    list().setCurrentRow(2);
    emit list().itemDoubleClicked(list().item(2));
    EXPECT_EQ(memo().text(), "lower");
    EXPECT_FALSE(window().isVisible());
}

TEST_F(RecentFiles, ClearEmptiesTheListAndTheFile)
{
    // The length is passed because the data starts with a zero byte, where a plain C string would
    // end.
    write(file(), QByteArray("\0\xFF damaged\n\r\nc:\\gone.htm", 23));
    start();
    run(Command::RecentFiles);
    window().resize(401, 200);
    EXPECT_EQ(button("CancelBtn").mapTo(&window(), QPoint()).x(), 159);
    EXPECT_EQ(button("ClearBtn").x() - button("OpenBtn").x(), 180);
    button("ClearBtn").click();

    run(Command::RecentFiles);
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Empty List"));
    EXPECT_FALSE(window().isVisible());
    run(Command::Exit);
    EXPECT_EQ(read(file()), "");
}

TEST_F(RecentFiles, AFileThatCannotBeReadOrWrittenOnlyBeeps)
{
    platform::makeFolder(file());
    openPage("a.htm", "");
    EXPECT_TRUE(main->close());
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_TRUE(desktop.messages.empty());
}

} // namespace
} // namespace editor
