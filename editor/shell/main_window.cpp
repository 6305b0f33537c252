/*
 * Runs the main window: it creates the editors, opens pages, keeps the recent files list and
 * matches the commands to the active editor. OpenHTM serves the Open dialog, the recent files
 * window and the page named at the start; like NewClick, it gets its window from createEditor.
 * Activation, clipboard and editor signals lead to actualizaMenuesyBotones2, which passes what the
 * active editor offers to Commands. Closing puts its questions first and closes the editors only
 * if none is refused.
 */
#include "editor/shell/main_window.h"

#include "editor/file_chooser.h"
#include "editor/publication/publication_controller.h"
#include "editor/recent/recent_files_window.h"
#include "editor/shell/title_page.h"
#include "editor/shell/workspace.h"
#include "editor/tags/tag_controller.h"
#include "editor/text/memo.h"
#include "editor/text/text_commands.h"
#include "editor/window/editor_window.h"
#include "editor/window/page_file.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shared/utilities.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

namespace editor {
namespace {

constexpr QSize restoredSize(1000, 700);
constexpr auto recentFilesName = "recent.ini";
constexpr auto pageNamePrefix = "File_";
constexpr auto pageFilter =
    "HTML documents (*.htm;*.html;*.h3*)|*.htm;*.html;*.h3*|All files (*.*)|*.*";

/// The client area that the viewer has on a screen of each size.
constexpr std::pair<Command, QSize> screenPresets[] = {{Command::Screen800x600, {798, 548}},
                                                       {Command::Screen640x480, {638, 412}}};

constexpr Command contextCommands[] = {Command::Undo, Command::Cut, Command::Copy, Command::Paste,
                                       Command::SelectAll};

} // namespace

TMain::TMain(QString startPage)
    : AppFolder(platform::programFolder()), m_startPage(std::move(startPage)), m_commands(*this),
      m_client(new QStackedWidget(this)), m_workspace(new Workspace(m_client)),
      m_windowList(new QActionGroup(this)), recFiles(new TrecFiles(this))
{
    FormCreate();
    bindMainCommands();
    bindEditorCommands();
    new TagController(*this);
    new PublicationController(*this);
}

TMain::~TMain()
{
    // The editor windows go while the window that they report to is still whole.
    m_workspace->disconnect(this);
    qDeleteAll(m_workspace->subWindowList());
}

void TMain::FormCreate()
{
    setObjectName("Main");
    setWindowTitle(programTitle);
    setWindowIcon(QIcon(":/editor/icons/scribant.svg"));
    inicializa();

    m_client->addWidget(createTitlePage(m_client));
    m_client->addWidget(m_workspace);
    setCentralWidget(m_client);
    status().setObjectName("status");
    qApp->installEventFilter(this);
    // The size to return to when the window is no longer maximized.
    resize(restoredSize);
    setWindowState(Qt::WindowMaximized);

    connect(m_workspace, &QMdiArea::subWindowActivated, this, &TMain::followActiveEditor);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            &TMain::actualizaMenuesyBotones2);
    recFiles->OnOpen = [this](const QString& path) { OpenHTM(path); };
}

void TMain::inicializa()
{
    cargarSetupIni();
}

void TMain::cargarSetupIni()
{
    setTalvery();
}

void TMain::setTalvery()
{
    // These two buttons have no needs and so no rule, and offer will not show them again.
    action(Command::muestraTags).setVisible(false);
    action(Command::Schar).setVisible(false);
    action(Command::Publication1).setVisible(true);
    // An invisible action loses its shortcut; one that belongs to the window alone keeps it.
    menu(Command::ViewMenu).removeAction(&action(Command::StyleTags1));
    addAction(&action(Command::StyleTags1));
}

void TMain::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // No window may open in the middle of painting.
    if (std::exchange(FirstPaint, false))
        QTimer::singleShot(0, this, platform::guarded([this] { FormPaint(); }));
}

void TMain::FormPaint()
{
    // Loading replaces the list, so it must come before OpenHTM adds the start page. The name is
    // joined without a separator, so AppFolder has to end with one.
    recFiles->load(AppFolder + recentFilesName);
    if (m_startPage.isEmpty())
        return;
    // Resolved before the folder changes: with x as the current folder, sub/a.htm means
    // x/sub/a.htm, but after the change it would mean x/sub/sub/a.htm. If the result is empty, the
    // name is passed on as given.
    const QString path = platform::resolvePath(m_startPage);
    platform::changeFolder(platform::folderPart(m_startPage));
    OpenHTM(path.isEmpty() ? m_startPage : path);
}

void TMain::closeEvent(QCloseEvent* event)
{
    // Refused up front, so that an error during the questions leaves the window open.
    event->ignore();
    platform::reportingErrors([&] { event->setAccepted(FormCloseQuery()); });
}

// Asks in full before it closes anything: if the second of three editors refuses, the first is
// still open and the recent list is not written.
bool TMain::FormCloseQuery()
{
    const QList<Tedicion*> editors = m_workspace->editors();
    for (Tedicion* editor : editors) {
        if (!editor->FormCloseQuery())
            return false;
    }
    for (const auto& mayClose : m_closeQuestions) {
        if (!mayClose())
            return false;
    }
    for (Tedicion* editor : editors)
        editor->closeUnasked();
    recFiles->save();
    return true;
}

// Questions are asked in the order they were added, after those of the editors; the first false
// stops the close.
void TMain::addCloseQuestion(std::function<bool()> mayClose)
{
    m_closeQuestions.push_back(std::move(mayClose));
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
    // Qt shows only the hints of this window's own controls.
    if (event->type() == QEvent::StatusTip) {
        status().showMessage(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

Tedicion* TMain::ActiveEditor() const
{
    return m_workspace->activeEditor();
}

Tedicion& TMain::createEditor(const QString& namePrefix)
{
    auto* editor = new Tedicion(appearance);
    // The counter goes up with each editor, so File_2 is not given out again after it is closed.
    editor->setObjectName(namePrefix + QString::number(++DocCounter));
    editor->setWindowIcon(windowIcon());
    editor->Memo1().setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const Command command : contextCommands)
        editor->Memo1().addAction(&action(command));
    connect(editor, &Tedicion::stateChanged, this, &TMain::actualizaMenuesyBotones2);
    connect(editor, &Tedicion::nameChosen, this, &TMain::agregaFIleOPen);
    connect(editor, &Tedicion::closed, this, &TMain::followActiveEditor);
    connect(&editor->Memo1(), &Memo::refused, this, [this](qsizetype length) {
        platform::beep();
        // Later than the hints and messages of the command that made the edit.
        QTimer::singleShot(0, this,
                           [this, length] { status().showMessage(refusalMessage(length)); });
    });
    // Sent before the editor joins the workspace, so that listeners can connect in time for its
    // first activation.
    emit editorCreated(*editor);

    m_workspace->addSubWindow(editor);
    actualizaMenuesyBotones();
    editor->ajustaVentana();
    m_workspace->activate(*editor);
    editor->Memo1().setFocus();
    return *editor;
}

void TMain::NewClick()
{
    Tedicion& editor = createEditor(pageNamePrefix);
    editor.nombre = editor.objectName();
    writeHTML(editor.Memo1());
    // Comes after writeHTML, so that the starting text does not count as a change.
    editor.forgetChanges();
    resolution();
}

void TMain::Open1Click()
{
    OpenHTM(OPENDia(pageFilter));
}

void TMain::OpenHTM(const QString& path)
{
    if (path == cancelled)
        return;
    // Read before anything else is done, so a page that cannot be read leaves no empty editor and
    // no entry in the recent list.
    const std::optional<QByteArray> page = readPageForEditing(path);
    if (!page)
        return;
    // A relative name must be resolved before a window's activation changes the current folder.
    const QString file = platform::resolvePath(path);
    // The list resolves the name itself, against the current folder, so this too must come before
    // createEditor.
    agregaFIleOPen(path);
    Tedicion& editor = createEditor(pageNamePrefix);
    editor.openFile(file, *page);
    resolution();
}

void TMain::agregaFIleOPen(const QString& path)
{
    recFiles->add(path);
}

void TMain::recent()
{
    if (recFiles->isEmpty()) {
        platform::showInformation("Empty List");
        return;
    }
    recFiles->present();
}

void TMain::Cascada1Click()
{
    m_workspace->cascade();
}

void TMain::Cerratodas1Click()
{
    const QList<Tedicion*> editors = m_workspace->editors();
    // Works on a copy of the list, since closing changes it, and goes from last to first. Unlike
    // in FormCloseQuery, an editor that refuses does not stop the rest.
    std::for_each(editors.rbegin(), editors.rend(), std::mem_fn(&QWidget::close));
}

void TMain::followActiveEditor()
{
    actualizaMenuesyBotones2();
    emit activeEditorChanged();
    if (Tedicion* editor = ActiveEditor())
        editor->FormActivate();
}

void TMain::resolution()
{
    Tedicion* editor = ActiveEditor();
    for (const auto& [command, clientSize] : screenPresets) {
        if (!editor || !action(command).isChecked())
            continue;
        // A maximized window has to be restored before it can take the preset's size.
        editor->showNormal();
        editor->resize(clientSize.grownBy(editor->contentsMargins()));
        // With a main window of 1000x700, a menu bar of 22, a status bar of 20 and an editor of
        // 806x560, left is 97 and top is (678 - 20 - 560) / 2 = 49. At a height of 500 top would
        // be -51 and becomes 0.
        const int clientHeight = height() - menuBar()->height();
        const int left = shared::RoundToInt((width() - editor->width()) / 2.0);
        const int top =
            shared::RoundToInt((clientHeight - status().height() - editor->height()) / 2.0);
        // On a small screen the title bar must stay within reach.
        editor->move(left, std::max(top, 0));
    }
}

void TMain::actualizaMenuesyBotones()
{
    m_client->setCurrentWidget(m_workspace);
    actualizaMenuesyBotones2();
}

void TMain::actualizaMenuesyBotones2()
{
    const Tedicion* editor = ActiveEditor();
    // Without an editor nothing is offered, so each action with a rule is disabled.
    m_commands.offer(editor ? editor->available() : NeedsNothing);
}

} // namespace editor
