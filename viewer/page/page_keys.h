#pragma once

#include <QObject>

class QKeyEvent;

namespace viewer {

class TForm1;
class TMain;

/// The keys of the page windows. As a filter on the application it sees them before the control
/// that has the focus, whichever that is.
class PageKeys : public QObject {
public:
    /// Becomes a child of `main`.
    explicit PageKeys(TMain& main);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether the key was one of the window's.
    bool FormKeyDown(TForm1& window, const QKeyEvent& key, const QWidget& focused);

    TMain& m_main;
    /// A Ctrl shortcut is being held down; it does not repeat.
    bool CtrlKeyHandled = false;
};

} // namespace viewer
