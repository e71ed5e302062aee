#pragma once

// File enumeration, free space and file times in the shape of the desktop
// platform's file API, working on drive C: (a directory of the Linux file
// system: "/" or the one named by SKYLARK_DRIVE_C).

#include "platform/core/WinTypes.h"

// 100-nanosecond intervals since 1601-01-01 UTC, low half first.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01, FILE_ATTRIBUTE_HIDDEN = 0x02, FILE_ATTRIBUTE_SYSTEM = 0x04,
                       FILE_ATTRIBUTE_DIRECTORY = 0x10, FILE_ATTRIBUTE_ARCHIVE = 0x20, FILE_ATTRIBUTE_NORMAL = 0x80,
                       FILE_ATTRIBUTE_REPARSE_POINT = 0x400;

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
typedef WIN32_FIND_DATAA WIN32_FIND_DATA;
// dwReserved1 of a reported entry holds FIND_DATA_NO_DETAILS when the
// entry's status was not read (it could not be, as in a directory that may
// be read but not entered, or for a link that points nowhere, or a
// directories-only search did not need it):
// its size and times are then unknown, not 0. Otherwise it is 0.
#define FIND_DATA_NO_DETAILS 0x1u
typedef WIN32_FIND_DATAA* LPWIN32_FIND_DATAA;

// A search on drive C: (see platform/core/DrivePath.h for how paths and names
// map to Linux). The pattern's last component "*.*" or "*" (or nothing, as
// in "C:" and "C:\dir\") lists every entry of the directory, "." and ".."
// included; any other last component finds only the entry of exactly that
// name. Entries come in the drive's index order: "." and ".." first, then
// by name without regard to case (platform/NameOrder.h). A directory, or a link to
// one, carries FILE_ATTRIBUTE_DIRECTORY; names starting with a dot carry
// FILE_ATTRIBUTE_HIDDEN, entries without any write permission
// FILE_ATTRIBUTE_READONLY, and an entry with none of these is
// FILE_ATTRIBUTE_NORMAL. Sizes are the full 64 bits (0 for directories);
// ftCreationTime is the status-change time. Nothing but directories is ever
// opened. INVALID_HANDLE_VALUE when the directory cannot be read or nothing
// matches.
HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE handle);
#define FindFirstFile FindFirstFileA
#define FindNextFile FindNextFileA

// Closes a file-system search however the walk over it ends.
class CSearchHandle
{
public:
    explicit CSearchHandle(HANDLE handle) : m_handle(handle) {}
    ~CSearchHandle()
    {
        if (IsOpen())
            FindClose(m_handle);
    }
    CSearchHandle(const CSearchHandle&) = delete;
    CSearchHandle& operator=(const CSearchHandle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// A search that only asks for directories (FindExSearchLimitToDirectories)
// reports directories and links to directories only, and reads no file
// status where the directory entry itself tells that it is a directory: for
// those, sizes and times stay 0. This keeps a scan for subdirectories close
// to the cost of reading the directory. FindExSearchNameMatch behaves as
// FindFirstFileA. The info level and the flags change nothing here; the
// filter must be null.
enum FINDEX_INFO_LEVELS { FindExInfoStandard, FindExInfoBasic, FindExInfoMaxInfoLevel };
enum FINDEX_SEARCH_OPS {
    FindExSearchNameMatch,
    FindExSearchLimitToDirectories,
    FindExSearchLimitToDevices,
    FindExSearchMaxSearchOp
};
#define FIND_FIRST_EX_CASE_SENSITIVE 0x1
#define FIND_FIRST_EX_LARGE_FETCH 0x2
HANDLE FindFirstFileExA(LPCSTR pattern, FINDEX_INFO_LEVELS infoLevel, LPVOID data, FINDEX_SEARCH_OPS searchOp,
                        LPVOID searchFilter, DWORD flags);

// Whether drive C:'s directory can be read: TRUE, or FALSE with the one
// line that says why, naming the directory and the system's reason ("Drive
// C: (/srv/x) cannot be read: No such file or directory."), in a buffer of
// cchReason characters, cut to fit. Checked afresh on every call.
BOOL AfxCheckDriveC(LPSTR pszReason, int cchReason);

// Whether a directory path on drive C: ("C:\dir\sub") names no directory
// any more: the path, or a directory on the way to it, is missing or is
// something else now. A directory that is there but cannot be entered or
// read is not removed, nor is a path that cannot name anything on drive C:.
BOOL AfxIsDirectoryRemoved(LPCSTR path);

// The four counts of the drive's file system (statvfs of its directory): a
// cluster is one fragment, told as 512-byte sectors where it divides evenly;
// cluster counts beyond 32 bits are clamped to 0xFFFFFFFF. Free clusters are
// those available to the calling user. Their 32-bit product wraps on large
// disks; GetDiskFreeSpaceExA gives the figure whole.
BOOL GetDiskFreeSpaceA(LPCSTR root, DWORD* sectorsPerCluster, DWORD* bytesPerSector, DWORD* freeClusters,
                       DWORD* totalClusters);

// Shifts by the local zone's offset in force at that instant (clamped to the
// file-time range).
BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
// Calendar fields of the proleptic Gregorian calendar; FALSE for a time
// above 0x7FFFFFFFFFFFFFFF.
BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields);
// -1, 0 or 1.
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

// The 64-bit free-space query: bytes available to the calling user, total
// bytes and total free bytes of the drive whose root is given. The 32-bit
// product of GetDiskFreeSpaceA wraps on any modern disk; callers that show
// a figure use this one.
BOOL GetDiskFreeSpaceExA(LPCSTR root, ULONGLONG* freeBytesAvailable, ULONGLONG* totalBytes, ULONGLONG* totalFreeBytes);
