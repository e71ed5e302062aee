#pragma once

// A figure and its baseline measured in interleaved rounds: each round
// measures both, in turn (which goes first alternates), so that a busy
// spell of the machine falls on both alike. The ratio reported is the
// median of the rounds' ratios, with the lowest and highest beside it, so
// that a figure near its target shows as such.

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchMetric.h"

constexpr int kMinimumRounds = 9;

// The time one call of `work` takes, in nanoseconds.
template <class Work>
double TimeNs(Work&& work)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

struct RoundsRatio {
    double value = 0;    // the figure of the median round
    double baseline = 0; // the baseline of the same round
    double low = 0;      // the lowest and highest ratio of a round
    double high = 0;
    int rounds = 0;

    double Ratio() const { return baseline > 0 ? value / baseline : 0; }
};

// `measured` and `baseline` each run once per round and return that
// round's figure (a time, in whatever unit the caller reports).
template <class Measured, class Baseline>
RoundsRatio RatioOfRounds(int rounds, Measured&& measured, Baseline&& baseline)
{
    struct Round {
        double value, baseline;
        double Ratio() const { return baseline > 0 ? value / baseline : 0; }
    };
    std::vector<Round> results;
    rounds = std::max(rounds, kMinimumRounds);
    for (int r = 0; r < rounds; ++r) {
        Round round{};
        if (r % 2 == 0) {
            round.value = measured();
            round.baseline = baseline();
        } else {
            round.baseline = baseline();
            round.value = measured();
        }
        results.push_back(round);
    }
    std::sort(results.begin(), results.end(), [](const Round& a, const Round& b) { return a.Ratio() < b.Ratio(); });
    const Round& median = results[results.size() / 2];
    return {median.value, median.baseline, results.front().Ratio(), results.back().Ratio(), rounds};
}

// The figure as a METRIC line with its spread.
inline void PrintRatio(const char* name, const RoundsRatio& r, const char* unit, double target, const char* description)
{
    PrintMetric(name, r.value, unit, r.baseline, target, description);
    PrintSpread(name, r.low, r.high, r.rounds);
}
