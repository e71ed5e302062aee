// Filling a level from a directory of 10,000 subdirectories, against a bare
// readdir loop over the same directory, in interleaved rounds of the same
// run. Prints the ratio of the two times at the end.

#include <cstdio>
#include <dirent.h>
#include <string>
#include <sys/stat.h>

#include "bench/BenchMetric.h"
#include "bench/BenchTree.h"
#include "bench/InterleavedRounds.h"
#include "model/CDirLevel.h"

namespace {

constexpr int kSubdirectories = 10000;
constexpr double kTargetRatio = 1.5;
constexpr int kRounds = 15;

double FillMs(CDirLevel& level)
{
    level.Clear();
    const double ns = TimeNs([&] { level.FillSubdirectories(1); });
    return level.GetCount() == kSubdirectories ? ns / 1e6 : 0.0;
}

double ReaddirMs(const std::string& root)
{
    int count = 0;
    const double ns = TimeNs([&] {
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
    });
    // "." and ".." are directories too.
    return count == kSubdirectories + 2 ? ns / 1e6 : 0.0;
}

} // namespace

int main()
{
    BenchTree tree;
    BenchTree::MakeSubdirectories(tree.Root(), "dir", kSubdirectories);
    tree.Activate();
    CDirLevel level;
    level.SetPath("C:");
    // Warm both up: the first reading of a fresh directory also fills the
    // kernel's caches.
    FillMs(level);
    ReaddirMs(tree.Root());
    const RoundsRatio r = RatioOfRounds(
        kRounds, [&] { return FillMs(level); }, [&] { return ReaddirMs(tree.Root()); });
    PrintRatio("level_fill", r, "ms", kTargetRatio,
               "fill one level from 10,000 subdirectories, against a bare readdir loop");
    if (r.value <= 0.0 || r.baseline <= 0.0) {
        std::printf("level_fill_ratio: not measured\n");
        return 1;
    }
    std::printf("level_fill_ratio: %.2f (target <= %.1f)\n", r.Ratio(), kTargetRatio);
    return r.Ratio() <= kTargetRatio ? 0 : 1;
}
