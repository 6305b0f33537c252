#include "engine/images/image_library.h"

#include "platform/file_names.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLibrary>

namespace engine {
namespace {

using namespace platform::decoders;

constexpr std::int16_t flag = 1;
constexpr std::int16_t reserved = 0;
constexpr char gifOptions[] = "lzw";

/// The library stays loaded once it has been found.
QFunctionPointer findEntry(Ordinal ordinal)
{
    const QString library = platform::resolvePath(platform::programFolder() + libraryName);
    if (!platform::fileExists(library))
        return nullptr;
    const QByteArray symbol = "ordinal" + QByteArray::number(static_cast<int>(ordinal));
    return QLibrary::resolve(library, symbol.constData());
}

template <typename Signature, typename... Options>
QImage callEntry(Ordinal ordinal, const DecodeRequest& request, Options... options)
{
    auto* entry = reinterpret_cast<Signature*>(findEntry(ordinal));
    if (!entry)
        return {};
    QImage bitmap;
    Palette palette = request.ImagePaletteHandle;
    const QByteArray path = platform::resolvePath(request.fileName).toUtf8();
    const int result = entry(path.constData(), static_cast<std::int16_t>(request.colorBits), flag,
                             &bitmap, &palette, request.progress, reserved, options...);
    return result >= 1 ? bitmap : QImage();
}

} // namespace

QImage LoadJpegFile(const DecodeRequest& request)
{
    return callEntry<Entry>(Ordinal::Jpeg, request);
}

QImage LoadGifFile(const DecodeRequest& request)
{
    return callEntry<GifEntry>(Ordinal::Gif, request, gifOptions);
}

QImage LoadBmpFile(const DecodeRequest& request)
{
    return callEntry<Entry>(Ordinal::Bmp, request);
}

QImage LoadPngFile(const DecodeRequest& request)
{
    return callEntry<Entry>(Ordinal::Png, request);
}

std::int16_t ImageLoadYield()
{
    QCoreApplication::processEvents();
    // A loop that starts discards the quit that closing the last window has posted meanwhile.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::Quit);

    // Qt does not tell that the program was told to quit, but from then on no event loop starts.
    QEventLoop probe;
    QMetaObject::invokeMethod(&probe, &QEventLoop::quit, Qt::QueuedConnection);
    return probe.exec() == 0 ? 1 : 0;
}

} // namespace engine
