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
class ProgramManager {
public:
    /// Throws `Error` for any other command and for an entry that cannot be written.
    void execute(const QString& command);
    /// Puts the menu back as the conversation found it, after one of its commands failed.
    void undo() { m_menu.undo(); }

private:
    QString m_group;
    MenuWriter m_menu;
};

} // namespace platform
