// The kernel refuses the program's change notification (the user's limit
// of inotify watches or instances is reached): the status bar says so once,
// with the reason, and F5 still reads the directories. Each case runs the
// program in a forked child inside a user namespace of its own, whose
// limit is set to 0, so that the machine's limits are never touched.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "browser/CSkylarkView.h"
#include "filelist/FileViewCommands.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LevelText.h"

namespace {

// Exit codes of the child besides 0 (passed) and 1 (failed).
constexpr int kNoNamespace = 77;

bool WriteFile(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// A user namespace of the process's own, in which it keeps its user and
// group (so that it can still make files), with the limit set to 0.
bool EnterNamespaceWithNoRoomFor(const char* limit)
{
    const std::string uid = std::to_string(::geteuid());
    const std::string gid = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER) == 0 && WriteFile("/proc/self/setgroups", "deny") &&
           WriteFile("/proc/self/uid_map", uid + " " + uid + " 1") &&
           WriteFile("/proc/self/gid_map", gid + " " + gid + " 1") &&
           WriteFile(std::string("/proc/sys/user/") + limit, "0");
}

class WatchLimitTest : public ShellTest
{
protected:
    bool BrowserShows(const std::string& name)
    {
        const auto names = NamesOf(ActiveBrowser().GetCurrentLevel());
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // In the child: the program under the limit, checked step by step; the
    // first step that fails is printed and ends the child with 1.
    int RunUnderLimit(const std::string& expected)
    {
        const auto fail = [](const std::string& why) {
            std::fprintf(stderr, "watch limit: %s\n", why.c_str());
            return 1;
        };
        if (!Start())
            return fail("the program did not start");
        if (StatusBarText() != expected)
            return fail("status bar \"" + StatusBarText() + "\", not \"" + expected + "\"");
        // Said once: the watches tried again by later paints say nothing more.
        MainFrame()->SetMessageText("after the notice");
        for (UINT key : {VK_RIGHT, VK_LEFT, VK_RIGHT})
            AfxSimulateKey(&ActiveBrowser(), key);
        AfxPumpMessages();
        if (StatusBarText() != "after the notice")
            return fail("the notice came again: \"" + StatusBarText() + "\"");
        for (UINT key : {VK_LEFT, VK_LEFT})
            AfxSimulateKey(&ActiveBrowser(), key);
        AfxPumpMessages();
        m_drive.Dir("made-later");
        Command(ID_VIEW_REFRESH);
        AfxPumpMessages();
        if (!BrowserShows("made-later"))
            return fail("F5 did not read the root again");
        Stop();
        return 0;
    }
};

} // namespace

TEST_F(WatchLimitTest, ARefusedWatchOrInstanceIsToldOnceAndF5StillReads)
{
    struct Case {
        const char* limit;
        const char* message;
    };
    const Case cases[] = {
        {"max_inotify_watches", "Changes on disk are not followed: the limit of inotify watches is reached (No space "
                                "left on device). F5 reads the directories again."},
        {"max_inotify_instances", "Changes on disk are not followed: the limit of inotify instances or of open files "
                                  "is reached (Too many open files). F5 reads the directories again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The process-wide inotify instance is made only now, in the
            // namespace: one made before would count against the machine's.
            if (!EnterNamespaceWithNoRoomFor(c.limit))
                ::_exit(kNoNamespace);
            ::_exit(RunUnderLimit(c.message));
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
        if (WEXITSTATUS(status) == kNoNamespace)
            GTEST_SKIP() << "no user namespace with a limit of its own can be made here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's line above";
    }
}
