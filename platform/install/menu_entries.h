#pragma once

#include "platform/install/staged_files.h"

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

/// Writes menu entries as files of an installation, which puts them in place together with its
/// other files and can put the menu back as it found it.
class MenuWriter {
public:
    explicit MenuWriter(StagedFiles& files) : m_files(files) {}

    /// Makes the submenu `group`. Items of the group without a name are filed by the desktop.
    void writeGroup(const QString& group);
    /// An item replaces the one for the same program, so each folder keeps its own.
    void writeItem(const MenuItem& item);

private:
    /// Gives the path of the file `name` in the user's `folder`.
    QString store(const QString& folder, const QString& name, const QByteArray& bytes);
    QString storeData(const QString& name, const QByteArray& bytes);
    QString storeIcon(const QString& id, const QString& iconFile);

    StagedFiles& m_files;
};

} // namespace platform
