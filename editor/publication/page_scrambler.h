#pragma once

#include <QString>

namespace editor {

inline constexpr auto scrambledExtension = ".hte";

/// Scrambles the page file `source` into `target`. Throws `platform::FileError`, also when both
/// are one file; the target is then as it was.
void encArchi(const QString& source, const QString& target);

/// Asks for a name and scrambles the saved page `source` under it.
void saveEncryptedCopy(const QString& source);

} // namespace editor
