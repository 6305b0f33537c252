/*
 * Turns marked text into a page with a selection and back, finds menu items by caption, and works
 * modal dialogs from a timer while the command that opened them is still running. choose and
 * inDialogOf both end in withDialog, and enter performs the entries on the controls.
 */
#include "tests/editor/tags/tag_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace editor {

TagFixture::TagFixture()
{
    openPage("page.htm", "");
}

void TagFixture::setPage(QString marked) const
{
    // A caret is treated as an empty selection, "{}". In "a{bc}d" the braces are at 1 and 4, so
    // the selection starts at 1 and is 4 - 1 - 1 = 2 long once they are removed.
    marked.replace("\n", "\r\n").replace("|", "{}");
    const qsizetype start = marked.indexOf(u'{');
    const qsizetype length = marked.indexOf(u'}') - start - 1;
    main->ActiveEditor()->load(marked.remove(QRegularExpression("[{}]")));
    memo().select(start, length);
}

QString TagFixture::page() const
{
    const qsizetype start = memo().selectionStart();
    // The closing brace goes in first, as the opening one would shift its position.
    QString marked =
        memo().text().insert(start + memo().selectionLength(), u'}').insert(start, u'{');
    return marked.replace("{}", "|").replace("\r\n", "\n");
}

QAction& TagFixture::item(const QString& path) const
{
    QAction* found = nullptr;
    for (const QString& caption : path.split(u'/')) {
        // The first caption is looked up in the menu bar, each later one in the submenu of the
        // item before. Captions must match whole, with ampersands, blanks and key names.
        const auto actions = found ? found->menu()->actions() : main->menuBar()->actions();
        const auto match = std::ranges::find(actions, caption, &QAction::text);
        if (match == actions.end())
            throw std::logic_error("No menu item " + path.toStdString());
        found = *match;
    }
    return *found;
}

QString TagFixture::withDialog(const std::function<void()>& command,
                               const std::function<void(QDialog&)>& user) const
{
    QString caption;
    QTimer timer;
    // A modal dialog keeps command() from returning, but its event loop still runs this timer.
    // With no interval set it fires again and again until a dialog is there.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before user runs, since waiting inside it handles events and would enter this
        // function again.
        timer.stop();
        caption = dialog->windowTitle();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        // An exception must not travel through Qt's event loop, so one from control() or item() is
        // reported here as a failure.
        EXPECT_NO_THROW(user(*dialog));
        if (dialog->isVisible())
            dialog->reject();
    });
    timer.start();
    command();
    return caption;
}

QString TagFixture::choose(const QString& path, const Entries& entries) const
{
    return inDialogOf(path, [&](QDialog& dialog) { enter(dialog, entries + Entries{"OKBtn"}); });
}

QString TagFixture::inDialogOf(const QString& path, const std::function<void(QDialog&)>& user) const
{
    return withDialog([&] { item(path).trigger(); }, user);
}

void TagFixture::enter(QWidget& dialog, const Entries& entries)
{
    for (const QString& entry : entries) {
        QWidget* target = &control(dialog, entry.section(u'=', 0, 0));
        // Everything after the first "=" is the value, so it may hold further ones; "OKBtn" alone
        // gives an empty value.
        const QString value = entry.section(u'=', 1);
        ASSERT_TRUE(target->isVisible() && target->isEnabled()) << qPrintable(entry);
        if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->click();
        else if (auto* field = qobject_cast<QLineEdit*>(target))
            field->setText(value);
        else if (auto* spin = qobject_cast<QSpinBox*>(target))
            spin->setValue(value.toInt());
        else if (auto* choices = qobject_cast<QComboBox*>(target))
            choices->setCurrentText(value);
        else if (auto* list = qobject_cast<QListWidget*>(target))
            list->setCurrentItem(list->findItems(value, Qt::MatchExactly).value(0));
        else
            qobject_cast<QPlainTextEdit*>(target)->insertPlainText(value);
    }
}

} // namespace editor
