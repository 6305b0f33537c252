#include "editor/publication/article_list.h"

#include <algorithm>

namespace editor {

ArticleList::ArticleList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(ExtendedSelection);
    setUniformItemSizes(true);
}

QStringList ArticleList::articles() const
{
    QStringList names;
    for (int row = 0; row < count(); ++row)
        names << item(row)->text();
    return names;
}

QStringList ArticleList::selectedArticles() const
{
    QStringList names;
    for (const int row : selectedRows())
        names << item(row)->text();
    return names;
}

void ArticleList::add(const QStringList& articles)
{
    const QList<int> rows = selectedRows();
    insertItems(rows.isEmpty() ? count() : rows.last() + 1, articles);
    emit edited();
}

void ArticleList::UpButClick()
{
    moveLastSelected(-1);
}

void ArticleList::DownButClick()
{
    moveLastSelected(+1);
}

void ArticleList::eraseBtClick()
{
    for (const int row : selectedRows()) {
        delete takeItem(row);
        emit edited();
    }
}

void ArticleList::CutBtClick()
{
    ArticleClipboard = selectedArticles();
    std::ranges::reverse(ArticleClipboard);
    eraseBtClick();
    emit clipboardChanged(!ArticleClipboard.isEmpty());
}

void ArticleList::pasteBtClick()
{
    if (!selectedRows().isEmpty())
        add(ArticleClipboard);
}

QList<int> ArticleList::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : selectedIndexes())
        rows << index.row();
    std::sort(rows.begin(), rows.end(), std::greater());
    return rows;
}

void ArticleList::moveLastSelected(int step)
{
    for (const int row : selectedRows()) {
        QListWidgetItem* neighbour = item(row + step);
        if (!neighbour)
            continue;
        // The two rows exchange their names, and with them their selection.
        const QString name = item(row)->text();
        item(row)->setText(neighbour->text());
        item(row)->setSelected(neighbour->isSelected());
        neighbour->setText(name);
        setCurrentItem(neighbour, QItemSelectionModel::Select);
        emit edited();
        return;
    }
}

} // namespace editor
