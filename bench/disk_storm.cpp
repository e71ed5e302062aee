// A directory on screen that changes without pause: another process writes
// 10,000 files, one every 0.2 ms (two seconds of changes, however fast the
// machine writes), into the directory that a browser and its file list
// show. Reports how many times the browser repainted per second
// while the writer ran, the program's share of one CPU meanwhile, and how
// long after the writer ended the list showed every file.

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "bench/BenchMetric.h"
#include "bench/BenchTree.h"
#include "bench/BenchViewHost.h"
#include "browser/CSkylarkView.h"
#include "filelist/CFileView.h"
#include "platform/windows/PlatformInit.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

constexpr int kFiles = 10000;
// Far more often than the program gathers changes into one re-read.
constexpr auto kFilePace = std::chrono::microseconds(200);
constexpr double kRepaintTarget = 10.0; // "a few repaints a second"

class CPaintCounter : public AfxWindowObserver
{
public:
    explicit CPaintCounter(CWnd* pWatched) : m_pWatched(pWatched) { AfxSetWindowObserver(this); }
    ~CPaintCounter() override { AfxSetWindowObserver(nullptr); }
    void OnPaint(CWnd* pWnd) override { m_paints += pWnd == m_pWatched ? 1 : 0; }
    int m_paints = 0;

private:
    CWnd* m_pWatched;
};

double CpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

pid_t StartWriter(const std::string& directory)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < kFiles; ++i) {
        std::this_thread::sleep_until(started + i * kFilePace);
        const std::string path = directory + "/build_" + std::to_string(i) + ".o";
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (::write(fd, "object", 6) != 6)
                ::_exit(1);
            ::close(fd);
        }
    }
    ::_exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    const BenchTree tree;
    BenchTree::MakeSubdirectories(tree.Root(), "dir", 20);
    tree.Activate();
    AfxPlatformInit(argc, argv);
    int status = 0;
    {
        CBenchViewHost host(800, 600);
        auto* pBrowser = host.AddView<CSkylarkView>(CRect(0, 0, 600, 600), 1);
        auto* pList = host.AddView<CFileView>(CRect(600, 0, 800, 600), 2);
        pBrowser->Invalidate();
        pBrowser->UpdateWindow();
        AfxPumpMessages();

        // The browser shows the root on the right, the list lists it: the
        // writer fills the root.
        CPaintCounter counter(pBrowser);
        const double cpuBefore = CpuSeconds();
        const auto started = std::chrono::steady_clock::now();
        const pid_t writer = StartWriter(tree.Root());
        int writerStatus = 0;
        while (::waitpid(writer, &writerStatus, WNOHANG) == 0) {
            AfxPumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const double writing = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double cpu = CpuSeconds() - cpuBefore;
        const int paints = counter.m_paints;

        const auto ended = std::chrono::steady_clock::now();
        double settled = -1.0;
        while (std::chrono::steady_clock::now() - ended < std::chrono::seconds(10)) {
            AfxPumpMessages();
            if (pList->GetListCtrl().GetItemCount() == kFiles) {
                settled = std::chrono::duration<double>(std::chrono::steady_clock::now() - ended).count();
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const double rate = writing > 0 ? paints / writing : 0.0;
        const double share = writing > 0 ? cpu / writing : 0.0;
        std::printf("disk_storm: %d files written in %.2f s; %d browser repaints (%.1f a second, target <= %.0f); "
                    "program CPU %.0f%% of one core; every file listed %.2f s after the writer ended\n",
                    kFiles, writing, paints, rate, kRepaintTarget, share * 100.0, settled);
        PrintMetric("disk_storm_repaints", rate, "repaints/s", kNoBaseline, kRepaintTarget,
                    "browser repaints a second while another process writes 10,000 files into the shown directory, one "
                    "every 0.2 ms");
        PrintMetric("disk_storm_cpu", share * 100.0, "% of a core", kNoBaseline, kNoTarget,
                    "the program's CPU share while another process writes 10,000 files into the shown directory, one "
                    "every 0.2 ms");
        PrintMetric("disk_storm_settled", settled, "s", kNoBaseline, kNoTarget,
                    "from the writer's end until the list shows every file");
        if (!WIFEXITED(writerStatus) || WEXITSTATUS(writerStatus) != 0 || rate > kRepaintTarget || settled < 0)
            status = 1;
        host.DestroyWindow();
        AfxPumpMessages();
    }
    AfxPlatformTerm();
    return status;
}
