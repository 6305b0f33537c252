#pragma once

#include "editor/tags/commands/tag_context.h"

// The commands for links, pictures, tables and forms. A cancelled dialog changes nothing.
namespace editor {

enum class AnchorKind { Bookmark, Comment };

/// A named anchor around the selection, or a comment in its place.
void tagAnchor(const TagContext& context, AnchorKind kind);
/// A hypertext link.
void tagHLInk(const TagContext& context);
void tagSoundLink(Memo& memo);
void tagAviLink(const TagContext& context);
void tagPopUpLink(const TagContext& context);
/// A picture.
void imagenNetscape(const TagContext& context);

enum class TablePart { Row, Header, Data };

/// The start tag of a row or a cell.
void tagTableN(const TagContext& context, TablePart part);
/// A TABLE element.
void tagTableNet(const TagContext& context);
/// A whole table from the Table Expert, in place of the selection.
void tagTableExpN(const TagContext& context);

void tagForm(const TagContext& context);
void tagInput(const TagContext& context);
void tagsELECT(const TagContext& context);
/// An OPTION tag.
void tagForma(const TagContext& context);
/// A TEXTAREA element.
void tagtexto(const TagContext& context);

} // namespace editor
