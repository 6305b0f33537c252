#pragma once

#include <QString>

// The user's application menu, in the freedesktop formats. Writing an entry again replaces it.
// Failures throw `FileError`.
namespace platform {

/// Makes the submenu `group`. Items of the group without a name are filed by the desktop.
void writeMenuGroup(const QString& group);

struct MenuItem {
    QString group;
    /// Started in its own folder; a document goes to the desktop's opener.
    QString program;
    QString title;
    /// The menu keeps a copy. Without a readable one the item gets the default icon.
    QString iconFile;
};

void writeMenuItem(const MenuItem& item);

} // namespace platform
