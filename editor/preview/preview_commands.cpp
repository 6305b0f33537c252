#include "editor/preview/preview_commands.h"

#include "editor/preview/window_preview.h"
#include "editor/shell/main_window.h"
#include "editor/text/memo.h"
#include "editor/window/editor_window.h"
#include "engine/view/page_view.h"
#include "platform/file_names.h"
#include "platform/text.h"

#include <QAction>
#include <QStatusBar>

namespace editor {

PreviewCommands::PreviewCommands(TMain& main)
    : QObject(&main), m_main(main), m_playback({.missingSound = "File not found: ",
                                                .failedSound = "Error: ",
                                                .failedVideo = "File not found: ",
                                                .loopsSounds = false})
{
    main.bindToEditor(Command::display, [this](Tedicion& editor) { displayClick(editor); });
    main.bindToEditor(Command::Render, &display2Click);
    main.bindToEditor(Command::backButton,
                      [](Tedicion& editor) { WindowPreview::of(editor).goBack(); });
    main.bindToEditor(Command::fwdButton,
                      [](Tedicion& editor) { WindowPreview::of(editor).goForward(); });
    connect(&main, &TMain::editorCreated, this, &PreviewCommands::attach);
    connect(&main, &TMain::activeEditorChanged, this, &PreviewCommands::enableHistoryButtons);
}

void PreviewCommands::attach(Tedicion& editor)
{
    connect(new WindowPreview(editor, m_playback), &WindowPreview::historyChanged, this,
            &PreviewCommands::enableHistoryButtons);
    editor.Viewer().OnHotSpotCovered = [this](engine::TPageView&, const QString& link) {
        m_main.status().showMessage(link);
    };
    editor.Viewer().OnFormSubmit = [this](engine::TPageView&, const QString& action,
                                          const QString& method, const QStringList& results) {
        ViewerFormSubmit(action, method, results);
    };
}

void PreviewCommands::displayClick(const Tedicion& source)
{
    const QString folder = platform::folderPart(source.nombre);
    platform::changeFolder(folder);
    const Memo& memo = source.Memo1();
    const bool fragment = memo.selectionLength() > 0;

    Tedicion& preview = m_main.createEditor("File_");
    // A fragment keeps the folder for its links, but must never be saved over the whole page.
    preview.nombre = fragment ? folder + preview.objectName() : source.nombre;
    preview.load(fragment ? memo.selectedText() : memo.text());
    if (fragment)
        preview.setWindowTitle(preview.objectName());
    else
        preview.seeFileAs(source);
    WindowPreview::of(preview).render();
}

void PreviewCommands::display2Click(Tedicion& editor)
{
    WindowPreview& preview = WindowPreview::of(editor);
    if (editor.showsRendering())
        preview.unrender();
    else
        preview.render();
}

void PreviewCommands::ViewerFormSubmit(const QString& action, const QString& method,
                                       const QStringList& results)
{
    Tedicion& list = m_main.createEditor("FormSubmit");
    list.setWindowTitle(list.objectName());
    list.loadUnsaved(platform::joinLines(
        QStringList{"     Action: " + action, "     Method: " + method} + results));
}

void PreviewCommands::enableHistoryButtons()
{
    const Tedicion* editor = m_main.ActiveEditor();
    m_main.action(Command::backButton).setEnabled(editor && WindowPreview::of(*editor).canGoBack());
    m_main.action(Command::fwdButton)
        .setEnabled(editor && WindowPreview::of(*editor).canGoForward());
}

} // namespace editor
