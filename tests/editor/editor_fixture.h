#pragma once

#include "editor/shell/main_window.h"
#include "editor/text/memo.h"
#include "editor/window/editor_window.h"
#include "tests/support/sandbox.h"

namespace editor {

/// A test on the running editor.
class EditorFixture : public support::Sandbox {
protected:
    /// Shows a new main window and waits until it has done the work of its first paint.
    void start(const QString& startPage = {});
    /// Writes a page and opens it, in an editor that is started if need be.
    Tedicion& openPage(const QString& name, const QByteArray& bytes);

    /// The memo of the active editor window.
    Memo& memo() const;
    /// Chooses a command, which must be enabled.
    void run(Command command) const;
    /// Presses a key combination such as "Ctrl+S" in the main window.
    void press(const char* keys) const;
    void type(const QString& text) const;

    std::unique_ptr<TMain> main;
};

} // namespace editor
