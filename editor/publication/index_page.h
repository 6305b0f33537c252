#pragma once

#include <QStringList>

#include <functional>

namespace engine {
class TPageView;
}

namespace editor {

class Memo;

/// Is told each article as it is reached.
using IndexProgress = std::function<void(const QString& article)>;

/// Writes a page with a link to each article into `memo`; `viewer` reads their titles. An article
/// that cannot be loaded throws `platform::FileError` and leaves the lines made so far.
void writeIndexPage(Memo& memo, engine::TPageView& viewer, const QString& folder,
                    const QStringList& articles, const IndexProgress& progress);

} // namespace editor
