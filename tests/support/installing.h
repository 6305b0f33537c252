#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

namespace support {

/// `bytes` as mscompress packs them.
QByteArray packed(const QByteArray& bytes);

/// An item of the application menu: its file and the keys in it, values as written.
struct MenuEntry {
    QString file;
    QMap<QString, QString> keys;
};

/// Everything under `folder`, hidden files too, without following links: each path with a file's
/// bytes and whether it is executable, a link's target or a folder's mark.
QMap<QString, QByteArray> diskSnapshot(const QString& folder);

/// A small disk of its own mounted on `folder` for the test's life, where the system lets the test
/// mount one. With `inodes` it holds no more files and folders than that.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kilobytes, int inodes = 0);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

/// Lets no file grow beyond `bytes` while it lives; a write beyond fails with "File too large".
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long long m_previous;
};

/// The user's menu items, sorted by title and command. The test fails for one that
/// desktop-file-validate objects to.
std::vector<MenuEntry> menuEntries();

} // namespace support
