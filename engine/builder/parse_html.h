#pragma once

#include <QHash>
#include <QStringList>

namespace engine {

class TSectionList;

/// What a page says about itself besides its content.
struct PageInfo {
    QString DocTitle;
    QString DocBase;
    /// The anchors by their upper-case names, each with the `Number` of its text block.
    QHash<QString, int> AnchorList;
};

// Each builds a page into the empty `document`. Whatever is thrown, `document` and `info` keep what
// came before.

/// An open comment just ends the page. Throws `platform::FileError`.
void ParseHtmlFile(TSectionList& document, PageInfo& info, const QString& fileName);
/// These throw `EParseError` for an open comment.
void ParseHtmlBuffer(TSectionList& document, PageInfo& info, QByteArrayView buffer);
void ParseHtmlStrings(TSectionList& document, PageInfo& info, const QStringList& lines);

} // namespace engine
