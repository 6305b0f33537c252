#include "platform/install/disks.h"

#include "platform/file_names.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <limits>

namespace platform {
namespace {

DiskProbe diskProbe;

QString dataFolder(const QString& name)
{
    if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + name;
}

} // namespace

QString windowsFolder()
{
    return dataFolder("scribant/");
}

QString windowsSystemFolder()
{
    return dataFolder("scribant/system/");
}

Disk diskOf(const QString& folder)
{
    QString path = resolvePath(folder);
    if (path.isEmpty())
        return {};
    if (diskProbe)
        return diskProbe(path);

    while (!QFileInfo::exists(path))
        path = QFileInfo(path).path();
    const QStorageInfo storage(path);
    // A file system that tells no size is given its chance: a write that fails is still reported.
    if (storage.bytesTotal() <= 0)
        return {path, std::numeric_limits<qint64>::max()};
    return {storage.rootPath(), storage.bytesAvailable()};
}

void setDiskProbe(DiskProbe probe)
{
    diskProbe = std::move(probe);
}

} // namespace platform
