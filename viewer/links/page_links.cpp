/*
 * Acts on links in a page window. A click goes through HotSpotClick(), which first closes an open
 * note and calls the playback's controlMultimedia(), then hands the link to the handler for its
 * kind. Moving over a link goes through HotSpotChange(), which changes only the status panel.
 * Notes and videos have one panel each, created with the page window as parent and used again for
 * later links.
 */
#include "viewer/links/page_links.h"

#include "engine/view/page_view.h"
#include "media/note_panel.h"
#include "media/playback.h"
#include "media/video_panel.h"
#include "platform/help.h"
#include "shared/links.h"
#include "viewer/language.h"
#include "viewer/links/link_status.h"
#include "viewer/main_window.h"
#include "viewer/page/button_bar.h"
#include "viewer/page/page_window.h"
#include "viewer/page/status_panel.h"
#include "viewer/search/search_window.h"

namespace viewer {
namespace {

constexpr int videoGapAboveBar = 2;
constexpr int noteGapAbovePress = 15;
constexpr int noteGapAtRight = 30;
// Where a note goes that has no room above the press.
constexpr int noteTop = 15;
constexpr int noteTopInHelp = 30;

// Longer notes get wider labels: a length of 49 gives 100 pixels, 50 gives 150 and 100 gives 200.
// The caller passes the length of the whole link, not of the note's text alone.
int noteLabelWidth(qsizetype linkLength)
{
    if (linkLength < 50)
        return 100;
    return linkLength < 100 ? 150 : 200;
}

} // namespace

PageLinks::PageLinks(TForm1& window)
    : QObject(&window), m_window(window), avis(new media::VideoPanel(&window)),
      popUpPanel(new media::NotePanel(
          {.labelName = "popUpLabel", .hint = LoadLangStr(text::NoteHint), .extraHeight = 8},
          &window))
{
    avis->makeMovable([&window] { return window.barra->y() - videoGapAboveBar; });
    popUpPanel->setObjectName("popUpPanel");
    popUpPanel->onClick = [this] { popUpLabelClick(); };
}

void PageLinks::HotSpotClick(const QString& link)
{
    leavePage();
    const shared::LinkTarget target = shared::linkTarget(link);
    switch (target.kind) {
    case shared::LinkKind::note:
        openPopUp(link);
        break;
    case shared::LinkKind::program:
        shared::startLinkedProgram(link);
        break;
    case shared::LinkKind::anchor:
        m_window.viewer->ScrollToName(link);
        break;
    case shared::LinkKind::help:
        platform::showHelp(link, &m_window.Main);
        break;
    case shared::LinkKind::video:
        m_window.Main.playback->OpenVideoPanel(*avis, link);
        break;
    case shared::LinkKind::sound:
        m_window.Main.playback->PlaySoundLink(link);
        break;
    case shared::LinkKind::page:
        // What follows the file name is the anchor: "p2.htm#notes" with the file "p2.htm" leaves
        // "#notes". The file must therefore be the beginning of the link.
        showLinkedPage(target.file, link.sliced(target.file.size()));
        break;
    case shared::LinkKind::none:
        break;
    }
}

void PageLinks::showLinkedPage(const QString& page, const QString& anchor) const
{
    if (m_window.cargarFileHTML(page, true) && !anchor.isEmpty())
        m_window.viewer->ScrollToName(anchor);
}

void PageLinks::HotSpotChange(const QString& link) const
{
    StatusPanel& status = *m_window.barra->Panel1;
    if (const std::optional<QString> text = linkStatus(link, m_window.Main.publication))
        status.setText(*text);
    status.StatusHold = true;
}

void PageLinks::openPopUp(const QString& link) const
{
    m_window.Main.closeSearch();
    // The text goes in first, as the panel's size is used for its position below.
    popUpPanel->setText(shared::popUpText(link), noteLabelWidth(link.size()));

    const int left =
        std::min(m_window.Main.LastPressX, m_window.width() - popUpPanel->width() - noteGapAtRight);
    // A press at 200 and a panel height of 60 give 200 - 60 - 15 = 125; a press at 50 gives -25,
    // so a fixed top is used instead.
    int top = m_window.Main.LastPressY - popUpPanel->height() - noteGapAbovePress;
    if (top < 0)
        top = m_window.inHelpMode() ? noteTopInHelp : noteTop;
    popUpPanel->move(left, top);
    popUpPanel->show();
    popUpPanel->raise();
    m_window.barra->Panel1->setText(LoadLangStr(text::NoteStatus));
}

bool PageLinks::PopUpNoteOpen() const
{
    // isHidden() tells whether the note itself is hidden, so an open note still counts while its
    // window is not visible.
    return !popUpPanel->isHidden();
}

void PageLinks::popUpLabelClick() const
{
    popUpPanel->hide();
    m_window.barra->Panel1->clear();
}

void PageLinks::closeNote() const
{
    // Without this test the status text would be cleared even when no note was open.
    if (PopUpNoteOpen())
        popUpLabelClick();
}

void PageLinks::leavePage() const
{
    closeNote();
    m_window.Main.playback->controlMultimedia();
}

} // namespace viewer
