#pragma once

#include <QPoint>

namespace viewer {

class TForm1;

/// Opens a page window's pop-up menu with the items that apply, if any does.
void popUpPageMenu(TForm1& window, QPoint screenPosition);

} // namespace viewer
