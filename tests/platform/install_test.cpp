/*
 * Follows the parts of an installation: unpacking files, finding the disk of a folder, and
 * building menu entries from Program Manager commands. The menu tests hold a conversation: a
 * ProgramManager executes commands against a StagedFiles that has begun, which then installs its
 * files and either keeps or undoes them. Results are read from the desktop's own files below the
 * home folder. The unpacking tests spoil a good packed file in one place at a time and expect an
 * Error.
 */
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/install/disks.h"
#include "platform/install/lz_expand.h"
#include "platform/install/program_manager.h"
#include "platform/install/staged_files.h"
#include "tests/support/installing.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTest>

using namespace platform;
using support::menuEntries;
using support::packed;
using testing::HasSubstr;

namespace {

QByteArray everyByteRepeated(int times)
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return bytes.repeated(times);
}

// Gives the menu tests their two ends: addItem runs one whole conversation, from begin to keep,
// and onlyFileIn reads back the single file that it should have left in a folder.
class Menu : public support::Sandbox {
protected:
    static void addItem(const QString& group, const QStringList& item)
    {
        StagedFiles files;
        files.begin(QDir::homePath());
        ProgramManager manager(files);
        manager.execute(programManagerCommand("CreateGroup", {group}));
        manager.execute(programManagerCommand("AddItem", item));
        files.install();
        EXPECT_EQ(files.keep(), QStringList());
    }

    std::string onlyFileIn(const QString& homeFolder) const
    {
        const QString folder = QDir::homePath() + homeFolder;
        EXPECT_EQ(listFolder(folder).size(), 1);
        // value(0) gives an empty name for an empty folder, so the failed count above is reported
        // without a crash.
        return read(folder + listFolder(folder).value(0)).toStdString();
    }
};

} // namespace

TEST(LzExpansion, RestoresWhatWasPackedAndPassesOtherFilesOn)
{
    // Text with repeats 256 bytes apart, one long run of a single byte, and nothing at all.
    for (const QByteArray& bytes : {everyByteRepeated(40), QByteArray(9000, 'x'), QByteArray()})
        EXPECT_EQ(expandLz(packed(bytes)), bytes);
    EXPECT_EQ(expandLz("SZ is not packed"), "SZ is not packed");
}

TEST(LzExpansion, FindsEveryCutAndAWrongLength)
{
    const QByteArray whole = packed(everyByteRepeated(3));
    // Starts at 0: a file with no bytes counts as cut short, and is not passed on as one that was
    // never packed.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_THROW(expandLz(whole.first(length)), Error) << length;

    constexpr int lengthField = 10;
    // The true length is 768, stored low byte first as 00 03 00 00. These say 767, 769, the
    // largest value and 0. The 4 is passed on because the zero bytes would end a C string early.
    for (const auto* length : {"\xFF\x02\0\0", "\x01\x03\0\0", "\xFF\xFF\xFF\xFF", "\0\0\0\0"})
        EXPECT_THROW(expandLz(QByteArray(whole).replace(lengthField, 4, length, 4)), Error);
}

TEST(LzExpansion, AFileWithMostOfTheSignatureIsDamaged)
{
    const QByteArray whole = packed(everyByteRepeated(3));
    // Each pair is a position and the bytes written over it. At most four of the first eight bytes
    // change, and the file must still be known as a damaged packed one.
    const std::pair<qsizetype, QByteArray> damages[] = {
        {0, "X"}, {7, "\x34"}, {0, "XZD"}, {4, QByteArray(3, '\0')}, {4, QByteArray(4, '\0')}};
    for (const auto& [position, bytes] : damages) {
        EXPECT_THROW(expandLz(QByteArray(whole).replace(position, bytes.size(), bytes)), Error)
            << position;
    }
    // Three matching letters are too few to make a text a packed file; the four of "SZDD" in the
    // next line are enough.
    EXPECT_EQ(expandLz("SZD is plain text"), "SZD is plain text");
    EXPECT_THROW(expandLz("SZDD is no plain text"), Error);
}

TEST(Disks, AFolderYetToBeMadeIsOnItsParentsDiskAndAMissingDriveHasNoRoom)
{
    const Disk disk = diskOf("c:\\not\\there");
    EXPECT_EQ(disk.mountPoint, diskOf(QDir::homePath()).mountPoint);
    EXPECT_TRUE(folderExists(disk.mountPoint));
    EXPECT_GT(disk.freeBytes, 0);
    // -1 tells a drive that is not there from a full disk, which would have 0 bytes free.
    EXPECT_EQ(diskOf("q:\\there").freeBytes, -1);
}

TEST_F(Menu, PlainArgumentsGoUnquotedAndOtherCommandsAreRefused)
{
    EXPECT_EQ(programManagerCommand("AddItem", {"c:\\mytool\\app.hlp", "My Tool Help"}),
              "[AddItem(c:\\mytool\\app.hlp, My Tool Help)]\r\n");
    StagedFiles files;
    for (const char* command : {"[DeleteGroup(a)]", "[AddItem(a)]", "CreateGroup(a)"})
        EXPECT_THROW(ProgramManager(files).execute(command), Error) << command;
}

TEST_F(Menu, AnItemIsFiledUnderItsGroupOnceAndKeepsItsIcon)
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::green);
    icon.save(path("icon.ico"));
    addItem("My Tools", {"c:\\mytool\\app.exe", "My Tool"});
    // The same program under the same name replaces the item before it; the next call names
    // another program and so adds a second entry.
    addItem("My Tools", {"c:\\mytool\\app.exe", "My Tool", path("icon.ico")});
    addItem("My Tools", {"c:\\other\\app.exe", "My Tool"});
    // The icon is still readable below, so the menu must hold its own copy.
    QFile::remove(path("icon.ico"));

    const auto entries = menuEntries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].keys["Exec"], "\"" + QDir::homePath() + "/other/app.exe\"");
    const auto& keys = entries[0].keys;
    EXPECT_EQ(keys["Exec"], "\"" + QDir::homePath() + "/mytool/app.exe\"");
    EXPECT_EQ(QImage(keys["Icon"]).pixelColor(5, 5), Qt::green);
    EXPECT_THAT(onlyFileIn("/.local/share/desktop-directories/"), HasSubstr("\nName=My Tools\n"));
    const QString directory = listFolder("c:/.local/share/desktop-directories").value(0);
    // A group shows up only if the menu file names both its category and its directory file.
    // chopped(1) takes off the semicolon that ends the list of categories.
    EXPECT_THAT(onlyFileIn("/.config/menus/applications-merged/"),
                AllOf(HasSubstr("<Category>" + keys["Categories"].chopped(1).toStdString() + "<"),
                      HasSubstr("<Directory>" + directory.toStdString() + "<")));
}

TEST_F(Menu, UndoPutsBackEveryFileThatTheConversationChanged)
{
    addItem("My Tools", {"c:\\mytool\\app.exe", "My Tool"});
    addItem("My Tools", {"c:\\mytool\\help.exe", "Help"});
    const auto before = support::diskSnapshot(QDir::homePath());
    const QString item = menuEntries().at(0).file;
    // This entry is the Help item, so the conversation below gets through two commands before its
    // last one fails on a file that it may not write.
    QFile::setPermissions(item, QFile::ReadOwner);

    StagedFiles files;
    files.begin(QDir::homePath());
    ProgramManager manager(files);
    manager.execute(programManagerCommand("CreateGroup", {"Other Tools"}));
    manager.execute(programManagerCommand("AddItem", {"c:\\mytool\\app.exe", "My Tool"}));
    EXPECT_THROW(
        manager.execute(programManagerCommand("AddItem", {"c:\\mytool\\help.exe", "Help"})),
        FileError);
    EXPECT_EQ(files.undo(), QStringList());
    // The snapshot was taken while the item could be written, so its rights are put back before
    // the two are compared.
    QFile::setPermissions(item, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(support::diskSnapshot(QDir::homePath()), before);

    // Folders that it made for the menu go too, as they are empty.
    QDir(QDir::homePath()).removeRecursively();
    QDir().mkpath(QDir::homePath());
    StagedFiles first;
    first.begin(QDir::homePath());
    ProgramManager(first).execute(programManagerCommand("CreateGroup", {"My Tools"}));
    first.install();
    // Undo still works after install, as long as the files have not been kept.
    EXPECT_EQ(first.undo(), QStringList());
    EXPECT_EQ(listFolder(QDir::homePath()), QStringList());
}

TEST_F(Menu, ADocumentGoesToTheOpenerAndABrokenIconGivesTheDefault)
{
    addItem("", {write("app.hlp", "text"), "Help", write("icon.ico", "no icon")});

    const auto entries = menuEntries();
    ASSERT_EQ(entries.size(), 1);
    // A help file is no program to run, so the entry hands it to the desktop's opener.
    EXPECT_EQ(entries[0].keys["Exec"], "xdg-open \"" + path("app.hlp") + "\"");
    EXPECT_FALSE(QImage(entries[0].keys["Icon"]).isNull());
}

TEST_F(Menu, HostileTextsStayTextAndTheDesktopStartsTheProgramInItsFolder)
{
    // Holds what could break out of each format on the way: quotes, commas and brackets of a
    // command, %f of an Exec line, $ and backquotes of a shell, and the markup of the menu file.
    const QString hostile = R"(a, "b")][AddItem(x, %f $HOME `id` <&=';)";
    const QString program = path(hostile + "/run.exe");
    copyProgram(write("script", "#!/bin/sh\ntouch \"started with $# arguments\"\n"),
                write(program, ""));
    // A raw line break in the name would start an Exec line of its own, and "../" in the group
    // could lead out of the menu's folder.
    addItem("../" + hostile, {program, hostile + "\nExec=evil"});

    const auto entries = menuEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].keys["Name"], hostile + "\\nExec=evil");
    EXPECT_THAT(onlyFileIn("/.local/share/desktop-directories/"),
                HasSubstr("\nName=../" + hostile.toStdString() + "\n"));
    EXPECT_EQ(QProcess::execute("gio", {"launch", entries[0].file}), 0);
    // The script leaves a file in its working folder that is named after the count of its
    // arguments, so this proves the folder and that %f brought in none. It may still be running
    // when gio returns, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return fileExists(path(hostile + "/started with 0 arguments")); }, 60'000));
}
