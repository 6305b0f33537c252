/*
 * Copies a publication into a distribution folder on a real disk and compares the message boxes
 * and files that result. The fixture prepares a viewer, a library and `Book.pub`; a test adds its
 * pages and pictures, calls `run` or `runFrom`, and reads the folder back. Questions take their
 * answers from `desktop.answers`, and errors thrown by the run are turned into messages, so both
 * end up in one list. The later tests make writes fail, by an injected fault, a full disk or a
 * size limit, and check that what was on the disk before stays.
 */
#include "editor/publication/distribution_run.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "shared/formats/hte_cipher.h"
#include "tests/support/installing.h"
#include "tests/support/sandbox.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <optional>

namespace editor {
namespace {

using platform::Answer;
using shared::PubKey;
using testing::ElementsAre;

class Distribution : public support::Sandbox {
protected:
    Distribution()
    {
        // The installer must start even when the viewer it is copied from lost its mode.
        write(viewer, "viewer");
        write(library, "library");
        write("Book.pub", "the author's");
    }

    /// Gives the messages of the run, an error that escapes it included.
    QStringList run(const QStringList& articles, const QString& folder = "out")
    {
        // A folder that exists is refused as a target, so the last output has to go first. Only
        // `out` is removed; a test that passes another `folder` needs a fresh name.
        QDir(path("out")).removeRecursively();
        platform::reportingErrors([&] {
            DistributionRun({settings, articles}, path("Book.pub"), path(folder),
                            {[this](const auto& message) { return desktop.messageBox(message); },
                             [this](const QString& step) { steps << step; }})
                .run();
        });
        return desktop.takeMessages();
    }

    /// Like `run`, for the publication file `pubFile`; `whileAsked` runs while a question is up.
    QStringList runFrom(const QString& pubFile, const QStringList& articles, const QString& folder,
                        const std::function<void()>& whileAsked)
    {
        platform::reportingErrors([&] {
            DistributionRun({settings, articles}, path(pubFile), path(folder),
                            {[&](const auto& message) {
                                 // A box with just an Ok button is a notice, any other is a
                                 // question. The callback runs before the answer is given, so what
                                 // it saves is on the disk when the run goes on.
                                 if (message.buttons != platform::Buttons::Ok && whileAsked)
                                     whileAsked();
                                 return desktop.messageBox(message);
                             },
                             [](const QString&) {}})
                .run();
        });
        return desktop.takeMessages();
    }

    /// Every entry of the work folder, a link as a link.
    QMap<QString, QByteArray> disk() const { return support::diskSnapshot(path("")); }

    QString output() const { return platform::listFolder(path("out")).join(u' '); }
    QString list(const QString& name) const { return platform::readLines(path(name)).join(u'|'); }
    QByteArray restored(const QString& name) const
    {
        return shared::HteCipher::restore(read(name));
    }

    const QString viewer = platform::programFolder() + "QXViewer.exe";
    const QString library = platform::programFolder() + "Ilib31ht.dll";
    const QString success = "Your distribution files are in " + path("out/");
    const QString failure = "Copy files failure";
    QMap<PubKey, QString> settings;
    QStringList steps;
};

TEST_F(Distribution, HoldsEverythingThatAReaderNeeds)
{
    // Links are followed one step from the articles: `roses.html` brings in `tulips.htm`, but the
    // `deep.htm` that tulips links to stays out, although it exists. `HELP.HTM` with its picture
    // and `Logo.BMP` come along though no page names them.
    write("Intro.HTM",
          "<BODY BGCOLOR=#ffffff BACKGROUND=\"sky.gif\">\r\n<A HREF=\"#top\">\r\n"
          "<A HREF=\"roses.html#a\"><IMG SRC=\"./Rose.GIF\"><BGSOUND SRC=\"hum.wav\">");
    // The byte F1 lies outside ASCII and must survive the scrambling unchanged. In
    // `1,2,30,40,clip.avi` the four numbers are not part of the file name.
    write("roses.html", "<IMG ALT=\"Rose\" SRC=\"rose.gif\"><A HREF=\"tulips.htm\">\xF1"
                        "<A HREF=\"1,2,30,40,clip.avi\">");
    write("Tulips.htm", "<A HREF=\"deep.htm\">");
    write("HELP.HTM", "<IMG SRC=\"keys.gif\">");
    for (const char* name :
         {"Sky.gif", "ROSE.gif", "hum.WAV", "Clip.avi", "keys.gif", "Logo.BMP", "deep.htm"})
        write(name, name);
    // The blanks are trimmed and the extension is replaced: `setup.ini` must say `Garden` and
    // `garden.exe`.
    settings = {{PubKey::Name, " Garden "}, {PubKey::Exe, "garden.run"}};

    EXPECT_THAT(run({"intro.htm", "roses.html", "intro.htm"}), ElementsAre(success));

    // Files are found whatever their case, and the copy takes the spelling of the link:
    // `./Rose.GIF` finds `ROSE.gif` and becomes `Rose.GIF`. The later `rose.gif` adds no second
    // copy.
    EXPECT_EQ(output(), "Book.pub clip.avi help.hte hum.wav Ilib31ht.dll intro.hte keys.gif "
                        "logo.bmp Rose.GIF roses.hte setup.exe setup.ini sky.gif tulips.hte");
    EXPECT_EQ(restored("out/intro.hte"), read("Intro.HTM"));
    EXPECT_EQ(restored("out/roses.hte"), read("roses.html"));
    EXPECT_EQ(restored("out/tulips.hte"), read("Tulips.htm"));
    EXPECT_EQ(restored("out/help.hte"), read("HELP.HTM"));
    EXPECT_EQ(read("out/clip.avi"), "Clip.avi");
    EXPECT_TRUE(QFile::permissions(path("out/setup.exe")) & QFile::ExeOwner);
    // An article listed twice is written once but keeps both its places here.
    EXPECT_TRUE(list("out/Book.pub").endsWith("[PAGES]|intro.hte|roses.hte|intro.hte"));

    // The sum starts at minus the length of `setup.ini`, which the loop adds back, so the size
    // covers the output without that file. `setup.exe` does count, though the list of names leaves
    // it out.
    qint64 size = -read("out/setup.ini").size();
    for (const QFileInfo& file : QDir(path("out")).entryInfoList(QDir::Files))
        size += file.size();
    EXPECT_EQ(
        list("out/setup.ini"),
        QString("Ilib31ht.dll|BOOK.PUB|CLIP.AVI|HELP.HTE|HUM.WAV|INTRO.HTE|KEYS.GIF|LOGO.BMP|"
                "ROSE.GIF|ROSES.HTE|SKY.GIF|TULIPS.HTE|[SIZE]|%1|[GROUP]|QXViewer Publication|"
                "[ICON]|Garden|[EXE]|garden.exe|[PATH]|c:\\QXPub")
            .arg(size));
    EXPECT_THAT(steps, testing::IsSupersetOf({"Processing roses.hte", "copying tulips.htm"}));
}

TEST_F(Distribution, AsksAboutEachMissingFile)
{
    // `map` raises no question though no such file exists, while the web address is asked about
    // like a file.
    write("a.htm", R"(<IMG SRC="map"><IMG SRC="lost.gif"><A HREF="http://example.org/">)");
    const QString first = "Missing file: lost.gif in a.htm";

    // No answer is queued, so the run stops at the first question. The folder is there by then,
    // but nothing has been written into it.
    EXPECT_THAT(run({"a.htm"}), ElementsAre(first));
    EXPECT_TRUE(platform::folderExists("out"));
    EXPECT_EQ(output(), "");

    desktop.answers = {Answer::Ok, Answer::Ok};
    EXPECT_THAT(run({"a.htm"}),
                ElementsAre(first, "Missing file: http://example.org/ in a.htm", success));
    EXPECT_TRUE(list("out/setup.ini").contains("[ICON]|NONE|[EXE]|QXViewer.exe"));
}

TEST_F(Distribution, HoldsTheFilesThatTheViewerOpensAsItOpensThem)
{
    // When an attribute is repeated the last value counts, so `bg1.gif`, `one.gif` and `p1.htm`
    // are not looked for. Neither is `no.gif`, which stands inside a TEXTAREA. None of these files
    // exists, so looking for one would add a question to the single message expected. The comment
    // ends at its first `-->`, which makes `real.gif` a picture of the page. Four leading numbers
    // are dropped, which leaves `my,clip.avi`, while `a,b.htm` stays whole.
    write("a.htm", R"(<BODY BACKGROUND="bg1.gif" BACKGROUND="bg2.gif">text
                      <IMG SRC="one.gif" SRC="two.gif"><A HREF="p1.htm" HREF="p2.htm">next</A>
                      <A HREF="10,20,320,240,my,clip.avi">play</A><A HREF="a,b.htm">a</A>
                      <!-- <img <!-- x --> <img src="real.gif"> <TEXTAREA><IMG SRC=no.gif></TEXTAREA>
                      <A HREF="Chapter.html#part">c</A>)");
    for (const char* name : {"two.gif", "bg2.gif", "real.gif", "my,clip.avi"})
        write(name, name);
    for (const char* name : {"p2.htm", "a,b.htm", "Chapter.html"})
        write(name, QByteArray("<P>") + name);

    EXPECT_THAT(run({"a.htm"}), ElementsAre(success));
    EXPECT_EQ(output(), "a,b.hte a.hte bg2.gif Book.pub Chapter.hte Ilib31ht.dll my,clip.avi "
                        "p2.hte real.gif setup.exe setup.ini two.gif");
    EXPECT_EQ(restored("out/Chapter.hte"), "<P>Chapter.html");
}

TEST_F(Distribution, ReportsAMissingPageLibraryOrViewer)
{
    // The name after `Missing file:` is empty because the page itself cannot be read, not
    // something it links to.
    EXPECT_THAT(run({"a.htm"}), ElementsAre("Missing file:  in a.htm",
                                            failure + "\nCannot open file " + path("a.htm") +
                                                ": No such file or directory",
                                            failure));
    EXPECT_FALSE(platform::folderExists("out"));

    write("a.htm", "");
    // A missing library is only reported: the run succeeds and `setup.ini` still lists it first.
    QFile::remove(library);
    EXPECT_THAT(run({"a.htm"}), ElementsAre("Ilib31ht.dll not found", success));
    EXPECT_TRUE(list("out/setup.ini").startsWith("Ilib31ht.dll|A.HTE|BOOK.PUB|[SIZE]"));

    // A missing viewer ends the run, at a point where `Book.pub` is already written.
    QFile::remove(viewer);
    EXPECT_THAT(run({"a.htm"}), ElementsAre("The file \"QXViewer.EXE\" is missing"));
    EXPECT_EQ(output(), "Book.pub");
}

TEST_F(Distribution, AFileWithoutAPlaceOfItsOwnGetsTheCopyError)
{
    write("img/rose.gif", "rose");
    write("z.gif", "z");
    // These exist so that the links below do find a file, and fail for the place its copy would
    // take: outside the output folder, or under a name that the run needs itself.
    for (const char* name : {"a.hte", "SETUP.exe", "setup.ini", "ilib31ht.dll", "../up.htm"})
        write(name, "other");
    for (const QString& link :
         QStringList{"img\\rose.gif", "..\\up.htm", "../work/a.htm", path("z.gif"), "book.pub",
                     "setup.exe", "setup.ini", "ilib31ht.dll"}) {
        const QByteArray page = "<A HREF=\"" + link.toLatin1() + "\"><IMG SRC=z.gif>";
        write("a.htm", page);
        EXPECT_THAT(run({"a.htm"}), ElementsAre("File " + link + "copy error", failure));
        // One failed file does not stop the others: `z.gif` comes after the bad link in the page
        // and is still copied. The library and `setup.ini` are no longer written.
        EXPECT_EQ(output(), "a.hte Book.pub setup.exe z.gif");
        EXPECT_EQ(read("a.hte"), "other");
        EXPECT_FALSE(platform::fileExists("up.hte"));
    }

    // Both pages would become `b.hte`, as names that differ only in case count as one. The first
    // keeps the place.
    write("b.htm", "one");
    write("B.html", "two");
    EXPECT_THAT(run({"b.htm", "B.html"}), ElementsAre("File B.htmlcopy error", failure));
    EXPECT_EQ(restored("out/b.hte"), "one");
}

TEST_F(Distribution, RefusesSettingsThatCouldNotBeInstalledBeforeItWrites)
{
    write("a.htm", "");
    // `Setup` would take the installer's own name, `..\viewer` leads out of the folder, and the
    // third has a letter outside ASCII.
    for (const QString exe : {"Setup", "..\\viewer", "Ωmega"}) {
        settings = {{PubKey::Exe, exe}};
        const QStringList messages = run({"a.htm"});
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().contains(exe)) << exe.toStdString();
        EXPECT_FALSE(platform::folderExists("out"));
    }
}

TEST_F(Distribution, EveryFailedWriteIsReportedAndLeavesNothingBehind)
{
    write("a.htm", "<IMG SRC=a.gif>");
    write("a.gif", "picture");
    QStringList messages;
    support::failEachWrite(
        [&] { messages = run({"a.htm"}); },
        [&] {
            EXPECT_FALSE(messages.contains(success));
            EXPECT_TRUE(messages.join(u'\n').contains(": " + support::failedStepCause()));
            EXPECT_FALSE(platform::folderExists("out"));
            EXPECT_EQ(read("a.htm"), "<IMG SRC=a.gif>");
            EXPECT_EQ(read("Book.pub"), "the author's");
        });
    // The variable is overwritten by each run, so it now holds the messages of the last one, which
    // met no fault.
    EXPECT_THAT(messages, ElementsAre(success));
}

TEST_F(Distribution, AFailedWriteNamesTheFileAndItsCauseAndTakesAwayWhatTheRunMade)
{
    using platform::WriteStep;
    write("a.htm", "<IMG SRC=a.gif>");
    write("a.gif", "picture");
    const auto cannot = [&](const QString& name, const QString& cause) {
        return "Cannot create file " + path("out/" + name) + ": " + cause;
    };
    const QString full = "No space left on device";
    const QString broken = "Input/output error";
    // A failure in `Book.pub`, `setup.exe`, the library or `setup.ini` gives one message. A page
    // or picture gets a message of its own, followed by the closing failure line.
    const std::tuple<QString, WriteStep, QStringList> cases[] = {
        {"Book.pub", WriteStep::Write, {cannot("Book.pub", full)}},
        {"setup.exe", WriteStep::Replace, {cannot("setup.exe", full)}},
        {"a.hte", WriteStep::Write, {failure + u'\n' + cannot("a.hte", full), failure}},
        {"a.gif", WriteStep::Sync, {"File a.gifcopy error\n" + cannot("a.gif", broken), failure}},
        {"Ilib31ht.dll", WriteStep::CreateFile, {cannot("Ilib31ht.dll", full)}},
        {"setup.ini", WriteStep::Sync, {cannot("setup.ini", broken)}},
    };
    for (const auto& [name, failing, messages] : cases) {
        // The slash keeps the fault from hitting a longer name with the same ending. Step and
        // suffix are copied into the function, which is called later, from inside the run.
        platform::setWriteFault(
            [failing = failing, suffix = u'/' + name](const QString& file, WriteStep step) {
                return step == failing && file.endsWith(suffix);
            });
        EXPECT_EQ(run({"a.htm"}), messages);
        EXPECT_FALSE(platform::folderExists("out"));
    }

    // Only the folders that the run made go.
    platform::setWriteFault([&](const QString& file, WriteStep) { return file.endsWith("a.hte"); });
    // Here the run makes both folders and removes both; below, `there` existed before and must
    // stay, but empty.
    run({"a.htm"}, "made/out");
    EXPECT_FALSE(platform::folderExists("made"));
    platform::makeFolder("there");
    run({"a.htm"}, "there/out");
    EXPECT_EQ(platform::listFolder("there"), QStringList());
    EXPECT_EQ(read("a.gif"), "picture");
}

// The disk is the same after a failed run but for what the user saved meanwhile: the run keeps
// every file that was there and takes away every one that it wrote.
TEST_F(Distribution, AFailedRunLeavesTheDiskAsItFoundItButForWhatTheUserSavedMeanwhile)
{
    const auto cannot = [&](const QString& name, const QString& cause) {
        return "Cannot create file " + path(name) + ": " + cause;
    };
    const QString link = " is a link to " + path("disk/book") + ", which is not there.";
    const QString gone = "Missing file: gone.gif in a.htm";
    const QString unreadable =
        failure + "\nCannot open file " + path("lost.htm") + ": No such file or directory";
    const QByteArray picture(40000, 'p');
    std::optional<support::SmallDisk> small;
    // `prepare` returns false when the machine cannot set the case up, with the reason in `errno`.
    // `pubFile` comes last so that a row can leave it out.
    struct Case {
        const char* what;
        std::function<bool()> prepare;
        QStringList articles;
        QString folder;
        /// Saved by the user while a question is up.
        QStringList saved;
        QStringList messages;
        QString pubFile = "Book.pub";
    };
    // The folders `made` and `made/out` stay because the user's files are in them. The user's
    // `out/Book.pub` arrives before the run writes its own, which then fails instead of replacing
    // it. A link whose target is absent is reported, and the target is not created; once the
    // target exists, the link counts as an existing folder.
    const Case cases[] = {
        {"a file saved beside and into the folders that the run makes",
         [] { return true; },
         {"a.htm", "lost.htm"},
         "made/out",
         {"made/notes.txt", "made/out/mine.txt"},
         {gone, "Missing file:  in lost.htm", unreadable, failure}},
        {"a file saved under a name that the run writes",
         [] { return true; },
         {"a.htm"},
         "out",
         {"out/Book.pub"},
         {gone, cannot("out/Book.pub", "File exists")}},
        {"a link to a folder on a disk that is not mounted",
         [&] { return QFile::link(path("disk/book"), path("TEMP")); },
         {"a.htm"},
         "TEMP",
         {},
         {"Unable to create directory: " + path("TEMP") + ": No such file or directory\n" +
          path("TEMP") + link}},
        {"a link to a folder on a disk mounted since the name was typed",
         [&] {
             write("disk/book/old.hte", "the disk's");
             return QFile::link(path("disk/book"), path("TEMP"));
         },
         {"a.htm"},
         "TEMP",
         {},
         {"The directory exists! Try with other name or erase it."}},
        {"a file in the way of a folder",
         [&] { return !write("made", "a file").isEmpty(); },
         {"a.htm"},
         "made/out",
         {},
         {"Unable to create directory: " + path("made/out") + ": Not a directory"}},
        {"a full disk",
         [&] {
             // The picture fits on this disk once, as the source, but not a second time as the
             // copy.
             if (!small.emplace(path("disk"), 64).mounted())
                 return false;
             write("disk/Book.pub", "the author's");
             write("disk/a.htm", "<IMG SRC=\"big.gif\">");
             write("disk/big.gif", picture);
             return true;
         },
         {"a.htm"},
         "disk/out",
         {},
         {"File big.gifcopy error\n" + cannot("disk/out/big.gif", "No space left on device"),
          failure},
         "disk/Book.pub"},
    };
    write("a.htm", "<IMG SRC=\"gone.gif\">");
    QStringList notTried;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A value left from an earlier call could pass for EPERM and turn a real failure into a
        // skipped row.
        errno = 0;
        if (!row.prepare()) {
            // A container may withhold the right to mount even from root.
            if (errno == EPERM)
                notTried << row.what;
            else
                ADD_FAILURE() << "cannot set up " << row.what << ": " << std::strerror(errno);
            continue;
        }
        desktop.answers = {Answer::Ok};
        // Taken after `prepare`, so that what the row set up counts as already there.
        const auto before = disk();
        const QStringList messages = runFrom(row.pubFile, row.articles, row.folder, [&] {
            for (const QString& name : row.saved)
                write(name, "the user's");
        });
        EXPECT_EQ(messages, row.messages);
        auto expected = before;
        for (const QString& name : row.saved) {
            // Adds the folders above a saved file: for `made/out/mine.txt` it marks `made/out`,
            // then `made`, and ends when no folder part is left.
            for (QString folder = platform::folderPart(name); !folder.isEmpty();
                 folder = platform::folderPart(folder.chopped(1)))
                expected[path(folder.chopped(1))] = "folder";
            expected[path(name)] = "file: the user's";
        }
        EXPECT_EQ(disk(), expected);

        // The small disk goes first, since a folder cannot be removed while a disk is mounted on
        // it.
        small.reset();
        for (const char* name : {"TEMP", "made", "out", "disk"}) {
            // This takes away a link itself; removing recursively through the link would empty the
            // folder behind it. On a real folder it fails, and the next call does the work.
            QFile::remove(path(name));
            QDir(path(name)).removeRecursively();
        }
    }
    if (!notTried.isEmpty())
        GTEST_SKIP() << "not allowed here: " << notTried.join(", ").toStdString();
}

// The limit cuts the installer's copy short, as a full disk would.
TEST_F(Distribution, AFileTooLargeForTheSystemsLimitLeavesNothingBehind)
{
    write("a.htm", "");
    write(viewer, QByteArray(5000, 'v'));
    const auto before = disk();
    QStringList messages;
    {
        // The viewer has 5000 bytes, so its copy breaks off at 4096. The block lifts the limit
        // before the results are compared.
        const support::FileSizeLimit limit(4096);
        messages = runFrom("Book.pub", {"a.htm"}, "out", {});
    }
    EXPECT_THAT(messages,
                ElementsAre("Cannot create file " + path("out/setup.exe") + ": File too large"));
    EXPECT_EQ(disk(), before);
}

} // namespace
} // namespace editor
