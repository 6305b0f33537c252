#pragma once

#include "editor/shell/commands.h"
#include "editor/tags/commands/tag_context.h"

namespace editor {

/// A menu item that gives a tag command, a submenu of such items or, left empty, a separator.
struct TagMenuItem {
    const char* caption = nullptr;
    TagCommand command{};
    const char* hint = nullptr;
    const char* shortcut = nullptr;
    /// The tool bar button that gives the same command.
    std::optional<Command> button{};
    std::vector<TagMenuItem> items{};
};

/// The tag items of each of the main window's menus.
std::map<Command, std::vector<TagMenuItem>> tagMenus();

} // namespace editor
