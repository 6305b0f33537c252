#include "engine/view/notify.h"
#include "engine/view/page_view_state.h"
#include "platform/desktop.h"
#include "platform/file_names.h"
#include "platform/files.h"

#include <QScopeGuard>
#include <QStyle>

// Fetching a picture, a message box and the host's handlers all let other code run, which may
// destroy the viewer. Whatever follows one of them first checks that it still exists.
namespace engine {
namespace {

/// What the lines leave free of the width beside the scroll bar.
constexpr int sideRoom = 24;

using Alive = QPointer<TPageView>;

/// Sets a flag of the viewer until the end of the scope.
auto raised(bool& flag, TPageView* view)
{
    const bool before = std::exchange(flag, true);
    return qScopeGuard([&flag, before, alive = Alive(view)] {
        if (alive)
            flag = before;
    });
}

/// Where the anchor starts: at the first "#" that is not part of an existing file's name.
qsizetype anchorStart(const QString& name)
{
    const qsizetype first = name.indexOf(u'#');
    if (first < 0)
        return name.size();
    for (qsizetype mark = first; mark >= 0; mark = name.indexOf(u'#', mark + 1)) {
        if (platform::fileExists(name.left(mark)))
            return mark;
    }
    return platform::fileExists(name) ? name.size() : first;
}

int lineWidth(const QWidget& view)
{
    return view.width() - view.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - sideRoom;
}

} // namespace

bool TPageView::LoadingDocument() const
{
    return m_state->LoadingDocument;
}

QString TPageView::PageTitle() const
{
    return m_state->page.DocTitle;
}

QString TPageView::LoadedFileName() const
{
    return m_state->LoadedFileName;
}

void TPageView::resetDocument()
{
    m_state->scrollBox.panel().setControls({});
    m_state->document.SectionListReset();
    m_state->document.SetDocumentDefaults(m_state->defaults);
    m_state->page = {};
    m_state->mouse.reset();
    Repaint();
}

void TPageView::ClearDocument()
{
    if (LoadingDocument())
        return;
    resetDocument();
    m_state->scrollBox.setDocumentSize({0, 0});
}

/// Builds and shows a page, then lets `settle` scroll. What `parse` throws passes on at the end,
/// when the viewer shows all that was built.
void TPageView::load(const std::function<void()>& parse, const std::function<void()>& settle)
{
    const auto loading = raised(m_state->LoadingDocument, this);
    resetDocument();
    m_state->document.ImageCache.AgeCachedImages();
    m_state->TooLargeShown = false;

    std::exception_ptr failure;
    try {
        parse();
    } catch (const platform::Error&) {
        failure = std::current_exception();
    }
    const Alive alive(this);
    LayoutDocument();
    if (alive)
        settle();
    if (failure)
        std::rethrow_exception(failure);
}

void TPageView::LoadDocumentFile(const QString& name)
{
    const platform::BusyCursor hourglass;
    const qsizetype split = anchorStart(name);
    const QString file = name.left(split);
    if (!platform::fileExists(file))
        throw platform::FileError("Can't locate file: " + file);

    const QString path = platform::resolvePath(file);
    const bool sameFile = std::exchange(m_state->LoadedFileName, path) == path;
    load([&] { ParseHtmlFile(m_state->document, m_state->page, path); },
         [&] {
             if (!ScrollToName(name.mid(split)) && !sameFile)
                 m_state->scrollBox.setPosition({0, 0});
         });
}

void TPageView::OpenHtmlFile(const QString& name)
{
    if (LoadingDocument() || name.isEmpty())
        return;
    const History::Entry left{LoadedFileName(), PageTitle(), DocumentPosition()};
    const Alive alive(this);
    LoadDocumentFile(name);
    if (alive && LoadedFileName() != left.file)
        AddToHistory(left.file, left.title, left.position);
}

void TPageView::showFromMemory(const std::function<void()>& parse)
{
    if (LoadingDocument())
        return;
    // The pictures of the page are still sought beside the file that was shown before it.
    load(parse, [this] {
        m_state->scrollBox.setPosition({0, 0});
        m_state->LoadedFileName.clear();
    });
}

void TPageView::ShowHtmlBuffer(QByteArrayView buffer)
{
    showFromMemory([&] { ParseHtmlBuffer(m_state->document, m_state->page, buffer); });
}

void TPageView::ShowHtmlStrings(const QStringList& lines)
{
    showFromMemory([&] { ParseHtmlStrings(m_state->document, m_state->page, lines); });
}

void TPageView::fetchPictures()
{
    PictureSource source{.expandName = std::bind_front(&TPageView::ExpandLinkName, this)};
    if (OnBitmapRequest)
        source.OnGetImage = std::bind_front(OnBitmapRequest, std::ref(*this));
    m_state->document.fetchPictures(source);
}

int TPageView::LayoutDocument()
{
    TPaintPanel& panel = m_state->scrollBox.panel();
    if (panel.InLayout)
        return 0;
    const Alive alive(this);
    const auto loading = raised(m_state->LoadingDocument, this);
    notify(OnProcessing, *this, true);
    if (!alive)
        return 0;

    QStringList errors;
    int height = 0;
    try {
        const auto inLayout = raised(panel.InLayout, this);
        fetchPictures();
        if (alive)
            height = layOut(errors);
    } catch (...) {
        if (alive)
            notify(OnProcessing, *this, false);
        throw;
    }
    if (!alive)
        return 0;

    const bool warn = height > maxDocumentHeight && !std::exchange(m_state->TooLargeShown, true);
    notify(OnProcessing, *this, false);
    for (const QString& error : errors)
        platform::showError(error);
    if (warn)
        platform::showWarning("HTML file too large, display may be truncated");
    return std::min(height, maxDocumentHeight);
}

/// The part of a layout that runs no foreign code. Returns the document's whole height.
int TPageView::layOut(QStringList& errors)
{
    m_state->layoutWidth = lineWidth(*this);
    const CellExtent extent = m_state->document.layOut(m_state->layoutWidth, &errors);
    m_state->scrollBox.panel().setControls(m_state->document.placedControls());
    m_state->scrollBox.resize(size());
    m_state->scrollBox.setDocumentSize(
        {extent.MaxWidth + 2 * leftMargin, std::min(extent.height, maxDocumentHeight)});
    Repaint();
    return extent.height;
}

void TPageView::RelayoutKeepPosition()
{
    if (LoadingDocument())
        return;
    const qint64 position = DocumentPosition();
    const Alive alive(this);
    LayoutDocument();
    if (alive)
        SetDocumentPosition(position);
}

void TPageView::resizeEvent(QResizeEvent* /*event*/)
{
    m_state->scrollBox.resize(size());
    if (lineWidth(*this) != m_state->layoutWidth && !m_state->document.isEmpty())
        platform::reportingErrors([this] { RelayoutKeepPosition(); });
}

bool TPageView::ViewImages() const
{
    return m_state->document.ShowImages();
}

void TPageView::SetViewImages(bool show)
{
    if (show == ViewImages() || LoadingDocument())
        return;
    m_state->document.SetShowImages(show);
    if (!m_state->document.isEmpty()) {
        const platform::BusyCursor hourglass;
        RelayoutKeepPosition();
    }
}

} // namespace engine
