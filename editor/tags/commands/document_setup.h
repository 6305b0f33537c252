#pragma once

#include <QString>

// The commands that find their own place in the page. They never erase an old tag: the new one
// goes below it, and the user is told so.
namespace editor {

class Memo;
struct BodyValues;

/// Inserts an empty element of the head ("TITLE") with the caret inside, and the head itself when
/// the page has none.
void tagHeader(Memo& memo, const QString& element);

/// Writes a BODY line and, when there is a sound, a BGSOUND line.
void actualizaBody(Memo& memo, const BodyValues& body);

} // namespace editor
