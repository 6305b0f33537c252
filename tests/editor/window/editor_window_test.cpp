/*
 * Exercises editor windows from loading to closing: undo, saving under old and new names,
 * inserting files, printing, fonts, key handling and files that change on disk in the meantime. A
 * test opens pages in a sandbox folder, queues files and answers on the desktop object, runs
 * commands or presses keys, and then compares memo, disk and recorded messages. Answers are used
 * in the order of the questions, so a question too many or too few shows up in the checks that
 * follow.
 */
#include "editor/window/font_dialog.h"
#include "tests/editor/editor_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

namespace editor {
namespace {

using enum Command;
using platform::Answer;
using testing::ElementsAre;
using testing::IsEmpty;

using EditorWindow = EditorFixture;

TEST_F(EditorWindow, UndoRestoresTheLoadedPageAndToggles)
{
    // The length is given because the page holds a NUL byte, at which a plain C string would end.
    const QByteArray page("a\0\r\xA0\r\nb", 7);
    const Tedicion& window = openPage("a.htm", page);
    type("x");
    press("Ctrl+S");
    press("Ctrl+Z");
    EXPECT_EQ(memo().bytes(), page);
    // The text is as it was loaded, but the file now holds the saved "x", so the window counts as
    // changed.
    EXPECT_TRUE(window.isModified());
    // The second undo takes back the first one: the "x" returns with the caret behind it.
    press("Ctrl+Z");
    EXPECT_EQ(memo().bytes(), "x" + page);
    EXPECT_EQ(memo().selectionStart(), 1);
}

TEST_F(EditorWindow, UndoLeavesTheViewWhereItIs)
{
    openPage("a.htm", QByteArray("line\r\n").repeated(300));
    memo().setCaret(memo().lineStart(150));
    memo().centerCursor();
    const int topLine = memo().verticalScrollBar()->value();
    type("x");
    run(Undo);
    EXPECT_EQ(memo().verticalScrollBar()->value(), topLine);
}

TEST_F(EditorWindow, AFailedSaveSaysWhyAndLosesNothing)
{
    Tedicion& window = openPage("a.htm", "old");
    type("x");
    support::failEachWrite([&] { run(Save); },
                           [&] {
                               // What a failed save must leave behind: a message with the path and
                               // the cause, a window still marked as changed, and the old file
                               // whole.
                               EXPECT_TRUE(desktop.takeMessages().value(0).contains(
                                   path("a.htm") + ": " + support::failedStepCause()));
                               EXPECT_TRUE(window.isModified());
                               EXPECT_EQ(read("a.htm"), "old");
                           });
    EXPECT_FALSE(window.isModified());

    type("y");
    QFile::setPermissions(path("a.htm"), QFile::ReadOwner);
    desktop.answers = {Answer::Yes};
    EXPECT_FALSE(window.close());
    // The first message is the question whether to save, answered with Yes; the second gives the
    // reason why the window stays open.
    EXPECT_TRUE(desktop.takeMessages().value(1).contains("read-only"));
    EXPECT_EQ(read("a.htm"), "xold");
}

TEST_F(EditorWindow, ANewPageAsksForItsNameAndStaysOpenWithoutOne)
{
    start();
    run(New);
    type("x");
    // Yes to saving, but no file is queued for the name, so the chooser counts as cancelled and
    // the window must survive.
    desktop.answers = {Answer::Yes};
    run(Close);
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Save the changes to File_1?"));
    EXPECT_EQ(desktop.fileRequests.at(0).fileName, "File_1.htm");
    ASSERT_NE(main->ActiveEditor(), nullptr);

    desktop.answers = {Answer::Yes};
    // No extension is given, and the page is saved as "first.htm".
    desktop.willChoose("first");
    run(Close);
    EXPECT_EQ(main->ActiveEditor(), nullptr);
    // The typed text stands on the line after <BODY>, so a new page comes with its frame and the
    // caret inside it.
    EXPECT_TRUE(read("first.htm").contains("<BODY>\r\nx\r\n"));
}

TEST_F(EditorWindow, SaveAsTakesTheExtensionFromTheFilter)
{
    const Tedicion& window = openPage("a.htm", "text");
    // What is typed, which filter is chosen, and the file expected. The first filter turns "b.txt"
    // into "b.htm" but accepts "C.HTM" as it is, whatever its case; the second keeps "b.txt".
    const std::tuple<const char*, int, const char*> cases[] = {
        {"b.txt", 0, "b.htm"}, {"b.txt", 1, "b.txt"}, {"C.HTM", 0, "C.HTM"}};
    for (const auto& [typed, filter, saved] : cases) {
        desktop.willChoose(typed, filter);
        run(SaveAs);
        EXPECT_EQ(read(saved), "text");
        EXPECT_EQ(window.nombre, path(saved));
        EXPECT_EQ(window.windowTitle(), path(saved));
    }
}

TEST_F(EditorWindow, DecliningToOverwriteKeepsTheNameAndTheOtherFile)
{
    const Tedicion& window = openPage("a.htm", "mine");
    desktop.willChoose(write("b.htm", "theirs"));
    // No answer is queued for the question, and that must come out as a refusal: name and other
    // file stay as they were.
    run(SaveAs);
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("File exists. Overwrite?"));
    EXPECT_EQ(window.nombre, path("a.htm"));
    EXPECT_EQ(read("b.htm"), "theirs");

    desktop.willChoose("b.htm");
    desktop.answers = {Answer::Yes};
    run(SaveAs);
    EXPECT_EQ(read("b.htm"), "mine");
}

TEST_F(EditorWindow, APageWhoseFolderIsGoneCanStillBeEditedAndSavedElsewhere)
{
    openPage("gone/a.htm", "text");
    openPage("b.htm", "");
    QDir(path("gone")).removeRecursively();
    // Goes back to the first page, whose folder no longer exists. Neither this nor saving it
    // elsewhere may bring up a message.
    run(Cycle);
    desktop.willChoose(path("rescued.htm"));
    run(SaveAs);
    EXPECT_THAT(desktop.messages, IsEmpty());
    EXPECT_EQ(read("rescued.htm"), "text");
}

TEST_F(EditorWindow, ChangeCaseConvertsTheWholeSelectionAndKeepsIt)
{
    openPage("a.htm", "a" + QByteArray("\xF1x\r\n").repeated(100) + "z");
    // 100 lines of 4 positions, line ends included, make 400. The selection covers just them, so
    // "a" and "z" must keep their case.
    memo().select(1, 400);
    press("Ctrl+K");
    EXPECT_EQ(memo().bytes(), "a" + QByteArray("\xD1X\r\n").repeated(100) + "z");
    // Nothing is selected again in between, so this works only if Ctrl+K kept the selection.
    press("Ctrl+W");
    EXPECT_EQ(memo().selectedText(), QString("ñx\r\n").repeated(100));
}

TEST_F(EditorWindow, DeleteParagraphsRemovesOnlyEmptyLines)
{
    openPage("a.htm", "\r\none\r\n\r\n\r\n \r\ntwo\r\n\r\n");
    memo().setCaret(memo().text().indexOf("two"));
    run(DeleteParagraphs);
    // The line that holds a single blank is not empty and stays. The caret stays at "two", now the
    // third line.
    EXPECT_EQ(memo().text(), "one\r\n \r\ntwo\r\n");
    EXPECT_EQ(memo().selectionStart(), memo().lineStart(2));
}

TEST_F(EditorWindow, InsertsATextFileBeforeTheSelectionIfItFits)
{
    openPage("a.htm", "0123456789");
    memo().select(2, 3);
    // The page has 10 bytes, so this file would make 32001 and is refused; the one of 31990 below
    // makes 32000 and fits.
    desktop.willChoose(write("long.txt", QByteArray(31991, 'x')));
    run(InsertTextFile);
    desktop.willChoose("missing.txt");
    run(InsertTextFile);
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Maximum allowable file lenght is 32 K.",
                                                    "File not exists. Continue?"));

    desktop.willChoose(write("Fits.TXT", QByteArray(31990, 'x')));
    run(InsertTextFile);
    // The file goes in at 2, where the selection starts, and the selected "234" is still there
    // behind it.
    EXPECT_EQ(memo().bytes(), "01" + QByteArray(31990, 'x') + "23456789");
}

TEST_F(EditorWindow, PrintsEveryWordOfTheSourceOverSeveralPages)
{
    // One line of 300 characters is too wide for the paper and has to be wrapped; the 100 short
    // ones run on to a second page.
    QByteArray page = QByteArray("wide ").repeated(60) + "\r\n";
    for (int line = 1; line <= 100; ++line)
        page += "<P>" + QByteArray::number(line) + ";\r\n";
    openPage("a.htm", page);
    desktop.willPrintTo("out.pdf");
    press("Ctrl+P");

    const QStringList pages = support::pdfPages(path("out.pdf"));
    EXPECT_EQ(pages.size(), 2);
    // simplified() makes any run of white space one blank, so line and page breaks do not matter,
    // but a lost, doubled or misplaced word does.
    EXPECT_EQ(pages.join(u' ').simplified(), QString(page).simplified());
}

TEST_F(EditorWindow, PrintsEachSourceLineIndentedWithItsTabsAtEveryEighthColumn)
{
    openPage("a.htm", "one\r\n\ttwo\r\nab\tthree\r\n");
    desktop.willPrintTo("out.pdf");
    run(Print);
    // The text comes out without the margin that all its lines share.
    const QStringList lines = support::pdfPages(path("out.pdf")).value(0).split(u'\n');
    // "two" and "three" both follow a tab and start in the same column, although "ab" stands
    // before one of the tabs.
    EXPECT_THAT(lines.mid(0, 3), ElementsAre("one", "   two", "ab three"));
}

TEST_F(EditorWindow, FontAndBackgroundGoToThisWindowAndLaterOnes)
{
    const Memo& earlier = openPage("a.htm", "").Memo1();
    const Tedicion& window = openPage("b.htm", "text");
    // Used in turn: red by the colour button of the font dialog, yellow by the background command.
    desktop.colors = {Qt::red, Qt::yellow};
    // Queued before the command, because the font dialog holds it up until closed; the function
    // then runs in the dialog's event loop.
    QTimer::singleShot(0, [this] {
        auto* dialog = main->findChild<FontDialog*>();
        dialog->findChild<QSpinBox*>()->setValue(14);
        dialog->findChild<QCheckBox*>("bold")->click();
        dialog->findChild<QPushButton*>("color")->click();
        dialog->accept();
    });
    run(Command::EditorFont);
    run(EditorBackground);
    run(New);

    // The second memo belongs to the window made afterwards, which must start with the new look.
    for (const Memo* changed : {&window.Memo1(), &memo()}) {
        EXPECT_EQ(changed->font().family(), "Liberation Mono");
        EXPECT_EQ(changed->font().pointSize(), 14);
        EXPECT_TRUE(changed->font().bold());
        EXPECT_EQ(changed->palette().color(QPalette::Text), Qt::red);
        EXPECT_EQ(changed->palette().color(QPalette::Base), Qt::yellow);
    }
    EXPECT_EQ(earlier.font().pointSize(), 10);
    // Font and colours are no part of the page, so they do not make it changed.
    EXPECT_FALSE(window.isModified());
}

TEST_F(EditorWindow, KeysWithAltCtrlOrMetaTypeNothingIntoThePage)
{
    struct Stroke {
        const char* keys;
        const char* page;
        // The title of the menu that the keys open; empty where none may open.
        const char* menu = "";
    };
    // Only "File" has a mnemonic; a letter without one does nothing. The last rows: commands and
    // editing keys keep their work, and plain keys type.
    const Stroke strokes[] = {
        {"Alt+E", "Text"},
        {"Alt+T", "Text"},
        {"Alt+H", "Text"},
        {"Alt+V", "Text"},
        {"Alt+P", "Text"},
        {"Alt+Shift+E", "Text"},
        {"Ctrl+Alt+E", "Text"},
        {"Meta+E", "Text"},
        {"Meta+Shift+E", "Text"},
        {"Alt+1", "Text"},
        {"Alt+Space", "Text"},
        {"Alt+Tab", "Text"},
        {"Ctrl+Alt+Tab", "Text"},
        {"Alt+Return", "Text"},
        {"Meta+Return", "Text"},
        {"Ctrl+Shift+E", "Text"},
        {"Alt+F", "Text", "&File"},
        {"Ctrl+1", "Text<H1></H1>"},
        {"Ctrl+Backspace", ""},
        {"E", "Texte"},
        {"Shift+Return", "Text\r\n"},
    };
    openPage("a.htm", "Text");
    for (const Stroke& stroke : strokes) {
        // Text, caret and focus are set anew for each row, since the stroke before may have
        // changed any of them.
        memo().setText(u"Text");
        memo().setCaret(4);
        memo().setFocus();
        press(stroke.keys);
        QMenu* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_EQ(opened ? opened->title() : QString(), QString(stroke.menu)) << stroke.keys;
        // An open menu would take the next stroke in place of the memo.
        if (opened)
            opened->close();
        EXPECT_EQ(memo().text(), QString(stroke.page)) << stroke.keys;
    }
}

TEST_F(EditorWindow, SavingOverAFileThatChangedSinceItWasReadAsksFirst)
{
    // What counts is the file's bytes against those that were read, not its time stamp or the
    // memo's text. The memo holds "a\nb" with CR LF and so differs from a file that nobody
    // touched. A removed file leaves nothing to overwrite, so no question is asked.
    const struct {
        const char* meanwhile;
        QByteArray read;
        std::function<void()> change;
        bool asks;
    } cases[] = {
        {"nothing, to a page read with lone line feeds", "a\nb", [] {}, false},
        {"the same bytes written again", "x", [&] { write("a.htm", "x"); }, false},
        {"other bytes written", "x", [&] { write("a.htm", "y"); }, true},
        {"the file removed", "x", [&] { QFile::remove(path("a.htm")); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        Tedicion& window = openPage("a.htm", c.read);
        c.change();
        memo().insertAt(0, u"+");
        // Taken after the change, so that it is what a cancelled save has to leave in place.
        const QByteArray onDisk = QFile::exists(path("a.htm")) ? read("a.htm") : "";
        desktop.answers = {Answer::Cancel};
        // The result tells whether the page was saved, so it is false exactly when the question
        // came and was cancelled.
        EXPECT_EQ(window.Grabar1Click(), !c.asks);
        EXPECT_EQ(desktop.takeMessages(),
                  QStringList(c.asks ? 1 : 0, path("a.htm") +
                                                  " has changed on disk since this window read "
                                                  "or saved it.\nOverwrite it?"));
        EXPECT_EQ(read("a.htm"), c.asks ? onDisk : memo().bytes());
        EXPECT_EQ(window.isModified(), c.asks);
        // A cancelled save leaves the window changed. Closing it without a question lets the next
        // row open the file afresh.
        window.closeUnasked();
    }
}

TEST_F(EditorWindow, TwoWindowsOnOneFileNeitherLosesItsText)
{
    Tedicion& first = openPage("a.htm", "base");
    // Opening a file that is already open makes a second window with its own copy of the text, as
    // the ASSERT below makes sure.
    main->OpenHTM(path("a.htm"));
    Tedicion& second = *main->ActiveEditor();
    ASSERT_NE(&first, &second);
    const QString changed =
        path("a.htm") + " has changed on disk since this window read or saved it.\nOverwrite it?";

    first.Memo1().insertAt(0, u"A-");
    EXPECT_TRUE(first.Grabar1Click());
    second.Memo1().insertAt(0, u"B-");
    // Yes to saving the changes, then Cancel to writing over the file that the first window saved.
    desktop.answers = {Answer::Yes, Answer::Cancel};
    EXPECT_FALSE(second.close()) << "Save the changes, but not over the other window's";
    EXPECT_EQ(desktop.takeMessages().value(1), changed);
    EXPECT_EQ(read("a.htm"), "A-base");
    desktop.answers = {Answer::Yes};
    EXPECT_TRUE(second.Grabar1Click());
    EXPECT_THAT(desktop.takeMessages(), ElementsAre(changed));
    // After a Yes the second window's text replaces the file whole; the "A-" of the other window
    // is not merged in.
    EXPECT_EQ(read("a.htm"), "B-base");
}

TEST_F(EditorWindow, ClosingAWindowWithoutChangesNeverWritesOverTheNewerFile)
{
    // In each case the window itself has no unsaved changes when it is closed, so whatever is on
    // disk by then has to stay.
    const struct {
        const char* meanwhile;
        /// Done to the window on a.htm after it read "base".
        std::function<void(Tedicion&)> change;
        QByteArray onDisk;
    } cases[] = {
        {"another program wrote the file", [&](Tedicion&) { write("a.htm", "theirs"); }, "theirs"},
        {"a second window saved its text",
         [&](Tedicion&) {
             // The second window becomes the active one, so the typing and the save go to it and
             // not to the window under test.
             main->OpenHTM(path("a.htm"));
             type("B-");
             run(Save);
             main->ActiveEditor()->closeUnasked();
         },
         "B-base"},
        {"the window saved, then another program wrote",
         [&](Tedicion& window) {
             window.Memo1().insertAt(0, u"A-");
             EXPECT_TRUE(window.Grabar1Click());
             write("a.htm", "theirs");
         },
         "theirs"},
        {"the file was removed", [&](Tedicion&) { QFile::remove(path("a.htm")); }, ""},
    };
    // With this set, a question without a queued answer gets Enter, so an unexpected one is
    // answered by its default button and still recorded.
    desktop.enterWhenUnanswered = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        Tedicion& window = openPage("a.htm", "base");
        c.change(window);
        EXPECT_TRUE(window.close());
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());
        // A file that is gone reads as empty here, so the last case also fails if closing writes
        // the page back.
        EXPECT_EQ(QFile::exists(path("a.htm")) ? read("a.htm") : "", c.onDisk);
    }
}

TEST_F(EditorWindow, EnterOnEveryQuestionOfAChangedWindowWritesOverNoNewerFile)
{
    desktop.enterWhenUnanswered = true;
    Tedicion& window = openPage("a.htm", "base");
    type("mine ");
    write("a.htm", "theirs");
    // Enter saves at the first question but declines at the second, so the window stays open and
    // the newer file is kept.
    EXPECT_FALSE(window.close());
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Save the changes to a.htm?",
                            path("a.htm") + " has changed on disk since this window read or "
                                            "saved it.\nOverwrite it?"));
    EXPECT_EQ(read("a.htm"), "theirs");

    // A new page's name may be that of a file that is there.
    run(New);
    type("new ");
    // The name is asked of the window, not written out, and the file made under it is sure to
    // collide with the one chosen.
    const QString name = main->ActiveEditor()->objectName();
    write(name + ".htm", "other");
    desktop.willChoose(name + ".htm");
    EXPECT_FALSE(main->ActiveEditor()->close());
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Save the changes to " + name + "?", "File exists. Overwrite?"));
    EXPECT_EQ(read(name + ".htm"), "other");
}

} // namespace
} // namespace editor
