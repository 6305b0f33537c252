#include "editor/preview/window_preview.h"

#include "editor/text/memo.h"
#include "editor/window/editor_window.h"
#include "editor/window/page_file.h"
#include "engine/view/page_view.h"
#include "media/note_panel.h"
#include "media/playback.h"
#include "media/video_panel.h"
#include "platform/file_names.h"
#include "platform/help.h"
#include "platform/text.h"
#include "shared/links.h"
#include "shared/utilities.h"

#include <QEvent>
#include <QPointer>
#include <QScopeGuard>

namespace editor {
namespace {

constexpr int noteLabelWidth = 220;

media::NotePanel* createNote(QWidget& parent)
{
    auto* note = new media::NotePanel(
        {.labelName = "PopText", .hint = "Click for close", .bold = true, .extraHeight = 9},
        &parent);
    note->setObjectName("popUp");
    note->onClick = [note] { note->hide(); };
    return note;
}

} // namespace

WindowPreview::WindowPreview(Tedicion& editor, media::Playback& playback)
    : QObject(&editor), m_editor(editor), m_playback(playback),
      avis(new media::VideoPanel(&editor.client())), popUp(createNote(editor.client()))
{
    engine::TPageView& viewer = editor.Viewer();
    viewer.SetViewImages(true);
    viewer.OnHotSpotClick = [this](engine::TPageView&, const QString& link, bool& handled) {
        ViewerHotSpotClick(link, handled);
    };
    viewer.OnHistoryChange = [this](engine::TPageView&) { ViewerHistoryChange(); };
    viewer.installEventFilter(this);
    editor.installEventFilter(this);
    connect(&editor, &Tedicion::closed, &playback, &media::Playback::controlMultimedia);
}

WindowPreview& WindowPreview::of(const Tedicion& editor)
{
    return *editor.findChild<WindowPreview*>();
}

bool WindowPreview::render()
{
    enterFolder();
    m_sourceCaption = m_editor.windowTitle();
    m_editor.showRendering(true);
    return showOwnText();
}

bool WindowPreview::showOwnText()
{
    const Memo& memo = m_editor.Memo1();
    return showPage([&] {
        if (memo.selectionLength() > 0)
            m_editor.Viewer().ShowHtmlBuffer(platform::encodeText(memo.selectedText()));
        else
            m_editor.Viewer().ShowHtmlStrings(memo.lines());
    });
}

bool WindowPreview::showPage(const std::function<void()>& load)
{
    const QPointer<WindowPreview> alive(this);
    const auto showTitle = qScopeGuard([this, &alive] {
        if (alive)
            m_editor.setWindowTitle(m_editor.Viewer().PageTitle());
    });
    load();
    return !alive.isNull();
}

void WindowPreview::unrender()
{
    m_editor.setWindowTitle(hasFile() ? m_editor.nombre : m_sourceCaption);
    m_playback.controlMultimedia();
    popUp->hide();
    m_editor.showRendering(false);

    const QString followedPage = m_editor.Viewer().LoadedFileName();
    m_editor.Viewer().ShowHtmlBuffer("-");
    if (!followedPage.isEmpty())
        takeOver(followedPage);
    enterFolder();
}

void WindowPreview::takeOver(const QString& page)
{
    // Links that led back to the page itself are no reason to give up its edits.
    if (m_editor.isModified() && platform::sameFile(page, m_editor.nombre))
        return;
    if (!m_editor.FormCloseQuery())
        return;
    if (const std::optional<QByteArray> bytes = readPageForEditing(page))
        m_editor.openFile(page, *bytes);
}

bool WindowPreview::canGoBack() const
{
    return m_editor.Viewer().HistoryFiles().size() > m_editor.Viewer().CurrentHistoryEntry();
}

bool WindowPreview::canGoForward() const
{
    return m_editor.Viewer().CurrentHistoryEntry() > 0;
}

void WindowPreview::goBack()
{
    if (m_editor.Viewer().CurrentHistoryEntry() + 1 < m_editor.Viewer().HistoryFiles().size()) {
        stepHistory(+1);
        return;
    }
    if (!m_editor.showsRendering() && !render())
        return;
    // Beyond the oldest entry lies the page that the first link was followed from: it came from
    // memory and is not in the history.
    if (hasFile())
        showPage([this] { m_editor.Viewer().OpenHtmlFile(m_editor.nombre); });
    else
        showOwnText();
}

void WindowPreview::goForward()
{
    stepHistory(-1);
}

void WindowPreview::stepHistory(int step)
{
    if (!m_editor.showsRendering() && !render())
        return;
    engine::TPageView& viewer = m_editor.Viewer();
    showPage([&] { viewer.GoToHistoryEntry(viewer.CurrentHistoryEntry() + step); });
}

bool WindowPreview::hasFile() const
{
    return !platform::extensionPart(m_editor.nombre).isEmpty();
}

void WindowPreview::enterFolder() const
{
    platform::changeFolder(platform::folderPart(m_editor.nombre));
}

void WindowPreview::ViewerHotSpotClick(const QString& link, bool& handled)
{
    enterFolder();
    const bool isProgram = shared::isProgramLink(link);
    if (isProgram)
        shared::startLinkedProgram(link);

    handled = true;
    if (shared::linkExtension(link) == ".HTM")
        showPage([&] { m_editor.Viewer().OpenHtmlFile(link); });
    else if (shared::isHelpLink(link))
        platform::showHelp(link, m_editor.window());
    else if (shared::isAviLink(link))
        m_playback.OpenVideoPanel(*avis, link);
    else if (shared::isSoundLink(link))
        m_playback.PlaySoundLink(link);
    else if (shared::isPopUpLink(link))
        openPopUp(link);
    else
        handled = isProgram;
}

void WindowPreview::ViewerHistoryChange()
{
    // The engine follows links with an anchor by itself.
    m_editor.setWindowTitle(m_editor.Viewer().PageTitle());
    emit historyChanged();
    m_editor.FormActivate();
}

void WindowPreview::openPopUp(const QString& link)
{
    popUp->setText(shared::popUpText(link), noteLabelWidth);
    const QSize room = m_editor.client().size() - popUp->size();
    popUp->move(shared::RoundToInt(room.width() / 2.0), shared::RoundToInt(room.height() / 2.0));
    popUp->show();
    popUp->raise();
}

bool WindowPreview::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease)
        popUp->hide();
    return false;
}

} // namespace editor
