#include "tests/support/installing.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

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
    file.close();
    EXPECT_EQ(QProcess::execute("mscompress", {file.fileName()}), 0);
    return contents(file.fileName() + u'_');
}

std::vector<MenuEntry> menuEntries()
{
    std::vector<MenuEntry> entries;
    const QDir folder(QDir::homePath() + "/.local/share/applications");
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        MenuEntry& entry = entries.emplace_back(MenuEntry{file.filePath(), {}});
        EXPECT_EQ(QProcess::execute("desktop-file-validate", {entry.file}), 0);
        for (const QString& line : QString::fromUtf8(contents(entry.file)).split(u'\n'))
            entry.keys[line.section(u'=', 0, 0)] = line.section(u'=', 1);
    }
    std::ranges::sort(entries, {}, [](const MenuEntry& entry) {
        return std::pair(entry.keys["Name"], entry.keys["Exec"]);
    });
    return entries;
}

} // namespace support
