/*
 * Shows a 400 by 300 viewer for each test and drives it with mouse events sent straight to its
 * paint panel. A click is a drag that ends where it began, so both take the same path of press,
 * move and release.
 */
#pragma once

#include "engine/view/page_view.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace engine {

/// A viewer on the screen, without a border.
class ViewTest : public support::Sandbox {
protected:
    /// On the first character of a page.
    static constexpr QPoint firstLetter{13, 8};

    ViewTest()
    {
        view->SetBorderStyle(TBorderStyle::None);
        view->resize(400, 300);
        view->show();
    }

    ~ViewTest() override
    {
        // Put back here so that a hook or setting from one test does not reach the next.
        PressOrScrollHook = nullptr;
        HorzScrollAllowed = true;
    }

    /// "line1" and so on, each with an anchor of that name.
    static QByteArray numberedLines(int count)
    {
        QByteArray page;
        for (int number = 1; number <= count; ++number)
            page += QString("<a name=line%1>line%1</a><br>").arg(number).toLatin1();
        return page;
    }

    int scrollY() const { return view->ScrollPosition().y(); }

    void mouse(QEvent::Type type, QPoint point, Qt::MouseButtons held) const
    {
        // Qt reports no button for a move itself; the buttons still down travel in `held`, which
        // is why a release passes none.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, point, button, held, {});
        QApplication::sendEvent(view->PaintPanel(), &event);
    }

    void drag(QPoint from, QPoint to) const
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    void click(QPoint point) const { drag(point, point); }

    std::unique_ptr<TPageView> view = std::make_unique<TPageView>();
};

} // namespace engine
