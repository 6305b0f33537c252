/*
 * Finds the last BODY or BGSOUND tag of a page by plain marker search, turns it into BodyValues,
 * and builds tags from such values again. lastSpan takes out the inside of a tag and between cuts
 * one value from it; hallarModif joins these two steps, and actualizaCamposBody uses all three to
 * fill the fields. A marker that is not found gives an empty string, and only the colours have a
 * default in its place.
 */
#include "editor/tags/markup/body_tags.h"

#include "editor/tags/markup/attributes.h"
#include "platform/text.h"
#include "shared/links.h"

#include <QRegularExpression>

namespace editor {
namespace {

// soundValue appends this marker and soundLoops looks for it, so a change of its spelling affects
// both at once.
constexpr QLatin1String loopMarker("LOOP=INFINITE");

// The member pointer lets one loop fill every colour. The fallback has the form that readColor
// captures, six digits without a "#".
struct ColorAttribute {
    QString BodyValues::*value;
    const char* name;
    const char* fallback;
};

constexpr ColorAttribute colorAttributes[] = {
    {&BodyValues::BodyBgColor, "BGCOLOR", "FFFFFF"},
    {&BodyValues::BodyTextColor, "TEXT", "000000"},
    {&BodyValues::BodyLinkColor, "LINK", "000066"},
    {&BodyValues::BodyALinkColor, "ALINK", "FF0000"},
    {&BodyValues::BodyVLinkColor, "VLINK", "808080"},
};

/// What stands between the last `start` that an `end` follows and that `end`.
QString lastSpan(const QString& page, const QString& start, const QString& end)
{
    const qsizetype lastEnd = page.lastIndexOf(end, -1, Qt::CaseInsensitive);
    if (lastEnd < 0)
        return {};
    // Looking only before the last end marker passes over a start that is never closed: with "["
    // and "]" as markers, "[a] b [c" gives "a".
    const qsizetype marker =
        QStringView(page).first(lastEnd).lastIndexOf(start, Qt::CaseInsensitive);
    if (marker < 0)
        return {};
    // The span stops at the first end marker after the start, so "[a] b]" also gives "a". This
    // search cannot fail, since lastEnd itself lies at or behind this position.
    const qsizetype from = marker + start.size();
    return page.sliced(from, page.indexOf(end, from, Qt::CaseInsensitive) - from);
}

QString between(const QString& text, const QString& start, const QString& end)
{
    const qsizetype marker = text.indexOf(start, 0, Qt::CaseInsensitive);
    if (marker < 0)
        return {};
    const qsizetype from = marker + start.size();
    const qsizetype to = text.indexOf(end, from, Qt::CaseInsensitive);
    return to < 0 ? QString() : text.sliced(from, to - from);
}

QString readColor(const QString& attributes, const ColorAttribute& color)
{
    // The word boundary keeps LINK from being found in ALINK and VLINK.
    const QRegularExpression pattern(QString(R"(\b%1="?#([0-9A-F]{6}))").arg(color.name));
    // The match is case-sensitive and the pattern is in capitals, so the caller must pass
    // upper-cased attributes. A colour given by name, or with fewer than six digits, does not
    // match and yields the fallback.
    const QRegularExpressionMatch match = pattern.match(attributes);
    return match.hasMatch() ? match.captured(1) : color.fallback;
}

} // namespace

QString hallarModif(const QString& page, const QString& start, const QString& end,
                    const QString& innerStart, const QString& innerEnd)
{
    const QString span = lastSpan(page, start, end).remove(lineEnd);
    if (innerStart.isEmpty() && innerEnd.isEmpty())
        return span;
    if (innerStart.isEmpty() || innerEnd.isEmpty())
        return {};
    return platform::asciiUpper(between(span, innerStart, innerEnd));
}

BodyValues actualizaCamposBody(const QString& page)
{
    // Without inner markers hallarModif leaves the case alone, which the decoding in bodyValue
    // depends on.
    const QString bodySpan = hallarModif(page, "<BODY", ">");
    // Upper-cased only once decoded: "&amp;" read as "&AMP;" would be no reference.
    const auto bodyValue = [&bodySpan](const QString& name) {
        return platform::asciiUpper(readQuotedValue(between(bodySpan, name + "=\"", "\"")));
    };
    // This copy keeps its line ends, unlike bodySpan. With them dropped, an attribute that starts
    // a line could run into an unquoted value before it and lose the word boundary that readColor
    // needs.
    const QString attributes = platform::asciiUpper(lastSpan(page, "<BODY", ">"));

    BodyValues body;
    body.BodyFixed = attributes.contains("BGPROPERTIES=FIXED");
    body.BodySound = readQuotedValue(between(hallarModif(page, "<BGSOUND", ">"), "SRC=\"", "\""));
    body.BodyImage = bodyValue("BACKGROUND");
    for (const ColorAttribute& color : colorAttributes)
        body.*color.value = readColor(attributes, color);
    body.BodyTopMargin = bodyValue("TOPMARGIN").left(maxMarginLength);
    body.BodyLeftMargin = bodyValue("LEFTMARGIN").left(maxMarginLength);
    return body;
}

QString bodyTag(const BodyValues& body)
{
    // The flag describes the background image, so it is left out when there is no image.
    const bool fixed = body.BodyFixed && !body.BodyImage.isEmpty();
    return "<BODY" + quotedAttribute("BACKGROUND", body.BodyImage) +
           flagAttribute("BGPROPERTIES=FIXED", fixed) +
           quotedAttribute("LEFTMARGIN", body.BodyLeftMargin) +
           quotedAttribute("TOPMARGIN", body.BodyTopMargin) +
           colorAttribute("BGCOLOR", body.BodyBgColor) +
           colorAttribute("TEXT", body.BodyTextColor) + colorAttribute("LINK", body.BodyLinkColor) +
           '>';
}

QString soundTag(const QString& sound)
{
    // The loop marker, if the sound has one, is passed on as part of the SRC value, which is also
    // where actualizaCamposBody reads it.
    return "BGSOUND" + quotedAttribute("SRC", sound);
}

QString soundValue(const QString& file, bool loop)
{
    const QString name = bareFileName(shared::backgroundSoundFile(file));
    // The condition covers the whole "&&" expression, so an empty name stays empty even when loop
    // is set. With loop set, a bare name of "tune.wav" becomes "tune.wav LOOP=INFINITE".
    return !name.isEmpty() && (loop || soundLoops(file)) ? name + ' ' + loopMarker : name;
}

bool soundLoops(const QString& sound)
{
    return sound.contains(loopMarker, Qt::CaseInsensitive);
}

} // namespace editor
