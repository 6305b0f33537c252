/*
 * Carries out one installation in three steps that share m_files, the store of staged files.
 * prepare runs the checks and opens the target folder, CopiaArchivos writes each file through
 * m_files, and createGroup adds the menu entries and has everything put in place at once. The
 * Variant decides between the kit, which expands packed and optionally checksummed sources, and
 * the publication, which makes plain copies. Errors from the platform calls are turned into a
 * Failure that holds the message boxes to show.
 */
#include "installer/job/installation.h"

#include "installer/job/free_space.h"
#include "installer/texts.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/install/disks.h"
#include "platform/install/program_manager.h"
#include "shared/utilities.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

namespace installer {
namespace {

using platform::Message;
using shared::SetupFile;
using shared::SetupLocation;

constexpr auto iconFileName = "icon.ico";
/// What the kit's build writes beside the packed files: for each file the SHA-256 of its expanded
/// bytes, then two blanks and its name.
constexpr auto checksumListName = "SHA256SUMS";

struct Item {
    QString program;
    QString title;
};

/// One for each "[exe]" value; a program without a title goes by its name.
std::vector<Item> itemsOf(const shared::SetupList& list)
{
    std::vector<Item> items;
    for (qsizetype index = 0; index < list.ExeNames.size(); ++index) {
        const QString program = shared::TrimBlanks(list.ExeNames[index]);
        // value() gives an empty string past the end, so there may be fewer captions than
        // programs. A blank program is skipped but still uses up its index, which keeps the later
        // captions with their programs.
        const QString title = shared::TrimBlanks(list.IconCaptions.value(index));
        if (!program.isEmpty())
            items.push_back({program, title.isEmpty() ? program : title});
    }
    return items;
}

Message warningBox(const QString& text)
{
    return {platform::MessageKind::Warning, text};
}

} // namespace

Failure::Failure(std::vector<Message> boxes, const QString& cause)
    : Error(cause), boxes(std::move(boxes))
{
}

// TargetFolder is made from m_path, so m_path must stay declared before it in the class: members
// are initialized in the order of their declaration.
Installation::Installation(Variant variant, shared::SetupList list, const QString& typedPath)
    : m_variant(variant), m_list(std::move(list)), m_path(shared::TrimBlanks(typedPath)),
      SourceFolder(platform::programFolder()), TargetFolder(platform::withSeparator(m_path)),
      WinFolder(platform::windowsFolder()), WinSysFolder(platform::windowsSystemFolder())
{
}

// The order matters. checkTarget refuses an empty or relative path before the folder is claimed,
// checkWindowsFolders comes before the space test that uses WinFolder, and createPath comes last,
// so that the user is asked about overwriting only when all the checks have passed.
void Installation::prepare()
{
    checkTarget();
    // Before anything else: a run into the same folder may be under way, or may have been stopped
    // and left its files there.
    try {
        m_files.claim(TargetFolder);
    } catch (const platform::Error& error) {
        throw Failure({warningBox(error.what())}, error.what());
    }
    if (m_variant.isKit()) {
        checkWindowsFolders();
        checkFreeSpace();
    }
    checkSources();
    if (m_variant.isKit())
        readChecksums();
    checkNames();
    createPath(TargetFolder);
}

void Installation::checkTarget() const
{
    if (m_path.isEmpty())
        throw targetRefused("No installation path is given.");
    // It would depend on the folder from which the installer was started.
    if (!platform::isAbsoluteName(m_path))
        throw targetRefused(QString("\"%1\" is not a full path.").arg(m_path));
    // A publication copies files under their own names, so in its own folder source and target
    // could be the same file. The kit reads names that end in "_" and is not held to this.
    if (!m_variant.isKit() && platform::sameFile(TargetFolder, SourceFolder))
        throw targetRefused();
}

void Installation::checkWindowsFolders() const
{
    const auto staysInTarget = [](const SetupFile& file) {
        return file.location == SetupLocation::Target;
    };
    // The Windows folders have to be known only if the list asks for space there or sends a file
    // there. A list with neither passes even where they cannot be determined.
    if (m_list.NeededWinSpace <= 0 && std::ranges::all_of(m_list.SetupLines, staysInTarget))
        return;
    if (WinSysFolder.isEmpty())
        throw Failure({warning(text::NoSystemFolder)});
    if (WinFolder.isEmpty())
        throw Failure({warning(text::NoWindowsFolder)});
}

void Installation::checkFreeSpace() const
{
    // "[size]" counts all files, those of the Windows folders too.
    const qint64 inWindows = std::max<qint64>(m_list.NeededWinSpace, 0);
    // With 100 bytes in all and 30 of them for Windows, 70 remain for the target. If the total is
    // the smaller number, say 20 against 30, the maximum makes the rest 0 and not negative.
    const qint64 inTarget = std::max(m_list.NeededSpace, inWindows) - inWindows;
    // WinFolder may be empty here only when inWindows is 0, and diskWithoutRoom skips such a need
    // without looking up its disk.
    if (const auto disk = diskWithoutRoom({{WinFolder, inWindows}, {TargetFolder, inTarget}}))
        throw faltaEspacio(*disk);
}

// Tests the names that will really be read: the packed ones in the kit, the plain ones and the
// viewer in a publication. The first missing one ends the run.
void Installation::checkSources() const
{
    QStringList sources;
    for (const SetupFile& file : m_list.SetupLines)
        sources << sourceFile(SourceFolder + file.name);
    if (!m_variant.isKit())
        sources << SourceFolder + shared::distributedViewerName;
    for (const QString& source : std::as_const(sources)) {
        if (!shared::FileAvailable(source))
            throw faltaArchivo(source);
    }
}

// Goes through files() and not the list alone, so the names given to the viewer's copies are
// tested too.
void Installation::checkNames() const
{
    try {
        for (const auto& [source, file] : files())
            platform::StagedFiles::checkTarget(folderOf(file.location) + file.name);
    } catch (const platform::Error& error) {
        throw failedBecause(error.what());
    }
}

// Without a list m_checksums stays unset and checkSum compares nothing. Once the list exists the
// map is set, even if no line matched, and from then on every file needs an entry.
void Installation::readChecksums()
{
    const QString list = SourceFolder + checksumListName;
    if (!platform::fileExists(list))
        return;
    // The second separator may be a blank or an asterisk. Lines of any other form are skipped, and
    // of two lines for one name the later counts.
    static const QRegularExpression line(R"(^([0-9a-fA-F]{64}) [ *](.+)$)");
    m_checksums.emplace();
    try {
        for (const QString& text : platform::readLines(list)) {
            if (const auto match = line.match(text); match.hasMatch())
                m_checksums->insert(match.captured(2).toUpper(), match.captured(1).toLatin1());
        }
    } catch (const platform::Error& error) {
        throw failedBecause(error.what());
    }
}

// Any answer but Yes to the overwrite question refuses the folder, before m_files.begin is
// reached.
void Installation::createPath(const QString& folder)
{
    if (platform::folderExists(folder)) {
        const QString question =
            m_variant.text(text::FolderExists) + "\r\n" + m_variant.text(text::OverwriteQuestion);
        if (platform::ask(platform::MessageKind::Warning, question, platform::Buttons::YesCancel) !=
            platform::Answer::Yes)
            throw targetRefused();
    }
    try {
        m_files.begin(folder);
    } catch (const platform::Error& error) {
        throw failedAfter(warningBox(error.what()));
    }
}

QStringList Installation::recover(const QString& typedPath)
{
    const QString path = shared::TrimBlanks(typedPath);
    // A relative path gives an empty list and nothing is touched, since it would mean a different
    // folder with each working directory.
    return platform::isAbsoluteName(path) ? platform::StagedFiles::recover(path) : QStringList();
}

// Gives pairs of source name and file line. They differ only for a publication's viewer: with two
// programs in the list, the one distributed viewer is copied twice, once under each program's
// name.
std::vector<std::pair<QString, SetupFile>> Installation::files() const
{
    std::vector<std::pair<QString, SetupFile>> files;
    for (const SetupFile& file : m_list.SetupLines)
        files.emplace_back(file.name, file);
    if (!m_variant.isKit()) {
        for (const Item& viewer : itemsOf(m_list))
            files.emplace_back(shared::distributedViewerName, SetupFile{viewer.program});
    }
    return files;
}

// All three callbacks must be set, as calling an empty std::function throws. The user's wish to
// cancel is looked at between files, so a file in progress is finished first; it also counts after
// the last file. cancel() leaves the loop by throwing.
void Installation::CopiaArchivos(const CopyProgress& progress)
{
    qint64 copied = 0;
    for (const auto& [sourceName, file] : files()) {
        progress.fileStarts(file.name);
        copied += installFile(SourceFolder + sourceName, file);
        progress.fileEnds(copied);
        if (progress.cancelled())
            cancel();
    }
}

// Undoes the files first and reports afterwards, so that what could not be undone can be added to
// the last box, the one that says that the installation failed.
void Installation::cancel()
{
    const QStringList problems = m_files.undo();
    Failure failure = failedAfter(warning(text::Cancelled));
    if (!problems.isEmpty())
        failure.boxes.back().text += u'\n' + problems.join(u'\n');
    throw failure;
}

qint64 Installation::installFile(const QString& source, const SetupFile& file)
{
    const QString target = folderOf(file.location) + file.name;
    try {
        if (m_variant.isKit())
            return ExpandFile(source, target, isProgram(file.name));
        // CopyFile does not translate the errors of m_files.copy; they are given their boxes
        // below.
        return CopyFile(source, target, isProgram(file.name));
    } catch (const Failure&) {
        // A Failure already carries its boxes and goes on unchanged. Other exceptions get a box
        // with their cause, followed by the general one.
        throw;
    } catch (const std::exception& error) {
        const QString cause = error.what();
        throw failedAfter(warningBox(m_variant.text(text::UnexpectedError) + u'\n' + cause), cause);
    }
}

// In the kit the last character of the name gives way to "_": "VIEWER.EXE" is read from
// "VIEWER.EX_".
QString Installation::sourceFile(const QString& source) const
{
    return m_variant.isKit() ? source.chopped(1) + u'_' : source;
}

// Expects the plain source name and derives the packed one itself. The whole file is expanded in
// memory and its checksum compared before anything is written, so bytes that do not match never
// reach m_files.
qint64 Installation::ExpandFile(const QString& source, const QString& target, bool program)
{
    const QString packed = sourceFile(source);
    // checkSources found the file earlier, but it may have gone since then, for instance with a
    // removed medium.
    if (!shared::FileAvailable(packed))
        throw faltaArchivo(packed);
    QByteArray bytes;
    try {
        bytes = m_variant.expand(platform::readFile(packed));
    } catch (const platform::Error& error) {
        throw failedBecause(platform::resolvePath(packed) + ": " + error.what());
    }
    checkSum(packed, platform::fileNamePart(target), bytes);
    try {
        return m_files.write(target, bytes, program);
    } catch (const platform::Error& error) {
        throw failedBecause(error.what());
    }
}

// `bytes` must be the expanded content, since that is what the list records. The name is looked up
// in upper case, as readChecksums stored it, so the case used in the list does not matter.
void Installation::checkSum(const QString& packed, const QString& name,
                            const QByteArray& bytes) const
{
    if (!m_checksums)
        return;
    // toHex() writes lower-case digits, so the recorded value is lowered to match. An unknown name
    // gives an empty value, which is reported as an error of its own.
    const QByteArray recorded = m_checksums->value(name.toUpper()).toLower();
    const QString shown = platform::resolvePath(packed);
    if (recorded.isEmpty())
        throw failedBecause(
            QString("%1: %2 holds no checksum for this file").arg(shown, checksumListName));
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != recorded)
        throw failedBecause(
            QString("%1: The file does not match its checksum in %2").arg(shown, checksumListName));
}

qint64 Installation::CopyFile(const QString& source, const QString& target, bool program)
{
    if (!shared::FileAvailable(source))
        throw faltaArchivo(source);
    return m_files.copy(source, target, program);
}

// Must follow CopiaArchivos, since install() puts in place what was staged there. A list without
// programs creates no group, but its files are still installed.
QStringList Installation::createGroup()
{
    const std::vector<Item> items = itemsOf(m_list);
    const QString iconFile = SourceFolder + iconFileName;
    // The entries are written beside the files, and take their places together with them: a
    // group without its items would stay in the menu, and items without their files.
    platform::ProgramManager DdeClient(m_files);
    try {
        if (!items.empty())
            DdeClient.execute(platform::programManagerCommand("CreateGroup", {m_list.GroupName}));
        for (const Item& item : items) {
            QStringList arguments{folderOf(m_list.obtieneUbica2(item.program)) +
                                      installedName(item.program),
                                  item.title};
            // Only the first item gets the icon file. The test compares addresses, so `item` must
            // remain a reference; a copy would never match.
            if (&item == &items.front() && platform::fileExists(iconFile))
                arguments << iconFile;
            DdeClient.execute(platform::programManagerCommand("AddItem", arguments));
        }
    } catch (const platform::Error& error) {
        // The box shows the error and, below it, one line for each thing that undo() could not put
        // back.
        const QStringList lines = QStringList(error.what()) + m_files.undo();
        throw failedAfter(warningBox(lines.join(u'\n')), error.what());
    }
    try {
        m_files.install();
    } catch (const platform::Error& error) {
        throw failedBecause(error.what());
    }
    return m_files.keep();
}

// Takes the spelling from the file line, because the menu entry must name the file exactly where
// the file system tells cases apart: "viewer.exe" becomes "Viewer.EXE" if the line says so. A
// program without a file line, such as a viewer's copy, keeps its own name.
QString Installation::installedName(const QString& program) const
{
    const auto file = std::ranges::find_if(m_list.SetupLines, [&](const SetupFile& line) {
        return line.name.compare(program, Qt::CaseInsensitive) == 0;
    });
    return file == m_list.SetupLines.end() ? program : file->name;
}

QString Installation::folderOf(SetupLocation location) const
{
    if (location == SetupLocation::Target)
        return TargetFolder;
    return location == SetupLocation::Windows ? WinFolder : WinSysFolder;
}

// A file named as a program in the list counts as one even without the ".exe" ending.
bool Installation::isProgram(const QString& name) const
{
    return name.endsWith(".exe", Qt::CaseInsensitive) ||
           std::ranges::any_of(itemsOf(m_list), [&](const Item& item) {
               return item.program.compare(name, Qt::CaseInsensitive) == 0;
           });
}

Message Installation::warning(int number) const
{
    return warningBox(m_variant.text(number));
}

// The order of the boxes is the order in which they are shown: the particular reason first, then
// the general message.
Failure Installation::failedAfter(const Message& box, const QString& cause) const
{
    return Failure({box, warning(text::Failed)}, cause);
}

Failure Installation::failedBecause(const QString& cause) const
{
    return Failure({warningBox(m_variant.text(text::Failed) + u'\n' + cause)}, cause);
}

// The text ends with the first caption, or with nothing if the list has none. There is no cause
// when the user declined to overwrite or a publication was aimed at its own folder.
Failure Installation::targetRefused(const QString& cause) const
{
    const QString text = m_variant.text(text::ChooseAnotherFolder) + m_list.IconCaptions.value(0);
    return Failure({warningBox(cause.isEmpty() ? text : text + u'\n' + cause)}, cause);
}

// The parts bring their own blanks: "Disk " + "C" + " has insufficient free space."
Failure Installation::faltaEspacio(const QString& disk) const
{
    return Failure(
        {warningBox(m_variant.text(text::Disk) + disk + m_variant.text(text::InsufficientSpace))});
}

Failure Installation::faltaArchivo(const QString& path) const
{
    Message box = warningBox(m_variant.text(text::File) + path + m_variant.text(text::IsMissing));
    box.title = "Error!";
    return failedAfter(box);
}

} // namespace installer
