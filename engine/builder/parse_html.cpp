/*
 * Feeds a page from a file, from bytes or from lines to DocumentBuilder; the entry points differ
 * in whether an open comment is an error.
 */
#include "engine/builder/parse_html.h"

#include "engine/builder/document_builder.h"
#include "platform/files.h"
#include "platform/text.h"

namespace engine {
namespace {

/// False when the page ends inside a comment.
bool buildPage(TSectionList& document, PageInfo& info, QByteArrayView page)
{
    return DocumentBuilder(document, info, std::string_view(page.data(), page.size())).build();
}

} // namespace

void ParseHtmlFile(TSectionList& document, PageInfo& info, const QString& fileName)
{
    // The result is dropped because an open comment is no error here. The bytes are a temporary
    // that lives until the call returns, so the view into them stays valid.
    buildPage(document, info, platform::readFile(fileName));
}

void ParseHtmlBuffer(TSectionList& document, PageInfo& info, QByteArrayView buffer)
{
    if (!buildPage(document, info, buffer))
        throw EParseError();
}

void ParseHtmlStrings(TSectionList& document, PageInfo& info, const QStringList& lines)
{
    ParseHtmlBuffer(document, info, platform::encodeText(platform::joinLines(lines)));
}

} // namespace engine
