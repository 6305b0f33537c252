/*
 * Turns a link into the line shown in the status panel. The kind is told mainly by the last three
 * letters, and the order of the tests decides where a link fits several.
 */
#include "viewer/links/link_status.h"

#include "platform/file_names.h"
#include "shared/links.h"
#include "shared/utilities.h"
#include "viewer/language.h"
#include "viewer/publication.h"

namespace viewer {
namespace {

/// The status of a link to a page or an anchor.
QString ExtraePNUM(const QString& link, const Publication& publication)
{
    // Such links are shown as they are: "#top" gives "Go to #top".
    if (link.startsWith(u'#') || link.startsWith(u'.'))
        return LoadLangStr(text::GoTo) + link;
    const QString file = publication.storedName(link);
    const int index = publication.PageIndexOfFile(file);
    // Indexes count from 0 and readers from 1, so index 2 reads "Go to page 3"; a file outside the
    // page list shows its name.
    return LoadLangStr(text::GoToPage) + (index == Publication::notListed
                                              ? platform::fileNamePart(file)
                                              : QString::number(index + 1));
}

/// The link without the program's folder. The parameters may hold separators too.
QString programCall(const QString& link)
{
    return link.sliced(platform::folderPart(shared::readProgramLink(link).name).size());
}

} // namespace

std::optional<QString> linkStatus(const QString& link, const Publication& publication)
{
    const QString ending = shared::RightUpper(link, 3);
    if (ending == "POP")
        return LoadLangStr(text::PopUpWindow);
    // Comes before the endings below, since a program's parameters may end in "wav" or "hlp" too.
    if (shared::isProgramLink(link))
        return LoadLangStr(text::Start) + programCall(link);
    if (ending == "HLP")
        return LoadLangStr(text::Start) + platform::fileNamePart(link);
    if (ending == "AVI")
        return LoadLangStr(text::Play) + shared::aviLinkFile(link);
    if (ending == "WAV" || ending == "MID")
        return LoadLangStr(text::Play) + shared::TrimBlanks(link);
    // Searched for anywhere because an anchor may follow the file, as in "p2.htm#notes"; ".HT"
    // also covers .html and .hte.
    if (link.startsWith(u'#') || link.contains(".HT", Qt::CaseInsensitive))
        return ExtraePNUM(link, publication);
    return std::nullopt;
}

} // namespace viewer
