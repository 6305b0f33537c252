#pragma once

#include <QString>

#include <vector>

namespace shared {

/// A file that a page needs, named as the page names it.
struct LinkedFile {
    QString name;
    /// Whether it is worth a question when no such file exists.
    bool expected = true;
};

/// The page's background, pictures, background sounds and link targets, in the order of the text.
/// Sound links are read with the page's folder as the current one.
std::vector<LinkedFile> findLinkedFiles(QByteArrayView page);

} // namespace shared
