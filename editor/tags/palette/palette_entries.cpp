/*
 * Holds the contents of the two palette trees as constant tables in display order. An entry
 * without a number opens a group, and the numbered entries after it belong to that group unless
 * marked top-level. The spans refer to static arrays, so they stay valid while the program runs.
 */
#include "editor/tags/palette/palette_entries.h"

namespace editor {
namespace {

constexpr bool topLevel = true;

// Order matters, since an entry names no parent. The leading blanks are part of the caption and
// only indent it; they create no deeper tree level, so "Term" is a sibling of "Definition List".
constexpr PaletteEntry structure[] = {
    {"Head"},
    {" Title", 47},

    {"Body"},
    {" Body tags", 91},
    {" BackSound", 92},

    {"Headers"},
    {" H1 (^1)", 1},
    {" H2 (^2)", 2},
    {" H3 (^3)", 3},
    {" H4 (^4)", 4},
    {" H5 (^5)", 5},
    {" H6 (^6)", 6},

    {"Lists"},
    {" Unordered", 7},
    {" Ordered", 8},
    {" Definition List", 12},
    {"     Term", 13},
    {"     Definition", 14},

    {"Typographic Elements"},
    {" Bold (^B)", 16},
    {" Italic (^I)", 17},
    {" Teletype", 18},
    {" Underline", 19},
    {" Type specs...", 99},

    {"Idiomatic Elements"},
    {" Citation", 25},
    {" Code", 26},
    {" Emphasis", 27},
    {" Keyboard", 28},
    {" Sample", 29},
    {" Strong", 30},
    {" Variable", 31},

    {"Blocks Struc. Elements"},
    {" Paragraph (Ctrl+Enter)", 40},
    {" Center", 69},
    {" Preformatted Text", 41},
    {" Line Break", 44},
    {" Horizontal Rule", 45},

    {" Colors", 98, topLevel},
};

// The first entries stand before any group and are marked top-level, as is "Colors" in the other
// table, which would otherwise fall under the group above it.
constexpr PaletteEntry elements[] = {
    {" Table Expert", 78, topLevel},
    {" Hypertext Anchor", 15, topLevel},
    {" Image", 46, topLevel},
    {" Hypertext Link", 55, topLevel},
    {" Comment", 56, topLevel},

    {"Forms"},
    {" Form", 61},
    {" Input", 62},
    {" Select", 63},
    {"    Option", 64},
    {" Text area", 65},
};

} // namespace

std::span<const PaletteEntry> structureEntries()
{
    return structure;
}

std::span<const PaletteEntry> elementEntries()
{
    return elements;
}

} // namespace editor
