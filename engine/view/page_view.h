#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Printer;
}

namespace engine {

class TPageView;

/// Called on every mouse press in a document, with the press point (X in the document, Y from the
/// top of the visible part), and on every vertical scroll by bar or wheel, without one.
extern std::function<void(std::optional<QPoint> press)> PressOrScrollHook;

/// Whether a viewer may show its horizontal scroll bar; read at each layout.
extern bool HorzScrollAllowed;

using THotSpotEvent = std::function<void(TPageView& sender, const QString& link)>;
using THotSpotClickEvent =
    std::function<void(TPageView& sender, const QString& link, bool& handled)>;
/// `bitmap` arrives null and `color`, the transparent colour, invalid.
using TGetBitmapEvent =
    std::function<void(TPageView& sender, const QString& source, QImage& bitmap, QColor& color)>;
using TFormSubmitEvent = std::function<void(TPageView& sender, const QString& action,
                                            const QString& method, const QStringList& results)>;
using TProcessingEvent = std::function<void(TPageView& sender, bool processingOn)>;
using TNotifyEvent = std::function<void(TPageView& sender)>;

enum class TBorderStyle { None, Single };

/// The control that shows an HTML page. A handler may load another page into it or delete it.
class TPageView : public QWidget {
    Q_OBJECT

public:
    explicit TPageView(QWidget* parent = nullptr);
    ~TPageView() override;

    THotSpotEvent OnHotSpotCovered;
    THotSpotClickEvent OnHotSpotClick;
    /// While this is set no picture is read from a file.
    TGetBitmapEvent OnBitmapRequest;
    TFormSubmitEvent OnFormSubmit;
    TNotifyEvent OnHistoryChange;
    TProcessingEvent OnProcessing;

    /// `name` may end in "#" and an anchor. Throws `platform::FileError` for a missing file.
    void OpenHtmlFile(const QString& name);
    /// Windows-1252 bytes. After an unclosed comment this and `ShowHtmlStrings` show what came
    /// before it and then throw.
    void ShowHtmlBuffer(QByteArrayView buffer);
    void ShowHtmlStrings(const QStringList& lines);
    void ClearDocument();

    bool LoadingDocument() const;
    QString PageTitle() const;
    /// The native absolute path; empty for a page shown from memory.
    QString LoadedFileName() const;
    QString ActiveLink() const;

    /// Returns the height used.
    int LayoutDocument();
    void RelayoutKeepPosition();
    /// Paints the page anew and, unlike `SetDefBackground`, leaves its BGCOLOR alone.
    void Repaint();

    /// A place that survives a new layout: block index × 65,536 + offset into the block.
    qint64 DocumentPosition() const;
    void SetDocumentPosition(qint64 position);
    bool ScrollToName(const QString& name);
    QString ExpandLinkName(const QString& link) const;

    /// Newest first.
    QStringList HistoryFiles() const;
    QStringList HistoryTitles() const;
    int CurrentHistoryEntry() const;
    void AddToHistory(const QString& oldName, const QString& oldTitle, qint64 oldPosition);
    void GoToHistoryEntry(int index);

    /// One job of the pages `fromPage` to `toPage`, counted from 1, or a message that the document
    /// ends before `fromPage`. The caller ends the command with `Printer::finish`.
    void PrintDocument(platform::Printer& printer, int fromPage, int toPage);
    /// Selects the next occurrence after the caret that lies in the part of the document shown,
    /// and scrolls to it.
    bool FindInDocument(const QString& text, bool matchCase);
    /// Whether the last `FindInDocument` passed over occurrences in the part of a document too
    /// tall to show whole that is not shown.
    bool FindPassedCutPart() const;
    void SelectWholeDocument();
    void CopySelectionToClipboard();
    int SelectionLength() const;

    bool ViewImages() const;
    void SetViewImages(bool show);
    QColor DefBackground() const;
    void SetDefBackground(const QColor& color);
    TBorderStyle BorderStyle() const;
    void SetBorderStyle(TBorderStyle style);
    int HistoryMaxCount() const;
    void SetHistoryMaxCount(int count);
    QString DefFontName() const;
    void SetDefFontName(const QString& name);
    QString DefPreFontName() const;
    void SetDefPreFontName(const QString& name);
    int DefFontSize() const;
    void SetDefFontSize(int points);
    QColor DefFontColor() const;
    void SetDefFontColor(const QColor& color);
    QColor DefHotSpotColor() const;
    void SetDefHotSpotColor(const QColor& color);
    int ImageCacheCount() const;
    void SetImageCacheCount(int count);
    bool NoSelect() const;
    void SetNoSelect(bool noSelect);

    /// The widget that shows the visible part of the page and takes the mouse. Context-menu
    /// requests pass from it to this control and on to its parents.
    QWidget* PaintPanel() const;
    /// The document point at the top left of the paint panel.
    QPoint ScrollPosition() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// The page shows nothing of the focus, so taking it repaints nothing.
    void focusInEvent(QFocusEvent* /*event*/) override {}

private:
    struct State;

    void resetDocument();
    void LoadDocumentFile(const QString& name);
    void load(const std::function<void()>& parse, const std::function<void()>& settle);
    void showFromMemory(const std::function<void()>& parse);
    void fetchPictures();
    int layOut(QStringList& errors);
    void refreshFonts(bool relayout);
    void coverLink(const QString& link);
    void FollowHotSpot(const QString& link);
    void openQuietly(const QString& name);
    void QueueFormSubmit(const QString& action, const QString& method, const QStringList& results);

    std::unique_ptr<State> m_state;
};

} // namespace engine
