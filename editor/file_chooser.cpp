/*
 * Shows the open dialog and reduces its outcome to one string, either a path or `cancelled`.
 */
#include "editor/file_chooser.h"

#include "platform/desktop.h"
#include "platform/file_names.h"
#include "shared/utilities.h"

namespace editor {

QString OPENDia(const QString& filter)
{
    using namespace platform;
    const auto choice = desktop().chooseFiles({.filter = filter, .defaultExtension = "htm"});
    if (!choice)
        return cancelled;
    const QString& path = choice->paths.front();
    // The question comes up only when `FileAvailable` gives false; any answer but Yes then counts
    // as cancelling.
    const bool accepted =
        shared::FileAvailable(path) ||
        ask(MessageKind::Warning, "File not exists. Continue?", Buttons::YesCancel) == Answer::Yes;
    return accepted ? lowerCasePath(path) : cancelled;
}

} // namespace editor
