#include "editor/publication/articles_page.h"

#include "editor/publication/article_list.h"
#include "platform/errors.h"

#include <QAction>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace editor {
namespace {

using enum ArticleCommand;

struct Button {
    ArticleCommand command;
    const char* name;
    const char* icon;
    const char* hint;

    QIcon loadIcon() const { return QIcon(QString(":/editor/icons/%1.svg").arg(icon)); }
};

constexpr std::array buttons{
    Button{Add, "insertar", "article_add", "Add articles to list"},
    Button{Up, "UpBut", "article_up", "Move article Up"},
    Button{Down, "DownBut", "article_down", "Move article Down"},
    Button{Unlist, "eraseBt", "article_unlist", "Exclude article from list"},
    Button{Cut, "CutBt", "cut", "Cut article"},
    Button{Paste, "pasteBt", "paste", "Paste article"},
    Button{Index, "indexBt", "article_index", "Create index"},
    Button{Edit, "editar", "article_edit", "Edit article"},
};

/// An item has the icon and the hint of its command's button.
struct Item {
    ArticleCommand command;
    const char* caption;
    const char* shortcut = "";
};

constexpr std::array items{
    Item{Edit, "Edit"},
    Item{Add, "Add", "Ins"},
    Item{Unlist, "Unlist", "Del"},
    Item{Up, "Move Up"},
    Item{Down, "Move down"},
    Item{Cut, "Cut", "Ctrl+X"},
    Item{Paste, "Paste", "Ctrl+V"},
};

constexpr QSize iconSize(22, 22);
constexpr int margin = 4;

QToolButton* makeButton(const Button& row)
{
    auto* button = new QToolButton;
    button->setObjectName(row.name);
    button->setIcon(row.loadIcon());
    button->setIconSize(iconSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(row.hint);
    button->setStatusTip(row.hint);
    button->setAccessibleName(row.hint);
    return button;
}

QAction* addItem(const Item& row, QWidget& page)
{
    const Button& button = *std::ranges::find(buttons, row.command, &Button::command);
    QAction* item = page.addAction(button.loadIcon(), row.caption, QKeySequence(row.shortcut));
    item->setStatusTip(button.hint);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    item->setShortcutVisibleInContextMenu(true);
    return item;
}

} // namespace

ArticlesPage::ArticlesPage(ArticleList* list, const std::function<void(ArticleCommand)>& run)
{
    const auto slotFor = [&](ArticleCommand command) {
        return platform::guarded([run, command] { run(command); });
    };
    auto* strip = new QHBoxLayout;
    for (const Button& row : buttons) {
        QToolButton* button = makeButton(row);
        connect(button, &QToolButton::clicked, this, slotFor(row.command));
        strip->addWidget(button);
        if (row.command == Paste) {
            button->setEnabled(false);
            connect(list, &ArticleList::clipboardChanged, button, &QWidget::setEnabled);
        }
    }
    strip->addStretch();
    for (const Item& row : items)
        connect(addItem(row, *this), &QAction::triggered, this, slotFor(row.command));

    list->setObjectName("DsTList");
    list->setStatusTip("Click with right button for contextual menu");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addLayout(strip);
    column->addWidget(list);
}

} // namespace editor
