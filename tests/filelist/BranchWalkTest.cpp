// The walk of a branch: every file below the root with its relative
// directory, links to directories listed never entered (a loop costs
// nothing), unreadable directories passed over, in bounded steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "filelist/BranchWalk.h"
#include "tests/support/FixtureTree.h"

namespace {

// Walks a branch to its end and gives the files found as sorted paths relative to the root, so the
// tests don't depend on the order of the walk. Step is called until it returns false, and each
// file it reports is joined to its directory by a backslash. The call that returns false is not
// counted, so the number passed out through pSteps is one less than the calls made.
std::vector<std::string> WalkAll(const char* root, int nPerStep, int* pSteps = nullptr)
{
    CBranchWalk walk(root);
    std::vector<std::string> found;
    int steps = 0;
    const auto onFile = [&found](const WIN32_FIND_DATA& findData, const std::string& dir) {
        found.push_back(dir.empty() ? std::string(findData.cFileName) : dir + "\\" + findData.cFileName);
    };
    while (walk.Step(nPerStep, onFile))
        ++steps;
    EXPECT_TRUE(walk.IsDone());
    if (pSteps != nullptr)
        *pSteps = steps;
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(BranchWalkTest, EveryFileBelowTheRootWithItsDirectoryNoLinkFollowed)
{
    FixtureTree drive;
    drive.File("top.txt", "1");
    drive.File("src/main.c", "22");
    drive.File("src/lib/util.c", "333");
    drive.Dir("src/empty");
    // From src this leads to the root, and again leads from src/lib back to src, so entering
    // either would add paths such as src\loop\top.txt.
    drive.Symlink("src/loop", "..");
    drive.Symlink("src/lib/again", "../../src");
    drive.Symlink("src/link.txt", "main.c");
    drive.Activate();
    const std::vector<std::string> all = {"src\\lib\\util.c", "src\\link.txt", "src\\main.c", "top.txt"};
    EXPECT_EQ(WalkAll("C:", 1000), all);
    EXPECT_EQ(WalkAll("C:\\", 1), all) << "one entry a step";
    EXPECT_EQ(WalkAll("C:\\src", 3), (std::vector<std::string>{"lib\\util.c", "link.txt", "main.c"}));
    EXPECT_TRUE(WalkAll("C:\\missing", 10).empty());
}

TEST(BranchWalkTest, StepsAreBoundedByTheEntriesAskedFor)
{
    FixtureTree drive;
    // i % 5 spreads the files evenly: d0 gets f0, f5 and so on to f45, ten files in each
    // directory.
    for (int i = 0; i < 50; ++i)
        drive.File("d" + std::to_string(i % 5) + "/f" + std::to_string(i), "");
    drive.Activate();
    int steps = 0;
    EXPECT_EQ(WalkAll("C:", 10, &steps).size(), 50U);
    EXPECT_GE(steps, 5) << "fifty files and eleven directories' dot entries take several steps of ten";
}
