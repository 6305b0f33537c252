#pragma once

#include "media/playback.h"

namespace editor {

class Tedicion;
class TMain;

/// Gives the main window its preview and history commands, and every editor window its preview.
class PreviewCommands : public QObject {
    Q_OBJECT

public:
    /// Belongs to `main` from then on.
    explicit PreviewCommands(TMain& main);

    const media::Playback& playback() const { return m_playback; }

private:
    void attach(Tedicion& editor);
    /// Preview in another window.
    void displayClick(const Tedicion& source);
    /// Render or unrender.
    static void display2Click(Tedicion& editor);
    void ViewerFormSubmit(const QString& action, const QString& method, const QStringList& results);
    void enableHistoryButtons();

    TMain& m_main;
    media::Playback m_playback;
};

} // namespace editor
