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

namespace {

std::vector<std::string> g_messages;

// Takes the place of the message box while hooked in, so no dialog waits for a user; IDOK answers
// as if the button had been pressed.
int RecordMessage(LPCTSTR lpszText, UINT)
{
    g_messages.emplace_back(lpszText);
    return IDOK;
}

// Runs the event loop until `done` holds; false when it never does.
bool RunUntil(const std::function<bool()>& done)
{
    // The condition is tested before the clock and before any events run, so one that already
    // holds returns at once. The limit is 20 seconds, with events handled in slices of at most 20
    // ms.
    QElapsedTimer bound;
    bound.start();
    while (!done()) {
        if (bound.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Relies on a running opener being a QProcess child of the application object and leaving it once
// finished.
bool NoOpenerLeft()
{
    return qApp->findChildren<QProcess*>().isEmpty();
}

// A file that does not exist gives an empty string, which the test reads as "the opener has not
// run".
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
    // The script saves its first argument, then exits with the code the case sets or sleeps for a
    // minute. It calls sleep by full path because PATH holds only the fixture's directory at that
    // time.
    FixtureTree tree;
    tree.File("doc.txt", "text");
    tree.Dir("empty");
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
        bool message;
    };
    // Exit code 3 and a missing opener both still return SE_SHELL_STARTED; the failure arrives as
    // a message instead. The SE_ERR_FNF cases start no opener and show no message.
    // "C:\\..\\doc.txt" is refused although doc.txt exists in the root.
    const Case cases[] = {
        {"opened", "C:\\doc.txt", tree.PathOf("bin"), "0", SE_SHELL_STARTED, true, false},
        {"no application", "C:\\doc.txt", tree.PathOf("bin"), "3", SE_SHELL_STARTED, true, true},
        {"no opener", "C:\\doc.txt", tree.PathOf("empty"), "0", SE_SHELL_STARTED, false, true},
        {"no such file", "C:\\missing.txt", tree.PathOf("bin"), "0", SE_ERR_FNF, false, false},
        {"a directory", "C:\\bin", tree.PathOf("bin"), "0", SE_ERR_FNF, false, false},
        {"outside the drive", "C:\\..\\doc.txt", tree.PathOf("bin"), "0", SE_ERR_FNF, false, false},
        // Last: the opener never ends, and the call has come back anyway.
        {"opener hangs", "C:\\doc.txt", tree.PathOf("bin"), "hang", SE_SHELL_STARTED, true, false},
    };
    for (const Case& c : cases) {
        // Without this, the record of the previous case would satisfy the wait below at once.
        tree.Remove("opened");
        g_messages.clear();
        const ScopedEnv path("PATH", c.path);
        const ScopedEnv exit("SKYLARK_TEST_EXIT", c.exit);
        EXPECT_EQ(ShellExecute(nullptr, "open", c.file, nullptr, nullptr, SW_SHOWNORMAL), c.result) << c.name;
        if (c.runs) {
            ASSERT_TRUE(RunUntil([&] { return !ContentOf(opened).empty(); })) << c.name;
        }
        if (std::string(c.exit) != "hang") {
            // A hanging opener would use up the whole wait, and its process would also hold up any
            // case after it, so that case is last.
            ASSERT_TRUE(RunUntil(NoOpenerLeft)) << c.name;
        }
        // The opener is handed the file's path in the fixture tree, not the drive-letter path
        // given to the call.
        EXPECT_EQ(ContentOf(opened), c.runs ? tree.PathOf("doc.txt") : "") << c.name;
        ASSERT_EQ(g_messages.size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_NE(g_messages[0].find("doc.txt"), std::string::npos) << g_messages[0];
        }
    }
    EXPECT_EQ(ShellExecute(nullptr, "print", "C:\\doc.txt", nullptr, nullptr, SW_SHOWNORMAL), SE_ERR_NOASSOC);
    AfxSetMessageBoxHook(previous);
}
