#pragma once

#include "platform/errors.h"

#include <QAbstractButton>

class QLineEdit;

// What the viewer's windows have in common when they set up their controls.
namespace viewer {

/// The icon with that base name in resources/icons.
QIcon viewerIcon(const QString& name);

/// A new control whose `objectName` is `name`.
template <typename Control, typename... Arguments>
Control* named(const char* name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// Runs `command` on a click and reports what it throws.
template <typename Command>
void onClick(QAbstractButton* button, Command command)
{
    QObject::connect(button, &QAbstractButton::clicked, button,
                     platform::guarded(std::move(command)));
}

/// Shows the numbered text in the status panel while the mouse is over the control.
void setHint(QWidget* control, int textNumber);

/// As `setHint`, and shows it beside the mouse too.
void setPopUpHint(QWidget* control, int textNumber);

/// Lets only digits be typed or pasted.
void acceptDigitsOnly(QLineEdit* field);

/// Shows `title` as it is: Qt would take "[*]" in it for a placeholder.
void setPlainTitle(QWidget* window, QString title);

/// Puts the window with its frame in the middle of the screen, again once it has a frame.
void centreOnScreen(QWidget* window);

} // namespace viewer
