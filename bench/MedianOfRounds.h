#pragma once

// Timing by rounds for the benchmark programs that time their own loops:
// the median of several rounds, so that one round on a busy machine does
// not decide a figure.

#include <algorithm>
#include <chrono>
#include <vector>

// The median over `rounds` rounds of one round's time in nanoseconds,
// divided by `count` (the items or calls a round handles); `prepare` runs
// before each round, outside the time.
template <class Prepare, class Work>
double MedianNsPer(int rounds, int count, Prepare&& prepare, Work&& work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        prepare();
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / count);
    }
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    return times[static_cast<std::size_t>(rounds / 2)];
}

template <class Work>
double MedianNsPer(int rounds, int count, Work&& work)
{
    return MedianNsPer(
        rounds, count, [] {}, work);
}
