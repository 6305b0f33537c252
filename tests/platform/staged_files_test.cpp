/*
 * Runs StagedFiles against a real folder: begin names the folder, write stages bytes, install puts
 * them in place, and keep or undo ends the run. The static recover puts right what a failed run
 * left behind. The fixture lays down three older files, and the tests compare disk contents,
 * permissions and the exact text of FileError. Entries whose names begin with .scribant- belong to
 * the run itself, so the snapshots leave them out.
 */
#include "platform/install/staged_files.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "tests/support/installing.h"
#include "tests/support/sandbox.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/stat.h>

using namespace platform;

namespace {

class StagedFilesTest : public support::Sandbox {
protected:
    StagedFilesTest()
    {
        for (const char* name : {"a", "b", "c"})
            write("install/" + QString(name), "older " + QByteArray(name));
    }

    /// Stages newer bytes for a, b and c in the run `files`.
    void stageNewer(StagedFiles& files) const
    {
        files.begin(path("install"));
        for (const char* name : {"a", "b", "c"})
            files.write(path("install/" + QString(name)), "newer " + QByteArray(name), false);
    }

    /// What the user sees: hidden entries of a run under way are left out.
    QMap<QString, QByteArray> snapshot() const
    {
        // The key is a path, so the slash in the pattern drops an entry of that name as well as
        // what lies beneath such a folder: install/.scribant-earlier-1 goes, install/a stays.
        QMap<QString, QByteArray> entries = support::diskSnapshot(path());
        entries.removeIf([](const auto& entry) { return entry.key().contains("/.scribant-"); });
        return entries;
    }

    mode_t modeOf(const QString& name) const
    {
        // Zeroed first, so a failing stat yields mode 0, which matches no expected value here.
        // stat follows links, and the mask drops the file type bits.
        struct stat status {};
        ::stat(qPrintable(path(name)), &status);
        return status.st_mode & 07777;
    }

    static std::string message(const FileError& error) { return error.what(); }
};

} // namespace

TEST_F(StagedFilesTest, ATargetThatChangedBeforeItsTurnFailsTheRunAndStays)
{
    const struct {
        const char* change;
        std::function<void()> changeB;
        std::string cause;
    } cases[] = {
        {"a folder in its place",
         [&] {
             QFile::remove(path("install/b"));
             QDir().mkdir(path("install/b"));
         },
         "Not a regular file"},
        {"written again in place",
         [&] {
             // The destructor closes the file when the lambda returns, so the added bytes are on
             // disk before install runs.
             QFile file(path("install/b"));
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write(" and more");
         },
         "Another program changed it during the installation"},
        {"deleted and made again",
         [&] {
             // "other b" is as long as "older b", so the change has to be noticed by something
             // other than the size.
             QFile::remove(path("install/b"));
             write("install/b", "other b");
         },
         "Another program changed it during the installation"},
    };
    for (const auto& [change, changeB, cause] : cases) {
        SCOPED_TRACE(change);
        // The case before may have left a folder or a file here. Each of these two calls clears
        // one kind and does nothing for the other.
        QDir(path("install/b")).removeRecursively();
        QFile::remove(path("install/b"));
        write("install/b", "older b");
        StagedFiles files;
        stageNewer(files);
        // The change must fall between staging and installing, as the run compares b with what it
        // found earlier. The snapshot comes after it, so it holds the other program's b next to
        // the older a and c, and a failed install must leave exactly that.
        changeB();
        const auto changed = snapshot();
        try {
            files.install();
            ADD_FAILURE() << "installed";
        } catch (const FileError& error) {
            EXPECT_EQ(message(error),
                      "Cannot create file " + path("install/b").toStdString() + ": " + cause);
        }
        EXPECT_EQ(snapshot(), changed);
    }

    // A file that another program makes where the run found none is as much in the way.
    StagedFiles files;
    files.begin(path("install"));
    files.write(path("install/new"), "new", false);
    write("install/new", "another program's");
    EXPECT_THROW(files.install(), FileError);
    EXPECT_EQ(read("install/new"), "another program's");
}

TEST_F(StagedFilesTest, AnUndoThatFailsSaysWhatItCouldNotPutBackAndTheNextRunDoes)
{
    const auto before = snapshot();
    // c cannot take its place, and then b cannot be put back.
    int renamesOfB = 0;
    // The counter moves only on renames onto b, thanks to the short circuit. The first puts the
    // newer b in place and passes; the second, which should bring the older b back after c has
    // failed, is refused.
    setWriteFault([&](const QString& target, WriteStep step) {
        return step == WriteStep::Rename && (target.endsWith("/install/c") ||
                                             (target.endsWith("/install/b") && ++renamesOfB == 2));
    });
    StagedFiles files;
    stageNewer(files);
    QString told;
    try {
        files.install();
    } catch (const FileError& error) {
        told = error.what();
    }
    // Cleared before the first ASSERT can leave the test, because the lambda refers to a local
    // counter, and because recover has to rename files again.
    setWriteFault({});
    const QStringList lines = told.split(u'\n');
    ASSERT_EQ(lines.size(), 2) << told.toStdString();
    EXPECT_EQ(lines[0], "Cannot create file " + path("install/c") + ": Input/output error");
    EXPECT_TRUE(lines[1].startsWith(path("install/b") +
                                    " could not be put back: Input/output error. Its earlier copy "
                                    "is " +
                                    path("install/.scribant-earlier-")));
    // Takes what follows the phrase and drops the last character, which ends the sentence and is
    // not part of the path.
    const QString copy = lines[1].section("Its earlier copy is ", 1).chopped(1);
    EXPECT_EQ(read(copy), "older b");
    EXPECT_EQ(read("install/b"), "newer b");

    // The object files still exists here, so a failed install must not count as a run under way,
    // or recover would leave b as it is.
    EXPECT_EQ(StagedFiles::recover(path("install")), QStringList());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(StagedFilesTest, OneRunAtATimeAndTheSecondIsToldWhichProgramHasTheFolder)
{
    StagedFiles first;
    first.begin(path("install"));
    StagedFiles second;
    try {
        second.claim(path("install"));
        ADD_FAILURE() << "claimed twice";
    } catch (const FileError& error) {
        // Both runs live in this process, so the holder named in the message is the test program
        // itself.
        EXPECT_EQ(message(error),
                  QString("Another installation into %1 is under way: %2 (process %3).")
                      .arg(path("install"), QCoreApplication::applicationFilePath())
                      .arg(QCoreApplication::applicationPid())
                      .toStdString());
    }
    // Nor does a later run take for stopped a run that is under way.
    EXPECT_EQ(StagedFiles::recover(path("install")), QStringList());
    EXPECT_TRUE(QFileInfo::exists(path("install/.scribant-installing")));
    // Ending the first run frees the folder. The claim after it would throw, and so fail the test,
    // if the record were still in force.
    first.undo();
    second.claim(path("install"));
}

TEST_F(StagedFilesTest, AReplacedFileKeepsItsPermissionsAndALinkLeadsToTheNewFile)
{
    ::chmod(qPrintable(path("install/a")), 0640);
    ::chmod(qPrintable(path("install/b")), 0700);
    QFile::link(write("elsewhere/c", "older c"), path("install/link"));
    QFile::link(path("not there"), path("install/dangling"));
    StagedFiles files;
    files.begin(path("install"));
    // The last argument marks a program. Execute permission is added for those who may read: 0640
    // lets owner and group read, so the result is 0750. Passing false for b takes nothing away,
    // and 0700 stays.
    files.write(path("install/a"), "newer a", true);
    files.write(path("install/b"), "newer b", false);
    files.write(path("install/link"), "newer c", false);
    EXPECT_THROW(
        {
            try {
                // The inner try checks the text and throws again, so that EXPECT_THROW still sees
                // the error. The refused write must not spoil the run, which installs the other
                // three files afterwards.
                files.write(path("install/dangling"), "x", false);
            } catch (const FileError& error) {
                EXPECT_EQ(message(error),
                          "Cannot create file " + path("install/dangling").toStdString() +
                              ": It is a link to " + path("not there").toStdString() +
                              ", which is not there");
                throw;
            }
        },
        FileError);
    files.install();
    EXPECT_EQ(files.keep(), QStringList());

    // A program can still be run; otherwise the permissions are what the user gave.
    EXPECT_EQ(modeOf("install/a"), 0750);
    EXPECT_EQ(modeOf("install/b"), 0700);
    EXPECT_TRUE(QFileInfo(path("install/link")).isSymLink());
    EXPECT_EQ(read("elsewhere/c"), "newer c");
    EXPECT_EQ(listFolder(path("elsewhere")), QStringList{"c"});
}

TEST_F(StagedFilesTest, ARecordTouchesOnlyWhatARunOfThisUserMade)
{
    write("victim", "the user's");
    // Builds a record that lists victim as a file of the run and stops in the middle of undoing,
    // so a recover that believed it would act on victim. Each case below spoils one thing that
    // would make it believable.
    const auto record = [&](const QByteArray& run) {
        return "Scribant installation record 1\nrun " + run + "\nprogram 1 x\nfolder " +
               QFile::encodeName(path()) + "/\nfile - " + QFile::encodeName(path("victim")) +
               "\ninstalling\nundoing\n";
    };
    const QString recordFile = path("install/.scribant-installing");
    // Ends in the same 0000abcd that the records give as their run, and lies beside victim, not in
    // the install folder.
    const QString hidden = path(".scribant-install-0000abcd");
    const struct {
        const char* record;
        std::function<void()> prepare;
    } cases[] = {
        {"without the run's hidden folder beside the file",
         [&] { write(recordFile, record("0000abcd")); }},
        {"whose hidden folder is another user's",
         [&] {
             write(recordFile, record("0000abcd"));
             QDir().mkdir(hidden);
             // Giving a folder to another user needs root's rights, so the check fails when the
             // tests run without them.
             EXPECT_EQ(::chown(qPrintable(hidden), 65534, 65534), 0);
         }},
        {"of another user",
         [&] {
             write(recordFile, record("0000abcd"));
             QDir().mkdir(hidden);
             EXPECT_EQ(::chown(qPrintable(recordFile), 65534, 65534), 0);
         }},
        {"whose run leads out of its folder", [&] { write(recordFile, record("../..")); }},
    };
    for (const auto& [what, prepare] : cases) {
        SCOPED_TRACE(what);
        prepare();
        // The list is empty for a refused record as well as for a complete recovery, so only the
        // contents of victim show that nothing was touched.
        EXPECT_EQ(StagedFiles::recover(path("install")), QStringList());
        EXPECT_EQ(read("victim"), "the user's");
        QFile::remove(recordFile);
        QDir().rmdir(hidden);
    }
}
