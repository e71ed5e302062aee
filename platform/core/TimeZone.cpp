#include "platform/core/private/TimeZone.h"

#include <ctime>
#include <cstdlib>
#include <string>

namespace {

constexpr long long kRereadNs = 250'000'000;

long long CoarseNowNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

void AfxFollowTimeZone()
{
    // GUI thread only, as the rest of the file API.
    static bool read = false;
    static bool hadVariable = false;
    static std::string variable; // TZ when the zone was last read
    static long long readAt = 0;
    const char* tz = std::getenv("TZ");
    const bool sameVariable = (tz != nullptr) == hadVariable && (tz == nullptr || variable == tz);
    const long long now = CoarseNowNs();
    if (read && sameVariable && now - readAt < kRereadNs)
        return;
    ::tzset();
    read = true;
    hadVariable = tz != nullptr;
    variable = tz != nullptr ? tz : "";
    readAt = now;
}
