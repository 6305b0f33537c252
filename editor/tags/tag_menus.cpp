/*
 * Describes the tag menus as plain data that TagController turns into actions. Smaller lists are
 * copied into larger ones through submenu(), and tagMenus() hands out the top lists by the menu
 * they belong to. These constants are initialised from top to bottom, so a list must stand above
 * those that use it. Entries give their fields by position, so a nullptr fills the place of a hint
 * or shortcut that an entry goes without.
 */
#include "editor/tags/tag_menus.h"

#include "editor/tags/commands/block_commands.h"
#include "editor/tags/commands/document_setup.h"
#include "editor/tags/commands/element_commands.h"
#include "editor/tags/commands/insertion.h"

namespace editor {
namespace {

using Items = std::vector<TagMenuItem>;

// With neither a command nor a caption, it becomes a separator line; it stands first because the
// lists below copy it.
const TagMenuItem separator;

TagMenuItem submenu(const char* caption, Items items, const char* hint = nullptr)
{
    // The command stays empty, which is how addItems() tells a submenu from an item to run.
    return {.caption = caption, .hint = hint, .items = std::move(items)};
}

const Items documentSetupItems{
    {"Image, Color && Sound...", call(tagBody, "M"), "Body properties"},
    {"Title", call(tagHeader, "TITLE"), "Title tag"},
    {"BaseFont Size...", call(tagBaseFont, "3"), "Set BaseFont size (1-7)"},
};

const Items typeStyleItems{
    {"Bold", call(tagA, "B"), nullptr, "Ctrl+B"},
    {"Italic", call(tagA, "I"), nullptr, "Ctrl+I"},
    {"Teletype", call(tagA, "TT")},
    {"Underline", call(tagA, "U")},
    separator,
    {"Superscript", call(tagA, "SUP")},
    {"Subscript", call(tagA, "SUB")},
    {"Big", call(tagA, "BIG")},
    {"Small", call(tagA, "SMALL")},
};

const Items sizeItems{
    {"1 (small)", call(tagFontSize, 1)},  {"2", call(tagFontSize, 2)}, {"3", call(tagFontSize, 3)},
    {"4", call(tagFontSize, 4)},          {"5", call(tagFontSize, 5)}, {"6", call(tagFontSize, 6)},
    {"7 (bigger)", call(tagFontSize, 7)},
};

// The keys are part of the caption and no shortcut is set, as Memo1KeyUp() handles them in the
// editor; a shortcut here would claim the same keys.
const Items headingItems{
    {"H1    Ctrl+1", call(tagHeaders, "H1")}, {"H2    Ctrl+2", call(tagHeaders, "H2")},
    {"H3    Ctrl+3", call(tagHeaders, "H3")}, {"H4    Ctrl+4", call(tagHeaders, "H4")},
    {"H5    Ctrl+5", call(tagHeaders, "H5")}, {"H6    Ctrl+6", call(tagHeaders, "H6")},
};

// The leading spaces indent the entries that belong inside the list above them.
const Items listItems{
    {"Unordered", call(tagList, "UL")},
    {"Ordered", call(tagList, "OL")},
    {"   List element", call(tagSimples, "LI"), nullptr, "Ctrl+L"},
    separator,
    {"Definition", call(tagList, "DL")},
    {"   Term", call(tagB, "DT")},
    {"   Definition", call(tagB, "DD")},
};

// A function that needs no further argument, such as tagParr, is given without call().
const Items formatItems{
    {"Paragraph    Ctrl+Enter", tagParr},
    {"Center", call(tagA, "CENTER"), nullptr, "Ctrl+E"},
    {"Line Break", lineBreak},
    {"Horizontal line", call(tagLines, "HR")},
    {"Preformatted Text", tagPre},
};

const Items idiomaticItems{
    {"Citation", call(tagA, "CITE")}, {"Code", call(tagA, "CODE")},
    {"Emphasis", call(tagA, "EM")},   {"Keyboard", call(tagA, "KBD")},
    {"Sample", call(tagA, "SAMP")},   {"Strong", call(tagA, "STRONG")},
    {"Variable", call(tagA, "VAR")},
};

const Items styleItems{
    {"Type specs...", tagFont, nullptr, "Ctrl+T"},
    submenu("   Style", typeStyleItems),
    submenu("   Size", sizeItems),
    {"   Color...", colorSelection},
    separator,
    submenu("Headers", headingItems, "Titles"),
    submenu("List", listItems, "Bulleted list"),
    submenu("Format", formatItems, "Format paragraphs"),
    submenu("Idiomatic Elements", idiomaticItems),
};

// A single & in a Qt caption marks the access key, so && is needed to show one; the inserted text
// is not a caption and takes & as it is.
const Items entityItems{
    {"<", call(insertBeforeSelection, "&lt;")},
    {">", call(insertBeforeSelection, "&gt;")},
    {"&&", call(insertBeforeSelection, "&amp;")},
    {"\"", call(insertBeforeSelection, "&quot;")},
    {"No breaking space", call(insertBeforeSelection, "&nbsp;")},
};

// The fifth value names a tool bar button: addCommand() borrows its icon and lets it trigger the
// entry.
const Items insertItems{
    {"Picture", imagenNetscape, "Insert BMP, GIF or JPG picture", nullptr, Command::linkPicture},
    {"Bookmark", call(tagAnchor, AnchorKind::Bookmark), "Define an Hypertext Anchor"},
    separator,
    {"HTML Link", tagHLInk, "Define a link with another HTML file or bookmark", nullptr,
     Command::linkHTML},
    {"Sound Link", call(tagSoundLink), "Insert a WAV or MID sound"},
    {"AVI Link", tagAviLink, "Insert AVI video", nullptr, Command::linkAVI},
    {"Pop up...", tagPopUpLink, "Insert a pop-up comment"},
    separator,
    {"Comment", call(tagAnchor, AnchorKind::Comment), "Insert an invisible comment"},
    submenu("Special characters", entityItems),
};

// The whole attribute is the argument, so the entries of both alignment lists share tagt.
const Items horizontalAlignmentItems{
    {"Center", call(tagt, "ALIGN=CENTER")},
    {"Left", call(tagt, "ALIGN=LEFT")},
    {"Right", call(tagt, "ALIGN=RIGHT")},
};

const Items verticalAlignmentItems{
    {"Top", call(tagt, "VALIGN=TOP")},
    {"Middle", call(tagt, "VALIGN=MIDDLE")},
    {"Bottom", call(tagt, "VALIGN=BOTTOM")},
};

const Items tableItems{
    {"Expert", tagTableExpN, "Open the Expert Table Generator"},
    separator,
    {"Table", tagTableNet, "Insert a Table"},
    {"Header", call(tagTableN, TablePart::Header), "Insert Table Header"},
    {"Row", call(tagTableN, TablePart::Row), "Insert Table Row"},
    {"Data", call(tagTableN, TablePart::Data), "Insert Table Data"},
    separator,
    submenu("Hor. Align.", horizontalAlignmentItems, "Horizontal alignment"),
    submenu("Ver. Align.", verticalAlignmentItems, "Vertical alignment"),
};

const Items formItems{
    {"Form", tagForm, "Insert a Form"},
    separator,
    {"Input", tagInput, "Input field or button"},
    {"Select", tagsELECT, "Listbox with options"},
    {"   Option", tagForma, "Insert option in listbox"},
    {"Text area", tagtexto, "Text memo area"},
};

} // namespace

std::map<Command, Items> tagMenus()
{
    // The map is sorted by Command and not as written here, but each menu's items keep their
    // order. The lists are copied, so the caller may keep or change the result.
    return {
        {Command::DocumentSetupMenu, documentSetupItems},
        {Command::StyleMenu, styleItems},
        {Command::InsertMenu, insertItems},
        {Command::TableMenu, tableItems},
        {Command::FormMenu, formItems},
    };
}

} // namespace editor
