#include "platform/core/FileApi.h"
#include "tests/support/FixtureTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/statvfs.h>

namespace {

// Other processes write to the same file system, so the free counts are
// compared against a statvfs taken right before, retried a few times.
template <typename Query>
bool MatchesSoon(const std::string& root, Query query)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        struct statvfs info;
        if (::statvfs(root.c_str(), &info) != 0)
            return false;
        if (query(info))
            return true;
    }
    return false;
}

TEST(DiskFreeSpace, SixtyFourBitFiguresComeFromTheDrivesFileSystem)
{
    FixtureTree tree;
    tree.Activate();
    EXPECT_TRUE(MatchesSoon(tree.Root(), [](const struct statvfs& info) {
        ULONGLONG available = 0, total = 0, free = 0;
        return GetDiskFreeSpaceExA("c:\\", &available, &total, &free)
               && available == ULONGLONG{info.f_bavail} * info.f_frsize
               && total == ULONGLONG{info.f_blocks} * info.f_frsize
               && free == ULONGLONG{info.f_bfree} * info.f_frsize;
    }));
    ULONGLONG available = 0;
    EXPECT_TRUE(GetDiskFreeSpaceExA("C:", &available, nullptr, nullptr));
    EXPECT_TRUE(GetDiskFreeSpaceExA("c:\\", nullptr, nullptr, nullptr));
    EXPECT_FALSE(GetDiskFreeSpaceExA("d:\\", &available, nullptr, nullptr));
    EXPECT_FALSE(GetDiskFreeSpaceExA("c:\\missing\\", &available, nullptr, nullptr));
}

TEST(DiskFreeSpace, ThirtyTwoBitCountsAreClamped)
{
    FixtureTree tree;
    tree.Activate();
    EXPECT_TRUE(MatchesSoon(tree.Root(), [](const struct statvfs& info) {
        DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
        if (!GetDiskFreeSpaceA("c:\\", &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters))
            return false;
        const auto clamp = [](unsigned long long count) {
            return static_cast<DWORD>(std::min<unsigned long long>(count, 0xFFFFFFFFu));
        };
        return ULONGLONG{sectorsPerCluster} * bytesPerSector == info.f_frsize
               && freeClusters == clamp(info.f_bavail) && totalClusters == clamp(info.f_blocks);
    }));
    DWORD count = 0;
    EXPECT_FALSE(GetDiskFreeSpaceA("D:\\", &count, &count, &count, &count));
}

} // namespace
