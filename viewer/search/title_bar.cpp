/*
 * Builds a title bar as a coloured strip whose row layout holds the stretched title first and then
 * each added button, so buttons line up at the right in the order they are added. The bar takes
 * its size from that layout.
 */
#include "viewer/search/title_bar.h"

#include "viewer/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace viewer {
namespace {

constexpr QRgb captionColor = 0x2A6FB0;
constexpr QMargins margins(8, 1, 2, 1);
constexpr QSize buttonSize(20, 18);
constexpr QSize iconSize(14, 14);

} // namespace

TitleBar::TitleBar(const QString& title, QWidget* parent) : DragHandle(parent)
{
    // `window()` is looked up at each drag; from (100, 50) an offset of (5, -3) leads to (105,
    // 47).
    onDrag = [this](QPoint offset) { window()->move(window()->pos() + offset); };

    QPalette colors(captionColor, captionColor);
    colors.setColor(QPalette::WindowText, Qt::white);
    setPalette(colors);
    setAutoFillBackground(true);

    auto* VER = named<QLabel>("VER", title);
    QFont bold = font();
    bold.setBold(true);
    VER->setFont(bold);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margins);
    row->setSpacing(1);
    row->addWidget(VER, 1);
}

QToolButton* TitleBar::addButton(const char* name, const QString& icon, int hint)
{
    auto* button = named<QToolButton>(name);
    button->setIcon(viewerIcon(icon));
    button->setIconSize(iconSize);
    button->setFixedSize(buttonSize);
    button->setAutoRaise(true);
    // A click must not take the keyboard focus from the window's input fields.
    button->setFocusPolicy(Qt::NoFocus);
    setPopUpHint(button, hint);
    layout()->addWidget(button);
    return button;
}

QSize TitleBar::sizeHint() const
{
    return layout()->sizeHint();
}

QSize TitleBar::minimumSizeHint() const
{
    return layout()->minimumSize();
}

} // namespace viewer
