/*
 * Moves the viewer along links, anchors and history entries. A clicked link goes to the host's
 * handler first; if the host leaves it, it scrolls to an anchor or opens a file through
 * `OpenHtmlFile`, which records the move itself. Places are kept as block and offset rather than
 * as pixels from the top, so they still point at the same block after a new layout.
 */
#include "engine/parse/values.h"
#include "engine/view/notify.h"
#include "engine/view/page_view_state.h"
#include "platform/file_names.h"
#include "platform/text.h"

namespace engine {
namespace {

/// A document position counts blocks in units of this.
constexpr qint64 blockUnit = 65'536;

QStringList column(const History& history, QString History::Entry::*field)
{
    QStringList texts;
    for (const History::Entry& entry : history.entries())
        texts << entry.*field;
    return texts;
}

} // namespace

// Packs the block number above the pixels below that block's top: 150 pixels into block 2 gives 2
// * 65536 + 150 = 131222. With no block at the scroll position the result is 0.
qint64 TPageView::DocumentPosition() const
{
    const int y = ScrollPosition().y();
    const std::optional<int> block = m_state->document.BlockAtY(y);
    return block ? *block * blockUnit + y - m_state->document.HeightBefore(*block) : 0;
}

void TPageView::SetDocumentPosition(qint64 position)
{
    // Unpacks what `DocumentPosition` made: 131222 gives block 2 and offset 150. A negative
    // position or a block beyond the last one leaves the view where it is.
    const qint64 block = position / blockUnit;
    if (position >= 0 && block < std::ssize(m_state->document.blocks()))
        m_state->scrollBox.setPositionY(m_state->document.HeightBefore(static_cast<int>(block)) +
                                        static_cast<int>(position % blockUnit));
}

bool TPageView::ScrollToName(const QString& name)
{
    const QHash<QString, int>& anchors = m_state->page.AnchorList;
    // The lookup is in upper case and without one leading "#", so "#Top" and "top" both seek
    // "TOP".
    const auto anchor = anchors.find(platform::ansiUpper(name.mid(name.startsWith(u'#') ? 1 : 0)));
    if (name.isEmpty() || anchor == anchors.end())
        return false;
    const std::optional<int> top = m_state->document.topOfSection(*anchor);
    if (top)
        m_state->scrollBox.setPosition({0, *top});
    return top.has_value();
}

QString TPageView::ExpandLinkName(const QString& link) const
{
    const QString path = LinkToDosPath(link);
    const QString& base = m_state->page.DocBase;
    if (platform::isAbsoluteName(path) || base.compare(u"DosPath", Qt::CaseInsensitive) == 0)
        return path;
    return (base.isEmpty() ? platform::folderPart(LoadedFileName()) : LinkToDosPath(base)) + path;
}

QString TPageView::ActiveLink() const
{
    return m_state->ActiveLink;
}

void TPageView::coverLink(const QString& link)
{
    if (std::exchange(m_state->ActiveLink, link) != link)
        notify(OnHotSpotCovered, *this, link);
}

void TPageView::FollowHotSpot(const QString& link)
{
    m_state->ActiveLink = link;
    const QPointer<TPageView> alive(this);
    bool handled = false;
    notify(OnHotSpotClick, *this, link, handled);
    if (handled || !alive)
        return;

    const QString file = link.section(u'#', 0, 0);
    // "a.htm#x" splits into "a.htm" and "#x"; for "#x" the file is empty and only the scroll at
    // the end applies.
    const QString anchor = link.mid(file.size());
    if (!file.isEmpty()) {
        const QString name = ExpandLinkName(file);
        if (platform::extensionPart(name).compare(u".htm", Qt::CaseInsensitive) != 0)
            return;
        if (!platform::sameFile(name, LoadedFileName())) {
            openQuietly(name + anchor);
            return;
        }
    }
    // Read before the scroll, which would overwrite the place to return to.
    const qint64 position = DocumentPosition();
    if (ScrollToName(anchor))
        AddToHistory(LoadedFileName(), PageTitle(), position);
}

void TPageView::openQuietly(const QString& name)
{
    try {
        OpenHtmlFile(name);
    } catch (const platform::Error&) {
        // A link that leads nowhere does nothing.
    }
}

QStringList TPageView::HistoryFiles() const
{
    return column(m_state->history, &History::Entry::file);
}

QStringList TPageView::HistoryTitles() const
{
    return column(m_state->history, &History::Entry::title);
}

int TPageView::CurrentHistoryEntry() const
{
    return m_state->history.current();
}

int TPageView::HistoryMaxCount() const
{
    return m_state->HistoryMaxCount;
}

void TPageView::SetHistoryMaxCount(int count)
{
    m_state->HistoryMaxCount = count;
}

// The new entry is read from the viewer itself, so callers save the old place, move, and only then
// call this.
void TPageView::AddToHistory(const QString& oldName, const QString& oldTitle, qint64 oldPosition)
{
    if (m_state->history.add({oldName, oldTitle, oldPosition},
                             {LoadedFileName(), PageTitle(), DocumentPosition()},
                             HistoryMaxCount()))
        notify(OnHistoryChange, *this);
}

void TPageView::GoToHistoryEntry(int index)
{
    History& history = m_state->history;
    if (index == history.current() || index < 0 || index >= std::ssize(history.entries()) ||
        LoadingDocument())
        return;
    history.updateCurrent({LoadedFileName(), PageTitle(), DocumentPosition()});
    const History::Entry target = history.entries()[index];
    const QPointer<TPageView> alive(this);
    if (target.file != LoadedFileName())
        LoadDocumentFile(target.file);
    if (!alive)
        return;
    SetDocumentPosition(target.position);
    // Not reached when the load throws, so a file that cannot be opened leaves the current index
    // unchanged.
    history.setCurrent(index);
    notify(OnHistoryChange, *this);
}

} // namespace engine
