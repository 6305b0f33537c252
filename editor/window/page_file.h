#pragma once

#include "platform/desktop.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace editor {

/// The largest page in bytes, as it is saved: no larger one is opened, and none grows larger.
inline constexpr qint64 pageSizeLimit = 32700;

inline constexpr QLatin1String pageTooLong("Maximum allowable file lenght is 32 K.");

/// The bytes of the page `path`. For a file that cannot be read the author is warned, and one that
/// is too large, also once its lone line feeds have become CR LF, is handed to the desktop's text
/// editor; both give nothing.
std::optional<QByteArray> readPageForEditing(const QString& path);

/// What a page's file held when a window last read or wrote it, so that a save does not go over
/// what another window or program has written since without asking.
class SeenFile {
public:
    void remember(QByteArrayView bytes);
    /// What the file `path` holds when that is not what was seen. Nothing when nothing was seen,
    /// or the file is unchanged, gone or unreadable: writing it will say why.
    std::optional<QByteArray> changedBytes(const QString& path) const;

private:
    QByteArray m_digest;
};

/// True when the author agrees to replace the file `path`, which has changed since it was seen.
/// Enter declines: the file holds what another window or program wrote since.
bool mayReplaceChangedFile(const QString& path);

/// Why an edit that would have made a page `length` bytes long was undone.
QString refusalMessage(qsizetype length);

/// Why a page of `length` bytes is not saved.
QString unsavedMessage(qsizetype length);

/// Asks under which name to save the page that has `presentName`; nothing when cancelled.
std::optional<QString> askPageName(const QString& presentName);

/// True when there is no such file or the author agrees to replace it; `enterAnswer` is what Enter
/// answers.
bool mayOverwrite(const QString& path, platform::Answer enterAnswer = platform::Answer::Yes);

} // namespace editor
