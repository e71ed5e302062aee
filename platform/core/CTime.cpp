#include "platform/core/CTime.h"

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
    ::tzset();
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
