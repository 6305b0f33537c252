#pragma once

#include <QString>

#include <functional>
#include <memory>

class QImage;

namespace platform {

/// Plays one AVI, WAV or MIDI file at a time. Nothing of the back end is loaded before the first
/// `open`. Times are in milliseconds.
class MediaPlayer {
public:
    MediaPlayer();
    ~MediaPlayer();
    Q_DISABLE_COPY_MOVE(MediaPlayer)

    // The events come from the event loop, and never for a medium that has been closed since.
    std::function<void(const QImage& frame)> onFrame;
    std::function<void()> onCompletion;
    /// The medium proved unplayable and has been closed; `message` is fit to show.
    std::function<void(const QString& message)> onFailure;

    /// Closes the medium before. Throws `FileError` for a file that cannot be read; what is wrong
    /// inside it only shows later, through `onFailure`.
    void open(const QString& name);
    void close();
    bool isOpen() const { return m_medium != nullptr; }

    /// Goes on from the present position; after the end, from the beginning.
    void play();
    /// Plays from the beginning.
    void replay();
    /// Keeps the position.
    void stop();
    void seek(qint64 position);

    /// Both are 0 while the medium is still being opened.
    qint64 position() const;
    qint64 length() const;

    /// Chooses the back end that plays MIDI and stands a machine without a sound device. Called
    /// once at start-up, before anything of the back end is loaded.
    static void chooseBackEnd();

    /// Whether a sound could be heard at all: a loudspeaker of the sound server or of the sound
    /// card. The back end plays on unheard without one, and tells nobody.
    static bool soundOutputAvailable();
    /// Null brings the real look-up back.
    static void setSoundOutputCheck(std::function<bool()> check);

private:
    struct Medium;

    void connectMedium();
    void fail(const QString& reason);

    std::unique_ptr<Medium> m_medium;
};

} // namespace platform
