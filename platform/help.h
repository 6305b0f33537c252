#pragma once

#include <QString>

class QWidget;

namespace platform {

/// Shows the help file `name`, sought in the current folder and then in the program's. One that
/// holds HTML opens in a help window that belongs to `owner`, any other goes to the desktop's
/// opener, and a missing one is reported.
void showHelp(const QString& name, QWidget* owner);

} // namespace platform
