#pragma once

#include "editor/shell/commands.h"
#include "editor/text/change_tracker.h"
#include "editor/window/appearance.h"
#include "editor/window/page_file.h"

#include <QMdiSubWindow>

class QStackedLayout;

namespace engine {
class TPageView;
}

namespace editor {

class EditorSearch;
class Memo;

/// The window of one page: its source in a memo or, in the same place, its rendering.
class Tedicion : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit Tedicion(EditorAppearance appearance);

    /// What `nombre` holds in a window that has no path.
    static constexpr QLatin1String noPath{"nombre"};

    /// The page's native absolute path, whatever the caption shows. A name without an extension
    /// stands for a page that was never saved.
    QString nombre = noPath;

    Memo& Memo1() const { return *m_memo; }
    engine::TPageView& Viewer() const { return *m_viewer; }
    EditorSearch& search() const { return *m_search; }
    /// The area inside the frame; panels that float over the page are its children.
    QWidget& client() const { return *widget(); }

    bool showsRendering() const;
    /// Shows the viewer in place of the memo, or the memo again, and gives it the keyboard.
    void showRendering(bool rendering);

    /// Which needs of the commands this window meets just now.
    Needs available() const;
    bool isModified() const { return m_changes.isModified(); }
    bool isClosed() const { return m_closed; }

    /// Replaces the text by one that counts as saved.
    void load(QStringView text);
    /// Shows the page `path` as it was read: `bytes`, which count as saved.
    void openFile(const QString& path, QByteArrayView bytes);
    /// For a window that shows a copy of `other`'s page: its file is as `other` last saw it.
    void seeFileAs(const Tedicion& other) { m_seenFile = other.m_seenFile; }
    /// Replaces the text by one that is in no file, with nothing to undo. Like a loaded page it
    /// may be longer than a page, and only saving it is refused; closing the window asks first.
    void loadUnsaved(QStringView text);
    /// Takes the present text as saved, with nothing to undo.
    void forgetChanges();
    /// Makes `path` the page's file and the window's caption, and its folder the current one.
    void setPath(const QString& path);

    /// Records an undo step.
    void Memo1Change();
    /// Undo.
    void Deshacer1Click();
    /// Save. True when the page was written.
    bool Grabar1Click();
    /// Save as. True when the page was written.
    bool Grabarcomo1Click();
    /// Writes the text to `path`. A failure, or a text too long for a page, is shown and gives
    /// false.
    bool grabar(const QString& path) const;
    /// Print.
    void Imprimir1Click();
    /// These two ask for the font and the background colour, which go into `forNewWindows` too.
    void Font(EditorAppearance& forNewWindows);
    void Colordefondo1Click(EditorAppearance& forNewWindows);

    /// Makes the window fill the room between the tool bar and the status line.
    void ajustaVentana();
    /// Makes the page's folder the current one, if it can still be entered.
    void FormActivate() const;
    /// Offers to save a modified page. True when its text may be given up.
    bool FormCloseQuery();
    /// For a window that has already answered `FormCloseQuery`.
    void closeUnasked();

signals:
    /// `available()` may have changed.
    void stateChanged();
    /// The author picked this name in "Save as", whether or not the page is then written.
    void nameChosen(const QString& path);
    /// The window is about to be freed.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    /// Writes the page and notes whether it is now saved.
    bool saveTo(const QString& path);

    EditorAppearance m_appearance;
    Memo* m_memo;
    engine::TPageView* m_viewer;
    QStackedLayout* m_views;
    EditorSearch* m_search;
    ChangeTracker m_changes;
    SeenFile m_seenFile;
    bool m_closeAgreed = false;
    bool m_closed = false;
};

} // namespace editor
