/*
 * Maps the names of tags and attributes to the symbols that the rest of the engine works with. Two
 * constant tables hold the words, and each lookup function reads one of them and supplies a
 * fallback, so a caller gets a symbol for an unfamiliar name too. The tables are built at compile
 * time and never change, so lookups need no set-up and no order.
 */
#include "engine/parse/vocabulary.h"

#include "shared/markup/dictionary.h"

namespace engine {
namespace {

using enum HtmlSymbol;
using shared::Dictionary;

// Each entry gives the symbol of the opening tag, that of the closing tag, and whether the tag
// carries attributes. `UnknownTag` in second place marks a tag whose closing form has no symbol:
// "LI" gives `Li` and `UnknownTag`. The flag is set tag by tag, not by kind: OL has it, UL and LI
// do not. Headings share the one entry "H", which has no digit.
constexpr Dictionary<TagSymbols> tags{
    {"HTML", {Html, HtmlEnd, false}},
    {"TITLE", {Title, TitleEnd, false}},
    {"BODY", {Body, BodyEnd, true}},
    {"HEAD", {Head, HeadEnd, false}},
    {"B", {B, BEnd, false}},
    {"I", {I, IEnd, false}},
    {"H", {H, HEnd, true}},
    {"EM", {Em, EmEnd, false}},
    {"STRONG", {Strong, StrongEnd, false}},
    {"U", {U, UEnd, false}},
    {"CITE", {Cite, CiteEnd, false}},
    {"VAR", {Var, VarEnd, false}},
    {"TT", {Tt, TtEnd, false}},
    {"CODE", {Code, CodeEnd, false}},
    {"KBD", {Kbd, KbdEnd, false}},
    {"SAMP", {Samp, SampEnd, false}},
    {"OL", {Ol, OlEnd, true}},
    {"UL", {Ul, UlEnd, false}},
    {"DIR", {Dir, DirEnd, false}},
    {"MENU", {Menu, MenuEnd, false}},
    {"DL", {Dl, DlEnd, false}},
    {"A", {A, AEnd, true}},
    {"ADDRESS", {Address, AddressEnd, false}},
    {"BLOCKQUOTE", {BlockQuote, BlockQuoteEnd, false}},
    {"PRE", {Pre, PreEnd, false}},
    {"CENTER", {Center, CenterEnd, false}},
    {"TABLE", {Table, TableEnd, true}},
    {"TD", {Td, TdEnd, true}},
    {"TH", {Th, ThEnd, true}},
    {"CAPTION", {Caption, CaptionEnd, true}},
    {"FORM", {Form, FormEnd, true}},
    {"TEXTAREA", {TextArea, TextAreaEnd, true}},
    {"SELECT", {Select, SelectEnd, true}},
    {"OPTION", {Option, OptionEnd, true}},
    {"FONT", {Font, FontEnd, true}},
    {"SUB", {Sub, SubEnd, false}},
    {"SUP", {Sup, SupEnd, false}},
    {"BIG", {Big, BigEnd, false}},
    {"SMALL", {Small, SmallEnd, false}},
    {"P", {P, PEnd, true}},
    {"LI", {Li, UnknownTag, false}},
    {"BR", {Br, UnknownTag, true}},
    {"HR", {Hr, UnknownTag, false}},
    {"DD", {Dd, UnknownTag, false}},
    {"DT", {Dt, UnknownTag, false}},
    {"IMG", {Img, UnknownTag, true}},
    {"BASE", {Base, UnknownTag, true}},
    {"TR", {Tr, UnknownTag, true}},
    {"BUTTON", {Button, UnknownTag, false}},
    {"INPUT", {Input, UnknownTag, true}},
    {"SELECTED", {Selected, UnknownTag, false}},
    {"BASEFONT", {BaseFont, UnknownTag, true}},
};

// CHECKBOX and RADIO, which HTML writes as values of TYPE, stand here beside the attribute names,
// so the same lookup serves both. SELECTED is in this table and in `tags`, with the same symbol.
constexpr Dictionary<HtmlSymbol> attributes{
    {"HREF", Href},
    {"NAME", Name},
    {"SRC", Src},
    {"ALT", Alt},
    {"ALIGN", Align},
    {"TEXT", Text},
    {"BGCOLOR", BgColor},
    {"LINK", Link},
    {"BACKGROUND", Background},
    {"COLSPAN", ColSpan},
    {"ROWSPAN", RowSpan},
    {"BORDER", Border},
    {"CELLPADDING", CellPadding},
    {"CELLSPACING", CellSpacing},
    {"VALIGN", VAlign},
    {"WIDTH", Width},
    {"START", Start},
    {"VALUE", Value},
    {"TYPE", Type},
    {"CHECKBOX", CheckBox},
    {"RADIO", Radio},
    {"METHOD", Method},
    {"ACTION", Action},
    {"CHECKED", Checked},
    {"SIZE", Size},
    {"MAXLENGTH", MaxLength},
    {"COLS", Cols},
    {"ROWS", Rows},
    {"MULTIPLE", Multiple},
    {"SELECTED", Selected},
    {"FACE", Face},
    {"COLOR", Color},
    {"TRANSP", Transp},
    {"CLEAR", Clear},
    {"ISMAP", IsMap},
};

} // namespace

// A name that is not in the table gives a default `TagSymbols`: `UnknownTag` twice and no
// attributes. Its `end` therefore equals that of a known tag without a closing symbol; only
// `start` tells the two apart.
TagSymbols findTag(std::string_view name)
{
    return tags.find(name, {});
}

// The fallback is `unknown`, not the `UnknownTag` that `findTag` gives.
HtmlSymbol findAttributeKind(std::string_view name)
{
    return attributes.find(name, unknown);
}

} // namespace engine
