#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/// Starts the program `name`, sought in the current folder, the running program's folder and then
/// the PATH. No shell sees the arguments. False when it cannot be found or started.
bool startProgram(const QString& name, const QStringList& arguments);

/// Starts the desktop's editor for plain text, on `file` unless that is empty.
bool startTextEditor(const QString& file);

/// Hands a file to the program that the desktop opens its type with.
bool openWithDesktop(const QString& file);

} // namespace platform
