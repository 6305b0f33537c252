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
    if (shared::isPopUpLink(link))
        openPopUp(link);
    else if (shared::isProgramLink(link))
        shared::startLinkedProgram(link);
    else if (link.startsWith(u'#'))
        m_window.viewer->ScrollToName(link);
    else if (shared::isHelpLink(link))
        platform::showHelp(link, &m_window.Main);
    else if (shared::isAviLink(link))
        m_window.Main.playback->OpenVideoPanel(*avis, link);
    else if (shared::isSoundLink(link))
        m_window.Main.playback->PlaySoundLink(link);
    else
        showLinkedPage(link);
}

void PageLinks::showLinkedPage(const QString& link) const
{
    const QString extension = shared::linkExtension(link);
    const qsizetype anchor = link.indexOf(u'#');
    if (anchor >= 0 && link.contains(".HT", Qt::CaseInsensitive)) {
        if (m_window.cargarFileHTML(link.left(anchor), true))
            m_window.viewer->ScrollToName(link.sliced(anchor));
    } else if (extension == ".HTM" || extension == ".HTE") {
        m_window.cargarFileHTML(link, true);
    }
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
    popUpPanel->setText(shared::popUpText(link), noteLabelWidth(link.size()));

    const int left =
        std::min(m_window.Main.LastPressX, m_window.width() - popUpPanel->width() - noteGapAtRight);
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
    return !popUpPanel->isHidden();
}

void PageLinks::popUpLabelClick() const
{
    popUpPanel->hide();
    m_window.barra->Panel1->clear();
}

void PageLinks::closeNote() const
{
    if (PopUpNoteOpen())
        popUpLabelClick();
}

void PageLinks::leavePage() const
{
    closeNote();
    m_window.Main.playback->controlMultimedia();
}

} // namespace viewer
