/*
 * Gives each window test a live parent window to hang children on, and a way to log the frame,
 * paint and erase notifications that windows receive. The host is created and its first messages
 * are drained before the test body runs, so a child starts under a settled parent. A test that
 * wants a log builds the observer after creating its children, which keeps their first paints out
 * of it.
 */
#pragma once

// A visible top-level host window for the window-core tests, and an
// observer that records what reaches each window, in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/windows/CWnd.h"
#include "platform/testing/FrameworkTesting.h"

struct WindowEvent {
    CWnd* pWnd;
    std::string what; // "paint", "erase" or "frame"
    CRect rc;
};

class RecordingObserver : public AfxWindowObserver
{
public:
    RecordingObserver() { AfxSetWindowObserver(this); }
    // Clears the registration whichever observer is current, so keep only one alive at a time.
    ~RecordingObserver() override { AfxSetWindowObserver(nullptr); }
    RecordingObserver(const RecordingObserver&) = delete;
    RecordingObserver& operator=(const RecordingObserver&) = delete;

    void OnFrame(CWnd* pWnd, const RECT& rc) override { events.push_back({pWnd, "frame", rc}); }
    void OnPaint(CWnd* pWnd) override { events.push_back({pWnd, "paint", CRect()}); }
    void OnEraseBkgnd(CWnd* pWnd) override { events.push_back({pWnd, "erase", CRect()}); }

    int Count(CWnd* pWnd, const std::string& what) const
    {
        int n = 0;
        for (const WindowEvent& e : events)
            n += e.pWnd == pWnd && e.what == what;
        return n;
    }
    std::vector<std::string> Sequence(CWnd* pWnd) const
    {
        std::vector<std::string> out;
        for (const WindowEvent& e : events)
            if (e.pWnd == pWnd)
                out.push_back(e.what);
        return out;
    }

    std::vector<WindowEvent> events;
};

class WindowCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 320, 240), nullptr, 0));
        AfxPumpMessages();
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        AfxPumpMessages();
    }

    // Creates a visible child of the host and lets its first paint pass.
    template <typename T>
    T* CreateChild(const CRect& rc, UINT nID = 1, CCreateContext* pContext = nullptr)
    {
        auto* pWnd = new T;
        // EXPECT and not ASSERT: a fatal GoogleTest assertion returns without a value, which a
        // function returning a pointer does not allow.
        EXPECT_TRUE(pWnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rc, &m_host, nID, pContext));
        AfxPumpMessages();
        return pWnd;
    }

    CWnd m_host;
};
