// The offscreen surface over a window's paint surface: only the box being
// repainted is drawn and copied, each Flush reaches the window as its own
// frame, and a paint that erases nothing keeps the old pixels around it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "platform/docview/CView.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/platform_framework/WindowCoreFixture.h"
#include "tests/platform_surface/SurfaceFixture.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A COLORREF keeps red in its lowest byte, while window pixels are read with red on top: kRed is
// 0x0000FF there and 0xFF0000 here.
std::uint32_t Pixel(COLORREF c)
{
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

// Paints like the browser: everything through one offscreen surface, the
// whole client area filled in `colour`, and `flushes` extra copies to the
// window in the middle of the paint (each after a fill in `flushColour`).
class OffscreenView : public CView
{
public:
    COLORREF colour = kRed;
    COLORREF flushColour = kBlue;
    int flushes = 0;
    std::vector<CRect> clips;
    std::vector<std::uint32_t> seenAtFlush;

protected:
    void OnDraw(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        // The surface must live until the end of OnDraw: the last fill has no Flush after it and
        // reaches the window when the surface goes out of scope.
        COffscreenDC surface(pDC);
        CRect clip;
        surface.GetClipBox(&clip);
        clips.push_back(clip);
        for (int i = 0; i < flushes; ++i) {
            surface.FillSolidRect(&client, flushColour);
            surface.Flush();
            // Read from the window, not from the surface, so blue here proves that the copy has
            // already arrived. The clip's corner is used because nothing outside the clip is
            // copied.
            seenAtFlush.push_back(AfxGetWindowPixel(this, clip.left, clip.top));
        }
        surface.FillSolidRect(&client, colour);
    }
    // Nothing is erased, so pixels outside the repainted box keep their old colour, which the
    // partial update test relies on.
    afx_msg BOOL OnEraseBkgnd(CDC*) { return FALSE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OffscreenView, CView)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

using WindowPaint = WindowCoreTest;

std::vector<CRect> FramesOf(const RecordingObserver& observer)
{
    std::vector<CRect> frames;
    for (const WindowEvent& e : observer.events)
        if (e.what == "frame")
            frames.push_back(e.rc);
    return frames;
}

} // namespace

TEST_F(WindowPaint, PartialUpdateDrawsAndCopiesOnlyItsBoundingBox)
{
    auto* pView = CreateChild<OffscreenView>(CRect(0, 0, 120, 90));
    ASSERT_EQ(AfxGetWindowPixel(pView, 60, 45), Pixel(kRed));
    // Created after the first paint, which the check above has shown to be done, so only the
    // frames of the update are recorded.
    RecordingObserver observer;
    pView->colour = kBlue;
    pView->clips.clear();
    // The bounding box runs from the smaller left and top to the larger right and bottom: (10, 10)
    // to (50, 60). It also covers points in neither rectangle, such as (45, 15), and these turn
    // blue too.
    const CRect a(10, 10, 30, 20), b(40, 30, 50, 60);
    pView->InvalidateRect(&a, FALSE);
    pView->InvalidateRect(&b, TRUE);
    AfxPumpMessages();
    const CRect box(10, 10, 50, 60);
    ASSERT_EQ(pView->clips, std::vector<CRect>{box});
    EXPECT_EQ(FramesOf(observer), std::vector<CRect>{box}) << "one paint, one copy of its box";
    for (int y = 0; y < 90; y += 3)
        for (int x = 0; x < 120; x += 3)
            ASSERT_EQ(AfxGetWindowPixel(pView, x, y), Pixel(box.PtInRect(CPoint(x, y)) ? kBlue : kRed))
                << x << "," << y;
}

TEST_F(WindowPaint, EachFlushReachesTheWindowAsItsOwnFrame)
{
    auto* pView = CreateChild<OffscreenView>(CRect(0, 0, 80, 60));
    RecordingObserver observer;
    // Set after the window has had its first paint, so the flushes belong to the paint requested
    // below.
    pView->flushes = 3;
    pView->Invalidate(FALSE);
    pView->Invalidate(FALSE);
    AfxPumpMessages();
    EXPECT_EQ(pView->seenAtFlush, std::vector<std::uint32_t>(3, Pixel(kBlue)))
        << "a Flush shows its picture at once, in the middle of the paint";
    EXPECT_EQ(observer.Sequence(pView), (std::vector<std::string>{"paint", "frame", "frame", "frame", "frame"}))
        << "two invalidations, one paint: three flushes and the final copy";
    EXPECT_EQ(FramesOf(observer), std::vector<CRect>(4, CRect(0, 0, 80, 60)));
    // The last fill is red, so the blue of the flushes must be gone once the paint has ended.
    EXPECT_EQ(AfxGetWindowPixel(pView, 40, 30), Pixel(kRed));
}

TEST_F(WindowPaint, BrowserBackgroundReachesTheWindowInOnePiece)
{
    // Only the drawing is replaced; the erase handler that paints nothing is inherited, so the
    // gradient can come from the surface alone.
    struct GradientView : OffscreenView {
        void OnDraw(CDC* pDC) override
        {
            CRect client;
            GetClientRect(&client);
            COffscreenDC surface(pDC);
            DrawBackground(&surface, client);
        }
    };
    auto* pView = CreateChild<GradientView>(CRect(0, 0, 64, 10));
    // With a height of 10 each row is compared, so a row that was shifted or not copied would
    // show.
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(AfxGetWindowPixel(pView, 32, y), Pixel(GradientColour(GradientIndexOfRow(y, 10)))) << y;
}
