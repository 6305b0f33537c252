#pragma once

#include "platform/install/menu_entries.h"

#include <QString>
#include <QStringList>

namespace platform {

/// "[verb(first, second)]" with its line end. An argument that the syntax would take apart is put
/// in double quotes, its own quotes doubled.
QString programManagerCommand(const QString& verb, const QStringList& arguments);

/// A conversation with the Program Manager, whose groups are submenus of the application menu:
///
///     [CreateGroup(name)]
///     [AddItem(program, title)]
///     [AddItem(program, title, icon file)]
///
/// An item goes into the group named last.
///
/// The entries are files of the installation `files`, and take their places with its other files.
class ProgramManager {
public:
    explicit ProgramManager(StagedFiles& files) : m_menu(files) {}

    /// Throws `Error` for any other command and for an entry that cannot be written.
    void execute(const QString& command);

private:
    QString m_group;
    MenuWriter m_menu;
};

} // namespace platform
