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

TEST_F(PublicationSetup, AListWithoutItemsMakesNoEntryAndAnUntitledProgramGoesByItsName)
{
    open("BOOK.PUB|[PATH]|c:\\plain");
    install();
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(platform::listFolder(home("plain")), QStringList{"BOOK.PUB"});
    EXPECT_FALSE(platform::folderExists(home(".local")));

    open("BOOK.PUB|[GROUP]|Books|[EXE]|roses.exe|[PATH]|c:\\untitled");
    install();
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(read(home("untitled/roses.exe")), contentOf("Setup.exe"));
    const auto entries = support::menuEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].keys["Name"], "roses.exe");
}

TEST_F(PublicationSetup, RefusesItsOwnFolderUnderAnyName)
{
    QFile::link(platform::programFolder(), home("QXPub"));
    open(bookList);
    install();
    expectFailure({"Choose another directory for Roses"});
}

TEST_F(PublicationSetup, ReportsAMissingSourceAndATargetThatCannotBeCreated)
{
    open("gone.gif|" + bookList);
    install();
    expectFailure({"File " + source("gone.gif") + " is missing", failed});

    platform::makeFolder(home("QXPub/roses.exe"));
    desktop.answers = {platform::Answer::Yes};
    open(bookList);
    install();
    expectFailure({overwriteQuestion, failed, failed});
    EXPECT_TRUE(control("infoCopy").text().startsWith("Cannot create file"));
    EXPECT_TRUE(support::menuEntries().empty());
}

TEST_F(PublicationSetup, EveryFailedWriteIsReportedAndDamagesNothing)
{
    expectEachFailedWriteReported(variant, bookList, installed);
    EXPECT_EQ(platform::listFolder(home("QXPub")).size(), installed.size());
}
