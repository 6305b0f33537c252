/*
 * Tests when the picture cache answers from memory and when it loads again. fromFile fetches with
 * no host callback, so the picture comes from disk; fromHost supplies a callback that notes each
 * request, which makes the list of requests the measure of cache hits. The pictures are tiny with
 * known colours, so width and single pixels tell which was returned and which part is transparent.
 */
#include "engine/images/image_cache.h"

#include "tests/support/pictures.h"
#include "tests/support/sandbox.h"

#include <QTimer>

namespace engine {
namespace {

using enum Transparency;

constexpr QRgb red = 0xFFFF0000;
constexpr QRgb blue = 0xFF0000FF;

class ImageCache : public support::Sandbox {
protected:
    ImageCache() { support::installImageLibrary(); }

    void writeGif(const QString& name, int width)
    {
        write(name, support::encodeGif(support::twoColorImage({width, 1}, red, blue)));
    }

    Picture fromFile(const QString& folder, const QString& source)
    {
        return cache->FetchImage(source, folder + source, Opaque, {});
    }

    Picture fromHost(const QString& source, Transparency mode = Opaque)
    {
        // For "none.gif" the bitmap is left untouched, which is how a host says it has no picture.
        // An unset hostColor is an invalid QColor and so names no transparent colour.
        return cache->FetchImage(source, source, mode,
                                 [this](const QString& name, QImage& bitmap, QColor& color) {
                                     requests << name;
                                     if (name != "none.gif")
                                         bitmap = support::twoColorImage({2, 1}, red, blue);
                                     color = hostColor;
                                 });
    }

    std::unique_ptr<TStringBitmapList> cache = std::make_unique<TStringBitmapList>();
    QStringList requests;
    QColor hostColor;
};

TEST_F(ImageCache, FilesAreKnownByTheirPath)
{
    // The two paths share their first 101 characters, so a key cut short there would mix them up.
    const QString deep = QString(100, u'x') + '/';
    writeGif(deep + "one/logo.gif", 2);
    writeGif(deep + "two/logo.gif", 4);
    const Picture first = fromFile(deep + "one/", "logo.gif");
    EXPECT_EQ(first.Image.width(), 2);
    EXPECT_EQ(fromFile(deep + "two/", "logo.gif").Image.width(), 4);
    // Case and the kind of slash do not matter. An equal cacheKey means the same shared image
    // data, not a second decode.
    EXPECT_EQ(fromFile(deep + "ONE\\", "Logo.GIF").Image.cacheKey(), first.Image.cacheKey());
}

TEST_F(ImageCache, TheHostIsAskedOnceForAPictureAndNoFileIsRead)
{
    // The file exists under the name the host refuses, so a picture for it would prove that the
    // disk was read. A refusal is not remembered, hence two requests for it, while an empty source
    // is never asked for.
    writeGif("none.gif", 2);
    for (const char* source : {"Logo.gif", "LOGO.GIF", "none.gif", "none.gif", ""})
        EXPECT_EQ(fromHost(source).isNull(), source[0] != 'L');
    EXPECT_EQ(requests, (QStringList{"Logo.gif", "none.gif", "none.gif"}));
}

TEST_F(ImageCache, UnusedPicturesOutliveTheLimitOfLoadsAndNoMore)
{
    const auto requestsAfterLoads = [this](int loads) {
        for (int load = 0; load < loads; ++load)
            cache->AgeCachedImages();
        fromHost("a");
        return requests.size();
    };
    cache->SetCacheLimit(2);
    EXPECT_EQ(requestsAfterLoads(0), 1);
    EXPECT_EQ(requestsAfterLoads(2), 1);
    // Each fetch starts the count anew: the picture has been through four loads by now but only
    // two since its last use. Three in a row exceed the limit and cost a second request.
    EXPECT_EQ(requestsAfterLoads(2), 1);
    EXPECT_EQ(requestsAfterLoads(3), 2);
}

TEST_F(ImageCache, ALowerLimitSparesThePicturesInUse)
{
    fromHost("old");
    cache->AgeCachedImages();
    fromHost("shown");
    // "old" has aged by one load and goes at once; "shown" was fetched since then and stays, so
    // only "old" is requested again.
    cache->SetCacheLimit(0);
    fromHost("shown");
    fromHost("old");
    EXPECT_EQ(requests, (QStringList{"old", "shown", "old"}));
}

TEST_F(ImageCache, OnlyTheImagesThatAskAreTransparent)
{
    // The lower left pixel is the red one. Opaque comes again last to show that transparency asked
    // for once does not stick to the picture.
    for (const Transparency mode : {Opaque, LowerLeft, Opaque}) {
        const QImage shown = fromHost("a", mode).shown();
        EXPECT_EQ(shown.pixel(0, 0), mode == Opaque ? red : 0);
        EXPECT_EQ(shown.pixel(1, 0), blue);
    }
}

TEST_F(ImageCache, TheHostsColorHoldsWhateverThePageAsks)
{
    // Blue is the right pixel, so the red corner would vanish if LowerLeft won over the host.
    hostColor = blue;
    for (const Transparency mode : {LowerLeft, Opaque, LowerLeft}) {
        const QImage shown = fromHost("a", mode).shown();
        EXPECT_EQ(shown.pixel(0, 0), red);
        EXPECT_EQ(shown.pixel(1, 0), 0);
    }
}

TEST_F(ImageCache, MayBeDestroyedDuringADecode)
{
    writeGif("a.gif", 2);
    // Nothing else here runs events, so the timer can only fire inside the fetch. The picture must
    // still arrive although its cache is gone by then.
    QTimer::singleShot(0, [this] { cache.reset(); });
    EXPECT_EQ(fromFile({}, "a.gif").Image.width(), 2);
    EXPECT_FALSE(cache);
}

} // namespace
} // namespace engine
