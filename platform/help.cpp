/*
 * Finds a help file and shows it in a text window or passes it to the desktop. The contents
 * decide, not the suffix: text whose first character after blanks is '<' is taken for HTML. The
 * window is found again by its object name under the owner, so a second call refills it.
 */
#include "platform/help.h"

#include "platform/desktop.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "platform/text.h"

#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

namespace platform {
namespace {

constexpr auto helpWindowName = "helpWindow";

QTextBrowser* helpWindow(QWidget* owner)
{
    if (auto* existing = owner->findChild<QTextBrowser*>(helpWindowName))
        return existing;
    auto* window = new QTextBrowser(owner);
    window->setObjectName(helpWindowName);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->document()->setDocumentMargin(18);
    // The browser would otherwise load a clicked link itself. Now a click only scrolls to the
    // link's fragment within the page shown.
    window->setOpenLinks(false);
    window->resize(700, 600);
    window->move(owner->screen()->availableGeometry().center() - window->rect().center());
    QObject::connect(window, &QTextBrowser::anchorClicked, window,
                     [window](const QUrl& link) { window->scrollToAnchor(link.fragment()); });
    new QShortcut(QKeySequence::Cancel, window, window, &QWidget::close);
    return window;
}

} // namespace

void showHelp(const QString& name, QWidget* owner)
{
    // An absolute name is kept even when missing, as putting the program's folder before it would
    // make no sense.
    const QString file = fileExists(name) || isAbsoluteName(name) ? name : programFolder() + name;
    if (!fileExists(file)) {
        showWarning("Cannot find the help file " + name);
        return;
    }
    const QByteArray contents = readFile(file);
    if (!contents.trimmed().startsWith('<')) {
        if (!openWithDesktop(file))
            showWarning("No program can open the help file " + name);
        return;
    }
    QTextBrowser* window = helpWindow(owner);
    // Set before the HTML, so that pictures with relative names are found beside the help file.
    window->setSearchPaths({folderPart(resolvePath(file))});
    window->setHtml(decodeText(contents));
    window->setWindowTitle(window->documentTitle().isEmpty() ? "Help" : window->documentTitle());
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace platform
