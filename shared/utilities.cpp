/*
 * Holds helpers without shared state: trimming, file checks and copies, rounding, and the reading
 * of colours written as hex digits.
 */
#include "shared/utilities.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace shared {
namespace {

int hexDigit(QStringView digit)
{
    if (digit.size() == 1 && digit[0] >= u'A' && digit[0] <= u'F')
        return digit[0].unicode() - u'A' + 10;
    return platform::toInteger(digit);
}

} // namespace

QString TrimBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

bool FileAvailable(const QString& name)
{
    QFile file(platform::resolvePath(name));
    return QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly);
}

qint64 FileLength(const QString& name)
{
    const QFileInfo file(platform::resolvePath(name));
    if (file.exists())
        return file.size();
    // The name as it stands was tried first, so a wildcard counts only when no such entry exists.
    // Hidden entries and folders match too.
    if (file.fileName().contains(u'*') || file.fileName().contains(u'?')) {
        const QFileInfoList matches = file.dir().entryInfoList(
            {file.fileName()}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (!matches.isEmpty())
            return matches.front().size();
    }
    return -1;
}

int RoundToInt(double value)
{
    const double rounded = std::round(value);
    // NaN needs its own test, as it compares false with any limit. The limit applies after
    // rounding: 2147483647.4 passes and 2147483647.5 throws.
    if (std::isnan(rounded) || std::abs(rounded) > std::numeric_limits<int>::max())
        throw platform::ConvertError(QString("'%1' is not a valid integer value").arg(value));
    return static_cast<int>(rounded);
}

bool CopyFileTo(const QString& source, const QString& destination)
{
    try {
        platform::copyFile(source, destination);
        return true;
    } catch (const platform::FileError&) {
        // Exceptions other than FileError go on to the caller.
        return false;
    }
}

QString SwapColorHex(const QString& color)
{
    return color.mid(4, 2) + color.mid(2, 2) + color.left(2);
}

int HexPairValue(const QString& color, int pairCount, int pairNumber)
{
    QString pair = color;
    while (2 * pair.size() < pairCount)
        pair.prepend("00");
    // Pair 2 of "FF8000" begins at 2 * (3 - 2) = 2, which gives "80" and so 8 * 16 + 0 = 128.
    // hexDigit knows its letters in upper case only.
    if (pairNumber >= 1 && pairNumber <= 3)
        pair = platform::asciiUpper(pair.mid(2 * (3 - pairNumber), 2));
    return hexDigit(pair.left(1)) * 16 + hexDigit(RightUpper(pair, 1));
}

QString RightUpper(const QString& text, int count)
{
    // QString::right returns the whole text for a negative count; the clamp turns that into an
    // empty one.
    return platform::ansiUpper(text.right(std::max(count, 0)));
}

} // namespace shared
