#pragma once

#include "shared/text_search.h"

#include <QString>

#include <optional>

// Searching the page files of a publication, which hold HTML source.
namespace viewer {

struct Publication;

/// The bytes of `word` with its special characters spelled as pages write them: "&lt;" for "<".
QByteArray convierteCarExtendidos(const QString& word);

/// Whether the page file holds `word`. A file that cannot be read gives a beep and does not.
/// `page` takes the file's bytes; one buffer for every page spares allocating one each time.
bool SearchPageFile(QByteArrayView word, const QString& name, bool scrambled,
                    shared::SearchOptions options, QByteArray& page);

/// The index of the first page from `first` to `last` whose file holds `word`.
std::optional<int> findPage(const Publication& publication, int first, int last,
                            QByteArrayView word, shared::SearchOptions options);

} // namespace viewer
