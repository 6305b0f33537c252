/*
 * Carries out the commands that put block, list, font, colour and body tags into the text. Most of
 * them run a dialog, build the tag text from its result and pass it to an insertion helper;
 * cancelling the dialog leaves the text alone. The helpers differ in what they expect: `tagDoble`
 * and `wrapInLines` get complete start and end tags, while `tagSimples` gets the tag without angle
 * brackets. The attribute texts are appended directly to the element's name, so they have to bring
 * their own leading space.
 */
#include "editor/tags/commands/block_commands.h"

#include "editor/file_chooser.h"
#include "editor/tags/commands/document_setup.h"
#include "editor/tags/commands/insertion.h"
#include "editor/tags/dialogs/block_dialogs.h"
#include "editor/tags/dialogs/color_dialogs.h"
#include "editor/tags/dialogs/controls.h"
#include "editor/tags/dialogs/font_dialog.h"
#include "editor/tags/markup/attributes.h"
#include "editor/text/memo.h"
#include "platform/errors.h"
#include "shared/utilities.h"

#include <QLineEdit>
#include <QStatusBar>

namespace editor {
namespace {

constexpr int colorTextLength = 7;

/// The ALIGN attribute, which may be empty; nothing when the dialog is cancelled.
std::optional<QString> askAlignment(QWidget* owner, const QString& caption)
{
    Tparrafo parrafo(owner);
    parrafo.setWindowTitle(caption);
    if (!parrafo.run())
        return std::nullopt;
    return attribute("ALIGN", parrafo.alignment());
}

/// The colour of a colour text such as "#FF8000". Throws `platform::ConvertError` for one that
/// does not hold six hexadecimal digits, and the command goes no further.
QColor presetColor(const QString& value)
{
    try {
        const auto pair = [&value](int number) {
            // `sliced` drops the number sign and needs a text that is not empty, which `Colors`
            // ensures by checking the length first. Pair 3 supplies the red part, pair 2 the green
            // and pair 1 the blue.
            return shared::HexPairValue(value.sliced(1), 3, number);
        };
        return {pair(3), pair(2), pair(1)};
    } catch (const platform::ConvertError& error) {
        throw platform::ConvertError(
            QString(error.what()) + '\n' + value +
            " is no colour of six hexadecimal digits; nothing was changed.");
    }
}

/// What follows the element's name in the start tag of a list, or `cancelled`.
QString listAttributes(const TagContext& context, const QString& element)
{
    // Only Shift by itself counts; together with Ctrl it does not. As this comes first, a compact
    // ordered list skips the options dialog. Each result except `cancelled` includes the closing
    // angle bracket, because `tagList` adds none.
    if (context.shiftState == Qt::ShiftModifier)
        return " COMPACT>";
    if (element == "OL")
        return ListOptions(context.window);
    // The hint is added to the message already on display, so that one stays readable.
    context.status.showMessage(context.status.currentMessage() +
                               "  Press shift while click for compact rendering. ");
    return ">";
}

} // namespace

void tagSimples(const TagContext& context, const QString& tag)
{
    // The hint appears only when `tagSelectedLines` returns 1, that is, after the tag has been put
    // in.
    if (tagSelectedLines(context.memo, tag) == 1)
        context.status.showMessage("You can select a full range of list items");
}

void tagHeaders(const TagContext& context, const QString& element)
{
    if (const auto alignment = askAlignment(context.window, "Header"))
        tagDoble(context.memo, '<' + element + *alignment + '>', "</" + element + '>');
}

void tagParr(const TagContext& context)
{
    // The alignment becomes part of the tag text, which goes on without brackets, unlike the
    // header's.
    if (const auto alignment = askAlignment(context.window, "Paragraph"))
        tagSimples(context, 'P' + *alignment);
}

void tagPre(const TagContext& context)
{
    Tpreform preform(context.window);
    if (preform.run())
        tagDoble(context.memo, "<PRE" + attribute("WIDTH", preform.EWidth->text()) + '>', "</PRE>");
}

void tagLines(const TagContext& context, const QString& element)
{
    tagSimples(context, element);
}

void lineBreak(const TagContext& context)
{
    Tlbreak lbreak(context.window);
    if (lbreak.run())
        tagSimples(context, lbreak.TagText);
}

void tagList(const TagContext& context, const QString& element)
{
    const QString attributes = listAttributes(context, element);
    // `cancelled` is a marker value, not an attribute text, and must be caught before it ends up
    // in a tag.
    if (attributes != cancelled)
        wrapInLines(context.memo, '<' + element + attributes, "</" + element + '>');
}

QString ListOptions(QWidget* owner)
{
    Tlistas listas(owner);
    listas.setWindowTitle("Ordered List");
    if (!listas.run())
        return cancelled;
    return attribute("START", listas.Estart->text()) + '>';
}

void tagFont(const TagContext& context)
{
    TFontsMor FontsMor(context.window);
    // With a selection the end tag is preset before the dialog runs; without one it remains as the
    // dialog object sets it.
    if (context.memo.selectionLength() > 0)
        FontsMor.FontTagClose = "</FONT>";
    if (FontsMor.run())
        tagDoble(context.memo, FontsMor.FontTagOpen, FontsMor.FontTagClose);
}

void tagFontSize(Memo& memo, int size)
{
    tagDoble(memo, QString("<FONT SIZE=%1>").arg(size), "</FONT>");
}

void tagBaseFont(const TagContext& context, const QString& mode)
{
    TBaseFont BaseFont(context.window);
    // `TagText` works in both directions: it carries the mode into the dialog and the finished tag
    // out of it.
    BaseFont.TagText = mode;
    if (BaseFont.run())
        tagSimples(context, BaseFont.TagText);
}

void Colors(const TagContext& context, const QString& value)
{
    // Decides between two uses: "#12AB9F" is a colour to be replaced, anything else is text to be
    // wrapped in a font tag. A text like "#GGGGGG" passes this test but makes `presetColor` throw
    // before the dialog opens, so the document is unchanged.
    const bool isColorText = value.size() == colorTextLength && value.startsWith(u'#');
    TFColor FColor(context.window);
    if (isColorText)
        FColor.setColor(presetColor(value));
    if (!FColor.run())
        return;

    if (isColorText) {
        // The start is noted before the replacement, which may move the selection. Selecting the
        // seven characters again lets the command be repeated on the new colour at once. This
        // relies on the dialog returning six digits without the number sign.
        const qsizetype start = context.memo.selectionStart();
        context.memo.replaceSelection('#' + FColor.TagText);
        context.memo.select(start, colorTextLength);
    } else {
        tagDoble(context.memo, "<FONT" + colorAttribute("COLOR", FColor.TagText) + '>', "</FONT>");
    }
}

void colorSelection(const TagContext& context)
{
    Colors(context, context.memo.selectedText());
}

void tagBody(const TagContext& context, const QString& mode)
{
    // One set of values makes the whole trip: read from the document, handed to the dialog, and
    // written back only after it is confirmed.
    BodyValues values = actualizaCamposBody(context.memo.text());
    TBody Body(values, context.window);
    Body.TagText = mode;
    if (Body.run())
        actualizaBody(context.memo, values);
}

void tagBSound(Memo& memo)
{
    const QString path = OPENDia(soundFilter);
    // The tag gets what `bareFileName` makes of the chosen path, not the path itself.
    if (path != cancelled)
        tagSimpleRet(memo, soundTag(bareFileName(path)), true);
}

} // namespace editor
