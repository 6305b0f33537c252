#pragma once

#include "editor/publication/publication_window.h"

#include <QMenu>

namespace editor {

/// The main window's Publication menu. It makes the one publication window and hands its commands
/// on to it.
class PublicationMenu : public QMenu {
public:
    PublicationMenu(PublicationHost host, QWidget* mainWindow);

    bool PubWindowOpen() const { return compilar != nullptr; }

    /// Closes the publication window, if there is one. False when the author keeps it open.
    bool closePublication();

private:
    QAction* addCommand(const QString& caption, const QString& hint, std::function<void()> command);
    /// False when the previous window stays.
    bool newWindow();
    void updateCommands();

    PublicationHost m_host;
    Tcompilar* compilar = nullptr;
    QAction* m_save = nullptr;
    QAction* m_saveAs = nullptr;
    QAction* m_copyFiles = nullptr;
};

} // namespace editor
