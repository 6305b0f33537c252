/*
 * Drives a real main window for the tests: start builds and shows it, and the other helpers open
 * pages in it or work it through its actions and simulated keys.
 */
#include "tests/editor/editor_fixture.h"

#include <QAction>
#include <QTest>

namespace editor {

void EditorFixture::start(const QString& startPage)
{
    // Destroys the old window before the new one is built; the assignment alone would keep both
    // alive for a while.
    main.reset();
    main = std::make_unique<TMain>(startPage);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QCoreApplication::sendPostedEvents();
}

Tedicion& EditorFixture::openPage(const QString& name, const QByteArray& bytes)
{
    if (!main)
        start();
    main->OpenHTM(write(name, bytes));
    return *main->ActiveEditor();
}

Memo& EditorFixture::memo() const
{
    return main->ActiveEditor()->Memo1();
}

void EditorFixture::run(Command command) const
{
    QAction& action = main->action(command);
    // Triggering a disabled action does nothing, so this check names the cause before later ones
    // fail.
    EXPECT_TRUE(action.isEnabled()) << qPrintable(action.objectName());
    action.trigger();
}

void EditorFixture::press(const char* keys) const
{
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QTest::keySequence(main->windowHandle(), QKeySequence(keys));
}

void EditorFixture::type(const QString& text) const
{
    QTest::keyClicks(&memo(), text);
}

} // namespace editor
