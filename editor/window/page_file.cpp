/*
 * Reads a page for editing under a size limit, notices when its file has since changed on disk,
 * and words the questions and refusals around saving. `readPageForEditing` checks availability,
 * then the size on disk, then the size with CR LF line ends, and the first check that fails ends
 * the attempt with a message. `SeenFile` keeps only a digest, so `remember` has to run before
 * `changedBytes` can report a difference.
 */
#include "editor/window/page_file.h"

#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "platform/text.h"
#include "shared/utilities.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace editor {

using namespace platform;

namespace {

/// For something of that name that is there but cannot be read, such as a folder, the reason on
/// a line of its own.
QString whyUnreadable(const QString& path)
{
    if (!QFileInfo::exists(resolvePath(path)))
        return {};
    try {
        // Opened only for the exception, whose text becomes the reason; the result is dropped.
        openForReading(path);
    } catch (const FileError& error) {
        return u'\n' + QString(error.what());
    }
    return {};
}

/// The editor writes a lone line feed as CR LF.
qint64 sizeAsSaved(QByteArrayView page)
{
    qint64 size = page.size();
    // "a\nb\r\n" has 5 bytes and counts as 6, since only its first line feed lacks a CR. The test
    // for `i == 0` comes first because a leading line feed has no byte before it.
    for (qsizetype i = page.indexOf('\n'); i >= 0; i = page.indexOf('\n', i + 1))
        size += i == 0 || page[i - 1] != '\r' ? 1 : 0;
    return size;
}

void handOver(const QString& path, const QString& message)
{
    showInformation(message);
    if (!startTextEditor(path))
        showWarning("No text editor could be started for " + resolvePath(path));
}

QString changedSince(const QString& path)
{
    return resolvePath(path) + " has changed on disk since this window read or saved it.";
}

QString sizeLine(qint64 size)
{
    return QString("\nThe size of this file is %1 bytes.").arg(size);
}

} // namespace

std::optional<QByteArray> readPageForEditing(const QString& path)
{
    if (!shared::FileAvailable(path)) {
        showWarning(ansiUpper(fileNamePart(path)) + " not exists" + whyUnreadable(path));
        return std::nullopt;
    }
    // Taken before the file is read, so that one far over the limit is never loaded.
    const qint64 size = shared::FileLength(path);
    if (size > pageSizeLimit) {
        handOver(path, pageTooLong + sizeLine(size));
        return std::nullopt;
    }
    const QByteArray page = readFile(path);
    // A file of 32000 bytes with 1000 lone line feeds passes the first check but would be saved as
    // 33000, over the limit of 32700.
    if (const qint64 saved = sizeAsSaved(page); saved > pageSizeLimit) {
        handOver(path, pageTooLong + sizeLine(size) +
                           QString("\nWith CR LF line ends it would take %1 bytes.").arg(saved));
        return std::nullopt;
    }
    return page;
}

void SeenFile::remember(QByteArrayView bytes)
{
    m_digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

std::optional<QByteArray> SeenFile::changedBytes(const QString& path) const
{
    // An empty digest means that nothing was remembered. A remembered empty page still has a
    // digest of 32 bytes, so the two do not mix.
    if (m_digest.isEmpty() || !fileExists(path))
        return std::nullopt;
    QByteArray bytes;
    // The file can vanish or be locked after the check above.
    try {
        bytes = readFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == m_digest)
        return std::nullopt;
    return bytes;
}

bool mayReplaceChangedFile(const QString& path)
{
    return ask(MessageKind::Warning, changedSince(path) + "\nOverwrite it?", Buttons::YesCancel,
               Answer::Cancel) == Answer::Yes;
}

QString refusalMessage(qsizetype length)
{
    return pageTooLong + QString(" Refused: the page would take %1 bytes.").arg(length);
}

QString unsavedMessage(qsizetype length)
{
    return pageTooLong + QString("\nThe page takes %1 bytes and was not saved.").arg(length);
}

std::optional<QString> askPageName(const QString& presentName)
{
    constexpr auto pageExtension = ".htm";
    constexpr int htmlFilter = 0;
    const auto choice = desktop().chooseFiles({
        .mode = FileRequest::Mode::Save,
        .filter = "Html files|*.htm | Ascii files|*.txt",
        .fileName =
            extensionPart(presentName).isEmpty() ? presentName + pageExtension : presentName,
    });
    if (!choice)
        return std::nullopt;
    const QString& name = choice->paths.front();
    // Page.HTM must not become Page.htm, which may be another file.
    const bool hasPageExtension = asciiLower(extensionPart(name)) == pageExtension;
    // Under the Html filter "notes" gets the page extension; under the other filter the name stays
    // as typed.
    return choice->filterIndex != htmlFilter || hasPageExtension
               ? name
               : changeExtension(name, pageExtension);
}

bool mayOverwrite(const QString& path, Answer enterAnswer)
{
    // A new file needs no question, as `||` stops before `ask`.
    return !fileExists(path) || ask(MessageKind::Warning, "File exists. Overwrite?",
                                    Buttons::YesCancel, enterAnswer) == Answer::Yes;
}

} // namespace editor
