#include "platform/files.h"
#include "platform/install/disks.h"
#include "tests/installer/installer_fixture.h"

#include <QImage>
#include <QProgressBar>

using installer::kitVariant;
using support::menuEntries;

namespace {

const QByteArray toolList = "app|app.hlp|lib.dll, S|tool.EXE,   w|[SIZE]|12500|[GROUP]|My Tools|"
                            "[ICON]|My Tool|[EXE]|app|[EXE]|tool.exe|[SETUPTIT]|My Tool 1.0|"
                            "[PATH]|  c:\\my\\tool  |";

class KitSetup : public InstallerFixture {
protected:
    KitSetup()
    {
        for (const QString name : {"app", "app.hlp", "lib.dll", "tool.EXE"})
            write(source(name.chopped(1) + u'_'), support::packed(contentOf(name)));
    }

    void open(const QByteArray& list) { InstallerFixture::open(kitVariant(), list); }

    /// Calls `action` once, as the file `name` is about to be written.
    static void whenWriting(const QString& name, const std::function<void()>& action)
    {
        platform::setWriteFault(
            [name, action, done = false](const QString& path, platform::WriteStep) mutable {
                if (path.endsWith(name) && !std::exchange(done, true))
                    action();
                return false;
            });
    }

    const QMap<QString, QByteArray> installed{
        {home("my/tool/app"), contentOf("app")},
        {home("my/tool/app.hlp"), contentOf("app.hlp")},
        {home(".local/share/scribant/system/lib.dll"), contentOf("lib.dll")},
        {home(".local/share/scribant/tool.EXE"), contentOf("tool.EXE")}};
};

} // namespace

TEST_F(KitSetup, ExpandsEachFileIntoItsFolderAndMakesTheItems)
{
    QImage(16, 16, QImage::Format_Mono).save(source("icon.ico"));
    open(toolList);
    EXPECT_EQ(control("RzTit").text(), "My Tool 1.0");
    install();

    EXPECT_TRUE(succeeded());
    EXPECT_EQ(desktop.takeMessages(), QStringList());
    for (const auto& [file, bytes] : installed.asKeyValueRange()) {
        EXPECT_EQ(read(file), bytes);
        EXPECT_EQ(isExecutable(file), file.endsWith("app") || file.endsWith("EXE"));
    }
    const auto entries = menuEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].keys["Name"], "My Tool");
    EXPECT_EQ(entries[0].keys["Path"], home("my/tool/"));
    EXPECT_TRUE(entries[0].keys["Icon"].endsWith(".png"));
    EXPECT_EQ(entries[1].keys["Name"], "tool.exe");
    EXPECT_EQ(entries[1].keys["Exec"], u'"' + home(".local/share/scribant/tool.EXE") + u'"');
    EXPECT_TRUE(entries[1].keys["Icon"].endsWith("default.svg"));
}

TEST_F(KitSetup, PausesOnTheFullGaugeThenBlinksUntilExit)
{
    open(toolList);
    pressEnter();
    EXPECT_TRUE(control<QWidget>("copiando").isVisible());
    EXPECT_EQ(control<QProgressBar>("Gauge1").text(), "100%");
    EXPECT_EQ(control<QPushButton>("ButCerrar").text(), "Cancel");
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_TRUE(menuEntries().empty());
    form->close();
    EXPECT_TRUE(form->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return control("infoCopy").isHidden(); }, 60'000));
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(control("informa").text(), "");
    EXPECT_FALSE(control<QWidget>("Instala").isEnabled());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KitSetup, TheGaugeCountsThousandsOfBytes)
{
    const std::tuple<QByteArray, int, int> cases[] = {
        {"12500", 5, 13}, {"0", 0, 1}, {"3000", 2, 3}, {"9000000000", 5, 9'000'000}};
    platform::setDiskProbe([](const QString&) { return platform::Disk{"/", 1LL << 40}; });
    for (const auto& [size, value, maximum] : cases) {
        open("app|app.hlp|lib.dll|[EXE]|app|[SIZE]|" + size + "|[PATH]|c:\\" + size);
        std::tuple<QString, int, int> shown;
        whenWriting("lib.dll", [&] {
            const auto& gauge = control<QProgressBar>("Gauge1");
            shown = {control("filecop").text(), gauge.value(), gauge.maximum()};
        });
        install();
        EXPECT_EQ(shown, std::tuple(QString("Copying file lib.dll"), value, maximum));
        EXPECT_TRUE(succeeded());
    }
}

TEST_F(KitSetup, CancelIsSeenAfterTheFileInHandAndASecondRunCanSucceed)
{
    open(toolList);
    whenWriting("app.hlp", [&] {
        QCoreApplication::postEvent(form.get(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
    });
    install();
    expectFailure({"Cancel by user", failed});
    EXPECT_EQ(read(home("my/tool/app.hlp")), contentOf("app.hlp"));
    EXPECT_FALSE(platform::folderExists(home(".local")));

    install();
    expectFailure({overwriteQuestion, "Choose another directory for My Tool"});

    desktop.answers = {platform::Answer::Yes};
    install();
    EXPECT_TRUE(succeeded());
}

TEST_F(KitSetup, EachDiskMustHoldWhatGoesToIt)
{
    platform::setDiskProbe([](const QString& path) {
        return path.startsWith(QDir::homePath()) ? platform::Disk{"/home", 100}
                                                 : platform::Disk{"/mnt", 500};
    });
    const QByteArray elsewhere = path("t").toUtf8();
    const struct {
        QByteArray size, winSize, target;
        QString fullDisk;
    } cases[] = {{"101", "0", "c:\\t", "C"},         {"101", "60", "c:\\t", "C"},
                 {"101", "101", elsewhere, "/home"}, {"601", "100", elsewhere, "/mnt"},
                 {"1", "0", "d:\\t", "D"},           {"600", "100", elsewhere, ""}};
    for (const auto& [size, winSize, target, fullDisk] : cases) {
        open("app|[EXE]|app|[SIZE]|" + size + "|[WINSIZE]|" + winSize + "|[PATH]|" + target);
        install();
        EXPECT_EQ(platform::folderExists(target), fullDisk.isEmpty());
        if (!fullDisk.isEmpty())
            expectFailure({"Disk " + fullDisk + " has insufficient free space."});
    }
    EXPECT_TRUE(succeeded());
}

TEST_F(KitSetup, RefusesFoldersThatCannotBeUsed)
{
    const QString belowAFile = write("file", "") + "/below";
    const std::pair<QString, QStringList> cases[] = {
        {"   ", {"Choose another directory for My Tool\nNo installation path is given."}},
        {" my\\tool", {"Choose another directory for My Tool\n\"my\\tool\" is not a full path."}},
        {belowAFile, {"Unable to create directory: " + belowAFile + ": Not a directory", failed}}};
    open(toolList);
    for (const auto& [target, messages] : cases) {
        control<QLineEdit>("Edit1").setText(target);
        install();
        expectFailure(messages);
    }

    qunsetenv("HOME");
    install();
    expectFailure({"Indeterminate WinSysDir"});
}

TEST_F(KitSetup, AMissingOrCutSourceFailsAndLeavesTheOlderFile)
{
    write(home("my/tool/app.hlp"), "older");
    desktop.answers = {platform::Answer::Yes, platform::Answer::Yes};
    open(toolList);
    write(source("app.hl_"), read(source("app.hl_")).chopped(1));
    install();
    expectFailure({overwriteQuestion,
                   failed + u'\n' + source("app.hl_") + ": The compressed file is damaged"});

    QFile::remove(source("app.hl_"));
    install();
    EXPECT_EQ(desktop.messages.at(0).title, "Error!");
    expectFailure({"File " + source("app.hl_") + " is missing", failed});
    EXPECT_EQ(read(home("my/tool/app")), contentOf("app"));
    EXPECT_EQ(read(home("my/tool/app.hlp")), "older");
}

TEST_F(KitSetup, EachFailureIsToldWithItsCauseAndInstallsNoBrokenFile)
{
    const QByteArray list = QByteArray(toolList).replace('|', "\r\n");
    const QByteArray packedHelp = read(source("app.hl_"));
    const auto damaged = [&](qsizetype position, const QByteArray& bytes) {
        return [=, this] {
            write(source("app.hl_"), QByteArray(packedHelp).replace(position, bytes.size(), bytes));
        };
    };
    const QString damage = failed + u'\n' + source("app.hl_") + ": The compressed file is damaged";
    const struct {
        QByteArray list;
        std::function<void()> prepare;
        QStringList messages;
    } cases[] = {
        {list.first(list.indexOf("[EXE]")) + "[PATH]\r\nc:\\my\\tool\r\n",
         {},
         {"Bad SETUP.INI: \"[EXE]\" is missing."}},
        {list.first(list.indexOf("[EXE]") + 3),
         {},
         {"Bad SETUP.INI: \"[EX\" has no line end, so the list is cut short."}},
        {list.first(list.indexOf("[EXE]") + 3) + "\r\n",
         {},
         {"Bad SETUP.INI: \"[EX\" is no known key."}},
        {list.first(list.indexOf("[PATH]")),
         {},
         {"Choose another directory for My Tool\nNo installation path is given."}},
        {list, damaged(0, "X"), {damage}},
        {list, damaged(7, "\x34"), {damage}},
        {list, damaged(10, QByteArray(4, '\0')), {damage}},
        {list,
         [] { failWriting("app.hlp", platform::WriteStep::Sync); },
         {failed + "\nCannot create file " + home("my/tool/app.hlp") + ": Input/output error"}},
    };
    for (const auto& [bytes, prepare, messages] : cases) {
        SCOPED_TRACE(bytes.toStdString());
        write(source("app.hl_"), packedHelp);
        if (prepare)
            prepare();
        openExactly(kitVariant(), bytes);
        if (!form->SetupIniMissing())
            install();
        platform::setWriteFault({});
        EXPECT_EQ(desktop.takeMessages(), messages);
        EXPECT_FALSE(succeeded());
        EXPECT_FALSE(platform::fileExists(home("my/tool/app.hlp")));
        EXPECT_FALSE(platform::folderExists("Check SETUP.INI"));
        EXPECT_TRUE(menuEntries().empty());
        QDir(home("my")).removeRecursively();
    }
}

TEST_F(KitSetup, AFailedMenuEntryTakesAwayWhatTheRunAddedToTheMenu)
{
    const QString local = home(".local/share/");
    write(local + "desktop-directories/older.directory", "older");
    open(toolList);
    // The second item, after the group and the first one.
    platform::setWriteFault([](const QString& path, platform::WriteStep step) {
        return step == platform::WriteStep::Sync && path.contains("/scribant-tool-exe-") &&
               path.endsWith(".desktop");
    });
    install();
    const QStringList messages = desktop.takeMessages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_THAT(messages[0].toStdString(), testing::EndsWith(".desktop: Input/output error"));
    EXPECT_EQ(messages[1], failed);
    expectReady();
    for (const QString& folder : {local + "applications", local + "scribant/icons",
                                  home(".config/menus/applications-merged")})
        EXPECT_EQ(platform::listFolder(folder), QStringList()) << folder.toStdString();
    EXPECT_EQ(platform::listFolder(local + "desktop-directories"), QStringList{"older.directory"});
}

TEST_F(KitSetup, EveryFailedWriteIsReportedAndDamagesNothing)
{
    expectEachFailedWriteReported(kitVariant(), toolList, installed);
    EXPECT_EQ(menuEntries().size(), 2);
    EXPECT_EQ(platform::listFolder(home("my/tool")), QStringList({"app", "app.hlp"}));
}

TEST_F(KitSetup, AMissingOrBadListKeepsTheFormFromOpening)
{
    EXPECT_TRUE(installer::Tinstala(kitVariant()).SetupIniMissing());
    EXPECT_EQ(desktop.takeMessages(), QStringList{"Missing SETUP.INI. Aborting..."});

    open("..\\app|[PATH]|c:\\t");
    EXPECT_TRUE(form->SetupIniMissing());
    EXPECT_TRUE(desktop.takeMessages().value(0).startsWith("Bad SETUP.INI"));
}
