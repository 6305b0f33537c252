/*
 * Implements the viewer's settings, search, selection, printing and form delivery on top of the
 * `State` it owns, which holds the document, the scroll box and the mouse handling. Most settings
 * exist twice, in the viewer's defaults and in the document: setters write both, getters read the
 * viewer's. A setter then repaints, and also lays the page out again when the change affects the
 * size of text. Search and mouse share one caret index, so a click decides where the next search
 * begins.
 */
#include "engine/view/page_view.h"

#include "engine/paint/printing.h"
#include "engine/view/notify.h"
#include "engine/view/page_view_state.h"
#include "platform/desktop.h"
#include "platform/text.h"

#include <QKeyEvent>

namespace engine {
namespace {

constexpr QSize initialSize(150, 150);
constexpr int maxFontNameLength = 31;
constexpr int minFontSize = 6;
constexpr int maxImageCacheCount = 20;

/// Stores a new face in the viewer's and the document's setting; false when it is the same.
bool changeFace(const QString& name, QString& ofViewer, QString& ofDocument)
{
    // The cut comes before the comparison, so names that differ only after the 31st character
    // count as the same and cause no new layout.
    const QString face = name.left(maxFontNameLength);
    if (face.compare(ofDocument, Qt::CaseInsensitive) == 0)
        return false;
    ofViewer = ofDocument = face;
    return true;
}

} // namespace

// One hook and one flag serve all viewers of the program.
std::function<void(std::optional<QPoint> press)> PressOrScrollHook;
bool HorzScrollAllowed = true;

// The scroll box takes the document, and the mouse takes both, so `State` must declare them in
// this order. The view's `m_state` is not set yet while this runs, so nothing here may call a view
// method that uses it.
TPageView::State::State(TPageView& view)
    : scrollBox(document, &view), mouse(document, scrollBox,
                                        {std::bind_front(&TPageView::coverLink, &view),
                                         std::bind_front(&TPageView::FollowHotSpot, &view)})
{
    document.ImageCache.SetCacheLimit(ImageCacheCount);
    document.Forms.host.ControlParent = &scrollBox.panel();
    document.Forms.host.OnSubmit = std::bind_front(&TPageView::QueueFormSubmit, &view);
}

TPageView::TPageView(QWidget* parent) : QWidget(parent), m_state(std::make_unique<State>(*this))
{
    setFocusPolicy(Qt::StrongFocus);
    // A child widget without a cursor of its own shows its parent's, so this one can return when
    // `PageMouse` unsets the link cursor.
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(initialSize);
    m_state->scrollBox.resize(initialSize);
}

// Defined here because deleting the `unique_ptr` needs the complete `State`, which the header only
// declares.
TPageView::~TPageView() = default;

void TPageView::keyPressEvent(QKeyEvent* event)
{
    // A key that the scroll box does not use goes to the base class, which leaves it to the parent
    // widget.
    if (!m_state->scrollBox.scrollByKey(event->key()))
        QWidget::keyPressEvent(event);
}

void TPageView::Repaint()
{
    m_state->scrollBox.panel().update();
}

QWidget* TPageView::PaintPanel() const
{
    return &m_state->scrollBox.panel();
}

QPoint TPageView::ScrollPosition() const
{
    return m_state->scrollBox.position();
}

/// The handler may load another page, so it must not run inside the event of a control.
void TPageView::QueueFormSubmit(const QString& action, const QString& method,
                                const QStringList& results)
{
    if (!OnFormSubmit)
        return;
    // Captures copies, as the caller's strings may be gone when the call is delivered. `notify`
    // looks at the handler again, since it may have been removed in the meantime.
    const auto DeliverFormSubmit = [this, action, method, results] {
        notify(OnFormSubmit, *this, action, method, results);
    };
    // With `this` as the context object, Qt drops the queued call if the view is destroyed first.
    QMetaObject::invokeMethod(this, platform::guarded(DeliverFormSubmit), Qt::QueuedConnection);
}

void TPageView::PrintDocument(platform::Printer& printer, int fromPage, int toPage)
{
    // While a document is loading, this does nothing and shows no message; the warning is only for
    // a range that starts past the end.
    if (!LoadingDocument() && !printPages(m_state->document, printer, fromPage, toPage))
        platform::showWarning(
            QString("Nothing is printed: the document ends before page %1.").arg(fromPage));
}

bool TPageView::FindInDocument(const QString& text, bool matchCase)
{
    TSectionList& document = m_state->document;
    // Cleared before any return, so the answer of `FindPassedCutPart` never stems from an earlier
    // search.
    m_state->FindPassedCutPart = false;
    const QByteArray bytes = platform::encodeText(text);
    if (bytes.isEmpty())
        return false;
    std::optional<int> index;
    std::optional<QPoint> point;
    // Skips matches at or below `maxDocumentHeight`, noting that there were some, and resumes one
    // index after each. A match for which the document gives no point is accepted, but cannot be
    // scrolled to. If nothing is found, selection and caret stay as they were.
    for (int from = m_state->mouse.CaretIndex;; from = *index + 1) {
        index = document.SearchText(from, bytes.toStdString(), matchCase);
        if (!index)
            return false;
        point = document.PointOfIndex(*index);
        if (!point || point->y() < maxDocumentHeight)
            break;
        m_state->FindPassedCutPart = true;
    }
    // Document indexes count encoded bytes, so the length comes from `bytes` and not from `text`.
    // A match of 5 bytes at 120 selects 120 to 125, and the next search starts at 125.
    document.selection = {*index, *index + static_cast<int>(bytes.size())};
    m_state->mouse.CaretIndex = document.selection.SelEnd;

    if (point) {
        constexpr int lastLineRoom = 20;
        const int clientHeight = PaintPanel()->height();
        const int below = point->y() - ScrollPosition().y();
        // Scrolls only if the match is above the panel or within its last 20 pixels. In a panel
        // 400 high, a match at 390 is out of reach of the limit 380, so the position becomes its y
        // less 200, which aims for the middle.
        if (below < 0 || below > clientHeight - lastLineRoom)
            m_state->scrollBox.setPositionY(point->y() - clientHeight / 2);
    }
    Repaint();
    return true;
}

bool TPageView::FindPassedCutPart() const
{
    return m_state->FindPassedCutPart;
}

void TPageView::SelectWholeDocument()
{
    TSectionList& document = m_state->document;
    if (document.isEmpty() || NoSelect())
        return;
    // The end of a selection is exclusive, so `TextLength` takes in the last character.
    document.selection = {0, document.TextLength};
    Repaint();
}

void TPageView::CopySelectionToClipboard()
{
    m_state->document.CopySelection();
}

int TPageView::SelectionLength() const
{
    return m_state->document.selection.SelEnd - m_state->document.selection.SelStart;
}

// `relayout` is true for faces and sizes, which change the measure of text, and false for colours,
// which need only the repaint.
void TPageView::refreshFonts(bool relayout)
{
    m_state->document.RefreshFonts();
    Repaint();
    if (relayout && !m_state->document.isEmpty())
        RelayoutKeepPosition();
}

QColor TPageView::DefBackground() const
{
    return m_state->defaults.Background;
}

void TPageView::SetDefBackground(const QColor& color)
{
    // During loading the call is dropped entirely: the colour is not kept for later either.
    if (LoadingDocument())
        return;
    m_state->defaults.Background = m_state->document.Defaults.Background = color.rgb();
    Repaint();
}

// Read back from the frame itself, so there is no separate field to keep in step; any frame other
// than `NoFrame` counts as `Single`.
TBorderStyle TPageView::BorderStyle() const
{
    return m_state->scrollBox.frameShape() == QFrame::NoFrame ? TBorderStyle::None
                                                              : TBorderStyle::Single;
}

void TPageView::SetBorderStyle(TBorderStyle style)
{
    m_state->scrollBox.setFrameShape(style == TBorderStyle::None ? QFrame::NoFrame
                                                                 : QFrame::StyledPanel);
}

QString TPageView::DefFontName() const
{
    return m_state->defaults.FontName;
}

void TPageView::SetDefFontName(const QString& name)
{
    if (changeFace(name, m_state->defaults.FontName, m_state->document.Defaults.FontName))
        refreshFonts(true);
}

QString TPageView::DefPreFontName() const
{
    return m_state->defaults.PreFontName;
}

void TPageView::SetDefPreFontName(const QString& name)
{
    if (changeFace(name, m_state->defaults.PreFontName, m_state->document.Defaults.PreFontName))
        refreshFonts(true);
}

int TPageView::DefFontSize() const
{
    return m_state->defaults.FontSize;
}

void TPageView::SetDefFontSize(int points)
{
    // Sizes below the minimum are raised, so 4 is stored as 6. Unlike the face setters, this lays
    // out again even if the size is unchanged.
    m_state->defaults.FontSize = m_state->document.Defaults.FontSize =
        std::max(points, minFontSize);
    refreshFonts(true);
}

QColor TPageView::DefFontColor() const
{
    return m_state->defaults.FontColor;
}

void TPageView::SetDefFontColor(const QColor& color)
{
    m_state->defaults.FontColor = m_state->document.Defaults.FontColor = color.rgb();
    refreshFonts(false);
}

QColor TPageView::DefHotSpotColor() const
{
    return m_state->defaults.HotSpotColor;
}

void TPageView::SetDefHotSpotColor(const QColor& color)
{
    m_state->defaults.HotSpotColor = m_state->document.Defaults.HotSpotColor = color.rgb();
    refreshFonts(false);
}

int TPageView::ImageCacheCount() const
{
    return m_state->ImageCacheCount;
}

void TPageView::SetImageCacheCount(int count)
{
    // Out-of-range counts are clamped rather than refused: 35 becomes 20 and -1 becomes 0. The
    // getter returns the clamped value.
    m_state->ImageCacheCount = std::clamp(count, 0, maxImageCacheCount);
    m_state->document.ImageCache.SetCacheLimit(m_state->ImageCacheCount);
}

bool TPageView::NoSelect() const
{
    return m_state->mouse.NoSelect;
}

void TPageView::SetNoSelect(bool noSelect)
{
    m_state->mouse.NoSelect = noSelect;
    // An existing selection has to go too, since the flag only stops the mouse and
    // `SelectWholeDocument` from making a new one.
    if (noSelect) {
        m_state->document.selection = {};
        Repaint();
    }
}

} // namespace engine
