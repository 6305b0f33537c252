/*
 * Runs short pages through Tokenizer and compares the results with tables of expected ones. The
 * helpers drain a tokenizer to Eof and reduce it to plain values: symbols with texts, texts joined
 * by bars, or the attributes left at the end. Two tests read differently, one by single characters
 * and one with the text area reader.
 */
#include "engine/parse/tokenizer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum HtmlSymbol;
using namespace std::string_literals;
using Token = std::pair<HtmlSymbol, std::string>;
using Tokens = std::vector<Token>;

// The member pointer lets one loop serve both token readers. Eof ends the list and is not part of
// it.
Tokens tokensOf(std::string_view page, void (Tokenizer::*next)() = &Tokenizer::NextToken)
{
    Tokens tokens;
    Tokenizer tokenizer(page);
    for ((tokenizer.*next)(); tokenizer.CurrentSymbol() != Eof; (tokenizer.*next)())
        tokens.emplace_back(tokenizer.CurrentSymbol(), tokenizer.TokenText());
    return tokens;
}

/// The texts of the tokens, with a bar after each.
std::string textsOf(std::string_view page)
{
    std::string texts;
    for (const auto& [symbol, text] : tokensOf(page))
        texts += text + '|';
    return texts;
}

using Attribute = std::tuple<HtmlSymbol, int, std::string>;
using Attributes = std::vector<Attribute>;

// Looks at attributes() only after Eof, so the result is what the last tag that touched the list
// left there.
Attributes lastAttributesOf(std::string_view page)
{
    Tokenizer tokenizer(page);
    do
        tokenizer.NextToken();
    while (tokenizer.CurrentSymbol() != Eof);
    Attributes attributes;
    for (const TAttribute& attribute : tokenizer.attributes())
        attributes.emplace_back(attribute.Kind, attribute.Number, attribute.Text);
    return attributes;
}

TEST(Tokenizer, FoldsWhiteSpaceAndDropsComments)
{
    // The bars show that a comment does not split text, and that blanks on both sides of it still
    // fold into one. The row with a zero byte needs the s suffix, because a string built from a
    // plain literal would stop at the zero.
    const std::pair<std::string, std::string> cases[] = {
        {"a \t\r\n b c\n", "a b c |"},
        {"a<!-- x > y -->b", "ab|"},
        {"a <!-- x --><!y> b", "a b|"},
        {"<!DOCTYPE HTML>a<!>b<!->c", "abc|"},
        {"a<!-- x --->b<!------->c<!-- x -- y -- \r\n>d", "abcd|"},
        {"a\x1Az", "a|"},
        {"a\0b>\xE9"s, "a|\0|b|>|\xE9|"s},
        // A "<" that starts no tag is text.
        {"a < b > c<10 <", "a < b |>| c<10 <|"},
    };
    for (const auto& [page, texts] : cases)
        EXPECT_EQ(textsOf(page), texts) << page;
}

TEST(Tokenizer, CutsTextAtAHundredCharacters)
{
    const std::string hundred(100, 'x');
    EXPECT_EQ(textsOf(hundred + hundred + "yy"), hundred + '|' + hundred + "|yy|");
    // The 99 letters and one blank fill the first token. The second blank must still be dropped
    // after the cut, or the next token would be " y".
    EXPECT_EQ(textsOf(hundred.substr(1) + "  y"), hundred.substr(1) + " |y|");
}

TEST(Tokenizer, DeliversTheTextBeforeAnOpenCommentAndThenFails)
{
    for (const char* page : {"kept<!-- x -- y", "kept<!x", "kept<!"}) {
        Tokenizer tokenizer(page);
        tokenizer.NextToken();
        EXPECT_EQ(tokenizer.TokenText(), "kept");
        EXPECT_THROW(tokenizer.NextToken(), EParseError) << page;
    }
}

TEST(Tokenizer, DecodesCharacterReferences)
{
    // A decoded reference is a token of its own; one that cannot be read stays text. Codes 65, 9
    // and 255 give their character, while 7, 300 and 0 all give character 1.
    const std::pair<std::string, std::string> cases[] = {
        {"&amp;&Agrave;&yuml;&nbsp;", "&|\xC0|\xFF|\xA0|"},
        {"&AMP;&times;&;", "&AMP;|&times;|&;|"},
        {"&amp x", "&amp| x|"},
        {"&Agraves;", "&Agraves|;|"},
        {"&#65;&#9;&#255;", "A|\t|\xFF|"},
        {"&#7;&#300;&#0;", "\1|\1|\1|"},
        {"&#0065;", "&#0065|;|"},
        {"&#;&#x41;&", "&#;|&#|x41;|&|"},
        {"&quot;&lt;&gt;&copy;&reg;", "\"|<|>|\xA9|\xAE|"},
        {"&ETH;&Ouml;&Oslash;&THORN;&szlig;", "\xD0|\xD6|\xD8|\xDE|\xDF|"},
        {"&eth;&ouml;&oslash;&thorn;", "\xF0|\xF6|\xF8|\xFE|"},
        // Codes 215 and 247 have no name, and names are matched with their case.
        {"&times;&divide;&Eth;&NBSP;", "&times;|&divide;|&Eth;|&NBSP;|"},
    };
    for (const auto& [page, texts] : cases)
        EXPECT_EQ(textsOf(page), texts) << page;
}

TEST(Tokenizer, NamesTags)
{
    const std::tuple<std::string, HtmlSymbol, int> cases[] = {
        {"<h2>", H, 2},
        {"</H 6>", HEnd, 6},
        {"<h7>", H, 0},
        {"<b1>", B, 0},
        {"</BlockQuote x=1>", BlockQuoteEnd, 0},
        {"<ta<!-- -->ble", Table, 0},
        {"</li>", UnknownTag, 0},
        {"</ p>", UnknownTag, 0},
        {'<' + std::string(400, 'b') + '>', UnknownTag, 0},
    };
    for (const auto& [page, symbol, level] : cases) {
        Tokenizer tokenizer(page);
        tokenizer.NextToken();
        EXPECT_EQ(tokenizer.CurrentSymbol(), symbol) << page;
        EXPECT_EQ(tokenizer.TokenHeadingLevel(), level) << page;
        // The closing bracket must be consumed too, even for an unknown name of 400 letters, or
        // the rest would turn into text.
        EXPECT_EQ(tokenizer.Ch(), Tokenizer::endOfInput) << page;
    }
}

TEST(Tokenizer, ReadsAttributes)
{
    const std::string longest(255, 'x');
    // Number and Text are filled separately: a bare border gives 1, an empty value gives 0, and
    // 99999999999 gives 0 while Text keeps its digits. The limit of 255 characters counts decoded
    // text: 250 letters, one quote and ".POP" just fit. The hr and the end tag leave the list of p
    // in place, but br empties it.
    const std::pair<std::string, Attributes> cases[] = {
        {"<table border width = 60 % foo>", {{Border, 1, ""}, {Width, 60, "60"}, {unknown, 0, ""}}},
        {"<td width='60%' border=\"\">", {{Width, 60, "60%"}, {Border, 0, ""}}},
        {"<img border=yes alt=\"It's\r\nA\">", {{Border, 1, "yes"}, {Alt, 0, "It'sA"}}},
        {"<font size=+2 color=00ff0a>", {{Size, 2, "+2"}, {Color, 0, "00FF0A"}}},
        {"<ol start=-3 size=99999999999>", {{Start, -3, "-3"}, {Size, 0, "99999999999"}}},
        {"<a http-equiv=x href=y>", {{unknown, 0, ""}}},
        {"<a href=" + longest + "yz name=n>", {{Href, 0, longest}, {Name, 0, "n"}}},
        {"<p align=left><hr size=2></p size=3>", {{Align, 0, "left"}}},
        {"<p align=left><br>", {}},
        {"<a href=\"say &quot;hi&quot; &lt;&gt; &amp;amp; R&D &nosuch; &#65;&#1234;\" "
         "name='&#39;'>",
         {{Href, 0, "say \"hi\" <> &amp; R&D &nosuch; A&#1234;"}, {Name, 0, "'"}}},
        {"<td width=\"5&#48;&#37;\">", {{Width, 50, "50%"}}},
        {"<a href=\"" + std::string(250, 'x') + "&quot;.POP\">",
         {{Href, 0, std::string(250, 'x') + "\".POP"}}},
    };
    for (const auto& [page, attributes] : cases)
        EXPECT_EQ(lastAttributesOf(page), attributes) << page;
}

TEST(Tokenizer, EndsATagAtABracketInsideQuotes)
{
    EXPECT_EQ(tokensOf("<img alt=\"a>b\">"),
              (Tokens{{Img, ""}, {TextToken, "b\""}, {SingleChar, ">"}}));
}

TEST(Tokenizer, ReadsEveryLineEndAsOneCarriageReturn)
{
    std::string characters;
    // The first character is ready after construction, so the loop uses Ch() before advancing.
    // Either order of the two line end characters counts once, but two equal ones count twice.
    Tokenizer tokenizer("a\r\nb\n\rc\rd\n\ne\t");
    for (; tokenizer.Ch() != Tokenizer::endOfInput; tokenizer.ReadCharSkipComments())
        characters += tokenizer.Ch();
    EXPECT_EQ(characters, "a\rb\rc\rd\r\re ");
}

TEST(Tokenizer, KeepsMarkupAndBlanksInATextArea)
{
    // A tag token here is only the bracket and the name, so the ">" after "<b" begins the next
    // token. References stay undecoded and blanks unfolded.
    EXPECT_EQ(tokensOf("a  &lt;\r\n<b></TextArea <x", &Tokenizer::NextTextAreaToken),
              (Tokens{{TextToken, "a  &lt;"},
                      {EndOfLine, ""},
                      {UnknownTag, "<b"},
                      {TextToken, ">"},
                      {TextAreaEnd, "</TextArea"},
                      {TextToken, " "},
                      {UnknownTag, "<x"}}));
}

} // namespace
} // namespace engine
