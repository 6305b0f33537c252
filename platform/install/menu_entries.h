#pragma once

#include "platform/created_entries.h"

#include <QStandardPaths>
#include <QStringList>

#include <optional>
#include <vector>

// The user's application menu, in the freedesktop formats. Writing an entry again replaces it.
// Failures throw `FileError`.
namespace platform {

struct MenuItem {
    QString group;
    /// Started in its own folder; a document goes to the desktop's opener.
    QString program;
    QString title;
    /// The menu keeps a copy. Without a readable one the item gets the default icon.
    QString iconFile;
};

/// Writes menu entries, and can put the menu back as it found it.
class MenuWriter {
public:
    /// Makes the submenu `group`. Items of the group without a name are filed by the desktop.
    void writeGroup(const QString& group);
    /// An item replaces the one for the same program, so each folder keeps its own.
    void writeItem(const MenuItem& item);

    /// Gives each file that it replaced its earlier bytes again, and removes those that it added
    /// and the folders that it made for them.
    void undo();

private:
    QString store(QStandardPaths::StandardLocation location, const QString& name,
                  const QByteArray& bytes);
    QString storeData(const QString& name, const QByteArray& bytes);
    QString storeIcon(const QString& id, const QString& iconFile);

    struct Written {
        QString path;
        /// None for a file that it added.
        std::optional<QByteArray> earlier;
    };
    std::vector<Written> m_written;
    CreatedEntries m_madeFolders;
};

} // namespace platform
