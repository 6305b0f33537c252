#pragma once

#include <QWidget>

class QLabel;

namespace viewer {

/// Covers the main window until the first page is shown.
class SplashPanel : public QWidget {
public:
    explicit SplashPanel(QWidget* parent);

    /// Takes "logo.bmp" of the current folder, or the viewer's own picture when that is no picture.
    void loadPicture();

    QLabel* const PRESpANEL;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void centrePicture();
};

} // namespace viewer
