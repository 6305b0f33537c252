/*
 * Holds the rows from which Commands builds the menus and the tool bar, in the order in which they
 * appear. menuTable maps a menu to its rows, and a row whose command is itself a key of that map
 * becomes a submenu. Tool bar rows build on the menus, as sameAs names the menu item that a button
 * triggers. A row's needs decide when Commands enables it.
 */
#include "editor/shell/command_tables.h"

namespace editor {
namespace {

using enum Command;
using Items = std::vector<MenuItem>;

// File, Publication, View and Help have no needs and so stay visible; the others appear only while
// an editor is active.
const Items menuBar{
    {FileMenu, "&File"},
    {Publication1, "Publication"},
    {EditMenu, "Edit", NeedsEditor},
    {StyleMenu, "Style", NeedsEditor},
    {InsertMenu, "Insert", NeedsEditor},
    {TableMenu, "Table", NeedsEditor},
    {FormMenu, "Form", NeedsEditor},
    {ViewMenu, "View"},
    {WindowMenu, "Window", NeedsEditor},
    {HelpMenu, "Help"},
};

// Commands hides the rows with needs here instead of just disabling them: with no editor, New,
// Open, Recent Files and Exit are left.
const Items fileItems{
    {New, "&New", NeedsNothing, "Create a new blank page", "Ctrl+N", "new"},
    {Open, "Open...", NeedsNothing, "Open an HTM or TXT document", "Ctrl+O", "open"},
    {RecentFiles, "Recent Files...", NeedsNothing, "Open recent files list"},
    {Separator},
    {Save, "Save", NeedsEditor, "Save the current document", "Ctrl+S", "save"},
    {SaveAs, "Save as...", NeedsEditor, "Save the current document with another name or location"},
    {SaveEncrypted, "Save as Encrypted...", NeedsEditor, "Save the file in encrypted format"},
    {Separator},
    {CloseAllFiles, "Close all", NeedsEditor, "Close all the windows"},
    {Close, "Close", NeedsEditor, "Close the current document"},
    {Separator},
    {DocumentSetupMenu, "Document Setup", NeedsEditor, "Body & Title properties"},
    {Print, "Print", NeedsText, "Print the current document", "Ctrl+P", "print"},
    {Separator},
    {Exit, "E&xit", NeedsNothing, "Close the application"},
};

const Items publicationItems{
    {NewPublication, "New", NeedsNothing, "Create a new multipage publication (*.PUB)"},
    {OpenPublication, "Open...", NeedsNothing, "Open a multipage publication (*.PUB)"},
    {SavePublication, "Save", NeedsOwner, "Save the current publication"},
    {SavePublicationAs, "Save as...", NeedsOwner, "Make a copy of current publication"},
    {Separator},
    {CopyFiles, "Copy files", NeedsOwner,
     "Encrypt and copy the publication files to a temporary output directory"},
};

// Needs joined with | must all be met. Find Next asks for 4 + 64 = 68; with text but no search, 68
// & 4 gives 4, and the item stays disabled.
const Items editItems{
    {Undo, "Undo", NeedsUndoStep, "Unto the last action", "Ctrl+Z", "undo"},
    {Separator},
    {Paste, "Paste", NeedsClipboardText, "Paste the clipboard contents", "Ctrl+V", "paste"},
    {Copy, "Copy", NeedsSelection, "Copy the selection to the clipboard", "Ctrl+C", "copy"},
    {Cut, "Cut", NeedsSelection, "Cut the selection to the clipboard", "Ctrl+X", "cut"},
    {SelectAll, "Select all", NeedsText, "Select all the text", "Ctrl+A"},
    {Separator},
    {Find, "Find...", NeedsText, "Find specified words", "Ctrl+F", "find"},
    {FindNext, "Find Next", NeedsText | NeedsSearch, "Find last specified words", "F3"},
    {Replace, "Replace...", NeedsText, "Replace specified words", "Ctrl+H"},
    {Separator},
    {DeleteParagraphs, "Delete paragraphs", NeedsEditor, "Delete duplicate paragraphs"},
};

// The closing separator divides these rows from those that the tag commands append.
const Items styleItems{
    {EditorOptionsMenu, "Editor options", NeedsEditor, "Set editor window font and color"},
    {ChangeCaseMenu, "Change case", NeedsEditor},
    {Separator},
};

const Items editorOptionItems{
    {EditorFont, "Font...", NeedsEditor, "Modify the font attributes of editor window"},
    {EditorBackground, "Background color...", NeedsEditor,
     "Modify the background color of editor window"},
};

const Items changeCaseItems{
    {ToUppercase, "To Uppercase", NeedsEditor, nullptr, "Ctrl+K"},
    {ToLowercase, "To Lowercase", NeedsEditor, nullptr, "Ctrl+W"},
};

const Items insertItems{
    {InsertTextFile, "Text file", NeedsEditor, "Insert ASCII text (< 32 Kb)"},
    {Separator},
};

// TMain takes the Style Tags action out of this menu at the start and adds it to the window, where
// Ctrl+Y still reaches it.
const Items viewItems{
    {Render, "Render/unrender", NeedsEditor, "Preview the selected text", "Ctrl+R", "render"},
    {Characterset1, "Character set", NeedsNothing, nullptr, nullptr, "characters"},
    {StyleTags1, "Style Tags", NeedsNothing, "Open the tags palette", "Ctrl+Y", "tags"},
    {Separator},
    {ResolutionMenu, "Adjust screen resolution", NeedsEditor},
};

const Items resolutionItems{
    {Screen800x600, "800x600", NeedsEditor},
    {Screen640x480, "640x480", NeedsEditor},
};

// Close all has a command of its own beside CloseAllFiles: Commands keeps one action per command,
// and a second row with the same one would replace the first in its map.
const Items windowItems{
    {Cascade, "Cascade", NeedsEditor, "Arrange windows in cascade"},
    {TileHorizontal, "Tile horizontal", NeedsEditor, "Arrange windows as horizontal tiles"},
    {TileVertical, "Tile vertical", NeedsEditor, "Arrange windows as horizontal tiles"},
    {ArrangeIcons, "Arrange icons", NeedsEditor, "Arrange icons of minimized windows"},
    {Cycle, "Cycle", NeedsEditor, "Cycle windows", "Shift+F6"},
    {CloseAllWindows, "Close all", NeedsEditor, "Close all the windows"},
    {Separator},
};

const Items helpItems{
    {Contents, "Contents...", NeedsNothing, "Table of contents"},
    {HtmlHelp, "HTML Help...", NeedsOwner, "HTML Reference Library"},
    {Separator},
    {About, "About...", NeedsNothing, "Display program information"},
};

} // namespace

// The rows above are copied in on the first call, so no static initialiser in another source file
// may call this: they could still be empty then.
const std::map<Command, Items>& menuTable()
{
    // Menus with no rows must still be keys. Without its key, Table would become a plain item, and
    // Commands::menu would find no menu on it. No menu may lead back to itself, or fillMenu would
    // recurse without end.
    static const std::map<Command, Items> table{
        {MenuBar, menuBar},
        {FileMenu, fileItems},
        {DocumentSetupMenu, {}},
        {Publication1, publicationItems},
        {EditMenu, editItems},
        {StyleMenu, styleItems},
        {EditorOptionsMenu, editorOptionItems},
        {ChangeCaseMenu, changeCaseItems},
        {InsertMenu, insertItems},
        {TableMenu, {}},
        {FormMenu, {}},
        {ViewMenu, viewItems},
        {ResolutionMenu, resolutionItems},
        {WindowMenu, windowItems},
        {HelpMenu, helpItems},
    };
    return table;
}

// A button's needs must include those of its sameAs row, because triggering a disabled action does
// nothing. Copy asks for 2 + 8 = 10, its menu item for 8, so in a rendered view the button is off
// even where the menu item is on. Buttons without sameAs need a handler on their own action.
const std::vector<ToolButton>& toolBarTable()
{
    static const std::vector<ToolButton> table{
        {nuevoARt, "new", NeedsNothing, "New", New},
        {OpenBtn, "open", NeedsNothing, "Open", Open},
        {SaveBtn, "save", NeedsEditor, "Save", Save},
        {Separator},
        {CopyBtn, "copy", NeedsSource | NeedsSelection, "Copy", Copy},
        {PasteBtn, "paste", NeedsSource | NeedsClipboardText, "Paste", Paste},
        {CutBtn, "cut", NeedsSource | NeedsSelection, "Cut", Cut},
        {Separator},
        {display, "preview", NeedsEditor, "Preview in another window"},
        {display2, "render", NeedsEditor, "Render/unrender selected text", Render},
        {Separator},
        {linkHTML, "link", NeedsSource, "Define a link with another HTML file or bookmark"},
        {linkPicture, "picture", NeedsSource, "Insert BMP, GIF or JPG picture"},
        {linkAVI, "video", NeedsSource, "Insert AVI video"},
        {Separator},
        {backButton, "back", NeedsOwner, "Return to previous file"},
        {fwdButton, "forward", NeedsOwner, "Go to next file"},
        {muestraTags, "tags", NeedsNothing, "Show tags palette", StyleTags1},
        {Schar, "characters", NeedsNothing, "Show Character Set", Characterset1},
    };
    return table;
}

} // namespace editor
