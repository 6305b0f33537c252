/*
 * Turns names and files into a path and an argument list, which desktop().launch() then starts.
 * startProgram() searches through findProgram(), while the text editor and xdg-open go through
 * startTool(). The editor takes the longest way: xdg-mime names a menu entry, the entry's file
 * yields a command, and the command's first word is looked up as a tool. A step that finds nothing
 * hands on an empty value, which the public functions turn into false.
 */
#include "platform/programs.h"

#include "platform/desktop.h"
#include "platform/file_names.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

QString findProgram(const QString& name)
{
    if (name.isEmpty())
        return {};
    // Empty entries are dropped: "/usr/bin::/bin" gives two folders, where a shell would read the
    // gap as the current folder.
    const QStringList path = qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString& folder : QStringList{currentFolder(), programFolder()} + path) {
        const QFileInfo file(
            resolvePath(isAbsoluteName(name) ? name : withSeparator(folder) + name));
        if (file.isFile() && file.isExecutable())
            return file.filePath();
    }
    return {};
}

/// The menu entry of the default program for plain text; empty when there is none.
QString textEditorEntry()
{
    QProcess query;
    query.start("xdg-mime", {"query", "default", "text/plain"});
    // Blocks the caller while the tool runs. If it cannot start, the output is empty and so is the
    // entry.
    query.waitForFinished(5000);
    const QString id = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    return id.isEmpty() ? id : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
}

/// The command of a menu entry without its field codes, inside a terminal where it asks for one.
QStringList entryCommand(const QString& entry)
{
    QFile file(entry);
    if (entry.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QStringList command;
    bool needsTerminal = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Later groups, such as extra menu actions, can have an Exec line of their own, which
        // would replace the command already found.
        if (line.startsWith(u'[') && !command.isEmpty())
            break;
        if (line.startsWith("Exec="))
            command = QProcess::splitCommand(QStringView(line).sliced(5));
        needsTerminal = needsTerminal || line.trimmed() == "Terminal=true";
    }
    // "Exec=gedit %U" leaves only "gedit"; startTextEditor() appends the file itself.
    command.removeIf([](const QString& word) { return word.size() == 2 && word[0] == u'%'; });
    return needsTerminal && !command.isEmpty() ? QStringList{"x-terminal-emulator", "-e"} + command
                                               : command;
}

/// The desktop's own tools come from the PATH alone: the current folder is the publication's.
bool startTool(const QString& name, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(name);
    return !path.isEmpty() && desktop().launch(path, arguments);
}

} // namespace

bool startProgram(const QString& name, const QStringList& arguments)
{
    const QString path = findProgram(name);
    return !path.isEmpty() && desktop().launch(path, arguments);
}

bool startTextEditor(const QString& file)
{
    QStringList command = entryCommand(textEditorEntry());
    if (command.isEmpty())
        return false;
    if (!file.isEmpty())
        command << resolvePath(file);
    return startTool(command.front(), command.sliced(1));
}

bool openWithDesktop(const QString& file)
{
    return fileExists(file) && startTool("xdg-open", {resolvePath(file)});
}

} // namespace platform
