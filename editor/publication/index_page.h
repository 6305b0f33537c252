#pragma once

#include <QStringList>

#include <functional>

namespace editor {

class Memo;

/// Is told each article as it is reached.
using IndexProgress = std::function<void(const QString& article)>;

/// Writes a page that links each article by its title. An article that cannot be loaded throws
/// `platform::FileError` and leaves the lines made so far.
void writeIndexPage(Memo& memo, const QString& folder, const QStringList& articles,
                    const IndexProgress& progress);

} // namespace editor
