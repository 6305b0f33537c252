#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/// The installed family that stands for a font name: Liberation for "Times New Roman",
/// "Courier New", "Arial" and "MS Sans Serif", the desktop's font for "System". Other names stay.
QString fontFamily(const QString& name);

/// The installed families, each once and without its foundry, and those five names, sorted.
QStringList fontNames();

} // namespace platform
