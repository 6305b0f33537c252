/*
 * Builds the title page as HTML text in memory and shows it in a page view of its own, so no file
 * is needed for it.
 */
#include "editor/shell/title_page.h"

#include "engine/view/page_view.h"

namespace editor {

QWidget* createTitlePage(QWidget* parent)
{
    // The strings are the lines of a single document. The non-breaking spaces give the leading
    // paragraphs some content, as HTML lets empty ones collapse.
    const QStringList Memo1{
        "<HTML><BODY><CENTER>",
        "<P>&nbsp;<P>&nbsp;<P>&nbsp;<P>&nbsp;",
        QString("<P><FONT FACE=Arial SIZE=7 COLOR=#2A6FB0><B>%1</B></FONT>").arg(programTitle),
        "<P><FONT SIZE=4 COLOR=#34495E><I>",
        "Write, gather and distribute hypertext publications</I></FONT>",
        "<P><HR WIDTH=360 SIZE=1 NOSHADE>",
        "<P><FONT SIZE=5 COLOR=#34495E><B>Talvery</B></FONT>",
        "<P>www.talvery.example<BR>info@talvery.example",
        "</CENTER></BODY></HTML>",
    };
    auto* Viewer = new engine::TPageView(parent);
    Viewer->setObjectName("Viewer");
    // Colours, fonts and border are set first, and the text is handed over last.
    Viewer->SetDefBackground(Qt::white);
    Viewer->SetBorderStyle(engine::TBorderStyle::None);
    Viewer->SetHistoryMaxCount(0);
    Viewer->SetDefFontName("Times New Roman");
    Viewer->SetDefPreFontName("Courier New");
    Viewer->SetDefFontColor(Qt::black);
    Viewer->ShowHtmlStrings(Memo1);
    return Viewer;
}

} // namespace editor
