/*
 * Keeps visited places newest first, with an index to the one shown; a new step first saves the
 * place being left, then drops the entries newer than it.
 */
#include "engine/view/history.h"

namespace engine {

bool History::add(const Entry& left, const Entry& reached, int maxCount)
{
    const bool samePlace = left.file == reached.file && left.position == reached.position;
    if (maxCount <= 0 || reached.file.isEmpty() || samePlace)
        return false;
    if (!left.file.isEmpty()) {
        updateCurrent(left);
        // With `m_current` 2, entries 0 and 1 go and the place just left becomes the first.
        m_entries.erase(m_entries.begin(), m_entries.begin() + m_current);
    }
    m_current = 0;
    m_entries.insert(m_entries.begin(), reached);
    if (std::ssize(m_entries) > maxCount)
        m_entries.erase(m_entries.begin() + maxCount);
    return true;
}

void History::updateCurrent(const Entry& shown)
{
    if (!m_entries.empty() && !shown.file.isEmpty())
        m_entries[m_current] = shown;
}

} // namespace engine
