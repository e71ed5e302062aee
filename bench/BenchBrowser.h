#pragma once

// A browser in a top-level window over a benchmark drive, and the drives
// the browser benchmarks walk: a root and its first directory holding the
// same number of subdirectories each.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/BenchTree.h"
#include "bench/CBenchDocument.h"
#include "bench/InterleavedRounds.h"
#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "browser/BrowserGlobals.h"
#include "browser/CSkylarkView.h"
#include "platform/core/NameOrder.h"
#include "platform/surface/CClientDC.h"
#include "platform/docview/CCreateContext.h"

// The directory the drive's searches report first (in their name order,
// not the order readdir happens to give): the one Right steps into.
inline std::string FirstDirectory(const std::string& root)
{
    std::string first;
    for (const auto& item : std::filesystem::directory_iterator(root)) {
        const std::string name = item.path().filename().string();
        if (first.empty() || NameOrder::Before(name, first))
            first = name;
    }
    return first.empty() ? root : root + "/" + first;
}

// A browser in a top-level window, stepped once into the first directory
// so that both columns are full (or left as it starts, at the drive).
class BrowserWindow
{
public:
    enum Start { kSteppedIn, kAtStart };

    BrowserWindow(const BenchTree& tree, int width, int height, Start start = kSteppedIn)
    {
        tree.Activate();
        m_top.CreateEx(0, nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0);
        CCreateContext context;
        context.m_pCurrentDoc = &m_document;
        m_pView = new CSkylarkView;
        m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &m_top, 1, &context);
        Paint();
        if (start == kAtStart)
            return;
        Key(VK_RIGHT);
        g_animateDescend = FALSE;
        Paint();
    }
    ~BrowserWindow() { m_top.DestroyWindow(); }
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    void Paint()
    {
        m_pView->Invalidate(TRUE);
        m_pView->UpdateWindow();
    }
    // A key as the user presses it: the message, then the paint it asks for.
    void Press(UINT nChar)
    {
        Key(nChar);
        m_pView->UpdateWindow();
    }
    void Key(UINT nChar) { m_pView->SendMessage(WM_KEYDOWN, nChar, 1); }
    CSkylarkView& View() { return *m_pView; }

private:
    CBenchDocument m_document;
    CWnd m_top;
    CSkylarkView* m_pView = nullptr;
};

// Drives whose root and whose first directory hold `count` subdirectories
// each, so that after one Right both columns hold `count`; each made once.
class BrowserTrees
{
public:
    const BenchTree& Of(int count)
    {
        auto& tree = m_trees[count];
        if (!tree) {
            tree = std::make_unique<BenchTree>();
            BenchTree::MakeSubdirectories(tree->Root(), "dir", count);
            BenchTree::MakeSubdirectories(FirstDirectory(tree->Root()), "sub", count);
        }
        return *tree;
    }

private:
    std::map<int, std::unique_ptr<BenchTree>> m_trees;
};

// The bare cost of `frames` frames of the window's size, in nanoseconds:
// the gradient background and one full copy of the picture to the window
// each.
inline double BareFramesNs(BrowserWindow& window, int frames)
{
    CRect client;
    window.View().GetClientRect(&client);
    CClientDC target(&window.View());
    COffscreenDC surface(&target);
    return TimeNs([&] {
        for (int i = 0; i < frames; ++i) {
            DrawBackground(&surface, client);
            surface.Flush();
        }
    });
}
