/*
 * Builds a framed panel of title bar, picture, buttons and slider, and turns mouse actions into
 * signals without playing anything itself. `showAt` sizes the panel, and the resize that follows
 * places the children; the other show methods switch between having a clip and not, or update
 * picture and progress. The slider's value is held nowhere but in the knob's x position, which
 * `showProgress` writes and `knobPercent` reads, both in terms of `knobTravel`. Drag offsets count
 * from the spot pressed, so adding one to a widget's position keeps that spot under the pointer.
 */
#include "media/video_panel.h"

#include "media/drag_handle.h"
#include "platform/fonts.h"
#include "shared/utilities.h"

#include <QPainter>
#include <QToolButton>

namespace media {
namespace {

/// What the border, the title bar and the controls add to the picture's size.
constexpr QSize Surround(6, 47);
constexpr int TitleHeight = 14;
constexpr int TitleFontHeight = 11;
constexpr QSize ButtonSize(26, 22);
constexpr QSize KnobSize(9, 20);
constexpr QColor Accent(0x2A, 0x6F, 0xB0);

// A dragged panel snaps to an edge of its window once it comes this near.
constexpr int TopLeftSnap = 15;
constexpr int RightSnap = 30;
constexpr int RightGap = 10;

template <typename Widget>
Widget* addChild(const char* name, QWidget* parent)
{
    auto* child = new Widget(parent);
    child->setObjectName(name);
    return child;
}

QToolButton* addButton(const char* name, const QString& action, int iconSide, QWidget* parent)
{
    auto* button = addChild<QToolButton>(name, parent);
    // The action doubles as the icon's file name: "Close" loads `close.svg`.
    button->setIcon(QIcon(":/media/icons/" + action.toLower() + ".svg"));
    button->setIconSize({iconSide, iconSide});
    button->setAccessibleName(action);
    // The keys stay with the page.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void fillWithAccent(QWidget* widget)
{
    // The roles serve different widgets: tool buttons use `Button`, labels write in `WindowText`,
    // and the filled background below uses `Window`.
    QPalette colors = widget->palette();
    colors.setColor(QPalette::Window, Accent);
    colors.setColor(QPalette::Button, Accent);
    colors.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(colors);
    // Unset, the role would be that of the parent: the slider's is the white of a text field.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

} // namespace

class VideoPanel::Screen : public QWidget {
public:
    using QWidget::QWidget;

    void setPicture(const QImage& picture)
    {
        m_picture = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Stretches the picture to the whole widget, whatever its own proportions.
        painter.drawImage(rect(), m_picture);
    }

private:
    QImage m_picture;
};

VideoPanel::VideoPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName("avis");
    setFrameStyle(StyledPanel | Raised);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    // A press that no control wants is not meant for the window below.
    setAttribute(Qt::WA_NoMousePropagation);
    createTitleBar();
    pantalla = addChild<Screen>("pantalla", this);
    createControls();
    hide();
}

void VideoPanel::createTitleBar()
{
    captionAvis = addChild<DragHandle>("captionAvis", this);
    QFont font(platform::fontFamily("MS Sans Serif"));
    font.setPixelSize(TitleFontHeight);
    font.setBold(true);
    captionAvis->setFont(font);
    captionAvis->setIndent(4);
    fillWithAccent(captionAvis);

    // Created after the title label, so that it lies on top where the two overlap at the right
    // end.
    closeAvis = addButton("closeAvis", "Close", 9, this);
    closeAvis->setAutoRaise(true);
    fillWithAccent(closeAvis);
    connect(closeAvis, &QToolButton::clicked, this, &VideoPanel::closeClicked);
}

void VideoPanel::createControls()
{
    PlayVideo = addButton("PlayVideo", "Play", 14, this);
    connect(PlayVideo, &QToolButton::clicked, this, &VideoPanel::playClicked);
    stopVideo = addButton("stopVideo", "Stop", 14, this);
    connect(stopVideo, &QToolButton::clicked, this, &VideoPanel::stopClicked);

    slider = addChild<QFrame>("slider", this);
    slider->setFrameStyle(StyledPanel | Sunken);
    slider->setBackgroundRole(QPalette::Base);
    slider->setAutoFillBackground(true);

    // A child of the slider, so its x counts from the slider's left edge, as the percent
    // calculations expect.
    control = addChild<DragHandle>("control", slider);
    control->setGeometry(QRect({1, 1}, KnobSize));
    control->setCursor(Qt::SplitHCursor);
    fillWithAccent(control);
    // Has to follow `fillWithAccent`, which sets the accent for the disabled state as well and
    // would overwrite the gray.
    QPalette colors = control->palette();
    colors.setColor(QPalette::Disabled, QPalette::Window, Qt::gray);
    control->setPalette(colors);
    control->onDrag = [this](QPoint offset) { controlMouseMove(offset); };
    // The title shows a whole percent, while the signal carries the unrounded share for a finer
    // seek.
    control->onDrop = [this] {
        showPercent(shared::RoundToInt(knobPercent()));
        emit sliderReleased(knobPercent());
    };
}

// Until this is called the title bar has no drag handler. The limit is a function, asked again on
// each move, so it may change while the panel is open.
void VideoPanel::makeMovable(std::function<int()> DragBottomLimit)
{
    captionAvis->setCursor(Qt::SizeAllCursor);
    captionAvis->onDrag = [this, limit = std::move(DragBottomLimit)](QPoint offset) {
        captionAvisMouseMove(offset, limit());
    };
}

void VideoPanel::showAt(const QRect& place)
{
    // A place of 320 by 240 gives a panel of 326 by 287 with the same top left corner.
    setGeometry(QRect(place.topLeft(), place.size() + Surround));
    // Clears what the previous clip left behind: its last frame, its percentage and the knob's
    // position.
    showNoClip();
    show();
    raise();
}

void VideoPanel::showNoClip()
{
    pantalla->setPicture(QImage(":/media/blank_screen.svg"));
    captionAvis->clear();
    stopVideo->setEnabled(false);
    control->setEnabled(false);
    control->move(0, control->y());
}

void VideoPanel::showClipOpen()
{
    stopVideo->setEnabled(true);
    control->setEnabled(true);
}

void VideoPanel::showFrame(const QImage& frame)
{
    pantalla->setPicture(frame);
}

void VideoPanel::showProgress(int percent)
{
    showPercent(percent);
    // In a slider 209 wide, the knob of 9 can travel 200 pixels, so 25 percent puts it at x 50.
    control->move(shared::RoundToInt(knobTravel() / 100.0 * percent), control->y());
}

bool VideoPanel::SliderDragging() const
{
    // A disabled widget gets no mouse events, so a knob disabled in mid-drag may miss its release.
    // Such a drag must not count, or the progress display would stay frozen.
    return control->isEnabled() && control->isDragging();
}

void VideoPanel::resizeEvent(QResizeEvent*)
{
    avisResize();
}

void VideoPanel::avisResize()
{
    // At a height of 287 the picture fills rows 17 to 260 and the controls start at row 262. The
    // heights and offsets here depend on each other and have to change together.
    const int controlsTop = height() - 25;
    captionAvis->setGeometry(2, 2, width() - 5, TitleHeight);
    closeAvis->setGeometry(width() - 20, 2, 18, TitleHeight);
    pantalla->setGeometry(3, 17, width() - 6, height() - 43);
    PlayVideo->setGeometry(QRect({2, controlsTop}, ButtonSize));
    stopVideo->setGeometry(QRect({29, controlsTop}, ButtonSize));
    slider->setGeometry(57, controlsTop, width() - 60, ButtonSize.height());
}

void VideoPanel::showPercent(int percent)
{
    captionAvis->setText(QString::number(percent) + " %");
}

int VideoPanel::knobTravel() const
{
    // At least 1, because `knobPercent` divides by it, even when the slider is no wider than the
    // knob.
    return std::max(slider->width() - control->width(), 1);
}

double VideoPanel::knobPercent() const
{
    return 100.0 * control->x() / knobTravel();
}

void VideoPanel::controlMouseMove(QPoint offset)
{
    // A dragged knob stays one pixel clear of both ends: with a travel of 200 it moves from 1 to
    // 199, which is 0.5 to 99.5 percent. The outer `max` wins when there is hardly any travel.
    const int left = std::max(std::min(control->x() + offset.x(), knobTravel() - 1), 1);
    control->move(left, control->y());
    showPercent(shared::RoundToInt(knobPercent()));
}

void VideoPanel::captionAvisMouseMove(QPoint offset, int bottomLimit)
{
    int left = x() + offset.x();
    // The largest x at which the panel still fits its parent. With a parent of 800 and a panel of
    // 326 that is 474; a left edge beyond 444 jumps to 464, which leaves a gap of 10.
    const int room = parentWidget()->width() - width();
    if (left > room - RightSnap)
        left = room - RightGap;
    // A limit of 600 and a height of 287 keep the top at 313 or above.
    const int top = std::min(y() + offset.y(), bottomLimit - height());
    // Negative values become 0 too, so a panel too large for the room ends up at the top left
    // corner.
    move(left < TopLeftSnap ? 0 : left, top < TopLeftSnap ? 0 : top);
}

} // namespace media
