#pragma once

#include <QString>

#include <functional>

// The places that an installation writes to.
namespace platform {

/// The user's data and configuration folders, without a closing separator; empty for a user
/// without a home. A relative folder in the environment is ignored, as the desktops ignore it.
QString userDataFolder();
QString userConfigFolder();

/// "scribant/" and "scribant/system/" in the user's data folder. They need not exist yet, and are
/// empty for a user without a home.
QString windowsFolder();
QString windowsSystemFolder();

/// A file system. The defaults describe a drive that does not exist.
struct Disk {
    QString mountPoint{};
    qint64 freeBytes = -1;
};

/// The file system that holds `folder`, or will once the folder is created.
Disk diskOf(const QString& folder);

/// Lets tests answer for `diskOf`, given the native path; an empty probe brings the real one back.
using DiskProbe = std::function<Disk(const QString& path)>;
void setDiskProbe(DiskProbe probe);

} // namespace platform
