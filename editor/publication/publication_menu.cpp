/*
 * Fills a menu whose commands act on one publication window, which newWindow creates and the
 * closed signal takes away again. The menu follows that window: commandsChanged and closed both
 * lead to updateCommands, which enables the save and copy items only while there is a window to
 * receive them.
 */
#include "editor/publication/publication_menu.h"

#include "platform/errors.h"

namespace editor {

PublicationMenu::PublicationMenu(PublicationHost host, QWidget* mainWindow)
    : QMenu("Publication", mainWindow), m_host(std::move(host))
{
    addCommand("New", "Create a new multipage publication (*.PUB)", [this] { newWindow(); });
    addCommand("Open...", "Open a multipage publication (*.PUB)", [this] {
        if (newWindow())
            compilar->BtnOpenClick();
    });
    addSeparator();
    m_save = addCommand("Save", "Save the current publication", [this] { compilar->savePub(); });
    m_saveAs = addCommand("Save as...", "Make a copy of current publication",
                          [this] { compilar->saveAsPub(); });
    addSeparator();
    m_copyFiles = addCommand(
        "Copy files", "Encrypt and copy the publication files to a temporary output directory",
        [this] { compilar->Encrypt(); });
    // Must come after the three actions are stored, as it uses them. It starts them disabled,
    // since no window exists yet and their commands use compilar unchecked.
    updateCommands();
}

bool PublicationMenu::closePublication()
{
    return !PubWindowOpen() || compilar->close();
}

QAction* PublicationMenu::addCommand(const QString& caption, const QString& hint,
                                     std::function<void()> command)
{
    QAction* action = addAction(caption, platform::guarded(std::move(command)));
    action->setStatusTip(hint);
    return action;
}

bool PublicationMenu::newWindow()
{
    if (!closePublication())
        return false;
    // The host is copied for each window, so m_host stays usable for the next one.
    compilar = new Tcompilar(m_host, parentWidget());
    connect(compilar, &Tcompilar::commandsChanged, this, &PublicationMenu::updateCommands);
    connect(compilar, &Tcompilar::closed, this, [this] {
        compilar = nullptr;
        updateCommands();
    });
    updateCommands();
    compilar->show();
    return true;
}

void PublicationMenu::updateCommands()
{
    m_save->setEnabled(PubWindowOpen() && compilar->canSave());
    m_saveAs->setEnabled(PubWindowOpen());
    m_copyFiles->setEnabled(PubWindowOpen() && compilar->canCopyFiles());
}

} // namespace editor
