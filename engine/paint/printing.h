#pragma once

#include "engine/model/document.h"
#include "engine/paint/paint_job.h"

#include <QSize>

namespace platform {
class Printer;
}

namespace engine {

/// A print copy of a document, laid out for the paper and cut into pages from first to last.
class Paginator {
public:
    /// `paper` is the printable area in screen pixels.
    Paginator(const TSectionList& source, QSize paper);

    /// Even an empty document has one page.
    bool hasNextPage() const { return m_top == 0 || m_top < m_height; }
    /// The part of the document that the next page shows.
    QRect nextPage() const { return {QPoint(0, m_top), m_paper}; }
    /// Paints in document coordinates, and turns the page.
    void paintNextPage(platform::Canvas& canvas);

private:
    std::unique_ptr<TSectionList> m_copy;
    QSize m_paper;
    int m_width;
    int m_height;
    int m_top = 0;
    PrintedLines m_printed;
};

/// Prints the pages `fromPage` to `toPage`, counted from 1, as one job. False, with nothing
/// printed, when the document ends before `fromPage`.
bool printPages(const TSectionList& document, platform::Printer& printer, int fromPage, int toPage);

} // namespace engine
