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
    QString name{};
    QString title{};
    QString relationship{};
    QString reverseRelationship{};
    QString shape{};
};

/// The A start tag, with the address reduced to its file name.
QString linkTag(const LinkValues& link);

/// The A start tag for a sound, video or note link, whose target is taken as it is.
QString linkTagTo(const QString& target);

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
