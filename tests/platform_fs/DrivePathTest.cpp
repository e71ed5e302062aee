/*
 * Checks how Linux file names and drive patterns turn into each other: a backslash inside a Linux
 * name is reported as a slash, and a slash inside one part of a pattern goes back to a backslash.
 * The first tests call the mapping directly, and the later ones search a real directory tree
 * through Listed. A tree must be activated before a search, since that decides which directory C:
 * stands for.
 */
#include "platform/core/DrivePath.h"
#include "platform/core/FileApi.h"
#include "tests/support/FixtureTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Gathers names into a set, so order and repeats are lost. A search that cannot be opened gives
// the same empty set as one without results.
std::set<std::string> Listed(const std::string& pattern)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE search = FindFirstFileA(pattern.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileA has already filled data with the first entry, so it is stored before the next
    // one is fetched.
    do
        names.insert(data.cFileName);
    while (FindNextFileA(search, &data));
    FindClose(search);
    return names;
}

TEST(DrivePath, ReportedNamesMapBackToTheSameLinuxName)
{
    // 255 bytes is the usual Linux limit for one name; with its terminator it needs 256 bytes of
    // the buffer below.
    std::string longest(255, '\\');
    std::string eightBit = "caf\xC3\xA9-\xFF\xFE-raw";
    for (const std::string& native :
         {std::string("plain"), std::string("a\\b"), std::string("..\\.."), std::string("\\"), std::string("100%"),
          std::string("%5C"), std::string("..."), std::string(".hidden"), eightBit, longest}) {
        SCOPED_TRACE(native);
        const std::string reported = DrivePath::ReportedName(native);
        EXPECT_EQ(reported.find('\\'), std::string::npos);
        EXPECT_EQ(reported.size(), native.size());
        std::string back;
        ASSERT_TRUE(DrivePath::LinuxName(reported, back));
        EXPECT_EQ(back, native);
        char buffer[MAX_PATH];
        DrivePath::CopyReportedName(native.c_str(), buffer, sizeof buffer);
        EXPECT_EQ(buffer, reported);
    }
    std::string unused;
    // None of these can be a reported entry to look up: three name no entry of their own, and a
    // backslash only separates parts.
    for (const char* refused : {"", ".", "..", "a\\b"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(DrivePath::LinuxName(refused, unused));
    }
}

// A name longer than the buffer is cut to fit and still terminated, its
// backslashes mapped within what is kept.
TEST(DrivePath, CopiedNamesAreCutToTheBuffer)
{
    struct Case {
        const char* linuxName;
        std::size_t capacity;
        const char* copied;
    };
    // Capacity counts the terminator: 4 keeps three characters, so "a\bcdef" becomes "a/b", and 1
    // leaves room for the terminator alone.
    const Case cases[] = {
        {"a\\bcdef", 4, "a/b"}, {"abc\\", 4, "abc"}, {"ab\\", 4, "ab/"}, {"abc", 1, ""}, {"", 4, ""},
    };
    for (const Case& c : cases) {
        char buffer[8];
        std::fill(std::begin(buffer), std::end(buffer), 'x');
        DrivePath::CopyReportedName(c.linuxName, buffer, c.capacity);
        EXPECT_STREQ(buffer, c.copied) << c.linuxName << " in " << c.capacity;
        // Capacities stay below the buffer's 8 bytes, so this index is valid and still holds the
        // filler.
        EXPECT_EQ(buffer[c.capacity], 'x') << "written past the capacity";
    }
}

TEST(DrivePath, PatternsResolveUnderTheDriveRoot)
{
    FixtureTree tree;
    tree.Activate();
    const std::string& root = tree.Root();
    struct Case {
        const char* pattern;
        std::string directory;
        const char* name;
    };
    // Only backslashes split a pattern. "C:\../..\*.*" therefore has the single part "../..",
    // which becomes the Linux name "..\.." under the root and not two steps up.
    const Case cases[] = {
        {"C:", root, ""},
        {"c:\\", root, ""},
        {"C:\\*.*", root, ""},
        {"C:\\dir\\*", root + "/dir", ""},
        {"C:\\dir\\\\sub\\*.*", root + "/dir/sub", ""},
        {"C:\\dir\\name", root + "/dir", "name"},
        {"C:\\a/b\\*.*", root + "/a\\b", ""},
        {"C:\\../..\\*.*", root + "/..\\..", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        DrivePath::SearchTarget target;
        ASSERT_TRUE(DrivePath::ResolvePattern(c.pattern, target));
        EXPECT_EQ(target.directory, c.directory);
        EXPECT_EQ(target.name, c.name);
        EXPECT_EQ(target.everything, *c.name == '\0');
    }

    ::unsetenv("SKYLARK_DRIVE_C");
    std::string path;
    // With the variable unset, C: stands for the Linux root directory.
    ASSERT_TRUE(DrivePath::ResolveDirectory("c:\\", path));
    EXPECT_EQ(path, "/");
    ASSERT_TRUE(DrivePath::ResolveDirectory("C:\\usr\\lib", path));
    EXPECT_EQ(path, "/usr/lib");
}

// Names that look like paths stay single entries of their own directory.
TEST(DrivePath, NamesWithBackslashesLeadToTheirOwnContents)
{
    FixtureTree tree;
    tree.Dir("..\\..");
    tree.File("..\\../in-dotdot");
    tree.Dir("a\\b");
    tree.File("a\\b/in-ab");
    tree.Dir("a");
    // If the slash reached Linux unchanged, "C:\a/b" would find this file and report "b" instead
    // of "a/b".
    tree.File("a/b", "decoy");
    const std::string longest = "x" + std::string(253, '\\') + "y";
    tree.File(longest);
    tree.Activate();

    const std::string longestReported = "x" + std::string(253, '/') + "y";
    const std::set<std::string> root = Listed("C:\\*.*");
    EXPECT_EQ(root, (std::set<std::string>{".", "..", "../..", "a/b", "a", longestReported}));
    EXPECT_EQ(Listed("C:\\" + longestReported), std::set<std::string>{longestReported});
    EXPECT_EQ(Listed("C:\\../..\\*.*"), (std::set<std::string>{".", "..", "in-dotdot"}));
    EXPECT_EQ(Listed("C:\\a/b\\*.*"), (std::set<std::string>{".", "..", "in-ab"}));
    EXPECT_EQ(Listed("C:\\a\\*.*"), (std::set<std::string>{".", "..", "b"}));
    EXPECT_EQ(Listed("C:\\a/b"), (std::set<std::string>{"a/b"}));
}

TEST(DrivePath, NoPatternReachesAboveTheDrive)
{
    FixtureTree outer;
    outer.Dir("drive/sub");
    outer.File("drive/sub/file");
    outer.File("sibling-secret");
    outer.Activate();
    ::setenv("SKYLARK_DRIVE_C", outer.PathOf("drive").c_str(), 1);

    // Even "C:\..\drive\*.*", which would lead back into the drive, has to find nothing.
    for (const char* pattern :
         {"C:\\..\\*.*", "C:\\..", "C:\\..\\sibling-secret", "C:\\sub\\..\\..\\*.*", "C:\\.\\*.*", "C:\\sub\\.\\*.*",
          "C:\\sub/../..\\*.*", "C:\\..\\drive\\*.*", "C:\\sub\\..", "C:\\/..\\*.*"}) {
        SCOPED_TRACE(pattern);
        const std::set<std::string> names = Listed(pattern);
        EXPECT_TRUE(names.empty());
        EXPECT_EQ(names.count("sibling-secret"), 0u);
        EXPECT_EQ(names.count("drive"), 0u);
    }
    // An ordinary search still succeeds, so the empty results above do not come from an unreadable
    // drive.
    EXPECT_EQ(Listed("C:\\sub\\*.*"), (std::set<std::string>{".", "..", "file"}));
}

} // namespace
