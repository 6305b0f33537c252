/*
 * Runs the kit installer's form on packed source files in a sandbox and checks what lands on the
 * disk, in the menu and in the message boxes. KitSetup packs four sources before a test begins;
 * the test then writes a SETUP.INI and creates the form through open or openExactly, and drives it
 * by install() or by single keys. Faults come from a write hook and a disk probe, which have to be
 * set before the run they are to hit. Reading the boxes with takeMessages or expectFailure empties
 * them, so a later check sees what came after.
 */
#include "platform/files.h"
#include "platform/install/disks.h"
#include "platform/install/lz_expand.h"
#include "tests/installer/installer_fixture.h"

#include <QCryptographicHash>
#include <QImage>
#include <QProgressBar>

using installer::kitVariant;
using support::menuEntries;

namespace {

// Uses the looser forms a line may take: a letter after a comma picks another folder (S the system
// folder, w the one above it), spaces around a value are dropped, and the second [EXE] has no
// [ICON] and spells tool.EXE in lower case. The path c:\my\tool becomes my/tool in the home
// folder.
const QByteArray toolList = "app|app.hlp|lib.dll, S|tool.EXE,   w|[SIZE]|12500|[GROUP]|My Tools|"
                            "[ICON]|My Tool|[EXE]|app|[EXE]|tool.exe|[SETUPTIT]|My Tool 1.0|"
                            "[PATH]|  c:\\my\\tool  |";

class KitSetup : public InstallerFixture {
protected:
    // Packs the sources without a prefix, so a test starts with no SHA256SUMS.
    KitSetup() { packSources({}); }

    /// With the list of their checksums that the kit's build writes.
    void packSources(const QByteArray& prefix) const
    {
        QByteArray checksums;
        for (const QString name : {"app", "app.hlp", "lib.dll", "tool.EXE"}) {
            const QByteArray bytes = prefix + contentOf(name);
            write(source(name.chopped(1) + u'_'), support::packed(bytes));
            // The sum is taken over the unpacked bytes under the unpacked name, so it tests the
            // result of the expansion and not the packed file.
            checksums += QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() +
                         "  " + name.toLatin1() + '\n';
        }
        // Without a prefix no list is written, but one from an earlier call stays; a caller that
        // goes back to the plain files has to remove it.
        if (!prefix.isEmpty())
            write(source("SHA256SUMS"), checksums);
    }

    void open(const QByteArray& list) { InstallerFixture::open(kitVariant(), list); }

    /// Calls `action` once, as the file `name` is about to be written.
    static void whenWriting(const QString& name, const std::function<void()>& action)
    {
        platform::setWriteFault(
            [name, action, done = false](const QString& path, platform::WriteStep) mutable {
                // The path is tested first, so that files written earlier do not use up the flag.
                // The flag lives in the closure, hence the mutable lambda.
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
    // No [ICON] belongs to this program, so its title is the name as [EXE] spells it, while Exec
    // below has the spelling of the installed file, tool.EXE.
    EXPECT_EQ(entries[1].keys["Name"], "tool.exe");
    EXPECT_EQ(entries[1].keys["Exec"], u'"' + home(".local/share/scribant/tool.EXE") + u'"');
    EXPECT_TRUE(entries[1].keys["Icon"].endsWith("default.svg"));
}

TEST_F(KitSetup, PausesOnTheFullGaugeThenBlinksUntilExit)
{
    open(toolList);
    // Only Enter is pressed: install() would cut the pause short, and the state between the
    // copying and the menu entries could not be seen.
    pressEnter();
    EXPECT_TRUE(control<QWidget>("copiando").isVisible());
    EXPECT_EQ(control<QProgressBar>("Gauge1").text(), "100%");
    EXPECT_EQ(control<QPushButton>("ButCerrar").text(), "Cancel");
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_TRUE(menuEntries().empty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return control("infoCopy").isHidden(); }, 60'000));
    EXPECT_TRUE(succeeded());
    EXPECT_EQ(control("informa").text(), "");
    EXPECT_FALSE(control<QWidget>("Instala").isEnabled());
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KitSetup, TheGaugeCountsThousandsOfBytes)
{
    // The gauge is read as lib.dll is begun, when app (1500 bytes) and app.hlp (3500) are done:
    // 5000 bytes show as 5, and a size of 12500 as 13. With size 3000 the bar stays at 2, the
    // rounded 1500 bytes of app, because QProgressBar ignores a value above its maximum. The last
    // size, in bytes, would not fit an int.
    const std::tuple<QByteArray, int, int> cases[] = {
        {"12500", 5, 13}, {"0", 0, 1}, {"3000", 2, 3}, {"9000000000", 5, 9'000'000}};
    // A terabyte is free, so that the size of nine billion bytes is not refused.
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
        // Posted, not sent: the key waits in the queue until the run next handles events, after
        // app.hlp is written. The queue owns the event and deletes it.
        QCoreApplication::postEvent(form.get(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
    });
    install();
    expectFailure({"Cancel by user", failed});
    EXPECT_FALSE(platform::folderExists(home("my")));
    EXPECT_FALSE(platform::folderExists(home(".local")));

    // The hook has fired once and stays quiet, so this run on the same form goes through.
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
    // winSize is the part of size that goes below the home folder; the target gets the rest. With
    // 601 and 100 the target needs 501 of 500, so /mnt is full; with 600 and 100 both disks are
    // filled to the last byte and the run succeeds. On C both parts share one disk, so 101 fails
    // even when split into 60 and 41. One byte for D is refused, though the probe reports more
    // than that.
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
    // Looks at the form of the last case, so the case that fits has to stay at the end of the
    // table.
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

    // Edit1 still holds the last bad target, yet the one box names the system folder: without HOME
    // the run stops before it tries the target.
    qunsetenv("HOME");
    install();
    expectFailure({"Indeterminate WinSysDir"});
}

TEST_F(KitSetup, AMissingOrCutSourceFailsAndLeavesTheOlderFile)
{
    write(home("my/tool/app.hlp"), "older");
    desktop.answers = {platform::Answer::Yes, platform::Answer::Yes};
    open(toolList);
    // The expected boxes show the order of the checks: a cut file is noticed after the overwrite
    // question has been answered, a missing one before it is asked.
    write(source("app.hl_"), read(source("app.hl_")).chopped(1));
    install();
    expectFailure({overwriteQuestion,
                   failed + u'\n' + source("app.hl_") + ": The compressed file is damaged"});

    QFile::remove(source("app.hl_"));
    install();
    // Read before expectFailure, which empties the recorded messages.
    EXPECT_EQ(desktop.messages.at(0).title, "Error!");
    expectFailure({"File " + source("app.hl_") + " is missing", failed});
    EXPECT_EQ(platform::listFolder(home("my/tool")), QStringList{"app.hlp"});
    EXPECT_EQ(read(home("my/tool/app.hlp")), "older");
}

TEST_F(KitSetup, EachFailureIsToldWithItsCauseAndInstallsNoBrokenFile)
{
    const QByteArray list = QByteArray(toolList).replace('|', "\r\n");
    const QByteArray packedHelp = read(source("app.hl_"));
    const auto damaged = [&](qsizetype position, const QByteArray& bytes) {
        // Captures by copy, since the returned function runs after position and bytes have gone.
        return [=, this] {
            write(source("app.hl_"), QByteArray(packedHelp).replace(position, bytes.size(), bytes));
        };
    };
    const QString damage = failed + u'\n' + source("app.hl_") + ": The compressed file is damaged";
    // The bad lists are cut from toolList. A key cut in the middle is told as a cut list when its
    // line end is missing, and as an unknown key when the line end is there.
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
        // open would add the missing line end and so hide the cut list.
        openExactly(kitVariant(), bytes);
        if (!form->SetupIniMissing())
            install();
        platform::setWriteFault({});
        EXPECT_EQ(desktop.takeMessages(), messages);
        EXPECT_FALSE(succeeded());
        EXPECT_FALSE(platform::fileExists(home("my/tool/app.hlp")));
        // The hint that the path field shows when the list gives no path must not be taken for a
        // folder.
        EXPECT_FALSE(platform::folderExists("Check SETUP.INI"));
        EXPECT_TRUE(menuEntries().empty());
        QDir(home("my")).removeRecursively();
    }
}

TEST_F(KitSetup, AFailedMenuEntryTakesAwayWhatTheRunAddedToTheMenu)
{
    const QString local = home(".local/share/");
    // Was there before the run, so the clean-up must spare it although it shares a folder with
    // what the run adds.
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
    // The helper ends with a run that succeeded, so a complete installation is checked here: two
    // entries, and nothing left over beside the two files.
    EXPECT_EQ(menuEntries().size(), 2);
    EXPECT_EQ(platform::listFolder(home("my/tool")), QStringList({"app", "app.hlp"}));
}

TEST_F(KitSetup, AMissingOrBadListKeepsTheFormFromOpening)
{
    // Has to come before open, which writes the first setup.ini of this test.
    EXPECT_TRUE(installer::Tinstala(kitVariant()).SetupIniMissing());
    EXPECT_EQ(desktop.takeMessages(), QStringList{"Missing SETUP.INI. Aborting..."});

    open("..\\app|[PATH]|c:\\t");
    EXPECT_TRUE(form->SetupIniMissing());
    EXPECT_TRUE(desktop.takeMessages().value(0).startsWith("Bad SETUP.INI"));
}

TEST_F(KitSetup, AFailedOrCancelledRunLeavesTheDiskAndTheMenuAsItFoundThem)
{
    const QString packedHelp = source("app.hl_");
    const QString damage = failed + u'\n' + packedHelp + ": The compressed file is damaged";
    std::optional<support::FileSizeLimit> limit;
    // A kit without its list of checksums, as another builder may make it.
    const auto largeHelp = [&] {
        write(source("app.hl_"), support::packed(QByteArray(20'000, 'h')));
        // The list has to go, as its sum for app.hlp no longer matches and would be told instead
        // of the size limit. The limit starts last, so that it does not touch the preparation.
        QFile::remove(source("SHA256SUMS"));
        limit.emplace(10'000);
    };
    const auto pressEscape = [this] {
        // install() would skip the pause. The Escape has to come when the files are copied and the
        // menu entries are not yet made.
        QTest::keyClick(&control<QLineEdit>("Edit1"), Qt::Key_Return);
        EXPECT_TRUE(control<QTimer>("Timer2").isActive());
        QTest::keyClick(form.get(), Qt::Key_Escape);
    };
    // A single bit in the packed text that still gives a file of the right length.
    const auto flipABit = [&] {
        const QByteArray whole = read(packedHelp);
        for (qsizetype position = 14; position < whole.size(); ++position) {
            QByteArray flipped = whole;
            flipped[position] = static_cast<char>(flipped[position] ^ 0x04);
            try {
                // Equal length is asked for so that the length cannot give the change away, which
                // leaves it to the checksum. Flips that the expansion refuses throw and are passed
                // over.
                if (platform::expandLz(flipped).size() == platform::expandLz(whole).size()) {
                    write(packedHelp, flipped);
                    return;
                }
            } catch (const platform::Error&) {
            }
        }
        ADD_FAILURE() << "no bit gives a file of the right length";
    };
    const QString secondItem = home(".local/share/applications/");
    const struct {
        QByteArray list;
        std::function<void()> prepare;
        std::function<void()> run;
        QStringList messages;
    } cases[] = {
        {toolList,
         largeHelp,
         {},
         {overwriteQuestion,
          failed + "\nCannot create file " + home("my/tool/app.hlp") + ": File too large"}},
        {toolList,
         [&] { write(packedHelp, read(packedHelp).replace(4, 4, QByteArray(4, '\0'))); },
         {},
         {overwriteQuestion, damage}},
        {toolList,
         flipABit,
         {},
         {overwriteQuestion,
          failed + u'\n' + packedHelp + ": The file does not match its checksum in SHA256SUMS"}},
        {toolList, {}, pressEscape, {overwriteQuestion, "Cancel by user", failed}},
        // The first item is rewritten into the new group before the second fails.
        {QByteArray(toolList).replace("My Tools", "Other Tools"),
         [&] {
             for (const QString& name : platform::listFolder(secondItem)) {
                 if (name.contains("tool-exe"))
                     QFile::setPermissions(secondItem + name, QFile::ReadOwner);
             }
         },
         {},
         {overwriteQuestion, "%1: The file is read-only", failed}},
        {QByteArray(toolList).replace("[EXE]|app|", "[EXE]|app.exe|"),
         {},
         {},
         {"Bad SETUP.INI: \"app.exe\" in \"[EXE]\" names no file that is installed."}},
        // A first installation leaves nothing either.
        {QByteArray(toolList).replace("my\\tool", "fresh"),
         largeHelp,
         {},
         {failed + "\nCannot create file " + home("fresh/app.hlp") + ": File too large"}},
    };
    for (const auto& [list, prepare, run, messages] : cases) {
        SCOPED_TRACE(list.toStdString());
        QDir(QDir::homePath()).removeRecursively();
        QDir().mkpath(QDir::homePath());
        packSources({});
        // packSources({}) writes no list and would leave the one of the case before, whose sums
        // belong to the newer files.
        QFile::remove(source("SHA256SUMS"));
        open(toolList);
        install();
        ASSERT_TRUE(succeeded());
        // New contents for the four sources, so that a file wrongly left replaced shows in the
        // snapshot.
        packSources("newer ");
        if (prepare)
            prepare();
        // Taken after prepare, whose own changes in the home folder are part of what must be kept.
        const auto before = support::diskSnapshot(QDir::homePath());

        desktop.answers = {platform::Answer::Yes};
        open(list);
        // A list that is refused never shows the form, so there is nothing to run; an empty run
        // stands for install().
        if (!form->SetupIniMissing())
            run ? run() : install();
        limit.reset();
        QStringList told = desktop.takeMessages();
        // The menu file is named by a hash.
        for (QString& message : told) {
            if (message.endsWith(".desktop: The file is read-only"))
                message = "%1: The file is read-only";
        }
        EXPECT_EQ(told, messages);
        EXPECT_FALSE(succeeded());
        EXPECT_EQ(support::diskSnapshot(QDir::homePath()), before);
    }
}

TEST_F(KitSetup, ASecondInstallerIntoTheSameFolderIsRefusedAndToldWhichRuns)
{
    open(toolList);
    pressEnter();
    // The first run waits before its menu entries, and has the folder.
    ASSERT_TRUE(control<QTimer>("Timer2").isActive());
    installer::Tinstala second(kitVariant());
    second.show();
    QTest::keyClick(second.findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
    EXPECT_EQ(desktop.takeMessages(),
              QStringList(QString("Another installation into %1 is under way: %2 (process %3).")
                              .arg(home("my/tool"), QCoreApplication::applicationFilePath())
                              .arg(QCoreApplication::applicationPid())));
    EXPECT_TRUE(second.findChild<QWidget*>("Instala")->isEnabled());

    control<QTimer>("Timer2").start(0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return succeeded(); }, 60'000));
    EXPECT_EQ(read(home("my/tool/app")), contentOf("app"));
}
