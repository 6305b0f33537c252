#pragma once

#include <QStringList>

namespace platform {
class Printer;
}

namespace editor {

/// Prints an empty line and then `lines`, each behind five blanks, as one job. What does not fit
/// the paper's width goes on in the next row.
void printSource(platform::Printer& printer, const QStringList& lines);

} // namespace editor
