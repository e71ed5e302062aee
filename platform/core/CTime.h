#pragma once

// A point in time as whole seconds since 1970-01-01 00:00:00 UTC, read back
// in local calendar fields, in the manner of the application framework's
// time value. The seconds are held in 64 bits, so times before 1970 and
// after 2038 work as well as those between.

#include "platform/core/FileApi.h"

#include <cstdint>
#include <ctime>

class CTime
{
public:
    CTime() = default;
    CTime(std::int64_t seconds) : m_time(seconds) {}
    // Local calendar fields; dst is tm_isdst's flag: 1 summer time, 0 not,
    // -1 the library decides. Fields the library cannot place give 0.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
    CTime(const SYSTEMTIME& fields, int dst = -1);
    // A UTC file time, turned into local calendar fields and back.
    CTime(const FILETIME& time, int dst = -1);

    std::int64_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 for Sunday to 7 for Saturday.
    int GetDayOfWeek() const;
    // All the local calendar fields at once (each getter above splits the
    // time again); returns ptm.
    struct tm* GetLocalTm(struct tm* ptm) const;
    // The local calendar fields of a UTC file time as CTime(time, -1) gives
    // them, tm_sec to tm_yday (the time 0's where the platform cannot
    // convert it), with the time zone read once: a list asks this for every
    // row it shows.
    static struct tm LocalTmOf(const FILETIME& time);

    friend bool operator==(const CTime& a, const CTime& b) { return a.m_time == b.m_time; }
    friend bool operator!=(const CTime& a, const CTime& b) { return a.m_time != b.m_time; }
    friend bool operator<(const CTime& a, const CTime& b) { return a.m_time < b.m_time; }

private:
    // The local calendar fields; all zero (the year 1900) for a time the
    // library cannot split.
    struct tm Local() const;

    std::int64_t m_time = 0;
};
