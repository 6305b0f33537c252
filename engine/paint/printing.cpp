#include "engine/paint/printing.h"

#include "platform/canvas.h"
#include "platform/printer.h"

namespace engine {
namespace {

/// Measured in points, so that the lines do not depend on the printer's resolution.
QSize printableArea(const QPrinter& device)
{
    constexpr double pointsPerInch = 72;
    const QSizeF points = device.pageLayout().paintRect(QPageLayout::Point).size();
    return (points * platform::screenPixelsPerInch() / pointsPerInch).toSize();
}

void printNextPage(Paginator& pages, QPainter& painter)
{
    const QRect page = pages.nextPage();
    painter.save();
    painter.translate(-page.topLeft());
    painter.setClipRect(page);
    platform::PainterCanvas canvas(painter);
    pages.paintNextPage(canvas);
    painter.restore();
}

/// `pages` stands at `fromPage`.
void printRange(Paginator& pages, platform::Printer& printer, QPainter& painter, int fromPage,
                int toPage)
{
    const double scale = double(printer.device().resolution()) / platform::screenPixelsPerInch();
    painter.scale(scale, scale);
    for (int page = fromPage; page <= toPage && pages.hasNextPage(); ++page) {
        printNextPage(pages, painter);
        if (page < toPage && pages.hasNextPage())
            printer.newPage();
    }
}

} // namespace

Paginator::Paginator(const TSectionList& source, QSize paper)
    : m_copy(source.CloneDocument()), m_paper(paper.expandedTo({1, 1})),
      m_width(paper.width() - 2 * leftMargin), m_height(m_copy->layOut(m_width).height)
{
}

void Paginator::paintNextPage(platform::Canvas& canvas)
{
    PaintJob job(canvas, *m_copy, m_top, m_top + m_paper.height(), &m_printed);
    m_copy->PaintCell(job, {QPoint(leftMargin, 0), m_width});
    m_top = job.PageBottom();
}

bool printPages(const TSectionList& document, platform::Printer& printer, int fromPage, int toPage)
{
    Paginator pages(document, printableArea(printer.device()));
    // The pages before the range end where they would if they were printed.
    platform::Canvas nowhere;
    int page = 1;
    for (; page < fromPage && pages.hasNextPage(); ++page)
        pages.paintNextPage(nowhere);
    if (!pages.hasNextPage())
        return false;
    // An empty range asks for nothing, and a job begun for it would give a blank sheet.
    if (page > toPage)
        return true;

    QPainter& painter = printer.beginDoc();
    try {
        printRange(pages, printer, painter, page, toPage);
    } catch (...) {
        printer.endDoc();
        throw;
    }
    printer.endDoc();
    return true;
}

} // namespace engine
