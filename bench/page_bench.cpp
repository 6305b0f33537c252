// Measures the engine beside QTextDocument, its peer, on the same pages, and prints the medians in
// milliseconds.
//
//   page_bench [FILE...]   those pages, or three generated ones
//   page_bench --scaling   how the engine's load grows with the length and with the nesting

#include "bench/sample_pages.h"
#include "bench/timing.h"
#include "engine/builder/parse_html.h"
#include "engine/model/document.h"
#include "engine/paint/screen_painting.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/text.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>

namespace {

constexpr int fontPoints = 13;
constexpr int lineWidth = 760;
constexpr int otherLineWidth = 700;
constexpr QRect view(0, 0, 780, 560);
constexpr int pageBytes = 30 * 1024;
constexpr int nestingDepth = 12;
constexpr int rounds = 31;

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
        m_document.layOut(width, &errors);
    }

    void paint(QPainter& painter) const { engine::DrawVisiblePart(painter, m_document, view); }

private:
    engine::TSectionList m_document;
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

void compareLoads(const char* growth, const QByteArray& small, const QByteArray& large)
{
    QImage screen(view.size(), QImage::Format_RGB32);
    Times ofSmall;
    Times ofLarge;
    for (int round = 0; round < rounds; ++round) {
        measureRound<EnginePage>(small, screen, ofSmall);
        measureRound<EnginePage>(large, screen, ofLarge);
    }
    const double before = bench::median(ofSmall.load);
    const double after = bench::median(ofLarge.load);
    std::printf("%s,%.4f,%.4f,%.1f\n", growth, before, after, after / before);
}

void printScaling()
{
    using namespace bench;
    std::puts("growth,small_load_ms,large_load_ms,ratio");
    compareLoads("prose x10", prosePage(pageBytes), prosePage(10 * pageBytes));
    compareLoads("table x10", tablePage(pageBytes), tablePage(10 * pageBytes));
    compareLoads("nested x4", nestedTablesPage(nestingDepth), nestedTablesPage(4 * nestingDepth));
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
