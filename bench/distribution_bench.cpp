// Times "Copy files" and the installation that the copied setup.exe runs, without its window, over
// generated publications, each page with a picture of its own, and prints the best of the runs in
// milliseconds, the time per file, and how both grew from the publication before. Everything is
// written to a new folder on the disk of the temporary folder, and the installation adds its menu
// item to a home folder of its own there.
//
//   distribution_bench [--rounds N] [--copy-only] [PAGES...]   by default 100, 1,000 and 3,000
//                                                              pages, three rounds

#include "bench/sample_pages.h"
#include "bench/timing.h"
#include "editor/publication/distribution_run.h"
#include "installer/job/installation.h"
#include "installer/texts.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "shared/formats/setup_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>

namespace {

constexpr int pageBytes = 3000;
constexpr int pictureBytes = 2000;
constexpr auto pubFileName = "Book.pub";
/// What "Copy files" copies beside the pages and their pictures: the publication file, setup.exe,
/// the picture library and setup.ini.
constexpr int filesBeside = 4;

struct Series {
    int pages = 0;
    /// Holds the publication, its pages and pictures, and the programs that Copy files copies.
    QString folder{};
    shared::Publication publication{};
    std::vector<double> copy{};
    std::vector<double> install{};

    int files() const { return 2 * pages + filesBeside; }
};

/// Written past the kit's own file functions, whose cost is what is measured.
void writeSource(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write %s", qPrintable(path));
}

/// Pages that each show a picture of their own and link to the next page.
shared::Publication writePublication(const QString& folder, int pages)
{
    shared::Publication publication;
    publication.values[shared::PubKey::Name] = "Bench";
    const QByteArray text = bench::prosePage(pageBytes);
    for (int number = 1; number <= pages; ++number) {
        const QByteArray page = "page" + QByteArray::number(number);
        const QByteArray next = "page" + QByteArray::number(number % pages + 1);
        // In the body: a BODY throws away a picture shown before it, and so does the link scan.
        writeSource(folder + page + ".htm",
                    QByteArray(text)
                        .replace("next", next)
                        .replace("<BODY>", "<BODY><IMG SRC=\"" + page + ".gif\">"));
        writeSource(folder + page + ".gif", QByteArray(pictureBytes, char(number)));
        publication.pages << page + ".htm";
    }
    writeSource(folder + pubFileName, "");
    return publication;
}

/// Runs "Copy files" into `target`; ends the program when the run does not succeed.
void copyFiles(const shared::Publication& publication, const QString& source, const QString& target)
{
    QStringList messages;
    editor::DistributionRun(publication, source + pubFileName, target,
                            {[&](const platform::Message& message) {
                                 messages << message.text;
                                 return platform::Answer::Ok;
                             },
                             [](const QString&) {}})
        .run();
    if (messages.size() != 1 || !messages[0].startsWith("Your distribution files are in "))
        qFatal("Copy files failed:\n%s", qPrintable(messages.join(u'\n')));
}

/// Ends the program when the distribution `target` does not hold the files that it should, as when
/// the link scan no longer takes the pictures.
void requireFiles(const QString& target, int files)
{
    if (const qsizetype copied = QDir(target).entryList(QDir::Files).size(); copied != files)
        qFatal("Copy files wrote %lld files, not %d", qlonglong(copied), files);
}

/// Installs from the distribution folder `source` into `target` as its setup.exe would.
void install(const QString& source, const QString& target)
{
    platform::setProgramFile(source + shared::distributedViewerName);
    const installer::Variant variant{installer::Product::Publication, installer::obS};
    using enum shared::SetupDialect;
    shared::SetupList list =
        shared::readSetupList(platform::readFile(source + shared::setupListName), Reduced);
    try {
        installer::Installation job(variant, std::move(list), target);
        job.prepare();
        job.CopiaArchivos({[](const QString&) {}, [](qint64) {},
                           [] {
                               QCoreApplication::processEvents();
                               return false;
                           }});
        job.createGroup();
    } catch (const installer::Failure& failure) {
        QStringList boxes;
        for (const platform::Message& box : failure.boxes)
            boxes << box.text;
        qFatal("The installation failed:\n%s", qPrintable(boxes.join(u'\n')));
    }
    platform::setProgramFile({});
}

double best(const std::vector<double>& times)
{
    return times.empty() ? 0 : *std::ranges::min_element(times);
}

void printSeries(const std::vector<Series>& all, bool copyOnly)
{
    std::puts("step,pages,files,best_ms,ms_per_file,growth,per_file_growth");
    for (const auto step : {&Series::copy, &Series::install}) {
        if (copyOnly && step == &Series::install)
            break;
        const Series* previous = nullptr;
        for (const Series& series : all) {
            const double time = best(series.*step);
            std::printf("%s,%d,%d,%.1f,%.4f", step == &Series::copy ? "copy" : "install",
                        series.pages, series.files(), time, time / series.files());
            if (previous) {
                const double growth = time / best((*previous).*step);
                std::printf(",%.2f,%.2f", growth,
                            growth * previous->files() / double(series.files()));
            } else {
                std::printf(",,");
            }
            std::puts("");
            previous = &series;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir root;
    // The installation's menu item goes into this home folder, not the user's.
    qputenv("HOME", QFile::encodeName(root.filePath("home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("home/.local/share")));
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int rounds = 3;
    if (const qsizetype at = arguments.indexOf("--rounds"); at >= 0 && at + 1 < arguments.size()) {
        rounds = arguments[at + 1].toInt();
        arguments.remove(at, 2);
    }
    const bool copyOnly = arguments.removeAll("--copy-only") > 0;
    std::vector<Series> all;
    for (const QString& pages : arguments)
        all.push_back({pages.toInt()});
    if (all.empty())
        all = {{100}, {1000}, {3000}};

    const QString programs = QCoreApplication::applicationDirPath() + "/../bin/";
    try {
        for (Series& series : all) {
            series.folder = root.filePath(QString("pub%1/").arg(series.pages));
            QDir().mkpath(series.folder);
            series.publication = writePublication(series.folder, series.pages);
            for (const char* name : {"QXViewer.exe", "Ilib31ht.dll"}) {
                if (!QFile::copy(programs + name, series.folder + name))
                    qFatal("Cannot copy %s%s", qPrintable(programs), name);
            }
        }
        // The publications take turns, so that other work on the machine and its disk slows them
        // alike.
        for (int round = 0; round < rounds; ++round) {
            for (Series& series : all) {
                const QString target = series.folder + QString("out%1/").arg(round);
                // "Copy files" takes the viewer and the picture library from the editor's folder.
                platform::setProgramFile(series.folder + "QX_HTML1");
                series.copy.push_back(bench::milliseconds(
                    [&] { copyFiles(series.publication, series.folder, target); }));
                requireFiles(target, series.files());
                if (copyOnly)
                    continue;
                const QString installed =
                    root.filePath(QString("installed%1-%2").arg(series.pages).arg(round));
                series.install.push_back(bench::milliseconds([&] { install(target, installed); }));
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
    printSeries(all, copyOnly);
    return EXIT_SUCCESS;
}
