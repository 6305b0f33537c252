#include "editor/publication/index_page.h"

#include "editor/text/memo.h"
#include "engine/view/page_view.h"

namespace editor {

void writeIndexPage(Memo& memo, const QString& folder, const QStringList& articles,
                    const IndexProgress& progress)
{
    // The editor window's own viewer would leave it an article's caption and history.
    engine::TPageView viewer;
    viewer.SetViewImages(false);

    const Memo::SingleChange change(memo);
    memo.addLine(u"<HTML>");
    memo.addLine(u"<HEAD><TITLE>Index</TITLE>");
    memo.addLine(u"</HEAD><BODY>");
    for (const QString& article : articles) {
        viewer.OpenHtmlFile(folder + article);
        // The title arrives with its character references resolved, and must not open a tag.
        const QString title = viewer.PageTitle().replace(u'<', "&lt;");
        memo.addLine(QString("<A HREF=\"%1\">%2</A><P>").arg(article, title));
        progress(article);
    }
    memo.addLine(u"</BODY>");
    memo.addLine(u"</HTML>");
}

} // namespace editor
