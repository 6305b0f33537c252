#pragma once

#include "viewer/made_on_first_use.h"
#include "viewer/publication.h"

#include <QTimer>
#include <QWidget>

class QMdiArea;

namespace media {
class Playback;
}

namespace viewer {

class SplashPanel;
class TForm1;
class Thallazgos;

/// The viewer's frame: it reads the publication, shows the splash and owns the page windows.
class TMain : public QWidget {
public:
    TMain();
    ~TMain() override;

    /// Reads the publication and shows the splash. False when the program has to end instead.
    bool FormCreate();

    /// In the order in which they were opened.
    QList<TForm1*> pageWindows() const;
    /// Null while there is no page window.
    TForm1* activePageWindow() const;

    /// Opens a further window on page `pageIndex`, in the active window's font and colours.
    void Duplica(int pageIndex);
    /// Asks for another publication and shows it in place of this one.
    void cierrayabrepub();

    void Cascada1Click();
    void Mosaico1Click();
    /// Lines up the minimised page windows.
    void Ordenarconos1Click();
    /// Closes every page window but the active one.
    void Cerratodas1Click();

    Publication publication;
    /// The run's very first page has no page before it to go back to.
    bool SkipNextPush = true;
    bool ReopeningPublication = false;

    /// The last mouse press in a page, above which the next note opens.
    int LastPressX = 0;
    int LastPressY = 0;

    /// The video and sound of all page windows.
    media::Playback* playback = nullptr;
    SplashPanel* const setBack;
    /// The search window. Nothing needs it before the reader first asks for a search.
    const MadeOnFirstUse<Thallazgos> hallazgos;
    /// Closes the search window if it is open.
    void closeSearch() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Reads the current folder's publication or one that the reader chooses. False when none is.
    bool inicializa();
    bool abrirPub();
    void readPublication(const QString& file);
    /// Says so when the publication is too short to be shown.
    bool hasEnoughPages() const;
    /// Keeps the window at the fixed size of `VgaMode`.
    void ajustaResolucion();

    void createPlayback();
    void bindEngine();
    void ClosePopUpNote() const;

    TForm1& newPageWindow();
    void openFirstPageWindow();
    /// The page window in front. Unlike the active one, it is there while another program is
    /// active.
    TForm1* shownPageWindow() const;
    void updateTitle();
    void ShowHintInStatus(const QString& hint) const;

    QMdiArea* const m_area;
    /// Ends the splash.
    QTimer Timer1;
    int FormCounter = -1;
    bool m_closeWithoutAsking = false;
};

} // namespace viewer
