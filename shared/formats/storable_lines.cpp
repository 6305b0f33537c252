#include "shared/formats/storable_lines.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"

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
    if (bytes.startsWith(byteOrderMark))
        bytes = bytes.sliced(byteOrderMark.size());
    const QString text = platform::decodeText(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] != u'\r' && text[index] != u'\n')
            continue;
        lines << text.sliced(start, index - start);
        if (text[index] == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
            ++index;
        start = index + 1;
    }
    if (start < text.size())
        lines << text.sliced(start);
    return lines;
}

QStringList readListFile(const QString& name)
{
    return readListLines(platform::readFile(name));
}

} // namespace shared
