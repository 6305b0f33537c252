#pragma once

#include <QStringList>

// The table of special characters as text: a heading line and one line for each entity, each with
// name, syntax, description and character separated by tabs.
namespace editor {

QStringList builtInCharacterTable();

/// The lines of "tabla.txt" in the program's folder, or the built-in ones without that file.
QStringList characterTable();

/// A field of a line, both counted from 0. A line with too few fields repeats its last one, and a
/// missing line has empty ones.
QString carga(const QStringList& lines, qsizetype line, qsizetype field);

} // namespace editor
