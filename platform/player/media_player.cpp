#include "platform/player/media_player.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/player/wave_repair.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// A file that breaks off inside its header is never reported by the back end.
constexpr auto OpeningTimeLimit = 10s;
/// Keeps a medium of next to no length from being repeated at full speed.
constexpr auto ShortestRun = 200ms;

std::function<bool()>& soundOutputCheck()
{
    static std::function<bool()> check;
    return check;
}

/// A card's playback device, which the back end opens when no sound server answers.
bool hasSoundCardOutput()
{
    return !QDir("/dev/snd").entryList({"pcmC*p"}, QDir::System).isEmpty();
}

} // namespace

void MediaPlayer::chooseBackEnd()
{
    // The other back end has no MIDI and crashes without a sound device.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

bool MediaPlayer::soundOutputAvailable()
{
    if (const auto& check = soundOutputCheck())
        return check();
    return !QMediaDevices::audioOutputs().isEmpty() || hasSoundCardOutput();
}

void MediaPlayer::setSoundOutputCheck(std::function<bool()> check)
{
    soundOutputCheck() = std::move(check);
}

/// Each medium gets a back end of its own: a reused one delivers the position and the late errors
/// of the file before.
struct MediaPlayer::Medium {
    QString name;
    std::unique_ptr<QTemporaryFile> repairedCopy;
    QAudioOutput audio;
    QVideoSink video;
    QMediaPlayer player;
    QElapsedTimer sincePlay;
    bool loaded = false;
    /// Receives the back end's signals through the event loop, so that a handler may close the
    /// medium and whatever is still under way ends with it.
    QObject receiver;
};

MediaPlayer::MediaPlayer() = default;
MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::open(const QString& name)
{
    close();
    std::unique_ptr<QTemporaryFile> copy = repairedWave(name);
    const QString path = copy ? copy->fileName() : resolvePath(name);

    m_medium = std::make_unique<Medium>();
    m_medium->name = name;
    m_medium->repairedCopy = std::move(copy);
    connectMedium();
    m_medium->player.setAudioOutput(&m_medium->audio);
    m_medium->player.setVideoSink(&m_medium->video);
    m_medium->player.setSource(QUrl::fromLocalFile(path));
}

void MediaPlayer::connectMedium()
{
    QObject* receiver = &m_medium->receiver;
    const auto showFrame = [this](const QVideoFrame& frame) {
        if (frame.isValid() && onFrame)
            onFrame(frame.toImage());
    };
    const auto changeStatus = [this, receiver](QMediaPlayer::MediaStatus status) {
        if (status != QMediaPlayer::LoadingMedia)
            m_medium->loaded = true;
        if (status != QMediaPlayer::EndOfMedia || !onCompletion)
            return;
        const std::chrono::milliseconds played(m_medium->sincePlay.elapsed());
        QTimer::singleShot(std::max(ShortestRun - played, 0ms), receiver, guarded(onCompletion));
    };
    const auto reportFailure = [this](QMediaPlayer::Error, const QString& reason) { fail(reason); };

    QObject::connect(&m_medium->video, &QVideoSink::videoFrameChanged, receiver, showFrame,
                     Qt::QueuedConnection);
    QObject::connect(&m_medium->player, &QMediaPlayer::mediaStatusChanged, receiver, changeStatus,
                     Qt::QueuedConnection);
    QObject::connect(&m_medium->player, &QMediaPlayer::errorOccurred, receiver, reportFailure,
                     Qt::QueuedConnection);
    QTimer::singleShot(OpeningTimeLimit, receiver, [this] {
        if (!m_medium->loaded)
            fail("The file holds nothing to play.");
    });
}

void MediaPlayer::fail(const QString& reason)
{
    const QString message = QString("Cannot play %1: %2").arg(m_medium->name, reason);
    close();
    if (onFailure)
        onFailure(message);
}

void MediaPlayer::close()
{
    m_medium.reset();
}

void MediaPlayer::play()
{
    if (!m_medium)
        return;
    m_medium->sincePlay.start();
    m_medium->player.play();
}

void MediaPlayer::replay()
{
    seek(0);
    play();
}

void MediaPlayer::stop()
{
    if (m_medium)
        m_medium->player.pause();
}

void MediaPlayer::seek(qint64 position)
{
    if (m_medium)
        m_medium->player.setPosition(position);
}

qint64 MediaPlayer::position() const
{
    return m_medium ? m_medium->player.position() : 0;
}

qint64 MediaPlayer::length() const
{
    return m_medium ? m_medium->player.duration() : 0;
}

} // namespace platform
