#pragma once

#include "shared/text_search.h"

#include <QString>

namespace editor {

class Memo;

/// Selects the next `text` seen from the selection; false when there is none.
bool SearchEditor(Memo& memo, const QString& text, shared::SearchOptions options);

enum class ReplaceOutcome { found, notFound, refused };

/// Replaces the selection if it is `text` in any case, and selects the next occurrence. When the
/// page has no room for the replacement, the match stays selected and nothing more is sought.
ReplaceOutcome replaceAndFind(Memo& memo, const QString& text, const QString& replacement,
                              shared::SearchOptions options);

/// Replaces from the selection on to the start or the end of the text, as one undo step.
void replaceAll(Memo& memo, const QString& text, const QString& replacement,
                shared::SearchOptions options);

} // namespace editor
