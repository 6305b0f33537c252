#pragma once

#include <QTest>
#include <QWidget>

inline void drag(QWidget* handle, QPoint distance)
{
    const QPoint grip(2, 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip + distance);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip);
}
