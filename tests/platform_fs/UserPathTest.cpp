/*
 * Resolves and completes directories as a user types them, in Linux form or in drive form, against
 * a small tree built anew for each test. SKYLARK_DRIVE_C maps drive C: to the tree's "drive"
 * directory and HOME points below it. Resolve and Complete turn the results into plain strings, so
 * that a test compares drive paths, reasons and completions directly.
 */
#include "platform/core/UserPath.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

class UserPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tree.Dir("drive/home/ann/src");
        m_tree.Dir("drive/home/ann/.config");
        m_tree.Dir("drive/home/ann/Music");
        m_tree.Dir("drive/home/ann/a\\b");
        m_tree.Dir("drive/srv");
        m_tree.File("drive/home/ann/notes.txt", "x");
        // Beside "drive", not below it: still in the tree, but beyond what drive C: covers, as a
        // target for paths that must be refused.
        m_tree.Dir("outside");
        m_tree.Symlink("drive/home/ann/inside-link", m_tree.PathOf("drive/srv"));
        m_tree.Symlink("drive/home/ann/outside-link", m_tree.PathOf("outside"));
        m_drive.emplace("SKYLARK_DRIVE_C", m_tree.PathOf("drive"));
        m_home.emplace("HOME", m_tree.PathOf("drive/home/ann"));
    }

    struct Resolved {
        bool ok;
        std::string text; // the drive path, or the reason
    };

    static Resolved Resolve(const char* typed, const char* base = "C:\\home")
    {
        CString drivePath;
        CString reason;
        const bool ok = AfxResolveUserDirectory(typed, base, drivePath, reason) != FALSE;
        return {ok, ok ? std::string(drivePath) : std::string(reason)};
    }

    static std::vector<std::string> Complete(const char* typed, const char* base = "C:\\home\\ann")
    {
        std::vector<std::string> texts;
        for (const CString& completion : AfxCompleteUserDirectory(typed, base))
            texts.emplace_back(completion);
        return texts;
    }

    // Members are destroyed in reverse order, so both environment holders go before the tree whose
    // paths they were given.
    FixtureTree m_tree;
    std::optional<ScopedEnv> m_drive;
    std::optional<ScopedEnv> m_home;
};

TEST_F(UserPath, EveryFormOfPathReachesTheSameDirectory)
{
    const std::string absolute = m_tree.PathOf("drive/home/ann/src");
    struct Case {
        const char* typed;
        const char* base;
    };
    for (const Case& c :
         {Case{absolute.c_str(), "C:"}, Case{"ann/src", "C:\\home"}, Case{"./ann/../ann/src/", "C:\\home"},
          Case{"~/src", "C:"}, Case{"C:\\home\\ann\\src", "C:\\srv"}, Case{"c:\\home\\\\ann\\src\\", "C:"},
          Case{"src", "C:\\home\\ann"}}) {
        SCOPED_TRACE(c.typed);
        const Resolved resolved = Resolve(c.typed, c.base);
        EXPECT_TRUE(resolved.ok) << resolved.text;
        EXPECT_EQ(resolved.text, "C:\\home\\ann\\src");
    }
    EXPECT_EQ(Resolve("~").text, "C:\\home\\ann");
    EXPECT_EQ(Resolve(m_tree.PathOf("drive").c_str()).text, "C:");
    EXPECT_EQ(Resolve("C:").text, "C:");
    // A backslash in a Linux name shows as "/" in the drive path.
    EXPECT_EQ(Resolve("~/a\\b").text, "C:\\home\\ann\\a/b");
    // A link is followed where it points; inside the drive, the drive path is the target's.
    EXPECT_EQ(Resolve("~/inside-link").text, "C:\\srv");
}

TEST_F(UserPath, RefusesWhatIsNoDirectoryOfTheDrive)
{
    const std::string outside = m_tree.PathOf("outside");
    struct Case {
        const char* typed;
        std::string reason;
    };
    const std::string outsideReason = "Outside drive C: (" + m_tree.PathOf("drive") + ")";
    // From C:\home, "../.." climbs past the drive's root to the directory holding it and is
    // refused as outside, while the same climb in drive form fails as no such directory on the
    // drive. "D:\home" gets the reason of a missing Linux path.
    for (const Case& c :
         {Case{"~/missing", "No such file or directory"}, Case{"~/notes.txt", "Not a directory"},
          Case{"~/notes.txt/", "Not a directory"}, Case{"", "No directory named"}, Case{outside.c_str(), outsideReason},
          Case{"~/outside-link", outsideReason}, Case{"../..", outsideReason}, Case{"/", outsideReason},
          Case{"C:\\home\\..\\..", "No such directory on drive C:"}, Case{"D:\\home", "No such file or directory"}}) {
        SCOPED_TRACE(c.typed);
        const Resolved resolved = Resolve(c.typed);
        EXPECT_FALSE(resolved.ok);
        EXPECT_EQ(resolved.text, c.reason);
    }
}

TEST_F(UserPath, RefusesADirectoryThatCannotBeRead)
{
    m_tree.Chmod("drive/srv", 0700);
    // Mode 0700 shuts out all but the owner, and root passes over such bits, so the lookup has to
    // run as another user.
    const UnprivilegedResult result = RunUnprivileged([]() { return !Resolve("C:\\srv").ok; });
    if (result == UnprivilegedResult::CannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges to uid/gid 65534";
    EXPECT_EQ(result, UnprivilegedResult::Passed);
}

TEST_F(UserPath, CompletesSubdirectoryNamesInTheDrivesOrder)
{
    using Names = std::vector<std::string>;
    // The order ignores case, with Music between the two links. The file notes.txt and the dotted
    // .config are left out, and outside-link is offered although Resolve refuses it.
    EXPECT_EQ(Complete(""), (Names{"a\\b/", "inside-link/", "Music/", "outside-link/", "src/"}));
    EXPECT_EQ(Complete("s"), (Names{"src/"}));
    EXPECT_EQ(Complete("M"), (Names{"Music/"}));
    // Matching heeds case though the order does not: "M" finds Music, "m" nothing.
    EXPECT_EQ(Complete("m"), Names{});
    EXPECT_EQ(Complete("."), (Names{".config/"}));
    EXPECT_EQ(Complete("~/s"), (Names{"~/src/"}));
    EXPECT_EQ(Complete("../ann/s"), (Names{"../ann/src/"}));
    EXPECT_EQ(Complete((m_tree.PathOf("drive/home") + "/a").c_str()), (Names{m_tree.PathOf("drive/home") + "/ann/"}));
    // In drive form the backslash within the name turns into "/" and the closing separator is a
    // backslash, the reverse of the Linux form.
    EXPECT_EQ(Complete("C:\\home\\ann\\a"), (Names{"C:\\home\\ann\\a/b\\"}));
    EXPECT_EQ(Complete("C:\\h"), (Names{"C:\\home\\"}));
    // Nothing is offered from outside the drive, nor below a file.
    EXPECT_EQ(Complete("../../../"), Names{});
    EXPECT_EQ(Complete("notes.txt/"), Names{});
    EXPECT_EQ(Complete("C:"), Names{});
}

TEST_F(UserPath, TellsDirectoryArgumentsFromFiles)
{
    EXPECT_TRUE(AfxIsDirectoryArgument(m_tree.PathOf("drive/home").c_str()));
    EXPECT_FALSE(AfxIsDirectoryArgument(m_tree.PathOf("drive/missing").c_str()));
    // A closing slash decides by itself, even for a missing path or a file; without one, the entry
    // on disk decides, with links followed.
    EXPECT_TRUE(AfxIsDirectoryArgument(m_tree.PathOf("drive/missing/").c_str()));
    EXPECT_TRUE(AfxIsDirectoryArgument(m_tree.PathOf("drive/home/ann/notes.txt/").c_str()));
    EXPECT_TRUE(AfxIsDirectoryArgument(m_tree.PathOf("drive/home/ann/inside-link").c_str()));
    EXPECT_FALSE(AfxIsDirectoryArgument(m_tree.PathOf("drive/home/ann/notes.txt").c_str()));
}

TEST_F(UserPath, RelativeToTheWorkingDirectoryWithoutABase)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(m_tree.PathOf("drive/home").c_str()), 0);
    const Resolved resolved = Resolve("ann/src", nullptr);
    // The working directory belongs to the whole process: unless put back, later tests would start
    // inside this test's tree.
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(resolved.text, "C:\\home\\ann\\src");
}

} // namespace
