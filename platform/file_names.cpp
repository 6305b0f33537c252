#include "platform/file_names.h"

#include "platform/errors.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <map>

#include <sys/stat.h>

namespace platform {
namespace {

QString programFileOverride;

bool isSeparator(QChar character)
{
    return character == u'/' || character == u'\\';
}

/// "c:", the only drive there is, or another letter that a separator or nothing follows. Any other
/// colon is an ordinary character of a file name, as in "a:b".
bool hasDrive(const QString& name)
{
    if (name.size() < 2 || name[1] != u':' || name[0].unicode() >= 0x80 || !name[0].isLetter())
        return false;
    return name[0].toLower() == u'c' || name.size() == 2 || isSeparator(name[2]);
}

bool entryExists(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

struct CaseInsensitiveLess {
    bool operator()(const QString& first, const QString& second) const
    {
        return first.compare(second, Qt::CaseInsensitive) < 0;
    }
};

/// The entries of a folder by their names without regard to case. Of several that differ only in
/// case the first in code order stands for them, so that the choice does not depend on the order
/// of the listing.
using Listing = std::map<QString, QString, CaseInsensitiveLess>;

void addEntry(Listing& listing, const QString& entry)
{
    const auto [place, added] = listing.try_emplace(entry, entry);
    if (!added && entry < place->second)
        place->second = entry;
}

Listing readListing(const QString& folder)
{
    Listing listing;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        addEntry(listing, entries.fileName());
    }
    return listing;
}

QString find(const Listing& listing, const QString& component)
{
    const auto match = listing.find(component);
    return match == listing.end() ? QString() : match->second;
}

/// While `FolderListings` live: by folder, with its closing separator.
int listingUsers = 0;
std::map<QString, Listing> listings;

QString findInKeptListing(const QString& folder, const QString& component)
{
    auto listing = listings.find(folder);
    if (listing == listings.end()) {
        // Nothing can match in a folder that is not there, and it may yet be made.
        if (!QFileInfo(folder).isDir())
            return {};
        listing = listings.emplace(folder, readListing(folder)).first;
    }
    if (const QString match = find(listing->second, component);
        match.isEmpty() || entryExists(folder + match))
        return match;
    // It has gone since the folder was listed.
    listing->second = readListing(folder);
    return find(listing->second, component);
}

QString matchEntry(const QString& folder, const QString& component)
{
    if (entryExists(folder + component))
        return component;
    const QString match = listingUsers > 0 ? findInKeptListing(folder, component)
                                           : find(readListing(folder), component);
    return match.isEmpty() ? component : match;
}

void noteCreated(const QString& path)
{
    if (const auto listing = listings.find(folderPart(path)); listing != listings.end())
        addEntry(listing->second, fileNamePart(path));
}

QString foldedIfSame(const QString& name, const QString& folded)
{
    const QString path = resolvePath(name);
    const QString foldedPath = resolvePath(folded);
    // A file that is not there yet will answer to every spelling of its name.
    const bool same =
        entryExists(path) ? foldedPath == path : folderPart(foldedPath) == folderPart(path);
    return same ? folded : name;
}

qsizetype fileNameStart(const QString& name)
{
    qsizetype start = name.size();
    while (start > 0 && !isSeparator(name[start - 1]))
        --start;
    return start == 0 && hasDrive(name) ? 2 : start;
}

} // namespace

FolderListings::FolderListings()
{
    ++listingUsers;
}

FolderListings::~FolderListings()
{
    if (--listingUsers == 0)
        listings.clear();
}

void noteCreatedFile(const QString& path)
{
    noteCreated(path);
}

void noteCreatedFolder(const QString& path)
{
    noteCreated(path);
    if (listingUsers > 0)
        listings[withSeparator(path)] = {};
}

QString resolvePath(const QString& name)
{
    if (name.isEmpty() || name.contains(QChar::Null))
        return {};

    QString path = name;
    path.replace(u'\\', u'/');
    if (hasDrive(path)) {
        if (path[0].toLower() != u'c')
            return {};
        path = QDir::homePath() + u'/' + path.sliced(2);
    } else if (!path.startsWith(u'/')) {
        path = currentFolder() + path;
    }
    path = QDir::cleanPath(path);
    if (entryExists(path))
        return path;
    // Such as a file about to be written into a folder that is there.
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    if (const QString folder = path.first(nameStart); entryExists(folder))
        return folder + matchEntry(folder, path.sliced(nameStart));

    QString resolved;
    for (const QString& component : path.split(u'/', Qt::SkipEmptyParts)) {
        resolved += u'/';
        resolved += matchEntry(resolved, component);
    }
    return resolved;
}

QString shownPath(const QString& name)
{
    if (const QString path = resolvePath(name); !path.isEmpty() || !hasDrive(name))
        return path.isEmpty() ? name : path;
    QString typed = QString(name).replace(u'/', u'\\');
    // "d:\" keeps its backslash: without it, it names the drive's current folder.
    if (typed.size() > 3 && typed.endsWith(u'\\'))
        typed.chop(1);
    return typed;
}

bool sameFile(const QString& first, const QString& second)
{
    struct stat a {};
    struct stat b {};
    return ::stat(QFile::encodeName(resolvePath(first)).constData(), &a) == 0 &&
           ::stat(QFile::encodeName(resolvePath(second)).constData(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString lowerCasePath(const QString& name)
{
    return foldedIfSame(name, asciiLower(name));
}

QString upperCasePath(const QString& name)
{
    return foldedIfSame(name, asciiUpper(name));
}

QString fileNamePart(const QString& name)
{
    return name.sliced(fileNameStart(name));
}

QString folderPart(const QString& name)
{
    return name.first(fileNameStart(name));
}

QString extensionPart(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= fileNameStart(name) ? name.sliced(dot) : QString();
}

QString changeExtension(const QString& name, const QString& extension)
{
    return name.chopped(extensionPart(name).size()) + extension;
}

QString withSeparator(const QString& folder)
{
    return folder.isEmpty() || isSeparator(folder.back()) ? folder : folder + u'/';
}

bool isAbsoluteName(const QString& name)
{
    return hasDrive(name) || (!name.isEmpty() && isSeparator(name.front()));
}

QString currentFolder()
{
    return withSeparator(QDir::currentPath());
}

void changeFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    const QString path = resolvePath(folder);
    if (path.isEmpty() || !QDir::setCurrent(path))
        throw FileError("Cannot change to the folder " + shownPath(folder));
}

QString programFile()
{
    return programFileOverride.isEmpty() ? QCoreApplication::applicationFilePath()
                                         : programFileOverride;
}

QString programFolder()
{
    return folderPart(programFile());
}

void setProgramFile(const QString& path)
{
    programFileOverride = path;
}

} // namespace platform
