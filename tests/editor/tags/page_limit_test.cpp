/*
 * Checks that no way of adding text takes a page past pageSizeLimit, and that a refused edit
 * changes nothing but the status bar and a beep. Each test fills a page up to a chosen number of
 * free bytes and then tries an insertion that just fits or is too long. The fill also clears the
 * status message, so any message read afterwards comes from the insertion itself.
 */
#include "editor/find/search_dialog.h"
#include "editor/tags/table_expert/table_expert.h"
#include "editor/window/page_file.h"
#include "tests/editor/tags/tag_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

namespace editor {
namespace {

using testing::IsEmpty;

class PageLimit : public TagFixture {
protected:
    /// Loads a page that begins with `start` and leaves `room` bytes free, with the caret at its
    /// end.
    void fillLeaving(qsizetype room, const QString& start = {}) const
    {
        QString page = start;
        // Adds lines of 100 bytes until the page is long enough, then cuts it to the exact size.
        // Room for the whole limit gives an empty page.
        while (page.size() < pageSizeLimit - room)
            page += QString(98, u'x') + "\r\n";
        page.truncate(pageSizeLimit - room);
        // The cut can fall between CR and LF. A lone CR could be turned into a full line end and
        // upset the count, so it becomes a letter.
        if (page.endsWith(u'\r'))
            page.back() = u'x';
        main->ActiveEditor()->load(page);
        memo().setCaret(memo().length());
        main->status().clearMessage();
    }

    QString message() const
    {
        QCoreApplication::processEvents();
        return main->status().currentMessage();
    }

    void drop(const QString& text) const
    {
        QMimeData data;
        data.setText(text);
        QWidget* viewport = memo().viewport();
        const QPoint place = memo().cursorRect().center();
        // A drop is accepted only after the drag has entered, so both events are sent, and to the
        // viewport, which is the widget that receives them in a Qt text area.
        QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDropEvent dropped(place, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &dropped);
    }
};

TEST_F(PageLimit, NothingMakesAPageLongerThanItsLimit)
{
    auto* expert = static_cast<TTablaExpNet*>(main->findChild<QDialog*>("TablaExpNet"));
    // bytes is what the insertion takes up in the page, not what is handed over. Pasting a, a line
    // feed and Ω takes 1 + 2 + 6 = 9, since the line feed becomes CR LF and Ω a numeric reference
    // of six characters.
    const struct {
        const char* how;
        qsizetype bytes;
        std::function<void()> insert;
    } insertions[] = {
        {"typing a letter", 1, [&] { type("x"); }},
        {"typing a line end", 2, [&] { QTest::keyClick(&memo(), Qt::Key_Return); }},
        {"pasting", 9,
         [&] {
             QApplication::clipboard()->setText("a\nΩ");
             run(Command::Paste);
         }},
        {"dropping", 4, [&] { drop("ab\n"); }},
        {"a tag command", 7, [&] { choose("Style/   Style/Bold"); }},
        {"a special character", 5, [&] { choose("Insert/Special characters/&&"); }},
        {"the Table Expert", expert->procesaTabla().size(), [&] { choose("Table/Expert"); }},
    };
    for (const auto& [how, bytes, insert] : insertions) {
        SCOPED_TRACE(how);
        fillLeaving(bytes);
        insert();
        EXPECT_EQ(memo().length(), pageSizeLimit);
        EXPECT_EQ(message(), "");

        // With one byte less the same insertion must be refused whole, leaving text, caret and
        // modified state alone. Whatever its length, the page would reach limit - (bytes - 1) +
        // bytes, which is limit + 1.
        fillLeaving(bytes - 1);
        const QString before = memo().text();
        const int beeps = desktop.beeps;
        insert();
        EXPECT_EQ(memo().text(), before);
        EXPECT_EQ(memo().selectionStart(), before.size());
        EXPECT_EQ(message(), refusalMessage(pageSizeLimit + 1));
        EXPECT_EQ(desktop.beeps, beeps + 1);
        EXPECT_FALSE(main->ActiveEditor()->isModified());
    }
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(PageLimit, ALargeTableOrFileIsRefusedWhole)
{
    fillLeaving(pageSizeLimit);
    choose("Table/Expert", {"SCol=30", "Srow=999"});
    EXPECT_EQ(memo().length(), 0);
    auto* expert = static_cast<TTablaExpNet*>(main->findChild<QDialog*>("TablaExpNet"));
    // The dialog still holds the entries from above, so it yields the size of the table that was
    // refused.
    EXPECT_EQ(message(), refusalMessage(expert->procesaTabla().size()));

    // Its lone line feeds make it grow, after it has passed the check on its size.
    desktop.willChoose(write("lines.txt", QByteArray(pageSizeLimit / 2 + 1, '\n')));
    // The file holds half the limit plus one line feeds. Each doubles to CR LF, which comes to the
    // limit plus 2.
    choose("Insert/Text file");
    EXPECT_EQ(memo().length(), 0);
    EXPECT_EQ(message(), refusalMessage(pageSizeLimit + 2));
}

TEST_F(PageLimit, ARefusedEditSaysOnlyWhatWasDone)
{
    const struct {
        const char* item;
        const char* start;
    } oldTags[] = {
        {"&File/Document Setup/Image, Color && Sound...", "<BODY>\r\n"},
        {"&File/Document Setup/Title", "<HEAD>\r\n<TITLE>a</TITLE>\r\n"},
    };
    for (const auto& [path, start] : oldTags) {
        SCOPED_TRACE(path);
        // Five bytes are too few for either tag, while the old tag at the start would normally
        // bring up the message about it.
        fillLeaving(5, start);
        const QString full = memo().text();
        choose(path);
        EXPECT_EQ(memo().text(), full);
        EXPECT_TRUE(message().startsWith(pageTooLong));
        EXPECT_THAT(desktop.takeMessages(), IsEmpty()) << "no word of an old tag under a new one";
    }

    fillLeaving(1, "cat cat ");
    // The fill leaves the caret at the end, so it is moved back for the search to meet the first
    // match.
    memo().setCaret(0);
    press("Ctrl+H");
    auto* dialog = main->findChild<SearchDialog*>("ReplaceDialog1");
    dialog->findChild<QLineEdit*>("findText")->setText("cat");
    dialog->findChild<QLineEdit*>("replaceText")->setText("tiger");
    const auto click = [dialog](const char* button) {
        dialog->findChild<QAbstractButton*>(button)->click();
    };
    click("findNext");
    const int beeps = desktop.beeps;
    // With one byte free, tiger for cat needs two more and is refused. The second round shows that
    // the first did not move on to the next match.
    for (int time = 0; time < 2; ++time) {
        click("replace");
        EXPECT_EQ(memo().selectionStart(), 0) << "the match that was not replaced stays selected";
        EXPECT_EQ(memo().selectionLength(), 3);
    }
    EXPECT_EQ(desktop.beeps, beeps + 2);
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
    EXPECT_TRUE(memo().text().startsWith("cat cat x"));

    dialog->findChild<QLineEdit*>("replaceText")->setText("dog");
    // dog is as long as cat, so it fits, and the search moves on to the second cat at position 4.
    click("replace");
    EXPECT_TRUE(memo().text().startsWith("dog cat x"));
    EXPECT_EQ(memo().selectionStart(), 4);
}

} // namespace
} // namespace editor
