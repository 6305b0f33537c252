#pragma once

#include <QLabel>
#include <QTimer>

namespace viewer {

/// The button bar's line of text. A hint stays in it; other texts go after a few seconds.
class StatusPanel : public QLabel {
public:
    explicit StatusPanel(QWidget* parent);

    void Timer1Timer();

    /// Lets the text outlast the timer's next tick.
    bool StatusHold = false;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QTimer Timer1;
};

} // namespace viewer
