/*
 * Checks how CDirLevel fills itself with the subdirectories of a drive path. Each test uses a
 * fresh fixture tree on the Linux file system that stands behind drive C:, gives a level its path,
 * fills it and reads back the names, states and current index. Expected names come either from
 * listing the same Linux directory directly or from the known contents of the tree. Filling
 * appends to what a level holds, so tests that need an empty start use a new level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/CDirLevel.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/LevelText.h"
#include "tests/support/LinuxListing.h"
#include "tests/support/Unprivileged.h"

namespace {

// Returns the level so that a call can be nested in NamesOf. The path must be set before the fill,
// and entries from an earlier fill stay.
CDirLevel& Fill(CDirLevel& level, const char* path, int state)
{
    level.SetPath(path);
    level.FillSubdirectories(state);
    return level;
}

class LevelFillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* dir : {"Windows/System32", "Program Files", ".hidden", "Empty", "a b", "UPPER"})
            m_tree.Dir(dir);
        for (int i = 0; i < 40; ++i)
            m_tree.Dir("Many/d" + std::to_string(i));
        m_tree.File("file.txt", "x");
        m_tree.File("Many/file", "x");
        m_tree.File("Windows/notes.ini");
        m_tree.Activate();
    }

    FixtureTree m_tree;
};

TEST_F(LevelFillTest, AddsSubdirectoriesInFileSystemOrder)
{
    struct Case {
        const char* path;
        std::string linuxDir;
    };
    const Case cases[] = {{"C:", ""}, {"C:\\Many", "Many"}, {"C:\\Windows", "Windows"}};
    for (const Case& c : cases) {
        CDirLevel level;
        Fill(level, c.path, 1);
        // The order in which a file system returns names is not fixed, so the expectation is read
        // from the directory itself instead of being written down or sorted.
        const std::vector<std::string> expected = ListLinuxDirectory(m_tree.PathOf(c.linuxDir)).subdirectories;
        // Without this check two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(NamesOf(level), expected) << c.path;
        EXPECT_EQ(level.GetCurrent(), 0);
        level.ForEachEntry([](const CDirEntry& entry) {
            EXPECT_EQ(entry.GetState(), 1);
            EXPECT_EQ(entry.GetColour(), RGB(180, 180, 180));
        });
    }
}

TEST_F(LevelFillTest, DotEntriesAndFilesAreSkippedButHiddenDirectoriesKept)
{
    CDirLevel level;
    const std::vector<std::string> names = NamesOf(Fill(level, "C:", 0));
    for (const char* absent : {".", "..", "file.txt"})
        EXPECT_EQ(std::count(names.begin(), names.end(), absent), 0) << absent;
    EXPECT_EQ(std::count(names.begin(), names.end(), ".hidden"), 1);
    EXPECT_EQ(level.GetEntry(0)->GetState(), 0);
    // Windows holds one subdirectory and one file, so the second fill adds exactly one name.
    EXPECT_EQ(NamesOf(Fill(level, "C:\\Windows", 0)).size(), names.size() + 1); // not cleared
}

TEST_F(LevelFillTest, UnreadablePathsGiveAnEmptyLevel)
{
    // An empty directory, a name that does not exist, two plain files and a different drive must
    // all look the same to the caller: no entries and a current index of -1.
    for (const char* path : {"C:\\Empty", "C:\\Missing", "C:\\file.txt", "C:\\Windows\\notes.ini", "D:\\Windows"}) {
        CDirLevel level;
        Fill(level, path, 1);
        EXPECT_EQ(level.GetCount(), 0) << path;
        EXPECT_EQ(level.GetCurrent(), -1) << path;
    }
}

TEST_F(LevelFillTest, FillKeepsEntriesAlreadyThere)
{
    CDirLevel level;
    Fill(level, "C:\\Windows", 0);
    // Tries to move before the only entry; after the second fill the current index must still be 0
    // and not point at the added entry.
    level.MoveCurrent(-1);
    Fill(level, "C:\\Windows", 0);
    EXPECT_EQ(NamesOf(level), (std::vector<std::string>{"System32", "System32"}));
    EXPECT_EQ(level.GetCurrent(), 0);
}

// A directory the user may not read. Root reads anything, so the check runs
// in a child that has given up root; the child also reads the tree's root to
// show that it does reach the file system.
TEST_F(LevelFillTest, DirectoryWithoutReadPermissionGivesAnEmptyLevel)
{
    m_tree.Dir("Locked/Inside");
    // Inside is created first, because mode 0 would keep an ordinary owner from creating anything
    // in Locked afterwards.
    m_tree.Chmod("Locked", 0);
    // Lets a child running as another user list the tree's root; otherwise the root would come
    // back empty too and the check would fail for the wrong reason.
    m_tree.Chmod("", 0755);
    const auto check = []() {
        CDirLevel root, locked;
        Fill(root, "C:", 1);
        Fill(locked, "C:\\Locked", 1);
        return root.GetCount() > 0 && locked.GetCount() == 0 && locked.GetCurrent() == -1;
    };
    // Giving up root can itself be impossible, which says nothing about the level, so that outcome
    // skips the test instead of failing it.
    const UnprivilegedResult result = RunUnprivileged(check);
    if (result == UnprivilegedResult::CannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges to uid/gid 65534";
    EXPECT_EQ(result, UnprivilegedResult::Passed) << "the locked directory was listed, or the root was not";
}

} // namespace
