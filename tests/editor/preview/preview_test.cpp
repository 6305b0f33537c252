/*
 * Tests how a page is rendered in its editor window or in another one, and what following links,
 * playing media and submitting forms do to the windows. The Render command toggles between source
 * and rendering, so most tests run it in pairs and check caption, text and stored path after each
 * turn. Captions tell the states apart: a rendered page shows its title, a named source its path.
 * Messages and file choices go through a fake desktop, whose answers must be set before the step
 * that asks. Steps that end later, such as decoding, playback or a new window, are awaited with
 * eventually.
 */
#include "editor/preview/preview_commands.h"
#include "editor/shell/workspace.h"
#include "editor/window/page_file.h"
#include "engine/view/page_view.h"
#include "platform/file_names.h"
#include "shared/utilities.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/link_clicks.h"
#include "tests/support/media_files.h"
#include "tests/support/pictures.h"

#include <QAction>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace editor {
namespace {

using enum Command;
using platform::Answer;
using support::eventually;
using testing::ElementsAre;
using testing::IsEmpty;

// A point inside the first line of a rendering, where a link at the start of the page is hit.
constexpr QPoint firstLetter{13, 8};

class Preview : public EditorFixture {
protected:
    void SetUp() override
    {
        start();
        // No pointer is kept: the commands become a child of the main window, where playback finds
        // them again. The window must therefore exist first.
        new PreviewCommands(*main);
    }

    // Looks up the active window at each call, so the result changes when a command opens or
    // activates another one. Tests that need a certain window keep their own reference. At least
    // one editor must be open.
    Tedicion& editor() const { return *main->ActiveEditor(); }
    QString caption() const { return editor().windowTitle(); }
    QWidget* part(const char* name) const { return editor().findChild<QWidget*>(name); }
    bool enabled(Command command) const { return main->action(command).isEnabled(); }
    const media::Playback& playback() const
    {
        return main->findChild<PreviewCommands*>()->playback();
    }

    /// Whether the rendering holds the text.
    bool shows(const QString& text) const { return editor().Viewer().FindInDocument(text, false); }

    static QByteArray page(const char* title, const QByteArray& body)
    {
        return "<title>" + QByteArray(title) + "</title>" + body;
    }

    void click(QPoint point) const { support::clickAt(editor().Viewer().PaintPanel(), point); }

    /// Renders a new page that begins with `link` and clicks it.
    void follow(const QString& link)
    {
        if (!main->ActiveEditor())
            run(New);
        // A rendering left by an earlier call is switched back to source first; otherwise the
        // Render below would leave the rendering instead of making one.
        if (editor().showsRendering())
            run(Render);
        editor().load(QString::fromLatin1(support::anchorTo(link)));
        run(Render);
        click(firstLetter);
    }
};

TEST_F(Preview, ARenderingShowsTheSelectionOrTheWholePage)
{
    const QByteArray source = page("Page A", "first <b>second</b>");
    Tedicion& window = openPage("a.htm", source);
    // "<b>second</b>" is 3 + 6 + 4 = 13 characters long.
    memo().select(source.indexOf("<b>"), 13);
    run(Render);
    EXPECT_TRUE(window.showsRendering());
    EXPECT_TRUE(shows("second"));
    EXPECT_FALSE(shows("first"));
    EXPECT_FALSE(enabled(PasteBtn) || enabled(CopyBtn) || enabled(linkHTML));

    run(Render);
    EXPECT_FALSE(window.showsRendering());
    // A rendered fragment has no title of its own to show, so the title is checked further down
    // with the whole page.
    EXPECT_EQ(caption(), path("a.htm"));
    // An empty selection is what makes the next rendering take the whole page.
    memo().select(0, 0);
    run(Render);
    EXPECT_TRUE(shows("first"));
    EXPECT_EQ(caption(), "Page A");
    run(Render);
    // The way there and back must change neither the text nor the modified state.
    EXPECT_EQ(memo().text(), source);
    EXPECT_FALSE(window.isModified());
    EXPECT_TRUE(enabled(linkHTML));
}

TEST_F(Preview, AnotherWindowPreviewsTheWindowActiveBefore)
{
    const QByteArray source = page("Page A", "first <b>second</b>");
    Tedicion& first = openPage("a.htm", source);
    openPage("b.htm", page("Page B", "other"));
    // Opening the second page made it the active one, and the preview takes whichever window is
    // active.
    main->workspace().activate(first);

    run(display);
    Tedicion& whole = editor();
    EXPECT_NE(&whole, &first);
    EXPECT_TRUE(whole.showsRendering());
    EXPECT_EQ(caption(), "Page A");
    EXPECT_EQ(whole.Memo1().text(), source);
    // A copy of the whole page keeps the path of its page, unlike the fragment below, which must
    // not be saved over it.
    EXPECT_EQ(whole.nombre, first.nombre);

    main->workspace().activate(first);
    memo().select(source.indexOf("<b>"), 13);
    run(display);
    Tedicion& fragment = editor();
    EXPECT_TRUE(shows("second") && !shows("first"));
    EXPECT_EQ(fragment.Memo1().text(), "<b>second</b>");
    run(Render);
    // Back in its source the fragment shows its object name, as it has no path.
    EXPECT_EQ(caption(), fragment.objectName());

    // Only a name that the author chooses may receive the fragment.
    desktop.willChoose(path("part.htm"));
    EXPECT_TRUE(fragment.Grabar1Click());
    EXPECT_EQ(read("part.htm"), "<b>second</b>");
    EXPECT_EQ(read("a.htm"), source);
    // The single request shows that the save did ask for a name.
    EXPECT_EQ(desktop.fileRequests.size(), 1);

    // A caption that shows the title is no path.
    main->workspace().activate(first);
    memo().select(0, 0);
    run(Render);
    run(display);
    EXPECT_EQ(editor().nombre, path("a.htm"));
}

TEST_F(Preview, ANewPageStaysUnnamedThroughItsRendering)
{
    run(New);
    const QString name = editor().nombre;
    const QString before = caption();
    run(Render);
    // This title comes from the text that a new page starts with.
    EXPECT_EQ(caption(), "Put your title here");
    run(Render);
    EXPECT_EQ(caption(), before);
    EXPECT_EQ(editor().nombre, name);
    // A name without an extension marks a page that has not been saved; the title shown meanwhile
    // must not replace it.
    EXPECT_TRUE(platform::extensionPart(name).isEmpty());
}

TEST_F(Preview, ReturningToTheSourceOfAFollowedPageKeepsUnsavedEdits)
{
    const QByteArray target = page("Page B", "the target");
    write("b.htm", target);
    // Serves the last part of the test, where the linked page must exceed what the memo takes.
    write("big.htm", QByteArray(40'000, 'x'));
    const QByteArray source =
        page("Page A", support::anchorTo("b.htm") + support::anchorTo("big.htm"));
    Tedicion& window = openPage("a.htm", source);
    memo().select(source.size(), 0);
    // The edit makes the page modified, so going over to another page's source has something to
    // lose.
    type("X");

    run(Render);
    click(firstLetter);
    EXPECT_EQ(caption(), "Page B");
    run(Render);
    // No answer was prepared, and the edit survives: the window returns to the text and path of
    // a.htm although b.htm was on view.
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Save the changes to a.htm?"));
    EXPECT_EQ(memo().text(), source + "X");
    EXPECT_EQ(window.nombre, path("a.htm"));
    EXPECT_EQ(caption(), path("a.htm"));

    run(Render);
    click(firstLetter);
    // With No the edit is given up, and the window takes over the text and the path of the page on
    // view. The file of the first page stays as it was.
    desktop.answers = {Answer::No};
    run(Render);
    desktop.takeMessages();
    EXPECT_EQ(memo().text(), target);
    EXPECT_EQ(window.nombre, path("b.htm"));
    EXPECT_EQ(caption(), path("b.htm"));
    EXPECT_FALSE(window.isModified());
    EXPECT_EQ(read("a.htm"), source);

    // A page too long for the memo is not taken over.
    window.load(QString::fromLatin1(source));
    window.setPath(path("a.htm"));
    run(Render);
    // The second link stands to the right of the first on the same line, so 30 pixels further hit
    // it.
    click(firstLetter + QPoint(30, 0));
    run(Render);
    EXPECT_EQ(memo().text(), source);
    EXPECT_EQ(window.nombre, path("a.htm"));
    const QStringList messages = desktop.takeMessages();
    // Only the start of the message is compared, as the rest may vary.
    EXPECT_TRUE(!messages.isEmpty() && messages[0].startsWith("Maximum allowable file lenght"));
}

TEST_F(Preview, BackAndForwardWalkThroughTheFollowedPages)
{
    write("b.htm", page("Page B", support::anchorTo("c.htm")));
    write("c.htm", page("Page C", "end"));
    openPage("a.htm", page("Page A", support::anchorTo("b.htm")));
    run(Render);
    EXPECT_FALSE(enabled(backButton) || enabled(fwdButton));
    // Each page begins with its link, so the same point leads from A to B and from B to C.
    click(firstLetter);
    click(firstLetter);
    EXPECT_EQ(caption(), "Page C");
    EXPECT_TRUE(enabled(backButton));
    EXPECT_FALSE(enabled(fwdButton));

    run(backButton);
    EXPECT_EQ(caption(), "Page B");
    EXPECT_TRUE(enabled(fwdButton));
    run(fwdButton);
    EXPECT_EQ(caption(), "Page C");
    EXPECT_FALSE(enabled(fwdButton));

    // Beyond the oldest page lies the one that the first link was followed from.
    run(backButton);
    run(backButton);
    EXPECT_EQ(caption(), "Page A");
    // Back at the page the window belongs to, the source returns without a question.
    run(Render);
    EXPECT_EQ(caption(), path("a.htm"));
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(Preview, AWindowClosedWhileItsPicturesAreDecodedGoesQuietly)
{
    support::installImageLibrary();
    // The pointer turns null once the window is deleted, which is how the test sees the end of it.
    const QPointer<Tedicion> window(
        &openPage("a.htm", page("Page A", support::writeSlowPictures(path()))));
    // From the event loop, as the author's keys come: the window closes while the picture is
    // decoded, and is deleted before the rendering ends.
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        // Queued before the rendering starts, so the close comes as soon as the rendering lets
        // events through. With the window as context, the timer does nothing once the window is
        // gone.
        QTimer::singleShot(0, window, &QWidget::close);
        run(Render);
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(eventually([&] { return window.isNull(); }));
    EXPECT_EQ(main->ActiveEditor(), nullptr);
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(Preview, AWindowClosedWhileALinkedPageOrACopyLoadsItsPicturesGoesQuietly)
{
    support::installImageLibrary();
    const QByteArray pictures = support::writeSlowPictures(path());
    write("b.htm", page("Page B", pictures));
    // A link followed in the rendering, and the rendering in another window, whose window is
    // the active one once the command has begun.
    const std::pair<QByteArray, std::function<void()>> cases[] = {
        {support::anchorTo("b.htm"), [&] { click(firstLetter); }},
        {pictures, [&] { run(display); }}};
    for (const auto& testCase : cases) {
        const QByteArray& body = testCase.first;
        const std::function<void()>& load = testCase.second;
        const QPointer<Tedicion> source(&openPage("a.htm", page("Page A", body)));
        // The first case needs a rendering to click in; the second starts its copy from the
        // source.
        if (body != pictures)
            run(Render);
        QPointer<Tedicion> closed;
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                // Asked for only once the load is under way: by then the copy is active in the
                // second case, while in the first it is still the source window.
                closed = main->ActiveEditor();
                // A further turn of the event loop, so that the close does not run inside the
                // handler that looked the window up.
                QTimer::singleShot(0, closed, &QWidget::close);
            });
            load();
            loop.quit();
        });
        loop.exec();
        EXPECT_TRUE(eventually([&] { return closed.isNull(); })) << body.constData();
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());
        // In the first case the source is the window that was closed, and the pointer is null by
        // now.
        if (source)
            source->close();
    }
}

TEST_F(Preview, ANoteIsCentredAndGoesAtAClickOrAKey)
{
    // The ending POP makes the link show its text as a note instead of opening a page.
    follow("A short sentence, and no more.POP");
    QWidget* note = part("popUp");
    ASSERT_TRUE(note->isVisible());
    EXPECT_EQ(part("PopText")->width(), 220);
    EXPECT_EQ(note->height(), part("PopText")->height() + 9);
    const QSize room = editor().client().size() - note->size();
    // Halves round up here: 101 pixels of room give 50.5 and so 51, where an integer division
    // would give 50.
    EXPECT_EQ(note->pos(), QPoint(shared::RoundToInt(room.width() / 2.0),
                                  shared::RoundToInt(room.height() / 2.0)));

    // Shift types nothing, yet it is enough to close the note.
    QTest::keyClick(&editor().Viewer(), Qt::Key_Shift);
    EXPECT_FALSE(note->isVisible());
    // Opens the note again for the check with the mouse.
    click(firstLetter);
    QTest::mouseClick(part("PopText"), Qt::LeftButton);
    EXPECT_FALSE(note->isVisible());
}

TEST_F(Preview, OnlyALocalExeStartsAndItsParametersAreArguments)
{
    // The shared checks bring the links; this test only supplies the way to follow them, through a
    // rendering.
    support::expectOnlyLocalProgramsStart(path(), desktop,
                                          [this](const QString& link) { follow(link); });
    EXPECT_TRUE(part("popUp")->isVisible()) << "the note";
}

TEST_F(Preview, VideoAndSoundPlayInTheWindowUntilTheSourceReturns)
{
    write("clip.avi", support::aviFile(QList<QColor>(30, Qt::red), 1000));
    follow("10,20,160,120,clip.avi");
    QWidget* video = part("avis");
    EXPECT_TRUE(video->isVisible());
    // The panel is larger than the 160 by 120 that the link asks for: 6 wider and 47 taller.
    EXPECT_EQ(video->geometry(), QRect(10, 20, 166, 167));
    EXPECT_EQ(video->parentWidget(), &editor().client());
    // Waits for real progress, so that the next step stops a video that is running and not one
    // about to start.
    EXPECT_TRUE(eventually([&] { return playback().player().position() > 0; }));
    run(Render);
    EXPECT_FALSE(video->isVisible() || playback().player().isOpen());

    follow("0,0,64,48,gone.avi");
    EXPECT_FALSE(video->isVisible());
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("File not found: gone.avi"));

    follow("SRC='gone.wav");
    // The message names the file in upper case but gives the path as the link wrote it.
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("File not found: GONE.WAV\n" + path("gone.wav") + " is not there."));

    // Here a sound is heard once even when its link asks for more.
    write("tone.wav", support::waveFile(2000));
    follow("SRC=tone.wav LOOP=INFINITE.wav");
    EXPECT_TRUE(playback().MediaPlaying());
    EXPECT_TRUE(eventually([&] { return !playback().MediaPlaying(); }));

    follow("10,20,160,120,clip.avi");
    // Closes the window while the video is open; the player must end with it.
    editor().closeUnasked();
    EXPECT_FALSE(playback().AviPanelOpen() || playback().player().isOpen());
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(Preview, ASubmittedFormIsListedInANewWindow)
{
    openPage("form.htm", "<form action=go.cgi method=post><input name=a value=1>"
                         "<input name=b value=two><input type=submit value=Send></form>");
    run(Render);
    auto* send = editor().Viewer().findChild<QPushButton*>();
    ASSERT_NE(send, nullptr);
    // Counted before the click, as the listing's window appears some time after it.
    const int windows = main->workspace().editors().size();
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return main->workspace().editors().size() > windows; }));
    EXPECT_TRUE(editor().objectName().startsWith("FormSubmit"));
    EXPECT_EQ(caption(), editor().objectName());
    // The submit button has no name and is not listed.
    EXPECT_EQ(memo().lines(),
              QStringList({"     Action: go.cgi", "     Method: Post", "a=1", "b=two"}));
    EXPECT_EQ(editor().nombre, Tedicion::noPath);
}

TEST_F(Preview, AListingLongerThanAPageIsKeptAndRefusedOnlyWhenSaved)
{
    // Each chosen option is listed with the list's long name.
    const QByteArray name(200, 'n');
    openPage("form.htm", "<form action=go.cgi><select multiple name=" + name + '>' +
                             QByteArray("<option selected>x").repeated(200) +
                             "</select><input type=submit value=Send></form>");
    run(Render);
    auto* send = editor().Viewer().findChild<QPushButton*>();
    ASSERT_NE(send, nullptr);
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return editor().objectName().startsWith("FormSubmit"); }));
    const QStringList lines = memo().lines();
    // Two lines for action and method, and one for each of the 200 options.
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines.back(), name + "=x");
    // The names alone make 200 * 200 = 40000 characters.
    EXPECT_GT(memo().length(), pageSizeLimit);
    EXPECT_TRUE(editor().isModified());
    EXPECT_FALSE(enabled(Undo)) << "an undo could not bring it back";
    EXPECT_EQ(main->status().currentMessage(), "");

    const QString listing = memo().text();
    // Above the limit a key that adds text is refused, while the deletion below goes through
    // although the text is still too long.
    type("y");
    EXPECT_EQ(memo().text(), listing) << "it may shrink, not grow";
    memo().select(0, 5);
    QTest::keyClick(&memo(), Qt::Key_Delete);
    EXPECT_EQ(memo().text(), listing.mid(5));

    desktop.willChoose(path("list.htm"));
    desktop.answers = {Answer::Yes};
    // The author answers Yes and chooses a name, but the length stops the save. The window must
    // then stay open, still modified, and no file may appear.
    EXPECT_FALSE(editor().close());
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Save the changes to " + editor().objectName() + "?",
                            unsavedMessage(memo().length())));
    EXPECT_FALSE(QFile::exists(path("list.htm")));
    EXPECT_TRUE(editor().isModified());
}

TEST_F(Preview, AWindowOfAPreviewAsksBeforeItsSaveGoesOverANewerFile)
{
    Tedicion& page = openPage("a.htm", "base");
    run(display);
    Tedicion& copy = editor();
    ASSERT_NE(&copy, &page);
    // Changes the file behind both windows, which still hold "base".
    write("a.htm", "newer");
    EXPECT_TRUE(copy.close()) << "its text was never the file's";

    main->workspace().activate(page);
    // A second preview, opened after the change on disk, still takes its text from the window.
    run(display);
    run(Render);
    // The edit gives the preview something to save; the save must then notice the newer file, and
    // Cancel must leave that as it is.
    memo().insertAt(0, u"+");
    desktop.answers = {Answer::Cancel};
    EXPECT_FALSE(editor().Grabar1Click());
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre(path("a.htm") + " has changed on disk since this window read or "
                                            "saved it.\nOverwrite it?"));
    EXPECT_EQ(read("a.htm"), "newer");
}

} // namespace
} // namespace editor
