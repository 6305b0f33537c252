/*
 * Shows one picture, centred on a panel that has no layout, so the position is worked out again
 * after loading and on each resize.
 */
#include "viewer/splash_panel.h"

#include "platform/file_names.h"
#include "platform/pictures.h"
#include "shared/utilities.h"
#include "viewer/controls.h"

#include <QLabel>

namespace viewer {
namespace {

constexpr auto logoFile = "logo.bmp";
constexpr QSize ownPictureSize(480, 300);
/// A picture looks centred when it sits a little above the middle.
constexpr int pictureLift = 20;

} // namespace

SplashPanel::SplashPanel(QWidget* parent)
    : QWidget(parent), PRESpANEL(named<QLabel>("PRESpANEL", this))
{
    setAutoFillBackground(true);
}

void SplashPanel::loadPicture()
{
    QPixmap picture =
        QPixmap::fromImage(platform::readPicture(platform::resolvePath(logoFile), "bmp"));
    // The drawing is rendered for the screen's pixel ratio to stay sharp.
    if (picture.isNull())
        picture = QIcon(":/viewer/splash.svg").pixmap(ownPictureSize, devicePixelRatio());
    PRESpANEL->setPixmap(picture);
    // The label must have the picture's size before centring, which measures it.
    PRESpANEL->adjustSize();
    centrePicture();
}

void SplashPanel::resizeEvent(QResizeEvent*)
{
    centrePicture();
}

void SplashPanel::centrePicture()
{
    // For a panel of 800 x 600 and a picture of 480 x 300, 320 x 300 is spare, giving (160, 130).
    const QSize spare = size() - PRESpANEL->size();
    PRESpANEL->move(shared::RoundToInt(spare.width() / 2.0),
                    shared::RoundToInt(spare.height() / 2.0) - pictureLift);
}

} // namespace viewer
