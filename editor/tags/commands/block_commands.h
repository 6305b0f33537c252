#pragma once

#include "editor/tags/commands/tag_context.h"

// The commands for blocks, lists, type and the page's body. A cancelled dialog changes nothing.
namespace editor {

/// Puts a tag, given without its brackets, at the caret or in front of every selected line.
void tagSimples(const TagContext& context, const QString& tag);

/// A heading ("H1" to "H6") with its alignment.
void tagHeaders(const TagContext& context, const QString& element);
/// A paragraph with its alignment.
void tagParr(const TagContext& context);
void tagPre(const TagContext& context);
/// A plain "BR" or "HR".
void tagLines(const TagContext& context, const QString& element);
void lineBreak(const TagContext& context);

/// A list ("UL", "OL" or "DL"); Shift alone makes it compact.
void tagList(const TagContext& context, const QString& element);
/// Asks for what follows "<OL" in the start tag of an ordered list; may give `cancelled`.
QString ListOptions(QWidget* owner);

/// A FONT element with styles.
void tagFont(const TagContext& context);
void tagFontSize(Memo& memo, int size);
void tagBaseFont(const TagContext& context, const QString& mode);
/// Replaces the selection by another colour when `value` looks like "#RRGGBB"; else colours it.
void Colors(const TagContext& context, const QString& value);
/// `Colors` with the selected text as its value.
void colorSelection(const TagContext& context);

void tagBody(const TagContext& context, const QString& mode);
/// A background sound.
void tagBSound(Memo& memo);

} // namespace editor
