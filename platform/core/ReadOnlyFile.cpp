/*
 * Opens one regular file of drive C: and serves reads at any offset from it. Open turns the drive
 * path into a Linux path, and only after its checks have passed stores the descriptor and the size
 * that ReadAt works with. The object owns that descriptor until Close, the destructor or the next
 * Open.
 */
#include "platform/core/ReadOnlyFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/DrivePath.h"
#include "platform/core/TextTranslation.h"

CReadOnlyFile::~CReadOnlyFile()
{
    Close();
}

void CReadOnlyFile::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
}

// O_NONBLOCK: opening a pipe with no writer would otherwise wait for one;
// the descriptor is refused right after unless it is a regular file.
BOOL CReadOnlyFile::Open(LPCTSTR lpszPath, CString& rReason)
{
    // A failed Open therefore leaves no file open, not the earlier one.
    Close();
    DrivePath::SearchTarget target;
    if (lpszPath == nullptr || !DrivePath::ResolvePattern(lpszPath, target) || target.everything) {
        rReason = AfxTranslateText("not a file of drive C:");
        return FALSE;
    }
    const std::string path = target.directory + "/" + target.name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        rReason = std::strerror(errno);
        return FALSE;
    }
    struct stat info {};
    // Checked on the descriptor, not the path, so the file tested is the one read later.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        rReason = AfxTranslateText(S_ISDIR(info.st_mode) ? "a directory" : "not a regular file");
        ::close(fd);
        return FALSE;
    }
    m_fd = fd;
    m_size = static_cast<ULONGLONG>(info.st_size);
    return TRUE;
}

std::size_t CReadOnlyFile::ReadAt(ULONGLONG offset, void* pBuffer, std::size_t count) const
{
    if (m_fd < 0 || offset >= m_size || pBuffer == nullptr)
        return 0;
    auto* pBytes = static_cast<char*>(pBuffer);
    std::size_t done = 0;
    // pread may return less than asked, so it is repeated: at size 10, offset 8 and count 4 it
    // gives 2, then 0, and 2 is returned.
    while (done < count) {
        const ssize_t got = ::pread(m_fd, pBytes + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}
