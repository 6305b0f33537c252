#include "editor/publication/distribution_run.h"

#include "editor/publication/page_scrambler.h"
#include "platform/created_entries.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shared/formats/setup_list.h"
#include "shared/link_scan.h"
#include "shared/utilities.h"

#include <QFileInfo>

#include <algorithm>

namespace editor {
namespace {

using platform::MessageKind;
using shared::PubKey;

constexpr auto viewerProgram = "QXVIEWER.EXE";
constexpr auto imageLibrary = "Ilib31ht.dll";
constexpr auto helpPage = "help.htm";
constexpr auto logoPicture = "logo.bmp";
constexpr auto copyFailure = "Copy files failure";
constexpr auto folderExistsText = "The directory exists! Try with other name or erase it.";

bool isAmong(const QString& name, const QStringList& names)
{
    return names.contains(name, Qt::CaseInsensitive);
}

bool hasExtension(const QString& name, const QString& extension)
{
    return platform::asciiLower(platform::extensionPart(name)) == extension;
}

bool leavesFolder(QString entry)
{
    return platform::isAbsoluteName(entry) || entry.replace(u'\\', u'/').split(u'/').contains("..");
}

shared::Publication withScrambledPages(shared::Publication publication)
{
    for (QString& page : publication.pages)
        page = platform::changeExtension(page, scrambledExtension);
    return publication;
}

/// The installation list without its files.
shared::SetupList setupSettings(const shared::Publication& publication)
{
    const QString icon = publication.textOrDefault(PubKey::Icon);
    shared::SetupList list;
    list.GroupName = publication.textOrDefault(PubKey::Group);
    list.IconCaptions << (icon.isEmpty() ? "NONE" : icon);
    list.ExeNames << platform::changeExtension(publication.textOrDefault(PubKey::Exe), ".exe");
    list.path = publication.textOrDefault(PubKey::Path);
    return list;
}

} // namespace

QString DistributionRun::OutputFile::targetName() const
{
    return scrambled ? platform::changeExtension(entry, scrambledExtension) : entry;
}

DistributionRun::DistributionRun(shared::Publication publication, const QString& pubFile,
                                 const QString& folder, Listener listener)
    : m_publication(std::move(publication)), m_pubName(platform::fileNamePart(pubFile)),
      m_sourceFolder(platform::folderPart(pubFile)),
      m_targetFolder(platform::withSeparator(platform::resolvePath(folder))),
      m_listener(std::move(listener))
{
}

void DistributionRun::run()
{
    // Each name in the folder is resolved several times while the folder fills.
    const platform::FolderListings listings;
    // Settings that either list cannot hold are refused before the folder's name is used up.
    const QStringList pubLines = shared::creaSet(withScrambledPages(m_publication));
    shared::setupListLines(setupSettings(m_publication));

    // The folder may have come into being since it was asked for, as a disk that a link leads to
    // and that is mounted meanwhile: the run writes only into a folder that it made itself.
    if (!m_created.makeFolder(m_targetFolder)) {
        tell(MessageKind::Error, folderExistsText);
        return;
    }
    try {
        if (!build(pubLines) && m_stoppedByError)
            m_created.removeAll();
    } catch (const platform::Error&) {
        m_created.removeAll();
        throw;
    }
}

bool DistributionRun::build(const QStringList& pubLines)
{
    collectFiles();
    if (DistAborted)
        return false;
    writeNewFile(m_pubName, [&](const QString& target) { platform::writeLines(target, pubLines); });

    if (!copyProgramFile(viewerProgram, shared::distributedViewerName)) {
        tell(MessageKind::Error, "The file \"QXViewer.EXE\" is missing");
        return false;
    }
    if (!copySalidaFiles()) {
        tell(MessageKind::Error, copyFailure);
        return false;
    }
    writeSetupIni();
    tell(MessageKind::Information, "Your distribution files are in " + m_targetFolder);
    return true;
}

void DistributionRun::collectFiles()
{
    for (const QString& article : std::as_const(m_publication.pages)) {
        addLinkedFiles(article);
        if (DistAborted)
            return;
        addEntry(article, true);
        m_listener.progress("Processing " + platform::changeExtension(article, scrambledExtension));
    }
    if (shared::FileAvailable(sourcePath(helpPage))) {
        addEntry(helpPage);
        addLinkedFiles(helpPage);
    }
    if (shared::FileAvailable(sourcePath(logoPicture)))
        addEntry(logoPicture);
}

void DistributionRun::addLinkedFiles(const QString& page)
{
    if (!shared::FileAvailable(sourcePath(page))) {
        tell(MessageKind::Warning, "Missing file:  in " + page);
        return;
    }
    std::vector<shared::LinkedFile> files;
    try {
        const auto input = platform::openForReading(sourcePath(page));
        const QByteArray text = input->readAll();
        if (text.size() < input->size()) {
            tell(MessageKind::Error, "Error: File too big!");
            return;
        }
        // An editor window that became active after a message has made its own folder current.
        platform::changeFolder(m_sourceFolder);
        files = shared::findLinkedFiles(text);
    } catch (const std::exception&) {
        tell(MessageKind::Error, "Aborted: Error in file: " + page);
    }

    for (const shared::LinkedFile& file : files) {
        if (shared::FileAvailable(sourcePath(file.name))) {
            // The viewer opens every linked page as a scrambled one.
            const bool opensAsPage = file.linkKind == shared::LinkKind::page &&
                                     !hasExtension(file.name, scrambledExtension);
            addEntry(file.name, opensAsPage);
        } else if (file.expected &&
                   m_listener.ask({.kind = MessageKind::Error,
                                   .text = "Missing file: " + file.name + " in " + page,
                                   .buttons = platform::Buttons::OkCancel}) !=
                       platform::Answer::Ok) {
            DistAborted = true;
            return;
        }
    }
}

void DistributionRun::addEntry(const QString& entry, bool isPage)
{
    // A name that leaves the folder gets its copy error even when it leads back to a listed file.
    const std::pair source{sourcePath(entry), leavesFolder(entry)};
    if (isPage || !salida.contains(source))
        salida[source] = {entry, isPage || hasExtension(entry, ".htm")};
}

bool DistributionRun::copySalidaFiles()
{
    QList<OutputFile> files = salida.values();
    std::stable_sort(files.begin(), files.end(), [](const OutputFile& a, const OutputFile& b) {
        return a.entry.compare(b.entry, Qt::CaseInsensitive) < 0;
    });

    bool complete = true;
    for (const OutputFile& file : std::as_const(files)) {
        m_listener.progress("copying " + file.entry);
        const QString copyError = "File " + file.entry + "copy error";
        try {
            if (!copyOutputFile(file)) {
                tell(MessageKind::Error, copyError);
                complete = false;
            }
        } catch (const platform::FileError& error) {
            // A disk that fails one file would fail the next: the run stops.
            tell(MessageKind::Error,
                 (file.scrambled ? copyFailure : copyError) + u'\n' + error.what());
            m_stoppedByError = true;
            return false;
        }
    }
    return complete;
}

bool DistributionRun::copyOutputFile(const OutputFile& file)
{
    const QString source = sourcePath(file.entry);
    const QString target = platform::resolvePath(m_targetFolder + file.targetName());
    // Such as a file in a subfolder: the distribution has no subfolders.
    const bool hasNoPlace =
        leavesFolder(file.entry) || platform::folderPart(target) != m_targetFolder ||
        isTaken(target) ||
        isAmong(platform::fileNamePart(target), {imageLibrary, shared::setupListName});
    if (hasNoPlace)
        return false;
    if (!file.scrambled && !shared::FileAvailable(source))
        return false;
    writeNewFile(platform::fileNamePart(target), [&](const QString& path) {
        if (file.scrambled)
            encArchi(source, path);
        else
            platform::copyFile(source, path);
    });
    return true;
}

void DistributionRun::writeSetupIni()
{
    shared::SetupList list = setupSettings(m_publication);
    list.SetupLines.push_back({imageLibrary});
    if (!copyProgramFile(imageLibrary, imageLibrary))
        tell(MessageKind::Error, "Ilib31ht.dll not found");

    for (const QString& name : platform::listFolder(m_targetFolder)) {
        list.NeededSpace += shared::FileLength(m_targetFolder + name);
        if (!isAmong(name, {"instalar.exe", shared::distributedViewerName, imageLibrary}))
            list.SetupLines.push_back({platform::asciiUpper(name)});
    }
    const QStringList lines = shared::setupListLines(list);
    writeNewFile(shared::setupListName,
                 [&](const QString& target) { platform::writeLines(target, lines); });
}

bool DistributionRun::isTaken(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

void DistributionRun::writeNewFile(const QString& name,
                                   const std::function<void(const QString&)>& write)
{
    // Only a file that somebody put there while the run went on can be in the way; it stays.
    const QString target = platform::resolvePath(m_targetFolder + name);
    if (isTaken(target))
        throw platform::FileError(QString("Cannot create file %1: File exists").arg(target));
    write(target);
    m_created.addFile(target);
}

QString DistributionRun::sourcePath(const QString& entry) const
{
    return platform::resolvePath(platform::isAbsoluteName(entry) ? entry : m_sourceFolder + entry);
}

bool DistributionRun::copyProgramFile(const QString& name, const QString& targetName)
{
    const QString source = platform::programFolder() + name;
    if (!shared::FileAvailable(source))
        return false;
    // The installer starts as a program, whatever the bits of the file it was copied from.
    writeNewFile(targetName, [&](const QString& target) { platform::copyProgram(source, target); });
    return true;
}

void DistributionRun::tell(MessageKind kind, const QString& text) const
{
    m_listener.ask({.kind = kind, .text = text});
}

} // namespace editor
