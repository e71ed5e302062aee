// Opening a file with the desktop's default application, through a stand-in
// xdg-open on PATH that records what it was asked to open and ends as the
// case says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/frames/MessageBox.h"
#include "platform/docview/Resources.h"
#include "platform/testing/FrameworkTesting.h"
#include "platform/frames/ShellExecute.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/Unprivileged.h"

namespace {

// Messages caught by RecordMessage, shared by both tests. ShellExecute can report a failure after
// it has returned, so a test clears this list, makes the call, then runs the event loop with
// RunUntil until the expected text is here.
std::vector<std::string> g_messages;

// Installed as the message box hook; answering IDOK at once means no dialog waits for a user.
int RecordMessage(LPCTSTR lpszText, UINT)
{
    g_messages.emplace_back(lpszText);
    return IDOK;
}

// Runs the event loop until `done` holds; false when it never does.
bool RunUntil(const std::function<bool()>& done)
{
    // The bound is 20 seconds, looked at only between passes of the event loop, so a single
    // handler that blocks is not cut short.
    QElapsedTimer bound;
    bound.start();
    while (!done()) {
        if (bound.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Relies on each opener process being a descendant of the application object; a process that has
// ended still counts until its QProcess is deleted.
bool NoOpenerLeft()
{
    return qApp->findChildren<QProcess*>().isEmpty();
}

// A file that cannot be opened reads as empty, which lets callers poll for one that the opener has
// yet to write.
std::string ContentOf(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ShellExecute, StartsTheOpenerAndReportsWhatItCouldNotOpen)
{
    FixtureTree tree;
    tree.File("doc.txt", "text");
    tree.Dir("empty");
    tree.Fifo("pipe");
    // The script records its argument before it hangs or exits, so the record exists in either
    // case. The sleep is named by its full path because PATH holds just one fixture directory
    // while a case runs.
    tree.File("bin/xdg-open", "#!/bin/sh\n"
                              "printf '%s' \"$1\" > \"$SKYLARK_TEST_OPENED\"\n"
                              "[ \"$SKYLARK_TEST_EXIT\" = hang ] && exec /bin/sleep 60\n"
                              "exit \"$SKYLARK_TEST_EXIT\"\n");
    tree.Chmod("bin/xdg-open", 0755);
    tree.Activate();
    const std::string opened = tree.PathOf("opened");
    const ScopedEnv record("SKYLARK_TEST_OPENED", opened);
    const AfxMessageBoxHook previous = AfxSetMessageBoxHook(RecordMessage);

    struct Case {
        const char* name;
        const char* file;
        std::string path; // PATH of the opener
        const char* exit;
        INT_PTR result;
        bool runs;
        std::string message; // empty for none
    };
    const std::string noApplication = "No application could open \"doc.txt\".";
    // A started opener that exits with 3 still gives SE_SHELL_STARTED: its exit code comes too
    // late for the return value, so the failure shows only as a message. Files refused beforehand
    // give an error code and no run.
    const Case cases[] = {
        {"opened", "C:\\doc.txt", tree.PathOf("bin"), "0", SE_SHELL_STARTED, true, ""},
        {"no application", "C:\\doc.txt", tree.PathOf("bin"), "3", SE_SHELL_STARTED, true, noApplication},
        {"no opener", "C:\\doc.txt", tree.PathOf("empty"), "0", SE_SHELL_STARTED, false, noApplication},
        {"no such file", "C:\\missing.txt", tree.PathOf("bin"), "0", SE_ERR_FNF, false,
         "\"missing.txt\" cannot be opened: No such file or directory."},
        {"a directory", "C:\\bin", tree.PathOf("bin"), "0", SE_ERR_FNF, false,
         "\"bin\" cannot be opened: it is a directory."},
        {"a FIFO", "C:\\pipe", tree.PathOf("bin"), "0", SE_ERR_FNF, false,
         "\"pipe\" cannot be opened: it is not a regular file."},
        {"outside the drive", "C:\\..\\doc.txt", tree.PathOf("bin"), "0", SE_ERR_FNF, false,
         "\"C:\\..\\doc.txt\" cannot be opened: it names nothing on drive C:."},
        // Last: the opener never ends, and the call has come back anyway.
        {"opener hangs", "C:\\doc.txt", tree.PathOf("bin"), "hang", SE_SHELL_STARTED, true, ""},
    };
    for (const Case& c : cases) {
        // A record left by the case before would end the wait for this opener at once.
        tree.Remove("opened");
        g_messages.clear();
        const ScopedEnv path("PATH", c.path);
        const ScopedEnv exit("SKYLARK_TEST_EXIT", c.exit);
        EXPECT_EQ(ShellExecute(nullptr, "open", c.file, nullptr, nullptr, SW_SHOWNORMAL), c.result) << c.name;
        if (c.runs) {
            ASSERT_TRUE(RunUntil([&] { return !ContentOf(opened).empty(); })) << c.name;
        }
        // The hanging opener sleeps for 60 seconds, longer than RunUntil waits.
        if (std::string(c.exit) != "hang") {
            ASSERT_TRUE(RunUntil(NoOpenerLeft)) << c.name;
        }
        if (!c.message.empty()) {
            ASSERT_TRUE(RunUntil([] { return !g_messages.empty(); })) << c.name;
        }
        // One more pass lets a surplus message arrive before the count is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(ContentOf(opened), c.runs ? tree.PathOf("doc.txt") : "") << c.name;
        ASSERT_EQ(g_messages.size(), c.message.empty() ? 0u : 1u) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(g_messages[0], c.message) << c.name;
        }
    }
    // A verb other than "open" is refused even for a file that exists.
    EXPECT_EQ(ShellExecute(nullptr, "print", "C:\\doc.txt", nullptr, nullptr, SW_SHOWNORMAL), SE_ERR_NOASSOC);
    AfxSetMessageBoxHook(previous);
}

// A file the user may not read is not handed to the opener; the message
// says why.
TEST(ShellExecute, AFileThatMayNotBeReadSaysWhy)
{
    FixtureTree tree;
    tree.File("secret.txt", "text");
    tree.Chmod("secret.txt", 0600);
    // The tree's root stays open to other users, so the refusal comes from the file's own 0600
    // mode.
    tree.Chmod("", 0755);
    tree.Activate();
    const AfxMessageBoxHook previous = AfxSetMessageBoxHook(RecordMessage);
    const UnprivilegedResult result = RunUnprivileged([] {
        g_messages.clear();
        const INT_PTR refused = ShellExecute(nullptr, "open", "C:\\secret.txt", nullptr, nullptr, SW_SHOWNORMAL);
        // The result can be ignored: after a timeout the list is empty and the comparison below
        // fails.
        RunUntil([] { return !g_messages.empty(); });
        return refused == SE_ERR_ACCESSDENIED &&
               g_messages == std::vector<std::string>{"\"secret.txt\" cannot be opened: Permission denied."};
    });
    // Put back before the skip, which leaves the test at once.
    AfxSetMessageBoxHook(previous);
    if (result == UnprivilegedResult::CannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges to uid/gid 65534";
    EXPECT_EQ(result, UnprivilegedResult::Passed);
}
