#pragma once

#include "editor/tags/commands/tag_context.h"

#include <QStringList>

namespace editor {

/// The number by which the palette names a tag command.
using TagCommandNumber = int;

/// The palette's captions, without their leading blanks, and the number of each as text.
struct CommandLists {
    QStringList CommandNames;
    QStringList CommandNumbers;
};

/// Empty for a number that names no command.
TagCommand numberedCommand(TagCommandNumber number);

/// Runs the command with this palette caption and makes the caption the window's title.
void comandos(const TagContext& context, const CommandLists& lists, const QString& caption);

} // namespace editor
