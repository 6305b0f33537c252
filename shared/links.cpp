/*
 * Sorts the text of a link into a kind and takes it apart into file, arguments, place or loop
 * flag. linkTarget runs the tests in a fixed order and the first that matches decides; the read
 * functions then cut out the file it names. linkedFile trims the link first and adds a file name
 * where linkTarget finds no kind. The cutting rests on before and after, which give back the whole
 * text when the separator is missing.
 */
#include "shared/links.h"

#include "platform/file_names.h"
#include "platform/programs.h"
#include "platform/text.h"
#include "shared/utilities.h"

#include <QProcess>

namespace shared {
namespace {

constexpr QLatin1StringView PopUpMarker(".POP");
constexpr QLatin1StringView LoopMarker("LOOP=INFINITE");
constexpr int MaxExtensionLength = 5;
constexpr int SoundExtensionLength = 4;
constexpr int AviPlaceFields = 4;

QString before(const QString& text, QChar separator)
{
    // With no separator, indexOf gives -1, and left takes a negative length as the whole text.
    return text.left(text.indexOf(separator));
}

/// The whole text when it holds no such separator.
QString after(const QString& text, QChar separator)
{
    return text.sliced(text.indexOf(separator) + 1);
}

} // namespace

QString linkExtension(const QString& link)
{
    return platform::asciiUpper(platform::extensionPart(link)).left(MaxExtensionLength);
}

bool isLocalLink(const QString& link)
{
    // A missing colon gives -1 and a drive letter gives 1, so "C:\a.htm" is local, while "http:"
    // has its colon at 4.
    return link.indexOf(u':') < 2 || link.contains("FILE:", Qt::CaseInsensitive);
}

bool isPopUpLink(const QString& link)
{
    return link.endsWith(PopUpMarker, Qt::CaseInsensitive);
}

QString popUpText(const QString& link)
{
    return link.chopped(PopUpMarker.size());
}

bool isProgramLink(const QString& link)
{
    return !isPopUpLink(link) && isLocalLink(link) &&
           before(link, u' ').endsWith(".EXE", Qt::CaseInsensitive);
}

ProgramLink readProgramLink(const QString& link)
{
    const QString name = before(link, u' ');
    // The slice starts at the blank itself; without one, name is the whole link and the arguments
    // are empty.
    return {name, QProcess::splitCommand(QStringView(link).sliced(name.size()))};
}

void startLinkedProgram(const QString& link)
{
    const ProgramLink program = readProgramLink(link);
    platform::startProgram(platform::fileNamePart(program.name), program.arguments);
}

bool isHelpLink(const QString& link)
{
    return linkExtension(link) == ".HLP";
}

bool isAviLink(const QString& link)
{
    return linkExtension(link) == ".AVI";
}

AviLink readAviLink(const QString& link)
{
    const QStringList fields = link.split(u',');
    std::array<int, AviPlaceFields> numbers{};
    for (int i = 0; i < AviPlaceFields; ++i) {
        // The last field is the file, so a link with too few commas lacks a number.
        const QString field = i + 1 < fields.size() ? TrimBlanks(fields[i]) : QString();
        // No screen is larger, and sums of such figures cannot overflow.
        numbers[i] = std::clamp(platform::toInteger(field), -0x7FFF, 0x7FFF);
    }
    return {QRect(numbers[0], numbers[1], numbers[2], numbers[3]), aviLinkFile(link)};
}

QString aviLinkFile(const QString& link)
{
    QString rest = link;
    // Cuts at the first four commas only, so "0,0,320,240,a,b.avi" gives "a,b.avi"; with fewer
    // commas the extra rounds change nothing.
    for (int i = 0; i < AviPlaceFields; ++i)
        rest = after(rest, u',');
    return TrimBlanks(rest);
}

bool isSoundLink(const QString& link)
{
    const QString extension = linkExtension(link);
    return extension == ".WAV" || extension == ".MID";
}

SoundLink readSoundLink(const QString& link)
{
    QString name = after(link, u'=');
    // Must be read before the name is cut, since both cuts drop the marker.
    const bool loop = name.contains(LoopMarker, Qt::CaseInsensitive);
    if (name.startsWith(u'"') || name.startsWith(u'\''))
        name.remove(0, 1);
    // The length counts the dot: "file.wav LOOP=INFINITE.wav" has it at 4, so 8 characters remain.
    // "v1.2.wav" is cut to "v1.2.w", which is why the uncut name is tried too.
    const QString cut = name.left(name.indexOf(u'.') + SoundExtensionLength);
    const QString uncut = backgroundSoundFile(name);
    return {!FileAvailable(cut) && FileAvailable(uncut) ? uncut : cut, loop};
}

QString backgroundSoundFile(const QString& source)
{
    return TrimBlanks(source.left(source.indexOf(LoopMarker, 0, Qt::CaseInsensitive)));
}

LinkTarget linkTarget(const QString& link)
{
    using enum LinkKind;
    if (isPopUpLink(link))
        return {note};
    // Comes before the extension tests, so that "viewer.exe manual.hlp" starts a program instead
    // of opening help.
    if (isProgramLink(link))
        return {program, readProgramLink(link).name};
    if (link.startsWith(u'#'))
        return {anchor};
    if (isHelpLink(link))
        return {help, link};
    if (isAviLink(link))
        return {video, aviLinkFile(link)};
    if (isSoundLink(link))
        return {sound, readSoundLink(link).file};
    // "page.htm#part" has the extension ".HTM#", and "page.html#part" is a page too.
    if (link.contains(u'#') && link.contains(".HT", Qt::CaseInsensitive))
        return {page, before(link, u'#')};
    const QString extension = linkExtension(link);
    if (extension == ".HTM" || extension == ".HTE")
        return {page, link};
    return {none};
}

LinkTarget linkedFile(const QString& link)
{
    // The tests look at the very end of the text, so a blank after ".POP" would hide a note.
    const QString text = TrimBlanks(link);
    LinkTarget target = linkTarget(text);
    if (target.kind == LinkKind::none)
        target.file = before(text, u'#');
    return target;
}

} // namespace shared
