#include "platform/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace platform {
namespace {

constexpr int maxSide = 32'500;
constexpr qint64 maxPixels = 32'000'000;
constexpr qint64 bytesBetweenQuestions = 64 * 1024;

bool isSane(QSize size)
{
    return !size.isEmpty() && size.width() <= maxSide && size.height() <= maxSide &&
           qint64(size.width()) * size.height() <= maxPixels;
}

/// Qt's decoders make up what a file lacks and report success, so their reads are watched.
class WatchedFile : public QFile {
public:
    WatchedFile(const QString& path, const std::function<bool()>& proceed)
        : QFile(path), m_proceed(proceed)
    {
    }

    /// A read got less than it asked for.
    bool fellShort = false;
    /// A read got nothing.
    bool ranDry = false;
    bool abandoned = false;

protected:
    qint64 readData(char* data, qint64 wanted) override
    {
        if (m_bytesUntilQuestion <= 0 && m_proceed && !abandoned) {
            abandoned = !m_proceed();
            m_bytesUntilQuestion = bytesBetweenQuestions;
        }
        const qint64 count = abandoned ? -1 : QFile::readData(data, wanted);
        m_bytesUntilQuestion -= count;
        fellShort |= count < wanted;
        ranDry |= count <= 0 && wanted > 0;
        return count;
    }

private:
    const std::function<bool()>& m_proceed;
    qint64 m_bytesUntilQuestion = 0;
};

} // namespace

QImage readPicture(const QString& path, const QByteArray& format,
                   const std::function<bool()>& proceed)
{
    WatchedFile file(path, proceed);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead() || !isSane(reader.size()))
        return {};

    // Finding a GIF's size reads the file to its end.
    if (format == "gif")
        file.ranDry = false;
    QImage picture = reader.read();
    // A BMP is read row by row, the other formats in blocks of which the last may be short.
    const bool truncated = format == "bmp" ? file.fellShort : file.ranDry;
    if (truncated || file.abandoned)
        return {};
    picture.setDevicePixelRatio(1);
    return picture;
}

} // namespace platform
