#pragma once

#include <QFrame>

#include <functional>

class QToolButton;

namespace media {

class DragHandle;

/// The panel that a video plays in: title bar, screen, play and stop buttons and a position
/// slider. It only shows and reports; `Playback` drives it.
class VideoPanel : public QFrame {
    Q_OBJECT

public:
    explicit VideoPanel(QWidget* parent);

    /// Lets the user move the panel by its title bar, its lower edge no further than the limit.
    void makeMovable(std::function<int()> DragBottomLimit);

    /// Shows the panel with its corner and its picture size at `place`, ready for a new clip.
    void showAt(const QRect& place);
    /// Without a clip the screen shows its picture, and only play and close work.
    void showNoClip();
    void showClipOpen();
    void showFrame(const QImage& frame);
    void showProgress(int percent);

    bool SliderDragging() const;

signals:
    void playClicked();
    void stopClicked();
    void closeClicked();
    /// The knob was let go at this share of the clip.
    void sliderReleased(double percent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Screen;

    void createTitleBar();
    void createControls();
    void avisResize();
    void showPercent(int percent);
    int knobTravel() const;
    double knobPercent() const;
    void controlMouseMove(QPoint offset);
    void captionAvisMouseMove(QPoint offset, int bottomLimit);

    DragHandle* captionAvis = nullptr;
    QToolButton* closeAvis = nullptr;
    Screen* pantalla = nullptr;
    QToolButton* PlayVideo = nullptr;
    QToolButton* stopVideo = nullptr;
    QFrame* slider = nullptr;
    /// The slider's knob.
    DragHandle* control = nullptr;
};

} // namespace media
