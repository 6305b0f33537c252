#pragma once

#include "platform/player/media_player.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace media {

class VideoPanel;

/// Where the editor and the viewer differ. The texts begin warnings.
struct PlaybackRules {
    /// Followed by the name.
    QString missingSound;
    /// Followed by the link.
    QString failedSound;
    /// Followed by the name; the panel then closes. Without it the player's own error is shown and
    /// the panel stays.
    std::optional<QString> failedVideo;
    bool loopsSounds = false;
};

/// The position in a clip that a slider at `percent` stands for, in steps of 10 milliseconds.
qint64 sliderTarget(qint64 length, double percent);

/// Plays the video and sound links of all the windows of a program, one medium at a time.
class Playback : public QObject {
public:
    explicit Playback(PlaybackRules rules, QObject* parent = nullptr);

    /// Throws `platform::ConvertError` for a malformed link, before anything changes.
    void OpenVideoPanel(VideoPanel& panel, const QString& link);
    void PlaySoundLink(const QString& link);
    /// Closes the video panel, in whichever window it is, and ends the sound.
    void controlMultimedia();

    bool MediaPlaying() const { return m_playing; }
    bool AviPanelOpen() const { return m_panel != nullptr; }
    const platform::MediaPlayer& player() const { return MediaPlayer1; }

private:
    void attach(VideoPanel& panel);
    void open(const QString& file);
    void closePlayer();
    void PlayVideoClick();
    void stopVideoClick();
    void controlMouseUp(double percent);
    void animaTimer();
    void MediaPlayer1Notify();
    void reportFailure(const QString& message);

    const PlaybackRules m_rules;
    platform::MediaPlayer MediaPlayer1;
    /// Moves the slider while a video is shown.
    QTimer anima;
    VideoPanel* m_panel = nullptr;
    QString m_videoFile;
    QString m_soundLink;
    bool m_loopSound = false;
    bool m_playing = false;
};

} // namespace media
