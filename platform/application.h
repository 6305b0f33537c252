#pragma once

#include <QApplication>

namespace platform {

/// The application object of all three programs. An error that escapes an event handler is shown
/// in a box and the program goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
