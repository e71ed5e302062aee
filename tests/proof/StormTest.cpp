// A storm of the keys that once brought the program down (F6, Shift+F6,
// Ctrl+Tab, Ctrl+N, Ctrl+F4, typed letters, Return and the arrows), a
// hundred at a time with no wait between them, while another process makes
// and removes directories. Afterwards the program is idle again within
// seconds and its memory is back near where it was after a warm-up storm:
// nothing it was asked to do piled up. Both are read from /proc, as any
// observer of the process would.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "platform/frames/MessageBox.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/proof/ChangingTree.h"
#include "tests/proof/ProofChecks.h"
#include "tests/proof/ProofSession.h"
#include "tests/support/ScopedEnv.h"

namespace {

// The process's resident memory in bytes (/proc/self/statm).
long long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The CPU time the process has used, in seconds (/proc/self/stat: user and
// system time, the 14th and 15th fields, after the parenthesised name).
double CpuSeconds()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 14; ++i)
        fields >> field;
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Whether the event loop, run for one second, keeps the process busy for
// less than a twentieth of it: nothing is left to work off.
bool IsIdleForASecond()
{
    const double before = CpuSeconds();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < end) {
        AfxPumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return CpuSeconds() - before < 0.05;
}

int AnswerOk(LPCTSTR, UINT)
{
    return IDOK;
}

// The keys of the storm, as the toolkit delivers them to the window that
// has the keyboard: the active document window's active view, or the main
// window when no document window is left.
class CStorm
{
public:
    CStorm(CProofSession& session, unsigned seed) : m_session(session), m_random(seed) {}

    void Batch(int keys)
    {
        for (int k = 0; k < keys; ++k)
            Key();
        AfxPumpMessages();
    }
    unsigned long Sent() const { return m_sent; }
    int MostWindows() const { return m_mostWindows; }

private:
    CWnd* Target()
    {
        CMDIChildWnd* pChild = m_session.MainFrame().MDIGetActive();
        CView* pView = pChild != nullptr ? pChild->GetActiveView() : nullptr;
        return pView != nullptr ? static_cast<CWnd*>(pView) : &m_session.MainFrame();
    }
    int Windows()
    {
        int count = 0;
        CWnd* pActive = m_session.MainFrame().MDIGetActive();
        for (CWnd* pChild = pActive != nullptr ? pActive->GetWindow(GW_HWNDFIRST) : nullptr; pChild != nullptr;
             pChild = pChild->GetWindow(GW_HWNDNEXT))
            ++count;
        return count;
    }
    void Key()
    {
        struct Stroke {
            UINT key;
            UINT modifiers;
        };
        static constexpr Stroke kStrokes[] = {
            {VK_F6, 0},
            {VK_F6, AFX_KEY_SHIFT},
            {VK_TAB, AFX_KEY_CONTROL},
            {'N', AFX_KEY_CONTROL},
            {VK_F4, AFX_KEY_CONTROL},
            {VK_RETURN, 0},
            {VK_LEFT, 0},
            {VK_RIGHT, 0},
            {VK_UP, 0},
            {VK_DOWN, 0},
        };
        ++m_sent;
        const std::size_t pick = m_random() % (std::size(kStrokes) + 2);
        if (pick >= std::size(kStrokes)) {
            const char letter[] = {static_cast<char>('a' + m_random() % 26), '\0'};
            AfxSimulateTyping(Target(), letter, static_cast<DWORD>(m_sent * 10));
            return;
        }
        Stroke stroke = kStrokes[pick];
        // A few windows at most, so that a long storm stays a storm of keys.
        if (stroke.key == 'N' && Windows() >= 6)
            stroke = {VK_F4, AFX_KEY_CONTROL};
        AfxSimulateKey(Target(), stroke.key, 1, stroke.modifiers);
        m_mostWindows = std::max(m_mostWindows, Windows());
    }

    CProofSession& m_session;
    std::mt19937 m_random;
    unsigned long m_sent = 0;
    int m_mostWindows = 0;
};

// What the storm may leave: the shaped texts the program keeps on purpose
// fill up to their budget of 128 MiB (two generations of 64) over a long
// storm (the other process makes names never seen before), and 64 MiB more
// for everything else.
constexpr long long kMostGrowth = (128LL + 64LL) << 20;

} // namespace

// 5,000 keys by default; `make soak` asks for 100,000 (SKYLARK_STORM_KEYS).
TEST(Storm, AfterAKeyStormBesideAChangingTreeTheProgramIsIdleAndItsMemoryBack)
{
    const unsigned long keys = FromEnvironment("SKYLARK_STORM_KEYS", 5000);
    const auto seed = static_cast<unsigned>(FromEnvironment("SKYLARK_STORM_SEED", 20261231));
    const Watchdog watchdog(static_cast<unsigned>(300 + keys / 50));
    FixtureTree tree;
    const std::vector<std::string> fixed = MakeSoakTree(tree);
    tree.Dir("no-opener");
    tree.Activate();
    // Return on a file starts no application: there is no opener to find.
    const ScopedEnv path("PATH", tree.PathOf("no-opener"));
    const AfxMessageBoxHook previous = AfxSetMessageBoxHook(AnswerOk);
    const pid_t mutator = StartMutator(tree.Root(), fixed, seed);
    ASSERT_GT(mutator, 0);
    {
        CProofSession session(320, 240);
        ASSERT_NE(session.NewDocumentWindow(), nullptr);
        CStorm storm(session, seed);
        constexpr int kBatch = 100;
        for (int b = 0; b < 20; ++b)
            storm.Batch(kBatch);
        const long long warmedUp = ResidentBytes();
        const auto start = std::chrono::steady_clock::now();
        while (storm.Sent() < keys + 20 * kBatch)
            storm.Batch(kBatch);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ::kill(mutator, SIGKILL);
        ::waitpid(mutator, nullptr, 0);

        bool idle = false;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!idle && std::chrono::steady_clock::now() < giveUp)
            idle = IsIdleForASecond();
        const double idleAfter =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - seconds;
        const long long after = ResidentBytes();
        std::printf("storm: %lu keys in %.1f s beside a changing tree, up to %d windows; idle %.1f s later; "
                    "resident %lld MiB after the warm-up, %lld MiB after the storm\n",
                    storm.Sent() - 20 * kBatch, seconds, storm.MostWindows(), idleAfter, warmedUp >> 20, after >> 20);
        EXPECT_TRUE(idle) << "still busy a minute after the storm";
        EXPECT_LT(after - warmedUp, kMostGrowth) << "the storm left memory behind";
    }
    AfxSetMessageBoxHook(previous);
}
