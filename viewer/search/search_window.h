#pragma once

#include <QFrame>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace viewer {

class TMain;

/// The search window: finds a word in a range of pages and shows it in the active page window.
class Thallazgos : public QFrame {
public:
    explicit Thallazgos(TMain& main);

    /// Shows the window in its large layout, ready for a word.
    void open();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* createTitleBar();
    QWidget* createBody();
    void arrangePageGroup();
    void connectControls();

    void FormActivate();
    /// The small layout is a strip with the last hit and "Find again".
    void setLarge(bool large);
    void pallClick();
    void pagChange();

    /// Whether range and word are fit for a search; if not, the reader is shown why.
    bool readyToSearch();
    QString typedWord() const;
    void BuscarClick();
    void FindAgainBtnClick();
    /// Opens the first page of the range that holds the word.
    void Buscar2(int first, int last);
    /// Opens `FoundPage` and selects the word there.
    void abre();
    bool selectNextOnPage();

    TMain& m_main;
    /// The word.
    QLineEdit* const Efind;
    /// The range: from `p1` to `p2`, or all pages.
    QGroupBox* const Gpag;
    QLineEdit* const p1;
    QLineEdit* const p2;
    QCheckBox* const pall;
    /// Case sensitive.
    QCheckBox* const MayMin;
    /// Whole words; not offered to the reader.
    QCheckBox* const PalCom;
    QPushButton* const FindBtn;
    QPushButton* const FindAgainBtn;
    /// The page and the word of the last hit.
    QLabel* const numPag;

    int FoundPage = 0;
    bool m_placed = false;
};

} // namespace viewer
