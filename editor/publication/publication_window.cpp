#include "editor/publication/publication_window.h"

#include "editor/publication/article_list.h"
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
#include <QToolButton>
#include <QVBoxLayout>

namespace editor {
namespace {

using platform::Answer;

constexpr QSize startSize(300, 362);
constexpr QSize buttonIconSize(22, 22);
constexpr int pageMargin = 4;
constexpr int articlesPage = 0;
constexpr auto workingCaption = "Working...";

// A dialog stays above its owner and, unlike a tool window, does not share the owner's shortcuts.
constexpr Qt::WindowFlags windowStyle = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

struct ArticleCommand {
    const char* button;
    const char* icon;
    const char* hint;
    std::function<void()> run;
    /// The caption in the context menu, if it is there.
    QString item{};
    QKeySequence shortcut{};

    QIcon loadIcon() const { return QIcon(QString(":/editor/icons/%1.svg").arg(icon)); }
};

QToolButton* makeButton(const ArticleCommand& command)
{
    auto* button = new QToolButton;
    button->setObjectName(command.button);
    button->setIcon(command.loadIcon());
    button->setIconSize(buttonIconSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(command.hint);
    button->setStatusTip(command.hint);
    button->setAccessibleName(command.hint);
    QObject::connect(button, &QToolButton::clicked, platform::guarded(command.run));
    return button;
}

/// The item's shortcut works while `page` holds the focus.
QAction* makeItem(const ArticleCommand& command, QWidget* page)
{
    auto* item = new QAction(command.loadIcon(), command.item, page);
    item->setStatusTip(command.hint);
    item->setShortcut(command.shortcut);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    item->setShortcutVisibleInContextMenu(true);
    QObject::connect(item, &QAction::triggered, platform::guarded(command.run));
    page->addAction(item);
    return item;
}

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

    Q_DISABLE_COPY_MOVE(Working)

    void show(const QString& step) const
    {
        m_window.working->setText(step);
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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_store.caption());
    PopupMenu1->setObjectName("PopupMenu1");

    Notebook1->setObjectName("Notebook1");
    Notebook1->tabBar()->setObjectName("TabSet1");
    Notebook1->setTabPosition(QTabWidget::South);
    Notebook1->addTab(makeArticlesPage(), "Articles");
    Notebook1->addTab(m_options, "Options");
    addSaveItems();

    working->setObjectName("working");
    working->setAlignment(Qt::AlignCenter);
    working->setTextFormat(Qt::PlainText);
    working->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_layers->addWidget(Notebook1);
    m_layers->addWidget(working);

    connect(DsTList, &ArticleList::edited, this, &Tcompilar::modifica);
    connect(m_options, &OptionsPage::edited, this, &Tcompilar::modifica);

    setMinimumSize(minimumSizeHint().expandedTo({startSize.width(), 0}));
    resize(startSize);
    move(screen()->availableGeometry().center() - rect().center());
    DsTList->setFocus();
}

QWidget* Tcompilar::makeArticlesPage()
{
    const auto onList = [this](void (ArticleList::*command)()) {
        return [this, command] { (DsTList->*command)(); };
    };
    const ArticleCommand add{
        "insertar", "article_add", "Add articles to list", [this] { insertarClick(); },
        "Add",      Qt::Key_Insert};
    const ArticleCommand up{"UpBut", "article_up", "Move article Up",
                            onList(&ArticleList::UpButClick), "Move Up"};
    const ArticleCommand down{"DownBut", "article_down", "Move article Down",
                              onList(&ArticleList::DownButClick), "Move down"};
    const ArticleCommand unlist{"eraseBt",
                                "article_unlist",
                                "Exclude article from list",
                                onList(&ArticleList::eraseBtClick),
                                "Unlist",
                                Qt::Key_Delete};
    const ArticleCommand cut{"CutBt",       "cut",
                             "Cut article", onList(&ArticleList::CutBtClick),
                             "Cut",         Qt::CTRL | Qt::Key_X};
    const ArticleCommand paste{"pasteBt",       "paste",
                               "Paste article", onList(&ArticleList::pasteBtClick),
                               "Paste",         Qt::CTRL | Qt::Key_V};
    const ArticleCommand index{"indexBt", "article_index", "Create index",
                               [this] { indexBtMouseUp(); }};
    const ArticleCommand edit{"editar", "article_edit", "Edit article", [this] { editarClick(); },
                              "Edit"};

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    column->setSpacing(pageMargin);
    auto* strip = new QHBoxLayout;
    column->addLayout(strip);
    column->addWidget(DsTList);
    DsTList->setObjectName("DsTList");
    DsTList->setStatusTip("Click with right button for contextual menu");

    for (const ArticleCommand* command : {&add, &up, &down, &unlist, &cut, &paste, &index, &edit})
        strip->addWidget(makeButton(*command));
    strip->addStretch();
    for (const ArticleCommand* command : {&edit, &add, &unlist, &up, &down, &cut, &paste})
        m_articleItems << makeItem(*command, page);
    PopupMenu1->addActions(m_articleItems);
    m_articleItems << PopupMenu1->addSeparator();

    auto* pasteBt = page->findChild<QToolButton*>(paste.button);
    pasteBt->setEnabled(false);
    connect(DsTList, &ArticleList::clipboardChanged, pasteBt, &QWidget::setEnabled);
    return page;
}

void Tcompilar::addSaveItems()
{
    m_saveItem = PopupMenu1->addAction("Save", platform::guarded([this] { savePub(); }));
    m_saveItem->setEnabled(false);
    PopupMenu1->addAction("Save as...", platform::guarded([this] { saveAsPub(); }));
    connect(Notebook1, &QTabWidget::currentChanged, this, [this](int page) {
        for (QAction* item : std::as_const(m_articleItems))
            item->setVisible(page == articlesPage);
    });
}

void Tcompilar::BtnOpenClick()
{
    const auto opened = m_store.open();
    if (!opened) {
        close();
        return;
    }
    setWindowTitle(m_store.caption());
    DsTList->clear();
    DsTList->addItems(opened->pages);
    m_options->load(*opened);
    PubModified = false;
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
    const QString folder = m_store.PubFolder() + *name;
    if (platform::folderExists(folder)) {
        platform::showError("The directory exists! Try with other name or erase it.");
        return;
    }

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
    return answer == Answer::No || (answer == Answer::Yes && savePub());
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
    for (const QString& path : choice->paths) {
        articles << platform::fileNamePart(platform::lowerCasePath(path));
        platform::requireCodePage(articles.last());
    }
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
    m_host.indexPub(folder.isEmpty() ? platform::currentFolder() : folder, DsTList->articles(),
                    std::bind_front(&Working::show, &panel));
}

} // namespace editor
