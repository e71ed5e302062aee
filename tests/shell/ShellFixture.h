#pragma once

// The real application started the way the program starts it: the
// program's resources, CSkylarkApp's InitInstance with a command line, on
// a screen of a chosen size, with drive C: and the settings directory in
// temporary trees.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/frames/CMDIChildWnd.h"
#include "browser/CSkylarkView.h"
#include "platform/docview/CView.h"
#include "shell/CChildFrame.h"
#include "shell/CMainFrame.h"
#include "shell/CSkylarkApp.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/ScopedEnv.h"

// Rectangles show their edges in failure messages.
inline void PrintTo(const CRect& rc, std::ostream* os)
{
    *os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}

class ShellTest : public ::testing::Test
{
protected:
    enum class Pane { Browser, FileList, Command };

    void SetUp() override;
    void TearDown() override;

    // Runs InitInstance with these arguments after the program's name;
    // FALSE when it refused.
    BOOL Start(const std::vector<std::string>& args = {});
    // Closes the program's windows and ends the application, so that the
    // next Start begins afresh.
    void Stop();

    CMainFrame* MainFrame() const;
    CChildFrame* ActiveChild() const;
    CView* PaneView(CChildFrame* pChild, Pane pane) const;
    void Activate(Pane pane);
    // Sends a command to the main frame the way a menu item does.
    void Command(UINT nID);
    // Whether the item of the menu bar shown now is there and enabled
    // after its popup's update.
    BOOL IsMenuItemEnabled(UINT nID);
    std::vector<std::string> PopupTexts(int nPopup) const;
    // What the main window's status bar shows now.
    std::string StatusBarText() const;
    // The browser of the active document window.
    CSkylarkView& ActiveBrowser() const;

    FixtureTree m_drive;
    FixtureTree m_config;
    int m_screenWidth = 1024;
    int m_screenHeight = 768;
    std::unique_ptr<CSkylarkApp> m_app;

private:
    std::optional<ScopedEnv> m_configHome; // the settings directory in m_config
};
