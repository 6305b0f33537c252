/*
 * Looks pictures up by key, loads them on a miss and drops those that have gone unused for too
 * many document loads. A hit sets the age back to 0 and fits the transparency to what this caller
 * asks for.
 */
#include "engine/images/image_cache.h"

#include "engine/images/image_files.h"
#include "platform/file_names.h"
#include "platform/text.h"

namespace engine {
namespace {

/// Keeps the host's names apart from the paths of files.
constexpr QStringView hostKeyPrefix = u"host:";

Picture requestFromHost(const BitmapRequest& request, const QString& source, Transparency mode)
{
    QImage bitmap;
    QColor color;
    // The handler may replace itself or free the source, so it runs on copies.
    BitmapRequest{request}(QString(source), bitmap, color);
    Picture picture = Picture::from(bitmap);
    // With no colour from the host, the lower-left pixel gives it, but only if the page asks for
    // that.
    if (color.isValid() || mode == Transparency::LowerLeft)
        picture.makeTransparent(bitmap, color);
    return picture;
}

} // namespace

TStringBitmapList::TStringBitmapList(ScreenColors screen) : m_screen(std::move(screen)) {}

Picture TStringBitmapList::FetchImage(const QString& source, const QString& fileName,
                                      Transparency mode, const BitmapRequest& request)
{
    if (source.isEmpty())
        return {};
    // Host names match whatever their ASCII case, so "Logo" and "LOGO" share an entry.
    const QString key = request ? hostKeyPrefix.toString() + platform::asciiUpper(source)
                                : platform::resolvePath(fileName);
    // From the load onwards `this` may be gone, so the code below it uses only this local share.
    const std::shared_ptr<Items> items = m_items;
    if (const auto found = items->find(key); found != items->end())
        return TakeImage(found->second, mode);

    Picture picture =
        request ? requestFromHost(request, source, mode) : LoadImageFile(key, mode, m_screen);
    // A failure is not stored, so the next fetch tries again.
    if (!picture.isNull())
        (*items)[key] = {picture};
    return picture;
}

Picture TStringBitmapList::TakeImage(TBitmapItem& item, Transparency mode)
{
    item.Age = 0;
    Picture& picture = item.picture;
    if (picture.TransparencyMode == Transparency::GivenColor)
        return picture;
    // An earlier caller may have had the mask made, so only the bare image is handed out.
    if (mode == Transparency::Opaque)
        return {picture.Image};
    // The mask is made on first need and stays in the cached item for later hits.
    if (picture.masked.isNull())
        picture.makeTransparent(picture.Image, {});
    return picture;
}

void TStringBitmapList::AgeCachedImages()
{
    for (auto& [key, item] : *m_items)
        ++item.Age;
    dropExpired();
}

void TStringBitmapList::SetCacheLimit(int limit)
{
    CacheLimit = limit;
    dropExpired();
}

void TStringBitmapList::dropExpired()
{
    // With a limit of 4, an unused picture survives four document loads and goes at the fifth.
    std::erase_if(*m_items, [this](const auto& entry) { return entry.second.Age > CacheLimit; });
}

} // namespace engine
