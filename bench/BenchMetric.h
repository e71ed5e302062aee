#pragma once

// The figures of a benchmark program for the performance report. Each is
// one line that scripts/bench.sh collects into docs/performance.md:
//
//   METRIC <name> <value> <unit> <baseline> <target> <what, against what>
//
// <baseline> is the figure of the baseline measured in the same run, in the
// same unit, or "-" when there is none. <target> is "<=N" or "-": with a
// baseline it bounds value / baseline, without one the value itself.
//
// A figure measured in rounds may add its spread:
//
//   SPREAD <name> <low> <high> <rounds>
//
// the lowest and highest value / baseline of a round (the value itself for
// a figure without a baseline) over <rounds> rounds.

#include <cmath>
#include <cstdio>
#include <string>

constexpr double kNoBaseline = NAN;
constexpr double kNoTarget = NAN;

// 100000 as "100,000", for the descriptions.
inline std::string Grouped(int n)
{
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

inline void PrintMetric(const char* name, double value, const char* unit, double baseline, double target,
                        const char* description)
{
    char baselineText[32] = "-";
    char targetText[32] = "-";
    if (!std::isnan(baseline))
        std::snprintf(baselineText, sizeof baselineText, "%.6g", baseline);
    if (!std::isnan(target))
        std::snprintf(targetText, sizeof targetText, "<=%g", target);
    // The unit is one field of the line: its spaces go out as no-break
    // spaces, which the report shows as spaces.
    std::string unitField;
    for (const char* c = unit; *c != '\0'; ++c)
        unitField += *c == ' ' ? std::string("\u00a0") : std::string(1, *c);
    std::printf("METRIC %s %.6g %s %s %s %s\n", name, value, unitField.c_str(), baselineText, targetText, description);
}

inline void PrintSpread(const char* name, double low, double high, int rounds)
{
    std::printf("SPREAD %s %.6g %.6g %d\n", name, low, high, rounds);
}
