#pragma once

#include <QColor>
#include <QStringList>

// The tags of tables, from the values that the table dialogs and the Table Expert gather.
namespace editor {

struct TableValues {
    QString width{};
    bool percentage = false;
    QString border{};
    QString cellSpacing{};
    QString cellPadding{};
    QString caption{};
    /// "top", "bottom" or empty.
    QString captionAlignment{};
};

/// The TABLE start tag and, when there is one, the caption, each with its line end.
QString tableStartTags(const TableValues& table);

struct CellValues {
    QString width{};
    bool percentage = false;
    QString horizontalAlignment{};
    QString verticalAlignment{};
    QString rowSpan{};
    QString columnSpan{};
    /// Invalid for none.
    QColor color{};
};

/// The attributes of a TR, TH or TD tag.
QString cellAttributes(const CellValues& cell);

/// The alignment word of a column whose cells need no ALIGN attribute.
inline constexpr QLatin1String defaultAlignment("Left");

struct TableColumn {
    int width = 0;
    QString alignment = defaultAlignment;
};

struct TableContents {
    QList<TableColumn> columns{};
    /// Each with one text for each column.
    QList<QStringList> rows{};
    int headingColumns = 0;
    int headingRows = 0;
};

/// A column's share of the width, such as "33%". Columns that all have no width share alike.
QString PropCol(const QList<TableColumn>& columns, qsizetype column);

/// The whole table, every line with its line end.
QString tableText(const TableValues& table, const TableContents& contents);

} // namespace editor
