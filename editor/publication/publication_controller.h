#pragma once

#include "editor/publication/index_page.h"

#include <QObject>

namespace editor {

class Tcompilar;
class TMain;

/// Joins the one publication window to the main window, which owns both: it runs the Publication
/// menu and "Save as Encrypted...".
class PublicationController : public QObject {
public:
    explicit PublicationController(TMain& main);

private:
    bool PubWindowOpen() const { return compilar != nullptr; }
    /// These two give false when the author keeps the present window open.
    bool closeWindow();
    bool newWindow();
    void updateCommands();

    /// Opens an editor window with an index of the articles.
    void indexPub(const QString& folder, const QStringList& articles,
                  const IndexProgress& progress);

    TMain& m_main;
    Tcompilar* compilar = nullptr;
};

} // namespace editor
