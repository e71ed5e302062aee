/*
 * Drives a browser view through window messages and reads back what it shows. The constructor
 * builds the window pair and attaches the document; after any input, Paint forces the repaint that
 * brings Pixel up to date. The gradient is computed here separately, so IsInk can tell drawn
 * pixels from background without asking the browser's own code.
 */
#include "tests/browser/BrowserHarness.h"
#include "platform/testing/FrameworkTesting.h"

#include <algorithm>
#include <cstdlib>

CBrowserHost::CBrowserHost(CDocument& document, int width, int height)
{
    if (!m_top.CreateEx(0, nullptr, "browser test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, width, height),
                        nullptr, 0))
        throw std::runtime_error("host window");
    CCreateContext context;
    context.m_pCurrentDoc = &document;
    m_pView = new CSkylarkView;
    if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_top, 1, &context))
        throw std::runtime_error("browser view");
    // The window's first paint is left to the tests.
    m_pView->ValidateRect(nullptr);
}

CBrowserHost::~CBrowserHost()
{
    // The child view goes with its parent window and deletes itself, so m_pView must not be
    // deleted here.
    m_top.DestroyWindow();
}

void CBrowserHost::Key(UINT nChar, int repeat)
{
    m_pView->SendMessage(WM_KEYDOWN, nChar, static_cast<LPARAM>(MAKELONG(static_cast<WORD>(repeat), 0)));
}

void CBrowserHost::Type(const char* text, DWORD time)
{
    AfxSimulateTyping(m_pView, text, time);
}

void CBrowserHost::Click(POINT point)
{
    AfxSimulateClick(m_pView, point);
}

void CBrowserHost::Wheel(int delta)
{
    // The signed delta travels in the high word: -120 becomes 0xFF88, and the low word says no
    // keys are held.
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKELONG(0, static_cast<WORD>(static_cast<short>(delta))), 0);
}

void CBrowserHost::Paint()
{
    m_pView->Invalidate(TRUE);
    m_pView->UpdateWindow();
}

std::uint32_t CBrowserHost::Pixel(int x, int y)
{
    return AfxGetWindowPixel(m_pView, x, y);
}

std::uint32_t GradientAt(int y, int h)
{
    // Needs h above 0. Row 240 of 480 gives j = 31, so the channels are 61, 81 and 131, or
    // 0x3D5183.
    const int j = y * 63 / h;
    const auto channel = [j](int start) { return static_cast<std::uint32_t>(std::max(0, start - 4 * j)); };
    return channel(185) << 16 | channel(205) << 8 | channel(255);
}

bool IsInk(std::uint32_t pixel, int y, int h)
{
    const std::uint32_t background = GradientAt(y, h);
    int difference = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        difference +=
            std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((background >> shift) & 0xFF));
    // The channel differences are summed: 13 off in each makes 39 and still counts as background,
    // 14 makes 42 and is ink.
    return difference > 40;
}
