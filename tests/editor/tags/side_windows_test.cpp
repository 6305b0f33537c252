/*
 * Drives the two side windows of the main window, the "estilos" palette and the "metacaracteres"
 * character table, with mouse and key events. Each has a fixture whose constructor opens its
 * window, so a test body starts with it ready for input. Most tests set the page, where "|" is the
 * caret and "{" and "}" enclose the selection, click an entry and compare the resulting page. A
 * file to be chosen is queued in `desktop` before the click; messages are taken from it
 * afterwards.
 */
#include "platform/file_names.h"
#include "platform/files.h"
#include "tests/editor/tags/tag_fixture.h"

#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace editor {
namespace {

using testing::IsEmpty;

class Palette : public TagFixture {
protected:
    Palette()
    {
        press("Ctrl+Y");
        palette = &control(*main, "estilos");
    }

    /// Clicks an item and gives the caption of the dialog that this opens.
    QString click(const QString& text, Qt::KeyboardModifiers keys = {}) const
    {
        // The entries are spread over several trees, one to a tab, so the trees are searched in
        // turn and the first match is clicked.
        for (auto* tree : palette->findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator item(tree); *item; ++item) {
                if ((*item)->text(0).trimmed() != text)
                    continue;
                // The tab has to be in front and the item scrolled into view first, because
                // `visualItemRect` gives viewport coordinates and an item out of sight would put
                // the click outside the viewport.
                control<QTabWidget>(*palette, "TabSet1").setCurrentWidget(tree);
                tree->scrollToItem(*item);
                const QPoint place = tree->visualItemRect(*item).center();
                // An entry that opens no dialog gives an empty caption, so the same helper serves
                // entries that write their tags at once.
                return withDialog(
                    [&] { QTest::mouseClick(tree->viewport(), Qt::LeftButton, keys, place); },
                    [](QDialog&) {});
            }
        }
        // A misspelt entry must end the test here, since an empty result would look like an entry
        // without a dialog.
        throw std::logic_error("No palette item " + text.toStdString());
    }

    QWidget* palette;
};

TEST_F(Palette, EntriesWrapTheSelectionInTheirElement)
{
    const std::pair<QString, QString> entries[] = {
        {"H1 (^1)", "H1"},   {"H2 (^2)", "H2"},    {"H3 (^3)", "H3"},    {"H4 (^4)", "H4"},
        {"H5 (^5)", "H5"},   {"H6 (^6)", "H6"},    {"Bold (^B)", "B"},   {"Italic (^I)", "I"},
        {"Teletype", "TT"},  {"Underline", "U"},   {"Citation", "CITE"}, {"Code", "CODE"},
        {"Emphasis", "EM"},  {"Keyboard", "KBD"},  {"Sample", "SAMP"},   {"Strong", "STRONG"},
        {"Variable", "VAR"}, {"Center", "CENTER"},
    };
    for (const auto& [text, element] : entries) {
        setPage("{w}");
        click(text, Qt::ShiftModifier);
        EXPECT_EQ(page(), QString("<%1>w</%1>|").arg(element));
        EXPECT_EQ(main->windowTitle(), text);
        // A single undo has to take back both tags, so the opening and closing tag must form one
        // step.
        run(Command::Undo);
        EXPECT_EQ(memo().text(), "w");
    }
}

TEST_F(Palette, EntriesInsertTheirTags)
{
    // "BackSound" asks for a file. From "Sounds/Theme.mid" the tag keeps "theme.mid": the folder
    // is dropped and the name is in lower case.
    desktop.willChoose(write("Sounds/Theme.mid", ""));
    const struct {
        QString text;
        QString after;
        Qt::KeyboardModifiers keys{};
    } entries[] = {
        {"Title", "<HEAD>\n<TITLE>|</TITLE>\n</HEAD>\nw"},
        {"BackSound", "<BGSOUND SRC=\"theme.mid\">\nw|"},
        {"Unordered", "|<UL>\nw\n</UL>", Qt::ShiftModifier | Qt::ControlModifier},
        {"Ordered", "|<OL COMPACT>\nw\n</OL>", Qt::ShiftModifier},
        {"Definition List", "|<DL>\nw\n</DL>"},
        {"Term", "<DT>|w"},
        {"Definition", "<DD>|w"},
        {"Line Break", "<BR>w|"},
        {"Horizontal Rule", "<HR>w|"},
    };
    for (const auto& entry : entries) {
        setPage("{w}");
        click(entry.text, entry.keys);
        EXPECT_EQ(page(), entry.after);
        run(Command::Undo);
        EXPECT_EQ(memo().text(), "w") << qPrintable(entry.text);
    }
}

TEST_F(Palette, EntriesOpenTheirDialogs)
{
    const std::pair<QString, QString> entries[] = {
        {"Body tags", "Body Properties"},
        {"Type specs...", "BaseFont Size"},
        {"Paragraph (Ctrl+Enter)", "Paragraph"},
        {"Preformatted Text", "Preformatted text"},
        {"Colors", "Colors"},
        {"Table Expert", "Table Expert"},
        {"Hypertext Anchor", "Hypertext Anchor"},
        {"Image", "Inline Image"},
        {"Hypertext Link", "Hypertext Link"},
        {"Comment", "Comment"},
        {"Form", "Form"},
        {"Input", "Form Input"},
        {"Select", "Form Select"},
        {"Option", "Select Option Element"},
        {"Text area", "Form Text Area"},
    };
    for (const auto& [text, caption] : entries)
        EXPECT_EQ(click(text), caption);
    // The dialogs were left without pressing OK, so opening them must not have touched the
    // document.
    EXPECT_FALSE(main->ActiveEditor()->isModified());
}

TEST_F(Palette, OnlyEntriesInsertAndOnlyIntoAnEditor)
{
    click("Term");
    // Reaching "Term" brought its tab to the front, and the palette's caption follows the tab.
    EXPECT_EQ(palette->windowTitle(), "Lists");
    setPage("|");
    auto& tree = control<QTreeWidget>(*palette, "Ou1");
    // This point lies on the tree's top row, the heading "Head". A heading shows its text in the
    // main window's title, as an entry does, but inserts nothing.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(main->windowTitle(), "Head");
    EXPECT_EQ(page(), "|");

    run(Command::Close);
    // With no editor open the click is dropped before it does anything: no dialog, no message, and
    // the title still names the heading clicked earlier.
    EXPECT_EQ(click("Image"), QString());
    EXPECT_EQ(main->windowTitle(), "Head");
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(Palette, MinimisingRollsAndMaximisingDocks)
{
    // The palette takes minimising and maximising as commands and returns to the normal state by
    // itself. That happens through events, so the size may be checked only after the wait.
    const auto settleAfter = [this](Qt::WindowState state) {
        palette->setWindowState(state);
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return palette->windowState() == Qt::WindowNoState; }));
    };
    palette->resize(260, 400);
    settleAfter(Qt::WindowMinimized);
    // Rolling up sets the width to 200 and the height to 1. The height of 400 is remembered and
    // comes back with the second minimise, while the width of 260 does not.
    EXPECT_EQ(palette->size(), QSize(200, 1));
    settleAfter(Qt::WindowMinimized);
    EXPECT_EQ(palette->size(), QSize(200, 400));

    settleAfter(Qt::WindowMaximized);
    EXPECT_EQ(palette->width(), 200);
    EXPECT_EQ(palette->frameGeometry().height(),
              main->frameGeometry().height() - main->status().height());
    // `geometry` leaves out the main window's frame and `y` includes it, so the palette ends at
    // the inner right edge but starts level with the top of the frame.
    EXPECT_EQ(palette->frameGeometry().topRight(), QPoint(main->geometry().right(), main->y()));
}

TEST_F(Palette, StandsAtTheEdgeAndBelowModalDialogs)
{
    // Reads the flag from the native window, which exists only once the widget has been created on
    // screen.
    const auto onTop = [](const QWidget* window) {
        return window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    QWidget* characters = &control(*main, "metacaracteres");
    run(Command::Characterset1);
    for (const QWidget* window : {palette, characters}) {
        // Until the window system has added its frame, both sizes are equal and the edge checks
        // below would measure a window without borders.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return window->frameGeometry().size() != window->size(); }));
        EXPECT_EQ(window->frameGeometry().right(), main->geometry().right());
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
        EXPECT_TRUE(onTop(window));
    }

    inDialogOf("Insert/Picture", [&](QDialog& dialog) {
        EXPECT_FALSE(onTop(palette));
        EXPECT_FALSE(onTop(characters));
        // A second dialog opens and closes inside the first. Its end must not raise the palette
        // again while the outer dialog is still running.
        withDialog([&] { QDialog(&dialog).exec(); }, [&](QDialog&) {});
        EXPECT_FALSE(onTop(palette));
    });
    EXPECT_TRUE(onTop(palette));
    EXPECT_TRUE(onTop(characters));
}

class CharacterSet : public TagFixture {
protected:
    CharacterSet()
        : window(control(*main, "metacaracteres")), table(control<QTableWidget>(window, "tabla"))
    {
        run(Command::Characterset1);
    }

    void clickRow(int row) const
    {
        // Column 2 is clicked, not the one with the reference, so a click anywhere in the row
        // should count.
        const QModelIndex cell = table.model()->index(row, 2);
        table.scrollTo(cell);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    }

    QString rowText(int row) const
    {
        // Reading through the model gives "" for a cell without an item, where `table.item` would
        // be null. An empty row therefore reads "///".
        QStringList fields;
        for (int column = 0; column < table.columnCount(); ++column)
            fields << table.model()->index(row, column).data().toString();
        return fields.join(u'/');
    }

    // Must stay declared before `table`, whose initialiser searches inside `window`; members are
    // initialised in order of declaration.
    QWidget& window;
    QTableWidget& table;
};

TEST_F(CharacterSet, ListsTheBuiltInEntities)
{
    EXPECT_EQ(rowText(15), "Ccedil/&Ccedil;/C, cedilla/Ç");
    EXPECT_EQ(rowText(50), "Szlig/&szlig;/sharp s, German (sz ligature)/ß");
    EXPECT_EQ(rowText(64), "yuml/&yuml;/y, dieresis or umlaut mark/ÿ");
    EXPECT_EQ(rowText(65), "///");
}

TEST_F(CharacterSet, AClickOrEnterInsertsBeforeTheSelection)
{
    setPage("{rose}");
    // Row 70 has no entry, so clicking it must leave even the selection as it was.
    clickRow(70);
    EXPECT_EQ(page(), "{rose}");
    clickRow(17);
    // Letters move to an entry and Return or Enter inserts it: T and R end on "&THORN;", A on
    // "&Aacute;". The text lands before "rose", which is no longer selected.
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_R, Qt::Key_Return, Qt::Key_A, Qt::Key_Enter})
        QTest::keyClick(&table, key);
    EXPECT_EQ(page(), "&eacute;&THORN;&Aacute;|rose");

    main->ActiveEditor()->closeUnasked();
    clickRow(3);
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(CharacterSet, TheCommandRollsTheShownWindow)
{
    // The constructor has already given the command once to show the window, so this second one
    // rolls it up and the third unrolls it.
    run(Command::Characterset1);
    EXPECT_EQ(window.height(), 1);
    run(Command::Characterset1);
    EXPECT_EQ(window.height(), 303);
}

TEST_F(CharacterSet, ATableFileTakesEffectAtTheNextShowing)
{
    platform::writeFile(platform::programFolder() + "tabla.txt",
                        "A\tB\r\nx\ty\r\n\r\na\tb\tc\t\x80\te\n" + QByteArray(120, 'z'));
    // The file is read when the window is shown, so it has to be closed before the command; on an
    // open window the command would just roll it.
    window.close();
    run(Command::Characterset1);
    EXPECT_EQ(table.horizontalHeaderItem(3)->text(), "B");
    // A line with too few fields repeats its last one, so "x", "y" fills four columns as x/y/y/y,
    // and the heading "B" reaches column 3 likewise.
    EXPECT_EQ(rowText(0), "x/y/y/y");
    EXPECT_EQ(rowText(1), "///");
    // The fifth field is dropped, and byte 0x80 is the euro sign in Windows-1252.
    EXPECT_EQ(rowText(2), "a/b/c/€");
    // A field is cut to 98 characters, here from 120; the last line needs no line end.
    EXPECT_EQ(table.item(3, 0)->text(), QString(98, u'z'));
    EXPECT_EQ(rowText(4), "///");
}

} // namespace
} // namespace editor
