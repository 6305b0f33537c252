#pragma once

#include "editor/shell/commands.h"
#include "editor/window/appearance.h"

#include <QMainWindow>

#include <functional>

class QActionGroup;
class QStackedWidget;

namespace editor {

class Tedicion;
class TrecFiles;
class Workspace;

/// The editor's main window: it opens the editor windows and routes the commands to the active
/// one. Tags, publication and preview attach themselves through `bind` and the signals.
class TMain : public QMainWindow {
    Q_OBJECT

public:
    /// `startPage`, unless empty, is opened once the window is on the screen.
    explicit TMain(QString startPage = {});
    ~TMain() override;

    /// Where the program's companion files are; ends in a separator.
    const QString AppFolder;
    /// The look of the editor windows that are opened from now on.
    EditorAppearance appearance;

    QAction& action(Command command) const { return m_commands.action(command); }
    QMenu& menu(Command command) const { return m_commands.menu(command); }
    QStatusBar& status() const { return *statusBar(); }
    Workspace& workspace() const { return *m_workspace; }

    /// Makes a command run `work`; what that throws ends in the error box.
    void bind(Command command, std::function<void()> work);
    void bind(QAction& action, std::function<void()> work);
    /// The same for work on the active editor window; without one the command does nothing.
    void bindToEditor(Command command, std::function<void(Tedicion&)> work);
    void bindToEditor(QAction& action, std::function<void(Tedicion&)> work);

    /// Asked after the editor windows when the program is about to end; false keeps it running.
    void addCloseQuestion(std::function<bool()> mayClose);

    /// Null while no editor window is open.
    Tedicion* ActiveEditor() const;
    /// Opens an empty, active editor window named `namePrefix` and the next `DocCounter`.
    Tedicion& createEditor(const QString& namePrefix);

    void NewClick();
    void Open1Click();
    void OpenHTM(const QString& path);
    /// Puts `path` at the top of the recent files.
    void agregaFIleOPen(const QString& path);
    /// Shows the recent files.
    void recent();
    void Cascada1Click();
    /// Closes all editor windows.
    void Cerratodas1Click();

signals:
    void editorCreated(editor::Tedicion& editor);
    /// Another editor window became the active one, or the last one closed.
    void activeEditorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    /// The work of the first paint.
    void FormPaint();
    bool FormCloseQuery();
    /// Applies the settings that every start uses.
    void inicializa();
    void cargarSetupIni();
    /// Shows the menus and buttons of the publication style and hides the others.
    void setTalvery();

    void bindMainCommands();
    void bindEditorCommands();
    void listWindows();
    void followActiveEditor();
    /// Gives the active editor window the size of the checked screen preset, if there is one.
    void resolution();
    /// Replaces the title page by the editor windows and enables the commands for them.
    void actualizaMenuesyBotones();
    /// Enables the commands that the active editor window can take just now.
    void actualizaMenuesyBotones2();

    int DocCounter = 0;
    bool FirstPaint = true;
    QString m_startPage;
    Commands m_commands;
    QStackedWidget* m_client;
    Workspace* m_workspace;
    QActionGroup* m_windowList;
    TrecFiles* recFiles;
    std::vector<std::function<bool()>> m_closeQuestions;
};

} // namespace editor
