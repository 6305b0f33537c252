#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace engine {
class TPageView;
}

namespace viewer {

class ButtonBar;
class PageLinks;
class TMain;

enum class PageMove { Stay, First, Previous, Next, Last };

/// A page window: one page of the publication above the button bar.
class TForm1 : public QWidget {
public:
    explicit TForm1(TMain& main);

    void FormActivate();
    /// The title of the page shown.
    QString caption() const { return m_caption; }

    /// Shows page 1 in a new window.
    void cargaInicial();
    /// Shows the page file `name`; with `push` the page that is left goes on the back stack.
    /// Pictures are decoded while other events run, and one may close the window: then it is
    /// deleted on return, which gives false.
    bool cargarFileHTML(const QString& name, bool push);
    /// Makes `pageIndex` the current page without loading it.
    void actualizaNFile(int pageIndex);
    /// While the help page is shown, any move only closes that.
    void movePage(PageMove move);
    /// Shows a page that the search found, in a viewer with the standard font and colours.
    void showFoundPage(int pageIndex);

    /// Back.
    void navBtnClick();
    void HelpBtnClick();
    void ButBuscarClick();
    void FontColorsClick();
    void PrintBtnClick();

    bool inHelpMode() const { return m_depthBeforeHelp.has_value(); }

    QSize sizeHint() const override;

    TMain& Main;
    engine::TPageView* viewer = nullptr;
    /// The contact line above the help page.
    QLabel* const copyBer;
    /// Holds the viewer.
    QWidget* const Panel2;
    ButtonBar* const barra;
    PageLinks* const links;
    /// The index in the page list of the page shown, or of the last listed one that was.
    int CurrentPage = 0;
    QString CurrentFileName;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// An entry of the back stack.
    struct Visit {
        QString file;
        qint64 position = 0;
    };

    void arrangeControls();
    void connectBar();
    void makeVi();
    void destVi();

    /// Brings number, buttons and caption in line with `CurrentFileName`.
    void buttChange();
    void showPageTitle();
    void gotoPageKeyPress();
    void PushHistory();
    void PopHistory();

    /// Shows the help page.
    void Acercade1Click();
    /// Leaves the help page for the page that was shown before it.
    void cargaUltimo();
    void setHelpMode(std::optional<std::size_t> depthBeforeHelp);

    void ReloadClick();
    void ButCopyClick();

    std::vector<Visit> m_backStack;
    /// The size of the back stack before the help button pushed its page; unset outside the help.
    std::optional<std::size_t> m_depthBeforeHelp;
    /// The reader's background, which the help page's own gives way to while it shows.
    QColor m_backgroundBeforeHelp;
    QString m_caption;
};

} // namespace viewer
