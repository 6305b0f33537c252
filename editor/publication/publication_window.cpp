/*
 * Shows a publication as an article list and an options page, and carries out the commands on
 * them. The controls hold the content, which publication() collects for each save or distribution,
 * while m_store knows the file. Edits reach modifica, which marks the window modified and enables
 * Save; noteSaved undoes both after a successful save, and mayClose asks about unsaved changes.
 * The owner reads canSave and canCopyFiles again on commandsChanged. Long work runs under a
 * Working object.
 */
#include "editor/publication/publication_window.h"

#include "editor/publication/article_list.h"
#include "editor/publication/articles_page.h"
#include "editor/publication/distribution_run.h"
#include "editor/publication/options_page.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedLayout>
#include <QTabBar>
#include <QTabWidget>

namespace editor {
namespace {

using platform::Answer;

constexpr QSize startSize(300, 362);
constexpr auto workingCaption = "Working...";

// A dialog stays above its owner and, unlike a tool window, does not share the owner's shortcuts.
constexpr Qt::WindowFlags windowStyle = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

} // namespace

/// For as long as it lives the cursor is busy and the panel `working` covers the window.
class Tcompilar::Working {
public:
    explicit Working(Tcompilar& window) : m_window(window)
    {
        m_window.m_layers->setCurrentWidget(m_window.working);
        show(workingCaption);
    }

    ~Working()
    {
        m_window.m_layers->setCurrentWidget(m_window.Notebook1);
        m_window.working->setText(workingCaption);
    }

    // The destructor uncovers the window, so a copy would do that too early.
    Q_DISABLE_COPY_MOVE(Working)

    void show(const QString& step) const
    {
        m_window.working->setText(step);
        // Painted at once, because the work keeps the event loop from delivering an ordinary
        // update.
        m_window.repaint();
    }

private:
    Tcompilar& m_window;
    platform::BusyCursor m_cursor;
};

Tcompilar::Tcompilar(PublicationHost host, QWidget* owner)
    : QWidget(owner, windowStyle), m_host(std::move(host)), m_layers(new QStackedLayout(this)),
      Notebook1(new QTabWidget), DsTList(new ArticleList), m_options(new OptionsPage),
      working(new QLabel(workingCaption)), PopupMenu1(new QMenu(this))
{
    setObjectName("compilar");
    // The window deletes itself once closed, so its owner must let go of its pointer on closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_store.caption());

    Notebook1->setObjectName("Notebook1");
    Notebook1->tabBar()->setObjectName("TabSet1");
    Notebook1->setTabPosition(QTabWidget::South);
    auto* articles = new ArticlesPage(DsTList, std::bind_front(&Tcompilar::runCommand, this));
    Notebook1->addTab(articles, "Articles");
    Notebook1->addTab(m_options, "Options");
    fillPopupMenu(articles);

    working->setObjectName("working");
    working->setAlignment(Qt::AlignCenter);
    // Step texts can hold file names, which must not be taken for markup.
    working->setTextFormat(Qt::PlainText);
    // A long step text must not widen the window.
    working->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_layers->addWidget(Notebook1);
    m_layers->addWidget(working);

    // Connected after fillPopupMenu, as modifica needs m_saveItem.
    connect(DsTList, &ArticleList::edited, this, &Tcompilar::modifica);
    connect(m_options, &OptionsPage::edited, this, &Tcompilar::modifica);

    setMinimumSize(minimumSizeHint().expandedTo({startSize.width(), 0}));
    resize(startSize);
    move(screen()->availableGeometry().center() - rect().center());
    DsTList->setFocus();
}

void Tcompilar::fillPopupMenu(QWidget* articlesPage)
{
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addActions(articlesPage->actions());
    PopupMenu1->addSeparator();
    // The captured list is taken here, before Save and Save as are added, so switching to Options
    // hides the article items and their separator but leaves those two.
    connect(Notebook1, &QTabWidget::currentChanged, this,
            [this, articlesPage, articleItems = PopupMenu1->actions()] {
                for (QAction* item : articleItems)
                    item->setVisible(Notebook1->currentWidget() == articlesPage);
            });

    m_saveItem = PopupMenu1->addAction("Save", platform::guarded([this] { savePub(); }));
    m_saveItem->setEnabled(false);
    PopupMenu1->addAction("Save as...", platform::guarded([this] { saveAsPub(); }));
}

void Tcompilar::BtnOpenClick()
{
    const auto opened = m_store.open();
    if (!opened) {
        // A cancelled choice takes the newly opened window away; nothing is modified yet, so no
        // question appears.
        close();
        return;
    }
    setWindowTitle(m_store.caption());
    DsTList->clear();
    DsTList->addItems(opened->pages);
    m_options->load(*opened);
    // Loading the options can emit edited, which sets this flag, so it is cleared only after the
    // controls are filled.
    PubModified = false;
    // After a failed read the folder is still empty, and copying stays disabled.
    if (!m_store.PubFolder().isEmpty()) {
        m_canCopyFiles = true;
        m_saveItem->setEnabled(true);
    }
    emit commandsChanged();
}

bool Tcompilar::savePub()
{
    return noteSaved(m_store.savePub(publication()));
}

bool Tcompilar::saveAsPub()
{
    return noteSaved(m_store.saveAsPub(publication()));
}

void Tcompilar::Encrypt()
{
    if (DsTList->count() == 0 || m_store.PubFolder().isEmpty()) {
        platform::showInformation(
            "Open or create and save a publication before click this button!");
        return;
    }
    platform::changeFolder(m_store.PubFolder());
    const auto name = platform::desktop().inputBox(
        "Input box", "Subdirectory name for the distribution files", "TEMP");
    if (!name)
        return;
    // The folder ends in a separator, so BOOK/ and TEMP give BOOK/TEMP. An empty name gives the
    // publication's own folder, which the next check refuses.
    const QString folder = m_store.PubFolder() + *name;
    // A dangling link is no folder but still takes up the name, and the run needs a name that is
    // free.
    if (platform::folderExists(folder) || platform::isDanglingLink(folder)) {
        platform::showError("The directory exists! Try with other name or erase it.");
        return;
    }

    // Declared before the run, whose progress callback holds a pointer to it.
    const Working panel(*this);
    DistributionRun(publication(), m_store.saveName(), folder,
                    {.ask = std::bind_front(&platform::Desktop::messageBox, &platform::desktop()),
                     .progress = std::bind_front(&Working::show, &panel)})
        .run();
}

bool Tcompilar::canSave() const
{
    return m_saveItem->isEnabled();
}

void Tcompilar::closeEvent(QCloseEvent* event)
{
    // Ignored first, so that an error while saving leaves the window open with its changes.
    event->ignore();
    platform::reportingErrors([&] { event->setAccepted(mayClose()); });
    if (event->isAccepted())
        emit closed();
}

void Tcompilar::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu1->popup(event->globalPos());
}

shared::Publication Tcompilar::publication() const
{
    return {m_options->values(), DsTList->articles()};
}

void Tcompilar::modifica()
{
    PubModified = true;
    m_saveItem->setEnabled(true);
    emit commandsChanged();
}

bool Tcompilar::noteSaved(bool saved)
{
    if (saved) {
        PubModified = false;
        m_saveItem->setEnabled(false);
        setWindowTitle(m_store.caption());
        emit commandsChanged();
    }
    return saved;
}

bool Tcompilar::mayClose()
{
    if (!PubModified)
        return true;
    const Answer answer = platform::ask(platform::MessageKind::Warning, "Save the changes to pub?",
                                        platform::Buttons::YesNoCancel);
    // Yes closes only if the save went through; cancelling the file dialog keeps the window open,
    // as Cancel does here.
    return answer == Answer::No || (answer == Answer::Yes && savePub());
}

void Tcompilar::runCommand(ArticleCommand command)
{
    switch (command) {
    case ArticleCommand::Add:
        return insertarClick();
    case ArticleCommand::Up:
        return DsTList->UpButClick();
    case ArticleCommand::Down:
        return DsTList->DownButClick();
    case ArticleCommand::Unlist:
        return DsTList->eraseBtClick();
    case ArticleCommand::Cut:
        return DsTList->CutBtClick();
    case ArticleCommand::Paste:
        return DsTList->pasteBtClick();
    case ArticleCommand::Index:
        return indexBtMouseUp();
    case ArticleCommand::Edit:
        return editarClick();
    }
}

void Tcompilar::insertarClick()
{
    const auto choice =
        platform::desktop().chooseFiles({.mode = platform::FileRequest::Mode::OpenSeveral,
                                         .filter = "HTML files (*.htm)|*.htm",
                                         .title = "Add pages",
                                         .folder = m_store.PubFolder()});
    if (!choice)
        return;
    QStringList articles;
    // The list is touched only after all names have passed requireCodePage, so an exception there
    // adds none of them.
    for (const QString& path : choice->paths) {
        // Only bare names are kept; editarClick and the index put the folder in front again.
        articles << platform::fileNamePart(platform::lowerCasePath(path));
        platform::requireCodePage(articles.last());
    }
    // Set before add, so that an owner told of the edit already reads the new value.
    m_canCopyFiles = true;
    DsTList->add(articles);
}

void Tcompilar::editarClick()
{
    const QStringList articles = DsTList->selectedArticles();
    for (const QString& article : articles)
        m_host.OpenHTM(m_store.PubFolder() + article);
    if (articles.size() > 1)
        m_host.cascadeWindows();
}

void Tcompilar::indexBtMouseUp()
{
    if (DsTList->count() == 0)
        return;
    const QString folder = m_store.PubFolder();
    const Working panel(*this);
    // A publication that was neither read nor saved has no folder, so its pages are looked for in
    // the current one.
    m_host.indexPub(folder.isEmpty() ? platform::currentFolder() : folder, DsTList->articles(),
                    std::bind_front(&Working::show, &panel));
}

} // namespace editor
