/*
 * Drives the main window as a user would, with keys, menu commands and prepared answers to its
 * questions, and compares the files, messages and window positions that result. The tests cover
 * opening and saving pages, the size limit, which commands are enabled, window layout and closing.
 * Answers and chosen files are queued on the desktop object before the command that uses them, and
 * takeMessages() is called between steps so that a later check sees only newer messages. Several
 * tests depend on a file system that tells upper from lower case.
 */
#include "editor/file_chooser.h"
#include "editor/shell/workspace.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "tests/editor/editor_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBrowser>

namespace editor {
namespace {

using enum Command;
using platform::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

class MainWindow : public EditorFixture {
protected:
    QStringList menuTitles() const
    {
        QStringList titles;
        // Menus that do not apply stay in the menu bar but are hidden, so only the visible ones
        // count.
        for (const QAction* menu : main->menuBar()->actions()) {
            if (menu->isVisible())
                titles << menu->text();
        }
        return titles;
    }

    bool enabled(Command command) const { return main->action(command).isEnabled(); }
    QList<Tedicion*> editors() const { return main->workspace().editors(); }

    void startWithNewPages(int count)
    {
        start();
        while (count-- > 0)
            run(New);
    }
};

TEST_F(MainWindow, OpensTheStartPageAndSavesItWithExactlyTheTypedCharacter)
{
    // The page holds a tab, a line end and every byte from 32 to 255, so a byte that loading or
    // saving changed would show in the comparison at the end.
    QByteArray page = "\t\r\n";
    for (int byte = 32; byte < 256; ++byte)
        page += static_cast<char>(byte);
    write("Some/Mixed.HTM", page);
    start("Some/Mixed.HTM");

    ASSERT_NE(main->ActiveEditor(), nullptr);
    EXPECT_EQ(main->ActiveEditor()->windowTitle(), path("Some/Mixed.HTM"));
    EXPECT_EQ(platform::currentFolder(), path("Some/"));
    // A key sequence of a bare letter carries no Shift, so this types a small x.
    press("X");
    press("Ctrl+S");
    EXPECT_EQ(read("Some/Mixed.HTM"), "x" + page);
}

TEST_F(MainWindow, StartsInThePublicationStyle)
{
    start();
    EXPECT_TRUE(main->action(Publication1).isVisible());
    EXPECT_FALSE(main->action(muestraTags).isVisible() || main->action(Schar).isVisible());
    EXPECT_TRUE(main->action(Characterset1).isVisible());
    // The command is missing from the View menu but still enabled, so absence from the menu must
    // not be taken for being disabled.
    EXPECT_FALSE(main->menu(ViewMenu).actions().contains(&main->action(StyleTags1)));
    EXPECT_TRUE(main->action(StyleTags1).isEnabled());
}

TEST_F(MainWindow, TheFileChooserAsksAboutAMissingFileAndFoldsOnlyWhatStaysTheSameFile)
{
    start();
    write("Book/Only.HTM", "");
    write("Book/Two.htm", "");
    write("Book/two.htm", "");
    // Only.HTM has no twin, so its path is lower-cased. Two.htm has one, and folding it would name
    // the other file, so it is kept. Neither may raise a question: only the two New.HTM cases do,
    // where Yes gives the folded path and Cancel gives the word "cancel".
    const std::pair<const char*, Answer> cases[] = {{"Book/Only.HTM", Answer::Cancel},
                                                    {"Book/Two.htm", Answer::Cancel},
                                                    {"Book/New.HTM", Answer::Yes},
                                                    {"Book/New.HTM", Answer::Cancel}};
    QStringList chosen;
    for (const auto& [name, answer] : cases) {
        desktop.willChoose(path(name));
        desktop.answers = {answer};
        chosen << OPENDia("Pages|*.htm");
    }
    EXPECT_THAT(chosen, ElementsAre(path().toLower() + "book/only.htm", path("Book/Two.htm"),
                                    path().toLower() + "book/new.htm", "cancel"));
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("File not exists. Continue?", "File not exists. Continue?"));
    // The extension comes from the filter "Pages|*.htm" passed to the chooser.
    EXPECT_EQ(desktop.fileRequests.at(0).defaultExtension, "htm");
}

TEST_F(MainWindow, ReportsPagesItCannotOpen)
{
    start("nowhere/page.htm");
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Cannot change to the folder " + path("nowhere")));

    write("folder.htm/inside.htm", "");
    main->OpenHTM("missing.htm");
    main->OpenHTM(path("folder.htm"));
    // No file was lined up for the chooser here, so this adds no message to the two from the calls
    // above.
    run(Open);
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("MISSING.HTM not exists", "FOLDER.HTM not exists\nCannot open file " +
                                                          path("folder.htm") +
                                                          ": Not a regular file"));

    main->OpenHTM(write("large.htm", QByteArray(32701, 'x')));
    EXPECT_EQ(desktop.takeMessages().value(0),
              "Maximum allowable file lenght is 32 K.\nThe size of this file is 32701 bytes.");
    // This file has exactly 32700 bytes on disk and passes the first size check. Each of its two
    // lone line feeds becomes CR LF in the editor, which makes 32702, so it is refused with the
    // longer message.
    main->OpenHTM(write("unix.htm", QByteArray(32698, 'x') + "\n\n"));
    EXPECT_EQ(desktop.takeMessages().value(0),
              "Maximum allowable file lenght is 32 K.\nThe size of this file is 32700 bytes.\n"
              "With CR LF line ends it would take 32702 bytes.");
    EXPECT_THAT(editors(), IsEmpty());
}

TEST_F(MainWindow, APageAtTheLimitTakesNoMoreAndOpensAgain)
{
    // 32698 letters and one CR LF make 32700 bytes, the largest page that is accepted.
    const QByteArray full = QByteArray(32698, 'x') + "\r\n";
    openPage("limit.htm", full);
    press("End");
    type("more");
    press("Return");
    // Runs pending events so that the status bar shows the last refusal. That one is for Return,
    // whose two bytes would make 32702; a refused letter would give 32701. Four letters and Return
    // make five beeps.
    QCoreApplication::processEvents();
    EXPECT_EQ(main->status().currentMessage(),
              "Maximum allowable file lenght is 32 K. Refused: the page would take 32702 bytes.");
    EXPECT_EQ(desktop.beeps, 5);
    run(Save);
    run(Close);
    EXPECT_EQ(read("limit.htm"), full);
    main->OpenHTM(path("limit.htm"));
    EXPECT_EQ(memo().bytes(), full);

    // A listing of a submitted form, for one, is not a page that was opened.
    main->ActiveEditor()->load(QString(32701, u'x'));
    run(Save);
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Maximum allowable file lenght is 32 K.\n"
                            "The page takes 32701 bytes and was not saved."));
    EXPECT_EQ(read("limit.htm"), full);
    EXPECT_TRUE(main->ActiveEditor()->isModified());
    // Removing one character brings the page from 32701 to 32700 bytes, and the same save now
    // succeeds.
    press("Delete");
    run(Save);
    EXPECT_EQ(read("limit.htm"), QByteArray(32700, 'x'));
}

TEST_F(MainWindow, KeepsPagesApartThatDifferOnlyInCase)
{
    write("page.htm", "lower");
    start();
    // Folding this name to lower case would open page.htm, so the edit and the save below show
    // that the chosen spelling is kept all the way to the disk.
    desktop.willChoose(write("Page.htm", "upper"));
    press("Ctrl+O");
    type("!");
    run(SaveBtn);
    EXPECT_EQ(read("Page.htm"), "!upper");
    EXPECT_EQ(read("page.htm"), "lower");
}

TEST_F(MainWindow, NumbersItsWindowsAndFillsNewOnesWithTheSkeleton)
{
    startWithNewPages(2);
    EXPECT_FALSE(main->ActiveEditor()->isModified());
    EXPECT_EQ(main->ActiveEditor()->nombre, "File_2");
    // The caret of a new page waits on the empty line between the BODY tags, so the typed letter
    // lands there. Filling in the skeleton does not count as a change.
    type("x");
    EXPECT_THAT(memo().lines(),
                ElementsAre("<HTML>", "<HEAD>", "<TITLE>Put your title here</TITLE>", "</HEAD>",
                            "<BODY>", "x", "</BODY>", "</HTML>"));
    // Opened pages take their number from the same sequence as new ones.
    EXPECT_EQ(openPage("a.htm", "").objectName(), "File_3");
}

TEST_F(MainWindow, OffersTheDocumentCommandsOnlyWithADocument)
{
    const auto documentCommands = {SaveBtn,  CopyBtn,     PasteBtn, CutBtn, display,       display2,
                                   linkHTML, linkPicture, linkAVI,  Render, ResolutionMenu};
    QApplication::clipboard()->clear();
    startWithNewPages(1);
    EXPECT_THAT(menuTitles(), ElementsAre("&File", "Publication", "Edit", "Style", "Insert",
                                          "Table", "Form", "View", "Window", "Help"));
    EXPECT_FALSE(enabled(CopyBtn) || enabled(PasteBtn) || enabled(Undo) || enabled(FindNext));
    // Copy and Cut need a selection, and Paste needs text on the clipboard, which was cleared
    // above. Selecting all and copying provides both, so that the whole list can be enabled at
    // once.
    press("Ctrl+A");
    press("Ctrl+C");
    for (const Command command : documentCommands)
        EXPECT_TRUE(enabled(command)) << static_cast<int>(command);

    main->ActiveEditor()->showRendering(true);
    EXPECT_FALSE(enabled(CopyBtn) || enabled(PasteBtn) || enabled(CutBtn) || enabled(linkAVI));

    run(Close);
    EXPECT_THAT(menuTitles(), ElementsAre("&File", "Publication", "View", "Help"));
    for (const Command command : documentCommands)
        EXPECT_FALSE(enabled(command)) << static_cast<int>(command);
}

TEST_F(MainWindow, EveryShortcutReachesItsCommandFromTheText)
{
    // A disabled action ignores its shortcut, so the two windows, the typed letter, the clipboard
    // text and the menu signal give the commands something to work on.
    startWithNewPages(2);
    type("x");
    emit main->menu(EditMenu).aboutToShow();
    QApplication::clipboard()->setText("y");
    QSet<QKeySequence> seen;
    for (QAction* action : main->findChildren<QAction*>()) {
        const QKeySequence keys = action->shortcut();
        if (keys.isEmpty() || keys == QKeySequence("Ctrl+F4"))
            continue;
        SCOPED_TRACE(qPrintable(keys.toString()));
        EXPECT_FALSE(seen.contains(keys));
        seen << keys;
        // Cuts the action off from its command, so that pressing the keys does not close a window
        // or open a dialog halfway through the loop. It has to come before the spy is attached,
        // since it would disconnect the spy too.
        action->disconnect(SIGNAL(triggered(bool)));
        const QSignalSpy triggered(action, &QAction::triggered);
        memo().selectAll();
        press(qPrintable(keys.toString()));
        EXPECT_EQ(triggered.count(), 1);
    }
    // Shows that the loop did meet real shortcuts; the next check shows that no command opened or
    // closed a window.
    EXPECT_TRUE(seen.contains(QKeySequence("Ctrl+Y")));
    EXPECT_EQ(editors().size(), 2);
}

TEST_F(MainWindow, AppliesTheScreenPresetToNewWindowsUntilItIsUnchecked)
{
    startWithNewPages(1);
    // The preset resizes the window that is already open as well as those opened later, and
    // choosing another preset unchecks it.
    run(Screen800x600);
    EXPECT_EQ(main->ActiveEditor()->client().size(), QSize(798, 548));
    run(Screen640x480);
    EXPECT_FALSE(main->action(Screen800x600).isChecked());
    run(New);
    const Tedicion& sized = *main->ActiveEditor();
    EXPECT_EQ(sized.client().size(), QSize(638, 412));
    // The centre of a QRect is rounded to whole pixels, hence the tolerance of 1.
    EXPECT_NEAR(sized.geometry().center().x(), main->width() / 2.0, 1);

    // Running the checked preset again turns it off, after which a new window fills the workspace.
    run(Screen640x480);
    run(New);
    EXPECT_EQ(main->ActiveEditor()->size(), main->workspace().size());
}

TEST_F(MainWindow, ArrangesItsWindows)
{
    startWithNewPages(3);
    const QList<Tedicion*> windows = editors();
    const QRect area = main->workspace().rect();
    run(TileVertical);
    EXPECT_EQ(windows[1]->x(), windows[0]->width());
    // The last window must reach the corner, so no strip is left over when the width does not
    // divide by three.
    EXPECT_EQ(windows[2]->geometry().bottomRight(), area.bottomRight());
    run(TileHorizontal);
    EXPECT_EQ(windows[1]->pos(), QPoint(0, windows[0]->height()));
    run(Cascade);
    EXPECT_GT(windows[1]->x(), windows[0]->x());
    EXPECT_EQ(windows[2]->geometry().bottomRight(), area.bottomRight());

    windows[0]->showMinimized();
    // Moves the minimized window off its place so that arranging has something to put right.
    windows[0]->move(50, 50);
    run(ArrangeIcons);
    EXPECT_EQ(windows[0]->geometry().bottomLeft(), area.bottomLeft());

    // One window is minimized and the other is not. Both must end up filling the workspace without
    // Qt's maximized state, and with the text visible again.
    for (Tedicion* window : {windows[0], windows[1]}) {
        window->showMaximized();
        EXPECT_FALSE(window->isMaximized() || window->isMinimized());
        EXPECT_EQ(window->geometry(), area);
        EXPECT_TRUE(window->Memo1().isVisible());
    }
}

TEST_F(MainWindow, FollowsTheActiveWindowIntoItsFolder)
{
    const Tedicion& first = openPage("one/a.htm", "");
    const Tedicion& second = openPage("two/b.htm", "");
    press("Shift+F6");
    EXPECT_EQ(main->ActiveEditor(), &first);
    EXPECT_EQ(platform::currentFolder(), path("one/"));

    // The menu is not really opened, so its signal is sent by hand before the entries are read.
    emit main->menu(WindowMenu).aboutToShow();
    QAction* entry = main->menu(WindowMenu).actions().back();
    EXPECT_EQ(entry->text(), "&2 " + path("two/b.htm"));
    entry->trigger();
    EXPECT_EQ(main->ActiveEditor(), &second);
    EXPECT_EQ(platform::currentFolder(), path("two/"));
}

TEST_F(MainWindow, ClosesNothingWhenOneQuestionIsCancelled)
{
    openPage("a.htm", "");
    type("a");
    openPage("b.htm", "");
    type("b");
    // The No must not close its window at once: the Cancel that follows keeps both windows open.
    desktop.answers = {Answer::No, Answer::Cancel};
    EXPECT_FALSE(main->close());
    EXPECT_EQ(editors().size(), 2);

    desktop.takeMessages();
    // Unlike closing the main window, this command goes on after a Cancel. b.htm stays open and
    // a.htm is closed unsaved, which is why Exit below needs just one answer and a.htm is still
    // empty on disk.
    desktop.answers = {Answer::Cancel, Answer::No};
    run(CloseAllWindows);
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Save the changes to b.htm?", "Save the changes to a.htm?"));

    desktop.answers = {Answer::Yes};
    run(Exit);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(read("b.htm"), "b");
    EXPECT_EQ(read("a.htm"), "");
}

TEST_F(MainWindow, ShowsTheShippedGuideAndOffersTheReferenceOnlyWhenItIsThere)
{
    start();
    EXPECT_FALSE(enabled(HtmlHelp));
    QFile::copy(support::builtFile("HELP.HLP"), main->AppFolder + "HELP.HLP");
    // Only the presence of html1.hlp matters for the command, so a copy of the guide will do. The
    // first start is needed to learn AppFolder, the second to meet the files in place.
    QFile::copy(support::builtFile("HELP.HLP"), main->AppFolder + "html1.hlp");
    start();
    EXPECT_TRUE(enabled(HtmlHelp));
    run(Contents);
    const auto* guide = main->findChild<QTextBrowser*>("helpWindow");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->toPlainText().contains("Making a publication"));
}

} // namespace
} // namespace editor
