// Filling a level from a directory of 10,000 subdirectories, against a bare
// readdir loop over the same directory in the same run. Prints the ratio of
// the two times at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "bench/BenchMetric.h"
#include "bench/BenchTree.h"
#include "bench/MedianReporter.h"
#include "model/CDirLevel.h"

namespace {

constexpr int kSubdirectories = 10000;
constexpr double kTargetRatio = 1.5;

// The temporary drive C: with its subdirectories, made once for the run.
BenchTree* g_tree = nullptr;

void BM_LevelFill(benchmark::State& state)
{
    CDirLevel level;
    level.SetPath("C:");
    for (auto _ : state) {
        level.FillSubdirectories(1);
        benchmark::DoNotOptimize(level.GetCurrent());
        state.PauseTiming();
        if (level.GetCount() != kSubdirectories)
            state.SkipWithError("the level does not hold every subdirectory");
        level.Clear();
        state.ResumeTiming();
    }
}

void BM_Readdir(benchmark::State& state)
{
    const std::string& root = g_tree->Root();
    for (auto _ : state) {
        int count = 0;
        DIR* dir = ::opendir(root.c_str());
        while (const dirent* item = ::readdir(dir)) {
            bool isDirectory = item->d_type == DT_DIR;
            if (item->d_type == DT_UNKNOWN) {
                struct stat info;
                isDirectory = ::fstatat(::dirfd(dir), item->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
            }
            if (isDirectory)
                ++count;
        }
        ::closedir(dir);
        benchmark::DoNotOptimize(count);
    }
}

// Repeated, and compared by their medians, so that one disturbed run on a
// busy machine does not decide the ratio.
constexpr int kRepetitions = 7;
BENCHMARK(BM_LevelFill)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Readdir)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // The two benchmarks run interleaved by default, so that a busy spell
    // of the machine falls on both alike; a later flag on the command line
    // can turn it off.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    BenchTree tree;
    BenchTree::MakeSubdirectories(tree.Root(), "dir", kSubdirectories);
    tree.Activate();
    g_tree = &tree;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double fill = reporter.Time("BM_LevelFill");
    const double readdir = reporter.Time("BM_Readdir");
    if (fill <= 0.0 || readdir <= 0.0) {
        std::printf("level_fill_ratio: not measured\n");
        return 1;
    }
    std::printf("level_fill_ratio: %.2f (target <= %.1f)\n", fill / readdir, kTargetRatio);
    PrintMetric("level_fill", fill, "ms", readdir, kTargetRatio,
                "fill one level from 10,000 subdirectories, against a bare readdir loop");
    return 0;
}
