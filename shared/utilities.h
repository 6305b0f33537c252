#pragma once

#include <QString>

namespace shared {

/// Drops leading and trailing blanks; tabs and line ends stay.
QString TrimBlanks(QStringView text);

/// Whether `name` is a regular file that opens for reading.
bool FileAvailable(const QString& name);

/// The size in bytes, of the first match for a name with wildcards; -1 when there is none.
qint64 FileLength(const QString& name);

/// Halves round away from zero. Throws `platform::ConvertError` for what no `int` can hold.
int RoundToInt(double value);

/// False when anything failed; the destination is then as it was.
bool CopyFileTo(const QString& source, const QString& destination);

/// Exchanges the first and the third digit pair: red-green-blue to blue-green-red and back.
QString SwapColorHex(const QString& color);

/// The value of a digit pair, numbered from the right: in "FF8000" pair 3 is 255.
/// Throws `platform::ConvertError` for a pair that is not hexadecimal.
int HexPairValue(const QString& color, int pairCount, int pairNumber);

/// The last `count` characters in upper case.
QString RightUpper(const QString& text, int count);

} // namespace shared
