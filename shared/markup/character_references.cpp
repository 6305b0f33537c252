/*
 * Turns what stands between "&" or "&#" and ";" into one character. findReference checks the
 * length, passes names on to findEntity and works out numbers itself. An empty result tells
 * MarkupReader::scanReference to keep the characters it read as text.
 */
#include "shared/markup/character_references.h"

#include "shared/markup/dictionary.h"

#include <algorithm>

namespace shared {
namespace {

/// Stands for a character reference to a code that cannot be shown.
constexpr char unshownCharacter = 1;

// Codes above 127 need the unsigned type. Case separates entries, as "Agrave" is 192 and "agrave"
// 224. No name may exceed maxEntityLetters, or findReference would refuse it.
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

std::optional<char> findEntity(std::string_view name)
{
    // Zero marks a name that is not in the table, so no entry may have that code.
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
    // At most three digits get here, so the sum stays below 1000: "233" runs 2, 23, 233.
    int code = 0;
    for (const char digit : name)
        code = code * 10 + (digit - '0');
    // The limit of 255 keeps the code within one byte; "300" gives the character 1, not an empty
    // result, so the reference is still replaced.
    const bool shown = code == '\t' || code == '\n' || (code >= ' ' && code <= 255);
    return shown ? static_cast<char>(code) : unshownCharacter;
}

} // namespace shared
