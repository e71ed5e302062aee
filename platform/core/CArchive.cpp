#include "platform/core/CArchive.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CArchive::~CArchive()
{
    CloseFile();
}

void CArchive::CloseFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

BOOL CArchive::ReadFile(LPCTSTR lpszPathName)
{
    CloseFile();
    if (lpszPathName == nullptr || !IsLoading())
        return FALSE;
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the
    // file is refused below unless it is a regular one.
    const int fd = ::open(lpszPathName, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FALSE;
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return FALSE;
    }
    // The reason a document's message names: a directory, or a file that
    // is no file to read (a FIFO, a device).
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        errno = S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP;
        return FALSE;
    }
    m_fd = fd;
    return TRUE;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    auto* bytes = static_cast<BYTE*>(lpBuf);
    UINT count = 0;
    while (m_fd >= 0 && count < nMax) {
        const ssize_t got = ::read(m_fd, bytes + count, nMax - count);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        count += static_cast<UINT>(got);
    }
    return count;
}

void CArchive::Write(const void* lpBuf, UINT nCount)
{
    const auto* bytes = static_cast<const BYTE*>(lpBuf);
    m_bytes.insert(m_bytes.end(), bytes, bytes + nCount);
}
