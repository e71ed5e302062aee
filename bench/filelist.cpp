// Refilling the file list, against the bare reading of the same directory
// measured in the same run:
// - a refill of a list that shows the directory already (records and items
//   freed, the directory enumerated again, one record and one item per
//   file, the total), for 1,000, 10,000 and 100,000 files; against a plain
//   readdir plus fstatat loop over the same directory, and against
//   `ls -l --sort=none` on it; the same with the views taking the rows;
// - a repaint of the list's visible rows with 100,000 files listed, against
//   a repaint with 10 files listed and with 1,000 (more than the list shows,
//   so that the ratio holds only what grows with the rows beyond those);
//   the list is not read again by a repaint;
// - the heap the list holds per listed file beyond the file's name, after
//   a first refill of 100,000 files and the views' taking of the rows.
// Prints ns/file for each, the ratios (medians of interleaved rounds, with
// their spread), and bytes/file.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/BenchMetric.h"
#include "bench/BenchTree.h"
#include "bench/BenchViewHost.h"
#include "bench/HeapInUse.h"
#include "bench/InterleavedRounds.h"
#include "filelist/CFileView.h"
#include "model/TotalBytes.h"
#include "platform/windows/PlatformInit.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

constexpr int kRounds = kMinimumRounds;
constexpr double kRefillTarget = 2.0;
constexpr double kBytesTarget = 256.0;
constexpr double kRepaintTarget = 1.2;
constexpr int kSizes[] = {1000, 10000, 100000};

// What any lister has to do: read the entries and ask each one's status.
unsigned long long BareListing(const std::string& path)
{
    unsigned long long total = 0;
    DIR* stream = ::opendir(path.c_str());
    if (stream == nullptr)
        return 0;
    const int fd = ::dirfd(stream);
    while (const dirent* entry = ::readdir(stream)) {
        struct stat status;
        if (::fstatat(fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(status.st_mode))
            total += static_cast<unsigned long long>(status.st_size);
    }
    ::closedir(stream);
    return total;
}

// What a user would run instead: `ls -l --sort=none` on the directory, its
// output thrown away. The time includes starting the shell and ls, which
// only weighs at the smallest size.
void LongListing(const std::string& path)
{
    const std::string command = "LC_ALL=C ls -l --sort=none '" + path + "' >/dev/null";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "ls failed on %s\n", path.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const BenchTree tree;
    const std::string& root = tree.Root();
    for (int files : kSizes)
        MakeFilesDirectory(root + "/n" + std::to_string(files), files);
    MakeFilesDirectory(root + "/n10", 10);
    tree.Activate();

    AfxPlatformInit(argc, argv);
    int status = 0;
    {
        CBenchViewHost host(640, 480);
        auto* pView = host.AddView<CFileView>(CRect(0, 0, 640, 480), 1);
        AfxPumpMessages();
        const auto refill = [&](const std::string& path) {
            host.Document().UpdateAllViews(nullptr, reinterpret_cast<LPARAM>(path.c_str()), nullptr);
        };

        // Memory first, on a list that has never held items.
        const std::string largest = "C:\\n100000";
        const size_t before = HeapInUse();
        refill(largest);
        AfxPumpMessages();
        const size_t after = HeapInUse();
        const int listed = pView->GetListCtrl().GetItemCount();
        size_t nameBytes = 0;
        for (int i = 0; i < listed; ++i)
            nameBytes += BenchFileName(i).size() + 1;
        const double bytesPerFile =
            listed > 0 && after > before + nameBytes ? static_cast<double>(after - before - nameBytes) / listed : 0.0;

        double largestRatio = 0.0;
        for (int files : kSizes) {
            const std::string directory = root + "/n" + std::to_string(files);
            const std::string path = "C:\\n" + std::to_string(files);
            refill(path);
            AfxPumpMessages();
            BareListing(directory);
            // The directory listed is read again as Refresh or a change on
            // disk reads it; an announcement of it alone reads nothing.
            volatile unsigned long long sink = 0;
            const auto perFile = [files](double ns) { return ns / files; };
            const auto refillNs = [&] { return perFile(TimeNs([&] { pView->RefillNow(); })); };
            const auto shownNs = [&] {
                return perFile(TimeNs([&] {
                    pView->RefillNow();
                    AfxPumpMessages();
                }));
            };
            const auto bareNs = [&] { return perFile(TimeNs([&] { sink = sink + BareListing(directory); })); };
            const auto lsNs = [&] { return perFile(TimeNs([&] { LongListing(directory); })); };
            const RoundsRatio refilled = RatioOfRounds(kRounds, refillNs, bareNs);
            AfxPumpMessages();
            const RoundsRatio shownRatio = RatioOfRounds(kRounds, shownNs, bareNs);
            const RoundsRatio versusLs = RatioOfRounds(kRounds, refillNs, lsNs);
            const double ratio = refilled.Ratio();
            std::printf("filelist_refill_%d: %.1f ns/file (readdir+fstatat %.1f ns/file, ratio %.2f; "
                        "with the views taking the rows %.1f ns/file, ratio %.2f)\n",
                        files, refilled.value, refilled.baseline, ratio, shownRatio.value, shownRatio.Ratio());
            if (files == kSizes[2])
                largestRatio = ratio;
            const std::string count = std::to_string(files);
            const std::string shown = Grouped(files);
            PrintRatio(("filelist_refill_" + count).c_str(), refilled, "ns/file", kRefillTarget,
                       ("refill the list with " + shown + " files, against a readdir plus fstatat loop").c_str());
            PrintRatio(("filelist_refill_" + count + "_vs_ls").c_str(), versusLs, "ns/file", kNoTarget,
                       ("refill the list with " + shown + " files, against ls -l --sort=none").c_str());
            if (ratio > kRefillTarget || shownRatio.Ratio() > kRefillTarget)
                status = 1;
            PrintRatio(("filelist_shown_" + count).c_str(), shownRatio, "ns/file", kRefillTarget,
                       ("refill with " + shown + " files and the views taking the rows, against readdir plus fstatat")
                           .c_str());
        }
        // A repaint of the list's visible rows as a change the list cannot
        // see asks for it (a tag mark), with the browser's announcement of
        // the same directory in between, until the window is idle. Each
        // round lists the directory first (not timed), so that the repaints
        // alternate.
        const auto repaintMs = [&](const char* path) {
            refill(path);
            AfxPumpMessages();
            return TimeNs([&] {
                       refill(path);
                       pView->GetListCtrl().Invalidate();
                       AfxPumpMessages();
                   }) /
                   1e6;
        };
        const auto manyMs = [&] { return repaintMs("C:\\n100000"); };
        const RoundsRatio repaint = RatioOfRounds(kRounds, manyMs, [&] { return repaintMs("C:\\n10"); });
        std::printf(
            "filelist_repaint: %.2f ms with 100,000 files listed, %.2f ms with 10 (ratio %.2f, target <= %.1f)\n",
            repaint.value, repaint.baseline, repaint.Ratio(), kRepaintTarget);
        PrintRatio("filelist_repaint", repaint, "ms", kRepaintTarget,
                   "repaint of the list's visible rows with 100,000 files listed, against one with 10 files listed");
        const RoundsRatio repaintGrowth = RatioOfRounds(kRounds, manyMs, [&] { return repaintMs("C:\\n1000"); });
        PrintRatio("filelist_repaint_growth", repaintGrowth, "ms", kRepaintTarget,
                   "repaint of the list's visible rows with 100,000 files listed, against one with 1,000 files listed "
                   "(more than the list shows)");
        if (repaint.Ratio() > kRepaintTarget || repaintGrowth.Ratio() > kRepaintTarget)
            status = 1;
        std::printf("filelist_total_bytes: %llu\n", static_cast<unsigned long long>(g_totalBytes));
        std::printf("filelist_refill_ratio: %.2f (target <= %.0f)\n", largestRatio, kRefillTarget);
        std::printf("filelist_bytes_per_file_beyond_name: %.0f (target <= %.0f)\n", bytesPerFile, kBytesTarget);
        PrintMetric("filelist_memory", bytesPerFile, "bytes/file", kNoBaseline, kBytesTarget,
                    "heap held per listed file beyond its name, with 100,000 files listed");
        if (largestRatio > kRefillTarget || bytesPerFile > kBytesTarget)
            status = 1;
        host.DestroyWindow();
        AfxPumpMessages();
    }
    AfxPlatformTerm();
    return status;
}
