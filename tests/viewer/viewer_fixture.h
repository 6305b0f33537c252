#pragma once

#include "tests/support/sandbox.h"
#include "viewer/main_window.h"
#include "viewer/page/button_bar.h"
#include "viewer/page/page_window.h"

namespace viewer {

/// A test of the whole viewer on a publication in the current folder.
class ViewerTest : public support::Sandbox {
protected:
    enum class Pages { Plain, Scrambled };

    /// Writes "Book.PUB" without a splash and its pages "p1" and on, titled "Title 1" and on.
    /// `options` are further lines of the header, separated by bars: "[goto]|on".
    void writePublication(const QByteArrayList& bodies, const QByteArray& options = {},
                          Pages pages = Pages::Plain, const QString& folder = {}) const;

    /// Starts the viewer and waits for the first page window.
    void start();
    /// Starts it on `count` pages that are long enough to scroll.
    void startWithPages(int count, const QByteArray& options = {}, Pages pages = Pages::Plain);

    /// The active page window.
    TForm1& window() const;
    ButtonBar& bar() const { return *window().barra; }

    /// Sends the key to the control that has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Chooses an item of the active window's pop-up menu. False when the menu does not have it.
    bool chooseFromMenu(const QString& item) const;

    TMain main;
};

} // namespace viewer
