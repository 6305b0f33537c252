#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace shared {

template <typename Meaning>
struct Word {
    std::string_view name{};
    Meaning meaning{};
};

/// A hash table of names that is filled at compile time. Names are matched as written.
template <typename Meaning>
class Dictionary {
public:
    constexpr Dictionary(std::initializer_list<Word<Meaning>> words)
    {
        for (const Word<Meaning>& word : words)
            m_slots[slotOf(word.name)] = word;
    }

    Meaning find(std::string_view name, Meaning otherwise) const
    {
        const Word<Meaning>& word = m_slots[slotOf(name)];
        return word.name.empty() ? otherwise : word.meaning;
    }

private:
    static constexpr std::size_t slotCount = 256;

    /// The slot that holds `name`, or the free one where it belongs.
    constexpr std::size_t slotOf(std::string_view name) const
    {
        std::size_t hash = 0;
        for (const char letter : name)
            hash = hash * 31 + static_cast<unsigned char>(letter);
        std::size_t slot = hash % slotCount;
        while (!m_slots[slot].name.empty() && m_slots[slot].name != name)
            slot = (slot + 1) % slotCount;
        return slot;
    }

    std::array<Word<Meaning>, slotCount> m_slots{};
};

} // namespace shared
