#pragma once

#include <QString>

// The formats fold case and write backslashes; Linux does neither. Every file operation goes
// through `resolvePath`.
namespace platform {

/// The native absolute path of `name`. Both "\" and "/" separate; each component is matched
/// exactly, else without regard to case, else kept as written; "c:\" is the home folder. The result
/// is empty for an empty name and for any other drive. A colon that names no drive, as in "a:b" or
/// "ch:1.htm", is part of a file name.
QString resolvePath(const QString& name);

/// While one lives, each folder is listed once, when a name in it is first not found as written,
/// and names are matched without regard to case from that listing. The files and folders that this
/// program creates meanwhile are added to it, and a folder that it creates is never listed: it
/// holds what was written into it. A run that writes many files keeps one, so that each name it
/// resolves does not cost a listing of its folder; a name that another program adds meanwhile in
/// another case is not found.
class FolderListings {
public:
    FolderListings();
    ~FolderListings();
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;
};

/// Tells the listings about a file or folder that this program has just created at the native
/// path `path`.
void noteCreatedFile(const QString& path);
void noteCreatedFolder(const QString& path);

/// `name` as a message shows it, in one form: its native path, or, on a drive that does not exist,
/// as a user types it, with backslashes and without a closing one.
QString shownPath(const QString& name);

/// Whether both names lead to one existing file.
bool sameFile(const QString& first, const QString& second);

/// `name` with the letters A to Z folded, provided that it still resolves to the same file.
QString lowerCasePath(const QString& name);
QString upperCasePath(const QString& name);

/// The text after the last separator or the drive's colon.
QString fileNamePart(const QString& name);

/// The text up to and including the last separator or the drive's colon.
QString folderPart(const QString& name);

/// The file name part from its last dot on; empty without one.
QString extensionPart(const QString& name);

/// `name` with `extension` (dot included) in place of its own.
QString changeExtension(const QString& name, const QString& extension);

/// `folder` ending in a separator; an empty one stays empty.
QString withSeparator(const QString& folder);

/// Whether `name` starts at the root or at a drive.
bool isAbsoluteName(const QString& name);

/// Ends in a separator.
QString currentFolder();

/// Throws `FileError`. An empty name changes nothing.
void changeFolder(const QString& folder);

/// The running program's file, and its folder with the closing separator.
QString programFile();
QString programFolder();

/// Lets tests stand in for an installed program; an empty path brings the real one back.
void setProgramFile(const QString& path);

} // namespace platform
