/*
 * Checks the conversions between Unix seconds, FILETIME, SYSTEMTIME, CTime and struct tm. Expected
 * values are written out as tables of instants, and two helpers compare the calendar fields of a
 * result with them. Local results depend on the process's time zone, so a ScopedTimeZone has to be
 * in place before any of them is computed. The last large test has no table: it compares a direct
 * conversion with the longer way through CTime, over many instants and zones.
 */
#include "platform/core/CTime.h"
#include "platform/core/FileApi.h"
#include "platform/core/private/FileTimeMath.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Gives both halves of a FILETIME as one count of 100-nanosecond units, so that times can be
// compared and subtracted.
std::uint64_t Units(const FILETIME& time)
{
    return FileTimeMath::ToUnits(time);
}

// One instant in several forms. Units hold 100 nanoseconds each, so 123456789 nanoseconds add
// 1234567 units and the last two digits are lost. The calendar fields are in whichever zone the
// test sets, with months counted from 1 and Sunday as day 0.
struct Instant {
    std::int64_t seconds;
    long nanoseconds;
    std::uint64_t units;
    int year, month, day, hour, minute, second, dayOfWeek;
};

// UTC instants on both sides of the 32-bit range; dayOfWeek 0 is Sunday.
const Instant kInstants[] = {
    {-14182940, 123456789, 116302906600000000ull + 1234567, 1969, 7, 20, 20, 17, 40, 0},
    {2147483648, 0, 137919572480000000ull, 2038, 1, 19, 3, 14, 8, 2},
    {2177452800, 0, 138219264000000000ull, 2039, 1, 1, 0, 0, 0, 6},
    {4107542400, 999999999, 157520160000000000ull + 9999999, 2100, 3, 1, 0, 0, 0, 1},
    {951868799, 0, 125963423990000000ull, 2000, 2, 29, 23, 59, 59, 2},
};

// Reads only the calendar fields and nanoseconds of the instant; its seconds and units are not
// compared here.
void ExpectFields(const SYSTEMTIME& fields, const Instant& at)
{
    EXPECT_EQ(fields.wYear, at.year);
    EXPECT_EQ(fields.wMonth, at.month);
    EXPECT_EQ(fields.wDay, at.day);
    EXPECT_EQ(fields.wHour, at.hour);
    EXPECT_EQ(fields.wMinute, at.minute);
    EXPECT_EQ(fields.wSecond, at.second);
    EXPECT_EQ(fields.wDayOfWeek, at.dayOfWeek);
    // Milliseconds are cut, not rounded: 999999999 nanoseconds must read as 999.
    EXPECT_EQ(fields.wMilliseconds, at.nanoseconds / 1000000);
}

// The zone in force must be the one the expected fields are written in. Fractions of a second are
// not compared, as GetTime is checked in whole seconds.
void ExpectFields(const CTime& time, const Instant& at)
{
    EXPECT_EQ(time.GetTime(), at.seconds);
    EXPECT_EQ(time.GetYear(), at.year);
    EXPECT_EQ(time.GetMonth(), at.month);
    EXPECT_EQ(time.GetDay(), at.day);
    EXPECT_EQ(time.GetHour(), at.hour);
    EXPECT_EQ(time.GetMinute(), at.minute);
    EXPECT_EQ(time.GetSecond(), at.second);
    // CTime counts days of the week from 1 for Sunday, while the table counts from 0.
    EXPECT_EQ(time.GetDayOfWeek(), at.dayOfWeek + 1);
    struct tm fields;
    // GetLocalTm must hand back the very pointer it was given. A failure here leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(time.GetLocalTm(&fields), &fields);
    EXPECT_EQ(fields.tm_year + 1900, at.year);
    EXPECT_EQ(fields.tm_mon + 1, at.month);
    EXPECT_EQ(fields.tm_mday, at.day);
    EXPECT_EQ(fields.tm_hour, at.hour);
    EXPECT_EQ(fields.tm_min, at.minute);
    EXPECT_EQ(fields.tm_sec, at.second);
}

TEST(FileTime, ModificationTimesRoundTripInUtc)
{
    ScopedTimeZone zone("UTC");
    FixtureTree tree;
    for (std::size_t i = 0; i < std::size(kInstants); ++i)
        tree.File("f" + std::to_string(i));
    for (std::size_t i = 0; i < std::size(kInstants); ++i)
        tree.SetMTime("f" + std::to_string(i), kInstants[i].seconds, kInstants[i].nanoseconds);
    tree.Activate();

    for (std::size_t i = 0; i < std::size(kInstants); ++i) {
        const Instant& at = kInstants[i];
        SCOPED_TRACE(at.seconds);
        WIN32_FIND_DATAA data;
        // The pattern is an exact name, so the first result is the file itself and no further
        // entry needs fetching.
        HANDLE search = FindFirstFileA(("C:\\f" + std::to_string(i)).c_str(), &data);
        ASSERT_NE(search, INVALID_HANDLE_VALUE);
        FindClose(search);
        EXPECT_EQ(Units(data.ftLastWriteTime), at.units);

        FILETIME local;
        SYSTEMTIME fields;
        ASSERT_TRUE(FileTimeToLocalFileTime(&data.ftLastWriteTime, &local));
        // In UTC the local offset is zero, so the local file time must be the same number.
        EXPECT_EQ(Units(local), at.units);
        ASSERT_TRUE(FileTimeToSystemTime(&local, &fields));
        ExpectFields(fields, at);
        ExpectFields(CTime(data.ftLastWriteTime, -1), at);
        ExpectFields(CTime(at.seconds), at);
    }
}

TEST(FileTime, ConversionCoversTheWholeFileTimeRange)
{
    struct Case {
        std::int64_t seconds;
        std::uint64_t units;
    };
    // The 1900 row is 11644473600 - 2203891200 = 9440582400 seconds after 1601, times 10,000,000
    // units. The INT64 rows would overflow 64-bit arithmetic if the offset were added or the
    // product formed before the range is checked.
    const Case cases[] = {
        {-11644473600, 0}, // 1601-01-01, the start of file time
        {-11644473601, 0}, // before it: clamped
        {INT64_MIN, 0},
        {-2203891200, 94405824000000000ull},     // 1900-03-01
        {INT64_MAX, FileTimeMath::kMaxFileTime}, // past the end: clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Units(FileTimeMath::FromUnix(c.seconds, 0)), c.units);
    }

    struct Split {
        std::uint64_t units;
        Instant expected;
    };
    // Only fields and nanoseconds are compared, so the zero seconds in the last row are a filler.
    // Its 477000000 nanoseconds stand for 477 milliseconds.
    const Split splits[] = {
        {0, {-11644473600, 0, 0, 1601, 1, 1, 0, 0, 0, 1}},
        {94405824000000000ull, {-2203891200, 0, 0, 1900, 3, 1, 0, 0, 0, 4}},
        {FileTimeMath::kMaxFileTime, {0, 477000000, 0, 30828, 9, 14, 2, 48, 5, 4}},
    };
    for (const Split& s : splits) {
        SCOPED_TRACE(s.units);
        const FILETIME time = FileTimeMath::FromUnits(s.units);
        SYSTEMTIME fields;
        ASSERT_TRUE(FileTimeToSystemTime(&time, &fields));
        ExpectFields(fields, s.expected);
    }
    // One unit past the maximum must be refused, where FromUnix clamps seconds that are too large.
    const FILETIME invalid = FileTimeMath::FromUnits(FileTimeMath::kMaxFileTime + 1);
    SYSTEMTIME fields;
    EXPECT_FALSE(FileTimeToSystemTime(&invalid, &fields));

    ScopedTimeZone zone("UTC");
    ExpectFields(CTime(FileTimeMath::FromUnits(0), -1), {-11644473600, 0, 0, 1601, 1, 1, 0, 0, 0, 1});
    // The year of INT64_MAX seconds does not fit the int in struct tm; a zero tm_year reads as
    // 1900.
    EXPECT_EQ(CTime(INT64_MAX).GetYear(), 1900) << "a time the library cannot split reads as zero fields";
}

TEST(FileTime, LocalTimeUsesTheOffsetOfThatInstant)
{
    struct Case {
        const char* zone;
        std::int64_t utcSeconds;
        int offsetSeconds;
    };
    // POSIX zone strings count hours west of UTC as positive, so "-5:30" lies east and gives 5 *
    // 3600 + 30 * 60 = 19800 seconds, while "EST5" gives -18000.
    const Case cases[] = {
        {"<+0530>-5:30", -14182940, 19800},
        {"<+0530>-5:30", 2177452800, 19800},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1720087200, 7200}, // summer
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1705316400, 3600}, // winter
        {"CET-1CEST,M3.5.0,M10.5.0/3", 2193127200, 7200}, // summer 2039
        {"CET-1CEST,M3.5.0,M10.5.0/3", -30286800, 3600},  // winter 1969
        {"EST5EDT,M3.2.0,M11.1.0", 1705316400, -18000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.utcSeconds));
        ScopedTimeZone zone(c.zone);
        const FILETIME utc = FileTimeMath::FromUnix(c.utcSeconds, 0);
        FILETIME local;
        ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
        // The unsigned difference wraps when local time is behind UTC; the cast turns it back into
        // a negative number, -180,000,000,000 units for -18000 seconds.
        EXPECT_EQ(static_cast<std::int64_t>(Units(local) - Units(utc)),
                  std::int64_t{c.offsetSeconds} * FileTimeMath::kUnitsPerSecond);
        // CTime goes through local fields and back to the same instant.
        EXPECT_EQ(CTime(utc, -1).GetTime(), c.utcSeconds);
    }
    const FILETIME zero = FileTimeMath::FromUnits(0);
    FILETIME local;
    ScopedTimeZone west("EST5EDT,M3.2.0,M11.1.0");
    // Five hours before zero has no unsigned value and would wrap to a huge time without the
    // clamp.
    ASSERT_TRUE(FileTimeToLocalFileTime(&zero, &local));
    EXPECT_EQ(Units(local), 0u) << "a local time before 1601 clamps to 0";
}

TEST(FileTime, CTimeFromLocalFieldsLetsTheLibraryDecideDaylightSaving)
{
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Local fields here; the seconds are the UTC instant they stand for.
    const Instant cases[] = {
        {1720087200, 0, 0, 2024, 7, 4, 12, 0, 0, 4},
        {1705316400, 0, 0, 2024, 1, 15, 12, 0, 0, 1},
        {2193127200, 0, 0, 2039, 7, 1, 12, 0, 0, 5},
        {-30286800, 0, 0, 1969, 1, 15, 12, 0, 0, 3},
    };
    for (const Instant& at : cases) {
        SCOPED_TRACE(at.seconds);
        // The -1 leaves daylight saving open: noon on 4 July 2024 is taken as summer time, two
        // hours ahead, and so means 10:00 UTC.
        ExpectFields(CTime(at.year, at.month, at.day, at.hour, at.minute, at.second, -1), at);
    }
    // Naming the flag overrides the library: summer time given as winter
    // time is an hour later in UTC.
    EXPECT_EQ(CTime(2024, 7, 4, 12, 0, 0, 0).GetTime(), 1720087200 + 3600);
    // The right answer equals the -1 that mktime returns for an error, so that value alone must
    // not be taken as a failure.
    EXPECT_EQ(CTime(1970, 1, 1, 0, 59, 59, -1).GetTime(), -1) << "one second before 1970 UTC is not a failure";
}

// The instants whose local fields a list shows in a zone: some of every
// month of the years given, and minute by minute (with the seconds on each
// side) around each change of the zone's offset in them.
std::vector<std::int64_t> InstantsAroundOffsetChanges(std::initializer_list<int> years)
{
    // The caller's time zone must already be set, because localtime_r reads it, while timegm
    // starts each year at midnight UTC whatever the zone.
    std::vector<std::int64_t> instants;
    for (const int year : years) {
        struct tm start = {};
        start.tm_year = year - 1900;
        start.tm_mday = 1;
        const std::int64_t first = ::timegm(&start);
        constexpr std::int64_t kStep = 3 * 3600 + 17; // never on the hour
        long previousOffset = 0;
        // 366 days cover a leap year whole; in other years the walk runs one day into the next.
        for (std::int64_t t = first; t < first + 366 * 86400; t += kStep) {
            const auto seconds = static_cast<std::time_t>(t);
            struct tm fields = {};
            EXPECT_NE(::localtime_r(&seconds, &fields), nullptr) << t;
            // The first instant has no earlier offset to compare with, and previousOffset is still
            // a placeholder there.
            if (t != first && fields.tm_gmtoff != previousOffset) {
                // The offset changed somewhere in the last step, so that stretch is walked again a
                // minute at a time.
                for (std::int64_t near = t - kStep; near <= t; near += 60) {
                    instants.insert(instants.end(), {near - 1, near, near + 1});
                }
            }
            // The step of 10817 seconds ends in 7, so one step in ten lands on a multiple of 10.
            // That keeps an instant about every 30 hours and spares the comparison the rest.
            if (t % 10 == 0)
                instants.push_back(t);
            previousOffset = fields.tm_gmtoff;
        }
    }
    return instants;
}

// Leaves out tm_isdst and the zone members, so a difference in those alone does not fail.
void ExpectSameCalendar(const struct tm& got, const struct tm& expected)
{
    EXPECT_EQ(got.tm_year, expected.tm_year);
    EXPECT_EQ(got.tm_mon, expected.tm_mon);
    EXPECT_EQ(got.tm_mday, expected.tm_mday);
    EXPECT_EQ(got.tm_hour, expected.tm_hour);
    EXPECT_EQ(got.tm_min, expected.tm_min);
    EXPECT_EQ(got.tm_sec, expected.tm_sec);
    EXPECT_EQ(got.tm_wday, expected.tm_wday);
    EXPECT_EQ(got.tm_yday, expected.tm_yday);
}

// LocalTmOf must give what CTime(time, -1).GetLocalTm gives, also in the
// hours a change of offset skips or repeats, in zones whose offsets are no
// whole hours, across a skipped day, and at the ends of the file-time range
// where the local file time is clamped.
TEST(FileTime, LocalTmOfAFileTimeIsThatOfItsCTime)
{
    // Lord Howe shifts its clocks by only half an hour, and Apia skipped 30 December 2011, which
    // is why 2011 is among the years below. "XST-3" has no daylight saving rule and stays three
    // hours ahead.
    const char* const zones[] = {
        "UTC",
        "EST5EDT,M3.2.0,M11.1.0",
        "America/New_York",
        "Europe/Berlin",
        "America/St_Johns",
        "Asia/Kathmandu",
        "Australia/Lord_Howe",
        "Pacific/Apia",
        "XST-3",
    };
    const std::uint64_t day = 86400ull * FileTimeMath::kUnitsPerSecond;
    for (const char* name : zones) {
        ScopedTimeZone zone(name);
        std::vector<FILETIME> times;
        for (const std::int64_t seconds : InstantsAroundOffsetChanges({1916, 1969, 1970, 2011, 2024, 2039}))
            times.push_back(FileTimeMath::FromUnix(seconds, 500000000));
        // Each step is an hour and one unit, giving 24 times at either end of the range. A day is
        // longer than any zone's offset, so both the times that clamp and those just clear of it
        // are reached.
        for (std::uint64_t units = 0; units <= day; units += day / 24 + 1) {
            times.push_back(FileTimeMath::FromUnits(units));
            times.push_back(FileTimeMath::FromUnits(FileTimeMath::kMaxFileTime - units));
        }
        for (const FILETIME& time : times) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(Units(time)));
            struct tm expected;
            CTime(time, -1).GetLocalTm(&expected);
            ExpectSameCalendar(CTime::LocalTmOf(time), expected);
            // Stops at the first mismatch, since one wrong offset would otherwise repeat its
            // failure for a great many instants.
            if (HasFailure())
                return;
        }
    }
}

TEST(FileTime, CompareFileTimeOrdersBothHalves)
{
    struct Case {
        FILETIME a, b;
        LONG result;
    };
    // The low half comes first in each pair. {0xFFFFFFFF, 0} is before {0, 1} because the high
    // half decides, and the last row would come out reversed if the halves were compared as signed
    // numbers.
    const Case cases[] = {
        {{1, 0}, {1, 0}, 0},
        {{0, 0}, {1, 0}, -1},
        {{0xFFFFFFFFu, 0}, {0, 1}, -1},
        {{0, 2}, {0xFFFFFFFFu, 1}, 1},
        {{0xFFFFFFFFu, 0xFFFFFFFFu}, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareFileTime(&c.a, &c.b), c.result);
        // Swapping the arguments must flip the sign, and equal times must stay 0.
        EXPECT_EQ(CompareFileTime(&c.b, &c.a), -c.result);
    }
}

} // namespace
