#include "installer/texts.h"
#include "platform/files.h"
#include "tests/installer/installer_fixture.h"

namespace {

const installer::Variant variant{installer::Product::Publication, installer::obS};

// No disk is that large: a publication's size is not tested.
const QByteArray bookList = "BOOK.PUB|one, two.hte|[SIZE]|9000000000000000|[GROUP]|Books|"
                            "[ICON]|Roses|[EXE]|roses.exe|[PATH]|c:\\QXPub|";

class PublicationSetup : public InstallerFixture {
protected:
    PublicationSetup()
    {
        for (const QString name : {"book.pub", "one, two.hte", "Setup.exe"})
            write(source(name), contentOf(name));
    }

    void open(const QByteArray& list) { InstallerFixture::open(variant, list); }

    const QMap<QString, QByteArray> installed{
        {home("QXPub/BOOK.PUB"), contentOf("book.pub")},
        {home("QXPub/one, two.hte"), contentOf("one, two.hte")},
        {home("QXPub/roses.exe"), contentOf("Setup.exe")}};
};

} // namespace

TEST_F(PublicationSetup, CopiesTheFilesAndItselfAndMakesOneItemHoweverOftenItRuns)
{
    // The second list names the viewer's copy among its files too.
    write(source("roses.exe"), "not the viewer");
    desktop.answers = {platform::Answer::Yes};
    for (const QByteArray& list : {bookList, "roses.exe|" + bookList}) {
        open(list);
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
    EXPECT_EQ(control<QLineEdit>("Edit1").text(), "");
    EXPECT_EQ(control<QLineEdit>("Edit1").placeholderText(), "Check SETUP.INI");
}

TEST_F(PublicationSetup, RefusesItsOwnFolderUnderAnyName)
{
    QFile::link(platform::programFolder(), home("QXPub"));
    open(bookList);
    install();
    expectFailure({"Choose another directory for Roses"});
}

TEST_F(PublicationSetup, ReportsATargetThatCannotBeCreated)
{
    platform::makeFolder(home("QXPub/roses.exe"));
    desktop.answers = {platform::Answer::Yes};
    open(bookList);
    install();
    const QString cause = "Cannot create file " + home("QXPub/roses.exe") + ": Not a regular file";
    expectFailure({overwriteQuestion, failed + u'\n' + cause, failed});
    EXPECT_THAT(control("infoCopy").text().toStdString(),
                testing::EndsWith("roses.exe: Not a regular file"));
    EXPECT_TRUE(support::menuEntries().empty());
}

TEST_F(PublicationSetup, EveryFailedWriteIsReportedAndDamagesNothing)
{
    expectEachFailedWriteReported(variant, bookList, installed);
    EXPECT_EQ(platform::listFolder(home("QXPub")).size(), installed.size());
}
