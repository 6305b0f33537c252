/*
 * Checks how names typed in the Windows manner find files on a disk that minds case, and how files
 * and folders are written, copied and printed. The write tests make a step fail, by a hook or by a
 * limit of the system, and then look at three things: the error's text, the old content, and
 * whether anything was left behind. The hook set by setWriteFault stays in force until another
 * takes its place. Relative names count from the sandbox folder, and c: stands for the home
 * folder.
 */
#include "platform/files.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/printer.h"
#include "platform/programs.h"
#include "tests/support/sandbox.h"

#include <QDir>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace platform;

using Files = support::Sandbox;

TEST_F(Files, NamesResolveExactlyFirstAndThenWithoutCase)
{
    write("Book/Page.htm", "");
    write("Book/page.htm", "");
    write("Book/Only.GIF", "");
    // Each part of a path is matched by itself. "book\page.htm" finds Book without regard to case,
    // but then takes page.htm, an exact match, and not Page.htm. A last part that is not there
    // stays as typed, as in New.htm. A drive other than c: gives an empty path, though "a:b", with
    // no separator, is a plain file name.
    const std::pair<QString, QString> cases[] = {
        {"Book/Page.htm", path("Book/Page.htm")},
        {"book\\page.htm", path("Book/page.htm")},
        {"BOOK\\..\\book\\only.gif", path("Book/Only.GIF")},
        {"book/New.htm", path("Book/New.htm")},
        {"C:\\Pub\\a.htm", QDir::homePath() + "/Pub/a.htm"},
        {"d:\\a.htm", ""},
        {"a:b", path("a:b")},
        {"c:a.htm", QDir::homePath() + "/a.htm"},
        {"", ""}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(resolvePath(name), expected);

    // A message shows a name in one form, native or as typed.
    const std::pair<QString, QString> shown[] = {
        {"book\\page.htm", path("Book/page.htm")}, {"d:\\books/", "d:\\books"}, {"D:/", "D:\\"}};
    // A name on d: has no native form and is shown as typed, with backslashes and without a
    // separator at its end; the root "D:\" keeps its own.
    for (const auto& [name, expected] : shown)
        EXPECT_EQ(shownPath(name), expected);

    EXPECT_EQ(lowerCasePath("Book/Only.GIF"), "book/only.gif");
    EXPECT_EQ(lowerCasePath("Book/New.HTM"), "book/new.htm");
    // This name keeps its case because "Book/page.htm" is another file: in lower case the path
    // would lead there.
    EXPECT_EQ(lowerCasePath("Book/Page.htm"), "Book/Page.htm");
}

// What the program writes while it keeps the listings is found in any case; in a folder that it
// made, nothing else is sought.
TEST_F(Files, KeptListingsFollowWhatTheProgramWrites)
{
    write("Book/Page.htm", "");
    {
        // While this object lives, names are looked up in listings that are kept, so the order of
        // writes and lookups below matters. They end with the block.
        const FolderListings listings;
        EXPECT_EQ(resolvePath("book/PAGE.HTM"), path("Book/Page.htm"));
        makeFolder("Out");
        writeFile("out/Intro.HTM", "");
        EXPECT_EQ(resolvePath("OUT/intro.htm"), path("Out/Intro.HTM"));
        // The sandbox's write goes past the kept listing of Out, so the next lookup finds the
        // folder but leaves the file's name as typed.
        write("Out/Other.GIF", "");
        EXPECT_EQ(resolvePath("out/other.gif"), path("Out/other.gif"));

        // The file found before has gone: the folder is read again.
        QFile::remove(path("Book/Page.htm"));
        write("Book/PAGE.HTM", "");
        EXPECT_EQ(resolvePath("book/page.htm"), path("Book/PAGE.HTM"));
    }
    // With the listings gone the disk itself is read, and the same name now finds Other.GIF.
    EXPECT_EQ(resolvePath("out/other.gif"), path("Out/Other.GIF"));
}

TEST(FileNames, SplitIntoFolderNameAndExtension)
{
    EXPECT_EQ(fileNamePart("c:\\book/intro.htm"), "intro.htm");
    // "c:" counts as a drive even with no separator after it, but "a:" does not, and neither does
    // "ch:". So "C:a:b" is the file "a:b" on C:.
    EXPECT_EQ(fileNamePart("c:intro.htm"), "intro.htm");
    EXPECT_EQ(folderPart("/book/at 10:30.htm"), "/book/");
    EXPECT_EQ(fileNamePart("ch:1.htm"), "ch:1.htm");
    EXPECT_EQ(fileNamePart("c:\\book\\a:b"), "a:b");
    EXPECT_EQ(fileNamePart("a:b"), "a:b");
    EXPECT_EQ(folderPart("C:a:b"), "C:");
    EXPECT_EQ(extensionPart("v1.3/readme"), "");
    // The anchor goes together with the old extension, and only the last dot counts: "a.b.htm#top"
    // becomes "a.b.hte".
    EXPECT_EQ(changeExtension("a.b.htm#top", ".hte"), "a.b.hte");
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    write("Page.htm", "old");
    bool failed = false;
    // The first function does the write, the second looks at what a failed one has left.
    support::failEachWrite(
        [&] {
            try {
                writeFile("page.htm", "new");
            } catch (const FileError&) {
                failed = true;
            }
        },
        [&] {
            // The flag is reset as it is read, so each failure has to raise its own error.
            EXPECT_TRUE(std::exchange(failed, false));
            EXPECT_EQ(read("Page.htm"), "old");
            EXPECT_EQ(listFolder("."), QStringList{"Page.htm"});
        });
    EXPECT_EQ(read("Page.htm"), "new");
}

// The new file takes the old one's place: it keeps the old one's rights, a link to the old one
// leads to it, and nothing else is left beside it.
TEST_F(Files, AReplacedFileKeepsItsRightsAndTheLinksToIt)
{
    const auto rights = [&](const char* name) {
        struct stat status {};
        EXPECT_EQ(::stat(qPrintable(path(name)), &status), 0) << name;
        return status.st_mode & 0777;
    };
    write("page.htm", "old");
    ::chmod(qPrintable(path("page.htm")), 0751);
    ASSERT_TRUE(QFile::link(path("page.htm"), path("link.htm")));
    // The write has to follow the link. If the new file took the link's place instead, page.htm
    // would still hold "old".
    writeFile("link.htm", "new");
    EXPECT_EQ(read("page.htm"), "new");
    // A newly made file has no execute bits, as 0666 has none, so 0751 can come only from the old
    // file.
    EXPECT_EQ(rights("page.htm"), 0751);
    EXPECT_EQ(QFileInfo(path("link.htm")).symLinkTarget(), path("page.htm"));

    // umask gives the old mask only in exchange for a new one, so it is set to 0 and put back at
    // once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    writeFile("new.htm", "");
    // With a mask of 022 this is 0644, the rights of any ordinary new file.
    EXPECT_EQ(rights("new.htm"), 0666 & ~mask);
    EXPECT_EQ(listFolder("."), QStringList({"link.htm", "new.htm", "page.htm"}));
}

TEST_F(Files, EachFailedStepNamesTheFileAndTheSystemsCause)
{
    write("page.htm", "old");
    const std::pair<WriteStep, QString> cases[] = {
        {WriteStep::CreateFile, "No space left on device"},
        {WriteStep::Write, "No space left on device"},
        {WriteStep::Sync, "Input/output error"},
        {WriteStep::Replace, "No space left on device"}};
    for (const auto& [failing, cause] : cases) {
        setWriteFault(
            [failing = failing](const QString&, WriteStep step) { return step == failing; });
        // Stays empty if no error is thrown, which the comparison with the full message then
        // catches.
        QString reason;
        try {
            writeFile("page.htm", "new");
        } catch (const FileError& error) {
            reason = error.what();
        }
        EXPECT_EQ(reason, "Cannot create file " + path("page.htm") + ": " + cause);
        EXPECT_EQ(read("page.htm"), "old");
        EXPECT_EQ(listFolder("."), QStringList{"page.htm"});
    }
}

// Qt keeps a write under 16 KB in its buffer, which meets the limit only when it is flushed.
TEST_F(Files, AWriteThatTheSystemCutsShortIsAFailureOfThatCause)
{
    write("page.htm", "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    for (const qsizetype size : {1000, 100000}) {
        // 100 bytes is less than either size. The hard limit stays as it was, as an ordinary
        // process could not raise it again.
        const rlimit small{100, before.rlim_max};
        // The limit holds for the whole process, and crossing it also sends SIGXFSZ, which ends a
        // process that does not ignore or handle it.
        setrlimit(RLIMIT_FSIZE, &small);
        std::string reason;
        try {
            writeFile("page.htm", QByteArray(size, 'x'));
        } catch (const FileError& error) {
            reason = error.what();
        }
        // Lifted before the checks, since their own output to a file could meet the limit too.
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_THAT(reason, testing::EndsWith(": File too large")) << size;
        EXPECT_EQ(read("page.htm"), "old");
    }
}

TEST_F(Files, AFolderThatCannotBeMadeLeavesNoneOfItsParents)
{
    write("file", "");
    // The result is the topmost folder that the call had to make, here "made" and not
    // "made/deeper", or an empty string if all were there.
    EXPECT_EQ(makeFolder("made/deeper"), path("made"));
    EXPECT_EQ(makeFolder("made/deeper"), "");
    // "new" is made before "new/deeper" fails, so there is a parent to take away again.
    setWriteFault([](const QString& folder, WriteStep) { return folder.endsWith("deeper"); });
    EXPECT_THROW(makeFolder("new/deeper/further"), FileError);
    // An empty function removes the hook: the next failure has to come from the system itself.
    setWriteFault({});
    EXPECT_FALSE(folderExists("new"));
    try {
        makeFolder("file/below");
        ADD_FAILURE();
    } catch (const FileError& error) {
        EXPECT_EQ(QString(error.what()),
                  "Unable to create directory: " + path("file/below") + ": Not a directory");
    }
}

// Such as a folder on a removable disk that is not mounted: a folder made through the link would
// land on that disk once it is.
TEST_F(Files, ALinkWhoseTargetIsMissingIsNoFolderAndIsNotMadeThrough)
{
    QFile::link(path("disk/book"), path("TEMP"));
    QDir().mkdir(path("real"));
    QFile::link(path("real"), path("linked"));
    const QString link =
        path("TEMP") + " is a link to " + path("disk/book") + ", which is not there.";
    // The link itself and a folder below it are refused with the same explanation, and each
    // message names the folder that was asked for.
    for (const QString folder : {"TEMP", "TEMP/sub"}) {
        try {
            makeFolder(folder);
            ADD_FAILURE() << folder.toStdString();
        } catch (const FileError& error) {
            EXPECT_EQ(QString(error.what()), "Unable to create directory: " + path(folder) +
                                                 ": No such file or directory\n" + link);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(path("disk")));
    EXPECT_TRUE(isDanglingLink("temp"));
    EXPECT_FALSE(isDanglingLink("linked"));

    // A link to a folder leads to a folder that was there: this call made nothing of it.
    EXPECT_EQ(makeFolder("linked"), "");
    // Every folder made is listed, the outer one first, and by the path through the link rather
    // than by its target.
    EXPECT_EQ(makeFolders("linked/new/deeper"),
              QStringList({path("linked/new"), path("linked/new/deeper")}));
    EXPECT_TRUE(folderExists("real/new/deeper"));
}

TEST_F(Files, PipesFoldersAndReadOnlyTargetsAreRefused)
{
    // Opening a pipe to read waits until someone writes to it, so readFile has to refuse it
    // beforehand or this test would hang.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // Replacing a file by renaming needs rights to its folder only, so the refusal has to come
    // from a look at the file's own rights.
    QFile::setPermissions(write("locked", "old"), QFile::ReadOwner);
    EXPECT_THROW(readFile("pipe"), FileError);
    EXPECT_THROW(readFile("."), FileError);
    for (const char* target : {"pipe", ".", "locked", "missing/a", "d:\\a"})
        EXPECT_THROW(writeFile(target, "new"), FileError) << target;
}

TEST_F(Files, ACopiedProgramIsFoundAndStartedWithItsArguments)
{
    QFile::setPermissions(write("tool", ""), QFile::ReadOwner | QFile::ExeOwner);
    write("data.exe", "");
    // The copy must carry over the execute right, or Calc.exe could not be started below. data.exe
    // has no such right and is refused.
    copyFile("tool", programFolder() + "Calc.exe");

    EXPECT_FALSE(startProgram("data.exe", {}));
    EXPECT_TRUE(startProgram("CALC.EXE", {"a; b"}));
    EXPECT_THAT(desktop.launched,
                testing::ElementsAre(QStringList{programFolder() + "Calc.exe", "a; b"}));
}

TEST_F(Files, SeveralPrintJobsGiveOnePdf)
{
    Printer printer;
    printer.device().setOutputFileName(path("out.pdf"));
    for (const char* text : {"one", "two"}) {
        printer.beginDoc().drawText(0, 500, text);
        printer.endDoc();
    }
    // The file is complete only after finish, which comes once, after both jobs.
    printer.finish();

    const QStringList pages = support::pdfPages(path("out.pdf"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].trimmed(), "one");
    EXPECT_EQ(pages[1].trimmed(), "two");
}
