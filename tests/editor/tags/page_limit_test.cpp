#include "editor/tags/table_expert/table_expert.h"
#include "editor/window/page_file.h"
#include "tests/editor/tags/tag_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

namespace editor {
namespace {

using testing::IsEmpty;

class PageLimit : public TagFixture {
protected:
    /// Loads a page that leaves `room` bytes free, with the caret at its end.
    void fillLeaving(qsizetype room) const
    {
        QString page;
        while (page.size() < pageSizeLimit - room)
            page += QString(98, u'x') + "\r\n";
        page.truncate(pageSizeLimit - room);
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
        QDragEnterEvent enter(place, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDropEvent dropped(place, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &dropped);
    }
};

TEST_F(PageLimit, NothingMakesAPageLongerThanItsLimit)
{
    auto* expert = static_cast<TTablaExpNet*>(main->findChild<QDialog*>("TablaExpNet"));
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
    EXPECT_EQ(message(), refusalMessage(expert->procesaTabla().size()));

    // Its lone line feeds make it grow, after it has passed the check on its size.
    desktop.willChoose(write("lines.txt", QByteArray(pageSizeLimit / 2 + 1, '\n')));
    choose("Insert/Text file");
    EXPECT_EQ(memo().length(), 0);
    EXPECT_EQ(message(), refusalMessage(pageSizeLimit + 2));
}

} // namespace
} // namespace editor
