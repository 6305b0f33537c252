#pragma once

#include <QWidget>

#include <functional>

namespace editor {

class ArticleList;

enum class ArticleCommand { Add, Up, Down, Unlist, Cut, Paste, Index, Edit };

/// The article list under its strip of buttons. The page's `actions` are the article items of the
/// context menu; their shortcuts work while the page holds the focus.
class ArticlesPage : public QWidget {
public:
    /// Takes the list over. What `run` throws ends in the error box.
    ArticlesPage(ArticleList* list, const std::function<void(ArticleCommand)>& run);
};

} // namespace editor
