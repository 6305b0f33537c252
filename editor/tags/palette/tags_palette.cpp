/*
 * Shows the tag commands as two trees on tabs and reports clicks on them. The constructor builds
 * empty trees; cargarOut fills them and, in the same pass, the caller's lists of names and
 * numbers. A click runs from Outline's mouse handlers through the lambda of makeOutline to
 * OnItemClick, which is looked up at that moment and so may be set after construction.
 */
#include "editor/tags/palette/tags_palette.h"

#include "editor/tags/palette/palette_entries.h"
#include "platform/errors.h"
#include "shared/utilities.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace editor {
namespace {

constexpr int itemHeight = 16;
constexpr int indentWidth = 14;
constexpr QSize leafSize(12, 12);

/// A tree that reports each click with the item under the mouse, whichever item is selected.
class Outline : public QTreeWidget {
public:
    using ClickHandler = std::function<void(const QTreeWidgetItem*, Qt::KeyboardModifiers)>;

    explicit Outline(ClickHandler onClick) : m_onClick(std::move(onClick))
    {
        setHeaderHidden(true);
        setFrameShape(NoFrame);
        setIndentation(indentWidth);
        setIconSize(leafSize);
        setFont(SideWindow::listFont());
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Opening a group may scroll, and the item that is then under the mouse was not meant.
        m_pressed = itemAt(event->pos());
        QTreeWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        QTreeWidgetItem* item = itemAt(event->pos());
        // The exchange forgets the pressed item whatever the outcome, so that it cannot count for
        // a later release. A press and release that both miss the items compare equal and go on
        // with a null item.
        if (item != std::exchange(m_pressed, nullptr))
            return;
        if (item)
            setCurrentItem(item);
        // Qt does not support exceptions that leave an event handler, so the click handler runs
        // inside reportingErrors.
        platform::reportingErrors([&] { m_onClick(item, event->modifiers()); });
    }

private:
    ClickHandler m_onClick;
    QTreeWidgetItem* m_pressed = nullptr;
};

// Appends to the lists without clearing them, so that both trees can share one pair. Names and
// numbers are added together, and the same index in each therefore means the same command; groups
// add nothing.
void fill(QTreeWidget& outline, std::span<const PaletteEntry> entries, CommandLists& lists)
{
    const QIcon leaf(":/editor/icons/palette_leaf.svg");
    outline.clear();
    // Starting at the root gives entries that precede every group a valid parent.
    QTreeWidgetItem* group = outline.invisibleRootItem();
    for (const auto& [text, number, topLevel] : entries) {
        const bool isGroup = number == PaletteEntry::group;
        // A top-level entry does not end the current group: a plain entry after it would still
        // join that group.
        auto* item = new QTreeWidgetItem(isGroup || topLevel ? outline.invisibleRootItem() : group);
        item->setText(0, text);
        item->setSizeHint(0, {0, itemHeight});
        if (isGroup) {
            group = item;
        } else {
            item->setIcon(0, leaf);
            // The lists get the trimmed caption, such as "Image", while OnItemClick gets the
            // item's text with its leading blanks.
            lists.CommandNames << shared::TrimBlanks(item->text(0));
            lists.CommandNumbers << QString::number(number);
        }
    }
}

} // namespace

Testilos::Testilos(QMainWindow& mainWindow, std::shared_ptr<int> savedHeight)
    : SideWindow("Tags", mainWindow, 0, std::move(savedHeight)),
      Ou1(makeOutline("Ou1", mainWindow)), Ou2(makeOutline("Ou2", mainWindow))
{
    setObjectName("estilos");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A click must leave the editor active: the dialogs of the commands belong to it, and the
    // keys that follow are meant for its text.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);

    // The tab widget starts without a parent; fillWith puts it in the window's layout, which makes
    // the window its owner.
    auto* TabSet1 = new QTabWidget;
    TabSet1->setObjectName("TabSet1");
    TabSet1->setTabPosition(QTabWidget::South);
    TabSet1->setFont(listFont());
    TabSet1->addTab(Ou1, "Structure");
    TabSet1->addTab(Ou2, "Elements");
    fillWith(TabSet1);
}

void Testilos::cargarOut(CommandLists& lists)
{
    // Emptied once, before both calls, so a repeated call leaves no duplicates. The entries of Ou1
    // come before those of Ou2.
    lists = {};
    fill(*Ou1, structureEntries(), lists);
    fill(*Ou2, elementEntries(), lists);
}

QTreeWidget* Testilos::makeOutline(const char* name, QMainWindow& mainWindow)
{
    QStatusBar* status = mainWindow.statusBar();
    auto* outline =
        new Outline([this, status](const QTreeWidgetItem* item, Qt::KeyboardModifiers shiftState) {
            // The message is cleared even for a click beside the items, which reports nothing
            // further.
            status->clearMessage();
            if (item && OnItemClick)
                OnItemClick(item->text(0), shiftState);
        });
    outline->setObjectName(name);
    // Opening a group makes its caption the window title; closing it does not change the title
    // back.
    connect(outline, &QTreeWidget::itemExpanded, this,
            [this](const QTreeWidgetItem* group) { setWindowTitle(group->text(0)); });
    return outline;
}

} // namespace editor
