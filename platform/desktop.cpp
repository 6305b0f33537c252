/*
 * Routes messages, questions and beeps through one current Desktop, the Qt one unless a
 * replacement is set. The show functions are questions with a lone OK button whose answer is
 * dropped. BusyCursor goes to Qt directly.
 */
#include "platform/desktop.h"

#include "platform/qt_desktop.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {
namespace {

Desktop* replacementDesktop = nullptr;

} // namespace

Desktop& desktop()
{
    // Built on the first call, even while a replacement is in force.
    static QtDesktop real;
    return replacementDesktop ? *replacementDesktop : real;
}

void setDesktop(Desktop* replacement)
{
    // Only the pointer is kept, so the replacement must outlive its use here.
    replacementDesktop = replacement;
}

void showInformation(const QString& text)
{
    ask(MessageKind::Information, text, Buttons::Ok);
}

void showWarning(const QString& text)
{
    ask(MessageKind::Warning, text, Buttons::Ok);
}

void showError(const QString& text)
{
    ask(MessageKind::Error, text, Buttons::Ok);
}

Answer ask(MessageKind kind, const QString& text, Buttons buttons,
           std::optional<Answer> enterAnswer)
{
    return desktop().messageBox(
        {.kind = kind, .text = text, .buttons = buttons, .enterAnswer = enterAnswer});
}

void beep()
{
    desktop().beep();
}

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    // Qt stacks override cursors, so nested instances each undo one level.
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
