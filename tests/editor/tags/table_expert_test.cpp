/*
 * Works the table dialog through its grid with typed keys, heading clicks and section moves, then
 * checks the HTML written to the page or the grid's own contents. `use` opens the dialog on an
 * empty page, sets `grid` and runs the test's steps while the dialog is up, so the other helpers
 * belong inside that callback. The last test calls `PropCol` directly and needs no dialog.
 */
#include "editor/tags/table_expert/row_grid.h"
#include "tests/editor/tags/tag_fixture.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace editor {
namespace {

using testing::ElementsAre;

class TableExpert : public TagFixture {
protected:
    /// Uses the expert on an empty page.
    void use(const std::function<void(QDialog&)>& user)
    {
        setPage("|");
        inDialogOf("Table/Expert", [&](QDialog& dialog) {
            EXPECT_EQ(dialog.focusWidget()->objectName(), "ETW");
            grid = static_cast<TRowGrid*>(&control<QTableWidget>(dialog, "Grid1"));
            // The dialog opens with the focus in "ETW", and `key` and `fill` type into whatever
            // has the focus, so the grid must get it first.
            grid->setFocus();
            user(dialog);
        });
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        // While a cell is edited the focus is in its editor and not in the grid, so the key goes
        // to the focus widget, as a real one would.
        QTest::keyClick(grid->window()->focusWidget(), key, modifiers);
    }

    /// Types one letter into each cell; the last cell is still being edited.
    void fill(const QString& letters) const
    {
        grid->setCurrentCell(0, 0);
        for (const QChar& letter : letters) {
            // Tab goes between letters and not before the first. It moves on to the next row after
            // the last column, so nine letters fill three rows of three.
            if (&letter != letters.begin())
                key(Qt::Key_Tab);
            QTest::keyClicks(grid->window()->focusWidget(), QString(letter));
        }
    }

    /// The rows, separated by "/", with "." for an empty cell.
    QString cells() const
    {
        QStringList rows;
        for (QStringList row : grid->contents().rows) {
            // Without the dots, "ab" could stand for a row with an empty cell at any place.
            std::ranges::replace(row, QString(), QString("."));
            rows << row.join("");
        }
        return rows.join(u'/');
    }

    void clickHeading(int column) const
    {
        QHeaderView* heading = grid->horizontalHeader();
        // 20 pixels into the section keeps clear of its border, where a press would start resizing
        // the column.
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                          {heading->sectionViewportPosition(column) + 20, 5});
    }

    TRowGrid* grid = nullptr;
};

TEST_F(TableExpert, WritesTheTypedTableAndKeepsItUntilItIsCleared)
{
    use([&](QDialog& dialog) {
        fill("abcdefghi");
        // The "i" is still in the cell's editor when OK is pressed and has to reach the page all
        // the same.
        enter(dialog, {"OKBtn"});
    });
    EXPECT_EQ(page(), "<TABLE WIDTH=100% BORDER=1 CELLPADDING=2>\n"
                      "<TR>\n<TH WIDTH=33%>a</TH><TH WIDTH=33%>b</TH><TH WIDTH=33%>c</TH></TR>\n"
                      "<TR>\n<TD>d</TD><TD>e</TD><TD>f</TD></TR>\n"
                      "<TR>\n<TD>g</TD><TD>h</TD><TD>i</TD></TR>\n"
                      "</TABLE>\n|");

    use([&](QDialog& dialog) {
        EXPECT_EQ(cells(), "abc/def/ghi");
        clickHeading(1);
        enter(dialog, {"clearGrid"});
        EXPECT_EQ(cells(), ".../.../...");
        // Clearing empties the texts but keeps the alignment set by the click on the heading.
        EXPECT_EQ(grid->contents().columns[1].alignment, "Center");
    });
    // This time the dialog was left without OK, so nothing was written.
    EXPECT_EQ(page(), "|");
}

TEST_F(TableExpert, AlignsColumnsBelowTheHeadingRows)
{
    use([&](QDialog& dialog) {
        // Clicks step a column through Center, Right and back to none: column 0 gets three, column
        // 1 one and column 2 two. The settings must survive the change to five columns below.
        for (const int column : {0, 0, 0, 1, 2, 2})
            clickHeading(column);
        enter(dialog, {"SCol=5", "Srow=2", "SHCol=2", "CB", "ETW=80", "ECT=C", "RTop", "OKBtn"});
    });
    EXPECT_EQ(page(),
              "<TABLE WIDTH=80 BORDER=1 CELLPADDING=2>\n<CAPTION ALIGN=top>C</CAPTION>\n"
              "<TR>\n<TH></TH><TH></TH><TH></TH><TH></TH><TH></TH></TR>\n<TR>\n"
              "<TH></TH><TH ALIGN=Center></TH><TD ALIGN=Right></TD><TD></TD><TD></TD></TR>\n"
              "</TABLE>\n|");
}

TEST_F(TableExpert, CountsLoseNoTextAndLimitTheHeadings)
{
    use([&](QDialog& dialog) {
        fill("abcdefghi");
        enter(dialog, {"SHCol=3", "SCol=1", "Srow=2"});
        // Smaller counts hide texts without losing them; the larger counts below bring back "abc",
        // "def" and "ghi".
        EXPECT_EQ(cells(), "a/d");
        EXPECT_EQ(desktop.beeps, 0);
        // The order matters: with two rows, `Shrow=3` is cut to 2 and stays so when the rows grow
        // to three. `SHCol=9` is cut to the four columns. Each cut beeps once.
        enter(dialog, {"Shrow=3", "SCol=4", "Srow=3", "SHCol=9"});
        EXPECT_EQ(cells(), "abc./def./ghi.");
        EXPECT_EQ(control<QSpinBox>(dialog, "Shrow").value(), 2);
        EXPECT_EQ(control<QSpinBox>(dialog, "SHCol").value(), 4);
        EXPECT_EQ(desktop.beeps, 2);
    });
}

TEST_F(TableExpert, RowKeysWorkWhileACellIsEdited)
{
    use([&](QDialog& dialog) {
        enter(dialog, {"SCol=1", "Srow=2"});
        fill("ab");
        // Down in the last row adds a row and moves into it.
        key(Qt::Key_Down);
        EXPECT_EQ(cells(), "a/b/.");
        EXPECT_EQ(grid->currentRow(), 2);
        fill("xy");
        // The second row is current after "y", and the new row goes in above it.
        key(Qt::Key_Insert);
        EXPECT_EQ(cells(), "x/./y/.");

        // No answer is queued yet, which counts as a refusal, so the row stays.
        key(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_THAT(desktop.takeMessages(),
                    ElementsAre("Are you sure you want to delete this row?"));
        EXPECT_EQ(cells(), "x/./y/.");
        desktop.answers.assign(4, platform::Answer::Ok);
        fill("z");
        key(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(cells(), "./y/.");
        key(Qt::Key_Delete, Qt::ControlModifier);
        key(Qt::Key_Down);
        key(Qt::Key_Delete, Qt::ControlModifier);
        key(Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(cells(), "y");
        EXPECT_EQ(control<QSpinBox>(dialog, "Srow").value(), 2);
    });
}

TEST_F(TableExpert, DraggedRowsAndColumnsTakeEverythingAlong)
{
    use([&](QDialog&) {
        fill("abcdefghi");
        grid->setColumnWidth(0, 90);
        clickHeading(0);
        QTest::mousePress(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, {20, 5});
        // Moving the first column to the end turns "abc" into "bca"; moving the last row to the
        // top then puts "hig" first.
        grid->horizontalHeader()->moveSection(0, 2);
        grid->verticalHeader()->moveSection(2, 0);
        EXPECT_EQ(cells(), "hig/bca/efd");
        EXPECT_EQ(grid->contents().columns[2].alignment, "Center");
        EXPECT_EQ(grid->contents().columns[2].width, 90);
        // The header is back in its natural order, so the move was carried out in the contents and
        // not just in how the sections are displayed.
        EXPECT_EQ(grid->horizontalHeader()->visualIndex(2), 2);
        QTest::mouseRelease(grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, {20, 5});
    });
}

TEST_F(TableExpert, RendersOnRequestAndOpensWithTheGrid)
{
    // The second round shows that a dialog left in the rendered view opens with the grid again.
    for (int showing = 0; showing < 2; ++showing) {
        use([&](QDialog& dialog) {
            EXPECT_TRUE(grid->isVisible());
            QTest::keySequence(dialog.windowHandle(), QKeySequence("Ctrl+R"));
            EXPECT_TRUE(control(dialog, "Viewer").isVisible());
            EXPECT_FALSE(grid->isVisible());
        });
    }
}

TEST(TableText, SharesTheWidthAmongTheColumns)
{
    EXPECT_EQ(PropCol({{100}, {100}, {200}}, 2), "50%");
    // 1 of 8 is 12.5%, which is rounded up.
    EXPECT_EQ(PropCol({{1}, {7}}, 0), "13%");
    // The sum of 60000 exceeds a signed 16-bit number and must not overflow.
    EXPECT_EQ(PropCol({{30000}, {30000}}, 0), "50%");
    // With a total of zero there is nothing to divide by, so the four columns share equally.
    EXPECT_EQ(PropCol({{0}, {0}, {0}, {0}}, 1), "25%");
}

} // namespace
} // namespace editor
