/*
 * Reads, checks and writes installation lists in two dialects. Reading takes two passes over the
 * lines: the first applies each key with its value through `applyKey`, the second turns the lines
 * before the first bracket into `SetupFile` entries. A fault found on the way throws
 * `BadSetupList`, so a caller gets a whole list or none. `requireInstallable` is a separate step
 * that compares the programs with the listed files, and reading does not call it. Writing knows
 * the reduced dialect only and reads its own lines back as a check.
 */
#include "shared/formats/setup_list.h"

#include "platform/file_names.h"
#include "platform/text.h"
#include "shared/formats/storable_lines.h"
#include "shared/utilities.h"

#include <algorithm>
#include <map>

namespace shared {
namespace {

enum class Key { Size, WinSize, Group, Icon, Exe, Path, Title };

// The texts must be in upper case, because `keyOf` compares them with a folded line.
const std::map<Key, QString> keyLines{{Key::Size, "[SIZE]"},     {Key::WinSize, "[WINSIZE]"},
                                      {Key::Group, "[GROUP]"},   {Key::Icon, "[ICON]"},
                                      {Key::Exe, "[EXE]"},       {Key::Path, "[PATH]"},
                                      {Key::Title, "[SETUPTIT]"}};

const std::map<QString, SetupLocation> locationCodes{{"A", SetupLocation::Target},
                                                     {"S", SetupLocation::WindowsSystem},
                                                     {"W", SetupLocation::Windows}};

// The form in which keys, codes and names are compared, so that case and outer blanks make no
// difference. What is stored in a list keeps its own spelling.
QString folded(QStringView text)
{
    return platform::ansiUpper(TrimBlanks(text));
}

std::optional<Key> keyOf(const QString& line)
{
    const QString text = folded(line);
    for (const auto& [key, keyLine] : keyLines) {
        if (text == keyLine)
            return key;
    }
    return std::nullopt;
}

// Both directions rely on this: the reader stops taking files at such a line, and the writer
// refuses a file name that begins like one.
bool endsFileLines(const QString& line)
{
    return line.startsWith(u'[');
}

// The names "." and ".." have no folder part to find but stand for folders, so they are refused by
// themselves, with blanks around them too.
void requireBareName(const QString& name)
{
    const QString trimmed = TrimBlanks(name);
    if (platform::fileNamePart(name) != name || name.contains(QChar::Null) || trimmed == "." ||
        trimmed == "..")
        throw BadSetupList(name, "is not a plain file name");
}

qint64 toSize(const QString& value)
{
    bool valid = false;
    const qint64 size = value.toLongLong(&valid);
    if (!valid)
        throw BadSetupList(value, "is not a valid size");
    return size;
}

/// The name in a file line of the full dialect.
QString nombre(const QString& line)
{
    return line.contains(u',') ? TrimBlanks(line.section(u',', 0, 0)) : line;
}

/// The location in a file line of the full dialect.
SetupLocation obtieneUbicacion(const QString& line)
{
    if (!line.contains(u','))
        return SetupLocation::Target;
    // The code is everything after the first comma: "a.dll, s" gives "S" and the system folder,
    // while "a.dll," and "a.dll,S,W" give "" and "S,W", which are unknown and throw.
    const auto code = locationCodes.find(folded(line.section(u',', 1)));
    if (code == locationCodes.end())
        throw BadSetupList(line, "has an unknown location code");
    return code->second;
}

SetupFile readFileLine(const QString& line, SetupDialect dialect)
{
    // In the reduced dialect the whole line is the name, so a comma in it is part of the name.
    SetupFile file{line};
    if (dialect == SetupDialect::Full)
        file = {nombre(line), obtieneUbicacion(line)};
    // A line such as ",S" in the full dialect gets this far with an empty name.
    if (file.name.isEmpty())
        throw BadSetupList(line, "names no file");
    requireBareName(file.name);
    return file;
}

void applyKey(SetupList& list, Key key, const QString& value, SetupDialect dialect)
{
    const bool full = dialect == SetupDialect::Full;
    // The full dialect gathers one entry for each key line. The reduced one drops the entry
    // before, so its lists never hold more than one text and the last key line wins.
    const auto addItemText = [&](QStringList& texts) {
        if (!full)
            texts.clear();
        texts << value;
    };
    switch (key) {
    case Key::Size:
        list.NeededSpace = toSize(value);
        break;
    case Key::WinSize:
        // The reduced dialect does not even parse this value, so text that is no number does not
        // throw there.
        list.NeededWinSpace = full ? toSize(value) : 0;
        break;
    case Key::Group:
        list.GroupName = value;
        break;
    case Key::Icon:
        addItemText(list.IconCaptions);
        break;
    case Key::Exe:
        requireBareName(value);
        // Compared in folded form, so "Setup.EXE" is refused as well.
        if (!full && folded(value) == folded(QString(distributedViewerName)))
            throw BadSetupList(value, "is the name of the installer itself");
        addItemText(list.ExeNames);
        break;
    case Key::Path:
        list.path = value;
        break;
    case Key::Title:
        list.title = value;
        break;
    }
}

bool isListed(const SetupList& list, const QString& name)
{
    return std::ranges::any_of(
        list.SetupLines, [&](const SetupFile& file) { return folded(file.name) == folded(name); });
}

} // namespace

// The kit's items start files that it installs; a publication's item is the viewer's copy, which
// must neither replace a listed file nor lack a publication to open.
void requireInstallable(const SetupList& list, SetupDialect dialect)
{
    if (dialect == SetupDialect::Full) {
        for (const QString& program : list.ExeNames) {
            if (!isListed(list, program))
                throw BadSetupList(program, "in \"[EXE]\" names no file that is installed");
        }
        return;
    }
    // Needs at least one program in the list, which `readSetupList` guarantees by throwing when
    // there is none.
    const QString& viewer = list.ExeNames.back();
    if (isListed(list, viewer))
        throw BadSetupList(viewer, "in \"[EXE]\" is also a listed file, which the copy of the "
                                   "viewer would replace");
    const auto isPublication = [](const SetupFile& file) {
        return platform::extensionPart(TrimBlanks(file.name))
                   .compare(".pub", Qt::CaseInsensitive) == 0;
    };
    if (std::ranges::none_of(list.SetupLines, isPublication))
        throw BadSetupList("no publication file (.pub) is listed");
}

SetupLocation SetupList::obtieneUbica2(const QString& program) const
{
    const QString wanted = folded(program);
    const auto nameOf = [](const SetupFile& file) { return folded(file.name); };
    // The program's own line goes before one that only begins like it.
    auto file = std::ranges::find(SetupLines, wanted, nameOf);
    if (file == SetupLines.end()) {
        // With no exact match, the first file whose name begins with the wanted text decides:
        // "viewer" takes the location of "VIEWER.EXE".
        file = std::ranges::find_if(
            SetupLines, [&](const QString& name) { return name.startsWith(wanted); }, nameOf);
    }
    return file == SetupLines.end() ? SetupLocation::Target : file->location;
}

BadSetupList::BadSetupList(const QString& line, const QString& fault)
    : Error(QString("Bad SETUP.INI: \"%1\" %2.").arg(line, fault))
{
}

BadSetupList::BadSetupList(const QString& fault) : Error(QString("Bad SETUP.INI: %1.").arg(fault))
{
}

SetupList readSetupList(const QStringList& lines, SetupDialect dialect)
{
    SetupList list;
    // This pass looks at keys only. A line that is no key and has no bracket is left to the second
    // pass, which sees it only if it stands before the first bracket.
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (const auto key = keyOf(line)) {
            if (index + 1 == lines.size())
                throw BadSetupList(line, "has no value line");
            // Moving `index` on to the value keeps the loop from testing it as a key, so a group
            // name may begin with a bracket.
            applyKey(list, *key, lines[++index], dialect);
        } else if (endsFileLines(line)) {
            // Such as a key line that was cut short.
            throw BadSetupList(line, "is no known key");
        }
    }
    const QString exeKey = keyLines.at(Key::Exe);
    if (list.ExeNames.isEmpty())
        throw BadSetupList(exeKey, "is missing");
    // A key line with a blank value adds an entry all the same, so a list that is not empty may
    // still name no program.
    if (std::ranges::any_of(list.ExeNames,
                            [](const QString& name) { return TrimBlanks(name).isEmpty(); }))
        throw BadSetupList(exeKey, "names no program");
    for (const QString& line : lines) {
        if (endsFileLines(line))
            break;
        if (!TrimBlanks(line).isEmpty())
            list.SetupLines.push_back(readFileLine(line, dialect));
    }
    return list;
}

SetupList readSetupList(const QByteArray& bytes, SetupDialect dialect)
{
    const QStringList lines = readListLines(bytes);
    // Every line of a list ends with its line end, the last one too.
    if (!lines.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        throw BadSetupList(lines.back(), "has no line end, so the list is cut short");
    return readSetupList(lines, dialect);
}

QStringList setupListLines(const SetupList& list)
{
    QStringList lines;
    for (const SetupFile& file : list.SetupLines) {
        if (endsFileLines(file.name))
            throw BadSetupList(file.name, "would be taken for a key");
        lines << file.name;
    }
    // Only what the reduced dialect's installer needs from here on is written: locations,
    // `NeededWinSpace` and `title` are left out.
    lines << keyLines.at(Key::Size) << QString::number(list.NeededSpace);
    lines << keyLines.at(Key::Group) << list.GroupName;
    lines << keyLines.at(Key::Icon) << list.IconCaptions.value(0);
    // `value(0)` gives an empty text for an empty list instead of failing; the reading below then
    // refuses the missing program.
    lines << keyLines.at(Key::Exe) << list.ExeNames.value(0);
    // A path that is not set becomes a blank value line, which reads back as an empty path and not
    // as an absent one.
    lines << keyLines.at(Key::Path) << list.path.value_or(QString());

    requireStorable(lines);
    // The result is dropped: the call is there to throw for what the reader refuses, such as a
    // name with a folder part or "setup.exe" as the program.
    readSetupList(lines, SetupDialect::Reduced);
    return lines;
}

} // namespace shared
