// The browser's paint, every figure the median of interleaved rounds:
// - a repaint with no flag set (nothing read, every entry laid out and
//   drawn) for columns of 100 to 10,000 entries, on a surface more pixels
//   high than the longest column has entries, so that the entries stand on
//   lines of their own and the figures measure the layout they name; the
//   repaint with 10,000 entries against the one with 1,000;
// - one picture of a descent with 1,000 entries per column at 1920x1080
//   against the work a frame cannot do without, done by the plainest loops
//   (PlainFrame: the fill, the same connectors, the same glyph masks
//   blended, one copy).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/BenchMetric.h"
#include "bench/BenchTree.h"
#include "bench/CBenchDocument.h"
#include "browser/BrowserGlobals.h"
#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "browser/CSkylarkView.h"
#include "platform/surface/CClientDC.h"
#include "platform/docview/CCreateContext.h"
#include "platform/windows/PlatformInit.h"
#include "bench/BenchBrowser.h"
#include "bench/InterleavedRounds.h"
#include "bench/PlainFrame.h"

namespace {

constexpr double kGrowthTarget = 12.0;
constexpr double kFrameTarget = 1.3;
constexpr int kRounds = 9;
// Entries per column for the repaint, enough points to see the growth.
constexpr int kColumnSizes[] = {100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int kTallWidth = 1024;
constexpr int kTallHeight = 10240;
// A descent copies 31 pictures to the window: the background, 29 frames
// and the final picture; it draws 30 frames and the final picture.
constexpr int kDescentPictures = 31;

double PaintMs(BrowserWindow& window)
{
    return TimeNs([&] { window.Paint(); }) / 1e6;
}

bool Full(BrowserWindow& window, int count)
{
    return window.View().GetParentLevel().GetCount() == count && window.View().GetCurrentLevel().GetCount() == count;
}

// The descent's time per picture, the Left before it and the key itself
// outside the time.
double DescentPictureMs(BrowserWindow& window)
{
    window.Key(VK_LEFT);
    g_animateAscend = FALSE;
    window.Paint();
    window.Key(VK_RIGHT);
    const double ms = PaintMs(window) / kDescentPictures;
    return g_animateDescend ? 0.0 : ms;
}

double PlainFrameMs(PlainFrame& plain)
{
    return TimeNs([&] {
               for (int i = 0; i < kDescentPictures; ++i)
                   plain.Draw();
           }) /
           1e6 / kDescentPictures;
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AfxPlatformInit(argc, argv);
    int status = 0;
    {
        BrowserTrees trees;
        RoundsRatio growth;
        for (int count : kColumnSizes) {
            BrowserWindow window(trees.Of(count), kTallWidth, kTallHeight);
            CRect client;
            window.View().GetClientRect(&client);
            if (!Full(window, count) || client.Height() <= count) {
                std::printf("paint_%d: the columns are not full or the surface is not tall enough\n", count);
                status = 1;
                continue;
            }
            window.Paint();
            // A figure of its own, without a baseline: the spread is of the
            // times, put beside a constant baseline of 1.
            const RoundsRatio r = RatioOfRounds(
                kRounds, [&] { return PaintMs(window); }, [] { return 1.0; });
            const std::string name = "paint_" + std::to_string(count);
            const std::string what = "repaint with " + Grouped(count) + " entries per column at 1024x10240";
            PrintMetric(name.c_str(), r.value, "ms", kNoBaseline, kNoTarget, what.c_str());
            PrintSpread(name.c_str(), r.low, r.high, r.rounds);
        }
        {
            BrowserWindow large(trees.Of(10000), kTallWidth, kTallHeight);
            BrowserWindow medium(trees.Of(1000), kTallWidth, kTallHeight);
            growth = RatioOfRounds(
                kRounds, [&] { return PaintMs(large); }, [&] { return PaintMs(medium); });
            PrintRatio("paint_growth", growth, "ms", kGrowthTarget,
                       "repaint with 10,000 entries per column, against the repaint with 1,000, at 1024x10240");
        }
        {
            BrowserWindow window(trees.Of(1000), 1920, 1080);
            CSkylarkView& view = window.View();
            PlainFrame plain(view.GetCurrentLevel(), *view.GetParentLevel().GetCurrentEntry()->GetBox(), 1920, 1080);
            const RoundsRatio frame = RatioOfRounds(
                kRounds, [&] { return DescentPictureMs(window); }, [&] { return PlainFrameMs(plain); });
            PrintRatio("transition_frame", frame, "ms", kFrameTarget,
                       "one picture of a descent with 1,000 entries per column at 1920x1080, against a plain loop "
                       "of the same fill, connectors, glyph masks and copy");
            if (frame.value <= 0 || frame.Ratio() > kFrameTarget)
                status = 1;
        }
        if (growth.value <= 0 || growth.Ratio() > kGrowthTarget)
            status = 1;
    }
    AfxPlatformTerm();
    return status;
}
