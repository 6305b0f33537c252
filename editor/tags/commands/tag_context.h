#pragma once

#include <QString>

#include <functional>

class QStatusBar;
class QWidget;

namespace editor {

class Memo;
class TTablaExpNet;

/// What a tag command works with.
struct TagContext {
    /// The source of the active editor window.
    Memo& memo;
    /// The owner of the command's dialog.
    QWidget* window;
    QStatusBar& status;
    TTablaExpNet& TablaExpNet;
    /// The keys that were held when the command was given.
    Qt::KeyboardModifiers shiftState;
};

using TagCommand = std::function<void(const TagContext&)>;

/// The command that calls `function` with the context, or with its memo, and `arguments`.
template <typename Function, typename... Arguments>
TagCommand call(Function function, Arguments... arguments)
{
    return [=](const TagContext& context) {
        if constexpr (std::is_invocable_v<Function, Memo&, Arguments...>)
            function(context.memo, arguments...);
        else
            function(context, arguments...);
    };
}

} // namespace editor
