#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

// What the text of a link (its HREF value) asks for. Letter case never matters.
namespace shared {

/// The extension in upper case, cut to five characters: ".HTM#" for "page.htm#part".
QString linkExtension(const QString& link);

/// Whether the link has no scheme, or "file:" as its scheme.
bool isLocalLink(const QString& link);

/// "text.POP": a pop-up note. Whatever else the text resembles, such a link is only a note.
bool isPopUpLink(const QString& link);
QString popUpText(const QString& link);

/// "name.exe parameters": a local link whose name, the part before the first blank, ends in ".exe".
bool isProgramLink(const QString& link);

struct ProgramLink {
    QString name;
    /// Split at blanks; double quotes group.
    QStringList arguments;
};
ProgramLink readProgramLink(const QString& link);
/// Seeks the program by its file name alone, not in the link's folder. A failure is not reported.
void startLinkedProgram(const QString& link);

bool isHelpLink(const QString& link);

/// "left,top,width,height,file.avi".
bool isAviLink(const QString& link);

struct AviLink {
    /// The panel's corner and the picture's size.
    QRect place;
    QString file;
};
/// Throws `platform::ConvertError` unless the first four fields are whole numbers.
AviLink readAviLink(const QString& link);
/// The file alone, whatever stands in the fields before it.
QString aviLinkFile(const QString& link);

/// "file.wav", "prefix=file.mid", or to repeat it "prefix=file.wav LOOP=INFINITE.wav".
bool isSoundLink(const QString& link);

struct SoundLink {
    QString file;
    bool loop = false;
};
/// The name ends three characters after its first dot, unless only the uncut name is a file.
SoundLink readSoundLink(const QString& link);

/// The file in the SRC value of a BGSOUND tag, which may go on with the loop marker.
QString backgroundSoundFile(const QString& source);

/// What following a link does, told apart in this order: the viewer's dispatch and the scan of a
/// page for the files it needs both ask this, so that they agree.
enum class LinkKind { note, program, anchor, help, video, sound, page, none };

struct LinkTarget {
    LinkKind kind = LinkKind::none;
    /// What it opens, as the link names it: a page without its anchor, a video without its place,
    /// a program without its parameters. Empty for a note, an anchor and a link that does nothing.
    QString file{};
};
/// Of the link as it stands, blanks included. A sound is sought in the current folder.
LinkTarget linkTarget(const QString& link);

/// `linkTarget` of the link without the blanks around it, where a link that does nothing, such
/// as a web address, needs the file that its text names up to the first "#".
LinkTarget linkedFile(const QString& link);

} // namespace shared
