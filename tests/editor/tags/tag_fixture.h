#pragma once

#include "tests/editor/editor_fixture.h"

#include <QDialog>

namespace editor {

/// What the user does in a dialog, as "control=value" or, for a click, "control".
using Entries = QStringList;

/// A running editor with one page. Pages are written with "|" for the caret, "{" and "}" around
/// the selection and "\n" for a line end.
class TagFixture : public EditorFixture {
protected:
    TagFixture();

    void setPage(QString marked) const;
    QString page() const;

    /// The menu item at a path of captions such as "Style/List/Ordered".
    QAction& item(const QString& path) const;

    /// Runs `command`, and `user` in the dialog that it opens; one that stays open is cancelled.
    /// Gives the dialog's caption, or a null text when none opened.
    QString withDialog(const std::function<void()>& command,
                       const std::function<void(QDialog&)>& user) const;
    /// Chooses a menu item, makes the entries in its dialog and presses OK.
    QString choose(const QString& path, const Entries& entries = {}) const;
    QString inDialogOf(const QString& path, const std::function<void(QDialog&)>& user) const;

    static void enter(QWidget& dialog, const Entries& entries);

    template <typename Control = QWidget>
    static Control& control(const QWidget& window, const QString& name)
    {
        auto* found = window.findChild<Control*>(name);
        if (!found)
            throw std::logic_error("No control " + name.toStdString());
        return *found;
    }
};

} // namespace editor
