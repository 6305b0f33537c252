#include "shared/formats/storable_lines.h"

#include "platform/errors.h"
#include "platform/text.h"

namespace shared {

void requireStorable(const QStringList& lines)
{
    for (const QString& line : lines) {
        platform::requireCodePage(line);
        if (line.contains(u'\n'))
            throw platform::Error(QString("\"%1\" holds a line break.").arg(line));
    }
}

} // namespace shared
