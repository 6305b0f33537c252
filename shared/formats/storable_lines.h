#pragma once

#include <QStringList>

namespace shared {

/// Throws `platform::Error` for a line that would not be read back from a list file as it is:
/// one with a line break in it or with a character outside the code page.
void requireStorable(const QStringList& lines);

} // namespace shared
