/*
 * Drives a browser by synthetic arrow keys in a depth-first recursion, running the caller's check
 * after each key. Every level that presses Right also presses Left, so siblings and callers resume
 * from a known directory.
 */
#include "tests/proof/DriveWalker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/proof/ProofSession.h"
#include "tests/support/LevelText.h"

CDriveWalker::CDriveWalker(CChildFrame* pWindow, std::function<void()> check, Rules rules)
    : m_pWindow(pWindow), m_check(std::move(check)), m_rules(std::move(rules))
{}

void CDriveWalker::Press(unsigned nVirtKey)
{
    PressKey(m_pWindow, nVirtKey);
    ++m_keys;
    m_check();
}

void CDriveWalker::Walk()
{
    const CSkylarkView& browser = BrowserOf(m_pWindow);
    const std::string path = PathOf(browser.GetCurrentLevel());
    if (m_depth >= m_rules.maxDepth || !m_rules.descend(path))
        return;
    // Path and names are copied before the first key because the browser's current level changes
    // with each one. Returning before Right means no Left is owed.
    const std::vector<std::string> children = NamesOf(browser.GetCurrentLevel());
    if (children.empty())
        return;
    Press(VK_RIGHT);
    ++m_depth;
    const int count = std::min(static_cast<int>(children.size()), m_rules.maxChildren);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            Press(VK_DOWN);
        const std::string child = path + "\\" + children[static_cast<std::size_t>(i)];
        EXPECT_EQ(std::string(browser.GetCurrentLevel().GetPath().GetText()), child) << "the walk lost its way";
        Walk();
    }
    Press(VK_LEFT);
    --m_depth;
    EXPECT_EQ(std::string(browser.GetCurrentLevel().GetPath().GetText()), path) << "Left did not come back";
}
