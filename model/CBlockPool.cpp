/*
 * Serves equal-sized blocks from a last-in, first-out free list threaded through the free blocks
 * themselves. Allocate pops the head, after AddChunk has refilled an empty list; Release pushes
 * the block back through PushFree. When kPooling is false, both go straight to the general
 * allocator and the list stays empty.
 */
#include "model/CBlockPool.h"

#include <algorithm>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kBlocksPerChunk = 1024;

// Integer division drops the remainder: size 20 with alignment 16 gives 35 / 16 * 16 = 32, while
// 32 stays 32.
std::size_t RoundUp(std::size_t size, std::size_t alignment)
{
    return (size + alignment - 1) / alignment * alignment;
}

} // namespace

// A free block stores its link in its own bytes, so even a one-byte request needs room for a
// CFreeBlock.
CBlockPool::CBlockPool(std::size_t blockSize)
    : m_blockSize(RoundUp(std::max(blockSize, sizeof(CFreeBlock)), alignof(std::max_align_t)))
{}

void* CBlockPool::Allocate()
{
    if (!kPooling)
        return ::operator new(m_blockSize);
    if (m_pFree == nullptr)
        AddChunk();
    CFreeBlock* block = m_pFree;
    m_pFree = block->pNext;
    return block;
}

void CBlockPool::Release(void* block) noexcept
{
    if (block == nullptr)
        return;
    if (!kPooling) {
        ::operator delete(block);
        return;
    }
    PushFree(block);
}

void CBlockPool::PushFree(void* block) noexcept
{
    auto* freed = static_cast<CFreeBlock*>(block);
    freed->pNext = m_pFree;
    m_pFree = freed;
}

// The chunk stays linked from the pool for good, so its memory stays
// reachable and is never taken for a leak.
void CBlockPool::AddChunk()
{
    const std::size_t header = RoundUp(sizeof(CChunk), alignof(std::max_align_t));
    char* memory = static_cast<char*>(::operator new(header + kBlocksPerChunk * m_blockSize));
    auto* chunk = reinterpret_cast<CChunk*>(memory);
    chunk->pNext = m_pChunks;
    m_pChunks = chunk;
    // Pushing the last block first leaves block 0 on top, so a fresh chunk is handed out in
    // ascending address order.
    for (std::size_t i = kBlocksPerChunk; i-- > 0;)
        PushFree(memory + header + i * m_blockSize);
}
