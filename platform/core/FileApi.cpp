/*
 * Answers the desktop platform's file-search, free-space and file-time calls with Linux ones.
 * Paths from callers go through DrivePath, which turns them into Linux paths before any system
 * call sees them. A search lives in a heap-allocated DirectorySearch whose pointer is the handle
 * itself, so a successful first call must be paired with FindClose, which deletes it. The
 * file-time functions touch no path and do their arithmetic on the 64-bit counts that FileTimeMath
 * makes from the two halves.
 */
#include "platform/core/FileApi.h"

#include "platform/core/private/DirectorySearch.h"
#include "platform/core/DrivePath.h"
#include "platform/core/TextTranslation.h"
#include "platform/core/private/FileTimeMath.h"
#include "platform/core/private/TimeZone.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// The cast is unchecked, so the handle must be one that StartSearch returned and FindClose has not
// yet deleted. Null and INVALID_HANDLE_VALUE are sorted out before IsValid reads the object.
DirectorySearch* SearchOf(HANDLE handle)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return nullptr;
    auto* search = static_cast<DirectorySearch*>(handle);
    return search->IsValid() ? search : nullptr;
}

HANDLE StartSearch(LPCSTR pattern, WIN32_FIND_DATAA* data, bool directoriesOnly)
{
    DrivePath::SearchTarget target;
    if (data == nullptr || !DrivePath::ResolvePattern(pattern, target))
        return INVALID_HANDLE_VALUE;
    DirectorySearch* search = DirectorySearch::Open(target.directory, target.name, directoriesOnly);
    if (search == nullptr)
        return INVALID_HANDLE_VALUE;
    // The first entry is fetched here because callers expect data filled on success. With nothing
    // to report, no handle goes out, so the search has to be deleted on the spot.
    if (!search->Next(*data)) {
        delete search;
        return INVALID_HANDLE_VALUE;
    }
    return search;
}

// A null root means drive C:. The result is false both when the path does not resolve and when
// statvfs fails, and info may be used only after true.
bool StatDrive(LPCSTR root, struct statvfs& info)
{
    std::string path;
    return DrivePath::ResolveDirectory(root == nullptr ? "C:" : root, path) && ::statvfs(path.c_str(), &info) == 0;
}

DWORD Clamp32(std::uint64_t value)
{
    return static_cast<DWORD>(std::min<std::uint64_t>(value, 0xFFFFFFFFu));
}

// Days since 1970-01-01 to a proleptic Gregorian date, in 64-bit arithmetic
// over 400-year eras.
void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day)
{
    // Moves day 0 from 1970-01-01 to 0000-03-01. With years starting in March, the leap day falls
    // at the very end of a year and month lengths need no special case.
    days += 719468;
    // Division truncates toward zero, so negative days are lowered first to round down: day -1
    // gives era -1, not 0.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes out the leap days so that 365 divides evenly. For 1970-01-01 dayOfEra is 135080, and
    // (135080 - 92 + 3 - 0) / 365 gives year 369 of era 4.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March on span 153 days, which gives the month from 0 for March. Day 306 of
    // the year gives 10, that is January, and day 1.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February close the March-based year but belong to the next calendar year: 369 +
    // 1600 + 1 = 1970.
    year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data)
{
    return StartSearch(pattern, data, false);
}

HANDLE FindFirstFileExA(LPCSTR pattern, FINDEX_INFO_LEVELS infoLevel, LPVOID data, FINDEX_SEARCH_OPS searchOp,
                        LPVOID searchFilter, DWORD flags)
{
    // Limiting to devices is refused along with any filter. Whatever the info level, data must
    // point to a WIN32_FIND_DATAA.
    if (searchFilter != nullptr || (searchOp != FindExSearchNameMatch && searchOp != FindExSearchLimitToDirectories))
        return INVALID_HANDLE_VALUE;
    return StartSearch(pattern, static_cast<WIN32_FIND_DATAA*>(data), searchOp == FindExSearchLimitToDirectories);
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* data)
{
    DirectorySearch* search = SearchOf(handle);
    return search != nullptr && data != nullptr && search->Next(*data) ? TRUE : FALSE;
}

BOOL FindClose(HANDLE handle)
{
    DirectorySearch* search = SearchOf(handle);
    delete search;
    return search != nullptr ? TRUE : FALSE;
}

BOOL AfxCheckDriveC(LPSTR pszReason, int cchReason)
{
    const std::string root = DrivePath::DriveRoot();
    // Really opening the directory tests read permission and existence at once, and O_DIRECTORY
    // makes a plain file fail too.
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return TRUE;
    }
    // Saved at once, since the translation and formatting below may change errno.
    const int error = errno;
    if (pszReason != nullptr && cchReason > 0)
        std::snprintf(pszReason, static_cast<std::size_t>(cchReason), "%s",
                      static_cast<LPCTSTR>(AfxFormatTranslated("Drive C: (%s) cannot be read: %s.", root.c_str(),
                                                               std::strerror(error))));
    return FALSE;
}

BOOL AfxIsDirectoryRemoved(LPCSTR path)
{
    std::string linuxPath;
    if (path == nullptr || !DrivePath::ResolveDirectory(path, linuxPath))
        return FALSE;
    struct stat status;
    // Links are followed, so a link to a directory still counts as one, while a link pointing
    // nowhere fails with ENOENT and counts as removed.
    if (::fstatat(AT_FDCWD, linuxPath.c_str(), &status, AT_NO_AUTOMOUNT) == 0)
        return S_ISDIR(status.st_mode) ? FALSE : TRUE;
    // Other errors, such as EACCES, do not prove that the directory is gone.
    return errno == ENOENT || errno == ENOTDIR ? TRUE : FALSE;
}

BOOL GetDiskFreeSpaceA(LPCSTR root, DWORD* sectorsPerCluster, DWORD* bytesPerSector, DWORD* freeClusters,
                       DWORD* totalClusters)
{
    struct statvfs info;
    if (!StatDrive(root, info))
        return FALSE;
    // A cluster is one fragment of the file system, told as 512-byte
    // sectors where it divides evenly; counts beyond 32 bits are clamped.
    const std::uint64_t cluster = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    // A 4096-byte cluster is told as 8 sectors of 512 bytes; one that does not divide evenly
    // becomes a single sector of its full size.
    const bool sectors = cluster % 512 == 0 && cluster != 0;
    if (sectorsPerCluster)
        *sectorsPerCluster = Clamp32(sectors ? cluster / 512 : 1);
    if (bytesPerSector)
        *bytesPerSector = Clamp32(sectors ? 512 : cluster);
    if (freeClusters)
        *freeClusters = Clamp32(info.f_bavail);
    if (totalClusters)
        *totalClusters = Clamp32(info.f_blocks);
    return TRUE;
}

BOOL GetDiskFreeSpaceExA(LPCSTR root, ULONGLONG* freeBytesAvailable, ULONGLONG* totalBytes, ULONGLONG* totalFreeBytes)
{
    struct statvfs info;
    if (!StatDrive(root, info))
        return FALSE;
    // The block counts of statvfs are in units of f_frsize; f_bsize stands in only when that is 0.
    const ULONGLONG unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
    if (freeBytesAvailable)
        *freeBytesAvailable = static_cast<ULONGLONG>(info.f_bavail) * unit;
    if (totalBytes)
        *totalBytes = static_cast<ULONGLONG>(info.f_blocks) * unit;
    if (totalFreeBytes)
        *totalFreeBytes = static_cast<ULONGLONG>(info.f_bfree) * unit;
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local)
{
    if (utc == nullptr || local == nullptr)
        return FALSE;
    // Must come before localtime_r, which need not look at the zone setting again by itself.
    AfxFollowTimeZone();
    const std::time_t seconds = FileTimeMath::ToUnixSeconds(*utc);
    struct tm fields;
    if (::localtime_r(&seconds, &fields) == nullptr)
        return FALSE;
    // Capped first so that the value fits a signed 64-bit integer, as the offset may be negative.
    const auto units = static_cast<std::int64_t>(std::min(FileTimeMath::ToUnits(*utc), FileTimeMath::kMaxFileTime));
    const std::int64_t offset = static_cast<std::int64_t>(fields.tm_gmtoff) * FileTimeMath::kUnitsPerSecond;
    // Saturates at the largest file time instead of overflowing past it.
    const auto limit = static_cast<std::int64_t>(FileTimeMath::kMaxFileTime);
    // Comparing with the remaining room avoids the overflow that adding first could cause. A zone
    // west of UTC can push a time near 1601 below zero, which the clamp below turns into 0.
    const std::int64_t shifted = offset > limit - units ? limit : units + offset;
    *local = FileTimeMath::FromUnits(static_cast<std::uint64_t>(std::clamp<std::int64_t>(shifted, 0, limit)));
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields)
{
    if (time == nullptr || fields == nullptr)
        return FALSE;
    const std::uint64_t units = FileTimeMath::ToUnits(*time);
    if (units > FileTimeMath::kMaxFileTime)
        return FALSE;
    constexpr std::uint64_t unitsPerDay = 86400ull * FileTimeMath::kUnitsPerSecond;
    const auto days = static_cast<std::int64_t>(units / unitsPerDay);
    const std::uint64_t ofDay = units % unitsPerDay;
    std::int64_t year = 0;
    unsigned month = 0, day = 0;
    // The days count from 1601, while CivilFromDays counts from 1970, hence the shift, which is
    // negative for earlier dates.
    CivilFromDays(days - FileTimeMath::kEpochDifference / 86400, year, month, day);
    const std::uint64_t seconds = ofDay / FileTimeMath::kUnitsPerSecond;
    fields->wYear = static_cast<WORD>(year);
    fields->wMonth = static_cast<WORD>(month);
    // 1601-01-01 was a Monday; Sunday is 0.
    fields->wDayOfWeek = static_cast<WORD>((days + 1) % 7);
    fields->wDay = static_cast<WORD>(day);
    fields->wHour = static_cast<WORD>(seconds / 3600);
    fields->wMinute = static_cast<WORD>(seconds / 60 % 60);
    fields->wSecond = static_cast<WORD>(seconds % 60);
    // 10000 units of 100 nanoseconds make a millisecond; the rest is cut off, not rounded.
    fields->wMilliseconds = static_cast<WORD>(ofDay % FileTimeMath::kUnitsPerSecond / 10000);
    return TRUE;
}

// Compares the joined 64-bit values, so the high half decides first. Neither pointer may be null.
LONG CompareFileTime(const FILETIME* a, const FILETIME* b)
{
    const std::uint64_t left = FileTimeMath::ToUnits(*a);
    const std::uint64_t right = FileTimeMath::ToUnits(*b);
    return left < right ? -1 : (left > right ? 1 : 0);
}
