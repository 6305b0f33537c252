#include "media/note_panel.h"
#include "media/playback.h"
#include "media/video_panel.h"
#include "tests/media/dragging.h"
#include "tests/support/sandbox.h"

#include <QLabel>
#include <QSignalSpy>

using namespace media;

namespace {

class Panels : public support::Sandbox {
protected:
    Panels()
    {
        window.resize(600, 400);
        window.show();
    }

    QWidget* part(const char* name) const { return window.findChild<QWidget*>(name); }

    QWidget window;
    VideoPanel video{&window};
};

} // namespace

TEST_F(Panels, TheVideoPanelIsLaidOutAroundThePicture)
{
    video.showAt({10, 20, 160, 120});
    EXPECT_EQ(video.geometry(), QRect(10, 20, 166, 167));
    const std::pair<const char*, QRect> places[] = {
        {"captionAvis", {2, 2, 161, 14}}, {"closeAvis", {146, 2, 18, 14}},
        {"pantalla", {3, 17, 160, 124}},  {"PlayVideo", {2, 142, 26, 22}},
        {"stopVideo", {29, 142, 26, 22}}, {"slider", {57, 142, 106, 22}},
        {"control", {0, 1, 9, 20}},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(part(name)->geometry(), place) << name;
}

TEST_F(Panels, TheKnobStaysInsideTheSlider)
{
    const QSignalSpy released(&video, &VideoPanel::sliderReleased);
    video.showAt({0, 0, 263, 100});
    drag(part("control"), {50, 0});
    EXPECT_TRUE(released.isEmpty()) << "without a clip";

    video.showClipOpen();
    for (const auto& [distance, percent] : {std::pair{50, 25.0}, {900, 99.5}, {-900, 0.5}}) {
        drag(part("control"), {distance, 0});
        EXPECT_EQ(released.last()[0].toDouble(), percent);
    }
    EXPECT_EQ(window.findChild<QLabel*>("captionAvis")->text(), "1 %");

    for (const int width : {63, 0, -50}) {
        video.showAt({0, 0, width, width});
        video.showClipOpen();
        video.showProgress(50);
        EXPECT_NO_THROW(drag(part("control"), {5, 0})) << "a slider without room";
    }
    EXPECT_THAT(desktop.takeMessages(), testing::IsEmpty());
}

TEST_F(Panels, TheKnobShowsThePlayedShare)
{
    video.showAt({0, 0, 263, 100});
    const auto knobColor = [&] {
        const QWidget* knob = part("control");
        return part("slider")->grab().toImage().pixelColor(knob->geometry().center());
    };
    const QColor disabled = knobColor();
    EXPECT_NE(disabled, part("slider")->grab().toImage().pixelColor(150, 10)) << "without a clip";

    video.showClipOpen();
    video.showProgress(50);
    EXPECT_EQ(part("control")->x(), 100);
    EXPECT_NE(knobColor(), disabled);
    EXPECT_EQ(knobColor(), part("captionAvis")->grab().toImage().pixelColor(150, 7));
}

TEST(SliderTarget, HoldsForClipsOfAnyLength)
{
    EXPECT_EQ(sliderTarget(8'004, 25), 2'000);
    EXPECT_EQ(sliderTarget(8'006, 100), 8'006);
    EXPECT_EQ(sliderTarget(8'000, 1), 0);
    EXPECT_EQ(sliderTarget(7'200'000, 99.5), 7'164'000);
    EXPECT_EQ(sliderTarget(0, 50), 0);
}

TEST_F(Panels, AMovablePanelSnapsToTheEdgesOfItsWindow)
{
    video.showAt({100, 100, 160, 120});
    drag(part("captionAvis"), {20, 20});
    EXPECT_EQ(video.pos(), QPoint(100, 100));

    video.makeMovable([] { return 368; });
    const std::pair<QPoint, QPoint> moves[] = {{{304, 50}, {404, 150}},
                                               {{305, 500}, {424, 201}},
                                               {{-85, -86}, {15, 0}},
                                               {{-86, -85}, {0, 15}}};
    for (const auto& [distance, place] : moves) {
        video.move(100, 100);
        drag(part("captionAvis"), distance);
        EXPECT_EQ(video.pos(), place);
    }
}

TEST_F(Panels, ANoteGrowsWithItsTextEvenWithinOneWord)
{
    NotePanel note({.labelName = "label", .hint = "", .extraHeight = 8}, &window);
    note.setText("<b>", 100);
    EXPECT_EQ(note.size(), part("label")->size() + QSize(8, 8));
    const int oneLine = part("label")->height();
    note.setText(QString(40, u'm'), 100);
    EXPECT_EQ(note.width(), 108);
    EXPECT_GE(part("label")->height(), 3 * oneLine);
}
