#include "model/CDirEntry.h"

#include <algorithm>

#include "model/CBlockPool.h"

namespace {

// Never destroyed, so entries deleted during static destruction still find it.
CBlockPool& EntryPool()
{
    static CBlockPool* pool = new CBlockPool(sizeof(CDirEntry));
    return *pool;
}

} // namespace

void* CDirEntry::operator new(std::size_t size)
{
    return size == sizeof(CDirEntry) ? EntryPool().Allocate() : ::operator new(size);
}

void CDirEntry::operator delete(void* pEntry, std::size_t size) noexcept
{
    if (size == sizeof(CDirEntry))
        EntryPool().Release(pEntry);
    else
        ::operator delete(pEntry);
}

// Boxes above the first sixty-fourth (and a reference of no height) get the
// darkest colour, as if they stood on the first step.
void CDirEntry::SetColourFromPosition(const RECT& reference)
{
    const LONG height = reference.bottom - reference.top;
    const double steps = height > 0 ? 64.0 * (static_cast<double>(m_box.top) / height) : 0.0;
    const int n = steps >= 65.0 ? 65 : std::max(1, static_cast<int>(steps));
    const int k = 4 * (n - 1);
    m_colour = RGB(std::min(255, 70 + k), std::min(255, 50 + k), std::min(255, k));
}
