#pragma once

#include <QObject>

#include <map>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace editor {
Q_NAMESPACE

/// The menus, menu items and tool bar buttons. Each one's action has its name as object name.
enum class Command {
    Separator,
    MenuBar,

    FileMenu,
    New,
    Open,
    RecentFiles,
    Save,
    SaveAs,
    SaveEncrypted,
    CloseAllFiles,
    Close,
    DocumentSetupMenu,
    Print,
    Exit,

    Publication1,
    NewPublication,
    OpenPublication,
    SavePublication,
    SavePublicationAs,
    CopyFiles,

    EditMenu,
    Undo,
    Paste,
    Copy,
    Cut,
    SelectAll,
    Find,
    FindNext,
    Replace,
    DeleteParagraphs,

    StyleMenu,
    EditorOptionsMenu,
    EditorFont,
    EditorBackground,
    ChangeCaseMenu,
    ToUppercase,
    ToLowercase,

    InsertMenu,
    InsertTextFile,
    TableMenu,
    FormMenu,

    ViewMenu,
    Render,
    Characterset1,
    StyleTags1,
    ResolutionMenu,
    Screen800x600,
    Screen640x480,

    WindowMenu,
    Cascade,
    TileHorizontal,
    TileVertical,
    ArrangeIcons,
    Cycle,
    CloseAllWindows,

    HelpMenu,
    Contents,
    HtmlHelp,
    About,

    nuevoARt,
    OpenBtn,
    SaveBtn,
    CopyBtn,
    PasteBtn,
    CutBtn,
    display,
    display2,
    linkHTML,
    linkPicture,
    linkAVI,
    backButton,
    fwdButton,
    muestraTags,
    Schar,
};
Q_ENUM_NS(Command)

/// What must be there for a command to be enabled.
enum Need {
    NeedsNothing = 0,
    NeedsEditor = 1,
    /// The active editor shows its source, not its rendering.
    NeedsSource = 2,
    NeedsText = 4,
    NeedsSelection = 8,
    NeedsClipboardText = 16,
    NeedsUndoStep = 32,
    NeedsSearch = 64,
    /// Disabled at the start and from then on left to the code that runs the command.
    NeedsOwner = 128,
};
Q_DECLARE_FLAGS(Needs, Need)

/// The menu bar and the tool bar of the main window. All editor windows share one action for each
/// command, so that no shortcut is ambiguous.
class Commands {
public:
    explicit Commands(QMainWindow& window);

    QAction& action(Command command) const;
    QMenu& menu(Command command) const;

    /// Enables the commands whose needs are met, and shows the editor windows' menus only while
    /// there is such a window.
    void offer(Needs available);

private:
    struct Rule {
        QAction* action;
        Needs needs;
        bool hiddenWithoutEditor;
    };

    void fillMenu(QWidget& container, Command menu);
    void fillToolBar(QMainWindow& window);
    void enlist(Command command, QAction* action, Needs needs, bool hiddenWithoutEditor);

    std::map<Command, QAction*> m_actions;
    std::vector<Rule> m_rules;
};

} // namespace editor

Q_DECLARE_OPERATORS_FOR_FLAGS(editor::Needs)
