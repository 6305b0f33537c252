#include "media/playback.h"

#include "media/video_panel.h"
#include "platform/errors.h"
#include "tests/media/dragging.h"
#include "tests/support/media_files.h"
#include "tests/support/sandbox.h"

#include <QLabel>
#include <QRegularExpression>

using namespace media;
using support::eventually;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Playing : public support::Sandbox {
protected:
    Playing()
    {
        // Red for a minute, then blue for another.
        write("Long.avi",
              support::aviFile(QList<QColor>(60, Qt::red) + QList<QColor>(60, Qt::blue), 1000));
        window.resize(400, 300);
        window.show();
    }

    QWidget* part(const char* name) const { return panel->findChild<QWidget*>(name); }
    void click(const char* name) const { QTest::mouseClick(part(name), Qt::LeftButton); }

    [[nodiscard]] bool shows(const QColor& color) const
    {
        return eventually(
            [&] { return part("pantalla")->grab().toImage().pixelColor(9, 9) == color; });
    }

    [[nodiscard]] bool complains() const
    {
        return eventually([&] { return !desktop.messages.empty(); });
    }

    /// Whether the position falls back while the medium plays on.
    [[nodiscard]] bool repeats() const
    {
        qint64 furthest = 0;
        return eventually([&] {
                   const qint64 position = playback.player().position();
                   furthest = std::max(furthest, position);
                   return !playback.MediaPlaying() || position + 100 < furthest;
               }) &&
               playback.MediaPlaying();
    }

    Playback playback{
        {.missingSound = "No ", .failedSound = "Bad ", .failedVideo = {}, .loopsSounds = true}};
    QWidget window;
    VideoPanel* panel = new VideoPanel(&window);
};

} // namespace

TEST_F(Playing, ASoundPlaysToItsEndOnce)
{
    write("even.wav", support::waveFile(4000));
    write("odd.wav", support::waveFile(4001));
    write("note.mid", support::midiFile(500));
    for (const char* link : {"EVEN.WAV", "odd.wav", "SRC='note.mid"}) {
        playback.PlaySoundLink(link);
        qint64 length = 0;
        EXPECT_TRUE(eventually([&] {
            length = std::max(length, playback.player().length());
            return !playback.MediaPlaying();
        }));
        EXPECT_EQ(length, 500) << link;
    }
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(Playing, ALoopingSoundRepeatsUntilItIsStopped)
{
    write("tone.wav", support::waveFile(8000));
    playback.PlaySoundLink("SRC=tone.wav LOOP=INFINITE.wav");
    EXPECT_TRUE(repeats());
    playback.controlMultimedia();
    EXPECT_FALSE(playback.player().isOpen());

    write("empty.wav", support::waveFile(0));
    playback.PlaySoundLink("SRC=empty.wav LOOP=INFINITE.wav");
    EXPECT_TRUE(eventually([&] { return !playback.MediaPlaying(); }));
}

TEST_F(Playing, ASoundThatCannotPlayIsReportedOnce)
{
    // The first line is the program's own text; the cause follows on a line of its own.
    write("folder.wav/inside", "");
    const struct {
        const char* link;
        QString message;
    } missing[] = {
        {"SRC=gone.wav", "No GONE.WAV\n" + path("gone.wav") + " is not there."},
        {"folder.wav", "No FOLDER.WAV\n" + path("folder.wav") + " is a folder, not a sound file."},
        {"d:\\owl.wav", "No D:\\OWL.WAV\nd:\\owl.wav is not on a drive that this system has."},
    };
    for (const auto& row : missing) {
        playback.PlaySoundLink(row.link);
        EXPECT_THAT(desktop.takeMessages(), ElementsAre(row.message)) << row.link;
    }

    write("cut.wav", support::waveFile(100).left(30));
    playback.PlaySoundLink("SRC=cut.wav LOOP=INFINITE.wav");
    ASSERT_TRUE(complains());
    QTest::qWait(300);
    const QStringList messages = desktop.takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Bad SRC=cut.wav LOOP=INFINITE.wav\nCannot play cut.wav: "))
        << qPrintable(messages[0]);
    EXPECT_FALSE(playback.MediaPlaying());
}

TEST_F(Playing, ASoundWithNowhereToBeHeardIsReported)
{
    write("tone.wav", support::waveFile(4000));
    platform::MediaPlayer::setSoundOutputCheck([] { return false; });
    playback.PlaySoundLink("SRC=tone.wav");
    platform::MediaPlayer::setSoundOutputCheck([] { return true; });
    EXPECT_THAT(desktop.takeMessages(),
                ElementsAre("Bad SRC=tone.wav\nNo sound output could be opened."));
    EXPECT_FALSE(playback.MediaPlaying());
    EXPECT_FALSE(playback.player().isOpen());
}

TEST_F(Playing, AShortVideoRepeatsBetweenTwoTicksOfTheTimer)
{
    write("short.avi", support::aviFile({Qt::red, Qt::green}, 350));
    playback.OpenVideoPanel(*panel, "0,0,64,48,short.avi");
    for (const QColor color : {Qt::red, Qt::green, Qt::red, Qt::green})
        ASSERT_TRUE(shows(color));
}

TEST_F(Playing, AVideoFollowsItsControls)
{
    playback.OpenVideoPanel(*panel, "0,0,263,48,long.avi");
    ASSERT_TRUE(shows(Qt::red));
    ASSERT_TRUE(eventually([&] { return part("control")->x() > 0; }));

    click("stopVideo");
    EXPECT_FALSE(playback.MediaPlaying());
    drag(part("control"), {120 - part("control")->x(), 0});
    EXPECT_TRUE(playback.MediaPlaying());
    ASSERT_TRUE(shows(Qt::blue));
    const auto* caption = panel->findChild<QLabel*>("captionAvis");
    ASSERT_TRUE(eventually([&] { return caption->text().chopped(2).toInt() > 60; }));

    click("stopVideo");
    const qint64 stoppedAt = playback.player().position();
    EXPECT_GE(stoppedAt, 72'000);
    click("PlayVideo");
    ASSERT_TRUE(eventually([&] { return playback.player().position() > stoppedAt + 100; }));

    click("closeAvis");
    EXPECT_FALSE(panel->isVisible() || playback.AviPanelOpen() || playback.player().isOpen());
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(Playing, OneMediumPlaysAtATime)
{
    VideoPanel other(&window);
    playback.OpenVideoPanel(other, "0,0,64,48,long.avi");
    playback.OpenVideoPanel(*panel, "0,0,64,48,long.avi");
    EXPECT_FALSE(other.isVisible());

    EXPECT_THROW(playback.OpenVideoPanel(other, "0,0,x,48,long.avi"), platform::ConvertError);
    EXPECT_FALSE(other.isVisible());

    write("tone.wav", support::waveFile(8000));
    playback.PlaySoundLink("tone.wav");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(playback.MediaPlaying());
}

TEST_F(Playing, AVideoThatCannotPlayLeavesItsPanelWithThePicture)
{
    const QByteArray clip = support::aviFile({Qt::red}, 100);
    write("text.avi", "This is no video at all.");
    write("headless.avi", clip.left(96));
    for (const QString file : {"gone.avi", "text.avi", "headless.avi"}) {
        playback.OpenVideoPanel(*panel, "0,0,64,48," + file);
        ASSERT_TRUE(complains());
        const QStringList messages = desktop.takeMessages();
        EXPECT_TRUE(messages.size() == 1 && messages[0].contains(file)) << qPrintable(messages[0]);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(playback.MediaPlaying() || part("control")->isEnabled());
    }
    write("headless.avi", clip);
    click("PlayVideo");
    EXPECT_TRUE(shows(Qt::red));
}

TEST_F(Playing, AClipWithoutFramesOrCodecIsReportedOnce)
{
    QByteArray unknownCodec = support::aviFile({Qt::red, Qt::green}, 100);
    const QByteArray plainFormat = QByteArray::fromHex("280000001000000010000000010018000000000");
    unknownCodec.replace("vidsDIB ", "vidsXV99")
        .replace(plainFormat, plainFormat.chopped(4) + "XV99");
    write("empty.avi", support::aviFile({}, 100));
    write("unknown.avi", unknownCodec);
    for (const QString file : {"empty.avi", "unknown.avi"}) {
        playback.OpenVideoPanel(*panel, "0,0,64,48," + file);
        ASSERT_TRUE(complains());
        // Play tries again, and that too ends with one message.
        click("PlayVideo");
        ASSERT_TRUE(eventually([&] { return desktop.messages.size() >= 2; })) << qPrintable(file);
        ASSERT_TRUE(eventually([&] { return !playback.MediaPlaying(); })) << qPrintable(file);
        // A third message would have come by now.
        QTest::qWait(500);
        const QStringList messages = desktop.takeMessages();
        EXPECT_EQ(messages.size(), 2) << qPrintable(file);
        EXPECT_TRUE(messages[0].contains(file)) << qPrintable(messages[0]);
        EXPECT_TRUE(panel->isVisible());
    }
}

TEST_F(Playing, AClipOfNoLengthShowsAPercentageAndStops)
{
    write("instant.avi", support::aviFile({Qt::red}, 0));
    playback.OpenVideoPanel(*panel, "0,0,64,48,instant.avi");
    ASSERT_TRUE(shows(Qt::red));
    drag(part("control"), {30, 0});
    QTest::qWait(1500);
    const QString caption = panel->findChild<QLabel*>("captionAvis")->text();
    EXPECT_TRUE(caption.isEmpty() ||
                QRegularExpression(QRegularExpression::anchoredPattern("(\\d|[1-9]\\d|100) %"))
                    .match(caption)
                    .hasMatch())
        << qPrintable(caption);
    click("stopVideo");
    EXPECT_FALSE(playback.MediaPlaying());
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(Playing, AWindowMayCloseWhileItsVideoOpensOrPlays)
{
    for (const bool waitForPicture : {false, true}) {
        playback.OpenVideoPanel(*panel, "0,0,64,48,long.avi");
        ASSERT_TRUE(!waitForPicture || shows(Qt::red));
        delete std::exchange(panel, new VideoPanel(&window));
        QTest::qWait(100);
        EXPECT_FALSE(playback.AviPanelOpen() || playback.player().isOpen());
    }
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}
