#pragma once

#include <QString>

#include <optional>

namespace editor {

/// The largest page in bytes, as it is saved: no larger one is opened, and none grows larger.
inline constexpr qint64 pageSizeLimit = 32700;

inline constexpr QLatin1String pageTooLong("Maximum allowable file lenght is 32 K.");

/// The text of the page `path`. For a file that cannot be read the author is warned, and one that
/// is too large, also once its lone line feeds have become CR LF, is handed to the desktop's text
/// editor; both give nothing.
std::optional<QString> readPageForEditing(const QString& path);

/// Why an edit that would have made a page `length` bytes long was undone.
QString refusalMessage(qsizetype length);

/// Why a page of `length` bytes is not saved.
QString unsavedMessage(qsizetype length);

/// Asks under which name to save the page that has `presentName`; nothing when cancelled.
std::optional<QString> askPageName(const QString& presentName);

/// True when there is no such file or the author agrees to replace it.
bool mayOverwrite(const QString& path);

} // namespace editor
