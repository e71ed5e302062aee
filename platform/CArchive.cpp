/*
 * Keeps a file's bytes in memory with a read position: ReadFile fills the buffer and rewinds, Read
 * copies out and advances, Write appends.
 */
#include "platform/CArchive.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

BOOL CArchive::ReadFile(LPCTSTR lpszPathName)
{
    if (lpszPathName == nullptr || !IsLoading())
        return FALSE;
    std::error_code error;
    if (std::filesystem::is_directory(lpszPathName, error))
        return FALSE;
    std::ifstream in(lpszPathName, std::ios::binary);
    if (!in)
        return FALSE;
    m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The bytes were just replaced; a position left past the new end would make the subtraction in
    // Read wrap around.
    m_readPos = 0;
    return !in.bad();
}

// With 10 bytes left, asking for 16 copies 10 and returns 10; the next call returns 0.
UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    const std::size_t available = m_bytes.size() - m_readPos;
    const std::size_t count = nMax < available ? nMax : available;
    if (count > 0)
        std::memcpy(lpBuf, m_bytes.data() + m_readPos, count);
    m_readPos += count;
    return static_cast<UINT>(count);
}

void CArchive::Write(const void* lpBuf, UINT nCount)
{
    const auto* bytes = static_cast<const BYTE*>(lpBuf);
    m_bytes.insert(m_bytes.end(), bytes, bytes + nCount);
}
