#pragma once

// One file of drive C: opened for reading only, read in pieces at any
// offset, so that a file of any size is shown without being read whole.
// Only regular files open: a directory, a device, a pipe or a socket is
// refused with a reason, so that nothing can block or read without end.

#include <cstddef>

#include "platform/core/CString.h"

class CReadOnlyFile
{
public:
    CReadOnlyFile() = default;
    ~CReadOnlyFile();
    CReadOnlyFile(const CReadOnlyFile&) = delete;
    CReadOnlyFile& operator=(const CReadOnlyFile&) = delete;

    // Opens a C: path ("C:\dir\name"); FALSE with the reason in rReason
    // ("Permission denied", "not a regular file") when it cannot be read.
    BOOL Open(LPCTSTR lpszPath, CString& rReason);
    void Close();
    BOOL IsOpen() const { return m_fd >= 0; }

    // The size when it was opened.
    ULONGLONG GetSize() const { return m_size; }
    // Reads up to count bytes at offset; the bytes read, 0 at or past the
    // end or on a read error.
    std::size_t ReadAt(ULONGLONG offset, void* pBuffer, std::size_t count) const;

private:
    int m_fd = -1;
    ULONGLONG m_size = 0;
};
