/*
 * Connects the main window's publication commands to a single publication window, which it creates
 * on demand and forgets when that window reports closed. While no window is open compilar is null,
 * and the save and copy commands use it unchecked, so updateCommands must run after each change of
 * it. The window gets three callbacks, for opening pages, cascading windows and making an index.
 */
#include "editor/publication/publication_controller.h"

#include "editor/publication/page_scrambler.h"
#include "editor/publication/publication_window.h"
#include "editor/shell/main_window.h"
#include "editor/window/editor_window.h"

#include <QAction>

namespace editor {
namespace {

/// "Save as Encrypted...": the copy is made from the file, so the page is saved first.
void Encrypt1Click(Tedicion& editor)
{
    if (editor.Grabar1Click())
        saveEncryptedCopy(editor.nombre);
}

} // namespace

PublicationController::PublicationController(TMain& main) : QObject(&main), m_main(main)
{
    main.bind(Command::NewPublication, [this] { newWindow(); });
    main.bind(Command::OpenPublication, [this] {
        // If the author keeps the present window, the command ends before a file is asked for.
        if (newWindow())
            compilar->BtnOpenClick();
    });
    main.bind(Command::SavePublication, [this] { compilar->savePub(); });
    main.bind(Command::SavePublicationAs, [this] { compilar->saveAsPub(); });
    main.bind(Command::CopyFiles, [this] { compilar->Encrypt(); });
    main.bindToEditor(Command::SaveEncrypted, Encrypt1Click);
    main.addCloseQuestion([this] { return closeWindow(); });
}

bool PublicationController::closeWindow()
{
    return !PubWindowOpen() || compilar->close();
}

bool PublicationController::newWindow()
{
    if (!closeWindow())
        return false;
    // An old window has emitted closed during close(), so compilar is already null here and that
    // signal cannot clear the new pointer later.
    compilar = new Tcompilar({.OpenHTM = std::bind_front(&TMain::OpenHTM, &m_main),
                              .cascadeWindows = std::bind_front(&TMain::Cascada1Click, &m_main),
                              .indexPub = std::bind_front(&PublicationController::indexPub, this)},
                             &m_main);
    connect(compilar, &Tcompilar::commandsChanged, this, &PublicationController::updateCommands);
    connect(compilar, &Tcompilar::closed, this, [this] {
        compilar = nullptr;
        updateCommands();
    });
    updateCommands();
    compilar->show();
    return true;
}

void PublicationController::updateCommands()
{
    m_main.action(Command::SavePublication).setEnabled(PubWindowOpen() && compilar->canSave());
    m_main.action(Command::SavePublicationAs).setEnabled(PubWindowOpen());
    m_main.action(Command::CopyFiles).setEnabled(PubWindowOpen() && compilar->canCopyFiles());
}

void PublicationController::indexPub(const QString& folder, const QStringList& articles,
                                     const IndexProgress& progress)
{
    // The editor is made first, so an article that fails to load leaves an editor holding the
    // lines written so far.
    writeIndexPage(m_main.createEditor("Index").Memo1(), folder, articles, progress);
}

} // namespace editor
