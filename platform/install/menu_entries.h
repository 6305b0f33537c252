#pragma once

#include <QStandardPaths>
#include <QStringList>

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

/// Writes menu entries, and can take away again those that it added.
class MenuWriter {
public:
    /// Makes the submenu `group`. Items of the group without a name are filed by the desktop.
    void writeGroup(const QString& group);
    /// An item replaces the one for the same program, so each folder keeps its own.
    void writeItem(const MenuItem& item);

    /// Removes the files that it wrote where there were none.
    void removeAdded();

private:
    QString store(QStandardPaths::StandardLocation location, const QString& name,
                  const QByteArray& bytes);
    QString storeData(const QString& name, const QByteArray& bytes);
    QString storeIcon(const QString& id, const QString& iconFile);

    QStringList m_added;
};

} // namespace platform
