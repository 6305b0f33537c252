#pragma once

#include "engine/images/picture.h"
#include "engine/images/screen_colors.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {

/// Asks the host for a picture: `bitmap` arrives null and `color`, the transparent one, invalid.
using BitmapRequest = std::function<void(const QString& source, QImage& bitmap, QColor& color)>;

/// The pictures of one viewer. Those out of use are kept for a number of document loads.
class TStringBitmapList {
public:
    explicit TStringBitmapList(ScreenColors screen = screenColors());
    Q_DISABLE_COPY_MOVE(TStringBitmapList)

    /// The picture for `source`, as the page writes it; null when it cannot be had. It comes from
    /// `request` when that is set, and otherwise from `fileName`, the source expanded as a link.
    /// `mode` is what the page asks for; a picture's own transparent colour holds over it.
    ///
    /// A miss runs foreign code, the host's or any event handler (see `ImageLoadYield`), which may
    /// use this cache or destroy it and its owner: the caller checks that it still exists.
    Picture FetchImage(const QString& source, const QString& fileName, Transparency mode,
                       const BitmapRequest& request);

    /// Called once for each document load.
    void AgeCachedImages();
    void SetCacheLimit(int limit);

private:
    struct TBitmapItem {
        Picture picture;
        /// Document loads since the last use.
        int Age = 0;
    };
    using Items = std::map<QString, TBitmapItem>;

    static Picture TakeImage(TBitmapItem& item, Transparency mode);
    void dropExpired();

    ScreenColors m_screen;
    /// Shared with the fetches under way, which may outlive the cache.
    std::shared_ptr<Items> m_items = std::make_shared<Items>();
    int CacheLimit = 4;
};

} // namespace engine
