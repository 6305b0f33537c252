/*
 * Runs a single player for either a video in a panel or a sound without one; whether `m_panel` is
 * set tells the two apart. Opening a new medium goes through `controlMultimedia`, which lets go of
 * the old panel and closes the player, before `open` starts the next. `m_playing` says whether
 * playback is wanted, and both the progress timer and the end-of-medium handler do nothing without
 * it. Panel signals and player callbacks lead back into this class, and failures end in
 * `reportFailure`.
 */
#include "media/playback.h"

#include "media/video_panel.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/links.h"
#include "shared/utilities.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace media {
namespace {

constexpr std::chrono::seconds ProgressInterval{1};

// Rounds to the nearest percent, so 995 of 1000 already counts as 100. An unknown length, or a
// position that gives less than 0 or more than 100, counts as 0.
int playedPercent(qint64 position, qint64 length)
{
    const qint64 percent = length > 0 ? std::llround(100.0 * position / length) : 0;
    return percent < 0 || percent > 100 ? 0 : static_cast<int>(percent);
}

/// Why a sound file that a link names cannot be had, for the line under the warning.
QString missingCause(const QString& name)
{
    const QString path = platform::resolvePath(name);
    if (path.isEmpty())
        return name + " is not on a drive that this system has.";
    const QFileInfo entry(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (entry.isDir())
        return shown + " is a folder, not a sound file.";
    if (entry.exists())
        return shown + " cannot be read.";
    return shown + " is not there.";
}

} // namespace

qint64 sliderTarget(qint64 length, double percent)
{
    // On a slider of 100 steps the knob cannot go further left than this.
    if (percent == 1)
        return 0;
    // A length of 12345 at 50 percent gives 617.25, rounded to 617 steps, so 6170. Rounding up can
    // pass the end: 1996 at 100 percent gives 2000, which is cut back to 1996.
    return std::min(10 * std::llround(length / 1000.0 * percent), length);
}

Playback::Playback(PlaybackRules rules, QObject* parent)
    : QObject(parent), m_rules(std::move(rules))
{
    MediaPlayer1.onFrame = [this](const QImage& frame) {
        if (m_panel)
            m_panel->showFrame(frame);
    };
    MediaPlayer1.onCompletion = [this] { MediaPlayer1Notify(); };
    MediaPlayer1.onFailure = [this](const QString& message) { reportFailure(message); };
    anima.setInterval(ProgressInterval);
    connect(&anima, &QTimer::timeout, this, &Playback::animaTimer);
}

void Playback::OpenVideoPanel(VideoPanel& panel, const QString& link)
{
    // Has to stay ahead of `controlMultimedia`, or a malformed link would end what is playing now.
    const shared::AviLink video = shared::readAviLink(link);
    controlMultimedia();
    m_videoFile = video.file;
    attach(panel);
    // Must come before playing: it puts the panel in its state without a clip and would disable
    // the controls that `open` has just enabled.
    panel.showAt(video.place);
    PlayVideoClick();
}

void Playback::attach(VideoPanel& panel)
{
    m_panel = &panel;
    connect(&panel, &VideoPanel::playClicked, this, &Playback::PlayVideoClick);
    connect(&panel, &VideoPanel::stopClicked, this, &Playback::stopVideoClick);
    connect(&panel, &VideoPanel::closeClicked, this, &Playback::controlMultimedia);
    connect(&panel, &VideoPanel::sliderReleased, this, &Playback::controlMouseUp);
    // The panel is already being destroyed here, so the pointer is cleared first;
    // `controlMultimedia` then stops the timer and the player without touching the panel.
    connect(&panel, &QObject::destroyed, this, [this] {
        m_panel = nullptr;
        controlMultimedia();
    });
    anima.start();
}

void Playback::PlaySoundLink(const QString& link)
{
    const shared::SoundLink sound = shared::readSoundLink(link);
    // Checked before anything is stopped, so a missing sound leaves the current medium playing.
    if (!shared::FileAvailable(sound.file)) {
        platform::showWarning(m_rules.missingSound + platform::asciiUpper(sound.file) + u'\n' +
                              missingCause(sound.file));
        return;
    }
    controlMultimedia();
    m_soundLink = link;
    m_loopSound = sound.loop && m_rules.loopsSounds;
    if (!platform::MediaPlayer::soundOutputAvailable()) {
        reportFailure("No sound output could be opened.");
        return;
    }
    open(sound.file);
}

void Playback::controlMultimedia()
{
    // Dropping the connections matters for a panel that is opened again: `attach` would connect it
    // a second time and each click would be handled twice.
    if (VideoPanel* panel = std::exchange(m_panel, nullptr)) {
        panel->disconnect(this);
        panel->hide();
    }
    anima.stop();
    closePlayer();
}

void Playback::open(const QString& file)
{
    try {
        // Lives only inside the `try` block, so the busy cursor is gone before a failure box
        // appears.
        const platform::BusyCursor busy;
        MediaPlayer1.open(file);
    } catch (const platform::FileError& error) {
        reportFailure(error.what());
        return;
    }
    MediaPlayer1.play();
    m_playing = true;
    if (m_panel)
        m_panel->showClipOpen();
}

void Playback::closePlayer()
{
    // Cleared before the close, so that an end-of-medium call arriving meanwhile is ignored.
    m_playing = false;
    MediaPlayer1.close();
}

void Playback::PlayVideoClick()
{
    // A stopped medium is still open and just plays on. After a failure the player is closed, so
    // the play button tries the file afresh.
    if (!MediaPlayer1.isOpen()) {
        open(m_videoFile);
        return;
    }
    MediaPlayer1.play();
    m_playing = true;
}

void Playback::stopVideoClick()
{
    m_playing = false;
    MediaPlayer1.stop();
}

void Playback::controlMouseUp(double percent)
{
    // Letting go of the knob starts playback even if the video was stopped before.
    MediaPlayer1.stop();
    MediaPlayer1.seek(sliderTarget(MediaPlayer1.length(), percent));
    PlayVideoClick();
}

void Playback::animaTimer()
{
    // `m_panel` needs no check, as the timer runs only between `attach` and `controlMultimedia`.
    // During a drag the knob is left alone, or it would be pulled from under the pointer.
    if (!m_playing || m_panel->SliderDragging())
        return;
    const int percent = playedPercent(MediaPlayer1.position(), MediaPlayer1.length());
    m_panel->showProgress(percent);
    if (percent == 100)
        MediaPlayer1.replay();
}

void Playback::MediaPlayer1Notify()
{
    // An end reported after a stop or a close must not start the medium again.
    if (!m_playing)
        return;
    // Repeating a medium of no length would only keep the processor busy.
    if ((m_panel || m_loopSound) && MediaPlayer1.length() > 0)
        MediaPlayer1.replay();
    else
        closePlayer();
}

void Playback::reportFailure(const QString& message)
{
    // Everything is settled before a box is shown: the window may close while it is up.
    closePlayer();
    if (!m_panel) {
        platform::showWarning(m_rules.failedSound + m_soundLink + u'\n' + message);
    } else if (m_rules.failedVideo) {
        // Clears `m_panel` and hides the panel, but keeps `m_videoFile`, which the warning still
        // needs.
        controlMultimedia();
        platform::showWarning(*m_rules.failedVideo + m_videoFile);
    } else {
        m_panel->showNoClip();
        platform::showError(message);
    }
}

} // namespace media
