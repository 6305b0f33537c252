/*
 * Keeps the table in a grid whose logical order is also its visible order, so that contents() can
 * read cells by plain index. m_rows and m_columns say how much is shown; the grid may hold more
 * rows and columns beyond them, hidden. Keys and header drags add, delete and move rows or
 * columns, and each such change first calls finishEditing(), so that no open editor is left on a
 * cell that has moved.
 */
#include "editor/tags/table_expert/row_grid.h"

#include "platform/desktop.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace editor {
namespace {

constexpr int rowHeightPixels = 16;

bool isDeleteRowKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Delete && event.modifiers().testFlag(Qt::ControlModifier);
}

/// Leaves Ctrl+Delete to the grid while a cell is being edited.
class CellEditor : public QLineEdit {
public:
    explicit CellEditor(QWidget* parent) : QLineEdit(parent) { setFrame(false); }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // An ignored key press goes on to the parent widgets and so reaches the grid; QLineEdit
        // would delete up to the end of the word.
        if (isDeleteRowKey(*event))
            event->ignore();
        else
            QLineEdit::keyPressEvent(event);
    }
};

class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        return new CellEditor(parent);
    }
};

/// Calls `move` for each section that the user drags. The header itself is put back in order, so
/// that a cell's index is always its place.
void onSectionDragged(QHeaderView* header, const std::function<void(int from, int to)>& move)
{
    header->setSectionsMovable(true);
    QObject::connect(header, &QHeaderView::sectionMoved, header,
                     [header, move](int section, int from, int to) {
                         // Putting the section back emits sectionMoved again. Dragging section 0
                         // to place 2 gives (0, 0, 2); moveSection(2, 0) then gives (0, 2, 0),
                         // where section equals to, and the nested call stops here.
                         const bool isPutBack = section == to;
                         if (isPutBack)
                             return;
                         header->moveSection(to, from);
                         move(from, to);
                     });
}

/// Moves a section by exchanging it with one neighbour after the other, sizes included.
void moveBySwapping(QHeaderView* header, int from, int to,
                    const std::function<void(int, int)>& swapContents)
{
    // Moving A from place 0 to 2 in A B C swaps 0 with 1, then 1 with 2: B A C, then B C A. The
    // sections between keep their order, which a single swap of both ends would break.
    const int step = from < to ? 1 : -1;
    for (int place = from; place != to; place += step) {
        const int size = header->sectionSize(place);
        header->resizeSection(place, header->sectionSize(place + step));
        header->resizeSection(place + step, size);
        swapContents(place, place + step);
    }
}

} // namespace

TRowGrid::TRowGrid(int rows, int columns)
{
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(SingleSelection);
    setEditTriggers(editTriggers() | SelectedClicked);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    verticalHeader()->setMinimumSectionSize(rowHeightPixels);
    verticalHeader()->setDefaultSectionSize(rowHeightPixels);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The cells and headers keep the font of the window's labels.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        header->setHighlightSections(false);
    onSectionDragged(verticalHeader(), [this](int from, int to) { moveRow(from, to); });
    onSectionDragged(horizontalHeader(), [this](int from, int to) { moveColumn(from, to); });
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, &TRowGrid::nextAlignment);
    // The second press of a double click arrives as a double click only, so without this line
    // quick clicking would skip a step.
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &TRowGrid::nextAlignment);

    // Columns come first: showRows() makes cell (0, 0) current, which needs a column to exist.
    showColumns(columns);
    showRows(rows);
}

void TRowGrid::showRows(int count)
{
    m_rows = count;
    // The grid never shrinks here; rows past the count are only hidden. Going from 12 to 1 hides
    // rows 1 to 11 with their texts, and 12 shows them again.
    setRowCount(std::max(rowCount(), count));
    for (int row = 0; row < rowCount(); ++row)
        setRowHidden(row, row >= count);
    // Needs a count of at least 1, or the upper limit would be below the lower one. A current row
    // that gets hidden gives way to the last one shown.
    setCurrentCell(std::clamp(currentRow(), 0, count - 1), std::max(currentColumn(), 0));
}

void TRowGrid::showColumns(int count)
{
    m_columns = count;
    setColumnCount(std::max(columnCount(), count));
    for (int column = 0; column < columnCount(); ++column) {
        if (!horizontalHeaderItem(column))
            setHorizontalHeaderItem(column, new QTableWidgetItem(defaultAlignment));
        setColumnHidden(column, column >= count);
    }
    setCurrentCell(currentRow(), std::min(currentColumn(), count - 1));
}

void TRowGrid::finishEditing()
{
    for (QLineEdit* cellEditor : viewport()->findChildren<QLineEdit*>()) {
        // A closed editor stays, hidden, until the event loop deletes it.
        if (!cellEditor->isHidden()) {
            commitData(cellEditor);
            closeEditor(cellEditor, QAbstractItemDelegate::NoHint);
        }
    }
}

TableContents TRowGrid::contents() const
{
    TableContents table;
    for (int column = 0; column < m_columns; ++column)
        table.columns.append({columnWidth(column), horizontalHeaderItem(column)->text()});
    for (int row = 0; row < m_rows; ++row) {
        QStringList& texts = table.rows.emplace_back();
        // A cell that was never filled has no item; the model gives an invalid value for it, which
        // becomes an empty text.
        for (int column = 0; column < m_columns; ++column)
            texts << model()->index(row, column).data().toString();
    }
    return table;
}

void TRowGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert) {
        const int row = currentRow();
        insertEmptyRow(row);
        setCurrentCell(row, currentColumn());
    } else if (isDeleteRowKey(*event)) {
        deleteCurrentRow();
    } else {
        // The row is appended before the base class handles Down, which then has a row to move
        // into. It goes in at m_rows, ahead of any hidden rows.
        if (event->key() == Qt::Key_Down && currentRow() == m_rows - 1)
            insertEmptyRow(m_rows);
        QTableWidget::keyPressEvent(event);
    }
}

void TRowGrid::insertEmptyRow(int row)
{
    finishEditing();
    insertRow(row);
    ++m_rows;
}

void TRowGrid::deleteCurrentRow()
{
    using namespace platform;
    if (m_rows <= 1 || ask(MessageKind::Confirmation, "Are you sure you want to delete this row?",
                           Buttons::OkCancel) != Answer::Ok)
        return;
    finishEditing();
    const int row = currentRow();
    const int column = currentColumn();
    removeRow(row);
    --m_rows;
    setCurrentCell(std::min(row, m_rows - 1), column);
}

void TRowGrid::nextAlignment(int column)
{
    static const QStringList words{defaultAlignment, "Center", "Right"};
    if (QTableWidgetItem* heading = horizontalHeaderItem(column)) {
        m_replacedAlignment = heading->text();
        // A word that is not in the list has index -1 and so becomes the first word; Right wraps
        // round to it as well.
        heading->setText(words[(words.indexOf(m_replacedAlignment) + 1) % words.size()]);
    }
}

void TRowGrid::moveColumn(int from, int to)
{
    finishEditing();
    // The press that began the drag was not meant to change the alignment.
    if (!m_replacedAlignment.isEmpty())
        horizontalHeaderItem(from)->setText(std::exchange(m_replacedAlignment, {}));
    moveBySwapping(horizontalHeader(), from, to, [this](int column, int other) {
        QTableWidgetItem* heading = takeHorizontalHeaderItem(column);
        setHorizontalHeaderItem(column, takeHorizontalHeaderItem(other));
        setHorizontalHeaderItem(other, heading);
        // Hidden rows are swapped too, so that their texts stay under the right heading when they
        // show again.
        for (int row = 0; row < rowCount(); ++row)
            swapCells(row, column, row, other);
    });
    setCurrentCell(currentRow(), to);
}

void TRowGrid::moveRow(int from, int to)
{
    finishEditing();
    moveBySwapping(verticalHeader(), from, to, [this](int row, int other) {
        for (int column = 0; column < columnCount(); ++column)
            swapCells(row, column, other, column);
    });
    setCurrentCell(to, currentColumn());
}

void TRowGrid::swapCells(int row, int column, int otherRow, int otherColumn)
{
    // An empty cell gives null here, and setting null leaves the other cell empty.
    QTableWidgetItem* cell = takeItem(row, column);
    setItem(row, column, takeItem(otherRow, otherColumn));
    setItem(otherRow, otherColumn, cell);
}

} // namespace editor
