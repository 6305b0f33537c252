/*
 * Builds small publications on disk, starts the viewer on them and passes keys and menu choices to
 * it. The viewer has to be started before window(), press() or chooseFromMenu(), which work on the
 * active page window or the focused control.
 */
#include "tests/viewer/viewer_fixture.h"

#include "shared/formats/hte_cipher.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace viewer {

void ViewerTest::writePublication(const QByteArrayList& bodies, const QByteArray& options,
                                  Pages pages, const QString& folder) const
{
    const bool scrambled = pages == Pages::Scrambled;
    // The options stand between the fixed entries and [PAGES], so they can repeat [NAME] or
    // [INTERVAL] with another value, and the page names end the file. Two plain pages end it with
    // [PAGES], p1.htm and p2.htm, one to a line.
    QByteArray list = "[NAME]|Book|[INTERVAL]|0|" + options + "|[PAGES]|";
    for (int index = 0; index < bodies.size(); ++index) {
        const QByteArray number = QByteArray::number(index + 1);
        const QByteArray name = "p" + number + (scrambled ? ".hte" : ".htm");
        const QByteArray page = "<title>Title " + number + "</title>" + bodies[index];
        write(folder + name, scrambled ? shared::HteCipher::scramble(page) : page);
        list += name + "|";
    }
    write(folder + "Book.PUB", list.replace("|", "\r\n"));
}

void ViewerTest::start()
{
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(main.FormCreate());
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.activePageWindow() && main.isActiveWindow(); }));
}

void ViewerTest::startWithPages(int count, const QByteArray& options, Pages pages)
{
    QByteArrayList bodies;
    for (int number = 1; number <= count; ++number)
        bodies << "Body " + QByteArray::number(number) + QByteArray("<br>line").repeated(100);
    writePublication(bodies, options, pages);
    start();
}

TForm1& ViewerTest::window() const
{
    return *main.activePageWindow();
}

void ViewerTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

bool ViewerTest::chooseFromMenu(const QString& item) const
{
    QContextMenuEvent request(QContextMenuEvent::Mouse, {}, {});
    QApplication::sendEvent(&window(), &request);
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu)
        return false;
    // Looked up while the menu is still open; a missing item does not stop the menu from being
    // closed, so it is not left over for the next step.
    auto* action = menu->findChild<QAction*>(item);
    menu->close();
    if (action)
        action->trigger();
    // The command runs once the menu is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    return action != nullptr;
}

} // namespace viewer
