#pragma once

namespace editor {

class Memo;

enum class LetterCase { Upper, Lower };

/// Converts the selection and leaves it selected.
void changeCase(Memo& memo, LetterCase letterCase);

/// Removes the empty lines.
void Deleteparagraphs1Click(Memo& memo);

/// Asks for a text file and inserts it in front of the selection.
void Textfile1Click(Memo& memo);

/// Appends the skeleton of a page; the caret ends between the body tags.
void writeHTML(Memo& memo);

} // namespace editor
