/*
 * Keeps one colour the same in three spin edits and a painted square. A change in a spin edit runs
 * showSpinColor, which repaints the square and emits colorChanged; the button and the square both
 * open the colour dialog, whose result goes back through the spin edits. A ColorRow is no widget
 * itself but steers those it has put into the grid.
 */
#include "editor/tags/dialogs/color_controls.h"

#include "editor/tags/dialogs/controls.h"
#include "platform/desktop.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace editor {
namespace {

constexpr int squareSide = 24;
constexpr qreal squareRadius = 5;
constexpr int fullIntensity = 255;
constexpr int spinStep = 3;

} // namespace

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    // Works on a copy of the widget's palette, so its other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

ColorSquare::ColorSquare(const char* name, const QColor& color) : m_color(color)
{
    setObjectName(name);
    setFixedSize(squareSide, squareSide);
}

void ColorSquare::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void ColorSquare::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(m_color);
    // The one-pixel pen is centred on the outline. Moving in by half a pixel, from 0.5 to 23.5 on
    // a side of 24, keeps the whole line inside the widget and sharp.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), squareRadius,
                            squareRadius);
}

void ColorSquare::mouseReleaseEvent(QMouseEvent*)
{
    emit released();
}

QGridLayout* ColorRow::makeGrid()
{
    auto* grid = new QGridLayout;
    // Column 0 belongs to the buttons of the rows.
    int column = 1;
    for (const char* heading : {"red", "green", "blue"})
        grid->addWidget(new QLabel(heading), 0, column++, Qt::AlignHCenter | Qt::AlignBottom);
    return grid;
}

ColorRow::ColorRow(QGridLayout* grid, const QString& caption, const Names& names)
    : QObject(grid), m_button(new QPushButton(caption)),
      m_square(new ColorSquare(names.square, Qt::black))
{
    // The headings fill row 0, so rowCount() is 1 for the first colour, 2 for the next, and so on.
    const int row = grid->rowCount();
    int column = 0;
    m_button->setObjectName(names.button);
    // In a dialog a push button is otherwise auto-default, and Enter could open the colour dialog.
    m_button->setAutoDefault(false);
    grid->addWidget(m_button, row, column++);
    for (size_t part = 0; part < m_spins.size(); ++part) {
        m_spins[part] = spinField(names.spins[part], 0, fullIntensity, fullIntensity);
        m_spins[part]->setSingleStep(spinStep);
        // Connected after the field has its starting value, so building the row emits nothing and
        // the square stays black.
        connect(m_spins[part], &QSpinBox::valueChanged, this, &ColorRow::showSpinColor);
        grid->addWidget(m_spins[part], row, column++);
    }
    m_square->setCursor(Qt::PointingHandCursor);
    grid->addWidget(m_square, row, column);

    connect(m_button, &QPushButton::clicked, this, &ColorRow::choose);
    connect(m_square, &ColorSquare::released, this, &ColorRow::choose);
}

QColor ColorRow::color() const
{
    return m_square->color();
}

void ColorRow::setColor(const QColor& color)
{
    m_spins[0]->setValue(color.red());
    m_spins[1]->setValue(color.green());
    m_spins[2]->setValue(color.blue());
    // Needed when no spin edit changes. On a new row, white equals the starting 255s, so no
    // valueChanged comes and only this call turns the square white. Otherwise listeners may first
    // see mixed colours: from black to 10, 20, 30 they get 10, 0, 0 and 10, 20, 0 on the way.
    showSpinColor();
}

void ColorRow::choose()
{
    // An empty result leaves the row as it was.
    if (const auto chosen = platform::desktop().chooseColor(spinColor()))
        setColor(*chosen);
}

void ColorRow::hide()
{
    m_button->hide();
    for (QSpinBox* spin : m_spins)
        spin->hide();
    m_square->hide();
}

QColor ColorRow::spinColor() const
{
    // Made from three parts only, so the colour is opaque; an alpha value given to setColor is
    // lost.
    return {m_spins[0]->value(), m_spins[1]->value(), m_spins[2]->value()};
}

void ColorRow::showSpinColor()
{
    // The square comes first because color() reads it for the signal.
    m_square->setColor(spinColor());
    emit colorChanged(color());
}

} // namespace editor
