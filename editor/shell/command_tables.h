#pragma once

#include "editor/shell/commands.h"

#include <optional>

namespace editor {

struct MenuItem {
    Command command = Command::Separator;
    const char* caption = nullptr;
    Needs needs = NeedsNothing;
    const char* hint = nullptr;
    const char* shortcut = nullptr;
    const char* icon = nullptr;
};

struct ToolButton {
    Command command = Command::Separator;
    const char* icon = nullptr;
    Needs needs = NeedsNothing;
    const char* hint = nullptr;
    /// The menu item that the button presses.
    std::optional<Command> sameAs{};
};

/// The items of the menu bar and of each menu. The tag commands add theirs behind these.
const std::map<Command, std::vector<MenuItem>>& menuTable();

const std::vector<ToolButton>& toolBarTable();

} // namespace editor
