#include "engine/view/page_view.h"

namespace engine {

std::function<void(std::optional<QPoint> press)> PressOrScrollHook;
bool HorzScrollAllowed = true;

TPageView::TPageView(QWidget* parent) : QWidget(parent) {}
TPageView::~TPageView() = default;
void TPageView::OpenHtmlFile(const QString&) {}
void TPageView::ShowHtmlBuffer(QByteArrayView) {}
void TPageView::ShowHtmlStrings(const QStringList&) {}
void TPageView::ClearDocument() {}
bool TPageView::LoadingDocument() const
{
    return {};
}
QString TPageView::PageTitle() const
{
    return {};
}
QString TPageView::LoadedFileName() const
{
    return {};
}
QString TPageView::ActiveLink() const
{
    return {};
}
int TPageView::LayoutDocument()
{
    return {};
}
void TPageView::RelayoutKeepPosition() {}
void TPageView::Repaint() {}
qint64 TPageView::DocumentPosition() const
{
    return {};
}
void TPageView::SetDocumentPosition(qint64) {}
bool TPageView::ScrollToName(const QString&)
{
    return {};
}
QString TPageView::ExpandLinkName(const QString&) const
{
    return {};
}
QStringList TPageView::HistoryFiles() const
{
    return {};
}
QStringList TPageView::HistoryTitles() const
{
    return {};
}
int TPageView::CurrentHistoryEntry() const
{
    return {};
}
void TPageView::AddToHistory(const QString&, const QString&, qint64) {}
void TPageView::GoToHistoryEntry(int) {}
void TPageView::PrintDocument(platform::Printer&, int, int) {}
bool TPageView::FindInDocument(const QString&, bool)
{
    return {};
}
void TPageView::SelectWholeDocument() {}
void TPageView::CopySelectionToClipboard() {}
int TPageView::SelectionLength() const
{
    return {};
}
bool TPageView::ViewImages() const
{
    return {};
}
void TPageView::SetViewImages(bool) {}
QColor TPageView::DefBackground() const
{
    return {};
}
void TPageView::SetDefBackground(const QColor&) {}
TBorderStyle TPageView::BorderStyle() const
{
    return {};
}
void TPageView::SetBorderStyle(TBorderStyle) {}
int TPageView::HistoryMaxCount() const
{
    return {};
}
void TPageView::SetHistoryMaxCount(int) {}
QString TPageView::DefFontName() const
{
    return {};
}
void TPageView::SetDefFontName(const QString&) {}
QString TPageView::DefPreFontName() const
{
    return {};
}
void TPageView::SetDefPreFontName(const QString&) {}
int TPageView::DefFontSize() const
{
    return {};
}
void TPageView::SetDefFontSize(int) {}
QColor TPageView::DefFontColor() const
{
    return {};
}
void TPageView::SetDefFontColor(const QColor&) {}
QColor TPageView::DefHotSpotColor() const
{
    return {};
}
void TPageView::SetDefHotSpotColor(const QColor&) {}
int TPageView::ImageCacheCount() const
{
    return {};
}
void TPageView::SetImageCacheCount(int) {}
bool TPageView::NoSelect() const
{
    return {};
}
void TPageView::SetNoSelect(bool) {}
QWidget* TPageView::PaintPanel() const
{
    return const_cast<TPageView*>(this);
}
QPoint TPageView::ScrollPosition() const
{
    return {};
}

} // namespace engine
