#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/TotalBytes.h"
#include "tests/browser/BrowserHarness.h"
#include "tests/support/FixtureTree.h"

// A fixture drive and a document; the process-wide browser flags start
// clear in every test.
class BrowserTest : public ::testing::Test
{
protected:
    void SetUp() override { ClearFlags(); }
    void TearDown() override { ClearFlags(); }

    // Root A and B; A holds X, B holds Y. The drive reports A and B in an
    // order of its own: First() and Second() name them as reported, and
    // ChildOf gives the one subdirectory of each.
    void MakeTwoBranches()
    {
        m_tree.Dir("A/X");
        m_tree.Dir("B/Y");
        m_tree.Activate();
    }
    void LearnOrder(const CSkylarkView& view)
    {
        const auto names = NamesOf(view.GetCurrentLevel());
        ASSERT_EQ(names.size(), 2u);
        m_first = names[0];
        m_second = names[1];
    }
    std::string ChildOf(const std::string& name) const { return name == "A" ? "X" : "Y"; }

    FixtureTree m_tree;
    CTestDocument m_document;
    std::string m_first;
    std::string m_second;

private:
    static void ClearFlags()
    {
        g_painting = FALSE;
        g_animateDescend = FALSE;
        g_animateAscend = FALSE;
        g_totalBytes = 0;
    }
};
