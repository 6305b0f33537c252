/*
 * Guards the text that goes into list files and splits the bytes that come out of them into lines,
 * choosing between UTF-8 and the platform's own decoding by the byte-order mark.
 */
#include "shared/formats/storable_lines.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QStringDecoder>

namespace shared {

void requireStorable(const QStringList& lines)
{
    for (const QString& line : lines) {
        platform::requireCodePage(line);
        if (line.contains(u'\n') || line.contains(u'\r'))
            throw platform::Error(QString("\"%1\" holds a line break.").arg(line));
    }
}

QStringList readListLines(QByteArrayView bytes)
{
    constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");
    if (!bytes.startsWith(byteOrderMark))
        return platform::splitLines(platform::decodeText(bytes));
    // The mark is cut off before either decoding, or it would become part of the first line.
    bytes = bytes.sliced(byteOrderMark.size());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // Bytes that are no UTF-8 are kept as they would be without the mark.
    return platform::splitLines(utf8.hasError() ? platform::decodeText(bytes) : text);
}

QStringList readListFile(const QString& name)
{
    return readListLines(platform::readFile(name));
}

} // namespace shared
