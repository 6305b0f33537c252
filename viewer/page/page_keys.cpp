#include "viewer/page/page_keys.h"

#include "platform/errors.h"
#include "viewer/main_window.h"
#include "viewer/page/button_bar.h"
#include "viewer/page/page_window.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace viewer {
namespace {

struct Shortcut {
    Qt::Key key;
    QToolButton* ButtonBar::*button;
};

/// Each presses its button, when that can be pressed, while Ctrl is held.
constexpr Shortcut shortcuts[] = {
    {Qt::Key_Left, &ButtonBar::ButPrevPag}, {Qt::Key_Right, &ButtonBar::ButNextPag},
    {Qt::Key_F, &ButtonBar::ButBuscar},     {Qt::Key_Delete, &ButtonBar::ButBuscar},
    {Qt::Key_P, &ButtonBar::PrintBtn},      {Qt::Key_2, &ButtonBar::PrintBtn},
    {Qt::Key_H, &ButtonBar::navBtn}};

void run(const Shortcut& shortcut, TForm1& window)
{
    QToolButton* button = window.barra->*shortcut.button;
    // Printing by key works even in a publication without the button.
    if (button == window.barra->PrintBtn)
        window.PrintBtnClick();
    else if (!window.inHelpMode())
        button->click();
}

/// In the page-number field and in a form's text fields Backspace has to delete.
bool takesText(const QWidget& control)
{
    return control.inherits("QLineEdit") || control.inherits("QPlainTextEdit");
}

} // namespace

PageKeys::PageKeys(TMain& main) : QObject(&main), m_main(main) {}

bool PageKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto& focused = *static_cast<QWidget*>(watched);
    TForm1* window = focused.window() == &m_main ? m_main.activePageWindow() : nullptr;
    if (!window)
        return false;
    bool handled = true;
    platform::reportingErrors(
        [&] { handled = FormKeyDown(*window, *static_cast<QKeyEvent*>(event), focused); });
    return handled;
}

bool PageKeys::FormKeyDown(TForm1& window, const QKeyEvent& key, const QWidget& focused)
{
    // The release that ends a shortcut may go to a dialog; the next fresh press cannot be missed.
    if (!key.isAutoRepeat())
        CtrlKeyHandled = false;
    if (CtrlKeyHandled)
        return true;

    if (key.key() == Qt::Key_Escape || (key.key() == Qt::Key_Backspace && !takesText(focused))) {
        window.navBtnClick();
        return true;
    }
    const auto* shortcut = std::ranges::find(shortcuts, key.key(), &Shortcut::key);
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier ||
        shortcut == std::end(shortcuts))
        return false;
    CtrlKeyHandled = true;
    run(*shortcut, window);
    return true;
}

} // namespace viewer
