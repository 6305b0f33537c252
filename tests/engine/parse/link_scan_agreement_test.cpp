#include "engine/parse/tokenizer.h"
#include "platform/text.h"
#include "shared/link_scan.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum HtmlSymbol;

/// The value that the engine gives the file attribute of the page's first IMG, A or BODY tag.
QString readByEngine(const std::string& page)
{
    const std::pair<HtmlSymbol, HtmlSymbol> fileAttributes[] = {
        {Img, Src}, {A, Href}, {Body, Background}};
    Tokenizer tokenizer(page);
    for (tokenizer.NextToken(); tokenizer.CurrentSymbol() != Eof; tokenizer.NextToken()) {
        for (const auto& [tag, kind] : fileAttributes) {
            if (tokenizer.CurrentSymbol() != tag)
                continue;
            const TAttribute* attribute = tokenizer.attributes().FindAttribute(kind);
            return attribute ? attribute->decodedText() : QString();
        }
    }
    return {};
}

/// The one file that the scan finds, if any.
QString readByScan(const std::string& page)
{
    const std::vector<shared::LinkedFile> files = shared::findLinkedFiles(page);
    EXPECT_LE(files.size(), 1U);
    return files.empty() ? QString() : files.front().name;
}

TEST(LinkScanAgreement, TheScanReadsEachFileAsTheEngineDoes)
{
    const std::string x255(255, 'x');
    const std::string x300(300, 'x');
    const struct {
        std::string page;
        QString file;
    } cases[] = {
        {R"(<IMG SRC="a&amp;b.gif">)", "a&b.gif"},
        {R"(<IMG SRC="a&#38;b.gif">)", "a&b.gif"},
        {R"(<A HREF="R&amp;D.htm">)", "R&D.htm"},
        {R"(<BODY BGCOLOR=#FFFFFF BACKGROUND="R&amp;D.gif">)", "R&D.gif"},
        {R"(<IMG SRC="a&b.gif">)", "a&b.gif"},
        {R"(<IMG SRC="a&amp b.gif">)", "a&amp b.gif"},
        {R"(<IMG SRC="&AMP;&eacute;&#1234;.gif">)", "&AMP;\u00E9&#1234;.gif"},
        {R"(<IMG SRC=a&amp;b.gif>)", "a&amp;b.gif"},
        {R"(<IMG SRC="&quot;q&quot;.gif">)", "\"q\".gif"},
        {R"(<IMG SRC='it"s.gif'>)", "it\"s.gif"},
        {"<IMG SRC=\"a&#9;b.gif\">", "a\tb.gif"},
        {"<IMG SRC=\"a\tb.gif\">", "a b.gif"},
        {"<IMG\r\nSRC=\"ro\r\nse.gif\">", "rose.gif"},
        {R"(<IMG SRC="a<!-- x -->b.gif">)", "ab.gif"},
        {"<IMG SRC=\"" + x300 + ".gif\">", QString::fromStdString(x255)},
        {"<IMG ALT=\"" + x300 + " SRC=b.gif x\">", "b.gif"},
        {"<IMG SRC=\"" + std::string(250, '\'') + "&lt;&gt;.gif\">", QString(250, u'\'') + "<>.gi"},
        {R"(<IMG SRC = 2x.gif>)", "2"},
        {R"(<IMG SRC="" SRC="b.gif">)", ""},
        {R"(<IMG ALT="a > b" SRC="no.gif">)", ""},
        {R"(<IMG data-x=1 SRC="no.gif">)", ""},
    };
    for (const auto& [page, file] : cases) {
        SCOPED_TRACE(page);
        EXPECT_EQ(readByEngine(page), file);
        EXPECT_EQ(readByScan(page), file);
    }
}

} // namespace
} // namespace engine
