// The program as a user starts it, against a bare Qt Widgets program that
// shows one window of the same size with one line of text, both on Qt's
// offscreen platform in interleaved rounds of the same run:
// - start-up: from the start of the process to the end of its start-up
//   work (the moment after which it uses no CPU for a while, its window
//   shown and painted);
// - memory: the resident memory of the process once started;
// - idle CPU: the CPU time the started program uses over the next second,
//   no input given;
// and the program started at a drive whose root holds 100,000 directories
// against the same at a drive of 10: the start-up time, and the resident
// memory beyond, per directory shown.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "bench/BenchTree.h"
#include "bench/InterleavedRounds.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 9;
constexpr double kMemoryTarget = 1.5;
constexpr double kIdleTarget = 5.0; // ms of CPU per second
constexpr int kLargeRoot = 100000;
constexpr int kSmallRoot = 10;
constexpr double kBytesPerEntryTarget = 400;
// Start-up has ended once the process has used no CPU for this long.
constexpr auto kQuiet = std::chrono::milliseconds(300);
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr auto kGiveUp = std::chrono::seconds(20);

// CPU time the process's threads have run, in nanoseconds (its main
// thread's figure and those of the others, from the scheduler).
long long CpuNs(pid_t pid)
{
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task :
         std::filesystem::directory_iterator(tasks, std::filesystem::directory_options::skip_permission_denied)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = 0;
        if (schedstat >> ns)
            total += ns;
    }
    return total;
}

double ResidentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct Run {
    double startupMs = 0, residentMb = 0, idleMsPerSecond = 0;
};

// One start of `binary` with the drive at `drive`.
Run Start(const char* binary, const BenchTree& drive)
{
    const auto started = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("SKYLARK_DRIVE_C", drive.Root().c_str(), 1);
        ::setenv("HOME", drive.Root().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", drive.Root().c_str(), 1);
        ::execl(binary, binary, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    Run run;
    if (pid < 0)
        return run;
    long long cpu = CpuNs(pid);
    auto lastBusy = Clock::now();
    while (Clock::now() - lastBusy < kQuiet && Clock::now() - started < kGiveUp) {
        std::this_thread::sleep_for(kPoll);
        const long long now = CpuNs(pid);
        if (now != cpu) {
            cpu = now;
            lastBusy = Clock::now();
        }
    }
    if (Clock::now() - started < kGiveUp) {
        run.startupMs = std::chrono::duration<double, std::milli>(lastBusy - started).count();
        run.residentMb = ResidentMb(pid);
        const long long before = CpuNs(pid);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        run.idleMsPerSecond = static_cast<double>(CpuNs(pid) - before) / 1e6;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return run;
}

// Starts `binary` at `drive` against `baseBinary` at `baseDrive` in
// interleaved rounds, each run kept in `runs` and `baseRuns`; the ratio of
// the start-up times.
RoundsRatio StartInRounds(const char* binary, const BenchTree& drive, Run (&runs)[kRounds], const char* baseBinary,
                          const BenchTree& baseDrive, Run (&baseRuns)[kRounds])
{
    int round = 0, baseRound = 0;
    return RatioOfRounds(
        kRounds,
        [&] {
            runs[round] = Start(binary, drive);
            return runs[round++].startupMs;
        },
        [&] {
            baseRuns[baseRound] = Start(baseBinary, baseDrive);
            return baseRuns[baseRound++].startupMs;
        });
}

// Start-up and memory at a root of 100,000 directories, against a root of
// 10, in interleaved rounds; whether the memory per directory is within
// its target.
bool LargeRoot()
{
    BenchTree large, small;
    BenchTree::MakeSubdirectories(large.Root(), "dir", kLargeRoot);
    BenchTree::MakeSubdirectories(small.Root(), "dir", kSmallRoot);
    Run big[kRounds], little[kRounds];
    const RoundsRatio startup = StartInRounds(SKYLARK_BINARY, large, big, SKYLARK_BINARY, small, little);
    const std::string what = "start-up to the window shown and painted at a drive whose root holds " +
                             Grouped(kLargeRoot) + " directories, against one with " + Grouped(kSmallRoot);
    PrintRatio("startup_growth", startup, "ms", kNoTarget, what.c_str());
    // The memory of the median round of each, beyond the small drive.
    int round = 0, smallRound = 0;
    const RoundsRatio memory = RatioOfRounds(
        kRounds, [&] { return big[round++].residentMb; }, [&] { return little[smallRound++].residentMb; });
    const double bytesPerEntry = (memory.value - memory.baseline) * 1024.0 * 1024.0 / (kLargeRoot - kSmallRoot);
    const std::string perEntry = "resident memory with a root of " + Grouped(kLargeRoot) +
                                 " directories shown, per directory beyond a drive of " + Grouped(kSmallRoot) +
                                 " (the text cache's share included)";
    PrintMetric("startup_memory_per_entry", bytesPerEntry, "bytes/entry", kNoBaseline, kBytesPerEntryTarget,
                perEntry.c_str());
    return startup.value > 0 && memory.value > 0 && bytesPerEntry <= kBytesPerEntryTarget;
}

} // namespace

int main()
{
    BenchTree drive;
    BenchTree::MakeSubdirectories(drive.Root(), "dir", 20);
    Run program[kRounds], bare[kRounds];
    // Each round starts both; the figures are put together afterwards.
    const RoundsRatio startup = StartInRounds(SKYLARK_BINARY, drive, program, SKYLARK_BARE_WINDOW, drive, bare);
    int round = 0, bareRound = 0;
    const RoundsRatio memory = RatioOfRounds(
        kRounds, [&] { return program[round++].residentMb; }, [&] { return bare[bareRound++].residentMb; });
    round = 0;
    const RoundsRatio idle = RatioOfRounds(
        kRounds, [&] { return program[round++].idleMsPerSecond; }, [] { return 1.0; });
    std::printf("TITLE Start-up, memory and idle CPU, against a bare Qt window and a small drive\n");
    std::printf("ABOUT The program started as a user starts it (offscreen, a drive of 20 directories), against a bare "
                "Qt Widgets program showing one window of the same size with one line of text, both started in "
                "each of %d rounds. Start-up runs from the start of the process to the end of its start-up work (after "
                "which it uses "
                "no CPU for %lld ms); memory is the resident memory then; idle CPU is the CPU time used over the "
                "next second with no input. Then the program at a drive whose root holds 100,000 directories against "
                "the same at a drive of 10: start-up, and resident memory beyond per directory.\n",
                kRounds, static_cast<long long>(kQuiet.count()));
    // No target for the start-up: the bare program does none of the
    // program's work, and the figure is reported to be watched.
    PrintRatio("startup", startup, "ms", kNoTarget,
               "start-up to the window shown and painted, against a bare Qt window program");
    PrintRatio("startup_memory", memory, "MB", kMemoryTarget,
               "resident memory once started, against a bare Qt window program");
    PrintMetric("idle_cpu", idle.value, "ms/s", kNoBaseline, kIdleTarget, "CPU used while idle, no input given");
    // Without a start there is no idle figure: 0 without a spread reads as
    // not measured.
    if (startup.value > 0)
        PrintSpread("idle_cpu", idle.low, idle.high, idle.rounds);
    const bool grown = LargeRoot();
    const bool met = startup.value > 0 && memory.Ratio() <= kMemoryTarget && idle.value <= kIdleTarget && grown;
    return met ? 0 : 1;
}
