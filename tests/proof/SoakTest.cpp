#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "tests/support/KernelWatches.h"
#include "tests/proof/ChangingTree.h"
#include "tests/proof/ProofChecks.h"
#include "tests/proof/ProofSession.h"
#include "tests/support/FixtureTree.h"

namespace {

std::vector<std::string> FixedFiles(std::vector<std::string> names)
{
    names.erase(
        std::remove_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("file-", 0) != 0; }),
        names.end());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// Random arrow keys with a paint after each, in one window and then, for
// the second half, in two windows on the same document, while another
// process changes the tree: nothing crashes or leaks (the sanitizers watch
// the whole run), and after every paint the browser's invariants hold in
// every window whose paths still exist, and the list shows the files of
// its browser's directory.
// 2,000 keys by default; `make soak` asks for 20,000. The seed is printed
// so that a failing run can be repeated with SKYLARK_SOAK_SEED.
TEST(Soak, RandomArrowKeysInOneAndTwoWindowsWhileTheTreeChanges)
{
    const unsigned long keys = FromEnvironment("SKYLARK_SOAK_KEYS", 2000);
    const auto seed = static_cast<unsigned>(FromEnvironment("SKYLARK_SOAK_SEED", 20250101));
    std::printf("soak: %lu keys, seed %u\n", keys, seed);
    const Watchdog watchdog(static_cast<unsigned>(120 + keys / 10));
    FixtureTree tree;
    const std::vector<std::string> fixed = MakeSoakTree(tree);
    tree.Activate();
    const pid_t mutator = StartMutator(tree.Root(), fixed, seed);
    ASSERT_GT(mutator, 0);

    const auto start = std::chrono::steady_clock::now();
    int faults = 0, checked = 0;
    // Each window watches the two directories its browser shows and the
    // one its list shows (the list's is the browser's current one): a walk
    // that left watches behind would grow past that.
    const int watchesBefore = KernelWatchCount();
    int mostWatches = 0;
    {
        CProofSession session(320, 240);
        std::vector<CChildFrame*> windows{session.NewDocumentWindow()};
        ASSERT_NE(windows[0], nullptr);
        std::mt19937 random(seed);
        constexpr UINT kArrows[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};
        for (unsigned long k = 0; k < keys && faults < 10; ++k) {
            if (k == keys / 2) {
                windows.push_back(session.NewWindow());
                ASSERT_NE(windows[1], nullptr);
            }
            CChildFrame* pKeyed = windows[random() % windows.size()];
            PressKey(pKeyed, kArrows[random() % 4]);
            mostWatches = std::max(mostWatches, KernelWatchCount() - watchesBefore);
            for (CChildFrame* pWindow : windows) {
                const CSkylarkView& browser = BrowserOf(pWindow);
                if (!BrowserPathsExist(tree.Root(), browser))
                    continue;
                ++checked;
                const std::string fault = BrowserInvariantFault(browser);
                if (!fault.empty()) {
                    ADD_FAILURE() << "key " << k << ": " << fault;
                    ++faults;
                }
            }
            const CSkylarkView& keyed = BrowserOf(pKeyed);
            const std::string linuxPath = LinuxPathOf(tree.Root(), keyed.GetCurrentLevel().GetPath().GetText());
            if (BrowserPathsExist(tree.Root(), keyed) &&
                FixedFiles(RecordNames(FileListOf(pKeyed))) != FixedFiles(ListDirectory(linuxPath).files)) {
                ADD_FAILURE() << "key " << k << ": the list does not show the files of " << linuxPath;
                ++faults;
            }
        }
    }
    ::kill(mutator, SIGKILL);
    ::waitpid(mutator, nullptr, 0);
    EXPECT_LE(mostWatches, 4) << "watches grew during the walk";
    EXPECT_EQ(KernelWatchCount(), watchesBefore) << "watches outlived their windows";
    std::printf("soak: %d window states checked in %.1f s\n", checked,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
