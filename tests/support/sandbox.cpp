/*
 * Gives a test its own temporary folders and points the process at them: HOME, the current folder,
 * the program file and the desktop. The constructor notes the old folder and HOME before it
 * changes them, and the destructor puts them back. File helpers resolve names against the work
 * folder. The write-fault helpers hook into the platform's file steps and let them fail one after
 * the other.
 */
#include "tests/support/sandbox.h"

#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/install/disks.h"

#include <QDir>
#include <QProcess>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace support {

Sandbox::Sandbox() : m_previousFolder(QDir::currentPath()), m_previousHome(qgetenv("HOME"))
{
    for (const char* folder : {"home", "program", "work"})
        QDir(m_root.path()).mkdir(folder);
    qputenv("HOME", m_root.filePath("home").toLocal8Bit());
    platform::setProgramFile(m_root.filePath("program/program"));
    // With no name, path() is the work folder itself, which the loop above must have made by now.
    QDir::setCurrent(path());
    platform::setDesktop(&desktop);
}

Sandbox::~Sandbox()
{
    platform::setWriteFault({});
    platform::setDiskProbe({});
    platform::setDesktop(nullptr);
    // The process leaves the temporary folder here, before m_root, destroyed after this body,
    // deletes it.
    QDir::setCurrent(m_previousFolder);
    platform::setProgramFile({});
    qputenv("HOME", m_previousHome);
}

QString Sandbox::path(const QString& name) const
{
    // An absolute name passes through unchanged, so a path that write() gave can be handed to
    // read().
    return name.startsWith(u'/') ? name : m_root.filePath("work/" + name);
}

QString Sandbox::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    QDir().mkpath(QFileInfo(file).path());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
}

QByteArray Sandbox::read(const QString& name) const
{
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

QString sourceFile(const QString& name)
{
    return SOURCE_DIR "/" + name;
}

QString builtFile(const QString& name)
{
    return BIN_DIR "/" + name;
}

QStringList pdfPages(const QString& file)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", file, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
    // The tool ends each page with a form feed, so "a\fb\f" splits into "a", "b" and an empty
    // rest.
    pages.removeLast();
    return pages;
}

namespace {

platform::WriteStep failedStep = platform::WriteStep::Write;

} // namespace

void failEachWrite(const std::function<void()>& work, const std::function<void()>& check)
{
    // Work with three steps runs four times: runs 1 to 3 fail at that step and are checked, while
    // run 4 counts only 3 steps and ends the loop.
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE("failing step " + std::to_string(failing));
        int steps = 0;
        platform::setWriteFault([&](const QString&, platform::WriteStep step) {
            if (++steps != failing)
                return false;
            failedStep = step;
            return true;
        });
        work();
        // The hook refers to locals of this pass and would also count the disk steps of `check`,
        // so it goes first.
        platform::setWriteFault({});
        if (steps < failing) {
            EXPECT_GT(steps, 0) << "nothing was written";
            return;
        }
        check();
    }
}

QString failedStepCause()
{
    return platform::injectedCause(failedStep);
}

platform::WriteStep failedStepKind()
{
    return failedStep;
}

} // namespace support
