#pragma once

#include <QObject>

namespace media {
class NotePanel;
class VideoPanel;
} // namespace media

namespace viewer {

class TForm1;

/// What the links of one page window do, with the note and the video panel that they open.
class PageLinks : public QObject {
public:
    /// Belongs to `window` from then on.
    explicit PageLinks(TForm1& window);

    void HotSpotClick(const QString& link);
    /// The mouse is now over `link`, or over none when that is empty.
    void HotSpotChange(const QString& link) const;

    bool PopUpNoteOpen() const;
    /// Hides the note and empties the status panel.
    void popUpLabelClick() const;
    /// The same, but only when a note is open.
    void closeNote() const;
    /// Closes the note and ends video and sound.
    void leavePage() const;

private:
    /// `anchor` is empty or starts with "#".
    void showLinkedPage(const QString& page, const QString& anchor) const;
    void openPopUp(const QString& link) const;

    TForm1& m_window;
    media::VideoPanel* avis;
    media::NotePanel* popUpPanel;
};

} // namespace viewer
