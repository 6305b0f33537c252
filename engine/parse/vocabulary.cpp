#include "engine/parse/vocabulary.h"

#include "engine/parse/values.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

using enum HtmlSymbol;

/// Stands for a character reference to a code that cannot be shown.
constexpr char unshownCharacter = 1;

template <typename Meaning>
struct Word {
    std::string_view name{};
    Meaning meaning{};
};

/// A hash table that is filled at compile time.
template <typename Meaning>
class Dictionary {
public:
    constexpr Dictionary(std::initializer_list<Word<Meaning>> words)
    {
        for (const Word<Meaning>& word : words)
            m_slots[slotOf(word.name)] = word;
    }

    Meaning find(std::string_view name, Meaning otherwise) const
    {
        const Word<Meaning>& word = m_slots[slotOf(name)];
        return word.name.empty() ? otherwise : word.meaning;
    }

private:
    static constexpr std::size_t slotCount = 256;

    /// The slot that holds `name`, or the free one where it belongs.
    constexpr std::size_t slotOf(std::string_view name) const
    {
        std::size_t hash = 0;
        for (const char letter : name)
            hash = hash * 31 + static_cast<unsigned char>(letter);
        std::size_t slot = hash % slotCount;
        while (!m_slots[slot].name.empty() && m_slots[slot].name != name)
            slot = (slot + 1) % slotCount;
        return slot;
    }

    std::array<Word<Meaning>, slotCount> m_slots{};
};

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

constexpr Dictionary<unsigned char> entities{
    {"amp", 38},     {"lt", 60},      {"gt", 62},      {"quot", 34},    {"nbsp", 160},
    {"copy", 169},   {"reg", 174},    {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194},
    {"Atilde", 195}, {"Auml", 196},   {"Aring", 197},  {"AElig", 198},  {"Ccedil", 199},
    {"Egrave", 200}, {"Eacute", 201}, {"Ecirc", 202},  {"Euml", 203},   {"Igrave", 204},
    {"Iacute", 205}, {"Icirc", 206},  {"Iuml", 207},   {"ETH", 208},    {"Ntilde", 209},
    {"Ograve", 210}, {"Oacute", 211}, {"Ocirc", 212},  {"Otilde", 213}, {"Ouml", 214},
    {"Oslash", 216}, {"Ugrave", 217}, {"Uacute", 218}, {"Ucirc", 219},  {"Uuml", 220},
    {"Yacute", 221}, {"THORN", 222},  {"szlig", 223},  {"agrave", 224}, {"aacute", 225},
    {"acirc", 226},  {"atilde", 227}, {"auml", 228},   {"aring", 229},  {"aelig", 230},
    {"ccedil", 231}, {"egrave", 232}, {"eacute", 233}, {"ecirc", 234},  {"euml", 235},
    {"igrave", 236}, {"iacute", 237}, {"icirc", 238},  {"iuml", 239},   {"eth", 240},
    {"ntilde", 241}, {"ograve", 242}, {"oacute", 243}, {"ocirc", 244},  {"otilde", 245},
    {"ouml", 246},   {"oslash", 248}, {"ugrave", 249}, {"uacute", 250}, {"ucirc", 251},
    {"uuml", 252},   {"yacute", 253}, {"thorn", 254},  {"yuml", 255},
};

} // namespace

TagSymbols findTag(std::string_view name)
{
    return tags.find(name, {});
}

HtmlSymbol findAttributeKind(std::string_view name)
{
    return attributes.find(name, unknown);
}

std::optional<char> findEntity(std::string_view name)
{
    const unsigned char code = entities.find(name, 0);
    return code == 0 ? std::nullopt : std::optional(static_cast<char>(code));
}

std::optional<char> findReference(std::string_view name, bool numeric)
{
    if (name.empty() || name.size() > (numeric ? maxReferenceDigits : maxEntityLetters))
        return std::nullopt;
    if (!numeric)
        return findEntity(name);
    if (!std::ranges::all_of(name, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    const int code = wholeNumber(name);
    const bool shown = code == '\t' || code == '\n' || (code >= ' ' && code <= 255);
    return shown ? static_cast<char>(code) : unshownCharacter;
}

} // namespace engine
