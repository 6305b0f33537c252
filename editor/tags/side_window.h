#pragma once

#include <QWidget>

#include <memory>

class QMainWindow;

namespace editor {

/// A narrow window that stays on top at the right edge of the main window. Minimising rolls it up
/// to its title bar or down again; maximising docks it along that edge.
class SideWindow : public QWidget {
public:
    static constexpr int stripWidth = 200;
    static constexpr int startHeight = 303;

    /// A font that is small enough for the lists of so narrow a window.
    static QFont listFont();

    bool isRolledUp() const;
    void setVisible(bool visible) override;

protected:
    /// `top` is the distance from the main window's top. `savedHeight` holds the height to roll
    /// down to, for all windows that share it.
    SideWindow(const QString& caption, QMainWindow& mainWindow, int top,
               std::shared_ptr<int> savedHeight = std::make_shared<int>());

    void fillWith(QWidget* contents);
    void rollUp();

    void changeEvent(QEvent* event) override;

private:
    void toggleRoll();
    void dock();
    void moveToEdge();
    int frameTop() const;
    /// Other programs may cover the window.
    void stayOnTop(bool onTop);

    QMainWindow& m_mainWindow;
    int m_top;
    std::shared_ptr<int> m_savedHeight;
};

} // namespace editor
