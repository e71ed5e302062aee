#pragma once

#include <malloc.h>

#include <cstddef>

// Bytes handed out by malloc, the large blocks it maps separately included.
inline std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
