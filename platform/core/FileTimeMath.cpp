/*
 * Converts between split file times, their 64-bit counts of 100 ns units and Unix seconds, with
 * ToUnits and FromUnits as the shared base.
 */
#include "platform/core/private/FileTimeMath.h"

namespace FileTimeMath {

std::uint64_t ToUnits(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME FromUnits(std::uint64_t units)
{
    return FILETIME{static_cast<DWORD>(units & 0xFFFFFFFFu), static_cast<DWORD>(units >> 32)};
}

FILETIME FromUnix(std::int64_t seconds, long nanoseconds)
{
    constexpr std::int64_t maxSeconds = static_cast<std::int64_t>(kMaxFileTime / kUnitsPerSecond);
    if (seconds < -kEpochDifference)
        return FromUnits(0);
    // Checked before adding, so the sum cannot overflow; the spare second leaves room for the
    // fraction.
    if (seconds > maxSeconds - kEpochDifference - 1)
        return FromUnits(kMaxFileTime);
    const std::uint64_t whole = static_cast<std::uint64_t>(seconds + kEpochDifference);
    const long fraction = nanoseconds < 0 ? 0 : (nanoseconds > 999999999 ? 999999999 : nanoseconds);
    return FromUnits(whole * kUnitsPerSecond + static_cast<std::uint64_t>(fraction / 100));
}

std::int64_t ToUnixSeconds(const FILETIME& time)
{
    // Drops the fraction, rounding towards the earlier second even before 1970, since the division
    // precedes the shift.
    return static_cast<std::int64_t>(ToUnits(time) / kUnitsPerSecond) - kEpochDifference;
}

} // namespace FileTimeMath
