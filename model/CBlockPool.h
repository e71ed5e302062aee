#pragma once

#include <cstddef>

// A recycler of equal-sized memory blocks for objects that come and go by
// the thousand (directory entries, list nodes, the buffers of short texts):
// blocks are carved from large chunks and freed blocks are kept for the next
// allocation, so that refilling a level costs no trip to the general
// allocator per object.
// Memory is kept for the life of the process; the pools are used on the
// user-interface thread only.
//
// Under AddressSanitizer every block goes to the general allocator instead,
// so that the sanitizer still sees each object's lifetime.
class CBlockPool
{
public:
    explicit CBlockPool(std::size_t blockSize);
    CBlockPool(const CBlockPool&) = delete;
    CBlockPool& operator=(const CBlockPool&) = delete;

    void* Allocate();
    void Release(void* block) noexcept;

private:
    struct CFreeBlock {
        CFreeBlock* pNext;
    };
    // A chunk's header; its blocks follow it.
    struct CChunk {
        CChunk* pNext;
    };

    void AddChunk();
    // Links a block into the free list, whether pooling or not.
    void PushFree(void* block) noexcept;

    std::size_t m_blockSize;
    CFreeBlock* m_pFree = nullptr;
    CChunk* m_pChunks = nullptr;
};
