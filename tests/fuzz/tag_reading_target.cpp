#include "tests/fuzz/targets.h"

#include "editor/tags/markup/attributes.h"
#include "editor/tags/markup/body_tags.h"
#include "platform/text.h"
#include "shared/utilities.h"

namespace fuzz {

/// The body dialog shows the values of a page's last BODY and BGSOUND tags and writes them below
/// the page's own: written, they read back as the values that the dialog showed, but for the
/// blanks around them and for the colours of active and visited links, which it never writes.
/// The readers look for an attribute's name anywhere in the tag, so a value that holds "NAME="
/// reads as that attribute too; such values are left out. The tags are written at the end here,
/// where a tag left open at the end of the page would take them in; the editor writes them below
/// the old ones instead.
void readBodyTags(const QByteArray& input)
{
    const QString page = platform::decodeText(input);
    if (page.lastIndexOf(u'<') > page.lastIndexOf(u'>'))
        return;
    const auto trimmed = [](editor::BodyValues body) {
        for (QString* value :
             {&body.BodyImage, &body.BodySound, &body.BodyTopMargin, &body.BodyLeftMargin})
            *value = shared::TrimBlanks(*value);
        return body;
    };
    editor::BodyValues shown = trimmed(editor::actualizaCamposBody(page));
    for (const QString& value :
         {shown.BodyImage, shown.BodySound, shown.BodyTopMargin, shown.BodyLeftMargin}) {
        if (!editor::quotedValueFault(value).isEmpty() || value.contains(u'='))
            return;
    }
    QString written = page + editor::lineEnd + editor::bodyTag(shown);
    if (!shown.BodySound.isEmpty())
        written += editor::lineEnd + '<' + editor::soundTag(shown.BodySound) + '>';
    shown.BodyFixed &= !shown.BodyImage.isEmpty();
    const editor::BodyValues unwritten = editor::actualizaCamposBody(QString());
    shown.BodyALinkColor = unwritten.BodyALinkColor;
    shown.BodyVLinkColor = unwritten.BodyVLinkColor;
    require(trimmed(editor::actualizaCamposBody(written)) == shown,
            "the body tags read back as the dialog wrote them");
}

/// A value, of any characters, that the checks let a tag hold reads back as it was typed.
void readAttributeValue(const QByteArray& input)
{
    const QString value = QString::fromUtf8(input);
    editor::readQuotedValue(value);
    editor::unquotedValueFault(value);
    editor::commentFault(value);
    editor::colorFromDigits(value);
    if (editor::quotedValueFault(value).isEmpty() && platform::fitsCodePage(value))
        require(editor::readQuotedValue(editor::quotedValue(value)) == value,
                "a value that a tag may hold reads back as it was typed");
}

} // namespace fuzz
