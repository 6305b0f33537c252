#pragma once

#include "editor/tags/markup/table_tags.h"

#include <QTableWidget>

namespace editor {

/// The cells of the Table Expert under a heading of alignment words. Down in the last row appends
/// a row, Insert inserts one and Ctrl+Delete deletes one; rows and columns can be dragged.
class TRowGrid : public QTableWidget {
public:
    TRowGrid(int rows, int columns);

    /// Rows and columns that a lower count leaves out keep their texts for a higher one, as a
    /// count passes through 1 while 12 is typed.
    void showRows(int count);
    void showColumns(int count);

    /// Ends the editing of a cell, so that what was typed there counts.
    void finishEditing();
    /// The columns and the rows that are shown.
    TableContents contents() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void insertEmptyRow(int row);
    void deleteCurrentRow();
    void nextAlignment(int column);
    void moveColumn(int from, int to);
    void moveRow(int from, int to);
    void swapCells(int row, int column, int otherRow, int otherColumn);

    int m_rows = 0;
    int m_columns = 0;
    /// The word that the last press on the heading replaced.
    QString m_replacedAlignment;
};

} // namespace editor
