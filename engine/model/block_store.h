#pragma once

#include "engine/model/block.h"

#include <cstddef>
#include <vector>

namespace engine {

/// Makes blocks one after another in large chunks, so that blocks that are made in large numbers
/// and laid out together lie together in memory. Its blocks are destroyed like any other; the
/// chunks are freed with the store or by `release`.
class BlockStore {
public:
    template <typename Block, typename... Arguments>
    std::unique_ptr<Block> make(Arguments&&... arguments)
    {
        void* const storage = allocate(sizeof(Block));
        std::unique_ptr<Block> block(new (storage) Block(std::forward<Arguments>(arguments)...));
        block->m_stored.inStore = true;
        return block;
    }

    /// Only once none of its blocks is left.
    void release();

private:
    void* allocate(std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::size_t m_used = 0;
};

} // namespace engine
