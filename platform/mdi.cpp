/*
 * Places minimised windows left to right in rows that grow upwards, passing over hidden ones.
 */
#include "platform/mdi.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform {

void arrangeIcons(QMdiArea& area)
{
    int left = 0;
    int bottom = area.viewport()->height();
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (window->isHidden() || !window->isMinimized())
            continue;
        // A window wider than the viewport still gets a place, at the start of a row.
        if (left > 0 && left + window->width() > area.viewport()->width()) {
            left = 0;
            bottom -= window->height();
        }
        window->move(left, bottom - window->height());
        left += window->width();
    }
}

} // namespace platform
