#pragma once

#include <QFrame>

class QLineEdit;
class QToolButton;

namespace viewer {

class StatusPanel;
struct Publication;

/// The controls at the foot of a page window. What they do is the window's business.
class ButtonBar : public QFrame {
public:
    ButtonBar(const Publication& publication, QWidget* parent);

    /// Shows the page's number and disables the buttons that would lead out of the publication.
    void showPosition(int pageIndex, int lastPageIndex);

    /// Shows or hides the controls that the help page goes without. While they are hidden
    /// `FirstPage` is the button that closes the help.
    void cambiaBotones(bool show);

    QToolButton* FirstPage = nullptr;
    QToolButton* ButPrevPag = nullptr;
    QLineEdit* gotoPage = nullptr;
    QToolButton* ButNextPag = nullptr;
    QToolButton* LastPage = nullptr;
    /// Back.
    QToolButton* navBtn = nullptr;
    QToolButton* HelpBtn = nullptr;
    /// Search.
    QToolButton* ButBuscar = nullptr;
    QToolButton* ColorBtn = nullptr;
    QToolButton* ButCopy = nullptr;
    QToolButton* PrintBtn = nullptr;
    /// Notepad.
    QToolButton* ButBloc = nullptr;
    StatusPanel* Panel1 = nullptr;
    QToolButton* openBtn = nullptr;
    /// Quit.
    QToolButton* salir = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createButtons();
    void createFields();
    void LayoutButtonBar(const Publication& publication);
    /// Closes the gap that `removed` leaves.
    void ShiftButtonsLeft(const QWidget* removed, int distance);
};

} // namespace viewer
