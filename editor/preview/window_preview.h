#pragma once

#include <QObject>

namespace media {
class NotePanel;
class Playback;
class VideoPanel;
} // namespace media

namespace editor {

class Tedicion;

/// The rendered view of one editor window: what it shows, its links, notes and video panel.
class WindowPreview : public QObject {
    Q_OBJECT

public:
    /// Belongs to `editor` from then on.
    WindowPreview(Tedicion& editor, media::Playback& playback);

    static WindowPreview& of(const Tedicion& editor);

    /// Shows the selection, or without one the whole text, as it will look. False when the
    /// window was closed meanwhile, and with it this object deleted (see `showPage`).
    bool render();
    /// Returns to the source: that of the page last shown, when a link was followed.
    void unrender();

    bool canGoBack() const;
    bool canGoForward() const;
    void goBack();
    void goForward();

signals:
    void historyChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Runs `load` on the viewer; the caption then is the title of whatever it came to show.
    /// Pictures are decoded while other events run, and one may close the window: then this
    /// object is gone on return, which gives false.
    bool showPage(const std::function<void()>& load);
    bool showOwnText();
    void stepHistory(int step);
    void takeOver(const QString& page);
    bool hasFile() const;
    void enterFolder() const;

    void ViewerHotSpotClick(const QString& link, bool& handled);
    void ViewerHistoryChange();
    void openPopUp(const QString& link);

    Tedicion& m_editor;
    media::Playback& m_playback;
    media::VideoPanel* avis;
    media::NotePanel* popUp;
    /// For a page without a file, whose caption is not its path.
    QString m_sourceCaption;
};

} // namespace editor
