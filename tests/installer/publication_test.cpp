/*
 * Drives the publication installer's form and checks the copied files, the menu entry and the
 * boxes of runs that succeed, fail or are refused. PublicationSetup lays out the sources, one of
 * them Setup.exe, which a run copies under the name given by [EXE]. The tests for damage install
 * once, change sources or target, take a snapshot of the home folder, run again and compare. Those
 * that need a small disk or an immutable folder are skipped where the system gives none.
 */
#include "installer/texts.h"
#include "platform/files.h"
#include "tests/installer/installer_fixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

const installer::Variant variant{installer::Product::Publication, installer::obS};

// No disk is that large: a publication's size is not tested.
const QByteArray bookList = "BOOK.PUB|one, two.hte|[SIZE]|9000000000000000|[GROUP]|Books|"
                            "[ICON]|Roses|[EXE]|roses.exe|[PATH]|c:\\QXPub|";

class PublicationSetup : public InstallerFixture {
protected:
    PublicationSetup()
    {
        // The list asks for BOOK.PUB while the source is book.pub, so names are matched without
        // regard to case, and the list's spelling is installed. The comma in the second name must
        // not be read as the start of a folder letter.
        for (const QString name : {"book.pub", "one, two.hte", "Setup.exe"})
            write(source(name), contentOf(name));
    }

    void open(const QByteArray& list) { InstallerFixture::open(variant, list); }

    /// Installs the book on `disk`, mounted for it, and gives the list that installs it there;
    /// empty where no disk can be mounted.
    QByteArray installOnSmallDisk(std::optional<support::SmallDisk>& disk, int kilobytes,
                                  int inodes = 0)
    {
        // The caller's optional owns the disk, so it outlives this call. The path c:\Disk\Book
        // below lands in Disk/Book of the home folder, which is on the new disk.
        if (!disk.emplace(home("Disk"), kilobytes, inodes).mounted())
            return {};
        const QByteArray list = QByteArray(bookList).replace("c:\\QXPub", "c:\\Disk\\Book");
        open(list);
        install();
        EXPECT_TRUE(succeeded());
        return list;
    }

    const QMap<QString, QByteArray> installed{
        {home("QXPub/BOOK.PUB"), contentOf("book.pub")},
        {home("QXPub/one, two.hte"), contentOf("one, two.hte")},
        {home("QXPub/roses.exe"), contentOf("Setup.exe")}};
};

} // namespace

TEST_F(PublicationSetup, CopiesTheFilesAndItselfAndMakesOneItemHoweverOftenItRuns)
{
    desktop.answers = {platform::Answer::Yes};
    for (int run = 0; run < 2; ++run) {
        open(bookList);
        // Enter is enough here: the run is complete when the key press returns, with no pause to
        // cut short.
        pressEnter();
        EXPECT_TRUE(succeeded());
        EXPECT_EQ(platform::listFolder(home("QXPub")).size(), installed.size());
        for (const auto& [file, bytes] : installed.asKeyValueRange())
            EXPECT_EQ(read(file), bytes);
        EXPECT_TRUE(isExecutable(home("QXPub/roses.exe")));

        const auto entries = support::menuEntries();
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries[0].keys["Name"], "Roses");
        EXPECT_EQ(entries[0].keys["Exec"], u'"' + home("QXPub/roses.exe") + u'"');
    }
    EXPECT_EQ(desktop.takeMessages(), QStringList{overwriteQuestion});
}

TEST_F(PublicationSetup, EachFolderKeepsItsOwnMenuEntry)
{
    desktop.answers = {platform::Answer::Yes};
    // The first folder comes again at the end and takes the one Yes. Two entries after three runs
    // show that a repeated installation replaces its own entry.
    for (const char* folder : {"c:\\QXPub", "c:\\Second", "c:\\QXPub"}) {
        open(bookList);
        control<QLineEdit>("Edit1").setText(folder);
        install();
        EXPECT_TRUE(succeeded());
    }
    const auto entries = support::menuEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].keys["Exec"], u'"' + home("QXPub/roses.exe") + u'"');
    EXPECT_EQ(entries[1].keys["Exec"], u'"' + home("Second/roses.exe") + u'"');
}

TEST_F(PublicationSetup, AnUntitledProgramGoesByItsName)
{
    open("BOOK.PUB|[GROUP]|Books|[EXE]|roses.exe|[PATH]|c:\\untitled");
    install();
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(read(home("untitled/roses.exe")), contentOf("Setup.exe"));
    const auto entries = support::menuEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].keys["Name"], "roses.exe");
}

TEST_F(PublicationSetup, EachFailureIsToldWithItsCauseAndInstallsNothing)
{
    const QString cutList = "Bad SETUP.INI: \"%1\" %2.";
    const QString target = home("QXPub/");
    // A bad list or path gives one box. A missing source or a failed write gives two: the cause,
    // then the plain failure.
    const struct {
        QByteArray list;
        std::function<void()> prepare;
        QStringList messages;
    } cases[] = {
        {"", {}, {cutList.arg("[EXE]", "is missing")}},
        {"BOOK.PUB|[PATH]|c:\\QXPub|", {}, {cutList.arg("[EXE]", "is missing")}},
        {"BOOK.PUB|[GROUP]|Books|[EX|", {}, {cutList.arg("[EX", "is no known key")}},
        {"BOOK.PUB|[EXE]|roses.exe|[PATH]|", {}, {cutList.arg("[PATH]", "has no value line")}},
        {"BOOK.PUB\r\n[EXE]\r\nroses.ex",
         {},
         {cutList.arg("roses.ex", "has no line end, so the list is cut short")}},
        {"BOOK.PUB|[ICON]|Roses|[EXE]|roses.exe|",
         {},
         {"Choose another directory for Roses\nNo installation path is given."}},
        {"BOOK.PUB|[ICON]|Roses|[EXE]|roses.exe|[PATH]|QXPub|",
         {},
         {"Choose another directory for Roses\n\"QXPub\" is not a full path."}},
        {"gone.gif|" + bookList, {}, {"File " + source("gone.gif") + " is missing", failed}},
        {bookList,
         [] { failWriting("one, two.hte", platform::WriteStep::Sync); },
         {"The installation failed\nCannot create file " + target +
              "one, two.hte: Input/output error",
          failed}},
        {bookList,
         [] { failWriting("roses.exe", platform::WriteStep::Write); },
         {"The installation failed\nCannot create file " + target +
              "roses.exe: No space left on device",
          failed}},
    };
    for (const auto& [list, prepare, messages] : cases) {
        SCOPED_TRACE(list.toStdString());
        if (prepare)
            prepare();
        // openExactly keeps roses.ex without its line end; open would add one, and the list would
        // no longer count as cut short.
        openExactly(variant, QByteArray(list).replace('|', "\r\n"));
        if (!form->SetupIniMissing())
            install();
        platform::setWriteFault({});
        EXPECT_EQ(desktop.takeMessages(), messages);
        EXPECT_FALSE(succeeded());
        EXPECT_FALSE(platform::fileExists(target + "roses.exe"));
        EXPECT_FALSE(platform::folderExists("Check SETUP.INI"));
        EXPECT_TRUE(support::menuEntries().empty());
        QDir(target).removeRecursively();
    }
    open("BOOK.PUB|[ICON]|Roses|[EXE]|roses.exe");
    // The list gives no path, so the field stays empty. The hint is a placeholder, not text, and
    // so cannot be read back as a folder.
    EXPECT_EQ(control<QLineEdit>("Edit1").text(), "");
    EXPECT_EQ(control<QLineEdit>("Edit1").placeholderText(), "Check SETUP.INI");
}

TEST_F(PublicationSetup, RefusesItsOwnFolderUnderAnyName)
{
    // The target is a link to the source folder, so comparing the two paths as text would not show
    // that they are one folder.
    QFile::link(platform::programFolder(), home("QXPub"));
    open(bookList);
    install();
    expectFailure({"Choose another directory for Roses"});
}

TEST_F(PublicationSetup, ReportsATargetThatCannotBeCreated)
{
    // A folder with the viewer's name is in the way. It is noticed without the overwrite question,
    // which is not among the expected boxes although an answer is ready.
    platform::makeFolder(home("QXPub/roses.exe"));
    desktop.answers = {platform::Answer::Yes};
    open(bookList);
    install();
    const QString cause = "Cannot create file " + home("QXPub/roses.exe") + ": Not a regular file";
    expectFailure({failed + u'\n' + cause});
    EXPECT_THAT(control("infoCopy").text().toStdString(),
                testing::EndsWith("roses.exe: Not a regular file"));
    EXPECT_TRUE(support::menuEntries().empty());
}

TEST_F(PublicationSetup, EveryFailedWriteIsReportedAndDamagesNothing)
{
    expectEachFailedWriteReported(variant, bookList, installed);
    // There are as many entries as files, so no temporary or set-aside file remains from the
    // failed runs.
    EXPECT_EQ(platform::listFolder(home("QXPub")).size(), installed.size());
}

TEST_F(PublicationSetup, AFailedOrRefusedRunLeavesTheDiskAndTheMenuAsItFoundThem)
{
    const QString target = home("QXPub/");
    // This makes 304 characters, more than the 255 bytes that Linux file systems commonly allow
    // for a name.
    const QString longName = QString(300, u'r') + ".exe";
    std::optional<support::FileSizeLimit> limit;
    // The limit lies between the sizes of the newer files: book.pub has 6 + 4000 bytes and "one,
    // two.hte" 6 + 6000, while Setup.exe has 20,000. Both listed files can be written, and the
    // copy of the viewer is the one that fails.
    const auto limitFiles = [&] { limit.emplace(10'000); };
    const auto menuFile = [] { return support::menuEntries().at(0).file; };
    const QString copyFailed = failed + "\nCannot create file " + target;
    const struct {
        QByteArray list;
        std::function<void()> prepare;
        QStringList messages;
    } cases[] = {
        // The viewer's copy comes last, when every other file has been written.
        {bookList,
         limitFiles,
         {overwriteQuestion, copyFailed + "roses.exe: File too large", failed}},
        {bookList,
         [&] {
             QFile::remove(target + "one, two.hte");
             // One installed file is now a link to a file elsewhere. Undoing the run has to bring
             // back the link, not a plain file in its place.
             QFile::link(write("outside.hte", "outside"), target + "one, two.hte");
             limitFiles();
         },
         {overwriteQuestion, copyFailed + "roses.exe: File too large", failed}},
        {"NEW.HTE|" + bookList,
         [&] {
             write(source("NEW.HTE"), "new");
             platform::makeFolder(target + "NEW.HTE");
         },
         {copyFailed + "NEW.HTE: Not a regular file"}},
        {bookList,
         [&] { QFile::setPermissions(target + "BOOK.PUB", QFile::ReadOwner); },
         {copyFailed + "BOOK.PUB: The file is read-only"}},
        {"BOOK.PUB|[EXE]|" + longName.toLatin1() + "|[PATH]|c:\\QXPub|",
         {},
         {copyFailed + longName + ": File name too long"}},
        // The new group's files are written before the item fails.
        {QByteArray(bookList).replace("Books", "Stars"),
         [&] { QFile::setPermissions(menuFile(), QFile::ReadOwner); },
         {overwriteQuestion, "Cannot create file %1: The file is read-only", failed}},
        {"roses.exe|" + bookList,
         {},
         {"Bad SETUP.INI: \"roses.exe\" in \"[EXE]\" is also a listed file, which the copy of "
          "the viewer would replace."}},
        {"one, two.hte|[EXE]|roses.exe|[PATH]|c:\\QXPub|",
         {},
         {"Bad SETUP.INI: no publication file (.pub) is listed."}},
        // A first installation leaves nothing either.
        {QByteArray(bookList).replace("QXPub", "Fresh"),
         limitFiles,
         {failed + "\nCannot create file " + home("Fresh/roses.exe") + ": File too large", failed}},
    };
    for (const auto& [list, prepare, messages] : cases) {
        SCOPED_TRACE(list.toStdString());
        QDir(QDir::homePath()).removeRecursively();
        QDir().mkpath(QDir::homePath());
        desktop.answers = {platform::Answer::Yes};
        open(bookList);
        install();
        ASSERT_TRUE(succeeded());
        for (const QString name : {"book.pub", "one, two.hte"})
            write(source(name), "newer " + contentOf(name));
        write(source("Setup.exe"), QByteArray(20'000, 'v'));
        // Asked before prepare and the second run, while the entry of the first installation is in
        // place; it fills %1 in the expected boxes.
        const QString item = menuFile();
        if (prepare)
            prepare();
        // Taken after prepare, since the links, folders and permissions it sets belong to the
        // state that must survive.
        const auto before = support::diskSnapshot(QDir::homePath());

        desktop.answers = {platform::Answer::Yes};
        openExactly(variant, QByteArray(list).replace('|', "\r\n"));
        if (!form->SetupIniMissing())
            install();
        limit.reset();
        EXPECT_EQ(desktop.takeMessages(), QStringList(messages).replaceInStrings("%1", item));
        EXPECT_FALSE(succeeded());
        EXPECT_EQ(support::diskSnapshot(QDir::homePath()), before);
    }
}

TEST_F(PublicationSetup, AFullDiskLeavesTheEarlierInstallationWhole)
{
    std::optional<support::SmallDisk> disk;
    const QByteArray list = installOnSmallDisk(disk, 64);
    if (list.isEmpty())
        GTEST_SKIP() << "no disk can be mounted here";
    const auto before = support::diskSnapshot(QDir::homePath());

    // The disk's 65,536 bytes hold the first installation of 14,500. The second needs 4,000 for
    // the book and 50,000 for this file beside the old ones, 68,500 in all. It would fit if the
    // old files were given up first, which must not happen.
    write(source("one, two.hte"), QByteArray(50'000, 'n'));
    desktop.answers = {platform::Answer::Yes};
    open(list);
    install();
    const QStringList told = desktop.takeMessages();
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told[1], failed + "\nCannot create file " + home("Disk/Book/one, two.hte") +
                           ": No space left on device");
    EXPECT_EQ(support::diskSnapshot(QDir::homePath()), before);
}

TEST_F(PublicationSetup, ADiskOutOfInodesIsToldWithTheTargetAndLeavesTheEarlierInstallation)
{
    std::optional<support::SmallDisk> disk;
    const QByteArray list = installOnSmallDisk(disk, 1024, 64);
    if (list.isEmpty())
        GTEST_SKIP() << "no disk can be mounted here";
    // Another program takes every inode that is left.
    ASSERT_TRUE(QDir().mkpath(home("Disk/taken")));
    int taken = 0;
    // Empty files use up inodes but hardly any space, so the later failures come from the inodes.
    // Creating a file fails when none is left; a count below 64 proves that this ended the loop.
    while (taken < 64 && QFile(home("Disk/taken/%1").arg(taken)).open(QIODevice::WriteOnly))
        ++taken;
    ASSERT_LT(taken, 64);
    for (const char* name : {"book.pub", "one, two.hte", "Setup.exe"})
        write(source(name), "newer " + contentOf(name));
    // Accepts the target folder or a file directly in it, as [^:/]+ matches no deeper path. The
    // folder is escaped because its name may hold characters that are special in an expression.
    const QRegularExpression cause(
        QString("(Cannot write into %1|Cannot create file %1/[^:/]+): No space left on device")
            .arg(QRegularExpression::escape(home("Disk/Book"))));
    // One more free inode each time, until the installation has room.
    int freed = 0;
    // A failed round must undo itself, as the next one counts on exactly one inode more. At the
    // break, freed is the number of rounds that failed, so the check after the loop asks for at
    // least four.
    for (; freed < taken; ++freed) {
        SCOPED_TRACE(freed);
        QFile::remove(home("Disk/taken/%1").arg(freed));
        const auto before = support::diskSnapshot(QDir::homePath());
        desktop.answers = {platform::Answer::Yes};
        open(list);
        install();
        const QString told = desktop.takeMessages().join(u'\n');
        if (succeeded())
            break;
        EXPECT_TRUE(told.contains(cause)) << told.toStdString();
        // The installer's hidden working names must not reach the user, who knows the target
        // folder and its files.
        EXPECT_FALSE(told.contains(".scribant")) << told.toStdString();
        EXPECT_EQ(support::diskSnapshot(QDir::homePath()), before);
    }
    EXPECT_GT(freed, 3);
}

TEST_F(PublicationSetup, AFolderThatCannotBeWrittenIsToldByItsOwnName)
{
    desktop.answers = {platform::Answer::Yes};
    open(bookList);
    install();
    ASSERT_TRUE(succeeded());
    // The immutable flag stops root too, whom plain permissions would not. The result is also
    // non-zero when chattr cannot be started, and the test is then skipped.
    if (QProcess::execute("chattr", {"+i", home("QXPub")}) != 0)
        GTEST_SKIP() << "no folder can be made immutable here";
    const auto before = support::diskSnapshot(QDir::homePath());
    desktop.answers = {platform::Answer::Yes};
    open(bookList);
    install();
    // Taken off right after the run, as the folder can be neither changed nor removed while the
    // flag is set.
    QProcess::execute("chattr", {"-i", home("QXPub")});
    EXPECT_EQ(
        desktop.takeMessages(),
        QStringList({overwriteQuestion,
                     "Cannot write into " + home("QXPub") + ": Operation not permitted", failed}));
    EXPECT_EQ(support::diskSnapshot(QDir::homePath()), before);
}

TEST_F(PublicationSetup, ARelativeDataFolderInTheEnvironmentIsIgnored)
{
    qputenv("XDG_DATA_HOME", "data");
    qputenv("XDG_CONFIG_HOME", "config");
    open(bookList);
    install();
    // Unset before the checks, so that menuEntries works without them.
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(support::menuEntries().size(), 1);
    // The empty listing shows that no data or config folder was made here.
    EXPECT_EQ(platform::listFolder(path()), QStringList());
}
