// A resize of the main window as the user gives it, with 100,000 files
// listed, against the same with 10 files listed and with 1,000 (more than
// the list shows at once, so that the second ratio holds only what grows
// with the rows beyond a screenful): the program itself in this process,
// its main window on a screen of 1280x1024, standing in a directory of
// those files, made 40 pixels narrower and shorter and back, each size
// drawn in full (the browser's frame, the list's visible rows, the command
// pane, the bars) before the next. Which directory is listed changes
// between the timed resizes with Down in the browser, as the user would
// move to it; the list is read again then, not during the resize. And the
// same resize against what it cannot do without: the browser's picture and
// the list's visible rows drawn again.
// Prints the two ratios (medians of interleaved rounds, with their spread).

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/BenchMetric.h"
#include "bench/BenchTree.h"
#include "bench/InterleavedRounds.h"
#include "browser/CSkylarkView.h"
#include "filelist/CFileView.h"
#include "platform/testing/FrameworkTesting.h"
#include "platform/windows/PlatformInit.h"
#include "shell/CChildFrame.h"
#include "shell/CMainFrame.h"
#include "shell/CSkylarkApp.h"

namespace {

constexpr int kRounds = kMinimumRounds;
constexpr double kResizeTarget = 1.2;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
// How much smaller the window is made, each way.
constexpr int kShrink = 40;
constexpr int kMany = 100000;
constexpr int kScreenful = 1000;
constexpr int kFew = 10;

// Names of one length, so that the browser's picture is alike in each.
std::string DirectoryOf(int files)
{
    char name[16];
    std::snprintf(name, sizeof name, "n%06d", files);
    return name;
}

// The program started as it starts, in the directory named, with its
// settings in a folder of their own.
class Program
{
public:
    explicit Program(const std::string& directory)
    {
        AfxSetScreenSizeOverride(kScreenWidth, kScreenHeight);
        const char* argv[] = {"skylark", directory.c_str()};
        m_app.SetCommandLine(2, argv);
        m_app.InitAppName();
        if (!m_app.InitInstance() || m_app.m_pMainWnd == nullptr) {
            std::fprintf(stderr, "the program did not start\n");
            std::exit(1);
        }
        AfxPumpMessages();
        auto* pChild = dynamic_cast<CChildFrame*>(MainFrame().MDIGetActive());
        m_pBrowser = dynamic_cast<CSkylarkView*>(pChild->GetInnerSplitter().GetPane(0, 0));
        m_pFiles = pChild->GetFileList();
        MainFrame().GetWindowRect(&m_full);
    }
    ~Program()
    {
        MainFrame().SendMessage(WM_CLOSE);
        AfxPumpMessages();
        m_app.ExitInstance();
        AfxSetScreenSizeOverride(0, 0);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    CMainFrame& MainFrame() { return *static_cast<CMainFrame*>(m_app.m_pMainWnd); }

    // Down in the browser until the list holds that many files.
    void StandBeside(int files)
    {
        for (int step = 0; step < 3 && m_pFiles->GetListCtrl().GetItemCount() != files; ++step) {
            m_pBrowser->SendMessage(WM_KEYDOWN, VK_DOWN, 1);
            m_pBrowser->UpdateWindow();
            AfxPumpMessages();
        }
        if (m_pFiles->GetListCtrl().GetItemCount() != files) {
            std::fprintf(stderr, "the list does not hold %d files\n", files);
            std::exit(1);
        }
    }

    // One resize, in ms: smaller and back, each size drawn.
    double ResizeMs()
    {
        const CRect smaller(m_full.left, m_full.top, m_full.right - kShrink, m_full.bottom - kShrink);
        return TimeNs([&] {
                   for (const CRect& size : {smaller, m_full}) {
                       MainFrame().MoveWindow(&size);
                       AfxPumpMessages();
                       MainFrame().UpdateWindow();
                   }
               }) /
               2e6;
    }

    // The browser's picture and the list's visible rows drawn again at the
    // window's size, in ms.
    double RepaintMs()
    {
        return TimeNs([&] {
                   m_pBrowser->Invalidate(FALSE);
                   m_pFiles->GetListCtrl().Invalidate(FALSE);
                   AfxPumpMessages();
                   m_pBrowser->UpdateWindow();
               }) /
               1e6;
    }

private:
    CSkylarkApp m_app;
    CSkylarkView* m_pBrowser = nullptr;
    CFileView* m_pFiles = nullptr;
    CRect m_full;
};

} // namespace

int main(int argc, char** argv)
{
    const BenchTree drive;
    const BenchTree settings;
    for (int files : {kFew, kScreenful, kMany})
        MakeFilesDirectory(drive.Root() + "/" + DirectoryOf(files), files);
    drive.Activate();
    ::setenv("XDG_CONFIG_HOME", settings.Root().c_str(), 1);

    std::printf("TITLE Main window resize, against fewer files listed and against a repaint\n");
    std::printf("ABOUT A resize of the main window (1280x1024, made 40 pixels narrower and shorter and back, each size "
                "drawn in full: the browser, the list's visible rows, the command pane and the bars) standing in a "
                "directory of 100,000 files, against the same in a directory of 10 files and of 1,000 (the list is "
                "read when the browser moves there, before the resize), and against a repaint of the browser and of "
                "the list's visible rows.\n");
    AfxPlatformInit(argc, argv);
    int status = 0;
    {
        Program program(drive.Root() + "/" + DirectoryOf(kFew));
        // The first resize after the move is not timed: it still meets the
        // allocator's answer to the records just made or freed (100,000 of
        // them either way), which a user's drag of the window's edge, one
        // resize after another, does not.
        const auto resizeMs = [&](int files) {
            program.StandBeside(files);
            program.ResizeMs();
            return program.ResizeMs();
        };
        const auto many = [&] { return resizeMs(kMany); };
        const RoundsRatio few = RatioOfRounds(kRounds, many, [&] { return resizeMs(kFew); });
        PrintRatio("filelist_resize", few, "ms", kResizeTarget,
                   "resize of the main window with 100,000 files listed, until it is drawn again, against the same "
                   "with 10 files listed");
        const RoundsRatio screenful = RatioOfRounds(kRounds, many, [&] { return resizeMs(kScreenful); });
        PrintRatio("filelist_resize_growth", screenful, "ms", kResizeTarget,
                   "resize of the main window with 100,000 files listed, until it is drawn again, against the same "
                   "with 1,000 files listed (more than the list shows)");
        const RoundsRatio repaint = RatioOfRounds(kRounds, many, [&] {
            program.StandBeside(kMany);
            return program.RepaintMs();
        });
        PrintRatio("filelist_resize_repaint", repaint, "ms", kNoTarget,
                   "resize of the main window with 100,000 files listed, until it is drawn again, against a repaint "
                   "of the browser and of the list's visible rows in it");
        if (few.Ratio() > kResizeTarget || screenful.Ratio() > kResizeTarget)
            status = 1;
    }
    AfxPlatformTerm();
    return status;
}
