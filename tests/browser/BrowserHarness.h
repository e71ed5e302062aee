#pragma once

// Hosting a browser view in tests: a plain top-level window with the view
// as its child, attached to a document of the test's own, on a fixture
// drive C:. Keys go in as WM_KEYDOWN messages, typing and clicks as the
// toolkit's input; paints are asked for with
// Invalidate + UpdateWindow, so they run through the real paint path.

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "browser/BrowserGlobals.h"
#include "browser/CSkylarkView.h"
#include "platform/docview/CCreateContext.h"
#include "platform/docview/CDocument.h"
#include "platform/windows/CWnd.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/support/CTestDocument.h"
#include "tests/support/LevelText.h"

// A view that only records what the document tells it, like a file list
// would; it can be told to throw from its update to break a browser paint.
class CRecordingView : public CView
{
public:
    int m_updates = 0;
    CView* m_pLastSender = nullptr;
    std::string m_lastHint;
    bool m_throwOnUpdate = false;

protected:
    void OnDraw(CDC*) override {}
    void OnUpdate(CView* pSender, LPARAM lHint, CObject*) override
    {
        ++m_updates;
        m_pLastSender = pSender;
        m_lastHint = lHint != 0 ? reinterpret_cast<const char*>(lHint) : "";
        if (m_throwOnUpdate)
            throw std::runtime_error("update refused");
    }
};

// Counts what reaches each window while it is installed.
class CFrameCounter : public AfxWindowObserver
{
public:
    CFrameCounter() { AfxSetWindowObserver(this); }
    ~CFrameCounter() override { AfxSetWindowObserver(nullptr); }
    CFrameCounter(const CFrameCounter&) = delete;
    CFrameCounter& operator=(const CFrameCounter&) = delete;

    void OnFrame(CWnd* pWnd, const RECT&) override
    {
        if (pWnd == m_pWatched) {
            ++m_frames;
            if (m_onFrame)
                m_onFrame(m_frames - 1);
        }
    }
    void OnPaint(CWnd* pWnd) override { ++m_paints[pWnd]; }

    CWnd* m_pWatched = nullptr;
    int m_frames = 0;
    std::map<CWnd*, int> m_paints;
    // Called with the number of the frame (0 first) right after it reached the window.
    std::function<void(int)> m_onFrame;
};

// One top-level window holding one browser view of `width` x `height`.
class CBrowserHost
{
public:
    CBrowserHost(CDocument& document, int width, int height);
    ~CBrowserHost();
    CBrowserHost(const CBrowserHost&) = delete;
    CBrowserHost& operator=(const CBrowserHost&) = delete;

    CSkylarkView& View() { return *m_pView; }
    // A key-down message with the given repeat count.
    void Key(UINT nChar, int repeat = 1);
    // Characters typed at one message time, as the toolkit delivers them.
    void Type(const char* text, DWORD time);
    // A left click at a client point, as the toolkit delivers it.
    void Click(POINT point);
    // A wheel message of `delta` (WHEEL_DELTA per notch).
    void Wheel(int delta);
    // Asks for a paint of the whole view and delivers it now.
    void Paint();

    // 0x00RRGGBB of what the window shows.
    std::uint32_t Pixel(int x, int y);

private:
    CWnd m_top;
    CSkylarkView* m_pView = nullptr; // deletes itself with its window
};

// The background gradient's colour at row y of a client area of height h,
// as 0x00RRGGBB.
std::uint32_t GradientAt(int y, int h);
// Whether a pixel differs visibly from the background of its row: ink.
bool IsInk(std::uint32_t pixel, int y, int h);
