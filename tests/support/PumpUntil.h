#pragma once

// Waiting for what the event loop brings about, such as the disk's change
// notices, which come a fraction of a second late.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/testing/FrameworkTesting.h"

// Pumps messages (and then runs `between`, when given) until the condition
// holds; false when it still does not after a long while.
inline bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& between = {})
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        AfxPumpMessages();
        if (between)
            between();
    }
    return true;
}
