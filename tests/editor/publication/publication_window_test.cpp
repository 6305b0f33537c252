/*
 * Drives the publication window through the main window's commands and its own widgets, and checks
 * titles, menus, messages and saved files. `choose` runs a command, `find` fetches a widget by its
 * object name, and `offered` turns a menu into text, from which a test can tell the state of the
 * publication. File dialogs and questions are answered from queues in `desktop`. With nothing
 * queued, a dialog counts as cancelled and a question as not agreed to, unless
 * `enterWhenUnanswered` is set, and several tests depend on that.
 */
#include "editor/publication/article_list.h"
#include "editor/shell/workspace.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/editor/editor_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

namespace editor {
namespace {

using enum Command;
using platform::Answer;
using testing::ElementsAre;

const QString overwriteQuestion = "File exists. Overwrite?";
const QString saveQuestion = "Save the changes to pub?";
// The lower-case headings tell this file from one that the window has saved, which starts with
// `[NAME]`.
const QByteArray gardenFile = "[name]\r\nGarden\r\n[vga]\r\non\r\n[pages]\r\na.htm\r\nb.htm\r\n";

class PublicationWindow : public EditorFixture {
protected:
    void SetUp() override { start(); }

    void choose(Command command)
    {
        run(command);
        // A window set to be deleted later goes only when this event is handled. Without it `find`
        // could return the old window, as the new one has the same object name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const QMenu& menu() const { return main->menu(Command::Publication1); }

    static QString offered(const QMenu& menu)
    {
        QStringList captions;
        for (const QAction* action : menu.actions()) {
            if (action->isEnabled() && action->isVisible() && !action->isSeparator())
                captions << action->text();
        }
        return captions.join(u'|');
    }

    void openGarden()
    {
        desktop.willChoose(write("book/Garden.pub", gardenFile));
        choose(OpenPublication);
    }

    template <typename Widget = QWidget>
    Widget& find(const char* name = "compilar")
    {
        // Throwing makes a wrong name fail the test with that name, rather than crash it on a null
        // pointer.
        auto* widget = main->findChild<Widget*>(name);
        if (!widget)
            throw std::logic_error(name);
        return *widget;
    }

    void click(const char* button) { find<QAbstractButton>(button).click(); }
    void rename(const QString& name) { find<QLineEdit>("nombre").setText(name); }
    ArticleList& list() { return find<ArticleList>("DsTList"); }
};

TEST_F(PublicationWindow, ANewPublicationIsComposedSavedAndReopened)
{
    EXPECT_EQ(offered(menu()), "New|Open...");
    choose(NewPublication);
    EXPECT_EQ(offered(menu()), "New|Open...|Save as...");
    EXPECT_EQ(find().size(), QSize(300, 362));

    desktop.fileChoices.push_back({{write("Intro.HTM", ""), write("roses.htm", "")}});
    click("insertar");
    click("_print");
    rename(" Garden ");
    // The menu does not offer this command yet; when it is run all the same, it must refuse with a
    // message.
    choose(CopyFiles);
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Open or create and save a publication before click this button!"));

    // No file is chosen, so the publication stays untitled.
    choose(SavePublication);
    EXPECT_EQ(find().windowTitle(), "Untitled");
    desktop.willChoose("Garden");
    choose(SavePublication);
    EXPECT_EQ(find().windowTitle(), "garden.pub");
    // `Garden` was saved as `garden.pub`, and `Save` is not offered right after saving.
    EXPECT_EQ(offered(menu()), "New|Open...|Save as...|Copy files");

    desktop.willChoose("Garden.pub");
    choose(OpenPublication);
    EXPECT_EQ(find().windowTitle(), "Garden.pub");
    EXPECT_THAT(list().articles(), ElementsAre("intro.htm", "roses.htm"));
    EXPECT_EQ(find<QLineEdit>("icon").text(), "Garden");
    EXPECT_TRUE(find<QAbstractButton>("_print").isChecked());
    EXPECT_FALSE(find<QAbstractButton>("_find").isChecked());
    EXPECT_EQ(offered(menu()), "New|Open...|Save|Save as...|Copy files");

    // The open publication closes even though no other file is chosen.
    choose(OpenPublication);
    EXPECT_EQ(main->findChild<QWidget*>("compilar"), nullptr);
    EXPECT_EQ(offered(menu()), "New|Open...");
    EXPECT_THAT(desktop.takeMessages(), ElementsAre());
}

TEST_F(PublicationWindow, AChangedPublicationClosesOnlyWhenSavedOrGivenUp)
{
    choose(NewPublication);
    rename("Kept");
    // Cancel keeps the window. Yes needs a file name, as the publication has none; no file is
    // chosen, so nothing is saved and the main window stays open.
    desktop.answers = {Answer::Cancel, Answer::Yes};
    choose(NewPublication);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(find<QLineEdit>("nombre").text(), "Kept");

    desktop.answers = {Answer::No};
    choose(NewPublication);
    // The new publication is unchanged, so it closes without a fourth question.
    EXPECT_TRUE(main->close());
    EXPECT_THAT(desktop.takeMessages(), ElementsAre(saveQuestion, saveQuestion, saveQuestion));
}

TEST_F(PublicationWindow, DecliningToOverwriteKeepsNameFolderAndChanges)
{
    openGarden();
    rename("Changed");
    desktop.willChoose(write("other.pub", "other"));
    choose(SavePublicationAs);
    EXPECT_EQ(read("other.pub"), "other");
    EXPECT_EQ(find().windowTitle(), "Garden.pub");

    // The window still belongs to `book/Garden.pub`, so this Yes must save there and not beside
    // `other.pub`.
    desktop.answers = {Answer::Yes};
    EXPECT_TRUE(main->close());
    EXPECT_THAT(desktop.takeMessages(), ElementsAre(overwriteQuestion, saveQuestion));
    EXPECT_TRUE(read("book/Garden.pub").startsWith("[NAME]\r\nChanged\r\n"));
}

TEST_F(PublicationWindow, EveryFailedWriteIsReportedAndKeepsFileAndWindow)
{
    openGarden();
    rename("Changed");
    support::failEachWrite(
        [&] {
            // An answer is used up by its question, so each round queues its own. The window
            // survives a failed save, which lets the next round close it again.
            desktop.answers = {Answer::Yes};
            find().close();
        },
        [&] {
            EXPECT_TRUE(desktop.takeMessages().join(u'|').contains(support::failedStepCause()));
            EXPECT_EQ(read("book/Garden.pub"), gardenFile);
            EXPECT_TRUE(offered(menu()).contains("|Save|"));
        });
    EXPECT_EQ(offered(menu()), "New|Open...");
}

TEST_F(PublicationWindow, AFileThatWasNotReadIsNotReplacedUnasked)
{
    // There is no `late.pub` yet: the window beeps and takes the name, but no file was read. A
    // file that turns up under that name later is not what the window shows, so saving must ask
    // first.
    desktop.willChoose("late.pub");
    choose(OpenPublication);
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(find().windowTitle(), "late.pub");
    EXPECT_EQ(offered(menu()), "New|Open...|Save as...");

    write("late.pub", "precious");
    rename("Changed");
    choose(SavePublication);
    EXPECT_THAT(desktop.takeMessages(), ElementsAre(overwriteQuestion));
    EXPECT_EQ(read("late.pub"), "precious");

    // Asked, Enter replaces it, as the author chose that file.
    desktop.enterWhenUnanswered = true;
    choose(SavePublication);
    EXPECT_THAT(desktop.takeMessages(), ElementsAre(overwriteQuestion));
    EXPECT_TRUE(read("late.pub").startsWith("[NAME]\r\nChanged\r\n"));
}

// Such as one with a byte-order mark before its first line, or with lone CRs for line ends.
TEST_F(PublicationWindow, APublicationFromAnotherToolIsSavedWithEverySetting)
{
    // This is exactly what a save writes, so a setting lost in reading shows up as a difference in
    // the bytes.
    const QByteArray own =
        "[NAME]\r\nGarden\r\n[INTERVAL]\r\n7\r\n[GOTO]\r\nON\r\n[FIND]\r\nOFF\r\n[FONT]\r\nON\r\n"
        "[VGA]\r\nON\r\n[HSCROLL]\r\nON\r\n[PRINT]\r\nOFF\r\n[OPEN]\r\nON\r\n[GROUP]\r\nBooks\r\n"
        "[ICON]\r\nRoses\r\n[EXE]\r\ngarden.exe\r\n[PATH]\r\nc:\\Garden\r\n[PAGES]\r\na.htm\r\n"
        "b.htm\r\n";
    const QByteArray mark = "\xEF\xBB\xBF";
    // `replace` changes its array in place, hence the copies of `own`.
    for (const QByteArray& file :
         {mark + own, QByteArray(own).replace("\r\n", "\r"),
          mark + QByteArray(own).replace("\r\n", "\r"), QByteArray(own).replace("\r\n", "\n")}) {
        desktop.willChoose(write("book/Garden.pub", file));
        choose(OpenPublication);
        EXPECT_EQ(find<QLineEdit>("nombre").text(), "Garden");
        EXPECT_THAT(list().articles(), ElementsAre("a.htm", "b.htm"));
        choose(SavePublication);
        EXPECT_EQ(read("book/Garden.pub"), own);
        EXPECT_TRUE(desktop.takeMessages().isEmpty());
    }
}

TEST_F(PublicationWindow, ArticlesAreEditedAndSavedInThePublicationsFolder)
{
    write("book/a.htm", "a");
    write("book/B.HTM", "b");
    openGarden();
    list().selectAll();
    click("editar");
    const QList<Tedicion*> editors = main->workspace().editors();
    ASSERT_EQ(editors.size(), 2);
    // The editor of the last article comes first. Its name has the spelling on the disk, `B.HTM`,
    // not the `b.htm` of the publication.
    EXPECT_EQ(editors[0]->nombre, path("book/B.HTM"));
    EXPECT_EQ(editors[1]->nombre, path("book/a.htm"));
    EXPECT_NE(editors[0]->pos(), editors[1]->pos());

    // Opening a page moves the current folder to `elsewhere/`, where a save by bare file name
    // would go.
    openPage("elsewhere/c.htm", "");
    ASSERT_EQ(platform::currentFolder(), path("elsewhere/"));
    rename("Saved");
    choose(SavePublication);
    EXPECT_TRUE(read("book/Garden.pub").startsWith("[NAME]\r\nSaved\r\n"));
    EXPECT_FALSE(platform::fileExists("Garden.pub"));
}

TEST_F(PublicationWindow, TheIndexLinksEachArticleByItsTitle)
{
    // The title is decoded and only its `<` is escaped again, so `&lt;B&gt;` comes out as
    // `&lt;B>`.
    write("book/a.htm", "<TITLE>Using &lt;B&gt;</TITLE>");
    openGarden();
    // This page has the same file name but another folder, so its title must not get into the
    // index, though it is open.
    openPage("elsewhere/a.htm", "<TITLE>Other</TITLE>");
    const QStringList firstLines{"<HTML>", "<HEAD><TITLE>Index</TITLE>", "</HEAD><BODY>",
                                 "<A HREF=\"a.htm\">Using &lt;B></A><P>"};

    // `b.htm` is missing, so the index stops after the first link and lacks its closing lines. The
    // list and the cursor must be back to normal even so.
    click("indexBt");
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Can't locate file: " + path("book/b.htm")));
    EXPECT_EQ(memo().lines(), firstLines);
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(find<QLabel>("working").text(), "Working...");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    write("book/b.htm", "no title");
    click("indexBt");
    // A page without a title still gets its link, with no text in it.
    EXPECT_EQ(memo().lines(),
              (firstLines + QStringList{"<A HREF=\"b.htm\"></A><P>", "</BODY>", "</HTML>"}));
    EXPECT_EQ(main->ActiveEditor()->objectName(), "Index3");
    EXPECT_EQ(main->ActiveEditor()->windowTitle(), "");
    EXPECT_TRUE(main->ActiveEditor()->isModified());
}

TEST_F(PublicationWindow, ArticleItemsAndTheirKeysBelongToTheArticlesPage)
{
    openGarden();
    find().activateWindow();
    // Key shortcuts work only in the active window, so the test waits until this one is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &find(); }));
    EXPECT_FALSE(find("pasteBt").isEnabled());
    list().setCurrentRow(0);
    QTest::keyClick(&list(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(find("pasteBt").isEnabled());
    // The cut left `b.htm` alone in the list; the paste goes in after the first selected row.
    list().selectAll();
    QTest::keyClick(&list(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_THAT(list().articles(), ElementsAre("b.htm", "a.htm"));

    const QMenu& popup = find<QMenu>("PopupMenu1");
    EXPECT_EQ(offered(popup), "Edit|Add|Unlist|Move Up|Move down|Cut|Paste|Save|Save as...");
    find<QTabWidget>("Notebook1").setCurrentIndex(1);
    // With the other page in front, Delete must not take articles off the list, which is out of
    // sight.
    QTest::keyClick(&find("_vga"), Qt::Key_Delete);
    EXPECT_EQ(list().count(), 2);
    EXPECT_EQ(offered(popup), "Save|Save as...");
}

TEST_F(PublicationWindow, CopyFilesLeavesThePublicationAsItWas)
{
    write(platform::programFolder() + "QXViewer.exe", "viewer");
    write(platform::programFolder() + "Ilib31ht.dll", "library");
    write("book/a.htm", "a");
    write("book/b.htm", "b");
    openGarden();
    rename("Unsaved");

    // A link to a folder that is not there yet counts as the folder.
    QFile::link(path("usb/book"), path("book/TEMP"));
    // Each run takes one input. The backslash separates folders, so the first makes `disks/one`;
    // then `DISKS` matches `disks` and `temp` matches the link `TEMP`, whatever the case.
    desktop.inputs = {"disks\\one", "DISKS", "temp"};
    for (int run = 0; run < 3; ++run)
        choose(CopyFiles);
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Your distribution files are in " + path("book/disks/one/"),
                            "The directory exists! Try with other name or erase it.",
                            "The directory exists! Try with other name or erase it."));
    EXPECT_FALSE(QFileInfo::exists(path("usb")));
    // The copy carries the unsaved name, while the publication's own file keeps the old one.
    EXPECT_TRUE(read("book/disks/one/Garden.pub").startsWith("[NAME]\r\nUnsaved\r\n"));
    EXPECT_EQ(read("book/Garden.pub"), gardenFile);
    EXPECT_THAT(list().articles(), ElementsAre("a.htm", "b.htm"));
    EXPECT_EQ(platform::currentFolder(), path("book/"));
    // The changes are still unsaved, so closing asks, and without an answer the main window stays
    // open.
    EXPECT_FALSE(main->close());
}

} // namespace
} // namespace editor
