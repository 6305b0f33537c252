/*
 * Hands out memory by moving an offset through the last chunk, and frees all chunks together.
 */
#include "engine/model/block_store.h"

namespace engine {
namespace {

constexpr std::size_t chunkSize = 64 * 1024;

} // namespace

void* BlockStore::allocate(std::size_t size)
{
    constexpr std::size_t alignment = alignof(std::max_align_t);
    // Rounded up to keep the next block aligned: with an alignment of 16, 40 bytes become 48.
    size = (size + alignment - 1) / alignment * alignment;
    if (m_chunks.empty() || m_used + size > chunkSize) {
        // A request larger than a chunk gets one of its own size.
        m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(std::max(size, chunkSize)));
        m_used = 0;
    }
    void* const storage = m_chunks.back().get() + m_used;
    m_used += size;
    return storage;
}

void BlockStore::release()
{
    m_chunks.clear();
    m_used = 0;
}

} // namespace engine
