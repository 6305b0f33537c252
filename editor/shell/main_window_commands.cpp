/*
 * Connects the main window's menu commands to the work they do. Two tables pair each listed
 * command with a function: one for the window as a whole, one for the active editor window. Both
 * end in the same overload of `bind`, which wraps the work in `platform::guarded` before
 * connecting it; the editor table first passes through `bindToEditor`, which looks up the active
 * window. The window list is not kept up to date in between but built anew whenever its menu is
 * about to open.
 */
#include "editor/find/editor_search.h"
#include "editor/shell/main_window.h"
#include "editor/shell/workspace.h"
#include "editor/text/memo.h"
#include "editor/text/text_commands.h"
#include "editor/window/editor_window.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/mdi.h"
#include "shared/utilities.h"

#include <QActionGroup>
#include <QMenu>

namespace editor {
namespace {

constexpr auto guideFile = "HELP.HLP";
constexpr auto htmlReferenceFile = "HTML1.HLP";

/// The window list numbers this many entries for the keyboard.
constexpr int numberedWindows = 9;

// Doubling each ampersand makes Qt show it instead of taking it as a keyboard mark. Window 3
// titled "R&D" becomes "&3 R&&D", so the 3 key picks it, while as window 10 it becomes "10 R&&D".
// Number and name go in through one `arg` call, so a title that contains "%1" is left as it is.
QString windowListCaption(const Tedicion& editor, int number)
{
    QString name = editor.windowTitle().isEmpty() ? editor.objectName() : editor.windowTitle();
    return QString(number <= numberedWindows ? "&%1 %2" : "%1 %2")
        .arg(QString::number(number), name.replace(u'&', "&&"));
}

} // namespace

void TMain::bind(Command command, std::function<void()> work)
{
    bind(action(command), std::move(work));
}

void TMain::bind(QAction& action, std::function<void()> work)
{
    // Connections add up: binding an action twice runs both pieces of work on each trigger. With
    // `this` as the context, Qt drops the connection when the main window is destroyed.
    connect(&action, &QAction::triggered, this, platform::guarded(std::move(work)));
}

void TMain::bindToEditor(Command command, std::function<void(Tedicion&)> work)
{
    bindToEditor(action(command), std::move(work));
}

void TMain::bindToEditor(QAction& action, std::function<void(Tedicion&)> work)
{
    // The editor window is looked up when the action is triggered, not when it is bound, so one
    // binding serves whichever window is active at that moment.
    bind(action, [this, work = std::move(work)] {
        if (Tedicion* editor = ActiveEditor())
            work(*editor);
    });
}

void TMain::bindMainCommands()
{
    using enum Command;
    const std::pair<Command, std::function<void()>> commands[] = {
        {New, [this] { NewClick(); }},
        {Open, [this] { Open1Click(); }},
        {RecentFiles, [this] { recent(); }},
        {CloseAllFiles, [this] { Cerratodas1Click(); }},
        {Exit, [this] { close(); }},
        {Screen800x600, [this] { resolution(); }},
        {Screen640x480, [this] { resolution(); }},
        {Cascade, [this] { Cascada1Click(); }},
        {TileHorizontal, [this] { m_workspace->tile(Qt::Horizontal); }},
        {TileVertical, [this] { m_workspace->tile(Qt::Vertical); }},
        {ArrangeIcons, [this] { platform::arrangeIcons(*m_workspace); }},
        {Cycle, [this] { m_workspace->cycle(); }},
        {CloseAllWindows, [this] { Cerratodas1Click(); }},
        {Contents, [this] { platform::showHelp(guideFile, this); }},
        {HtmlHelp, [this] { platform::showHelp(htmlReferenceFile, this); }},
    };
    for (const auto& [command, work] : commands)
        bind(command, work);

    auto* presets = new QActionGroup(this);
    // The optional policy lets the user uncheck the checked preset, so `resolution` has to cope
    // with none being checked. Qt changes the check mark before it emits `triggered`, so
    // `resolution` already sees the new state.
    presets->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* preset : menu(ResolutionMenu).actions())
        presets->addAction(preset)->setCheckable(true);

    // Checked once, at binding time; a reference file that is added later does not enable the
    // command in this window.
    action(HtmlHelp).setEnabled(shared::FileAvailable(AppFolder + htmlReferenceFile));
    connect(&menu(WindowMenu), &QMenu::aboutToShow, this, &TMain::listWindows);
}

void TMain::bindEditorCommands()
{
    using enum Command;
    // Member functions can stand beside the lambdas because `std::function` calls them on the
    // editor it is given; a return value is dropped.
    const std::pair<Command, std::function<void(Tedicion&)>> commands[] = {
        {Save, &Tedicion::Grabar1Click},
        {SaveAs, &Tedicion::Grabarcomo1Click},
        {Close, &Tedicion::close},
        {Print, &Tedicion::Imprimir1Click},
        {Undo, &Tedicion::Deshacer1Click},
        {Paste, [](Tedicion& editor) { editor.Memo1().paste(); }},
        {Copy, [](Tedicion& editor) { editor.Memo1().copy(); }},
        {Cut, [](Tedicion& editor) { editor.Memo1().cut(); }},
        {SelectAll, [](Tedicion& editor) { editor.Memo1().selectAll(); }},
        {Find, [](Tedicion& editor) { editor.search().Buscar1Click(); }},
        {FindNext, [](Tedicion& editor) { editor.search().FindNext1Click(); }},
        {Replace, [](Tedicion& editor) { editor.search().Buscaryreemplazar1Click(); }},
        {DeleteParagraphs, [](Tedicion& editor) { Deleteparagraphs1Click(editor.Memo1()); }},
        {EditorFont, [this](Tedicion& editor) { editor.Font(appearance); }},
        {EditorBackground, [this](Tedicion& editor) { editor.Colordefondo1Click(appearance); }},
        {ToUppercase, [](Tedicion& editor) { changeCase(editor.Memo1(), LetterCase::Upper); }},
        {ToLowercase, [](Tedicion& editor) { changeCase(editor.Memo1(), LetterCase::Lower); }},
        {InsertTextFile, [](Tedicion& editor) { Textfile1Click(editor.Memo1()); }},
    };
    for (const auto& [command, work] : commands)
        bindToEditor(command, work);

    connect(&menu(EditMenu), &QMenu::aboutToShow, this, [this] {
        if (Tedicion* editor = ActiveEditor())
            editor->search().offerFindNext();
    });
}

void TMain::listWindows()
{
    // Deleting an action also takes it out of its group and menu. Without this the entries of the
    // previous opening would stay and the list would grow each time.
    qDeleteAll(m_windowList->actions());
    int number = 0;
    for (Tedicion* editor : m_workspace->editors()) {
        QAction* entry = m_windowList->addAction(windowListCaption(*editor, ++number));
        entry->setCheckable(true);
        entry->setChecked(editor == ActiveEditor());
        // The editor is the context of the connection, so destroying it also removes the handler
        // that holds its pointer, even while the entry itself still exists.
        connect(entry, &QAction::triggered, editor,
                [this, editor] { m_workspace->activate(*editor); });
    }
    menu(Command::WindowMenu).addActions(m_windowList->actions());
}

} // namespace editor
