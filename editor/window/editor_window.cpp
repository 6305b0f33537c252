/*
 * Runs one page's window: it stacks a memo and a viewer, and ties loading, saving, printing and
 * closing to them. The memo's `changed` signal records an undo step and leads to `stateChanged`,
 * after which listeners can ask `available()` again. Saving goes from `Grabar1Click` or
 * `Grabarcomo1Click` through `saveTo` to `grabar`, and the result sets the modified mark. That
 * mark decides whether closing asks first.
 */
#include "editor/window/editor_window.h"

#include "editor/find/editor_search.h"
#include "editor/text/memo.h"
#include "editor/window/font_dialog.h"
#include "editor/window/source_printing.h"
#include "engine/view/page_view.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"

#include <QCloseEvent>
#include <QMenu>
#include <QStackedLayout>

namespace editor {
namespace {

constexpr int historyLength = 9;
constexpr int lastPrintedPage = 9999;

} // namespace

// `m_search` and `m_changes` take the memo, so it must stay declared before them: members are
// initialised in the order of declaration.
Tedicion::Tedicion(EditorAppearance appearance)
    : m_appearance(std::move(appearance)), m_memo(new Memo), m_viewer(new engine::TPageView),
      m_views(new QStackedLayout(new QWidget)), m_search(new EditorSearch(*m_memo, this)),
      m_changes(*m_memo)
{
    FormCreate();
}

void Tedicion::FormCreate()
{
    // An accepted close frees the window, so pointers to it must be dropped on `closed`.
    setAttribute(Qt::WA_DeleteOnClose);
    m_memo->setObjectName("Memo1");
    m_memo->setFrameShape(QFrame::NoFrame);
    m_memo->setSizeLimit(pageSizeLimit);
    m_appearance.applyTo(*m_memo);
    m_viewer->setObjectName("Viewer");
    m_viewer->SetHistoryMaxCount(historyLength);
    m_views->addWidget(m_memo);
    m_views->addWidget(m_viewer);
    setWidget(m_views->parentWidget());

    // Qt closes a window on Ctrl+W too, which here is "To Lowercase".
    for (QAction* item : systemMenu()->actions()) {
        // Entries without a shortcut stay without one.
        if (!item->shortcut().isEmpty())
            item->setShortcut(Qt::CTRL | Qt::Key_F4);
    }

    connect(m_memo, &Memo::changed, this, &Tedicion::Memo1Change);
    // Tells that a selection has appeared or gone, on which `NeedsSelection` depends.
    connect(m_memo, &Memo::copyAvailable, this, &Tedicion::stateChanged);
    connect(m_search, &EditorSearch::findNextOffered, this, &Tedicion::stateChanged);
}

bool Tedicion::showsRendering() const
{
    return m_views->currentWidget() == m_viewer;
}

void Tedicion::showRendering(bool rendering)
{
    m_views->setCurrentWidget(rendering ? static_cast<QWidget*>(m_viewer) : m_memo);
    m_views->currentWidget()->lower(); // Under the floating panels.
    m_views->currentWidget()->setFocus();
    emit stateChanged();
}

// The text, selection and undo flags describe the memo even while the rendering covers it;
// `NeedsSource` tells which of the two is shown.
Needs Tedicion::available() const
{
    return Needs(NeedsEditor)
        .setFlag(NeedsSource, !showsRendering())
        .setFlag(NeedsText, m_memo->length() > 0)
        .setFlag(NeedsSelection, m_memo->selectionLength() > 0)
        .setFlag(NeedsClipboardText, m_memo->canPaste())
        .setFlag(NeedsUndoStep, m_changes.canUndo())
        .setFlag(NeedsSearch, m_search->offersFindNext());
}

void Tedicion::load(QStringView text)
{
    // Setting the text signals `changed`, which records an undo step; `forgetChanges` has to
    // follow to drop it.
    m_memo->setText(text);
    forgetChanges();
}

void Tedicion::openFile(const QString& path, QByteArrayView bytes)
{
    load(platform::decodeText(bytes));
    setPath(path);
    // Keeps the bytes as read, not `m_memo->bytes()`: loading may alter them, for instance a lone
    // LF into CR LF, and the file would then seem changed.
    m_seenFile.remember(bytes);
}

void Tedicion::loadUnsaved(QStringView text)
{
    m_memo->setText(text);
    m_changes.reset();
    // Must come after `reset()`, which makes the text count as saved.
    m_changes.setModified(true);
    emit stateChanged();
}

void Tedicion::forgetChanges()
{
    m_changes.reset();
    emit stateChanged();
}

void Tedicion::setPath(const QString& path)
{
    nombre = platform::resolvePath(path);
    setWindowTitle(nombre);
    // Reads the folder from `nombre`, so that must be set by now.
    FormActivate();
}

void Tedicion::Memo1Change()
{
    // Recorded before the signal, because listeners ask `available()` whether there is a step to
    // undo.
    m_changes.record();
    emit stateChanged();
}

void Tedicion::Deshacer1Click()
{
    m_changes.undo();
}

bool Tedicion::Grabar1Click()
{
    // A new window's `noPath` has no extension, so its first save asks for a name.
    if (platform::extensionPart(nombre).isEmpty())
        return Grabarcomo1Click();
    // The question comes up when the file no longer holds what this window last read or wrote.
    // Declining leaves the text modified.
    if (m_seenFile.changedBytes(nombre) && !mayReplaceChangedFile(nombre))
        return false;
    return saveTo(nombre);
}

bool Tedicion::Grabarcomo1Click()
{
    const std::optional<QString> path = askPageName(nombre);
    if (!path)
        return false;
    emit nameChosen(*path);
    // Closing a changed window may lead here, and Enter writes over no file there.
    if (!mayOverwrite(*path, platform::Answer::Cancel) || !saveTo(*path))
        return false;
    // Taken over after the write has succeeded, so a refused or failed save keeps the old name.
    setPath(*path);
    return true;
}

bool Tedicion::saveTo(const QString& path)
{
    const bool written = grabar(path);
    // A failed write marks even an unmodified text as modified, so closing will ask about it.
    m_changes.setModified(!written);
    // Otherwise the window's own writing would look like another program's at the next save.
    if (written)
        m_seenFile.remember(m_memo->bytes());
    return written;
}

bool Tedicion::grabar(const QString& path) const
{
    // Only a window that was given a longer text, such as a listing of a form, can hold one.
    if (m_memo->length() > pageSizeLimit) {
        platform::showWarning(unsavedMessage(m_memo->length()));
        return false;
    }
    try {
        platform::writeFile(path, m_memo->bytes());
        return true;
    } catch (const platform::FileError& error) {
        platform::reportError(error);
        return false;
    }
}

void Tedicion::Imprimir1Click()
{
    platform::Printer printer;
    if (!platform::desktop().choosePrinter(printer.device(), false))
        return;
    // Created after the printer dialog, so the busy cursor does not show over it.
    const platform::BusyCursor busy;
    if (showsRendering())
        m_viewer->PrintDocument(printer, 1, lastPrintedPage);
    else
        printSource(printer, m_memo->lines());
    printer.finish();
}

void Tedicion::Font(EditorAppearance& forNewWindows)
{
    FontDialog dialog(m_appearance, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Copies the font alone; the background for new windows stays as it was.
    forNewWindows.font = m_appearance.font = dialog.chosenFont();
    m_appearance.applyTo(*m_memo);
}

void Tedicion::Colordefondo1Click(EditorAppearance& forNewWindows)
{
    const auto color = platform::desktop().chooseColor(m_appearance.EditorBackColor);
    if (!color)
        return;
    forNewWindows.EditorBackColor = m_appearance.EditorBackColor = *color;
    m_appearance.applyTo(*m_memo);
}

void Tedicion::ajustaVentana()
{
    // Leaves the maximized state first. The state change this causes finds `isMaximized()` false,
    // so `changeEvent` does not call back here. The window needs a parent, whose area it fills.
    showNormal();
    setGeometry(parentWidget()->rect());
}

void Tedicion::FormActivate() const
{
    try {
        platform::changeFolder(platform::folderPart(nombre));
    } catch (const platform::FileError&) {
        // Closing an error box activates the window again, so the box would never go away.
        return;
    }
}

bool Tedicion::FormCloseQuery()
{
    // A text that is in its file, or was until another window or program wrote there, is no
    // change of this window's: writing it would undo theirs.
    if (!isModified())
        return true;
    const QString fileName = platform::fileNamePart(nombre);
    const QString caption = windowTitle().isEmpty() ? objectName() : windowTitle();
    const platform::Answer answer =
        platform::ask(platform::MessageKind::Confirmation,
                      "Save the changes to " + (fileName == noPath ? caption : fileName) + "?",
                      platform::Buttons::YesNoCancel);
    if (answer == platform::Answer::Yes)
        Grabar1Click();
    // After Yes the modified mark decides, not the answer: a save that failed or was cancelled
    // leaves it set, and the window stays open. Cancel ends the same way.
    return answer == platform::Answer::No || !isModified();
}

void Tedicion::closeUnasked()
{
    // Set first, because `close()` runs `closeEvent` before it returns.
    m_closeAgreed = true;
    close();
}

void Tedicion::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        ajustaVentana();
}

void Tedicion::closeEvent(QCloseEvent* event)
{
    // An earlier agreement skips the question. If asking throws, the assignment does not take
    // place and the window stays open.
    platform::reportingErrors([this] { m_closeAgreed = m_closeAgreed || FormCloseQuery(); });
    if (!m_closeAgreed) {
        event->ignore();
        return;
    }
    // Set before the signal, so that its listeners already find `isClosed()` true.
    m_closed = true;
    QMdiSubWindow::closeEvent(event);
    emit closed();
}

} // namespace editor
