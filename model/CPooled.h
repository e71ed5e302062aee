#pragma once

#include <cstddef>
#include <new>

#include "model/CBlockPool.h"

// A base that gives class T its own pool of blocks (see CBlockPool): for
// objects made and deleted by the thousand on every rescan or refill. A
// class derived from T is bigger and goes to the general allocator.
template <class T>
class CPooled
{
public:
    static void* operator new(std::size_t size) { return size == sizeof(T) ? Pool().Allocate() : ::operator new(size); }
    static void operator delete(void* pBlock, std::size_t size) noexcept
    {
        if (size == sizeof(T))
            Pool().Release(pBlock);
        else
            ::operator delete(pBlock);
    }

private:
    // Never destroyed, so that objects deleted during static destruction
    // still find it.
    static CBlockPool& Pool()
    {
        static CBlockPool* pool = new CBlockPool(sizeof(T));
        return *pool;
    }
};
