#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace shared {

/// Throws `platform::Error` for a line that would not be read back from a list file as it is:
/// one with a line break in it or with a character outside the code page.
void requireStorable(const QStringList& lines);

/// The lines of a list file, also of one that another tool wrote: after a UTF-8 byte-order mark
/// the text is UTF-8, and CR LF, LF and CR alone each end a line.
QStringList readListLines(QByteArrayView bytes);
/// The lines of the list file `name`. Throws `platform::FileError` when it cannot be read.
QStringList readListFile(const QString& name);

} // namespace shared
