// Compares a search that finds nothing in a scrambled publication with only reading its files.
// The two take turns, so that a change in the machine's load meets both. Prints the medians in
// milliseconds, and their ratio.

#include "bench/timing.h"
#include "platform/files.h"
#include "shared/formats/hte_cipher.h"
#include "viewer/publication.h"
#include "viewer/search/page_search.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int pageCount = 1000;
constexpr int pageBytes = 30 * 1024;
constexpr int lineLength = 72;
// An odd count, so that the median is the middle measurement: the eleventh of 21.
constexpr int turns = 21;
/// Made of common letters, so that the search cannot rule the pages out at a glance.
constexpr auto absentWord = "sentence";

// The caller's generator moves on with each call, so successive pages get different words.
QByteArray prosePage(QRandomGenerator& random)
{
    static const QByteArrayList words =
        QByteArray("the stars of a clear winter night are seen best from some dark field where no "
                   "street lamp shines and <B>Orion</B> stands in the south <P>Since then we "
                   "sense that silence")
            .split(' ');
    QByteArray page;
    qsizetype lineStart = 0;
    while (page.size() < pageBytes) {
        page += words[random.bounded(words.size())] + ' ';
        // The break follows the word that takes the line past `lineLength`, so lines run somewhat
        // longer than 72 bytes. `append` returns the page itself, whose new size is where the next
        // line starts.
        if (page.size() - lineStart > lineLength)
            lineStart = page.append("\r\n").size();
    }
    // Cuts off what the last word added beyond the limit, even inside a word or tag. `readAll`
    // relies on this exact length, and on scrambling that keeps it.
    return page.first(pageBytes);
}

viewer::Publication writePublication(const QString& folder)
{
    // File names are appended to the folder directly, so `folder` must end in a slash.
    viewer::Publication publication{.PublicationFolder = folder, .ScrambledPages = true};
    QRandomGenerator random;
    for (int number = 1; number <= pageCount; ++number) {
        publication.PageList << QString("page%1.hte").arg(number);
        platform::writeFile(folder + publication.PageList.last(),
                            shared::HteCipher::scramble(prosePage(random)));
    }
    return publication;
}

// Reads each file whole without unscrambling it; a file that cannot be opened or has another size
// makes the result false.
bool readAll(const viewer::Publication& publication)
{
    return std::ranges::all_of(publication.PageList, [&](const QString& page) {
        QFile file(publication.PublicationFolder + page);
        return file.open(QIODevice::ReadOnly) && file.readAll().size() == pageBytes;
    });
}

// True when nothing was found, so that finding the word counts as a failure.
bool searchInVain(const viewer::Publication& publication)
{
    return !viewer::findPage(publication, 0, publication.LastPageIndex(), absentWord, {});
}

// Times one pass over all pages. A pass that returns false ends the program, so its time never
// reaches a median.
double milliseconds(bool (*work)(const viewer::Publication&),
                    const viewer::Publication& publication)
{
    return bench::milliseconds([&] {
        if (!work(publication))
            qFatal("The pages are not as they were written.");
    });
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    // The pages are written before any timing starts, and `folder` must outlive the turns because
    // its destructor deletes them.
    const viewer::Publication publication = writePublication(folder.path() + u'/');
    std::vector<double> reading;
    std::vector<double> searching;
    for (int turn = 0; turn < turns; ++turn) {
        reading.push_back(milliseconds(readAll, publication));
        searching.push_back(milliseconds(searchInVain, publication));
    }
    const double read = bench::median(reading);
    const double search = bench::median(searching);
    // The ratio is search over read: 20 ms of reading and 50 ms of searching print 2.5.
    std::printf("pages,page_bytes,read_ms,search_ms,ratio\n%d,%d,%.1f,%.1f,%.1f\n", pageCount,
                pageBytes, read, search, search / read);
}
