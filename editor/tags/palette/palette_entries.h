#pragma once

#include "editor/tags/commands/numbered_commands.h"

#include <span>

namespace editor {

/// One line of a palette tree. Entries belong to the group above them unless they are top-level.
struct PaletteEntry {
    static constexpr TagCommandNumber group = 0;

    const char* text;
    TagCommandNumber number = group;
    bool topLevel = false;
};

std::span<const PaletteEntry> structureEntries();
std::span<const PaletteEntry> elementEntries();

} // namespace editor
