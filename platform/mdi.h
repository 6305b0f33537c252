#pragma once

class QMdiArea;

namespace platform {

/// Lines up the minimised windows in rows from the bottom left corner of the area.
void arrangeIcons(QMdiArea& area);

} // namespace platform
