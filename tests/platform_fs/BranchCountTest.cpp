// Counting a branch in the background: what is counted, what is never
// followed, stopping, and directories that cannot be read.

#include "platform/core/BranchCount.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Waits for the count to end, however long the machine takes.
BranchProgress Finished(const CBranchCount& count)
{
    BranchProgress progress = count.Progress();
    while (!progress.finished) {
        std::this_thread::yield();
        progress = count.Progress();
    }
    return progress;
}

bool SameFigures(const BranchFigures& a, const BranchFigures& b)
{
    return a.files == b.files && a.directories == b.directories && a.bytes == b.bytes && a.unreadable == b.unreadable;
}

TEST(BranchCount, CountsTheTopAndTheWholeBranchWithoutFollowingLinks)
{
    FixtureTree tree;
    tree.File("top.txt", "12345");
    tree.File("a/one", "1");
    tree.File("a/b/two", "22");
    tree.SparseFile("a/b/c/big", 5'000'000'000LL);
    tree.Dir("empty");
    tree.Fifo("a/pipe");
    tree.Symlink("a/loop", "..");    // a loop, never followed
    tree.Symlink("outside", "/usr"); // a directory elsewhere, never followed
    tree.Symlink("a/b/dangling", "nowhere");

    CBranchCount count;
    count.Start(tree.Root());
    const BranchProgress progress = Finished(count);
    EXPECT_FALSE(progress.stopped);
    EXPECT_EQ(progress.error, 0);
    EXPECT_TRUE(SameFigures(progress.top, {2, 2, 5, 0})) << progress.top.files << " " << progress.top.directories;
    // Files: top.txt, outside, one, pipe, loop, two, dangling, big.
    EXPECT_TRUE(SameFigures(progress.branch, {8, 4, 5 + 1 + 2 + 5'000'000'000ULL, 0}))
        << progress.branch.files << " " << progress.branch.directories << " " << progress.branch.bytes;

    // The same counter counts another directory afresh.
    count.Start(tree.PathOf("a/b"));
    const BranchProgress again = Finished(count);
    EXPECT_TRUE(SameFigures(again.branch, {3, 1, 5'000'000'002ULL, 0}));
}

TEST(BranchCount, AStopEndsTheWalkAndAMissingDirectoryGivesItsReason)
{
    FixtureTree tree;
    for (int i = 0; i < 200; ++i)
        tree.File("d" + std::to_string(i % 20) + "/f" + std::to_string(i));
    CBranchCount count;
    count.Start(tree.Root());
    count.Stop();
    const BranchProgress stopped = Finished(count);
    EXPECT_LE(stopped.branch.files, 200u);
    EXPECT_TRUE(stopped.branch.files == 200u || stopped.stopped);

    count.Start(tree.PathOf("missing"));
    EXPECT_EQ(Finished(count).error, ENOENT);
    count.Start(tree.PathOf("d0/f0"));
    EXPECT_EQ(Finished(count).error, ENOTDIR);
    {
        // A count still running when its owner goes is stopped and waited for.
        CBranchCount dropped;
        dropped.Start(tree.Root());
    }
}

TEST(BranchCount, DirectoriesThatCannotBeReadAreCountedAsSuch)
{
    FixtureTree tree;
    tree.Chmod("", 0755);
    tree.File("open/file", "abc");
    tree.File("open/locked/secret", "xyz");
    tree.Chmod("open", 0755);
    tree.Chmod("open/locked", 0700);
    const std::string root = tree.Root();
    const auto check = [&root] {
        CBranchCount count;
        count.Start(root);
        const BranchProgress progress = Finished(count);
        return progress.error == 0 && SameFigures(progress.branch, {1, 2, 3, 1});
    };
    const UnprivilegedResult result = RunUnprivileged(check);
    if (result == UnprivilegedResult::CannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges to uid/gid 65534";
    EXPECT_EQ(result, UnprivilegedResult::Passed);
}

} // namespace
