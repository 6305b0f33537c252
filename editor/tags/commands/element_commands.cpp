/*
 * Each command asks through a dialog or the file chooser and, when that is accepted, hands the
 * markup to one insertion helper. The helper decides what becomes of the selection: tagDoble wraps
 * it, tagB puts a tag in front of it, tagSimples marks its lines and replaceSelection overwrites
 * it. The dialogs live for a single command, except the Table Expert, which the context lends.
 */
#include "editor/tags/commands/element_commands.h"

#include "editor/file_chooser.h"
#include "editor/tags/commands/block_commands.h"
#include "editor/tags/commands/insertion.h"
#include "editor/tags/dialogs/controls.h"
#include "editor/tags/dialogs/form_dialogs.h"
#include "editor/tags/dialogs/link_dialogs.h"
#include "editor/tags/dialogs/table_dialogs.h"
#include "editor/tags/markup/attributes.h"
#include "editor/tags/markup/text_tags.h"
#include "editor/tags/table_expert/table_expert.h"
#include "editor/text/memo.h"
#include "shared/utilities.h"

#include <QLabel>
#include <QLineEdit>

namespace editor {
namespace {

// Ends named anchors as well as links, since both are A elements.
constexpr QLatin1String linkEnd("</A>");

struct TablePartTexts {
    const char* caption;
    const char* element;
};

/// In the order of `TablePart`.
constexpr TablePartTexts tableParts[] = {
    {"Table Row", "TR"}, {"Table Header", "TH"}, {"Table Data", "TD"}};

void tagBookmark(const TagContext& context)
{
    TFName FName(context.window);
    FName.setWindowTitle("Hypertext Anchor");
    if (FName.run())
        tagDoble(context.memo, "<A" + quotedAttribute("NAME", FName.EName->text()) + '>', linkEnd);
}

void tagComment(const TagContext& context)
{
    TFName FName(context.window);
    FName.setWindowTitle("Comment");
    FName.Lname->setText("&Comment:");
    FName.use = TFName::Use::Comment;
    // The selection becomes the proposed comment text. Accepting it then replaces the selection,
    // so the words end up inside the comment and not beside it.
    FName.EName->setText(context.memo.selectedText());
    if (FName.run())
        context.memo.replaceSelection(commentOpening + shared::TrimBlanks(FName.EName->text()) +
                                      commentClosing);
}

} // namespace

void tagAnchor(const TagContext& context, AnchorKind kind)
{
    if (kind == AnchorKind::Bookmark)
        tagBookmark(context);
    else
        tagComment(context);
}

void tagHLInk(const TagContext& context)
{
    TLink Link(context.window);
    Link.setWindowTitle("Hypertext Link");
    // TagText works in both directions: it is set before run() and read afterwards as the whole
    // opening tag.
    Link.TagText = "b";
    if (Link.run())
        tagDoble(context.memo, Link.TagText, linkEnd);
}

void tagSoundLink(Memo& memo)
{
    const QString path = OPENDia(soundFilter);
    if (path != cancelled)
        tagDoble(memo, linkTagTo(soundLinkTarget(bareFileName(path))), linkEnd);
}

void tagAviLink(const TagContext& context)
{
    const QString path = OPENDia(videoFilter);
    // The file is chosen before the placement dialog opens, so backing out of either step leaves
    // the page as it was.
    if (path == cancelled)
        return;
    const QString file = bareFileName(path);
    TaviFORM aviFORM(context.window);
    aviFORM.videoFile = file;
    if (aviFORM.run())
        tagDoble(context.memo, linkTagTo(aviFORM.AviPlacement + file), linkEnd);
}

void tagPopUpLink(const TagContext& context)
{
    TpopUpF popUpF(context.window);
    // With tagDoble the caret would land behind the end tag whenever text was selected; here it
    // has to stay inside the link in both cases.
    if (popUpF.run())
        wrapAndStayInside(context.memo, linkTagTo(popUpTarget(popUpF.note())), linkEnd);
}

void imagenNetscape(const TagContext& context)
{
    TimagenN imagenN(context.window);
    if (imagenN.run())
        tagB(context.memo, imagenN.TagText);
}

void tagTableN(const TagContext& context, TablePart part)
{
    // The enumerator is the index, so a new TablePart needs its entry at the same position in
    // tableParts.
    const auto& [caption, element] = tableParts[static_cast<size_t>(part)];
    TTabla2N Tabla2N(context.window);
    Tabla2N.setWindowTitle(caption);
    if (part == TablePart::Row)
        Tabla2N.Panel1->hide();
    // TagText follows the element name directly, as in "TR" + TagText, so it has to bring its own
    // leading blank. The brackets are added by tagSimples.
    if (Tabla2N.run())
        tagSimples(context, element + Tabla2N.TagText);
}

void tagTableNet(const TagContext& context)
{
    TTablaNet TablaNet(context.window);
    // TagText is used as it stands and must hold its own brackets. The line end keeps the end tag
    // off the last line of the wrapped text.
    if (TablaNet.run())
        tagDoble(context.memo, TablaNet.TagText, lineEnd + QString("</TABLE>"));
}

void tagTableExpN(const TagContext& context)
{
    if (context.TablaExpNet.run())
        context.memo.replaceSelection(context.TablaExpNet.TagText);
}

void tagForm(const TagContext& context)
{
    TFormas1 Formas1(context.window);
    if (Formas1.run())
        tagDoble(context.memo, Formas1.TagText, "</FORM>");
}

void tagInput(const TagContext& context)
{
    TFormas2 Formas2(context.window);
    if (Formas2.run())
        tagSimples(context, Formas2.TagText);
}

void tagsELECT(const TagContext& context)
{
    TFormas3 Formas3(context.window);
    // This dialog leaves its start tag open, so the closing bracket is added here; tagDoble adds
    // none.
    if (Formas3.run())
        tagDoble(context.memo, Formas3.TagText + '>', "</select>");
}

void tagForma(const TagContext& context)
{
    TFormas4 Formas4(context.window);
    // tagB supplies both brackets and no end tag, so any selected text simply follows the option.
    if (Formas4.run())
        tagB(context.memo, Formas4.TagText);
}

void tagtexto(const TagContext& context)
{
    TFormas5 Formas5(context.window);
    if (Formas5.run())
        tagDoble(context.memo, Formas5.TagText, "</TEXTAREA>");
}

} // namespace editor
