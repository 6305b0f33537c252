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

/// The user's menu items, sorted by title and command. The test fails for one that
/// desktop-file-validate objects to.
std::vector<MenuEntry> menuEntries();

} // namespace support
