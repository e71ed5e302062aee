#include "platform/core/CTime.h"

#include "platform/core/private/FileTimeMath.h"
#include "platform/core/private/TimeZone.h"

namespace {

// mktime's -1 is also a valid time (one second before 1970); the day of the
// week it fills in tells success from failure. mktime reads the time zone
// afresh itself, as tzset would.
std::int64_t SecondsFromLocal(int year, int month, int day, int hour, int minute, int second, int dst)
{
    struct tm fields = {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = dst;
    fields.tm_wday = -1;
    const std::time_t seconds = std::mktime(&fields);
    return fields.tm_wday < 0 ? 0 : static_cast<std::int64_t>(seconds);
}

// Whether the fields are the local file time's calendar fields.
bool SameClock(const struct tm& fields, const SYSTEMTIME& local)
{
    return fields.tm_year + 1900 == local.wYear && fields.tm_mon + 1 == local.wMonth && fields.tm_mday == local.wDay &&
           fields.tm_hour == local.wHour && fields.tm_min == local.wMinute && fields.tm_sec == local.wSecond;
}

} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
    : m_time(SecondsFromLocal(year, month, day, hour, minute, second, dst))
{}

CTime::CTime(const SYSTEMTIME& fields, int dst)
    : CTime(fields.wYear, fields.wMonth, fields.wDay, fields.wHour, fields.wMinute, fields.wSecond, dst)
{}

CTime::CTime(const FILETIME& time, int dst)
{
    FILETIME local;
    SYSTEMTIME fields;
    if (FileTimeToLocalFileTime(&time, &local) && FileTimeToSystemTime(&local, &fields))
        m_time = SecondsFromLocal(fields.wYear, fields.wMonth, fields.wDay, fields.wHour, fields.wMinute,
                                  fields.wSecond, dst);
}

struct tm CTime::Local() const
{
    AfxFollowTimeZone();
    struct tm fields = {};
    const std::time_t seconds = static_cast<std::time_t>(m_time);
    if (::localtime_r(&seconds, &fields) == nullptr)
        fields = {};
    return fields;
}

int CTime::GetYear() const
{
    return Local().tm_year + 1900;
}

int CTime::GetMonth() const
{
    return Local().tm_mon + 1;
}

int CTime::GetDay() const
{
    return Local().tm_mday;
}

int CTime::GetHour() const
{
    return Local().tm_hour;
}

int CTime::GetMinute() const
{
    return Local().tm_min;
}

int CTime::GetSecond() const
{
    return Local().tm_sec;
}

int CTime::GetDayOfWeek() const
{
    return Local().tm_wday + 1;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    if (ptm != nullptr)
        *ptm = Local();
    return ptm;
}

// CTime(time) goes from the local file time's fields back to an instant with
// mktime, and GetLocalTm splits that one again: the zone read three times.
// Where the local file time's fields are those of the instant itself, as
// they are everywhere but where the local file time is clamped to the
// file-time range, mktime finds an instant that shows those very fields
// (in a repeated hour, either one), so they are the answer.
struct tm CTime::LocalTmOf(const FILETIME& time)
{
    FILETIME local;
    SYSTEMTIME localFields;
    if (FileTimeToLocalFileTime(&time, &local) && FileTimeToSystemTime(&local, &localFields)) {
        const auto seconds = static_cast<std::time_t>(FileTimeMath::ToUnixSeconds(time));
        struct tm fields = {};
        if (::localtime_r(&seconds, &fields) != nullptr && SameClock(fields, localFields))
            return fields;
    }
    return CTime(time, -1).Local();
}
