#pragma once

#include <QColor>
#include <QString>

// The tags for type, links and pictures, from the values that their dialogs gather.
namespace editor {

struct FontValues {
    QString family{};
    /// "1" to "7"; empty for none.
    QString size{};
    /// "+" or "-" makes the size relative to the base font.
    QString sign{};
    /// Invalid for none.
    QColor color{};
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// The start tags of the styles, followed by the FONT start tag.
QString fontStartTags(const FontValues& font);
/// The end tags of the styles, innermost first.
QString styleEndTags(const FontValues& font);

struct LinkValues {
    QString address{};
    /// The path that the file dialog gave last, which the address may begin with.
    QString chosenFile{};
    QString name{};
    QString title{};
    QString relationship{};
    QString reverseRelationship{};
    QString shape{};
};

/// A link's address, trimmed, as the file that the link names and, from the first "#", the anchor
/// as it stands: no part of an anchor is a folder. The folder of a path is cut: of `chosenFile`,
/// which the file dialog gave and the address may begin with, whatever "#" its folders hold, or of
/// one that starts at the root or a drive. A typed target keeps its "/", such as that of a
/// program's parameter, and only a backslash or a colon ends a folder there.
struct LinkAddress {
    QString file;
    QString anchor;
};
LinkAddress splitLinkAddress(const QString& address, const QString& chosenFile = {});

/// The file and the anchor of `splitLinkAddress` as one. Throws `platform::Error` for a file name
/// that a page cannot hold.
QString linkTarget(const QString& address, const QString& chosenFile = {});

/// The A start tag, with the address made a `linkTarget`.
QString linkTag(const LinkValues& link);

/// The A start tag for a sound, video or note link, whose target is taken as it is.
QString linkTagTo(const QString& target);

/// The target of a sound link to the file `name`. A sound link skips what stands up to its first
/// "=", so a name that holds one goes behind an empty prefix.
QString soundLinkTarget(const QString& name);

/// The target of a note's link: the trimmed text and ".POP".
QString popUpTarget(const QString& note);

struct ImageValues {
    QString source{};
    QString alignment{};
    QString alternativeText{};
    bool imageMap = false;
    /// Counts for an image map only.
    bool border = false;
};

/// The IMG tag without its brackets.
QString imageTag(const ImageValues& image);

} // namespace editor
