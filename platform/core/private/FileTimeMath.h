#pragma once

// Conversions between Linux times (seconds and nanoseconds since 1970 UTC)
// and file times (100-nanosecond units since 1601-01-01 UTC, unsigned 64-bit).

#include "platform/core/FileApi.h"

#include <cstdint>

namespace FileTimeMath {

// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDifference = 11644473600;
constexpr std::int64_t kUnitsPerSecond = 10000000;
// The largest file time the calendar conversion accepts.
constexpr std::uint64_t kMaxFileTime = 0x7FFFFFFFFFFFFFFFull;

std::uint64_t ToUnits(const FILETIME& time);
FILETIME FromUnits(std::uint64_t units);

// Times before 1601 clamp to 0, times past kMaxFileTime to kMaxFileTime.
FILETIME FromUnix(std::int64_t seconds, long nanoseconds);

// Whole seconds since 1970 (rounded towards the past).
std::int64_t ToUnixSeconds(const FILETIME& time);

} // namespace FileTimeMath
