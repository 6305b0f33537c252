#pragma once

#include <QWidget>

#include <memory>

class QMainWindow;

namespace editor {

/// A narrow window that stays on top at the right edge of the main window, but below the program's
/// modal dialogs. Minimising rolls it up to its title bar or down again; maximising docks it along
/// that edge. Where it places itself, its frame stays on the screen.
class SideWindow : public QWidget {
public:
    /// The narrowest the window is; one whose contents need more room is as wide as they need.
    static constexpr int leastStripWidth = 200;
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
    /// The width that the window keeps when it rolls up or down and when it docks, and that the
    /// user cannot make it narrower than.
    void setStripWidth(int width);

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void toggleRoll();
    void dock();
    void moveToEdge();
    /// Moves the frame's top left corner there, or as near as the screen allows.
    void placeFrame(QPoint topLeft);
    int frameTop() const;
    /// On top, unless another program is active or a modal dialog of this one shows.
    void stayOnTop();

    QMainWindow& m_mainWindow;
    int m_top;
    std::shared_ptr<int> m_savedHeight;
    int m_stripWidth = leastStripWidth;
    bool m_blocked = false;
    /// The window was placed at the edge before it had its frame.
    bool m_frameToFollow = false;
};

} // namespace editor
