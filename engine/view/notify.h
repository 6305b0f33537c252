#pragma once

#include <functional>

namespace engine {

/// Calls an event's handler, if it has one. The call is made on a copy, because the handler may
/// replace itself or destroy the object that holds it.
template <typename Signature, typename... Arguments>
void notify(const std::function<Signature>& event, Arguments&&... arguments)
{
    if (event)
        std::function<Signature>{event}(std::forward<Arguments>(arguments)...);
}

} // namespace engine
