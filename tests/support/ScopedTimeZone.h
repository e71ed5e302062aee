#pragma once

#include <ctime>
#include <optional>
#include <utility>

#include "tests/support/ScopedEnv.h"

// Puts the process in a time zone (a TZ value) for the scope, then back in
// the one it had.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone) : m_tz(std::in_place, "TZ", zone) { ::tzset(); }
    ~ScopedTimeZone()
    {
        // TZ first, then the C library reads it again.
        m_tz.reset();
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<ScopedEnv> m_tz;
};
