#pragma once

#include <QString>

#include <vector>

namespace engine {

/// The places that a viewer has shown, newest first.
class History {
public:
    struct Entry {
        QString file;
        QString title;
        qint64 position = 0;
    };

    const std::vector<Entry>& entries() const { return m_entries; }
    int current() const { return m_current; }

    /// Records the step from `left` to `reached`, which drops the entries that going back had
    /// passed over. False when there is nothing to record.
    bool add(const Entry& left, const Entry& reached, int maxCount);

    /// Keeps where the reader is in the current entry, unless that is not in a file.
    void updateCurrent(const Entry& shown);
    void setCurrent(int index) { m_current = index; }

private:
    std::vector<Entry> m_entries;
    int m_current = 0;
};

} // namespace engine
