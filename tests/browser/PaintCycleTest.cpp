#include "tests/browser/BrowserTestFixture.h"
#include "tests/support/DirectoryReads.h"

#include "browser/COffscreenDC.h"
#include "browser/ColumnGeometry.h"
#include "platform/surface/CClientDC.h"
#include "platform/core/FileApi.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

// Samples the picture on a grid, to compare two paints; the free-space
// line (rows 60 to 69) is left out, since the drive's free space is asked
// anew at every paint and other processes change it.
std::vector<std::uint32_t> Sample(CBrowserHost& host, int width, int height)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3)
            pixels.push_back(y >= 60 && y < 70 ? 0 : host.Pixel(x, y));
    return pixels;
}

bool IsPlainBackground(CBrowserHost& host, int width, int height)
{
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            if (host.Pixel(x, y) != GradientAt(y, height))
                return false;
    return true;
}

constexpr std::uint32_t kRed = 0xFF0000;

} // namespace

// The levels are a cache: only a key marks them stale.
TEST_F(BrowserTest, FirstPaintReadsTheRootOnceAndARepaintReadsNothing)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 320, 240);
    DirectoryReads reads(m_tree.Root());
    host.Paint();
    EXPECT_EQ(reads.Count(), 1);
    const auto first = Sample(host, 320, 240);

    host.Paint();
    EXPECT_EQ(reads.Count(), 1);
    EXPECT_EQ(Sample(host, 320, 240), first);
}

// What the window shows during a descent: the plain background, then
// frames 0 to 28 with the moving name's red box stepping toward the left
// margin, then the final picture; frame 29 is drawn but never shown.
TEST_F(BrowserTest, DescentShowsBackgroundThenFramesZeroToTwentyEight)
{
    MakeTwoBranches();
    const int w = 320, h = 240;
    CBrowserHost host(m_document, w, h);
    host.Paint();
    host.Key(VK_RIGHT);

    const RECT home = *host.View().GetPrevParentLevel().GetCurrentEntry()->GetBox(); // the drive entry's box
    const int dx = (LeftMarginX(w) - home.left) / 30;
    const int dy = (h / 2 - home.top) / 30;
    ASSERT_NE(dx, 0);
    std::vector<bool> plain, boxAtStep;
    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    counter.m_onFrame = [&](int shown) {
        plain.push_back(IsPlainBackground(host, w, h));
        // Shown picture n is frame n - 1, whose box is n steps away.
        boxAtStep.push_back(host.Pixel(home.left + shown * dx, home.top + shown * dy) == kRed);
    };
    host.Paint();

    ASSERT_EQ(counter.m_frames, 31);
    EXPECT_TRUE(plain[0]);
    for (int shown = 1; shown <= 29; ++shown) {
        EXPECT_FALSE(plain[shown]) << shown;
        EXPECT_TRUE(boxAtStep[shown]) << shown;
    }
    const RECT boxed = *host.View().GetParentLevel().GetCurrentEntry()->GetBox();
    EXPECT_EQ(host.Pixel(boxed.left + 2, boxed.top), kRed);
    EXPECT_FALSE(g_animateDescend);
}

// An ascent shows the background, then frames 29 down to 2, the name
// coming back from the margin, then the final picture.
TEST_F(BrowserTest, AscentShowsBackgroundThenFramesTwentyNineToTwo)
{
    MakeTwoBranches();
    const int w = 320, h = 240;
    CBrowserHost host(m_document, w, h);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    host.Key(VK_LEFT);

    // The moving name is the new current entry of the left column; its box
    // in frame i lies (i + 1) steps from its place. For every shown picture
    // note which frame number's box corner is red.
    std::vector<bool> plain;
    std::vector<std::vector<bool>> boxOf;
    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    counter.m_onFrame = [&](int) {
        plain.push_back(IsPlainBackground(host, w, h));
        const RECT home = *host.View().GetParentLevel().GetCurrentEntry()->GetBox();
        const int dx = (LeftMarginX(w) - home.left) / 30;
        const int dy = (h / 2 - home.top) / 30;
        std::vector<bool> row(30);
        for (int i = 0; i < 30; ++i)
            row[i] = host.Pixel(home.left + (i + 1) * dx, home.top + (i + 1) * dy) == kRed;
        boxOf.push_back(row);
    };
    host.Paint();

    ASSERT_EQ(counter.m_frames, 30);
    EXPECT_TRUE(plain[0]);
    for (int shown = 1; shown <= 28; ++shown) {
        EXPECT_FALSE(plain[shown]) << shown;
        EXPECT_TRUE(boxOf[shown][30 - shown]) << "shown picture " << shown << " is frame " << 30 - shown;
    }
    EXPECT_FALSE(g_animateAscend);
}

// A Left in one window sets the process-wide flag; the next browser paint,
// in whichever window, plays the ascent from that window's own snapshots.
TEST_F(BrowserTest, TransitionIsPlayedByTheNextBrowserPaint)
{
    MakeTwoBranches();
    CBrowserHost one(m_document, 320, 240);
    CBrowserHost two(m_document, 320, 240);
    one.Paint();
    two.Paint();
    one.Key(VK_RIGHT);
    one.Paint();
    one.Key(VK_LEFT);
    CFrameCounter counter;
    counter.m_pWatched = &two.View();
    two.Paint();
    EXPECT_EQ(counter.m_frames, 30);
    EXPECT_FALSE(g_animateAscend);
}

TEST_F(BrowserTest, ExceptionInAPaintLeavesTheBrowserUsable)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 320, 240);
    CRecordingView fileList;
    m_document.AddView(&fileList);
    host.Paint();
    host.Key(VK_RIGHT);

    fileList.m_throwOnUpdate = true;
    {
        CClientDC dc(&host.View());
        EXPECT_THROW(host.View().OnDraw(&dc), std::runtime_error);
    }
    EXPECT_FALSE(g_painting);
    fileList.m_throwOnUpdate = false;

    host.Key(VK_DOWN);
    EXPECT_EQ(host.View().GetParentLevel().GetCurrent(), 1);
    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    host.Paint();
    EXPECT_EQ(counter.m_frames, 1);
    EXPECT_EQ(fileList.m_lastHint, PathOf(host.View().GetCurrentLevel()));
    m_document.RemoveView(&fileList);
}

// The paint's surface is named while the paint draws (every frame of a
// transition sees it) and reset when the paint ends, also when it ends
// with an exception, so that nothing after it can reach a surface gone.
TEST_F(BrowserTest, PaintSurfaceIsNamedOnlyWhileThePaintLasts)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 320, 240);
    CRecordingView fileList;
    m_document.AddView(&fileList);
    EXPECT_EQ(g_offscreenDC, nullptr);
    host.Paint();
    EXPECT_EQ(g_offscreenDC, nullptr);

    host.Key(VK_RIGHT);
    int framesWithSurface = 0;
    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    counter.m_onFrame = [&](int) { framesWithSurface += g_offscreenDC != nullptr ? 1 : 0; };
    host.Paint();
    EXPECT_GT(counter.m_frames, 1);
    // The last frame reaches the window as the surface goes.
    EXPECT_EQ(framesWithSurface, counter.m_frames - 1);
    EXPECT_EQ(g_offscreenDC, nullptr);

    host.Key(VK_LEFT);
    fileList.m_throwOnUpdate = true;
    {
        CClientDC dc(&host.View());
        EXPECT_THROW(host.View().OnDraw(&dc), std::runtime_error);
    }
    EXPECT_EQ(g_offscreenDC, nullptr);
    fileList.m_throwOnUpdate = false;
    m_document.RemoveView(&fileList);
}

// Two browsers on one document: each paint announces the browser's path,
// with the browser as sender, to the document's other views; the other
// browser ignores it, so the windows come to rest.
TEST_F(BrowserTest, TwoWindowsOnOneDocumentComeToRest)
{
    MakeTwoBranches();
    CFrameCounter counter;
    CBrowserHost one(m_document, 320, 240);
    CBrowserHost two(m_document, 320, 240);
    CRecordingView fileList;
    m_document.AddView(&fileList);

    one.Paint();
    EXPECT_EQ(fileList.m_pLastSender, &one.View());
    EXPECT_EQ(fileList.m_lastHint, "C:");
    two.Paint();
    EXPECT_EQ(fileList.m_pLastSender, &two.View());
    AfxPumpMessages();
    AfxPumpMessages();
    const auto settled = counter.m_paints;
    AfxPumpMessages();
    EXPECT_EQ(counter.m_paints, settled);

    one.View().Invalidate(TRUE);
    AfxPumpMessages();
    EXPECT_EQ(counter.m_paints[&one.View()], settled.count(&one.View()) ? settled.at(&one.View()) + 1 : 1);
    EXPECT_EQ(counter.m_paints[&two.View()], settled.count(&two.View()) ? settled.at(&two.View()) : 0);
    m_document.RemoveView(&fileList);
}
