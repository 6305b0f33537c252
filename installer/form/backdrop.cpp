/*
 * Paints the full-screen background and the title on it, and sizes the window that holds them.
 * Both widgets draw themselves entirely in `paintEvent`.
 */
#include "installer/form/backdrop.h"

#include "platform/fonts.h"

#include <QPainter>
#include <QScreen>

namespace installer {
namespace {

constexpr int titlePixels = 32;
constexpr QColor titleColor(0xC8, 0x14, 0x14);

constexpr std::pair<qreal, QColor> gradientStops[] = {{0.0, {0xFA, 0xFC, 0xFF}},
                                                      {0.22, {0xD3, 0xE4, 0xF6}},
                                                      {0.62, {0x2A, 0x6F, 0xB0}},
                                                      {1.0, {0x0C, 0x22, 0x44}}};

} // namespace

void coverScreen(QWidget& window)
{
    // Changing the flags hides a window that is already shown, so this belongs before the first
    // `show`.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Without a window manager nobody would act on the state.
    window.setGeometry(window.screen()->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
}

void TGradientFill::paintEvent(QPaintEvent*)
{
    // The gradient is rebuilt for the current height at each paint, so the stops scale with the
    // widget: at 1000 pixels the second one lies at 220.
    QLinearGradient gradient(0, 0, 0, height());
    for (const auto& [position, color] : gradientStops)
        gradient.setColorAt(position, color);
    QPainter(this).fillRect(rect(), gradient);
}

TRzLabel::TRzLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(caption);
    QFont font(platform::fontFamily("Times New Roman"));
    font.setPixelSize(titlePixels);
    font.setBold(true);
    setFont(font);
}

void TRzLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto draw = [&](int offset, const QColor& color) {
        painter.setPen(color);
        painter.drawText(rect().translated(offset, offset),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());
    };
    // White up and to the left and a faint shadow down and to the right make the raised edge. The
    // coloured text must come last to cover both.
    draw(-1, Qt::white);
    draw(1, QColor(0, 0, 0, 70));
    draw(0, titleColor);
}

} // namespace installer
