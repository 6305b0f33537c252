/*
 * Shows the character table in a grid and hands the syntax of the chosen entry to `OnInsert`. A
 * click and the Enter key both lead to `insertCurrent`, which goes by the grid's current row;
 * other keys jump to a name. The table is loaded each time the program shows the window, and the
 * columns are then fitted to their texts. From there on the description column takes up whatever
 * width the others leave.
 */
#include "editor/tags/characters/character_window.h"

#include "editor/tags/characters/character_table.h"
#include "editor/tags/key_strokes.h"
#include "platform/errors.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>

namespace editor {
namespace {

// The order must match the fields of a table line, because the column number is passed to `carga`
// as the field number.
enum Column { NameColumn, SyntaxColumn, DescriptionColumn, CharacterColumn, ColumnCount };

constexpr int windowTop = 30;
constexpr int gridRows = 198;
// The number of rows that are filled and searched, equal to the number of built-in entities.
// Further lines of a longer file are not shown, and the remaining grid rows stay without items.
constexpr int entryCount = 65;
constexpr int gridRowHeight = 20;

class CharacterGrid : public QTableWidget {
public:
    explicit CharacterGrid(std::function<void()> onClick)
        : QTableWidget(gridRows, ColumnCount), m_onClick(std::move(onClick))
    {
        setObjectName("tabla");
        setFont(SideWindow::listFont());
        setFrameShape(NoFrame);
        setEditTriggers(NoEditTriggers);
        setSelectionMode(SingleSelection);
        setSelectionBehavior(SelectRows);
        setWordWrap(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The last column may reach past the edge; that must not push the names out of sight.
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { horizontalScrollBar()->setValue(0); });

        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(gridRowHeight);
        verticalHeader()->setDefaultSectionSize(gridRowHeight);
        horizontalHeader()->setFont(font());
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalHeader()->setTextElideMode(Qt::ElideRight);
        horizontalHeader()->setHighlightSections(false);
        horizontalHeader()->setSectionsMovable(true);
    }

    /// The window has its own way of jumping to a name.
    void keyboardSearch(const QString&) override {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base class finishes its own handling first. The callback gets no position, so it
        // depends on the current row. Its errors are dealt with here because exceptions must not
        // travel through Qt's event handling.
        QTableWidget::mouseReleaseEvent(event);
        platform::reportingErrors(m_onClick);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

Tmetacaracteres::Tmetacaracteres(QMainWindow& mainWindow)
    : SideWindow("Character set", mainWindow, windowTop),
      tabla(new CharacterGrid([this] { insertCurrent(); }))
{
    setObjectName("metacaracteres");
    fillWith(tabla);
    onKeyStroke(tabla, [this](QKeyCombination stroke) {
        if (isEnterKey(stroke.key()))
            insertCurrent();
        else
            jumpTo(stroke.key());
    });
}

void Tmetacaracteres::present()
{
    // A hidden window takes the other branch, so it opens at its start height even if it was
    // rolled up when it was hidden.
    if (isVisible() && !isRolledUp())
        rollUp();
    else
        resize(width(), startHeight);
    show();
    raise();
    activateWindow();
}

void Tmetacaracteres::showEvent(QShowEvent* event)
{
    SideWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance after minimising, and need
    // no reload. `show` on a visible window sends no event either, so rolling up and down keeps
    // the grid's contents.
    if (!event->spontaneous())
        platform::reportingErrors([this] { cargarTabla(); });
}

void Tmetacaracteres::resizeEvent(QResizeEvent* event)
{
    SideWindow::resizeEvent(event);
    tabla->setColumnWidth(DescriptionColumn, width() - otherColumnsWidth());
}

int Tmetacaracteres::otherColumnsWidth() const
{
    // The size hint is usable even while the scroll bar has not been laid out or is hidden.
    int width = tabla->verticalScrollBar()->sizeHint().width();
    for (const int column : {NameColumn, SyntaxColumn, CharacterColumn})
        width += tabla->columnWidth(column);
    return width;
}

void Tmetacaracteres::fitColumns()
{
    // Each column as wide as its texts in the grid's font, the window as wide as all of them.
    tabla->resizeColumnsToContents();
    // Read before the window is resized, since `resizeEvent` overwrites this column's width. If
    // the other columns and the scroll bar take 187 and the descriptions 200, the strip is set to
    // 387. The column is then computed from the actual width, so it fits whatever width the window
    // ends up with.
    const int descriptions = tabla->columnWidth(DescriptionColumn);
    setStripWidth(otherColumnsWidth() + descriptions);
    tabla->setColumnWidth(DescriptionColumn, width() - otherColumnsWidth());
}

void Tmetacaracteres::cargarTabla()
{
    const QStringList Memo1 = characterTable();
    for (int column = 0; column < ColumnCount; ++column) {
        tabla->setHorizontalHeaderItem(column, new QTableWidgetItem(carga(Memo1, 0, column)));
        for (int row = 0; row < entryCount; ++row) {
            auto* cell = new QTableWidgetItem(carga(Memo1, row + 1, column));
            cell->setToolTip(carga(Memo1, row + 1, DescriptionColumn));
            tabla->setItem(row, column, cell);
        }
    }
    // A reload keeps the user's current row; only a grid without one starts at the first entry.
    if (tabla->currentRow() < 0)
        tabla->setCurrentCell(0, NameColumn);
    fitColumns();
}

void Tmetacaracteres::insertCurrent()
{
    // There is no item when no row is current or the row lies beyond the filled ones. In that
    // case, and also for an empty syntax or an unset `OnInsert`, nothing happens.
    const QTableWidgetItem* syntax = tabla->item(tabla->currentRow(), SyntaxColumn);
    if (syntax && !syntax->text().isEmpty() && OnInsert)
        OnInsert(syntax->text());
}

void Tmetacaracteres::jumpTo(int key)
{
    for (int row = 0; row < entryCount; ++row) {
        const QTableWidgetItem* name = tabla->item(row, NameColumn);
        // Qt's codes for the letter keys equal the capital letters, and the comparison is exact:
        // with the built-in table the A key skips "aacute" and stops at "Aacute". If no name
        // matches, the current row stays.
        if (name && !name->text().isEmpty() && name->text().front().unicode() == key) {
            tabla->setCurrentCell(row, NameColumn);
            return;
        }
    }
}

} // namespace editor
