#pragma once

// File enumeration, free space and file times in the shape of the desktop
// platform's file API, working on drive C: (a directory of the Linux file
// system: "/" or the one named by SKYLARK_DRIVE_C).

#include "platform/WinTypes.h"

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

enum : DWORD {
    FILE_ATTRIBUTE_READONLY = 0x01,
    FILE_ATTRIBUTE_HIDDEN = 0x02,
    FILE_ATTRIBUTE_SYSTEM = 0x04,
    FILE_ATTRIBUTE_DIRECTORY = 0x10,
    FILE_ATTRIBUTE_ARCHIVE = 0x20,
    FILE_ATTRIBUTE_NORMAL = 0x80,
};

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
typedef WIN32_FIND_DATAA* LPWIN32_FIND_DATAA;

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data);
BOOL FindNextFileA(HANDLE search, WIN32_FIND_DATAA* data);
BOOL FindClose(HANDLE search);
#define FindFirstFile FindFirstFileA

// How many searches FindFirstFileA and FindFirstFileExA were asked to open
// since the program started, whether they succeeded or not; for tests and
// tools that check when the file system is read.
int AfxGetSearchCount();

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
HANDLE FindFirstFileExA(LPCSTR pattern, FINDEX_INFO_LEVELS infoLevel, LPVOID data,
                        FINDEX_SEARCH_OPS searchOp, LPVOID searchFilter, DWORD flags);
#define FindNextFile FindNextFileA

BOOL GetDiskFreeSpaceA(LPCSTR root, DWORD* sectorsPerCluster, DWORD* bytesPerSector,
                       DWORD* freeClusters, DWORD* totalClusters);

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields);
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

// The 64-bit free-space query: bytes available to the calling user, total
// bytes and total free bytes of the drive whose root is given. The 32-bit
// product of GetDiskFreeSpaceA wraps on any modern disk; callers that show
// a figure use this one.
BOOL GetDiskFreeSpaceExA(LPCSTR root, ULONGLONG* freeBytesAvailable, ULONGLONG* totalBytes,
                         ULONGLONG* totalFreeBytes);
