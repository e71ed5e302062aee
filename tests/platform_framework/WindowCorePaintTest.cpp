// Paint semantics: invalidation only schedules, one paint comes later for
// any number of invalidations, its clip box is the update region's bounding
// box, erasing comes first and only when asked for, and a copy onto the
// window surface reaches the screen at once as one frame.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "platform/surface/CBitmap.h"
#include "platform/surface/CDC.h"
#include "platform/docview/CView.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/platform_framework/WindowCoreFixture.h"

namespace {

// Cannot clash with a real colour, because RGB() leaves the top byte zero: even white is
// 0x00FFFFFF.
constexpr COLORREF kNone = 0xFFFFFFFFu;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// Pixels read back from a window are 0xRRGGBB, whereas a COLORREF keeps red in its lowest byte. A
// fill with RGB(255, 0, 0), numerically 0x0000FF, is therefore expected back as 0xFF0000; do not
// compare the two forms directly.
constexpr std::uint32_t kRed = 0xFF0000;

// Counts its paints, remembers each paint's clip box and fills the box with
// `fill` unless it is kNone. It has no erase handler: the default erases.
class PaintProbeView : public CView
{
public:
    int draws = 0;
    std::vector<CRect> clips;
    COLORREF fill = kNone;
    std::vector<CSize> sizes;

protected:
    void OnDraw(CDC* pDC) override
    {
        ++draws;
        CRect clip;
        pDC->GetClipBox(&clip);
        clips.push_back(clip);
        // Only the clip box is filled, so after a partial repaint the pixels outside it still show
        // the previous paint.
        if (fill != kNone)
            pDC->FillSolidRect(&clip, fill);
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        sizes.push_back(CSize(cx, cy));
        CView::OnSize(nType, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintProbeView, CView)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// The browser's way: the erase handler draws nothing and answers FALSE.
class NoEraseView : public PaintProbeView
{
public:
    int erases = 0;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC*)
    {
        ++erases;
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoEraseView, PaintProbeView)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// Erases with its own colour through the surface it is given.
class GreenEraseView : public PaintProbeView
{
protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        // Deliberately far larger than the view, so that any limit seen on the result comes from
        // the surface and not from this rectangle.
        pDC->FillSolidRect(0, 0, 1000, 1000, RGB(0, 255, 0));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GreenEraseView, PaintProbeView)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

// Copies two pictures onto its paint surface in one paint, and draws a
// third straight onto the surface without copying.
class FrameView : public CView
{
public:
    std::vector<std::uint32_t> pixelAfterCopy;
    std::uint32_t pixelAfterDirectDraw = 0;

protected:
    void OnDraw(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        CDC memory;
        memory.CreateCompatibleDC(pDC);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(pDC, client.Width(), client.Height());
        CBitmap* pOld = memory.SelectObject(&bitmap);
        // Red, then blue. The window is read back after each copy while the paint is still
        // running, so a copy held back until the end would record the wrong colour.
        for (const COLORREF colour : {RGB(255, 0, 0), RGB(0, 0, 255)}) {
            memory.FillSolidRect(&client, colour);
            pDC->BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
            pixelAfterCopy.push_back(AfxGetWindowPixel(this, 5, 5));
        }
        // The old bitmap goes back first, because bitmap is destroyed before memory and GDI does
        // not want a bitmap deleted while it is selected into a device context.
        memory.SelectObject(pOld);
        pDC->FillSolidRect(0, 0, 10, 10, RGB(0, 255, 0));
        // The square just drawn covers (5, 5), but this must still read the blue of the last copy:
        // direct drawing shows only after OnDraw has returned.
        pixelAfterDirectDraw = AfxGetWindowPixel(this, 5, 5);
    }
};

using PaintTest = WindowCoreTest;

TEST_F(PaintTest, InvalidationsCoalesceIntoOnePaintThatComesAfterTheCalls)
{
    auto* pView = CreateChild<PaintProbeView>(CRect(0, 0, 100, 80));
    ASSERT_EQ(pView->draws, 1); // the first paint of a new window
    const CRect part(10, 10, 20, 20);
    pView->Invalidate();
    pView->InvalidateRect(&part, FALSE);
    pView->Invalidate(FALSE);
    EXPECT_EQ(pView->draws, 1) << "invalidation never paints during the call";
    CRect pending;
    EXPECT_TRUE(pView->GetUpdateRect(&pending));
    AfxPumpMessages();
    EXPECT_EQ(pView->draws, 2);
    EXPECT_FALSE(pView->GetUpdateRect(&pending)) << "the paint validated the region";
    // A second pump shows that the three calls left no further paint in the queue.
    AfxPumpMessages();
    EXPECT_EQ(pView->draws, 2);
}

TEST_F(PaintTest, PaintClipBoxIsTheBoundingBoxOfTheUpdateRegion)
{
    struct Case {
        const char* name;
        std::vector<CRect> invalid;
        CRect expected;
    };
    // Edges combine separately. For the two rectangles, left is min(10, 60) = 10, top min(20, 5) =
    // 5, right max(30, 70) = 70 and bottom max(30, 15) = 30. The third case is cut to the 100 by
    // 80 client area, so 150 becomes 100 and 80.
    const Case cases[] = {
        {"one rectangle", {CRect(10, 20, 50, 60)}, CRect(10, 20, 50, 60)},
        {"two rectangles", {CRect(10, 20, 30, 30), CRect(60, 5, 70, 15)}, CRect(10, 5, 70, 30)},
        {"partly outside the client area", {CRect(90, 70, 150, 150)}, CRect(90, 70, 100, 80)},
        {"whole window", {CRect(0, 0, 100, 80)}, CRect(0, 0, 100, 80)},
    };
    auto* pView = CreateChild<PaintProbeView>(CRect(0, 0, 100, 80));
    for (const Case& c : cases) {
        // Drops the boxes of the first paint and of earlier cases, so that exactly one entry
        // belongs to this case.
        pView->clips.clear();
        for (const CRect& rc : c.invalid)
            pView->InvalidateRect(&rc);
        AfxPumpMessages();
        ASSERT_EQ(pView->clips.size(), 1u) << c.name;
        EXPECT_EQ(pView->clips[0], c.expected) << c.name;
    }
    pView->clips.clear();
    const CRect outside(200, 200, 300, 300);
    pView->InvalidateRect(&outside);
    AfxPumpMessages();
    EXPECT_TRUE(pView->clips.empty()) << "an invalidation outside the window paints nothing";
}

TEST_F(PaintTest, UpdateWindowDeliversThePendingPaintAtOnce)
{
    auto* pView = CreateChild<PaintProbeView>(CRect(0, 0, 100, 80));
    pView->UpdateWindow();
    EXPECT_EQ(pView->draws, 1) << "nothing pending, nothing painted";
    pView->Invalidate();
    pView->UpdateWindow();
    EXPECT_EQ(pView->draws, 2);
    AfxPumpMessages();
    EXPECT_EQ(pView->draws, 2) << "the posted paint finds nothing left";
}

TEST_F(PaintTest, EraseMessageComesFirstAndOnlyWhenAskedFor)
{
    auto* pView = CreateChild<NoEraseView>(CRect(0, 0, 100, 80));
    RecordingObserver observer;
    pView->Invalidate(FALSE);
    AfxPumpMessages();
    EXPECT_EQ(observer.Sequence(pView), (std::vector<std::string>{"paint"}));
    observer.events.clear();
    pView->Invalidate(FALSE);
    // One request to erase is enough for the combined paint: the earlier FALSE must not cancel it.
    pView->Invalidate(TRUE);
    AfxPumpMessages();
    // The observer hears of the paint before the erase, because the erase is sent while the paint
    // is already being handled.
    EXPECT_EQ(observer.Sequence(pView), (std::vector<std::string>{"paint", "erase"}))
        << "one erase, inside the one paint";
    EXPECT_EQ(observer.Count(pView, "erase"), 1);
}

TEST_F(PaintTest, DefaultEraseClearsAndAnEraseAnsweringFalseKeepsTheOldPixels)
{
    auto* pErasing = CreateChild<PaintProbeView>(CRect(0, 0, 50, 50), 1);
    auto* pKeeping = CreateChild<NoEraseView>(CRect(60, 0, 110, 50), 2);
    for (PaintProbeView* pView : std::vector<PaintProbeView*>{pErasing, pKeeping}) {
        pView->fill = RGB(255, 0, 0);
        pView->Invalidate(FALSE);
    }
    AfxPumpMessages();
    ASSERT_EQ(AfxGetWindowPixel(pErasing, 20, 20), kRed);
    ASSERT_EQ(AfxGetWindowPixel(pKeeping, 20, 20), kRed);
    for (PaintProbeView* pView : std::vector<PaintProbeView*>{pErasing, pKeeping}) {
        // With no fill, OnDraw leaves the surface alone, so the pixels afterwards show only what
        // erasing did to the red from the previous paint.
        pView->fill = kNone;
        pView->Invalidate(TRUE);
    }
    AfxPumpMessages();
    EXPECT_EQ(AfxGetWindowPixel(pErasing, 20, 20), kWhite) << "erased with the white background brush";
    EXPECT_EQ(AfxGetWindowPixel(pKeeping, 20, 20), kRed);
    // One erase from the first paint in CreateChild and one from Invalidate(TRUE); the
    // Invalidate(FALSE) between them adds none.
    EXPECT_EQ(pKeeping->erases, 2);
}

TEST_F(PaintTest, EraseSurfaceCoversOnlyTheBoxBeingRepainted)
{
    auto* pView = CreateChild<GreenEraseView>(CRect(0, 0, 60, 60));
    ASSERT_EQ(AfxGetWindowPixel(pView, 50, 50), 0x00FF00u);
    pView->fill = RGB(255, 0, 0);
    pView->Invalidate(FALSE);
    AfxPumpMessages();
    // Without this the next OnDraw would cover the green again and hide the result of the erase.
    pView->fill = kNone;
    const CRect part(10, 10, 20, 20);
    pView->InvalidateRect(&part, TRUE);
    AfxPumpMessages();
    EXPECT_EQ(AfxGetWindowPixel(pView, 15, 15), 0x00FF00u);
    // On the same rows as the repainted box but right of its edge at 20, so it must keep the red
    // of the full paint.
    EXPECT_EQ(AfxGetWindowPixel(pView, 25, 15), kRed);
    EXPECT_EQ(AfxGetWindowPixel(pView, 50, 50), kRed);
}

TEST_F(PaintTest, EachCopyOntoTheWindowIsAFrameOnScreenAtOnce)
{
    auto* pView = CreateChild<FrameView>(CRect(0, 0, 40, 30));
    RecordingObserver observer;
    // The first paint in CreateChild has already added two entries.
    pView->pixelAfterCopy.clear();
    pView->Invalidate(FALSE);
    AfxPumpMessages();
    EXPECT_EQ(pView->pixelAfterCopy, (std::vector<std::uint32_t>{kRed, 0x0000FF}))
        << "each copy is on the window before the paint goes on";
    EXPECT_EQ(pView->pixelAfterDirectDraw, 0x0000FFu) << "drawing that is not copied waits for the paint's end";
    EXPECT_EQ(AfxGetWindowPixel(pView, 5, 5), 0x00FF00u);
    // One frame for each of the two copies; the green square drawn directly is not reported as
    // one.
    EXPECT_EQ(observer.Count(pView, "frame"), 2);
    for (const WindowEvent& e : observer.events) {
        if (e.what == "frame") {
            EXPECT_EQ(e.rc, CRect(0, 0, 40, 30));
        }
    }
}

TEST_F(PaintTest, HiddenWindowPaintsOnlyOnceShown)
{
    // Created by hand because CreateChild passes WS_VISIBLE, which would let the first paint
    // through.
    auto* pView = new PaintProbeView;
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 30, 30), &m_host, 1));
    pView->Invalidate();
    AfxPumpMessages();
    EXPECT_EQ(pView->draws, 0);
    pView->ShowWindow(SW_SHOW);
    AfxPumpMessages();
    EXPECT_EQ(pView->draws, 1);
}

TEST_F(PaintTest, MoveWindowReportsTheSizeAtOnceAndRepaintsLater)
{
    auto* pView = CreateChild<PaintProbeView>(CRect(0, 0, 100, 80));
    ASSERT_EQ(pView->sizes, (std::vector<CSize>{CSize(100, 80)}));
    pView->MoveWindow(5, 5, 60, 40);
    EXPECT_EQ(pView->sizes.back(), CSize(60, 40));
    // Still only the first paint: the size is reported inside MoveWindow, but the repaint waits
    // for the pump.
    EXPECT_EQ(pView->draws, 1);
    CRect client;
    pView->GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 60, 40));
    AfxPumpMessages();
    EXPECT_EQ(pView->draws, 2);
    EXPECT_EQ(pView->clips.back(), CRect(0, 0, 60, 40));
    EXPECT_EQ(pView->sizes.size(), 2u) << "the toolkit's own resize event reports nothing new";
}

TEST(SystemMetrics, ScreenSizeIsThePrimaryScreens)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // An empty geometry would let the comparisons below pass as 0 == 0.
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
}

} // namespace
