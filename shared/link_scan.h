#pragma once

#include "shared/links.h"

#include <QString>

#include <vector>

namespace shared {

/// What a page does with a file that it names.
enum class FileUse { picture, background, link, backgroundSound };

/// A file that a page needs, named as the page names it.
struct LinkedFile {
    QString name;
    /// Whether it is worth a question when no such file exists.
    bool expected = true;
    FileUse use = FileUse::link;
    /// For a link: what following it does.
    LinkKind linkKind = LinkKind::none;
};

/// The files that the page shows and its links open, and its background sounds, in the order of
/// the text. The page is read as the engine reads it, so that a picture in a comment, in a
/// TEXTAREA or SELECT, between the rows and cells of a table or behind a later BODY is no file
/// of it; a later attribute of a tag replaces an earlier one of the same name. Where the engine
/// might show a picture, it is taken. Sound links are read with the page's folder as the current
/// one.
std::vector<LinkedFile> findLinkedFiles(QByteArrayView page);

} // namespace shared
