#include "filelist/CFileItem.h"

#include "model/CBlockPool.h"

namespace {

// Never destroyed, so that records deleted during static destruction still
// find it.
CBlockPool& RecordPool()
{
    static CBlockPool* pool = new CBlockPool(sizeof(CFileItem));
    return *pool;
}

} // namespace

CFileItem::CFileItem() : CFileItem("") {}

CFileItem::CFileItem(const char* name) : m_name(name), m_size(0), m_lastWrite{0, 0}, m_hasDetails(TRUE) {}

void* CFileItem::operator new(std::size_t size)
{
    return size == sizeof(CFileItem) ? RecordPool().Allocate() : ::operator new(size);
}

void CFileItem::operator delete(void* pRecord, std::size_t size) noexcept
{
    if (size == sizeof(CFileItem))
        RecordPool().Release(pRecord);
    else
        ::operator delete(pRecord);
}
