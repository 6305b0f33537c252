/*
 * Shows the recent paths in a small dialog and hands the chosen one to OnOpen. RecentList holds
 * the data: add, load and the Clear button change it first, and showList then rebuilds the widget
 * from it, so the widget is just a copy. The buttons have no layout; resizeEvent places them
 * through FormResize.
 */
#include "editor/recent/recent_files_window.h"

#include "platform/errors.h"
#include "shared/utilities.h"

#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace editor {
namespace {

constexpr QSize smallestSize(300, 150);
constexpr QSize firstSize(520, 280);
constexpr int fontPoints = 9;
/// From one button's left edge to the next one's.
constexpr int buttonPitch = 90;
constexpr int buttonWidth = 84;

} // namespace

TrecFiles::TrecFiles(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      recentFiles(new QListWidget(this)), m_buttonPanel(new QWidget(this)),
      OpenBtn(addButton("OpenBtn", "Open", "Open selecte file", &TrecFiles::OpenBtnClick)),
      CancelBtn(addButton("CancelBtn", "Cancel", {}, &TrecFiles::CancelBtnClick)),
      ClearBtn(addButton("ClearBtn", "Clear", "Clear list", &TrecFiles::ClearBtnClick))
{
    setObjectName("recFiles");
    setWindowTitle("Recent Files");
    QFont smallBold = font();
    smallBold.setPointSize(fontPoints);
    smallBold.setBold(true);
    setFont(smallBold);

    recentFiles->setObjectName("recentFiles");
    recentFiles->setUniformItemSizes(true);
    recentFiles->setTextElideMode(Qt::ElideMiddle);
    recentFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(recentFiles, &QListWidget::itemDoubleClicked, this,
            platform::guarded([this] { recentFilesDblClick(); }));
    OpenBtn->setDefault(true);
    m_buttonPanel->setFixedHeight(OpenBtn->sizeHint().height());

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(recentFiles);
    rows->addWidget(m_buttonPanel);
    setMinimumSize(smallestSize);
    resize(firstSize);
}

void TrecFiles::add(const QString& path)
{
    m_list.add(path);
    showList();
}

void TrecFiles::load(const QString& file)
{
    m_list.load(file);
    showList();
}

void TrecFiles::present()
{
    // move sets WA_Moved too, so the window is centred once and then stays where it was left. On a
    // 1920x1080 screen at the origin, with the first size, 959,539 less 259,139 puts it at
    // 700,400. The parent must not be null.
    if (!testAttribute(Qt::WA_Moved))
        move(parentWidget()->screen()->geometry().center() - rect().center());
    show();
    activateWindow();
}

void TrecFiles::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

QPushButton* TrecFiles::addButton(const char* name, const QString& caption, const QString& hint,
                                  void (TrecFiles::*click)())
{
    auto* button = new QPushButton(caption, m_buttonPanel);
    button->setObjectName(name);
    button->setStatusTip(hint);
    button->setFixedWidth(buttonWidth);
    connect(button, &QPushButton::clicked, this,
            platform::guarded([this, click] { (this->*click)(); }));
    return button;
}

void TrecFiles::showList()
{
    recentFiles->clear();
    recentFiles->addItems(m_list.paths());
}

void TrecFiles::OpenBtnClick()
{
    // OnOpen must be set by now. It gets a copy of the text, since the handler may call add, and
    // showList then deletes the items. With no selection nothing happens.
    const QList<QListWidgetItem*> selection = recentFiles->selectedItems();
    if (!selection.isEmpty())
        OnOpen(selection.front()->text());
}

void TrecFiles::recentFilesDblClick()
{
    hide();
    OpenBtnClick();
}

void TrecFiles::CancelBtnClick()
{
    hide();
}

void TrecFiles::ClearBtnClick()
{
    // Only the list in memory is emptied; the file keeps its lines until save.
    m_list.clear();
    showList();
    hide();
}

void TrecFiles::FormResize()
{
    // The buttons are children of the panel, so its x is taken off. At the smallest width, 300,
    // Cancel starts at 108 in the window, Open at 18 and Clear at 198, ending at 282, so they
    // still fit.
    const int middle = shared::RoundToInt((width() - buttonWidth) / 2.0) - m_buttonPanel->x();
    OpenBtn->move(middle - buttonPitch, 0);
    CancelBtn->move(middle, 0);
    ClearBtn->move(middle + buttonPitch, 0);
}

} // namespace editor
