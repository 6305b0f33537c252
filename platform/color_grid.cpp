/*
 * Shows the basic colours as checkable buttons in a grid and reports the one picked. The button
 * group knows each cell by its index in `basicColors`, which leads from a click back to the
 * colour. The group is exclusive, so at most one cell carries the mark.
 */
#include "platform/color_grid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPainter>

namespace platform {
namespace {

constexpr int cellSize = 20;
constexpr double markRadius = 3.5;
constexpr int darkBelow = 128;

class Cell : public QAbstractButton {
public:
    explicit Cell(const NamedColor& color) : m_color(color.rgb)
    {
        setObjectName(color.name);
        setAccessibleName(color.name);
        setCheckable(true);
        setMinimumSize(cellSize, cellSize);
    }

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half the width of the focus pen, which would otherwise be cut off at the cell's edge.
        const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(hasFocus() ? QPen(palette().highlight(), 3) : QPen(palette().dark(), 1));
        painter.setBrush(m_color);
        painter.drawRoundedRect(box, 2, 2);
        if (!isChecked())
            return;
        painter.setPen(Qt::NoPen);
        // Keeps the dot visible on its colour: blue has a gray value of 39 and gets a white dot,
        // yellow has 215 and gets a black one.
        painter.setBrush(qGray(m_color.rgb()) < darkBelow ? Qt::white : Qt::black);
        painter.drawEllipse(box.center(), markRadius, markRadius);
    }

private:
    QColor m_color;
};

} // namespace

ColorGrid::ColorGrid(int columns, QWidget* parent)
    : QWidget(parent), m_cells(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    for (int index = 0; index < std::ssize(basicColors); ++index) {
        auto* cell = new Cell(basicColors[index]);
        m_cells->addButton(cell, index);
        // With 8 columns, index 10 lands in row 1, column 2. `columns` must not be 0.
        grid->addWidget(cell, index / columns, index % columns);
    }
    connect(m_cells, &QButtonGroup::idClicked, this, [this](int index) {
        if (OnChange)
            OnChange(QColor(basicColors[index].rgb));
        // The click has already checked the cell, but a handler that calls `clearMark` would have
        // taken the mark off again.
        m_cells->button(index)->setChecked(true);
    });
}

void ColorGrid::clearMark()
{
    QAbstractButton* marked = m_cells->checkedButton();
    if (!marked)
        return;
    // An exclusive group does not let go of its checked button.
    m_cells->setExclusive(false);
    marked->setChecked(false);
    m_cells->setExclusive(true);
}

} // namespace platform
