/*
 * Checks the drive calls against the real file system beneath a fixture tree that serves as drive
 * C:. The free-space tests compare them with statvfs on the tree's root, once in 64-bit byte
 * figures and once in 32-bit cluster counts, and expect absent drives and folders to be refused.
 * The last test points the drive at unusable roots through an environment variable and checks the
 * message left in the caller's buffer.
 */
#include "platform/core/FileApi.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/Unprivileged.h"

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
        // A failing statvfs ends the loop at once, since trying again only helps against figures
        // that changed between the two calls.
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
        // f_bavail is what an ordinary user may still use, while f_bfree also counts reserved
        // blocks. Each count is in units of f_frsize and is widened before the multiplication, so
        // the product is computed in 64 bits.
        return GetDiskFreeSpaceExA("c:\\", &available, &total, &free) &&
               available == ULONGLONG{info.f_bavail} * info.f_frsize &&
               total == ULONGLONG{info.f_blocks} * info.f_frsize && free == ULONGLONG{info.f_bfree} * info.f_frsize;
    }));
    ULONGLONG available = 0;
    EXPECT_TRUE(GetDiskFreeSpaceExA("C:", &available, nullptr, nullptr));
    // Each of the three results is optional.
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
            // The minimum is taken before the cast. A cast alone would wrap, turning 0x100000001
            // into 1 instead of 0xFFFFFFFF.
            return static_cast<DWORD>(std::min<unsigned long long>(count, 0xFFFFFFFFu));
        };
        // Only the product of the two sizes is fixed, not how a cluster divides into sectors.
        return ULONGLONG{sectorsPerCluster} * bytesPerSector == info.f_frsize && freeClusters == clamp(info.f_bavail) &&
               totalClusters == clamp(info.f_blocks);
    }));
    DWORD count = 0;
    EXPECT_FALSE(GetDiskFreeSpaceA("D:\\", &count, &count, &count, &count));
}

} // namespace

namespace {

// Drive C: as a missing path, a file, a directory the user may not read:
// each is refused with one line naming it and the system's reason.
TEST(DriveCheck, ADriveThatCannotBeReadIsNamedWithTheReason)
{
    FixtureTree tree;
    tree.File("plain", "x");
    tree.Dir("shut");
    tree.Chmod("shut", 0);
    // The root stays open to other users, so that the refusal below comes from "shut" and not from
    // the path leading to it.
    tree.Chmod("", 0755);
    char reason[256] = "";
    {
        // The braces end this override before the next one sets the same variable.
        ScopedEnv drive("SKYLARK_DRIVE_C", tree.Root());
        EXPECT_TRUE(AfxCheckDriveC(reason, sizeof reason));
    }
    const struct {
        std::string root;
        const char* why;
    } cases[] = {
        {tree.Root() + "/missing", "No such file or directory"},
        {tree.Root() + "/plain", "Not a directory"},
    };
    for (const auto& c : cases) {
        ScopedEnv drive("SKYLARK_DRIVE_C", c.root);
        EXPECT_FALSE(AfxCheckDriveC(reason, sizeof reason));
        EXPECT_EQ(std::string(reason), "Drive C: (" + c.root + ") cannot be read: " + c.why + ".");
    }
    ScopedEnv drive("SKYLARK_DRIVE_C", tree.Root() + "/shut");
    // Permission bits do not stop a superuser, so this case has to run without privileges and is
    // skipped where they cannot be dropped.
    const UnprivilegedResult result = RunUnprivileged([&] {
        return !AfxCheckDriveC(reason, sizeof reason) &&
               std::string(reason) == "Drive C: (" + tree.Root() + "/shut) cannot be read: Permission denied.";
    });
    if (result == UnprivilegedResult::CannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges to uid/gid 65534";
    EXPECT_EQ(result, UnprivilegedResult::Passed);
}

} // namespace
