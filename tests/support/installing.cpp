/*
 * Gives installation tests their tools: packing bytes, recording a folder's state, reading menu
 * items and making writes run out of room. The two limiting classes act in their constructors and
 * undo it in their destructors, so a limit lasts as long as its object. The free functions report
 * trouble as test failures that do not stop them, and still return a value.
 */
#include "tests/support/installing.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>

namespace support {
namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace

QByteArray packed(const QByteArray& bytes)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("file"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing writes out what is buffered, before another process reads the file.
    file.close();
    EXPECT_EQ(QProcess::execute("mscompress", {file.fileName()}), 0);
    // The packed file lies beside the first with an underscore added, and is read before the
    // folder is removed.
    return contents(file.fileName() + u'_');
}

QMap<QString, QByteArray> diskSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> snapshot;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        QByteArray& value = snapshot[entry.filePath()];
        // Links come first, since the other questions follow them and would take a link to a
        // folder for a folder.
        if (entry.isSymLink())
            value = "link to " + entry.symLinkTarget().toUtf8();
        else if (entry.isDir())
            value = "folder";
        else
            value = (entry.isExecutable() ? "program: " : "file: ") + contents(entry.filePath());
    }
    return snapshot;
}

SmallDisk::SmallDisk(const QString& folder, int kilobytes, int inodes) : m_folder(folder)
{
    QDir().mkpath(folder);
    QByteArray options = "size=" + QByteArray::number(kilobytes) + 'k';
    if (inodes > 0)
        options += ",nr_inodes=" + QByteArray::number(inodes);
    // Mounting needs rights that the test may lack. Failure leaves an ordinary folder without a
    // limit, so ask mounted() before relying on it.
    m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                        options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    // Detaching works even while files on the disk are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so it can be raised again without special rights. An unlimited
    // value becomes -1 here and turns back unchanged in the destructor.
    m_previous = static_cast<long long>(limit.rlim_cur);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Without this the system ends the program rather than fail the write.
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(m_previous);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

std::vector<MenuEntry> menuEntries()
{
    std::vector<MenuEntry> entries;
    const QDir folder(QDir::homePath() + "/.local/share/applications");
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        MenuEntry& entry = entries.emplace_back(MenuEntry{file.filePath(), {}});
        EXPECT_EQ(QProcess::execute("desktop-file-validate", {entry.file}), 0);
        // Only the first equals sign divides: "Exec=a --x=1" gives the key Exec and the value "a
        // --x=1". A line without one becomes a key with an empty value.
        for (const QString& line : QString::fromUtf8(contents(entry.file)).split(u'\n'))
            entry.keys[line.section(u'=', 0, 0)] = line.section(u'=', 1);
    }
    std::ranges::sort(entries, {}, [](const MenuEntry& entry) {
        return std::pair(entry.keys["Name"], entry.keys["Exec"]);
    });
    return entries;
}

} // namespace support
