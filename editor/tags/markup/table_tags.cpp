/*
 * Turns table values into markup, either as separate pieces or, through tableText, as a whole
 * table. tableText puts the output of tableStartTags before the rows, and cellText makes each
 * cell, asking PropCol for its width where one is wanted. The texts of the cells go in as they are
 * given.
 */
#include "editor/tags/markup/table_tags.h"

#include "editor/tags/markup/attributes.h"
#include "platform/text.h"
#include "shared/utilities.h"

namespace editor {
namespace {

// The row must have a text for this column, as the index is not checked. Cells of heading rows
// never get an ALIGN; a heading column's cells below them still do, unless the column has the
// default alignment.
QString cellText(const TableContents& contents, qsizetype row, qsizetype column, bool withWidth)
{
    const bool headingRow = row < contents.headingRows;
    const QString element = headingRow || column < contents.headingColumns ? "TH" : "TD";
    const QString& alignment = contents.columns[column].alignment;

    QString startTag = '<' + element;
    if (withWidth)
        startTag += attribute("WIDTH", PropCol(contents.columns, column));
    if (!headingRow && alignment != defaultAlignment)
        startTag += attribute("ALIGN", alignment);
    return startTag + '>' + contents.rows[row][column] + "</" + element + '>';
}

} // namespace

QString tableStartTags(const TableValues& table)
{
    QString tags = "<TABLE" + widthAttribute(table.width, table.percentage) +
                   attribute("BORDER", table.border) + attribute("CELLSPACING", table.cellSpacing) +
                   attribute("CELLPADDING", table.cellPadding) + '>' + lineEnd;
    // A caption of blanks only counts as none and writes no CAPTION element.
    const QString caption = shared::TrimBlanks(table.caption);
    if (!caption.isEmpty()) {
        tags += "<CAPTION" + attribute("ALIGN", table.captionAlignment) + '>' + caption +
                "</CAPTION>" + lineEnd;
    }
    return tags;
}

QString cellAttributes(const CellValues& cell)
{
    return widthAttribute(platform::asciiLower(cell.width), cell.percentage) +
           attribute("ALIGN", cell.horizontalAlignment.toLower()) +
           attribute("VALIGN", cell.verticalAlignment.toLower()) +
           attribute("ROWSPAN", cell.rowSpan) + attribute("COLSPAN", cell.columnSpan) +
           colorAttribute("BGCOLOR", colorDigits(cell.color));
}

QString PropCol(const QList<TableColumn>& columns, qsizetype column)
{
    double total = 0;
    for (const TableColumn& each : columns)
        total += each.width;
    // Widths are relative: 1 and 3 give 25% and 75%. When they add up to zero, the columns share
    // evenly, so four of them get 25% each. Each share is rounded by itself, so the shares need
    // not add up to 100: three equal columns get 33% each.
    const double percentage =
        total > 0 ? 100.0 * columns[column].width / total : 100.0 / columns.size();
    return QString::number(shared::RoundToInt(percentage)) + '%';
}

QString tableText(const TableValues& table, const TableContents& contents)
{
    QStringList lines;
    for (qsizetype row = 0; row < contents.rows.size(); ++row) {
        QString cells;
        // Only the first row carries widths, and only for a table measured in percent.
        for (qsizetype column = 0; column < contents.columns.size(); ++column)
            cells += cellText(contents, row, column, row == 0 && table.percentage);
        lines << "<TR>" << cells + "</TR>";
    }
    lines << "</TABLE>";
    return tableStartTags(table) + platform::joinLines(lines);
}

} // namespace editor
