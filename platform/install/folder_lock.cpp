/*
 * Guards a folder with an exclusive `flock` on a descriptor of the folder itself; closing that
 * descriptor gives the lock up. `heldText` needs no lock of its own: it looks up the folder's
 * device and inode in /proc/locks and names the program through the process number found there.
 */
#include "platform/install/folder_lock.h"

#include "platform/errors.h"
#include "platform/file_identity.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {
namespace {

/// The process that holds a lock on the entry, as the system lists the locks; 0 where none is seen.
qint64 lockHolder(const FileIdentity& entry)
{
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly))
        return 0;
    // "1: FLOCK  ADVISORY  WRITE 4711 fd:01:1835 0 EOF", the device in hexadecimal.
    const QByteArray wanted = QByteArray::number(major(entry.device), 16).rightJustified(2, '0') +
                              ':' +
                              QByteArray::number(minor(entry.device), 16).rightJustified(2, '0') +
                              ':' + QByteArray::number(entry.inode);
    for (const QByteArray& line : locks.readAll().split('\n')) {
        // In the sample line field 4 is the process and field 5 the entry. A process still waiting
        // for a lock has "->" in field 1 and so is passed over.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == wanted)
            return fields[4].toLongLong();
    }
    return 0;
}

} // namespace

bool FolderLock::take(const QString& folder)
{
    // An earlier lock goes first, so a call that fails leaves none held.
    release();
    // Without `O_CLOEXEC` a program started meanwhile would inherit the descriptor and keep the
    // lock alive after `release`.
    const int handle =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        throw FileError(QString("Cannot open %1: %2").arg(folder, qt_error_string(errno)));
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return false;
    }
    m_handle = handle;
    return true;
}

void FolderLock::release()
{
    if (m_handle >= 0)
        ::close(std::exchange(m_handle, -1));
}

QString FolderLock::heldText(const QString& folder)
{
    const QString text = QString("Another installation into %1 is under way").arg(folder);
    const auto entry = identityOf(QFileInfo(folder).canonicalFilePath());
    const qint64 process = entry ? lockHolder(*entry) : 0;
    const QString program =
        process > 0 ? QFileInfo(QString("/proc/%1/exe").arg(process)).symLinkTarget() : QString();
    // The link to the program cannot be read for some processes, such as another user's; the
    // message then does without it.
    if (program.isEmpty())
        return text + u'.';
    return text + QString(": %1 (process %2).").arg(program).arg(process);
}

} // namespace platform
