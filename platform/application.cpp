#include "platform/application.h"

#include "platform/errors.h"
#include "platform/window_places.h"

#include <csignal>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // A file-size limit must fail the write, not end the program with unsaved text in it.
    std::signal(SIGXFSZ, SIG_IGN);
    fitWindows(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    bool handled = true;
    reportingErrors([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace platform
