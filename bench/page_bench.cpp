// Measures the engine beside QTextDocument, its peer, on the same pages, and prints the medians in
// milliseconds.
//
//   page_bench [FILE...]   those pages, or three generated ones
//   page_bench --scaling   how the engine's costs grow with the length and with the nesting:
//                          load, relayout, paint and hit tests halfway down, printing it all

#include "bench/sample_pages.h"
#include "bench/timing.h"
#include "engine/builder/parse_html.h"
#include "engine/model/document.h"
#include "engine/paint/printing.h"
#include "engine/paint/screen_painting.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/text.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>
#include <limits>

#include <malloc.h>

namespace {

constexpr int fontPoints = 13;
constexpr int lineWidth = 760;
constexpr int otherLineWidth = 700;
constexpr QRect view(0, 0, 780, 560);
constexpr int pageBytes = 30 * 1024;
constexpr int nestingDepth = 12;
constexpr int rounds = 31;
/// Printing the longest pages takes long enough to be steady over fewer rounds.
constexpr int printRounds = 5;
/// A sheet of A4 inside margins of 15 mm, in screen pixels.
constexpr QSize paper(680, 1010);
/// The points that the mouse is tested at, across and down the view.
constexpr int pointsAcross = 10;

class EnginePage {
public:
    explicit EnginePage(const QByteArray& html)
    {
        engine::PageInfo info;
        m_document.SetDocumentDefaults({.FontSize = fontPoints});
        engine::ParseHtmlBuffer(m_document, info, html);
        layOut(lineWidth);
    }

    void layOut(int width)
    {
        QStringList errors;
        m_height = m_document.layOut(width, &errors).height;
    }

    void paint(QPainter& painter) const { paint(painter, view); }

    /// Paints `part` of the document into a picture of its size.
    void paint(QPainter& painter, const QRect& part) const
    {
        painter.translate(-part.topLeft());
        engine::DrawVisiblePart(painter, m_document, part);
        painter.resetTransform();
    }

    /// Asks for the link and the place in the text under points spread over `part`.
    void pointAt(const QRect& part) const
    {
        for (int across = 0; across < pointsAcross; ++across) {
            for (int down = 0; down < pointsAcross; ++down) {
                const QPoint point(part.width() * across / pointsAcross,
                                   part.top() + part.height() * down / pointsAcross);
                m_document.LinkAtPoint(point);
                m_document.IndexAtPoint(point);
            }
        }
    }

    /// Cuts the whole document into sheets, drawn nowhere; returns their number.
    int print() const
    {
        engine::Paginator pages(m_document, paper);
        platform::Canvas nowhere;
        int sheets = 0;
        for (; pages.hasNextPage(); ++sheets)
            pages.paintNextPage(nowhere);
        return sheets;
    }

    int height() const { return m_height; }

private:
    engine::TSectionList m_document;
    int m_height = 0;
};

class PeerPage {
public:
    explicit PeerPage(const QByteArray& html)
    {
        m_document.setUndoRedoEnabled(false);
        m_document.setDefaultFont(QFont(platform::fontFamily("Times New Roman"), fontPoints));
        m_document.setHtml(platform::decodeText(html));
        layOut(lineWidth);
    }

    void layOut(int width)
    {
        m_document.setTextWidth(width);
        // The peer lays out lazily; asking for the size makes it finish.
        m_document.documentLayout()->documentSize();
    }

    void paint(QPainter& painter)
    {
        painter.fillRect(view, QColor(engine::colors::buttonFace));
        m_document.drawContents(&painter, view);
    }

private:
    QTextDocument m_document;
};

struct Times {
    std::vector<double> load;
    std::vector<double> relayout;
    std::vector<double> paint;
};

/// Each round starts from the bytes, with a document of its own.
template <typename Page>
void measureRound(const QByteArray& html, QImage& screen, Times& times)
{
    std::optional<Page> page;
    times.load.push_back(bench::milliseconds([&] { page.emplace(html); }));
    for (const int width : {otherLineWidth, lineWidth})
        times.relayout.push_back(bench::milliseconds([&] { page->layOut(width); }));
    times.paint.push_back(bench::milliseconds([&] {
        QPainter painter(&screen);
        page->paint(painter);
    }));
}

void compare(const QString& name, const QByteArray& html)
{
    QImage screen(view.size(), QImage::Format_RGB32);
    Times own;
    Times peer;
    // The two take turns, so that other work on the machine slows both alike.
    for (int round = 0; round < rounds; ++round) {
        measureRound<EnginePage>(html, screen, own);
        measureRound<PeerPage>(html, screen, peer);
    }
    std::printf("%s,%lld", qPrintable(name), html.size());
    for (const auto step : {&Times::load, &Times::relayout, &Times::paint})
        std::printf(",%.4f,%.4f", bench::median(own.*step), bench::median(peer.*step));
    std::puts("");
}

/// One page of a series, and what each step cost it.
struct Scaled {
    const char* series;
    int size;
    QByteArray html;
    Times times{};
    std::vector<double> point{};
    std::vector<double> print{};
    int sheets = 0;
};

/// Each round starts from the bytes; the view and the points lie halfway down the document, where
/// a reader who scrolled there would see them.
void measureScaled(Scaled& page, QImage& screen, bool printing)
{
    std::optional<EnginePage> engine;
    page.times.load.push_back(bench::milliseconds([&] { engine.emplace(page.html); }));
    for (const int width : {otherLineWidth, lineWidth})
        page.times.relayout.push_back(bench::milliseconds([&] { engine->layOut(width); }));
    const QRect part = view.translated(0, engine->height() / 2);
    page.times.paint.push_back(bench::milliseconds([&] {
        QPainter painter(&screen);
        engine->paint(painter, part);
    }));
    page.point.push_back(bench::milliseconds([&] { engine->pointAt(part); }));
    if (printing)
        page.print.push_back(bench::milliseconds([&] { page.sheets = engine->print(); }));
}

void printScaling()
{
    using namespace bench;
    // A round of the longest pages frees tens of megabytes. Handed back to the system, they would
    // be faulted in again by whichever step next needs them, so that a step's cost would depend on
    // how the heap happened to lie after the step before.
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    constexpr int largestMapThreshold = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, largestMapThreshold);
    std::vector<Scaled> pages;
    for (const int times : {1, 10, 100}) {
        pages.push_back({"prose", times, prosePage(times * pageBytes)});
        pages.push_back({"table", times, tablePage(times * pageBytes)});
    }
    for (const int depth : {nestingDepth, 4 * nestingDepth, 200})
        pages.push_back({"nested", depth, nestedTablesPage(depth)});

    // The pages take turns, so that other work on the machine slows them alike.
    QImage screen(view.size(), QImage::Format_RGB32);
    for (int round = 0; round < rounds; ++round) {
        for (Scaled& page : pages)
            measureScaled(page, screen, round < printRounds);
    }

    std::puts("page,size,bytes,sheets,load_ms,relayout_ms,paint_ms,point_ms,print_ms,"
              "load_growth,relayout_growth,paint_growth,point_growth,print_growth");
    // Each growth is the ratio of a cost to that of the page before it in the same series.
    for (const char* series : {"prose", "table", "nested"}) {
        std::vector<double> previous;
        for (const Scaled& page : pages) {
            if (std::string_view(page.series) != series)
                continue;
            const std::vector<double> medians = {
                median(page.times.load), median(page.times.relayout), median(page.times.paint),
                median(page.point), median(page.print)};
            std::printf("%s,%d,%lld,%d", series, page.size, page.html.size(), page.sheets);
            for (const double each : medians)
                std::printf(",%.4f", each);
            for (std::size_t step = 0; step < medians.size(); ++step) {
                if (previous.empty())
                    std::printf(",");
                else
                    std::printf(",%.2f", medians[step] / previous[step]);
            }
            std::puts("");
            previous = medians;
        }
    }
}

void printComparison(const QStringList& files)
{
    std::puts(
        "page,bytes,load_ms,peer_load_ms,relayout_ms,peer_relayout_ms,paint_ms,peer_paint_ms");
    for (const QString& file : files)
        compare(file, platform::readFile(file));
    if (files.isEmpty()) {
        compare("prose", bench::prosePage(pageBytes));
        compare("table", bench::tablePage(pageBytes));
        compare("nested", bench::nestedTablesPage(nestingDepth));
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_FONT_DPI", "96");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    try {
        if (arguments == QStringList{"--scaling"})
            printScaling();
        else
            printComparison(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
