#pragma once

// A document's storage stream: a loading archive reads the file it was
// opened on as the document asks for bytes, a storing archive collects the
// bytes the document writes and the document decides where they go (see
// CDocument::OnSaveDocument).

#include <vector>

#include "platform/core/WinTypes.h"

class CDocument;

class CArchive
{
public:
    enum Mode : UINT { store = 0, load = 1 };

    explicit CArchive(UINT nMode) : m_nMode(nMode) {}
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsStoring() const { return m_nMode == store; }
    BOOL IsLoading() const { return m_nMode == load; }

    // Loading: opens a regular file for reading; FALSE for anything else
    // (missing, unreadable, a directory, a FIFO, a device or a socket), so
    // that opening never blocks and never reads without end. Nothing is
    // read until the document asks.
    BOOL ReadFile(LPCTSTR lpszPathName);
    // Bytes from the loaded file; the count actually read (0 at the end).
    UINT Read(void* lpBuf, UINT nMax);
    // Storing: appends to what will be written.
    void Write(const void* lpBuf, UINT nCount);
    const std::vector<BYTE>& GetStoredBytes() const { return m_bytes; }

    CDocument* m_pDocument = nullptr;

private:
    void CloseFile();

    UINT m_nMode;
    std::vector<BYTE> m_bytes;
    int m_fd = -1;
};
