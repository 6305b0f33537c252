/*
 * Builds the tags for type, links and images, and works out what a link's address should point to.
 * The font functions share styleElements, so that start and end tags nest properly. linkTag sends
 * its address through linkTarget, which splits it with splitLinkAddress and may throw; linkTagTo
 * takes a finished target and does neither.
 */
#include "editor/tags/markup/text_tags.h"

#include "editor/tags/markup/attributes.h"
#include "platform/errors.h"
#include "platform/file_names.h"
#include "shared/utilities.h"

namespace editor {
namespace {

/// The elements of the chosen styles, innermost first.
QStringList styleElements(const FontValues& font)
{
    QStringList elements;
    if (font.bold)
        elements << "B";
    if (font.italic)
        elements << "I";
    if (font.underline)
        elements << "U";
    return elements;
}

} // namespace

QString fontStartTags(const FontValues& font)
{
    // A sign without a size is ignored; "+" with "2" gives "+2".
    const QString size = font.size.isEmpty() ? QString() : font.sign + font.size;
    QString tags = "<FONT" + attribute("SIZE", size) + quotedAttribute("FACE", font.family) +
                   colorAttribute("COLOR", colorDigits(font.color)) + '>';
    for (const QString& element : styleElements(font))
        tags.prepend('<' + element + '>');
    return tags;
}

QString styleEndTags(const FontValues& font)
{
    QString tags;
    for (const QString& element : styleElements(font))
        tags += "</" + element + '>';
    return tags;
}

LinkAddress splitLinkAddress(const QString& address, const QString& chosenFile)
{
    const QString trimmed = shared::TrimBlanks(address);
    const bool chosen = !chosenFile.isEmpty() && trimmed.startsWith(chosenFile);
    // The length of a chosen path marks where the anchor begins, so a "#" in one of its folders
    // does not cut it. For any other address the first "#" does.
    const qsizetype hash = chosen ? chosenFile.size() : trimmed.indexOf(u'#');
    const QString file = hash < 0 ? trimmed : trimmed.first(hash);
    // For a typed relative address, lastIndexOf gives -1 when there is no separator, and adding 1
    // then keeps the whole name. In "docs\page.htm#a/b" the backslash is at 4, so the file starts
    // at 5 and the anchor stays "#a/b".
    const qsizetype folderEnd = chosen || platform::isAbsoluteName(file)
                                    ? file.size() - platform::fileNamePart(file).size()
                                    : 1 + std::max(file.lastIndexOf(u'\\'), file.lastIndexOf(u':'));
    return {file.sliced(folderEnd), trimmed.sliced(file.size())};
}

QString linkTarget(const QString& address, const QString& chosenFile)
{
    const LinkAddress parts = splitLinkAddress(address, chosenFile);
    // The check sees the file part only, after its folder is cut; the anchor is not checked.
    if (const QString fault = fileNameFault(parts.file); !fault.isEmpty())
        throw platform::Error(fault);
    return parts.file + parts.anchor;
}

QString linkTag(const LinkValues& link)
{
    return "<A" + quotedAttribute("HREF", linkTarget(link.address, link.chosenFile)) +
           quotedAttribute("NAME", link.name) + quotedAttribute("TITLE", link.title) +
           quotedAttribute("REL", link.relationship) +
           quotedAttribute("REV", link.reverseRelationship) + quotedAttribute("SHAPE", link.shape) +
           '>';
}

QString linkTagTo(const QString& target)
{
    return "<A HREF=\"" + quotedValue(target) + "\">";
}

QString soundLinkTarget(const QString& name)
{
    // For example "a=b.wav" becomes "=a=b.wav", and skipping up to the first "=" gives back the
    // full name.
    return name.contains(u'=') ? '=' + name : name;
}

QString popUpTarget(const QString& note)
{
    return shared::TrimBlanks(note) + ".POP";
}

QString imageTag(const ImageValues& image)
{
    QString tag = "IMG" + quotedAttribute("SRC", bareFileName(image.source)) +
                  attribute("ALIGN", image.alignment.toLower()) +
                  quotedAttribute("ALT", image.alternativeText);
    // An image map passes on a BORDER of "1" or "0"; without a map the border setting is ignored.
    if (image.imageMap)
        tag += " ISMAP" + attribute("BORDER", image.border ? "1" : "0");
    return tag;
}

} // namespace editor
