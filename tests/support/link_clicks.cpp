/*
 * Builds links, clicks on widgets and checks which links start a program on the fake desktop.
 */
#include "tests/support/link_clicks.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>
#include <gmock/gmock.h>

namespace support {

QByteArray anchorTo(const QString& link, const QByteArray& text)
{
    // A link with double quotes in it would end a double-quoted attribute early.
    const QByteArray quote = link.contains(u'"') ? "'" : "\"";
    return "<a href=" + quote + link.toLatin1() + quote + ">" + text + "</a>";
}

void clickAt(QWidget* panel, QPoint point)
{
    QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(panel, &press);
    // On release the left button is no longer among those held, hence NoButton. Both events are
    // handled before clickAt returns.
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(panel, &release);
}

void expectOnlyLocalProgramsStart(const QString& folder, FakeDesktop& desktop,
                                  const std::function<void(const QString& link)>& follow)
{
    for (const char* program : {"calc.exe", "a.exe"}) {
        // The name is joined directly, so the folder must end in a slash.
        QFile file(folder + program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n") > 0);
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    // Quotes keep "a b" together, and the semicolon must arrive as plain text, not end a command.
    follow("calc.exe /x \"a b\" ;rm");
    EXPECT_THAT(desktop.launched,
                testing::ElementsAre(QStringList{folder + "calc.exe", "/x", "a b", ";rm"}));
    desktop.launched.clear();

    // Each holds the name of a program that exists and may run, so only the form of the link can
    // keep it from starting.
    for (const char* link : {"rm -rf x a.exe", "http://example.org/a.exe", "Try a.exe now.POP"})
        follow(link);
    EXPECT_THAT(desktop.launched, testing::IsEmpty());
    EXPECT_THAT(desktop.takeMessages(), testing::IsEmpty());
}

} // namespace support
