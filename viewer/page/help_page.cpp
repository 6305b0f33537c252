/*
 * Shows the publication's own help file if there is one, and otherwise the built-in page, with
 * pictures drawn by `supplyIcon`. That handler stays on the view until `forgetHelpPictures`
 * removes it, which has to happen before an ordinary page loads.
 */
#include "viewer/page/help_page.h"

#include "engine/view/page_view.h"
#include "shared/utilities.h"
#include "viewer/controls.h"
#include "viewer/publication.h"

#include <QFile>
#include <QPainter>

namespace viewer {
namespace {

constexpr int iconSize = 24;
constexpr int logoSize = 72;

/// The built-in page names the viewer's icons as its pictures, and sets them on white.
void supplyIcon(engine::TPageView&, const QString& source, QImage& bitmap, QColor&)
{
    // Only the part before the first dot counts: "Viewer.bmp" becomes "viewer" and gets 72 pixels,
    // other names get 24.
    const QString name = source.section(u'.', 0, 0).toLower();
    const int size = name == "viewer" ? logoSize : iconSize;
    bitmap = QImage(size, size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    viewerIcon(name).paint(&painter, bitmap.rect());
}

} // namespace

void showHelpPage(const Publication& publication, engine::TPageView& target)
{
    const QString ownPage = publication.storedName("help.htm");
    if (shared::FileAvailable(ownPage)) {
        publication.DeCompress(ownPage, target);
        return;
    }
    QFile builtIn(":/viewer/help.htm");
    builtIn.open(QIODevice::ReadOnly);
    target.OnBitmapRequest = supplyIcon;
    target.ShowHtmlBuffer(builtIn.readAll());
}

void forgetHelpPictures(engine::TPageView& target)
{
    target.OnBitmapRequest = nullptr;
}

} // namespace viewer
