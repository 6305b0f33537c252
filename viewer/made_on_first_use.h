#pragma once

#include <functional>
#include <utility>

namespace viewer {

/// A window that is made when something first uses it rather than at start, so that the first
/// page shows sooner.
template <typename Window>
class MadeOnFirstUse {
public:
    explicit MadeOnFirstUse(std::function<Window*()> make) : m_make(std::move(make)) {}

    Window* operator->() const { return get(); }
    /// Converts as the window's pointer would.
    operator Window*() const { return get(); }

    /// Null while nothing has used it.
    Window* made() const { return m_window; }

private:
    Window* get() const
    {
        if (!m_window)
            m_window = m_make();
        return m_window;
    }

    std::function<Window*()> m_make;
    mutable Window* m_window = nullptr;
};

} // namespace viewer
