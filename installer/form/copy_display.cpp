/*
 * Shows how far a copy has come, as a file name and a gauge. `reset` sets the scale in bytes, and
 * the progress that follows is measured against it.
 */
#include "installer/form/copy_display.h"

#include "shared/utilities.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace installer {
namespace {

constexpr double bytesPerUnit = 1000.0;
constexpr int margin = 16;
constexpr int bevelWidth = 2;

int gaugeUnits(qint64 bytes)
{
    // The bar counts in `int`, so bytes are scaled down and limited: 2,000,000 bytes become 2000
    // units, and a negative count becomes 0.
    constexpr double most = std::numeric_limits<int>::max();
    return shared::RoundToInt(std::clamp(bytes / bytesPerUnit, 0.0, most));
}

} // namespace

CopyDisplay::CopyDisplay(QWidget* parent)
    : QFrame(parent), filecop(new QLabel), Gauge1(new QProgressBar)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(bevelWidth);
    setAutoFillBackground(true);

    filecop->setObjectName("filecop");
    filecop->setTextFormat(Qt::PlainText);
    filecop->setAlignment(Qt::AlignCenter);
    Gauge1->setObjectName("Gauge1");
    QPalette colors = Gauge1->palette();
    colors.setColor(QPalette::Highlight, Qt::darkBlue);
    Gauge1->setPalette(colors);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    // The label and the bar were created without a parent; the layout gives them this one, which
    // then owns them.
    layout->addWidget(filecop);
    layout->addWidget(Gauge1);
}

void CopyDisplay::reset(qint64 totalBytes)
{
    m_maxValue = gaugeUnits(totalBytes);
    // A bar without a range would show Qt's busy animation.
    Gauge1->setRange(0, std::max(m_maxValue, 1));
    Gauge1->setValue(0);
}

void CopyDisplay::showFile(const QString& caption)
{
    filecop->setText(caption);
    show();
    repaint();
}

void CopyDisplay::showProgress(qint64 copiedBytes)
{
    // With a total of 0 the bar still ends at 1, so a single unit would fill it. Comparing with
    // `m_maxValue` instead keeps it empty.
    if (const int units = gaugeUnits(copiedBytes); units <= m_maxValue)
        Gauge1->setValue(units);
    Gauge1->repaint();
}

void CopyDisplay::showComplete()
{
    Gauge1->setValue(Gauge1->maximum());
}

} // namespace installer
