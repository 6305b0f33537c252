#pragma once

#include "editor/publication/index_page.h"
#include "editor/publication/publication_store.h"

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QStackedLayout;
class QTabWidget;

namespace editor {

class ArticleList;
class OptionsPage;
enum class ArticleCommand;

/// What the publication window asks of the main window.
struct PublicationHost {
    std::function<void(const QString& path)> OpenHTM;
    std::function<void()> cascadeWindows;
    std::function<void(const QString& folder, const QStringList& articles, const IndexProgress&)>
        indexPub;
};

/// The publication window. It stays above its owner and frees itself when it is closed.
class Tcompilar : public QWidget {
    Q_OBJECT

public:
    Tcompilar(PublicationHost host, QWidget* owner);

    /// Asks for a publication file and loads it; closes the window when that is cancelled.
    void BtnOpenClick();
    /// True when the publication was written.
    bool savePub();
    bool saveAsPub();
    /// The distribution run.
    void Encrypt();

    bool canSave() const;
    bool canCopyFiles() const { return m_canCopyFiles; }

signals:
    /// `canSave` or `canCopyFiles` may have changed.
    void commandsChanged();
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class Working;

    void fillPopupMenu(QWidget* articlesPage);
    shared::Publication publication() const;
    /// Marks the publication as changed.
    void modifica();
    bool noteSaved(bool saved);
    bool mayClose();

    void runCommand(ArticleCommand command);
    void insertarClick();
    void editarClick();
    void indexBtMouseUp();

    PublicationHost m_host;
    PublicationStore m_store;
    bool PubModified = false;
    bool m_canCopyFiles = false;

    QStackedLayout* m_layers;
    QTabWidget* Notebook1;
    ArticleList* DsTList;
    OptionsPage* m_options;
    QLabel* working;
    QMenu* PopupMenu1;
    QAction* m_saveItem = nullptr;
};

} // namespace editor
