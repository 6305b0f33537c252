#include "platform/install/disks.h"

#include "platform/file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <limits>

namespace platform {
namespace {

DiskProbe diskProbe;

/// The folder that `variable` names, else `fallback` in the home folder.
QString userFolder(const char* variable, const char* fallback)
{
    const QString named = qEnvironmentVariable(variable);
    if (named.startsWith(u'/'))
        return QDir::cleanPath(named);
    const QString home = qEnvironmentVariable("HOME");
    return home.startsWith(u'/') ? QDir::cleanPath(home + fallback) : QString();
}

QString dataFolder(const QString& name)
{
    const QString folder = userDataFolder();
    return folder.isEmpty() ? folder : folder + u'/' + name;
}

} // namespace

QString userDataFolder()
{
    return userFolder("XDG_DATA_HOME", "/.local/share");
}

QString userConfigFolder()
{
    return userFolder("XDG_CONFIG_HOME", "/.config");
}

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
