#pragma once

#include <QListWidget>

namespace editor {

/// The pages of a publication in reading order, with the commands that arrange them.
class ArticleList : public QListWidget {
    Q_OBJECT

public:
    explicit ArticleList(QWidget* parent = nullptr);

    QStringList articles() const;
    /// From the last to the first.
    QStringList selectedArticles() const;

    /// Inserts after the first selected article, or at the end when there is none.
    void add(const QStringList& articles);
    void UpButClick();
    void DownButClick();
    void eraseBtClick();
    void CutBtClick();
    void pasteBtClick();

signals:
    void edited();
    void clipboardChanged(bool holdsArticles);

private:
    /// From the last to the first.
    QList<int> selectedRows() const;
    void moveLastSelected(int step);

    /// In the order that the articles had in the list.
    QStringList ArticleClipboard;
};

} // namespace editor
