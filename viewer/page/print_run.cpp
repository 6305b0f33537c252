/*
 * Asks for page ranges in the printer dialog and prints them in one run. A PrintRun lives only for
 * the printPages call: it turns the page numbers of the dialog into indices and hands each range
 * to imprime, which prints from the reader's own viewer or loads the pages into a temporary one.
 * All ranges share one Printer, which is finished once, after the last of them.
 */
#include "viewer/page/print_run.h"

#include "engine/view/page_view.h"
#include "platform/desktop.h"
#include "platform/printer.h"
#include "viewer/language.h"
#include "viewer/publication.h"
#include "viewer/style/page_style.h"

#include <QPointer>

namespace viewer {
namespace {

constexpr int lastSheet = 9999;

class PrintRun {
public:
    PrintRun(const Publication& publication, int currentPage, engine::TPageView& viewer)
        : m_publication(publication), m_currentPage(currentPage), m_viewer(&viewer),
          m_viewerSize(viewer.size())
    {
    }

    void run()
    {
        // The dialog counts pages from 1 and PageList from 0, so index 4 is proposed as 5 to 5.
        m_printer.device().setPrintRange(QPrinter::PageRange);
        m_printer.device().setFromTo(m_currentPage + 1, m_currentPage + 1);
        if (!platform::desktop().choosePrinter(m_printer.device(), true))
            return;

        const platform::BusyCursor busy;
        const QList<QPageRanges::Range> ranges = m_printer.takePageRanges();
        if (ranges.isEmpty())
            imprime(0, m_publication.LastPageIndex());
        for (const QPageRanges::Range& range : ranges)
            imprime(range.from - 1, range.to - 1);
        m_printer.finish();
    }

private:
    /// Prints the pages with these indices, a job for each.
    void imprime(int from, int to)
    {
        // In a publication of 8 pages, 5 to 20 becomes indices 4 to 7, while 12 to 20 becomes 11
        // to 7 and gets the warning.
        to = std::min(to, m_publication.LastPageIndex());
        if (from < 0 || from > to) {
            platform::showWarning(LoadLangStr(text::WrongPageNumber));
            return;
        }
        // Pictures are decoded while other events run: the window, and with it the page as the
        // reader sees it, may have been closed by now.
        if (from == m_currentPage && to == m_currentPage && m_viewer) {
            m_viewer->PrintDocument(m_printer, 1, lastSheet);
            return;
        }
        engine::TPageView viewerprint;
        viewerprint.resize(m_viewerSize);
        useStandardSettings(viewerprint);
        for (int index = from; index <= to; ++index) {
            if (load(index, viewerprint))
                viewerprint.PrintDocument(m_printer, 1, lastSheet);
            else
                platform::beep();
        }
    }

    bool load(int index, engine::TPageView& target) const
    {
        // A page that throws costs a beep, and imprime goes on with the next one.
        try {
            m_publication.DeCompress(m_publication.PageList[index], target);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    const Publication& m_publication;
    int m_currentPage;
    // Turns null when the viewer is deleted; imprime then loads the page afresh.
    QPointer<engine::TPageView> m_viewer;
    QSize m_viewerSize;
    platform::Printer m_printer;
};

} // namespace

void printPages(const Publication& publication, int currentPage, engine::TPageView& viewer)
{
    PrintRun(publication, currentPage, viewer).run();
}

} // namespace viewer
