// The browser's paint: a repaint with no flag set (nothing read, every
// entry laid out and drawn) for columns of 100 to 10,000 entries,
// and a descent with 1,000 entries per column at 1920x1080 against the
// bare cost of one frame (the gradient and one full copy to the window)
// measured in the same run. Prints the figures at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMetric.h"
#include "bench/BenchTree.h"
#include "bench/CBenchDocument.h"
#include "bench/MedianReporter.h"
#include "browser/BrowserGlobals.h"
#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "browser/CSkylarkView.h"
#include "platform/surface/CClientDC.h"
#include "platform/docview/CCreateContext.h"
#include "platform/windows/PlatformInit.h"

namespace {

constexpr double kTargetRatio = 12.0;
// A descent copies 31 pictures to the window: the background, 29 frames
// and the final picture; it draws 30 frames and the final picture.
constexpr int kDescentPictures = 31;

// The directory the drive reports first: the one Right steps into.
std::string FirstDirectory(const std::string& root)
{
    for (const auto& item : std::filesystem::directory_iterator(root))
        return item.path().string();
    return root;
}

// A browser in a top-level window, stepped once into the first directory
// so that both columns are full.
class BrowserWindow
{
public:
    BrowserWindow(const BenchTree& tree, int width, int height)
    {
        tree.Activate();
        m_top.CreateEx(0, nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0);
        CCreateContext context;
        context.m_pCurrentDoc = &m_document;
        m_pView = new CSkylarkView;
        m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_top, 1, &context);
        Paint();
        Key(VK_RIGHT);
        g_animateDescend = FALSE;
        Paint();
    }
    ~BrowserWindow() { m_top.DestroyWindow(); }

    void Paint()
    {
        m_pView->Invalidate(TRUE);
        m_pView->UpdateWindow();
    }
    void Key(UINT nChar) { m_pView->SendMessage(WM_KEYDOWN, nChar, 1); }
    CSkylarkView& View() { return *m_pView; }

private:
    CBenchDocument m_document;
    CWnd m_top;
    CSkylarkView* m_pView = nullptr;
};

std::map<int, std::unique_ptr<BenchTree>> g_trees;

// A drive C: whose root and whose first directory hold `count`
// subdirectories each, so that after one Right both columns hold `count`;
// made once for each count.
const BenchTree& TreeOf(int count)
{
    auto& tree = g_trees[count];
    if (!tree) {
        tree = std::make_unique<BenchTree>();
        BenchTree::MakeSubdirectories(tree->Root(), "dir", count);
        BenchTree::MakeSubdirectories(FirstDirectory(tree->Root()), "sub", count);
    }
    return *tree;
}

void BM_Repaint(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    BrowserWindow window(TreeOf(count), 1024, 768);
    if (window.View().GetParentLevel().GetCount() != count || window.View().GetCurrentLevel().GetCount() != count)
        state.SkipWithError("the columns are not full");
    for (auto _ : state)
        window.Paint();
}

void BM_Descent(benchmark::State& state)
{
    BrowserWindow window(TreeOf(1000), 1920, 1080);
    for (auto _ : state) {
        state.PauseTiming();
        window.Key(VK_LEFT);
        g_animateAscend = FALSE;
        window.Paint();
        window.Key(VK_RIGHT);
        state.ResumeTiming();
        window.Paint();
    }
    if (g_animateDescend)
        state.SkipWithError("the descent did not play");
}

void BM_BareFrame(benchmark::State& state)
{
    BrowserWindow window(TreeOf(1000), 1920, 1080);
    CRect client;
    window.View().GetClientRect(&client);
    CClientDC target(&window.View());
    COffscreenDC surface(&target);
    for (auto _ : state) {
        DrawBackground(&surface, client);
        surface.Flush();
    }
}

// Entries per column for the repaint, enough points to see the growth.
constexpr int kColumnSizes[] = {100, 200, 500, 1000, 2000, 5000, 10000};

void ColumnSizes(benchmark::internal::Benchmark* pBenchmark)
{
    for (int count : kColumnSizes)
        pBenchmark->Arg(count);
}

constexpr int kRepetitions = 5;
BENCHMARK(BM_Repaint)->Apply(ColumnSizes)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Descent)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    AfxPlatformInit(argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    g_trees.clear();
    AfxPlatformTerm();

    const double small = reporter.Time("BM_Repaint/100");
    const double medium = reporter.Time("BM_Repaint/1000");
    const double large = reporter.Time("BM_Repaint/10000");
    const double descent = reporter.Time("BM_Descent");
    const double bare = reporter.Time("BM_BareFrame");
    std::printf("paint_ms_100: %.3f\npaint_ms_1000: %.3f\npaint_ms_10000: %.3f\n", small, medium, large);
    for (int count : kColumnSizes) {
        const std::string name = "paint_" + std::to_string(count);
        const std::string what = "repaint with " + Grouped(count) + " entries per column";
        PrintMetric(name.c_str(), reporter.Time("BM_Repaint/" + std::to_string(count)), "ms", kNoBaseline, kNoTarget,
                    what.c_str());
    }
    PrintMetric("paint_growth", large, "ms", medium, kTargetRatio,
                "repaint with 10,000 entries per column, against the repaint with 1,000");
    PrintMetric("descent_frame", descent / kDescentPictures, "ms", bare, kNoTarget,
                "one picture of a descent with 1,000 entries per column at 1920x1080, against a bare frame");
    int status = 0;
    if (medium > 0.0 && large > 0.0)
        std::printf("paint_ratio_10000_to_1000: %.2f (target <= %.0f)\n", large / medium, kTargetRatio);
    else {
        std::printf("paint_ratio_10000_to_1000: not measured\n");
        status = 1;
    }
    if (descent > 0.0 && bare > 0.0) {
        const double perPicture = descent / kDescentPictures;
        std::printf("descent_ms_1000_at_1920x1080: %.2f\n", descent);
        std::printf("descent_ms_per_frame: %.3f\nbare_frame_ms: %.3f\n", perPicture, bare);
        std::printf("descent_frame_to_bare_frame_ratio: %.2f\n", perPicture / bare);
    } else {
        std::printf("descent_frame_to_bare_frame_ratio: not measured\n");
        status = 1;
    }
    return status;
}
